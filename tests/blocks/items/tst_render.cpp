/*
 * Renders a sample of real blocks into one picture and fails if Qt logs a warning while doing so.
 * Blocks come from the catalog by number, are chained or nested, then placed in a scene that owns
 * them. Layout is fixed once a script is fully assembled. The scene is then drawn at double size
 * into an image saved next to the test program.
 */
#include "itemtestsupport.h"

#include "blockarg.h"
#include "blockids.h"
#include "zvblock.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

namespace {

// Lit LED pictures for every symbol and emoticon, so the picture shows them.
const SlotValueSource &litLeds()
{
    // Static, so the source outlives the blocks that are given its address. The lambda fills it
    // once, on the first call.
    static FakeSlotValues values = [] {
        FakeSlotValues lit;
        lit.symbolRows = [](const QString &) { return QStringLiteral("0x0,0x66,0xFF,0xFF,0x7E,0x3C,0x18,0x0"); };
        lit.emoticonEyes = [](const QString &) {
            return QStringList{QStringLiteral("0x0,0x3C,0x7E,0x66,0x66,0x7E,0x3C,0x0"),
                               QStringLiteral("0x0,0x3C,0x7E,0x66,0x66,0x7E,0x3C,0x0")};
        };
        return lit;
    }();
    return values;
}

// Builds a catalog block by number, or aborts the run with qFatal, so callers need no null check.
// The caller owns the result until it is put under another block or into a scene.
ZVBlockBase *byId(int p_id)
{
    // The catalog entry is a list: spec, type, category, opcode, then the default values from
    // index 4 on. value() and mid() tolerate a short list, and an empty one means the number is
    // unknown.
    const BlockSpec def = BlockCatalog::specOf(blockOpcode(p_id));
    ZVBlock *block = def.isEmpty() ? nullptr
                                   : ZVBlock::create(def.value(0), def.value(1), BlockCatalog::categoryColor(def.value(2)),
                                                     def.value(3), def.mid(4), nullptr, &litLeds());
    if (!block)
        qFatal("no block %d", p_id);
    return block;
}

// Chains blocks under each other and returns the first.
ZVBlockBase *stack(std::initializer_list<ZVBlockBase *> p_blocks)
{
    ZVBlockBase *top = nullptr, *previous = nullptr;
    for (ZVBlockBase *block : p_blocks) {
        if (previous)
            previous->setNextBlock(block);
        else
            top = block;
        previous = block;
    }
    return top;
}

} // namespace

// Draws a representative set of blocks to blocks.png in the test's build folder,
// so a person can look at the result; the checks here only make sure it renders.
class TestRender : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void renderPicture();
};

void TestRender::initTestCase()
{
    initItemsForTest();
}

void TestRender::renderPicture()
{
    // Installed before the first block is made, so warnings from construction and layout count as
    // well as those from painting.
    WarningGuard::install();
    QGraphicsScene scene;
    scene.setBackgroundBrush(QColor(0xF4, 0xF6, 0xF9));

    // Script 1: start hat, a motor, a loopBlock loop around an if/else.
    ZVBlockBase *main = ZVBlock::create(QStringLiteral("k_main"), QStringLiteral("h"),
                                        BlockCatalog::categoryColor(QStringLiteral("21")), QStringLiteral("main"), {},
                                        nullptr);
    ZVBlockBase *ifElse = byId(306);
    ZVBlockBase *compare = byId(509);
    ifElse->insertReporter(0, compare);
    compare->insertReporter(0, byId(189));
    compare->setArgValue(1, QStringLiteral("20"));
    // Called on the innermost block that changed, after its slots are filled, so that the sizes of
    // the blocks around it can follow.
    compare->fixLayoutUpward();
    ifElse->setSubStack1(stack({byId(114), byId(100)}));
    ifElse->setSubStack2(byId(123));
    // Argument 0 already holds the comparison here, so this passes an empty value to a place taken
    // by a reporter.
    ifElse->setArgValue(0, QVariant());
    ZVBlockBase *loopBlock = byId(303);
    loopBlock->setSubStack1(ifElse);
    ZVBlockBase *script1 = stack({main, byId(101), byId(301), loopBlock});
    scene.addItem(script1);
    script1->setPos(20, 20);
    // Run on the top block once the whole script hangs below it, since the loop's height depends
    // on the if/else inside, and that on both of its mouths.
    script1->fixStackLayout();

    // Script 2: event hat with an icon, colour and LED slots, a cap.
    ZVBlockBase *colorBlock = byId(121);
    colorBlock->setArgValue(1, QStringLiteral("#FF3366"));
    ZVBlockBase *custom = byId(115);
    custom->setArgValue(0, QStringLiteral("0x18,0x3C,0x7E,0xFF,0x18,0x18,0x18,0x18"));
    ZVBlockBase *script2 = stack({byId(1300), byId(2376), colorBlock, byId(2480), custom, byId(304)});
    scene.addItem(script2);
    script2->setPos(470, 20);
    script2->fixStackLayout();

    // Reporters and booleans, loose.
    int y = 360;
    for (int id : {504, 501, 2491, 512, 190, 2490}) {
        ZVBlockBase *block = byId(id);
        scene.addItem(block);
        block->setPos(470, y);
        // Each loose block starts 12 below the previous one, whatever its height. y ends as the
        // free place for the nested block.
        y += int(block->boundingRect().height()) + 12;
    }
    ZVBlockBase *nested = byId(512);
    nested->insertReporter(0, byId(190));
    nested->insertReporter(1, byId(510));
    nested->fixLayoutUpward();
    scene.addItem(nested);
    nested->setPos(470, y);

    ZVBlockBase *code = ZVBlock::createRawCodeBlock();
    scene.addItem(code);
    code->setPos(20, 520);

    const QRectF area = scene.itemsBoundingRect().adjusted(-20, -20, 20, 20);
    // Two pixels per scene unit. The empty target rectangle in render() below means the whole
    // image.
    QImage image((area.size() * 2).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xF4, 0xF6, 0xF9));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    scene.render(&painter, QRectF(), area);
    painter.end();
    // The handler is taken out before the check, so the messages printed from here on, the path
    // included, no longer go to the guard.
    qInstallMessageHandler(nullptr);
    QVERIFY2(WarningGuard::messages().isEmpty(), qPrintable(WarningGuard::messages().join(QLatin1Char('\n'))));

    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("blocks.png"));
    QVERIFY(image.save(path));
    qInfo() << "picture:" << path;
}

QTEST_MAIN(TestRender)
#include "tst_render.moc"
