/*
 * Builds programs from the block palettes and lets real tools judge what the generators write. The
 * catalogue record of a block supplies a sample block, corpusOf() gathers these into a program for
 * one controller type, and the tests then look for blocks without text, compile the C with the ARM
 * compiler and parse the Python. Other tests compare the two ways into a generator, block arrays
 * and the program model, and reuse one generator for many programs. The controller type is global
 * state in CommandList, so it must be set before palette blocks are read.
 */
#include "../common/jsonfixture.h"

#include "blockcatalog.h"
#include "blockcode.h"
#include "commandlist.h"
#include "commonhelper.h"
#include "programjson.h"
#include "pythoncode.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <vector>

namespace {

// Block ids that no rule of either language renders (the generators give them empty text).
bool renderedByNoRule(int p_id)
{
    // Both ends of a pair belong to the range: 131 is listed, 132 is not. The list only excuses a
    // block that gives no text; it does not complain about a listed block that does.
    static const QVector<QPair<int, int>> ranges = {
        {1, 2}, {127, 131}, {134, 134}, {138, 138}, {141, 141}, {144, 175}, {400, 400},
        {606, 606}, {719, 722}, {935, 973}, {1026, 1026}, {1036, 1083}, {1301, 1315},
        {1319, 1320}, {1400, 1406}, {1500, 1500}, {1600, 1610}, {2000, 2001}, {2300, 2357},
        {2475, 2477},
    };
    return std::any_of(ranges.cbegin(), ranges.cend(),
                       [p_id](const QPair<int, int> &p_range) { return p_id >= p_range.first && p_id <= p_range.second; });
}

// One block array from the catalogue record: every slot takes its default value, a
// boolean slot the "true" block, a variable slot the corpus variable, C-shaped blocks
// empty mouths.
QJsonArray blockFromSpec(const QString &p_opcode)
{
    const BlockSpec spec = BlockCatalog::specOf(p_opcode);
    // Every block array starts with the opcode and the id, so the slots begin at index 2.
    QJsonArray block{p_opcode, blockId(p_opcode)};
    // Matches the slots in a label: plain ones such as %n, and menu ones such as %m.var, whose
    // name runs up to the next space.
    static const QRegularExpression token(QStringLiteral("%[nsb]|%[mcld]\\.\\S+"));
    auto it = token.globalMatch(spec.value(spec_field::Label));
    int slot = 0;
    while (it.hasNext()) {
        const QString kind = it.next().captured();
        // The default is read for every slot, even where it is not used. Otherwise a boolean slot
        // would shift the defaults of all slots after it.
        const QString value = spec.value(spec_field::FirstDefault + slot++);
        if (kind == QLatin1String("%b"))
            block.append(QJsonArray{QStringLiteral("true"), 515});
        else if (kind == QLatin1String("%m.var"))
            block.append(QStringLiteral("v"));
        else
            block.append(value);
    }
    const QString type = spec.value(spec_field::Type);
    // Type "e" passes both tests and so gets two mouths; type "c" gets one.
    if (type == QLatin1String("c") || type == QLatin1String("e"))
        block.append(QJsonArray());
    if (type == QLatin1String("e"))
        block.append(QJsonArray());
    return block;
}

// The block once per item of each of its menus, the other slots as blockFromSpec
// fills them.
QVector<QJsonArray> menuVariants(const QString &p_opcode)
{
    // One slot changes at a time while the others keep their defaults. Menus of three and four
    // items therefore give seven blocks, not twelve.
    const QJsonArray base = blockFromSpec(p_opcode);
    const BlockSpec spec = BlockCatalog::specOf(p_opcode);
    static const QRegularExpression token(QStringLiteral("%[nsb]|%([mcld])\\.(\\S+)"));
    auto it = token.globalMatch(spec.value(spec_field::Label));
    QVector<QJsonArray> variants;
    // The slot number has to advance for each match, also for those skipped below, because it is
    // the index into the block array.
    for (int slot = 2; it.hasNext(); ++slot) {
        const QRegularExpressionMatch match = it.next();
        const QString kind = match.captured(1);
        // Plain slots leave the first group empty and are passed over, as are menus that have no
        // table.
        if ((kind != QLatin1String("m") && kind != QLatin1String("d")) || !BlockMenuTable::has(match.captured(2)))
            continue;
        for (const QString &item : BlockMenuTable::entries(match.captured(2))) {
            QJsonArray block = base;
            block[slot] = item;
            variants.append(block);
        }
    }
    return variants;
}

QString firmwareHeaderFolder()
{
    // Takes the first match below the runtime folder. An empty result means that the header was
    // not found, and the callers then skip their test.
    QDirIterator it(qEnvironmentVariable("TF_SOURCE_DIR") + QStringLiteral("/firmware/runtime"),
                    {QStringLiteral("zelvorine.h")}, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? QFileInfo(it.next()).absolutePath() : QString();
}

// The opcodes list each palette block once, in palette order and without separators, so tests can
// go through single blocks as well as the whole program.
struct Corpus
{
    ProgramInput program;
    QStringList opcodes;
};

// One program per controller type holding every block of its palette.
Corpus corpusOf(int p_type)
{
    // The type stays set after the return. Callers that render single blocks or build more
    // programs depend on that.
    CommandList::instance()->setType(p_type);
    Corpus corpus;
    // The same "v" that blockFromSpec() puts into variable slots, so those blocks refer to a
    // declared variable.
    corpus.program.variables = {{QStringLiteral("v"), QStringLiteral("var_v")}};
    QJsonArray main = one(QJsonArray{QStringLiteral("main"), 0});
    double y = 100;
    for (const CommandList::Category &category : CommandList::instance()->categories()) {
        for (const QString &opcode : category.blocks) {
            // A block may stand in more than one category; only its first place counts.
            if (CommonHelper::isSeparatorToken(opcode) || corpus.opcodes.contains(opcode))
                continue;
            corpus.opcodes.append(opcode);
            const QJsonArray block = blockFromSpec(opcode);
            const QString type = BlockCatalog::specOf(opcode).value(spec_field::Type);
            if (type == QLatin1String("h")) {
                const QJsonArray body{QStringLiteral("controlWait"), 305, QStringLiteral("1")};
                // Each hat gets a script of its own, ten units below the last one, starting at
                // 110. Distinct heights keep the order of the scripts definite.
                corpus.program.scripts.append({QJsonArray{block, body}, QPointF(0, y += 10)});
            } else if (type == QLatin1String("r")) {
                // A reporter is only an expression, so it needs a statement around it; assigning
                // it to the variable also makes the compiler check its type.
                main.append(QJsonArray{QStringLiteral("setVar:to:"), 801, QStringLiteral("v"), block});
            } else if (type == QLatin1String("b")) {
                // A boolean goes into the condition of an if with an empty mouth.
                main.append(QJsonArray{QStringLiteral("controlIf"), 300, block, QJsonArray()});
            } else if (opcode == QLatin1String("controlBreak")) {
                // The canvas refuses a loop break outside a loop.
                main.append(QJsonArray{QStringLiteral("controlForever"), 303, one(block)});
            } else {
                main.append(block);
            }
        }
    }
    corpus.program.scripts.append({main, QPointF(0, 0)});
    return corpus;
}

} // namespace

// Every block of every accepted controller's palette, generated as one program per
// controller: the C compiles against the firmware's robot API header and the Python
// parses with the real interpreter.
class TestCorpus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyBlockRenders_data();
    void everyBlockRenders();
    void compilesAgainstHeader_data();
    void compilesAgainstHeader();
    void pythonParses_data();
    void pythonParses();
    void userTextsCompile();
    void everyMenuItemCompiles_data();
    void everyMenuItemCompiles();
    void programConstructsCompile();
    void programModelGivesTheSameText_data();
    void programModelGivesTheSameText();
    void oneGeneratorWritesProgramsInTurn();

private:
    QString compileErrors(const QString &p_name, const QString &p_text);
    // Not a slot, so Qt Test does not run it as a test; the _data functions call it.
    void typeRows();
    QTemporaryDir m_dir;
};

void TestCorpus::initTestCase()
{
    BlockCatalog::init();
    // When a check fails here Qt Test runs none of the tests, so the compile tests can count on
    // having a folder.
    QVERIFY(m_dir.isValid());
}

void TestCorpus::cleanupTestCase()
{
    CommonHelper::destroyInstance();
}

void TestCorpus::typeRows()
{
    QTest::addColumn<int>("type");
    QList<int> types = acceptedControllerTypes.values();
    // Gives the rows a fixed order by type number, whatever order the container returns.
    std::sort(types.begin(), types.end());
    for (int type : types)
        QTest::addRow("type %d", type) << type;
}

void TestCorpus::everyBlockRenders_data()
{
    typeRows();
}

void TestCorpus::everyBlockRenders()
{
    QFETCH(int, type);
    const Corpus corpus = corpusOf(type);
    blockCode c;
    PythonCode python;
    // Single blocks are rendered without a program, so the variable has to be made known by hand.
    c.setVariables(corpus.program.variables);
    python.setVariables(corpus.program.variables);
    QStringList silent;
    for (const QString &opcode : corpus.opcodes) {
        const QJsonArray block = blockFromSpec(opcode);
        // A block is reported only when both languages are empty; text in one of them is enough.
        // The main hat is excused by name.
        if (c.genBlock(block).isEmpty() && python.genBlock(block).isEmpty()
                && !renderedByNoRule(blockId(opcode)) && opcode != QLatin1String("main"))
            silent.append(opcode);
    }
    // The names are gathered first, so one failure lists all silent blocks of the type.
    QVERIFY2(silent.isEmpty(), qPrintable(silent.join(' ')));
}

// Read straight from the program model, each generator writes what it writes from the
// model's block arrays: every palette block, and the shapes only a file or a user makes.
void TestCorpus::programModelGivesTheSameText_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("extra");
    QList<int> types = acceptedControllerTypes.values();
    std::sort(types.begin(), types.end());
    for (int type : types)
        QTest::addRow("type %d", type) << type << QString();
    QTest::newRow("odd shapes") << 1 << QStringLiteral(
        R"([["main","m1"],[],["controlWait","w1",[]],["controlWait","w2",3.5],["controlIf","i1",true,[]],)"
        R"(["setVar:to:","s1","v",["+","p1",[],"2"]],["actionDisplay","d1","k_line1","a\u0001b\u0002 \"q\" \\ ü"],)"
        R"(["procDef","pd","p %n",["a"],["1"],true],["call","c1","p %n",["getParam","g1","a","r"]],)"
        R"(["proc_code","pc",240,90,"","x++;",""],["controlForever","f1",[["controlBreak","b1"]]]])");
}

void TestCorpus::programModelGivesTheSameText()
{
    QFETCH(int, type);
    QFETCH(QString, extra);
    // Also needed for the odd shapes, which take the controller type and the variable from it.
    const Corpus corpus = corpusOf(type);
    Program program;
    QVector<ProgramVariable> variables;
    for (const GlobalVariable &variable : corpus.program.variables)
        variables.append({variable.name, variable.cName});
    if (extra.isEmpty()) {
        for (const ScriptInput &script : corpus.program.scripts)
            program.scripts.append({script.position, ProgramJson::readStack(script.blocks, 3)});
    } else {
        program.scripts.append({QPointF(), ProgramJson::readStack(QJsonDocument::fromJson(extra.toUtf8()).array(), 3)});
        // JSON that fails to parse gives an empty array, and then both texts would agree on
        // nothing. The count makes sure that the blocks were read.
        QVERIFY(program.blockCount() > 10);
    }
    ProgramInput input;
    input.variables = corpus.program.variables;
    // The arrays are written back from the model instead of taken from the corpus, so both calls
    // below start from the same content.
    for (const ProgramScript &script : program.scripts)
        input.scripts.append({ProgramJson::writeStack(script.blocks), script.pos});

    blockCode c;
    const QString cText = c.genProgram(input);
    // Without this, two empty texts would pass the comparison.
    QVERIFY(!cText.isEmpty());
    QCOMPARE(c.genProgram(program, variables), cText);
    PythonCode python;
    QCOMPARE(python.genProgram(program, variables), python.genProgram(input));
}

// The C generator keeps its typed blocks' memory between programs: each program,
// larger or smaller than the one before, still comes out as a new generator writes it.
void TestCorpus::oneGeneratorWritesProgramsInTurn()
{
    const Corpus corpus = corpusOf(1);
    QVector<ProgramVariable> variables;
    for (const GlobalVariable &variable : corpus.program.variables)
        variables.append({variable.name, variable.cName});
    Program everyBlock;
    for (const ScriptInput &script : corpus.program.scripts)
        everyBlock.scripts.append({script.position, ProgramJson::readStack(script.blocks, 3)});
    // Wraps one stack into a program with a single script at the origin.
    const auto program = [](const QJsonArray &p_main) {
        Program result;
        result.scripts.append({QPointF(), ProgramJson::readStack(p_main, 3)});
        return result;
    };
    const Program small = program(QJsonArray{QJsonArray{QStringLiteral("main"), 0},
                                             QJsonArray{QStringLiteral("controlWait"), 305, QStringLiteral("2")}});
    // The port runs round from 1 to 4, so neighbouring blocks differ: 0 gives 1, 3 gives 4, and 4
    // gives 1 again.
    const auto setting = [](int p_port) {
        return QJsonArray{QStringLiteral("setVar:to:"), 801, QStringLiteral("v"),
                          QJsonArray{QStringLiteral("sensorLight"), 200, QString::number(p_port % 4 + 1)}};
    };
    // One stack longer than a chunk of values.
    QJsonArray longMain{QJsonArray{QStringLiteral("main"), 0}};
    for (int i = 0; i < 5000; ++i)
        longMain.append(setting(i));
    const Program longStack = program(longMain);
    // Many short stacks that fill several chunks, so the one above finds them too small.
    QJsonArray loopsMain{QJsonArray{QStringLiteral("main"), 0}};
    // Sixty loops with a hundred assignments each, 6000 in all. Starting the inner port at i + j
    // makes successive bodies differ as well.
    for (int i = 0; i < 60; ++i) {
        QJsonArray body;
        for (int j = 0; j < 100; ++j)
            body.append(setting(i + j));
        loopsMain.append(QJsonArray{QStringLiteral("controlFor"), 301, QString::number(i), body});
    }
    const Program loops = program(loopsMain);

    blockCode shared;
    // The sequence goes from large to small and back, and puts the long stack both after the many
    // short ones and before the small program. Pointers are enough, since the programs live until
    // the end of the function.
    const std::vector<const Program *> order{&everyBlock, &small, &loops, &longStack, &small,
                                             &everyBlock, &loops, &longStack, &loops, &everyBlock};
    for (const Program *next : order) {
        // A new generator in each round has no memory of earlier programs, so its text is the
        // reference.
        blockCode fresh;
        const QString expected = fresh.genProgram(*next, variables);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(shared.genProgram(*next, variables), expected);
    }
    // The last program may go before the next one is written.
    {
        const Program gone = program(QJsonArray{QJsonArray{QStringLiteral("main"), 0},
                                                QJsonArray{QStringLiteral("controlWait"), 305, QStringLiteral("7")}});
        // Finding the 7 shows that this program was really written before it is destroyed at the
        // end of the block.
        QVERIFY(shared.genProgram(gone, variables).contains(QLatin1String("7")));
    }
    blockCode fresh;
    // The program before this one no longer exists. If the shared generator still read blocks from
    // it, this run would work on freed memory.
    QCOMPARE(shared.genProgram(small, variables), fresh.genProgram(small, variables));
}

void TestCorpus::compilesAgainstHeader_data()
{
    typeRows();
}

void TestCorpus::compilesAgainstHeader()
{
    QFETCH(int, type);
    const QString gcc = QStandardPaths::findExecutable(QStringLiteral("arm-none-eabi-gcc"));
    // A missing compiler or header skips the test instead of failing it, so the suite also runs on
    // a machine without the ARM tools.
    if (gcc.isEmpty())
        QSKIP("arm-none-eabi-gcc is not installed; the generated C is not compiled");
    const QString include = firmwareHeaderFolder();
    if (include.isEmpty())
        QSKIP("the firmware's zelvorine.h is not in the tree yet");

    blockCode generator;
    const QString errors = compileErrors(QStringLiteral("user_main_%1.c").arg(type),
                                         generator.genProgram(corpusOf(type).program));
    // Picks the function names out of the compiler's messages. A function used many times is named
    // once in the short list, which is checked before the full error output.
    static const QRegularExpression implicit(QStringLiteral("implicit declaration of function '([^']+)'"));
    QStringList missing;
    auto it = implicit.globalMatch(errors);
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        if (!missing.contains(name))
            missing.append(name);
    }
    QVERIFY2(missing.isEmpty(), qPrintable("missing from zelvorine.h: " + missing.join(' ')));
    // Catches all other errors, such as a constant that the header lacks or a wrong argument.
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
}

// Runs the compiler on the text; its error output, empty when the text compiles.
QString TestCorpus::compileErrors(const QString &p_name, const QString &p_text)
{
    const QString path = m_dir.filePath(p_name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write ") + path;
    file.write(p_text.toUtf8());
    file.close();
    QProcess compiler;
    // Only the syntax and types are checked and no object file is made. The two -Werror options
    // turn an unknown function and a mix of integer and pointer into errors, as a mere warning
    // would leave the exit code at 0.
    compiler.start(QStandardPaths::findExecutable(QStringLiteral("arm-none-eabi-gcc")),
                   {QStringLiteral("-fsyntax-only"), QStringLiteral("-mcpu=cortex-m3"), QStringLiteral("-mthumb"),
                    QStringLiteral("-Werror=implicit-function-declaration"), QStringLiteral("-Werror=int-conversion"),
                    QStringLiteral("-I"), firmwareHeaderFolder(), path});
    // Also false when the compiler could not be started, so that case is reported as an error too.
    if (!compiler.waitForFinished(120000))
        return QStringLiteral("the compiler did not finish");
    const QString errors = QString::fromUtf8(compiler.readAllStandardError());
    // The exit code decides: warnings alone count as success and are thrown away. On failure the
    // program text follows the messages, so the log shows what was compiled.
    return compiler.exitCode() == 0 ? QString() : errors + QStringLiteral("\n") + p_text;
}

void TestCorpus::pythonParses_data()
{
    typeRows();
}

void TestCorpus::pythonParses()
{
    QFETCH(int, type);
    PythonCode generator;
    const QString text = generator.genProgram(corpusOf(type).program);
    QProcess python;
    // The script only parses its input. It proves that the grammar and indentation hold, while the
    // names of robot functions are not looked up.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QStringLiteral("import ast,sys; ast.parse(sys.stdin.read())")});
    if (!python.waitForStarted())
        QSKIP("/usr/bin/python3 is not available");
    python.write(text.toUtf8());
    // The interpreter reads until its input ends. Without closing the channel it would wait for
    // more, and the check below would run into its time limit.
    python.closeWriteChannel();
    QVERIFY(python.waitForFinished(60000));
    QVERIFY2(python.exitCode() == 0, qPrintable(QString::fromUtf8(python.readAllStandardError())));
}

// Texts the user types reach the program as literals that compile and say what was typed.
void TestCorpus::userTextsCompile()
{
    if (QStandardPaths::findExecutable(QStringLiteral("arm-none-eabi-gcc")).isEmpty())
        QSKIP("arm-none-eabi-gcc is not installed; the generated C is not compiled");
    if (firmwareHeaderFolder().isEmpty())
        QSKIP("the firmware's zelvorine.h is not in the tree yet");
    // No corpus is built here, so the type has to be set directly.
    CommandList::instance()->setType(1);
    // Joins what can break a literal or the layout: a quote, a backslash, line breaks, braces that
    // look like blocks to the indenter, a percent sign, control characters and letters outside
    // ASCII.
    const QString tricky = QStringLiteral("a\"b\\c\n{d}\t%s\r") + QChar(0x01) + QChar(0x7f) + QStringLiteral("速度");
    QJsonArray main = one(QJsonArray{QStringLiteral("main"), 0});
    main.append(QJsonArray{QStringLiteral("actionDisplay"), 105, QStringLiteral("k_line1"), tricky});
    main.append(QJsonArray{QStringLiteral("pi_face_reg_strat"), 2200, QStringLiteral("1"), tricky, QStringLiteral("3")});
    main.append(QJsonArray{QStringLiteral("action_dispaly_text_r9"), 2439, tricky});
    main.append(QJsonArray{QStringLiteral("action_display_line_r9"), 2440, QStringLiteral("k_line1"), tricky});
    // A number slot can hold the start of a number and nothing more. Here "-." stands in a wait
    // and "-" in a loop bound, and both must still give C that compiles.
    main.append(QJsonArray{QStringLiteral("controlWait"), 305, QStringLiteral("-.")});
    main.append(QJsonArray{QStringLiteral("controlFor"), 301, QStringLiteral("-"), QJsonArray()});
    ProgramInput program;
    // The second script has a hat without a C form, so its placeholder branch and the notice
    // inside it are compiled too.
    program.scripts = {{main, QPointF()},
                       {one(QJsonArray{QStringLiteral("sub_task"), 400}), QPointF(0, 50)}};
    blockCode generator;
    const QString errors = compileErrors(QStringLiteral("texts.c"), generator.genProgram(program));
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
}

void TestCorpus::everyMenuItemCompiles_data()
{
    typeRows();
}

// Menu items become robot API constants or pass through as identifiers: every item of
// every menu of the palette, not only the default one, must name something the header has.
void TestCorpus::everyMenuItemCompiles()
{
    QFETCH(int, type);
    if (QStandardPaths::findExecutable(QStringLiteral("arm-none-eabi-gcc")).isEmpty())
        QSKIP("arm-none-eabi-gcc is not installed; the generated C is not compiled");
    if (firmwareHeaderFolder().isEmpty())
        QSKIP("the firmware's zelvorine.h is not in the tree yet");
    const Corpus corpus = corpusOf(type);
    QJsonArray main = one(QJsonArray{QStringLiteral("main"), 0});
    int variants = 0;
    for (const QString &opcode : corpus.opcodes) {
        const QString kind = BlockCatalog::specOf(opcode).value(spec_field::Type);
        // Hats and blocks with mouths are left out, because they cannot be lined up in the main
        // script or wrapped the way the others are.
        if (kind == QLatin1String("h") || kind == QLatin1String("c") || kind == QLatin1String("e"))
            continue;
        for (const QJsonArray &block : menuVariants(opcode)) {
            ++variants;
            if (kind == QLatin1String("r"))
                main.append(QJsonArray{QStringLiteral("setVar:to:"), 801, QStringLiteral("v"), block});
            else if (kind == QLatin1String("b"))
                main.append(QJsonArray{QStringLiteral("controlIf"), 300, block, QJsonArray()});
            else
                main.append(block);
        }
    }
    // With no variants at all the program would be just an empty main and compile without testing
    // anything.
    QVERIFY(variants > 0);
    ProgramInput program;
    program.variables = corpus.program.variables;
    program.scripts = {{main, QPointF()}};
    blockCode generator;
    const QString errors = compileErrors(QStringLiteral("menus_%1.c").arg(type), generator.genProgram(program));
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
}

// What only whole programs hold: procedures with number and boolean parameters and
// their calls, reporters in loop bounds, conditions and text displays, nested loops,
// free code, the event task and a parallel task.
void TestCorpus::programConstructsCompile()
{
    if (QStandardPaths::findExecutable(QStringLiteral("arm-none-eabi-gcc")).isEmpty())
        QSKIP("arm-none-eabi-gcc is not installed; the generated C is not compiled");
    if (firmwareHeaderFolder().isEmpty())
        QSKIP("the firmware's zelvorine.h is not in the tree yet");
    CommandList::instance()->setType(1);
    // Parses a stack written as JSON. A slip in the text would give an empty array, which the
    // check on the generated text below can reveal.
    const auto stack = [](const char *p_json) { return QJsonDocument::fromJson(QByteArray(p_json)).array(); };
    ProgramInput program;
    program.variables = {{QStringLiteral("speed"), QStringLiteral("var_speed")},
                         {QStringLiteral("速度"), QStringLiteral("var_e9809fe5baa6")}};
    // The procedure's parameter has the same name as the global variable 速度. Inside it the
    // parameter must be meant, which is why the two get different C names.
    program.scripts = {
        {stack(R"([["procDef",0,"go %n %b",["速度","ok"],[],false],)"
               R"(["controlIfElse",306,["getParam",2,"ok"],[["actionMotor",100,"A",["getParam",2,"速度"]]],[]],)"
               R"(["actionDisplay",105,"k_line1",["getParam",2,"速度"]]])"), QPointF(10, 40)},
        {stack(R"([["main",0],["setVar:to:",801,"速度",["math_mathOp",519,"k_sqrt",["dataRandom",501,"1","10"]]],)"
               R"(["controlFor",301,["readVariable",800,"速度"],[["controlFor",301,"2",)"
               R"([["call",1,"go %n %b",["*",0,"2",["readVariable",800,"speed"]],["&&",0,["true",0],["!",0,["false",0]]]]]]]],)"
               R"(["actionDisplay",105,"k_line2",["math_modulo",517,"7","3"]],)"
               R"(["action_dispaly_text_r9",2439,["sensor_ultrasonic_r9",2451,"A"]],)"
               R"(["action_display_line_r9",2440,"k_line2",["math_round",518,"2.5"]],)"
               R"(["action_led_custom_so",912,"0x0,0x1,0x2,0x3,0x4,0x5,0x6,0x7","1"],)"
               R"(["action_led_custom_r9",2434,"0x0,0x1,0x2,0x3,0x4,0x5,0x6,0x7","1"],)"
               R"(["proc_code",-1,"200","100","","if (var_speed > 1) { wait(1); }\nwait(2);",""],)"
               R"(["controlWhile",302,["||",0,["==",0,"1","1"],["!=",0,"2","3"]],[["controlBreak",304]]],)"
               R"(["controlUntil",308,["sensorTouch",206,"1"],[["changeVar:by:",802,"速度","-1.5"]]],)"
               R"(["controlForever",303,[["controlWaitUntil",307,["<",0,["sensorTimer",209],"5"]],["controlBreak",304]]]])"),
         QPointF(0, 100)},
        {stack(R"([["event_sensor_touch",1316,"2"],["controlWait",305,"1"]])"), QPointF(0, 200)},
        {stack(R"([["sub_task",400],["controlWait",305,"1"]])"), QPointF(0, 250)},
        {stack(R"([["sub_task_8",408],["controlForever",303,[["controlWait",305,"0.5"]]]])"), QPointF(0, 300)},
    };
    blockCode generator;
    const QString text = generator.genProgram(program);
    // The line break after the parenthesis picks the definition, as the prototype ends in a
    // semicolon. The parameter keeps its letters, _速度, while the variable of that name is written
    // in hex.
    QVERIFY2(text.contains(QStringLiteral("void _go(float _速度,bool _ok)\n")) && text.contains(QLatin1String("void user_task8()")),
             qPrintable(text));
    const QString errors = compileErrors(QStringLiteral("constructs.c"), text);
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
}

QTEST_MAIN(TestCorpus)
#include "tst_corpus.moc"
