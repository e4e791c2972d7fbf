/*
 * Checks how canvas blocks are read from saved arrays and written back, what becomes of odd or
 * incomplete input, and whether a stack just read already stands where a new layout would put it.
 * Rows supply JSON text, the reader builds items from it, and the writers or geometryOf turn the
 * items into text again for comparison. Ids decide how texts are compared: exactly where the
 * reader must keep them, masked to "@" where new ones may appear. The start-up in initTestCase has
 * to come before any block is built, and a test deletes the stacks it gets back.
 */
#include "canvastestsupport.h"

#include "blockargbase.h"
#include "blocklabel.h"
#include "blockjsonreader.h"
#include "programjson.h"
#include "zvblock.h"

namespace {

// Text that does not parse gives an empty array and no error, so a slip in a row can show only
// later, in a check on the result.
QJsonArray parseArray(const QString &p_text)
{
    return QJsonDocument::fromJson(p_text.toUtf8()).array();
}

// Values, types and mouths are written out in full, down to the "r" of getParam and the empty
// mouth of controlForever. Anything the reader had to fill in would come back as extra text and
// break the byte comparison.
QString richStack()
{
    QString text = QString::fromUtf8(R"json([
        ["event_press_start", "@1"],
        ["controlFor", "@2", "5", [
            ["controlWait", "@3", ["+", "@4", "1", ["+", "@15", "2", "x"]]],
            ["controlIfElse", "@5", ["<", "@6", "3", "4"], [["controlWait", "@7", "1"]], []]
        ]],
        ["call", "@8", "myproc %n %s", "7", "text"],
        ["proc_code", "@9", 240, 90, "", "code();", ""],
        ["mystery_op", "@10", "a", "b"],
        ["controlWait", "@11", ["readVariable", "@12", "count"]],
        ["controlWait", "@13", ["getParam", "@14", "x", "r"]],
        ["controlForever", "@16", []]
    ])json");
    // The closing quote belongs to the pattern, so @1 cannot match the start of @12. testId writes
    // hex: @10 becomes an id ending in 0a, and @16 one ending in 10.
    for (int i = 16; i >= 1; --i)
        text.replace(QStringLiteral("@%1\"").arg(i), testId(i) + QLatin1Char('"'));
    // Parsing and writing again strips the line breaks and indents of the literal, which leaves
    // the compact form that written stacks are compared in.
    return compact(parseArray(text));
}

// An item and what it holds, one line each: type, position and size; the labels a block
// paints itself count as its parts.
void describeGeometry(QGraphicsItem *p_item, int p_depth, QStringList &p_out)
{
    const QRectF rect = p_item->boundingRect();
    // Positions are relative to the parent item, so a moved block changes its own line and not
    // those of the items inside it. The indent records the nesting, which makes a changed parent
    // show as well.
    p_out << QStringLiteral("%1%2 at %3,%4 size %5x%6")
                 .arg(QString(p_depth, QLatin1Char(' ')))
                 .arg(p_item->type())
                 .arg(p_item->x())
                 .arg(p_item->y())
                 .arg(rect.width())
                 .arg(rect.height());
    if (p_item->type() == ZVBlockBase::Type) {
        auto *block = static_cast<ZVBlockBase *>(p_item);
        // A label without a parent item is missing from childItems(), so it is fetched through the
        // block. One that has a parent is skipped here, because the loop over the children lists
        // it already.
        for (QGraphicsItem *part : block->parts())
            if (part->type() == BlockLabel::Type && !part->parentItem())
                describeGeometry(part, p_depth + 1, p_out);
        // The else label has its own accessor and may be null, as not every block has one; the
        // same parent test keeps it from being listed twice.
        if (block->elseLabel() && !block->elseLabel()->parentItem())
            describeGeometry(block->elseLabel(), p_depth + 1, p_out);
    }
    for (QGraphicsItem *child : p_item->childItems())
        describeGeometry(child, p_depth + 1, p_out);
}

QStringList geometryOf(ZVBlockBase *p_top)
{
    QStringList lines;
    describeGeometry(p_top, 0, lines);
    return lines;
}

} // namespace

class TestBlockJson : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this once before the first test. Texts, argument rules, catalogue and block
    // factory are registered here, ahead of the first block.
    void initTestCase() { initCanvasForTest(); }
    void richStackRoundTripIsByteIdentical();
    void freshIdsWithoutKeepIds();
    // QtTest calls the slot ending in _data to fill a table, then runs its partner once for each
    // row. The pairing goes by name, so both have to be renamed together.
    void readCases_data();
    void readCases();
    void jsonNumberReadsAsDecimalText_data();
    void jsonNumberReadsAsDecimalText();
    void fromJsonTextRefusesNonArrays_data();
    void fromJsonTextRefusesNonArrays();
    void procDefKeepsFlagWhenAbsent();
    void specialFormsKeepTheirIds();
    void cloneGivesFreshIds();
    void programStackReadsAsItsArrays_data();
    void programStackReadsAsItsArrays();
    void readStackStandsAsLaidOutAgain_data();
    void readStackStandsAsLaidOutAgain();
    void readSlotsStandAsLaidOutAgain_data();
    void readSlotsStandAsLaidOutAgain();
    void refusedValueKeepsFirstLayout();
};

void TestBlockJson::richStackRoundTripIsByteIdentical()
{
    const QString text = richStack();
    ZVBlockBase *top = blockStackFromJsonText(text);
    QVERIFY(top);
    // The ids are part of the compared text, so this fails as well if reading replaces the ids it
    // is given.
    QCOMPARE(blockStackToJsonText(top), text);
    // A second pass through the items gives the same bytes again.
    ZVBlockBase *again = blockStackFromJsonText(blockStackToJsonText(top));
    QCOMPARE(blockStackToJsonText(again), text);
    delete again;
    delete top;
}

void TestBlockJson::freshIdsWithoutKeepIds()
{
    const QJsonArray stack = parseArray(richStack());
    // The false asks for new ids, where the text functions in the test above keep those of the
    // input.
    ZVBlockBase *top = BlockJsonReader(3, false).readStack(stack);
    QVERIFY(top);
    QVERIFY(top->id() != testId(1));
    const QJsonArray written = blockStackToJson(top);
    QCOMPARE(written.size(), stack.size());
    // Entry 1 is the controlFor. Its opcode and id take places 0 and 1, so place 2 holds the
    // count, "5", which must survive although the ids change.
    QCOMPARE(written.at(1).toArray().at(2).toString(), QStringLiteral("5"));
    delete top;
}

// Reads one block array and writes it back: version, input, expected output (ids as "@").
void TestBlockJson::readCases_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // Version 3 has an id in second place, while versions 1 and 2 go straight from opcode to
    // values. Writing always adds the id here, so "9" moves from place 1 to place 2.
    QTest::newRow("version 2 has no id") << 2 << R"(["controlWait","9"])" << R"(["controlWait","@","9"])";
    QTest::newRow("version 2 reporter") << 1 << R"(["controlWait",["+","1","2"]])"
                                        << R"(["controlWait","@",["+","@","1","2"]])";
    QTest::newRow("unknown opcode keeps its values")
        << 3 << R"(["nowhere","@","a","b"])" << R"(["nowhere","@","a","b"])";
    // The raw string holds four backslashes, which JSON decodes to two; that pair is the opcode
    // read as "%".
    QTest::newRow("two backslashes read as percent") << 3 << R"(["\\\\","@","7","2"])" << R"(["%","@","7","2"])";
    QTest::newRow("getParam without type") << 3 << R"(["getParam","@","x"])" << R"(["getParam","@","x","r"])";
    // The third value selects the real opcode. "setVar:to:" becomes the opcode itself and leaves
    // the values, while an unknown choice, as in the next row, stays a changeVariable with all its
    // values.
    QTest::newRow("changeVariable set") << 3 << R"(["changeVariable","@","n","setVar:to:","5"])"
                                        << R"(["setVar:to:","@","n","5"])";
    QTest::newRow("changeVariable other which")
        << 3 << R"(["changeVariable","@","n","other","5"])" << R"(["changeVariable","@","n","other","5"])";
    // A mouth missing from the input is still written, as an empty array. In the next row the
    // empty condition is written as false, ahead of both mouths.
    QTest::newRow("empty C block gets its mouth") << 3 << R"(["controlFor","@","3"])"
                                                  << R"(["controlFor","@","3",[]])";
    QTest::newRow("if/else gets both mouths") << 3 << R"(["controlIfElse","@"])"
                                              << R"(["controlIfElse","@",false,[],[]])";
    QTest::newRow("surplus of a command block dropped")
        << 3 << R"(["controlWait","@","1",[["controlWait","@","2"]]])" << R"(["controlWait","@","1"])";
    // An empty string counts as a value and replaces the initial one. The later rows with a
    // missing, null or object argument differ: there the slot keeps its initial "10".
    QTest::newRow("empty string kept") << 3 << R"(["controlWait","@",""])" << R"(["controlWait","@",""])";
    QTest::newRow("version 2 call") << 2
        << R"(["call","walk %n %s","7","x"])"
        << R"(["call","@","walk %n %s","7","x"])";
    QTest::newRow("version 1 getParam with type") << 1 << R"(["getParam","x","b"])" << R"(["getParam","@","x","b"])";
    QTest::newRow("version 2 procDef with flag") << 2
        << R"(["procDef","walk %n",["steps"],["3"],true])"
        << R"(["procDef","@","walk %n",["steps"],["3"],true])";
    QTest::newRow("changeVariable with a reporter value") << 3
        << R"(["changeVariable","@","n","changeVar:by:",["+","@","1","2"]])"
        << R"(["changeVar:by:","@","n",["+","@","1","2"]])";
    QTest::newRow("version 2 changeVariable") << 2
        << R"(["changeVariable","n","setVar:to:","5"])"
        << R"(["setVar:to:","@","n","5"])";
    QTest::newRow("missing argument keeps the initial value") << 3
        << R"(["controlWait","@"])"
        << R"(["controlWait","@","10"])";
    QTest::newRow("null argument keeps the initial value") << 3
        << R"(["controlWait","@",null])"
        << R"(["controlWait","@","10"])";
    QTest::newRow("object argument keeps the initial value") << 3
        << R"(["controlWait","@",{"a":1}])"
        << R"(["controlWait","@","10"])";
    QTest::newRow("second stack of a one-mouth block dropped") << 3
        << R"(["controlFor","@","3",[["controlWait","@","1"]],[["controlWait","@","2"]]])"
        << R"(["controlFor","@","3",[["controlWait","@","1"]]])";
    // The 5 is no stack but still uses up the first mouth, so the stack after it lands in the
    // second mouth and does not slide forward.
    QTest::newRow("non-array mouth reads as empty") << 3
        << R"(["controlIfElse","@",false,5,[["controlWait","@","1"]]])"
        << R"(["controlIfElse","@",false,[],[["controlWait","@","1"]]])";
    // The unusable name turns into an empty string and is not removed, so "b" keeps its position
    // in the list. The flag left out at the end is written as false.
    QTest::newRow("non-text parameter name reads empty") << 3
        << R"(["procDef","@","walk %n",[1,"b"],["3"]])"
        << R"(["procDef","@","walk %n",["","b"],["3"],false])";
}

void TestBlockJson::readCases()
{
    QFETCH(int, version);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    // With new ids requested, the "@" in an input merely fills the id's place and never has to be
    // a valid id.
    ZVBlockBase *block = BlockJsonReader(version, false).readBlock(parseArray(input), QString());
    QVERIFY(block);
    QString written = compact(writeBlockJson(block));
    // New ids differ from run to run, so every quoted string of exactly 32 hex digits is masked.
    // Short values such as "9" are too short to match and are compared as written.
    written.replace(QRegularExpression(QStringLiteral("\"[0-9a-f]{32}\"")), QStringLiteral("\"@\""));
    QCOMPARE(written, expected);
    delete block;
}

void TestBlockJson::jsonNumberReadsAsDecimalText_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");
    QTest::newRow("integer") << R"(["controlWait","@",10])" << "10";
    QTest::newRow("fraction") << R"(["controlWait","@",2.5])" << "2.5";
    QTest::newRow("negative") << R"(["controlWait","@",-3])" << "-3";
}

void TestBlockJson::jsonNumberReadsAsDecimalText()
{
    QFETCH(QString, input);
    QFETCH(QString, text);
    ZVBlockBase *block = BlockJsonReader(3, false).readBlock(parseArray(input), QString());
    QVERIFY(block);
    BlockArgBase *slot = block->argAt(0);
    QVERIFY(slot);
    // The type is checked before the text because a stored number would also convert to "10".
    // Writing then gives the quoted "10" and not the bare number of the input.
    QCOMPARE(slot->value().userType(), int(QMetaType::QString));
    QCOMPARE(slot->value().toString(), text);
    QCOMPARE(writeBlockJson(block).at(2), QJsonValue(text));
    delete block;
}

void TestBlockJson::fromJsonTextRefusesNonArrays_data()
{
    QTest::addColumn<QString>("text");
    // None of these rows yields a block: one is not an array, one does not parse and one is empty.
    // The caller learns this from a null result.
    QTest::newRow("object") << "{\"a\":1}";
    QTest::newRow("broken") << "[[\"controlWait\",";
    QTest::newRow("empty array") << "[]";
}

void TestBlockJson::fromJsonTextRefusesNonArrays()
{
    QFETCH(QString, text);
    QVERIFY(!blockStackFromJsonText(text));
}

void TestBlockJson::procDefKeepsFlagWhenAbsent()
{
    // The flag is element 5, after the opcode, id, specification, names and values. Without it the
    // block reports false, and the list in element 4 still comes back with its "3".
    const QJsonArray withFlag = parseArray(R"(["procDef","@","walk %n",["steps"],["3"],true])");
    const QJsonArray withoutFlag = parseArray(R"(["procDef","@","walk %n",["steps"],["3"]])");
    ZVBlockBase *a = BlockJsonReader(3, false).readBlock(withFlag, QString());
    ZVBlockBase *b = BlockJsonReader(3, false).readBlock(withoutFlag, QString());
    QVERIFY(a && b);
    QCOMPARE(a->procedure().procedureFlag(), true);
    QCOMPARE(b->procedure().procedureFlag(), false);
    QCOMPARE(a->procedure().paramNames(), QStringList{QStringLiteral("steps")});
    QCOMPARE(writeBlockJson(a).at(4).toArray().at(0).toString(), QStringLiteral("3"));
    delete a;
    delete b;
}

// Both blocks depart from the plain row of slot values: changeVariable changes its opcode on
// reading, and procDef carries lists. The ids must survive that handling, and the link from the
// first block to the second as well.
void TestBlockJson::specialFormsKeepTheirIds()
{
    const QString text = QStringLiteral(R"([["changeVariable","%1","n","changeVar:by:","2"],["procDef","%2","p",[],[]]])")
                             .arg(testId(21), testId(22));
    ZVBlockBase *top = blockStackFromJsonText(text);
    QVERIFY(top && top->nextBlock());
    QCOMPARE(top->id(), testId(21));
    QCOMPARE(top->nextBlock()->id(), testId(22));
    delete top;
}

void TestBlockJson::cloneGivesFreshIds()
{
    ZVBlockBase *top = blockStackFromJsonText(richStack());
    ZVBlockBase *copy = cloneBlockStack(top);
    QVERIFY(copy);
    const QList<ZVBlockBase *> original = ZVBlockBase::collectAllBlocks({top});
    const QList<ZVBlockBase *> cloned = ZVBlockBase::collectAllBlocks({copy});
    // Equal sizes are checked first, since the loop pairs the two lists by index. A failed
    // QCOMPARE leaves the function, so the indexing cannot run past the shorter list.
    QCOMPARE(cloned.size(), original.size());
    for (int i = 0; i < cloned.size(); ++i) {
        QCOMPARE(cloned[i]->opcode(), original[i]->opcode());
        QVERIFY(cloned[i]->id() != original[i]->id());
    }
    delete copy;
    delete top;
}

// A program's blocks build the same items as their version-3 arrays, odd shapes included,
// and the items give back the same program values.
void TestBlockJson::programStackReadsAsItsArrays_data()
{
    QTest::addColumn<QString>("stack");

    QTest::newRow("rich stack") << richStack();
    // Ids such as a1 are not 32 hex digits, so the masking passes them by, and an id kept by one
    // way of reading but not by the other would show up.
    QTest::newRow("stack in a slot, reporter in a mouth")
        << R"([["controlWait","a1",[["controlWait","a2","1"]]],["controlFor","a3","2",["+","a4","1","2"]]])";
    QTest::newRow("empty blocks and empty reporter")
        << R"([[],["controlWait","b1",[]],["+","b2",[],"3"],["controlWait","b3"]])";
    QTest::newRow("call without values, unknown opcode with a stack")
        << R"([["call","c1"],["nowhere","c2",[["controlWait","c3","1"]],"x"]])";
    QTest::newRow("specials inside the common ones")
        << R"([["controlFor","d1",["readVariable","d2","n"],[["changeVariable","d3","n","changeVar:by:",["+","d4","1","2"]],["procDef","d5","p %n",["a"],["1"],true]]]])";
}

void TestBlockJson::programStackReadsAsItsArrays()
{
    QFETCH(QString, stack);
    const ProgramStack program = ProgramJson::readStack(parseArray(stack), 3);
    const BlockJsonReader reader(3, true);
    // Both readings start from the same program value. The arrays are written from it and not
    // taken from the row, so a difference can come only from the two ways of building items.
    ZVBlockBase *fromArrays = reader.readStack(ProgramJson::writeStack(program));
    ZVBlockBase *fromProgram = reader.readStack(program);
    QVERIFY(fromArrays);
    QVERIFY(fromProgram);
    // Placeholders and the blocks made inside special forms get fresh ids either way.
    const auto written = [](ZVBlockBase *p_top) {
        return blockStackToJsonText(p_top).replace(QRegularExpression(QStringLiteral("\"[0-9a-f]{32}\"")),
                                                   QStringLiteral("\"@\""));
    };
    QCOMPARE(written(fromProgram), written(fromArrays));
    // The count is compared besides the text, because a block that was built but not written would
    // leave the texts equal.
    QCOMPARE(ZVBlockBase::collectAllBlocks({fromProgram}).size(), ZVBlockBase::collectAllBlocks({fromArrays}).size());
    // And back: the items give the program values their arrays read as.
    const auto text = [](const ProgramStack &p_stack) {
        return compact(ProgramJson::writeStack(p_stack)).replace(QRegularExpression(QStringLiteral("\"[0-9a-f]{32}\"")),
                                                                 QStringLiteral("\"@\""));
    };
    QCOMPARE(text(programStackOf(fromProgram)), text(ProgramJson::readStack(writeStackJson(fromProgram), 3)));
    delete fromArrays;
    delete fromProgram;
}

// A block read from a file is laid out once, when its values, reporters and stacks are
// in: the stack stands as laying each of its blocks out again (inner ones first) places it.
void TestBlockJson::readStackStandsAsLaidOutAgain_data()
{
    QTest::addColumn<QString>("stack");

    QTest::newRow("rich stack") << richStack();
    // Here e11 lies in e10, which fills the second mouth of e5, itself in the mouth of e1. A wrong
    // size at the bottom can thus show at each level above.
    QTest::newRow("reporters and stacks in C blocks")
        << R"([["controlFor","e1",["+","e2","1",["+","e3","2","3"]],[["controlWait","e4","1"],)"
           R"(["controlIfElse","e5",["<","e6",["+","e7","1","2"],"4"],[["controlWait","e8",["+","e9","1","2"]]],)"
           R"([["controlForever","e10",[["controlWait","e11","12345678"]]]]]]]])";
    QTest::newRow("long values widen their slots")
        << R"([["controlWait","f1","123456789012"],["controlFor","f2","99999999",[]],["+","f3","1","2"]])";
}

void TestBlockJson::readStackStandsAsLaidOutAgain()
{
    QFETCH(QString, stack);
    const BlockJsonReader reader(3, true);
    // The array reader and the program reader build items separately, so each has to pass the
    // layout check.
    for (const bool fromProgram : {false, true}) {
        ZVBlockBase *top = fromProgram ? reader.readStack(ProgramJson::readStack(parseArray(stack), 3))
                                       : reader.readStack(parseArray(stack));
        QVERIFY(top);
        // The geometry is taken as text before anything is laid out again, since the calls below
        // change these same items in place.
        const QStringList read = geometryOf(top);
        const QList<ZVBlockBase *> blocks = ZVBlockBase::collectAllBlocks({top});
        // The list is walked backwards so that inner blocks have their final size before the block
        // around them is measured. The stack as a whole follows last, once the sizes of its blocks
        // are settled.
        for (auto it = blocks.crbegin(); it != blocks.crend(); ++it)
            (*it)->fixArgLayout();
        top->fixStackLayout();
        QCOMPARE(read, geometryOf(top));
        delete top;
    }
}

// A read block's slots are laid out once their values are in, the values of the file or
// the first texts they were made with; a slot under a reporter as well, as it shows again
// when the reporter is taken out.
void TestBlockJson::readSlotsStandAsLaidOutAgain_data()
{
    QTest::addColumn<QString>("stack");

    QTest::newRow("values from the file") << R"([["controlWait","g1","0.25"],["+","g2","1","22"]])";
    QTest::newRow("values left out") << R"([["controlWait","g3"],["+","g4"],["controlFor","g5"]])";
    // The file repeats the initial "10" of controlWait, so setting it leaves the text as it was.
    // The slot must be laid out properly even without a change.
    QTest::newRow("values as first shown") << R"([["controlWait","g6","10"],["controlFor","g7","10",[]]])";
    QTest::newRow("slots under reporters")
        << R"([["controlWait","g8",["+","g9",["+","g10","1","2"],"3"]],["controlFor","g11",["+","g12"],[]]])";
}

void TestBlockJson::readSlotsStandAsLaidOutAgain()
{
    QFETCH(QString, stack);
    const BlockJsonReader reader(3, true);
    ZVBlockBase *top = reader.readStack(parseArray(stack));
    QVERIFY(top);
    // Reporters out, innermost first: their slots show again.
    QList<ZVBlockBase *> blocks = ZVBlockBase::collectAllBlocks({top});
    QList<ZVBlockBase *> loose;
    // Walking backwards takes g10 out of g9 before g9 leaves g8, so each reporter is loose by
    // itself and its own slots are uncovered.
    for (auto it = blocks.crbegin(); it != blocks.crend(); ++it) {
        if (!(*it)->isReporter())
            continue;
        // The cast gives null when the parent is missing or is not a block; then there is nothing
        // to remove the reporter from.
        if (auto *owner = dynamic_cast<ZVBlockBase *>((*it)->parentItem()))
            owner->removeBlock(*it);
        loose << *it;
    }
    // Collected anew, because the first list still holds the reporters. They are appended from
    // loose, which also owns them until qDeleteAll below.
    blocks = ZVBlockBase::collectAllBlocks({top});
    blocks << loose;
    QStringList read;
    // All blocks are recorded before the first is laid out again, so that a change to one cannot
    // slip into the earlier picture of another.
    for (ZVBlockBase *block : qAsConst(blocks))
        read << geometryOf(block);
    for (ZVBlockBase *block : qAsConst(blocks)) {
        // Slots come before their block, which is then arranged with their renewed sizes. The type
        // test guards the cast, as args() hands out plain graphics items.
        for (QGraphicsItem *arg : block->args())
            if (arg->type() == BlockArgBase::Type)
                static_cast<BlockArgBase *>(arg)->updateLayout();
        block->fixArgLayout();
    }
    QStringList again;
    for (ZVBlockBase *block : qAsConst(blocks))
        again << geometryOf(block);
    QCOMPARE(read, again);
    qDeleteAll(loose);
    delete top;
}

// A value its slot refuses leaves the slot as its first text laid it out.
void TestBlockJson::refusedValueKeepsFirstLayout()
{
    const BlockJsonReader reader(3, true);
    ZVBlockBase *read = reader.readStack(parseArray(R"([["controlFor","r1","99999999",[]]])"));
    QVERIFY(read && read->argAt(0));
    // The slot still shows all eight digits of the value; what must not follow them is its size,
    // which is compared below.
    QCOMPARE(read->argAt(0)->fieldText(), QStringLiteral("99999999"));
    // A controlFor made directly, without a value from a file, supplies the size to expect, so no
    // pixel numbers that depend on the font are needed.
    ZVBlockBase *made = ZVBlock::createByOpcode(QStringLiteral("controlFor"));
    QVERIFY(made && made->argAt(0));
    QCOMPARE(read->argAt(0)->boundingRect(), made->argAt(0)->boundingRect());
    delete made;
    delete read;
}

// QTEST_MAIN creates the application object that widgets and fonts depend on before it runs the
// tests. The .moc file is included because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(TestBlockJson)
#include "tst_blockjson.moc"
