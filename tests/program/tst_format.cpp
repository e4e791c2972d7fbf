/*
 * Checks how project documents are read, bounded and written. A document goes through
 * ProjectFormat::read into a Program and back through ProjectFormat::write; the tests compare
 * bytes, fields or, for two readers of one document, the text lines made by describe. Reading has
 * two ways in, the light reader and QJsonDocument with readObject, and both must give the same
 * program and the same refusals. Small documents stand in the rows as JSON text, larger ones are
 * generated, and saved projects come from the source tree named by TF_SOURCE_DIR.
 */
#include "program.h"
#include "programjson.h"
#include "projectarchive.h"
#include "lightjson.h"
#include "projectformat.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString sourcePath(const QString &p_relative)
{
    return QString::fromLocal8Bit(qgetenv("TF_SOURCE_DIR")) + QLatin1Char('/') + p_relative;
}

QByteArray readFile(const QString &p_path)
{
    QFile file(p_path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// ProjectFormat::write is given the application name by its caller, so a test that wants the same
// bytes back has to take the name from the document first.
QString appNameOf(const QByteArray &p_document)
{
    return QJsonDocument::fromJson(p_document).object().value(QStringLiteral("App")).toString();
}

// Gives 32 hex digits, the form in which arraysVersion recognises an id.
QString testId(int p_n)
{
    return QStringLiteral("%1").arg(p_n, 32, 16, QLatin1Char('0'));
}

// Everything a program holds, values with their JSON and variant types; ids as "@"
// when the reader made them.
QStringList describe(const ProgramStack &p_stack, bool p_freshIds);

// The types come before the text, so values that print alike still differ: the number 3 and the
// text "3" do not give the same line. An array is written as compact JSON because a list variant
// has no text of its own.
QString describe(const ProgramValue &p_value)
{
    const QVariant variant = p_value.toVariant();
    return QStringLiteral("%1:%2:%3")
            .arg(int(p_value.type()))
            .arg(QString::fromLatin1(variant.typeName()))
            .arg(p_value.isArray() ? QString::fromUtf8(QJsonDocument(p_value.toArray()).toJson(QJsonDocument::Compact))
                                   : variant.toString());
}

// Flattens the tree depth first. An element's own blocks come straight after its value, and "end"
// closes each block, so a block inside a mouth stands before the loop's "end" and a block below
// the loop after it.
QStringList describe(const ProgramStack &p_stack, bool p_freshIds)
{
    QStringList out;
    for (const ProgramBlock &block : p_stack) {
        // Ids made while reading differ from one read to the next, so they are masked when the
        // document had none.
        out << QStringLiteral("block %1 %2").arg(block.opcode, p_freshIds ? QStringLiteral("@") : block.id);
        for (const ProgramElement &element : block.elements) {
            out << QStringLiteral("element %1 %2").arg(element.kind).arg(describe(element.value));
            out << describe(element.blocks, p_freshIds);
        }
        out << QStringLiteral("end");
    }
    return out;
}

// A missing name and an empty one give different lines, as do lists that differ in order.
QStringList describe(const Program &p_program, bool p_freshIds)
{
    QStringList out{QString::number(p_program.controllerType),
                    p_program.programName ? QStringLiteral("name ") + *p_program.programName : QStringLiteral("no name"),
                    QStringLiteral("size %1 %2").arg(p_program.sceneSize.width()).arg(p_program.sceneSize.height()),
                    QString::fromUtf8(QJsonDocument(p_program.variables).toJson(QJsonDocument::Compact))};
    for (const ProgramScript &script : p_program.scripts) {
        out << QStringLiteral("script %1 %2").arg(script.pos.x()).arg(script.pos.y());
        out << describe(script.blocks, p_freshIds);
    }
    // A comment's id is masked only when it is empty; one that came from the file is compared even
    // when block ids are not.
    for (const ProgramComment &comment : p_program.comments)
        out << QStringLiteral("comment %1 %2 %3 %4 %5 %6 %7 %8")
                       .arg(p_freshIds && comment.id.isEmpty() ? QStringLiteral("@") : comment.id)
                       .arg(comment.x).arg(comment.y).arg(comment.width).arg(comment.height)
                       .arg(comment.expanded).arg(comment.blockIndex).arg(comment.text);
    return out;
}

} // namespace

// Qt Test pairs a test with its rows by name: X_data() fills the table and X() runs once for each
// row. Renaming one means renaming the other.
class TestFormat : public QObject
{
    Q_OBJECT

private slots:
    void canvasSavedFilesRoundTrip_data();
    void canvasSavedFilesRoundTrip();
    void fixtureProjectsSaveStably_data();
    void fixtureProjectsSaveStably();
    void refusals_data();
    void refusals();
    void arraysVersion_data();
    void arraysVersion();
    void versionTwoGetsIdsAndKeepsComments();
    void commentNumbersStayOnTheCanvas_data();
    void commentNumbersStayOnTheCanvas();
    void blockElementsKeepTheirKinds();
    void nestingCountsBlocksUnderBlocks_data();
    void nestingCountsBlocksUnderBlocks();
    void boundsRefuseBeforeBuilding_data();
    void boundsRefuseBeforeBuilding();
    void largestProgramIsWrittenReadable();
    void archiveOpensInPython();
    void lightReaderReadsAsQtDoes_data();
    void lightReaderReadsAsQtDoes();
    void lightReaderBoundsItsValues();
};

void TestFormat::canvasSavedFilesRoundTrip_data()
{
    QTest::addColumn<QString>("file");
    const QStringList files =
        QDir(sourcePath(QStringLiteral("tests/program/fixtures"))).entryList({QStringLiteral("*.saved.json")});
    // Rows come from a directory listing, so a wrong TF_SOURCE_DIR would give none. This turns
    // that into a failure.
    QVERIFY(!files.isEmpty());
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << file;
}

// Documents the canvas wrote come out of the program byte for byte.
void TestFormat::canvasSavedFilesRoundTrip()
{
    QFETCH(QString, file);
    const QByteArray bytes = readFile(sourcePath(QStringLiteral("tests/program/fixtures/") + file));
    Program program;
    QString error;
    QVERIFY2(ProjectFormat::read(bytes, program, &error), qPrintable(error));
    // Guards against a program read as empty.
    QVERIFY(program.blockCount() > 0);
    QCOMPARE(ProjectFormat::write(program, appNameOf(bytes)), bytes);
}

// The counts are those of the whole program: blocks in mouths and slots are included, as
// blockCount() gives them.
void TestFormat::fixtureProjectsSaveStably_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("programName");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<int>("comments");
    QTest::newRow("numeric version") << "tests/canvas/corpus/numericversion.json" << "numeric" << 6 << 1;
    QTest::newRow("GB18030") << "tests/canvas/corpus/gb18030.json" << QString::fromUtf8("巡线\xf0\xa0\x80\x80小车") << 4
                             << 0;
    QTest::newRow("archive") << "tests/canvas/corpus/motions.zvj" << "motions" << 4 << 0;
    QTest::newRow("rich") << "tests/program/fixtures/rich.input.json" << "rich one" << 17 << 2;
}

// Every fixture project opens into the program; what it writes reads back to the same bytes.
void TestFormat::fixtureProjectsSaveStably()
{
    QFETCH(QString, path);
    QFETCH(QString, programName);
    QFETCH(int, blocks);
    QFETCH(int, comments);
    QByteArray document;
    QByteArray actions;
    QString error;
    // readFile takes archives and plain documents alike, so the rows mix both kinds of file.
    QVERIFY2(ProjectArchive::readFile(sourcePath(path), document, actions, &error), qPrintable(error));
    Program program;
    QVERIFY2(ProjectFormat::read(document, program, &error), qPrintable(error));
    QCOMPARE(program.programName.value_or(QString()), programName);
    QCOMPARE(program.blockCount(), blocks);
    QCOMPARE(program.comments.size(), comments);

    // The first writing may differ from the input, as with a numeric version or GB18030 text. Only
    // from then on must the bytes stay the same, so the second writing is compared with the first.
    const QByteArray first = ProjectFormat::write(program, QStringLiteral("app"));
    Program again;
    QVERIFY(ProjectFormat::read(first, again, &error));
    QCOMPARE(ProjectFormat::write(again, QStringLiteral("app")), first);
}

// The code is 0 for a document that opens, the positive number check() returns for one it turns
// down, and -1 where the bytes hold no JSON object for check() to look at.
void TestFormat::refusals_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("newer version") << QByteArray(R"({"Version":"4"})") << 1
                                   << QString::fromUtf8("该版本软件不支持新版本文件,请升级软件");
    // A number is no version text: it reads as 0, whatever its size.
    QTest::newRow("number 4 reads as 0") << QByteArray(R"({"Version":4})") << 0 << QString();
    QTest::newRow("number 4.5 reads as 0") << QByteArray(R"({"Version":4.5})") << 0 << QString();
    QTest::newRow("number 1e17 reads as 0") << QByteArray(R"({"Version":1e17})") << 0 << QString();
    // The version is fine here, so the edition alone causes the refusal.
    QTest::newRow("other edition") << QByteArray(R"({"Version":"3","Edition":"pro"})") << 2
                                   << QString::fromUtf8("该文件不是标准版");
    QTest::newRow("unsupported controller") << QByteArray(R"({"Controller":"Lum_Io"})") << 3
                                            << QString::fromUtf8("软件控制器类型与文件的不一致,请切换软件当前控制器类型");
    QTest::newRow("unknown controller") << QByteArray(R"({"Controller":"nothing"})") << 3
                                        << QString::fromUtf8("软件控制器类型与文件的不一致,请切换软件当前控制器类型");
    QTest::newRow("array root") << QByteArray("[1]") << -1 << QString::fromUtf8("加载文件失败");
    QTest::newRow("not JSON") << QByteArray("{\"Version\":") << -1 << QString::fromUtf8("加载文件失败");
    QTest::newRow("alias accepted") << QByteArray(R"({"Controller":"Brontel_Module9"})") << 0 << QString();
    // Missing keys are no reason to refuse: version, edition and controller may all be absent.
    QTest::newRow("no keys at all") << QByteArray("{}") << 0 << QString();
}

// A refused document leaves the program it was read into as it was.
void TestFormat::refusals()
{
    QFETCH(QByteArray, document);
    QFETCH(int, code);
    QFETCH(QString, message);
    Program program;
    // Serves as a marker. No row's document has a program name, so a successful read clears it and
    // a refused one must leave it.
    program.programName = QStringLiteral("kept");
    QString error;
    const bool ok = ProjectFormat::read(document, program, &error);
    QCOMPARE(ok, code == 0);
    if (ok) {
        QVERIFY(!program.programName);
        return;
    }
    QCOMPARE(error, message);
    QCOMPARE(program.programName.value_or(QString()), QStringLiteral("kept"));
    // Rows with -1 are left out because object() gives an empty object for them, and an empty
    // object is accepted, as the {} row shows.
    if (code > 0)
        QCOMPARE(ProjectFormat::check(QJsonDocument::fromJson(document).object(), nullptr), code);
}

// The shape is what the arrays show: 3 with ids, 2 without, 0 when they tell nothing or disagree.
// Shape 3 reads as 3 whatever the document declares. Shape 2 holds the version to 2 at most, so
// text "3" becomes 2, while number 3, which counts as 0, stays 0. Shape 0 leaves the declared
// version as it is.
void TestFormat::arraysVersion_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("read");
    const QByteArray withIds = "[[0,0,[[\"controlWait\",\"" + testId(1).toLatin1() + "\",\"1\"]]]]";
    // The second element "1" is the wait's value here; it is too short to be taken for an id.
    const QByteArray withoutIds = R"([[0,0,[["controlWait","1"]]]])";
    QTest::newRow("ids under text 2") << QByteArray(R"({"Version":"2","Scripts":)" + withIds + "}") << 3 << 3;
    QTest::newRow("ids under no version") << QByteArray(R"({"Scripts":)" + withIds + "}") << 3 << 3;
    QTest::newRow("no ids under number 3") << QByteArray(R"({"Version":3,"Scripts":)" + withoutIds + "}") << 2 << 0;
    QTest::newRow("ids under number 3") << QByteArray(R"({"Version":3,"Scripts":)" + withIds + "}") << 3 << 3;
    QTest::newRow("ids under number 4") << QByteArray(R"({"Version":4,"Scripts":)" + withIds + "}") << 3 << 3;
    // In a comment the first element decides: a text is an id, a number is the x position of the
    // older form.
    QTest::newRow("comment with id") << QByteArray(R"({"Version":"1","scriptComments":[["c",1,2]]})") << 3 << 3;
    QTest::newRow("old comment") << QByteArray(R"({"Version":"3","scriptComments":[[1,2]]})") << 2 << 2;
    QTest::newRow("nothing to tell") << QByteArray(R"({"Version":"2"})") << 0 << 2;
    // One block without an id beside one with an id, so the arrays settle nothing and the declared
    // version counts.
    const QByteArray mixed = "[[0,0,[[\"controlWait\",\"1\"],[\"controlWait\",\"" + testId(2).toLatin1()
                             + "\",\"1\"]]]]";
    QTest::newRow("both kinds under 3") << QByteArray(R"({"Version":"3","Scripts":)" + mixed + "}") << 0 << 3;
    QTest::newRow("both kinds under 2") << QByteArray(R"({"Version":"2","Scripts":)" + mixed + "}") << 0 << 2;
    // The blocks say 3 and the comment says 2. Disagreement between scripts and comments counts
    // like disagreement among blocks.
    QTest::newRow("ids, then an old comment, under 2")
            << QByteArray(R"({"Version":"2","Scripts":)" + withIds + R"(,"scriptComments":[[1,2]]})") << 0 << 2;
    // The document declares text "3", so a text that is not taken for an id shows twice: the shape
    // drops to 2 and so does the version read.
    const auto underId = [](const QByteArray &p_id) {
        return QByteArray(R"({"Version":"3","Scripts":[[0,0,[["controlWait",")") + p_id + R"(","1"]]]]})";
    };
    QTest::newRow("upper-case id") << underId("0123456789ABCDEF0123456789abcdef") << 3 << 3;
    // The bytes hold a backslash and an n, which JSON turns into a line feed. 32 digits followed
    // by that still count as an id, while a 33rd digit does not.
    QTest::newRow("id with a final line feed") << underId("0123456789abcdef0123456789abcdef\\n") << 3 << 3;
    QTest::newRow("31 digits are no id") << underId("0123456789abcdef0123456789abcde") << 2 << 2;
    QTest::newRow("33 digits are no id") << underId("0123456789abcdef0123456789abcdef0") << 2 << 2;
    QTest::newRow("a letter past f is no id") << underId("0123456789abcdeg0123456789abcdef") << 2 << 2;
}

void TestFormat::arraysVersion()
{
    QFETCH(QByteArray, document);
    QFETCH(int, shape);
    QFETCH(int, read);
    const QJsonObject object = QJsonDocument::fromJson(document).object();
    // Both functions are asked, because the shape alone does not fix the version that is read.
    QCOMPARE(ProjectFormat::arraysVersion(object), shape);
    QCOMPARE(ProjectFormat::readVersion(object), read);
}

// A version 2 document has no ids: its blocks get new ones on reading, while its comment stays
// without one and keeps pointing at its block by number.
void TestFormat::versionTwoGetsIdsAndKeepsComments()
{
    const QByteArray document = R"({"Version":"2",
        "Scripts":[[200,220,[["controlWait","4"],["controlFor","2",[["controlWait",["+","1","2"]]]]]]],
        "scriptComments":[[10,20,200,120,true,2,"inside the loop"]]})";
    Program program;
    QVERIFY(ProjectFormat::read(document, program, nullptr));
    QCOMPARE(program.scripts.size(), 1);
    QCOMPARE(program.scripts[0].pos, QPointF(200, 220));
    // The order is depth first: the wait is 0, the loop 1, the wait in its mouth 2 and the plugged
    // + is 3. The comment's blockIndex of 2 names the wait inside the loop.
    const std::vector<const ProgramBlock *> blocks = program.allBlocks();
    QCOMPARE(int(blocks.size()), 4);
    QSet<QString> ids;
    for (const ProgramBlock *block : blocks) {
        QCOMPARE(block->id.size(), 32);
        ids.insert(block->id);
    }
    // A set drops duplicates, so four entries mean that four different ids were made.
    QCOMPARE(ids.size(), 4);
    QCOMPARE(blocks[2]->opcode, QStringLiteral("controlWait"));
    QVERIFY(blocks[2]->elements.at(0).reporter());
    QCOMPARE(program.comments.size(), 1);
    // No id is made up for the comment; describe relies on this when it masks ids.
    QCOMPARE(program.comments[0].id, QString());
    QCOMPARE(program.comments[0].blockIndex, 2);
    QCOMPARE(program.comments[0].text, QStringLiteral("inside the loop"));
}

// Positions are held to -90000 through 90000 and sizes to 0 through 90000. The values go in as
// JSON text, so 1.1e17 reaches the reader as it would from a file.
void TestFormat::commentNumbersStayOnTheCanvas_data()
{
    QTest::addColumn<QByteArray>("numbers");
    QTest::addColumn<QJsonArray>("written");
    QTest::newRow("ordinary") << QByteArray("700,300,240,180") << QJsonArray{700, 300, 240, 180};
    QTest::newRow("height 1.1e17") << QByteArray("10,20,200,1.1e17") << QJsonArray{10, 20, 200, 90000};
    // A negative size becomes 0, not -90000 as a position would.
    QTest::newRow("width -1e17") << QByteArray("10,20,-1e17,150") << QJsonArray{10, 20, 0, 150};
    // -3e9 is already outside a 32-bit int, so converting it before holding it to the range would
    // be undefined.
    QTest::newRow("position far out") << QByteArray("1e17,-3e9,200,120") << QJsonArray{90000, -90000, 200, 120};
    QTest::newRow("largest double") << QByteArray("0,0,1.7e308,1.7e308") << QJsonArray{0, 0, 90000, 90000};
}

// A file's comment box is held to the largest canvas before anything converts it to int.
void TestFormat::commentNumbersStayOnTheCanvas()
{
    QFETCH(QByteArray, numbers);
    QFETCH(QJsonArray, written);
    const QByteArray document = R"({"Version":"3","scriptComments":[["c",)" + numbers + R"(,true,-1,"note"]]})";
    Program program;
    QVERIFY(ProjectFormat::read(document, program, nullptr));
    const QJsonArray saved = QJsonDocument::fromJson(ProjectFormat::write(program, QStringLiteral("app")))
                                     .object()
                                     .value(QStringLiteral("scriptComments"))
                                     .toArray()
                                     .at(0)
                                     .toArray();
    // Element 0 of a saved comment is its id; the four after it are x, y, width and height.
    QCOMPARE(QJsonArray::fromVariantList(saved.toVariantList().mid(1, 4)), written);
}

// Slots, plugged blocks, mouths and the data of the special forms come back as they were.
void TestFormat::nestingCountsBlocksUnderBlocks_data()
{
    // Nesting is the number of blocks on the longest chain in which each hangs under the one
    // before, whether below it, in its slot or in its mouth.
    QTest::addColumn<QByteArray>("stack");
    QTest::addColumn<int>("nesting");
    QTest::newRow("empty") << QByteArray("[]") << 0;
    QTest::newRow("column of three") << QByteArray(R"([["controlWait","a","1"],["controlWait","b","1"],["controlWait","c","1"]])") << 3;
    // The reporter hangs under the second block: one deeper than the column.
    QTest::newRow("reporter") << QByteArray(R"([["controlWait","a","1"],["controlWait","b",["+","c","1","2"]]])") << 3;
    // The mouth's second block hangs under the first, under the loop, under the block above.
    QTest::newRow("mouth") << QByteArray(R"([["controlWait","a","1"],["controlFor","b","3",[["controlWait","c","1"],["controlWait","d","1"]]],["controlWait","e","1"]])") << 4;
    // The outer block is 1, the one in its else mouth 2 and the wait 3. The empty mouths add
    // nothing.
    QTest::newRow("else mouth") << QByteArray(R"([["controlIfElse","a",true,[],[["controlIfElse","b",true,[["controlWait","c","1"]],[]]]]])") << 3;
}

void TestFormat::nestingCountsBlocksUnderBlocks()
{
    QFETCH(QByteArray, stack);
    QFETCH(int, nesting);
    Program program;
    program.scripts.append(ProgramScript{QPointF(), ProgramJson::readStack(QJsonDocument::fromJson(stack).array(), 3)});
    // A shallower script beside it changes nothing.
    program.scripts.append(ProgramScript{QPointF(), ProgramJson::readStack(QJsonDocument::fromJson(R"([["controlWait","z","1"]])").array(), 3)});
    // The program's nesting is that of its deepest script. The script added above has 1, so the
    // empty row gives 1 here and 0 in the next line, which measures the row's stack alone.
    QCOMPARE(program.nesting(), std::max(nesting, 1));
    QCOMPARE(ProgramBlock::nesting(program.scripts.first().blocks), nesting);
    // The reader's measure, taken off the arrays before a block is built, agrees.
    for (const bool light : {false, true}) {
        ProgramJson::Measure measure;
        if (light) {
            lightjson::Document document;
            // The light reader takes only an object as root, so the stack is wrapped as a member
            // and taken out again.
            QVERIFY(document.parse("{\"s\":" + stack + "}"));
            measure = ProgramJson::measureStack(document.root().toObject().value(QStringLiteral("s")).toArray(), 3);
        } else {
            measure = ProgramJson::measureStack(QJsonDocument::fromJson(stack).array(), 3);
        }
        QCOMPARE(measure.nesting, nesting);
        // The program also holds the one block of the shallow script, which was not measured.
        QCOMPARE(measure.blocks, program.blockCount() - 1);
    }
}

namespace {

// p_stacks scripts of p_blocks wait blocks each, one of every p_reporterEvery with a
// reporter in its slot; p_comments free comments.
QByteArray boundedDocument(int p_stacks, int p_blocks, int p_reporterEvery, int p_comments)
{
    // Version 2 needs no ids, which keeps the large documents short.
    QByteArray out = R"({"Version":"2","Scripts":[)";
    for (int s = 0; s < p_stacks; ++s) {
        out += s ? ",[0,0,[" : "[0,0,[";
        for (int b = 0; b < p_blocks; ++b) {
            out += b ? "," : "";
            // Zero means no reporters, and testing it first keeps it from being a divisor. With 1
            // each wait gets a reporter, which doubles the number of blocks.
            out += p_reporterEvery && b % p_reporterEvery == 0 ? R"(["controlWait",["+","1","2"]])"
                                                               : R"(["controlWait","0.5"])";
        }
        out += "]]";
    }
    out += R"(],"scriptComments":[)";
    for (int c = 0; c < p_comments; ++c)
        out += c ? ",[0,0,200,120,true,-1,\"n\"]" : "[0,0,200,120,true,-1,\"n\"]";
    return out + "]}";
}

} // namespace

// Codes 4, 5 and 6 stand for too deep, too many blocks and too many comments. Rows that test the
// counts pass the block limit as nesting bound, so their long columns are not refused for depth.
void TestFormat::boundsRefuseBeforeBuilding_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<int>("nestingBound");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    const int most = ProjectFormat::kMaxBlocks;
    const int comments = ProjectFormat::kMaxComments;
    const QString manyBlocks = QString::fromUtf8("该文件中的积木过多(超过%1块),无法打开").arg(most);
    // Exactly the limit, spread over 20 stacks, has to open: the bound is the last number allowed.
    QTest::newRow("blocks at the bound") << boundedDocument(20, most / 20, 0, 0) << most << 0 << QString();
    // 11 stacks of 9091 blocks make 100001. No stack is near the limit by itself, so the count
    // must run over all the scripts.
    QTest::newRow("one block over, in many stacks") << boundedDocument(11, 9091, 0, 0) << most << 5 << manyBlocks;
    // A plugged reporter is a block of its own.
    QTest::newRow("reporters count") << boundedDocument(20, most / 40 + 1, 1, 0) << most << 5 << manyBlocks;
    // The 200 stacks of 5,000 blocks that took gigabytes to show.
    QTest::newRow("a million blocks") << boundedDocument(200, 5000, 0, 0) << most << 5 << manyBlocks;
    QTest::newRow("comments at the bound") << boundedDocument(1, 1, 0, comments) << most << 0 << QString();
    QTest::newRow("one comment over") << boundedDocument(1, 1, 0, comments + 1) << most << 6
                                      << QString::fromUtf8("该文件中的注释过多(超过%1个),无法打开").arg(comments);
    QTest::newRow("100,000 comments") << boundedDocument(1, 1, 0, 100000) << most << 6
                                      << QString::fromUtf8("该文件中的注释过多(超过%1个),无法打开").arg(comments);
    // The deepest stack the caller's canvas shows, and one deeper: a mouth hangs under its loop.
    const QByteArray loop = R"({"Version":"2","Scripts":[[0,0,[["controlWait","1"],["controlFor","3",[["controlWait","1"],["controlWait","1"]]]]]]})";
    QTest::newRow("as deep as shown") << loop << 4 << 0 << QString();
    QTest::newRow("deeper than shown") << loop << 3 << 4
                                       << QString::fromUtf8("该文件中的积木串过长(超过%1块),无法打开").arg(3);
}

// A document over a bound is refused by its counts alone, whichever reader parses it, and
// the program it was read into stays as it was.
void TestFormat::boundsRefuseBeforeBuilding()
{
    QFETCH(QByteArray, document);
    QFETCH(int, nestingBound);
    QFETCH(int, code);
    QFETCH(QString, message);
    // Only the nesting is set; the limits on blocks and comments stay at their defaults.
    ProjectFormat::Bounds bounds;
    bounds.nesting = nestingBound;
    // A new program for each reader keeps the second run from resting on what the first one left
    // behind.
    for (const bool light : {true, false}) {
        Program program;
        program.programName = QStringLiteral("kept");
        QString error;
        // The light reader takes the document as it is; Qt's reader is given it as an object.
        const int got = light ? (ProjectFormat::read(document, program, &error, bounds) ? 0 : -1)
                              : ProjectFormat::readObject(QJsonDocument::fromJson(document).object(), program, &error,
                                                          bounds);
        if (code == 0) {
            QCOMPARE(got, 0);
            QVERIFY(program.blockCount() > 0);
            continue;
        }
        // The same mapping applies to the expected value.
        QCOMPARE(got, light ? -1 : code);
        QCOMPARE(error, message);
        QCOMPARE(program.programName.value_or(QString()), QStringLiteral("kept"));
        // The program had no scripts before, so a refusal that came after building had begun would
        // leave some here.
        QVERIFY(program.scripts.isEmpty());
    }
}

// The most blocks a document may bring, written as the studio writes them, fit the
// reader's entry and read back whole.
void TestFormat::largestProgramIsWrittenReadable()
{
    Program program;
    QString error;
    // The input has no ids and the reader gives each block one, so the size of this document says
    // little about the size of the written one.
    QVERIFY2(ProjectFormat::read(boundedDocument(20, ProjectFormat::kMaxBlocks / 20, 0, 0), program, &error),
             qPrintable(error));
    QCOMPARE(program.blockCount(), ProjectFormat::kMaxBlocks);
    QCOMPARE(ProjectFormat::checkBounds(program, ProjectFormat::Bounds()), int(ProjectFormat::Accepted));
    const QByteArray written = ProjectFormat::write(program, QStringLiteral("app"));
    // Were the text larger than an entry may be, a project could be saved that the archive reader
    // then refuses.
    QVERIFY(written.size() <= ProjectArchive::kMaxEntrySize);
    Program again;
    QVERIFY2(ProjectFormat::read(written, again, &error), qPrintable(error));
    // Reading the result again with the default bounds shows that whatever is accepted once can be
    // saved and opened again.
    QCOMPARE(again.blockCount(), ProjectFormat::kMaxBlocks);
    // One comment more than a reader takes is seen before writing.
    program.comments.resize(ProjectFormat::kMaxComments + 1);
    // Checks the same limits on a built program, which may have grown since it was read.
    QCOMPARE(ProjectFormat::checkBounds(program, ProjectFormat::Bounds()), int(ProjectFormat::TooManyComments));
}

// Reads one stack with the element forms that are easy to mistake for each other, then writes it
// back and expects the same array.
void TestFormat::blockElementsKeepTheirKinds()
{
    const QJsonArray stack = QJsonDocument::fromJson(R"([
        ["controlIfElse","a",["<","b","3",4.5],[["controlWait","c",true]],[]],
        ["procDef","d","walk %n",["steps"],["3"],true],
        ["proc_code","e",240,90,"","code();",""]
    ])").array();
    const ProgramStack blocks = ProgramJson::readStack(stack, 3);
    QCOMPARE(int(blocks.size()), 3);
    const ProgramBlock &ifElse = blocks[0];
    // The opcode and the id are not elements. What is left is the condition, the first mouth and
    // the else mouth.
    QCOMPARE(int(ifElse.elements.size()), 3);
    QCOMPARE(ifElse.elements[0].kind, ProgramElement::Reporter);
    // An array that starts with a text is read as a plugged block, and an array of arrays as a
    // mouth.
    QCOMPARE(ifElse.elements[1].kind, ProgramElement::Stack);
    QCOMPARE(ifElse.elements[2].kind, ProgramElement::Stack);
    // In this block an empty array is an empty mouth and must not be kept as a plain value or
    // dropped.
    QVERIFY(ifElse.elements[2].blocks.empty());
    // The arrays in a procDef are names and defaults. ["steps"] also starts with a text, so the
    // opcode has to decide that it is data and not a reporter.
    for (const ProgramElement &element : blocks[1].elements)
        QCOMPARE(element.kind, ProgramElement::Value);
    QCOMPARE(blocks[1].elements[0].value, QJsonValue(QStringLiteral("walk %n")));
    QCOMPARE(blocks[1].elements[1].value, QJsonValue(QJsonArray{QStringLiteral("steps")}));
    // Covers what the checks above leave out: numbers stay numbers, true stays true, and empty
    // texts in the third block keep their places.
    QCOMPARE(ProgramJson::writeStack(blocks), stack);
}

// Builds an archive and has both our reader and python's zipfile open it, so an error that the
// writer and reader share would still be noticed.
void TestFormat::archiveOpensInPython()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.zvj"));
    const QByteArray document = readFile(sourcePath(QStringLiteral("tests/program/fixtures/rich.saved.json")));
    const QByteArray actions = "[]"; // too short to shrink: stored, not deflated
    const QByteArray archive = ProjectArchive::build(document, actions);
    QFile file(path);
    // The number of bytes written is checked too, as a short write would otherwise look like a
    // fault in the archive.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(archive) == archive.size());
    file.close();

    QByteArray readDocument;
    QByteArray readActions;
    // Works on the bytes in memory, without the file.
    QVERIFY(ProjectArchive::unzipBytes(archive, readDocument, readActions));
    QCOMPARE(readDocument, document);
    QCOMPARE(readActions, actions);

    QProcess python;
    // testzip() returns None when all CRCs hold. A failed assert ends python with a nonzero exit
    // code, which the check below catches.
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, zipfile\nz = zipfile.ZipFile(sys.argv[1])\nassert z.testzip() is None\n"
                                 "print(','.join(i.filename + ':' + str(i.compress_type) for i in z.infolist()))\n"
                                 "sys.stdout.buffer.write(z.read('tessera.json'))"),
                  path});
    QVERIFY(python.waitForFinished(10000));
    QCOMPARE(python.exitCode(), 0);
    const QByteArray output = python.readAllStandardOutput();
    // The number after each name is the ZIP compression method, 8 for deflated and 0 for stored.
    // The order of the entries is fixed as well.
    QVERIFY2(output.startsWith("tessera.json:8,action.json:0\n"), output.left(80).constData());
    QCOMPARE(output.mid(output.indexOf('\n') + 1), document);
}

// Rows marked false are of two sorts: sound JSON the light reader leaves alone, such as 1.5, and
// bytes that are no JSON at all, such as 01. The test tells them apart by what QJsonDocument makes
// of them.
void TestFormat::lightReaderReadsAsQtDoes_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<bool>("light"); // the light reader takes it rather than leaving it to QJsonDocument

    const QByteArray id = testId(7).toLatin1();
    // A script of one block whose values are p_values, as the bytes stand in the file.
    auto withValue = [&](const QByteArray &p_values) {
        return R"({"Version":"3","Edition":"standard","Scripts":[[10,20,[["controlWait",")" + id + "\"," + p_values
               + "]]]]}";
    };
    QTest::newRow("text") << withValue(R"("0.5")") << true;
    QTest::newRow("whole number") << withValue("3") << true;
    QTest::newRow("negative zero") << withValue("-0") << true;
    // Whole numbers of up to 15 digits are exact in a double. The next row has 16 and is left to
    // Qt, although that number would be exact too.
    QTest::newRow("15 digits") << withValue("-999999999999999") << true;
    QTest::newRow("16 digits") << withValue("1000000000000000") << false;
    QTest::newRow("fraction") << withValue("1.5") << false;
    // Equal to 3, but the decimal point alone is enough for the light reader to pass it on.
    QTest::newRow("whole fraction") << withValue("3.0") << false;
    QTest::newRow("exponent") << withValue("1e2") << false;
    QTest::newRow("leading zero") << withValue("01") << false;
    QTest::newRow("true, false, null") << withValue("true,false,null") << true;
    QTest::newRow("escapes") << withValue(R"("a\"b\\c\/d\b\f\n\r\te")") << true;
    QTest::newRow("escaped letters") << withValue(R"("\u0041\u00e9\u4e2d\uFFFF\u0001")") << true;
    QTest::newRow("escaped NUL") << withValue(R"("a\u0000b")") << false;
    QTest::newRow("escaped surrogates") << withValue(R"("\ud83d\ude00")") << false;
    QTest::newRow("unknown escape") << withValue(R"("\x")") << false;
    QTest::newRow("short escape") << withValue(R"("\u41")") << false;
    // Holds characters of two, three and four bytes, among them U+0080, the smallest that needs
    // two.
    QTest::newRow("UTF-8") << withValue("\"\xe5\xb7\xa1\xe7\xba\xbf \xf0\x9f\x98\x80 \xef\xbf\xbe \xc2\x80\"") << true;
    // C0 AF spells the slash, 0x2F, in two bytes where one is enough; UTF-8 forbids that.
    QTest::newRow("overlong UTF-8") << withValue("\"\xc0\xaf\"") << false;
    // ED A0 80 would be U+D800, half of a surrogate pair, which has no place in UTF-8.
    QTest::newRow("UTF-8 surrogate") << withValue("\"\xed\xa0\x80\"") << false;
    // F4 90 80 80 would be U+110000, one past the last code point.
    QTest::newRow("past U+10FFFF") << withValue("\"\xf4\x90\x80\x80\"") << false;
    QTest::newRow("cut UTF-8") << withValue("\"\xe5\xb7\"") << false;
    // The first two bytes, D1 B2, happen to be sound UTF-8. CF DF is not, because DF cannot
    // continue a character, so the check has to go on to the end of the text.
    QTest::newRow("GB18030 bytes") << withValue("\"\xd1\xb2\xcf\xdf\"") << false;
    QTest::newRow("raw tab in a text") << withValue("\"a\tb\"") << false;
    QTest::newRow("object value") << withValue(R"({"k":[1,{"j":-2}],"l":3})") << true;
    QTest::newRow("raw definition")
        << R"({"Version":"3","Scripts":[[0,0,[["procDef",")" + id + R"(","f %n",["x"],[12],false]]]]})" << true;
    // A fraction anywhere sends the whole document to Qt, even deep inside data that is kept as it
    // stands.
    QTest::newRow("fraction in a raw definition")
        << R"({"Version":"3","Scripts":[[0,0,[["procDef",")" + id + R"(","f %n",["x"],[1.25],false]]]]})" << false;
    QTest::newRow("reporter and mouth")
        << R"({"Version":"3","Scripts":[[0,0,[["controlFor",")" + id + R"(",["+",")" + testId(8).toLatin1()
               + R"(","1","2"],[["controlWait",")" + testId(9).toLatin1() + R"(","1"]]]]]]})"
        << true;
    QTest::newRow("version 2") << QByteArray(R"({"Version":"2","Scripts":[[5,6,[["controlWait","1"],[]]]],)"
                                             R"("scriptComments":[[1,2,30,40,true,0,"two"]]})")
                               << true;
    QTest::newRow("version by shape") << R"({"Scripts":[[5,6,[["controlWait",")" + id + R"(","1"]]]]})" << true;
    // Mixes in entries of the wrong kind: a script that is only a text, a block with an empty
    // opcode, a comment that is a number. They are sound JSON, so the light reader takes them, and
    // both ways must then treat them alike.
    QTest::newRow("everything else")
        << R"({ "Version" : "3", "Company":"c", "App":"\u4e2d", "Controller":"MC-1", "programName":"p",)"
                   "\r\n\t"
                   R"("sceneSize":{"w":1200,"h":-800},"variables":["a",{"name":"b","value":5}],)"
                   R"("Scripts":[[1,2,[]],[3,4,[["", "", []]]],"x"],"scriptComments":[[")"
               + id + R"(",-5,6,70,80,false,-1,"c\n"],["x"],7]} )"
        << true;
    // Which of two equal names wins is left to Qt, so the light reader steps back as soon as it
    // sees one twice, at the root or further in.
    QTest::newRow("a name twice") << QByteArray(R"({"Version":"4","Version":"3","Scripts":[]})") << false;
    QTest::newRow("a name twice, inside") << withValue(R"({"k":1,"k":2})") << false;
    QTest::newRow("a name with an escape") << QByteArray(R"({"Versio\u006e":"3"})") << false;
    // Builds members "0" to "64", which are 65. Cutting at the last comma leaves 64, the most an
    // object may have for the light reader.
    QByteArray members = "{";
    for (int i = 0; i < 65; ++i)
        members += (i ? ",\"" : "\"") + QByteArray::number(i) + "\":" + QByteArray::number(i);
    QTest::newRow("65 members") << members + "}" << false;
    QTest::newRow("64 members") << members.left(members.lastIndexOf(',')) + "}" << true;
    QTest::newRow("newer version") << QByteArray(R"({"Version":"4","Scripts":[]})") << true;
    QTest::newRow("other edition") << QByteArray(R"({"Edition":"pro"})") << true;
    // Three bytes stand before the brace, so the light reader does not take it.
    QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbf{\"Version\":\"3\"}") << false;
    QTest::newRow("array root") << QByteArray("[1]") << false;
    QTest::newRow("trailing comma") << QByteArray(R"({"Version":"3",})") << false;
    QTest::newRow("trailing bytes") << QByteArray(R"({"Version":"3"} x)") << false;
    // The NUL is added as a counted byte, since one inside a plain literal would end the array
    // there.
    QTest::newRow("trailing NUL") << QByteArray("{}\n", 3) + QByteArray(1, '\0') << false;
    QTest::newRow("cut short") << QByteArray(R"({"Version":"3","Scripts":[[)") << false;
    QTest::newRow("empty") << QByteArray() << false;
    // The object around the arrays is not counted: 128 brackets inside it pass and 129 do not.
    QTest::newRow("128 deep") << R"({"a":)" + QByteArray(128, '[') + QByteArray(128, ']') + "}" << true;
    QTest::newRow("129 deep") << R"({"a":)" + QByteArray(129, '[') + QByteArray(129, ']') + "}" << false;
    // Texts and blanks are passed many bytes at a time: what stops them lies past the first ones.
    const QByteArray run(20, 'a');
    QTest::newRow("long text, late escape") << withValue('"' + run + R"(\"\u00e9)" + run + '"') << true;
    QTest::newRow("long text, late UTF-8") << withValue('"' + run + "\xe5\xb7\xa1" + run + '"') << true;
    // JSON bars raw control characters only below 0x20, so DEL, 0x7F, may stand in a text while a
    // tab may not.
    QTest::newRow("long text, late DEL") << withValue('"' + run + "\x7f" + run + '"') << true;
    QTest::newRow("long text, late raw tab") << withValue('"' + run + "\t" + run + '"') << false;
    QTest::newRow("long text, late overlong UTF-8") << withValue('"' + run + "\xc0\xaf" + run + '"') << false;
    QTest::newRow("long text, cut short") << QByteArray(R"({"Version":")") + run + run << false;
    QTest::newRow("long blanks") << "{" + QByteArray(20, ' ') + "\r\n\t" + QByteArray(20, ' ') + R"("Version":"3"})"
                                 << true;
    // A form feed is no JSON white space; only the blank, tab, line feed and carriage return are.
    QTest::newRow("long blanks, late form feed") << "{" + QByteArray(20, ' ') + "\f" + R"("Version":"3"})" << false;
    QTest::newRow("long blanks to the end") << R"({"Version":"3"})" + QByteArray(40, ' ') << true;

    const QStringList corpus = {QStringLiteral("tests/canvas/corpus/numericversion.json"),
                                QStringLiteral("tests/canvas/corpus/gb18030.json"),
                                QStringLiteral("tests/canvas/corpus/undecodable.json"),
                                QStringLiteral("tests/canvas/corpus/arrayroot.json"),
                                QStringLiteral("tests/program/fixtures/rich.input.json"),
                                QStringLiteral("tests/program/fixtures/rich.saved.json"),
                                QStringLiteral("tests/program/fixtures/motions.saved.json")};
    for (const QString &file : corpus) {
        const QByteArray bytes = readFile(sourcePath(file));
        // The expected answer for these files is the parser's own, so the rows check just that the
        // program read matches the one made through Qt.
        QTest::newRow(qPrintable(file)) << bytes << lightjson::Document().parse(bytes);
    }
}

// The light reader reads what QJsonDocument reads, to the types of the values; the
// documents it leaves are read as before.
void TestFormat::lightReaderReadsAsQtDoes()
{
    QFETCH(QByteArray, document);
    QFETCH(bool, light);
    lightjson::Document reader;
    // Tells which way the read() below goes: true means the light reader handles the document
    // itself.
    QCOMPARE(reader.parse(document), light);

    Program read;
    QString error;
    const bool ok = ProjectFormat::read(document, read, &error);

    QJsonParseError parseError;
    const QJsonDocument qt = QJsonDocument::fromJson(document, &parseError);
    // The light reader must not be more lenient than Qt: what it takes has to be sound JSON.
    if (light)
        QCOMPARE(parseError.error, QJsonParseError::NoError);
    // Without an object from Qt there is nothing to compare with, so such documents need only have
    // been left alone by the light reader.
    if (parseError.error != QJsonParseError::NoError || !qt.isObject()) {
        // Refused, or read through the codec retry, whose rows are elsewhere.
        QVERIFY(!light);
        return;
    }
    Program expected;
    QString expectedError;
    // The expected program is built from Qt's object, so the two results share the building of
    // blocks and differ only in who parsed the bytes.
    const bool expectedOk = ProjectFormat::readObject(qt.object(), expected, &expectedError) == ProjectFormat::Accepted;
    // Refusals are compared as well: the row with version 4 is parsed by both and must fail with
    // the same message.
    QCOMPARE(ok, expectedOk);
    QCOMPARE(error, expectedError);
    // Below version 3 each read makes its own block ids, so the two programs cannot share them and
    // describe has to mask them.
    const bool freshIds = ProjectFormat::readVersion(qt.object()) < 3;
    QCOMPARE(describe(read, freshIds), describe(expected, freshIds));
}

// A document of more values than the bound goes to QJsonDocument (the object, a
// member's name, the array and its elements count alike).
void TestFormat::lightReaderBoundsItsValues()
{
    const QByteArray document = R"({"a":[0,1,2,3,4]})";
    // The object, the name a, the array and its five numbers make 8, so 8 is just enough and 7 is
    // one too few.
    QVERIFY(lightjson::Document().parse(document, 8));
    QVERIFY(!lightjson::Document().parse(document, 7));
    // 4194304 is 4 times 1024 times 1024. Fixing the number here means that a change to the
    // default bound is made on purpose.
    QCOMPARE(lightjson::Document::kMostValues, size_t(4194304));
}

// The guiless form creates a QCoreApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(TestFormat)
#include "tst_format.moc"
