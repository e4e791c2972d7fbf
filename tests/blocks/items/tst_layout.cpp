/*
 * Checks the layout of stacked blocks, whose chains run downwards, and the links between them.
 * Small helpers build blocks from rectangles of known size, so that the expected positions do not
 * depend on fonts, and the tests then read back part positions, mouth heights and parents. Other
 * tests cover the full definition table, copying, procedure prototypes, the id registry and the
 * flash animation. A block handed to another block or to a scene is destroyed with it, so the
 * tests hold only the heads.
 */
#include "itemtestsupport.h"

#include "blockarg.h"
#include "rawcode.h"
#include "scenehelpers.h"
#include "zvblock.h"
#include "zvblockshape.h"

#include <QGraphicsRectItem>
#include <QImage>
#include <QPainter>

namespace {

const QColor kBlue(0x40, 0x80, 0xD0);

// "label:w:h" and "icon:w:h" are plain rectangles of that size; "%..." tokens are slots.
QGraphicsItem *makePart(const QString &p_desc, QString *p_kind)
{
    // Three fields mean a rectangle, so "label:50:16" becomes 50 by 16 with the kind "label".
    const QStringList bits = p_desc.split(QLatin1Char(':'));
    if (bits.size() == 3) {
        auto *rect = new QGraphicsRectItem(0, 0, bits[1].toDouble(), bits[2].toDouble());
        // A pen would widen the bounding rectangle, and the layout would then measure more than
        // the size asked for.
        rect->setPen(Qt::NoPen);
        *p_kind = bits[0];
        return rect;
    }
    *p_kind = p_desc;
    // The letter after the percent sign is the slot kind, and the text after the dot is the menu:
    // "%c.fullcolor" gives "c" and "fullcolor". For a bare "%b" mid(3) starts past the end and
    // gives an empty menu.
    const QString kind(p_desc.at(1));
    return new BlockArg(kind, kBlue, false, p_desc.mid(3));
}

ZVBlock *blockWithParts(const QString &p_type, const QStringList &p_parts)
{
    // The empty spec brings no parts of its own, so the row holds just those added below.
    ZVBlock *block = ZVBlock::create(QString(), p_type, kBlue, QStringLiteral("test_block"), {}, nullptr);
    for (const QString &desc : p_parts) {
        QString kind;
        QGraphicsItem *part = makePart(desc, &kind);
        // The parent owns the part from here on. Hanging it is not enough for the layout, which
        // also needs it in the parts list with its kind.
        part->setParentItem(block);
        block->appendPart(part, kind);
    }
    // The layout runs after the last part is in, since positions depend on the parts before and on
    // the tallest one.
    block->fixArgLayout();
    return block;
}

ZVBlock *commandBlock()
{
    // This block measures 70 by 28, and the stack tests below count on the 28.
    return blockWithParts(QStringLiteral(" "), {QStringLiteral("label:50:16")});
}

// An item that keeps the changes it is told of, as the canvas's stack holders do.
class ChangeRecorder : public QGraphicsRectItem
{
public:
    QList<QGraphicsItem::GraphicsItemChange> changes;

protected:
    QVariant itemChange(GraphicsItemChange p_change, const QVariant &p_value) override
    {
        // The change is noted first and then passed on, so the item behaves as a plain rectangle.
        // The value has to be returned, as Qt uses it for some changes.
        changes << p_change;
        return QGraphicsRectItem::itemChange(p_change, p_value);
    }
};

} // namespace

// A slot whose name ends in _data fills the table for the test of the same name, which then runs
// once per row. The column names there must match the QFETCH names.
class TestLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyDefinitionBuildsAndPaints();
    void rowOfParts_data();
    void rowOfParts();
    void mouthHeights_data();
    void mouthHeights();
    void ifElseBars();
    void stackPlacesNextBlock();
    void hangingTellsTheItemsThatListen();
    void specialOpcodes();
    void copyHoldsCopiedReporterAndStack();
    void prototypeOfProcedure();
    void registryKeepsLiveBlockWithSameId();
    void flashPulsesAndStops();
};

void TestLayout::initTestCase()
{
    initItemsForTest();
}

void TestLayout::everyDefinitionBuildsAndPaints()
{
    // Messages logged while building and painting are gathered, so a warning fails the test at the
    // end even if each block looks right by itself.
    WarningGuard::install();
    QGraphicsScene scene;
    QImage image(600, 200, QImage::Format_ARGB32_Premultiplied);
    int built = 0;
    for (const BlockSpec &def : BlockSpecTable::specs()) {
        // Shorter records have no opcode at index 3, so they are passed over before def[3] is
        // read.
        if (def.size() <= 3)
            continue;
        ZVBlock *block = ZVBlock::createByOpcode(def[3]);
        QVERIFY2(block, qPrintable(def[3]));
        // The block is built a second time from the fields themselves, so both ways of making one
        // are run for each definition.
        ZVBlock *direct = ZVBlock::create(def[0], def[1], BlockCatalog::categoryColor(def[2]), def[3], def.mid(4),
                                          nullptr);
        scene.addItem(direct);
        QVERIFY2(!direct->boundingRect().isEmpty(), qPrintable(def[3]));
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // An empty target rectangle means the whole image, and the source is cut to this block.
        scene.render(&painter, QRectF(), direct->sceneBoundingRect());
        // The painter has to let go of the image before the next pass fills it again.
        painter.end();
        // Deleting the item also takes it out of the scene, so the next block is painted alone.
        delete direct;
        delete block;
        ++built;
    }
    // Qt's own handler is put back before the check, so that the failure text is not caught as
    // well.
    qInstallMessageHandler(nullptr);
    QVERIFY2(WarningGuard::messages().isEmpty(), qPrintable(WarningGuard::messages().join(QLatin1Char('\n'))));
    // Every record but the six palette separators is a block.
    QCOMPARE(BlockSpecTable::specs().size(), 658);
    // The fixed counts catch records lost from the table: 658 - 6 = 652. Both numbers change when
    // a definition is added.
    QCOMPARE(built, 652);
}

void TestLayout::rowOfParts_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QList<QPointF>>("positions");
    QTest::addColumn<QSize>("outline");

    const QStringList label50 = {QStringLiteral("label:50:16")};
    // With no minimum in play the width is the label plus 20, so 50 gives 70. The row is at least
    // 28 high and the label is centred in it: (28 - 16) / 2 = 6.
    QTest::newRow("command label") << " " << label50 << QList<QPointF>{{8, 6}} << QSize(70, 28);
    // A hat pushes its row down by 8, from y 6 to 14, and is 36 high instead of 28. Type "h" also
    // has a least width, which "H" lacks.
    QTest::newRow("hat h raised to 80") << "h" << label50 << QList<QPointF>{{8, 14}} << QSize(84, 36);
    QTest::newRow("hat H no minimum") << "H" << label50 << QList<QPointF>{{8, 14}} << QSize(70, 36);
    QTest::newRow("boolean insets") << "b" << QStringList{"%b", "label:30:16", "%b"}
                                    << QList<QPointF>{{5, 4}, {47, 6}, {85, 4}} << QSize(130, 28);
    QTest::newRow("icon then slot") << " " << QStringList{"icon:20:20", "%c.fullcolor"}
                                    << QList<QPointF>{{8, 4}, {41, 5}} << QSize(83, 28);
    QTest::newRow("short label then slot") << " " << QStringList{"label:10:16", "%c.fullcolor"}
                                           << QList<QPointF>{{8, 6}, {30, 5}} << QSize(72, 28);
    // A part 30 high outgrows the 28 px row, which becomes 30 + 8 = 38, with 4 px left above and
    // below.
    QTest::newRow("tall part raises row") << " " << QStringList{"label:20:30"} << QList<QPointF>{{8, 4}}
                                          << QSize(40, 38);
    QTest::newRow("reporter") << "r" << QStringList{"label:40:16"} << QList<QPointF>{{8, 6}} << QSize(60, 28);
    // The label alone would give 20 + 20 = 40, but a C block does not get narrower than 84.
    QTest::newRow("C block minimum") << "c" << QStringList{"label:20:16"} << QList<QPointF>{{8, 6}}
                                     << QSize(84, 28);
    // The slot makes the row 35 high, so the label moves to (35 - 16) / 2 = 9.5. Halves are kept
    // and not rounded.
    QTest::newRow("LED slot") << " " << QStringList{"label:20:16", "%l.symbol"}
                              << QList<QPointF>{{8, 9.5}, {36, 4}} << QSize(75, 35);
}

void TestLayout::rowOfParts()
{
    QFETCH(QString, type);
    QFETCH(QStringList, parts);
    QFETCH(QList<QPointF>, positions);
    QFETCH(QSize, outline);

    QScopedPointer<ZVBlock> block(blockWithParts(type, parts));
    for (int i = 0; i < positions.size(); ++i)
        QCOMPARE(block->parts()[i]->pos(), positions[i]);
    QCOMPARE(QSize(block->outline()->width(), block->outline()->height()), outline);
}

void TestLayout::mouthHeights_data()
{
    QTest::addColumn<QStringList>("inner");
    QTest::addColumn<int>("mouth");

    QTest::newRow("empty") << QStringList() << 24;
    // A filled mouth is the height of its stack plus 5: 28 + 5 = 33 for one block and 56 + 5 = 61
    // for two. A cap counts like a command although nothing can follow it.
    QTest::newRow("one command") << QStringList{" "} << 33;
    QTest::newRow("one cap") << QStringList{"f"} << 33;
    QTest::newRow("two commands") << QStringList{" ", " "} << 61;
}

void TestLayout::mouthHeights()
{
    QFETCH(QStringList, inner);
    QFETCH(int, mouth);

    QScopedPointer<ZVBlock> loop(blockWithParts(QStringLiteral("c"), {QStringLiteral("label:50:16")}));
    ZVBlockBase *previous = nullptr;
    for (const QString &type : inner) {
        // The first block goes into the mouth and later ones hang below the one before. The second
        // is added when the first is already inside, so its height has to travel up to the loop
        // for the mouth to reach 61.
        ZVBlock *b = blockWithParts(type, {QStringLiteral("label:50:16")});
        if (previous)
            previous->setNextBlock(b);
        else
            loop->setSubStack1(b);
        previous = b;
    }
    QCOMPARE(loop->outline()->mouth1Height(), mouth);
    if (loop->subStack1())
        QCOMPARE(loop->subStack1()->pos(), QPointF(15, 28));
    // The bottom arm ends 16 below the mouth, the tab hangs 5 further.
    QCOMPARE(loop->outline()->nextBlockY(), 28 + mouth - 5 + 16);
}

void TestLayout::ifElseBars()
{
    QScopedPointer<ZVBlock> ifElse(blockWithParts(QStringLiteral("e"), {QStringLiteral("label:50:16")}));
    QVERIFY(ifElse->elseLabel());
    // The second mouth starts below the head, the empty first mouth and the 18 px bar: 28 + 24 - 5
    // + 18 = 65.
    QCOMPARE(ifElse->outline()->elseMouthTop(), 65);
    const int h = ifElse->elseLabel()->boundingRect().toRect().height();
    // The bar spans y 47 to 65, so its middle is 65 - 9 = 56 and the label is centred on it. A
    // label 14 high sits at y 49. The halving is done in whole numbers.
    QCOMPARE(ifElse->elseLabel()->pos(), QPointF(4, 65 - h / 2 - 9));
    ZVBlock *inner = commandBlock();
    ifElse->setSubStack2(inner);
    QCOMPARE(inner->pos(), QPointF(15, 65));
    // Only the mouth that took the block grows. The first one keeps its empty height of 24.
    QCOMPARE(ifElse->outline()->mouth2Height(), 33);
    QCOMPARE(ifElse->outline()->mouth1Height(), 24);
}

void TestLayout::stackPlacesNextBlock()
{
    QScopedPointer<ZVBlock> top(commandBlock());
    ZVBlock *next = commandBlock();
    top->setNextBlock(next);
    // The follower is a child item of the block above, so its position is relative to that block
    // and it moves along when the top one is moved.
    QCOMPARE(next->pos(), QPointF(0, 28));
    QCOMPARE(next->parentItem(), top.data());
    const QRectF stack = top->stackSceneRect();
    QVERIFY(stack.contains(next->sceneBoundingRect()));
    QCOMPARE(top->bottomBlock(), next);
    QCOMPARE(next->topBlock(), top.data());
}

void TestLayout::hangingTellsTheItemsThatListen()
{
    QGraphicsScene scene;
    ZVBlock *top = commandBlock();
    scene.addItem(top);
    ZVBlock *next = commandBlock();
    BlockArg *slot = new BlockArg(QStringLiteral("n"), kBlue, true, QString());

    // Between blocks and slots the hanging is quiet, and the item tree is as setParentItem makes it.
    hangItem(next, top);
    hangItem(slot, next);
    QCOMPARE(next->parentItem(), top);
    QCOMPARE(slot->parentItem(), next);
    QCOMPARE(slot->scene(), &scene);
    QVERIFY(top->childItems().contains(next));
    // Hanging an item on null frees it from its parent but leaves it in the scene, which then owns
    // it as a top-level item.
    hangItem(slot, nullptr);
    QCOMPARE(slot->parentItem(), nullptr);
    QCOMPARE(slot->scene(), &scene);
    QVERIFY(!next->childItems().contains(slot));

    // An item of another kind is told, whether it takes the block or gives it up.
    auto *holder = new ChangeRecorder;
    scene.addItem(holder);
    // The move from a block to the recorder must raise the added change, and the move back must
    // raise the removed one. The list keeps both, so the checks need not clear it between the
    // steps.
    hangItem(next, holder);
    QCOMPARE(next->parentItem(), holder);
    QVERIFY(holder->changes.contains(QGraphicsItem::ItemChildAddedChange));
    hangItem(next, top);
    QCOMPARE(next->parentItem(), top);
    QVERIFY(holder->changes.contains(QGraphicsItem::ItemChildRemovedChange));
}

void TestLayout::specialOpcodes()
{
    QVERIFY(!ZVBlock::createByOpcode(QStringLiteral("no_such_opcode")));

    QScopedPointer<ZVBlock> code(ZVBlock::createRawCodeBlock());
    QCOMPARE(code->parts().size(), 1);
    auto *raw = dynamic_cast<RawCode *>(code->parts().first());
    // The cast is checked before the sizes and texts are read, as the single part has to be the
    // code editor itself.
    QVERIFY(raw);
    QCOMPARE(raw->size(), QSizeF(200, 73));
    QCOMPARE(raw->headerText(), QStringLiteral("void _fn(int _number1) {"));
    QCOMPARE(raw->footerText(), QStringLiteral("}"));

    QScopedPointer<ZVBlock> def(ZVBlock::create(QStringLiteral("move %n"), QStringLiteral("p"),
                                                QColor::fromRgba(BlockCatalog::kProcedureRgb),
                                                QStringLiteral("procDef"), {}, nullptr));
    QCOMPARE(def->parts().size(), 2);
    // The prototype is listed as a "label" too, so the kind does not tell it from text. The cast
    // below does.
    QCOMPARE(def->partKinds(), QStringList({"label", "label"}));
    auto *proto = dynamic_cast<ZVBlockBase *>(def->parts()[1]);
    QVERIFY(proto);
    QCOMPARE(proto->opcode(), QStringLiteral("proc_declaration"));
    // The prototype starts after the left padding of 8, the first label and a gap of 5, cut to a
    // whole pixel: a label 33.6 wide gives 46.
    QCOMPARE(def->parts()[1]->pos().x(), qreal(int(def->parts()[0]->boundingRect().width() + 8 + 5)));
}

void TestLayout::copyHoldsCopiedReporterAndStack()
{
    QScopedPointer<ZVBlock> sum(ZVBlock::create(QStringLiteral("%n + %n"), QStringLiteral(" "), kBlue,
                                                QStringLiteral("test_sum"), {QStringLiteral("1"), QStringLiteral("2")},
                                                nullptr));
    ZVBlock *reporter = ZVBlock::create(QStringLiteral("x"), QStringLiteral("r"), kBlue, QStringLiteral("test_r"), {},
                                        nullptr);
    // The reporter takes the place of the second slot, so the count of arguments stays at two
    // while the first slot keeps its "1".
    sum->insertReporter(1, reporter);
    sum->setNextBlock(commandBlock());

    QScopedPointer<ZVBlockBase> copy(sum->duplicate(false, false));
    QCOMPARE(copy->args().size(), 2);
    auto *copiedReporter = dynamic_cast<ZVBlockBase *>(copy->args()[1]);
    QVERIFY(copiedReporter);
    QVERIFY(copiedReporter != reporter);
    // The copied reporter needs an id of its own, since the registry keeps one block per id and a
    // shared one would hide the original.
    QVERIFY(copiedReporter->id() != reporter->id());
    QCOMPARE(ZVBlockBase::blockById(copiedReporter->id()), copiedReporter);
    QCOMPARE(copy->argAt(0)->value().toString(), QStringLiteral("1"));
    QVERIFY(copy->nextBlock());
    // The stack below is copied with the block and hung on the copy, so the two chains share no
    // block.
    QVERIFY(copy->nextBlock() != sum->nextBlock());
    QCOMPARE(copy->nextBlock()->parentItem(), copy.data());
}

void TestLayout::prototypeOfProcedure()
{
    QScopedPointer<ZVBlock> def(ZVBlock::create(QStringLiteral("go %n %b"), QStringLiteral("p"),
                                                QColor::fromRgba(BlockCatalog::kProcedureRgb),
                                                QStringLiteral("procDef"), {}, nullptr));
    def->procedure().setParamNames(QStringList{"a", "b"});
    // The prototype is not hung on the definition, so it is held and destroyed separately.
    QScopedPointer<ZVBlock> proto(def->createPrototype());
    QCOMPARE(proto->args().size(), 2);
    auto *a = dynamic_cast<ZVBlockBase *>(proto->args()[0]);
    auto *b = dynamic_cast<ZVBlockBase *>(proto->args()[1]);
    QVERIFY(a && b);
    // The slot kind in the spec decides the parameter's shape: "%n" gives a reporter "r" and "%b"
    // a boolean "b". The index follows the order in the spec, from 0.
    QCOMPARE(a->blockType(), QStringLiteral("r"));
    QCOMPARE(a->procedure().paramIndex(), 0);
    QCOMPARE(b->blockType(), QStringLiteral("b"));
    QCOMPARE(b->procedure().paramIndex(), 1);
    QVERIFY(a->isDeclarationParam());
    // Dragging a parameter out of the declaration yields a new block, so the declaration keeps its
    // own. The caller has to delete the copy. The prototype as a whole is dragged as itself.
    ZVBlockBase *fresh = a->blockToDrag();
    QVERIFY(fresh != a);
    QVERIFY(fresh->dragOrigin().isFreshCopy());
    delete fresh;
    QCOMPARE(proto->blockToDrag(), proto.data());
}

void TestLayout::registryKeepsLiveBlockWithSameId()
{
    ZVBlock *first = commandBlock();
    ZVBlock *second = commandBlock();
    const QString id = first->id();
    QCOMPARE(id.size(), 32);
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(id).hasMatch());
    // Setting the id a block already has must not drop its entry.
    first->setBlockId(id);
    QCOMPARE(ZVBlockBase::blockById(id), first);

    // Two blocks now carry the same id, and the registry points to the one that took it last.
    second->setBlockId(id);
    QCOMPARE(ZVBlockBase::blockById(id), second);
    // Destroying the block the entry no longer maps to leaves the live one registered.
    delete first;
    QCOMPARE(ZVBlockBase::blockById(id), second);
    delete second;
    QCOMPARE(ZVBlockBase::blockById(id), nullptr);
}

void TestLayout::flashPulsesAndStops()
{
    QScopedPointer<ZVBlock> block(commandBlock());
    block->startAnimation();
    // The waiting macro runs the event loop, which the animation needs to advance. The rise is
    // awaited first, because a block at rest would pass the check for less than 1.1 at once.
    QTRY_VERIFY_WITH_TIMEOUT(block->scale() > 1.3, 1000);
    QTRY_VERIFY_WITH_TIMEOUT(block->scale() < 1.1, 1000);
    block->stopAnimation();
    // Stopping may come in mid-pulse, so the scale has to be set back to exactly 1.
    QCOMPARE(block->scale(), 1.0);
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
