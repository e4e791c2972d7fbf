/*
 * Renders blocks given as JSON and compares the resulting Python text exactly. Single blocks go
 * through rendered(), which the table-driven base class calls for its families, and come back
 * before layout with their marks visible. Whole programs go through genProgram, which orders the
 * scripts, lays out the lines and adds what Python's syntax needs. The tests share one generator,
 * created and given its variables before the first of them runs. One test also has the real
 * interpreter parse a program.
 */
#include "codegentest.h"
#include "codeprogram.h"
#include "commandlist.h"
#include "familytabletest.h"
#include "pythoncode.h"
#include "trtext.h"

#include <QProcess>
#include <QtTest>

using namespace codegen_test;

// The Python generator: block texts per family (block marks shown as braces) and
// whole programs after the final pass.
class TestPython : public FamilyTableTest
{
    Q_OBJECT
public:
    TestPython() : FamilyTableTest("python") {}

private slots:
    void initTestCase();

    void emptyCanvas();
    void program();
    void hatOnlyScriptsGetPass();
    void lastMainWins();
    void eventHatWithoutRuleKeepsBlocksMatched();
    void bracesInUserTextSurvive();
    void reporterLineBreakInsideCall();
    void bodyRenderingNothingGetsPass();
    void marksInUserTextDropped();
    void programsParse();
    void scriptFunctionAndEventTask();

protected:
    QString rendered(const QJsonArray &p_block) override;

private:
    static QString shown(QString p_text);

    // Null until initTestCase creates it. The test object is its Qt parent and deletes it.
    PythonCode *m_gen = nullptr;
};

void TestPython::initTestCase()
{
    BlockCatalog::init();
    CommandList::instance()->setType(1);
    m_gen = new PythonCode(this);
    m_gen->setVariables({{"speed", variableCName("speed")}, {"my_var", variableCName("my_var")}});
}

// Works on its own copy of the text. Afterwards a block mark and a real brace look alike, so this
// form suits block tables but cannot show whether a brace came from a user's text.
QString TestPython::shown(QString p_text)
{
    return p_text.replace(QChar(1), '{').replace(QChar(2), '}');
}

QString TestPython::rendered(const QJsonArray &p_block)
{
    return shown(m_gen->genBlock(p_block));
}

// The import line is written even when there are no scripts.
void TestPython::emptyCanvas()
{
    QCOMPARE(m_gen->genProgram(ProgramInput()), QStringLiteral("from zelvorine import *\n"));
}

void TestPython::program()
{
    ProgramInput input;
    // A name that is not plain ASCII is spelled as the hex of its UTF-8 bytes: e9809f and e5baa6
    // for the two characters.
    input.variables = {{"speed", "var_speed"}, {"速度", "var_e9809fe5baa6"}};
    input.scripts = {
        script(R"([["main",0],["controlFor",301,"3",[["call",1,"转 %n","90"]]],["setVar:to:",0,"速度","1"]])", 10, 200),
        script(R"([["event_sensor_touch",1316,"1"],["controlWait",305,"1"]])", 300, 100),
        script(R"([["sub_task_2",402],["controlForever",303,[["controlWait",305,"0.5"]]]])", 300, 400),
        script(R"([["procDef",0,"转 %n",["角"],["0"],false],["controlIfElse",0,["&&",0,"a","b"],[["controlWait",305,["getParam",2,"角"]]],[["controlBreak",0]]]])", 10, 10),
    };
    // The output order is fixed by kind, not by input or position: variables, procedures, numbered
    // tasks, the event task, then the main script. Python runs from the top, so the main script
    // must come after the definitions it calls, such as _转.
    const QString expected = QStringList{
        "from zelvorine import *",
        "var_speed = 0.0",
        "var_e9809fe5baa6 = 0.0",
        "def _转( _角):",
        "    if (a and b):",
        "        wait(_角)",
        "    else:",
        "        break",
        "def user_task2():",
        "    while True:",
        "        wait(0.5)",
        "def user_task1():",
        "    while True:",
        "        if touch_event(P1):",
        "            wait(1)",
        "for i in range(3):",
        "    _转(90)",
        "var_e9809fe5baa6 = 1",
    }.join('\n') + '\n';
    QCOMPARE(m_gen->genProgram(input), expected);
}

// Python does not allow an empty block, so a function or an if without statements gets pass. The
// main script has no header line of its own, so an empty one adds nothing.
void TestPython::hatOnlyScriptsGetPass()
{
    ProgramInput input;
    input.scripts = {script(R"([["procDef",0,"jump",[],[],false]])"),
                     script(R"([["sub_task_3",403]])", 0, 5),
                     script(R"([["event_sensor_touch",0,"2"]])", 0, 9),
                     script(R"([["main",0]])", 0, 20)};
    QCOMPARE(m_gen->genProgram(input),
             QStringLiteral("from zelvorine import *\ndef _jump():\n    pass\ndef user_task3():\n    pass\n"
                            "def user_task1():\n    while True:\n        if touch_event(P2):\n"
                            "            pass\n"));
}

void TestPython::lastMainWins()
{
    ProgramInput input;
    // Last means last on the canvas: at equal y the script at x 20 comes after the one at x 10, so
    // wait(2) is kept although it is first in the input.
    input.scripts = {script(R"([["main",0],["controlWait",0,"2"]])", 20, 10),
                     script(R"([["main",0],["controlWait",0,"1"]])", 10, 10)};
    QCOMPARE(m_gen->genProgram(input), QStringLiteral("from zelvorine import *\nwait(2)\n"));
}

void TestPython::eventHatWithoutRuleKeepsBlocksMatched()
{
    // The notice is looked up rather than written out, so the comparison holds in whichever
    // language is loaded. In the program it is a comment under "if False:", which keeps the blocks
    // below it indented but never run.
    const QString notice = TRText::instance()->text(QStringLiteral("k_block_not_supported"));
    ProgramInput input;
    input.scripts = {script(R"([["sub_task",400],["controlWait",0,"1"]])")};
    QCOMPARE(m_gen->genProgram(input),
             QStringLiteral("from zelvorine import *\ndef user_task1():\n    while True:\n"
                            "        if False:\n            #%1\n            wait(1)\n").arg(notice));
}

// Braces of user texts stay inside their strings; the block marks do the layout.
void TestPython::bracesInUserTextSurvive()
{
    ProgramInput input;
    input.scripts = {script(R"([["main",0],["controlForever",0,[["actionDisplay",0,"k_line1","{x}"],["ml_draw_putText",0,"i","}{","1","2","3"]]]])")};
    QCOMPARE(m_gen->genProgram(input),
             QStringLiteral("from zelvorine import *\nwhile True:\n    show(1,\"{x}\")\n"
                            "    pt_draw_putText(i,\"}{\",1,2,3)\n"));
}

void TestPython::reporterLineBreakInsideCall()
{
    ProgramInput input;
    // The inner reporter's text ends in a line break that lands inside the call. Python accepts a
    // break within open parentheses, so the closing one may stand on the next line.
    input.scripts = {script(R"([["main",0],["actionMotor",0,"A",["ml_img_get_size_H",0,"img"]]])")};
    QCOMPARE(m_gen->genProgram(input),
             QStringLiteral("from zelvorine import *\nset_motor(A,getshape_y(img)\n)\n"));
}

// Block 139 has no Python form: a body of only such blocks still needs a statement.
void TestPython::bodyRenderingNothingGetsPass()
{
    // Both bodies contain a block but no text. Whether pass is needed therefore depends on what
    // was rendered, not on the number of blocks.
    ProgramInput input;
    input.scripts = {script(R"([["procDef",0,"p",[],[],false],["action_stop_r0",0,"A","B"]])"),
                     script(R"([["main",0],["controlForever",0,[["action_stop_r0",0,"A","B"]]]])", 0, 10)};
    QCOMPARE(m_gen->genProgram(input),
             QStringLiteral("from zelvorine import *\ndef _p():\n    pass\nwhile True:\n    pass\n"));
}

void TestPython::marksInUserTextDropped()
{
    ProgramInput input;
    // The JSON escapes put a real layout mark into a procedure name and a value. Left in, they
    // would break the line and shift the indent of what follows.
    input.scripts = {script(R"([["procDef",0,"a\u0001b",[],[],false],["action_led_custom_pro",0,"0x1\u0002","1"]])")};
    QCOMPARE(m_gen->genProgram(input),
             QStringLiteral("from zelvorine import *\ndef _ab():\n    display_custom(P1,(0x1))\n"));
}

// The real interpreter accepts what the generator writes.
void TestPython::programsParse()
{
    ProgramInput input;
    input.variables = {{"speed", "var_speed"}};
    // The inputs strain the quoting and the syntax: quotes, a backslash, a line break and a mark
    // in one text, an empty if body, a number without digits, a task hat with nothing below it,
    // and a path with both kinds of quotes.
    input.scripts = {
        script(R"([["main",0],["actionDisplay",0,"k_line1","a\"b\\c\n{d}\u0001"],["controlIf",0,["true",0],[]],["controlUntil",0,"x",[["controlWait",0,"-."]]]])"),
        script(R"([["sub_task",400]])", 0, 10),
        script(R"([["procDef",0,"p %n %b",["x","y"],[],false],["ml_load_image",0,"C:\\a\\b'\".png"]])", 0, 20),
    };
    const QString text = m_gen->genProgram(input);
    QProcess python;
    // The script is only parsed, not run, so the imported module need not exist. A syntax error
    // ends the interpreter with a nonzero exit code.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QStringLiteral("import ast,sys; ast.parse(sys.stdin.read())")});
    if (!python.waitForStarted())
        QSKIP("/usr/bin/python3 is not available");
    python.write(text.toUtf8());
    // The interpreter reads until the end of its input. Without closing the channel it would keep
    // waiting and the test would time out.
    python.closeWriteChannel();
    QVERIFY(python.waitForFinished(30000));
    QVERIFY2(python.exitCode() == 0, qPrintable(text + python.readAllStandardError()));
}

// The program's pieces on their own: one script's function and the event task, laid out.
void TestPython::scriptFunctionAndEventTask()
{
    ProgramInput input;
    input.scripts = {script(R"([["procDef",0,"jump",[],[],false],["controlWait",305,"1"]])"),
                     script(R"([["event_sensor_touch",1316,"1"],["controlWait",305,"2"]])"),
                     script(R"([["event_sensor_touch",1316,"2"]])")};
    // The scripts have no positions of their own, so they keep the input order and can be picked
    // by index.
    const CodeProgram program(input, QChar(1), QChar(2));
    QCOMPARE(m_gen->scriptFunction(*program.scripts.at(0).blocks), QStringLiteral("def _jump():\n    wait(1)\n"));
    // Event scripts share one function and one endless loop, with an if for each hat. The empty
    // last entry gives the text its final line break when joined.
    QCOMPARE(m_gen->eventTask({program.scripts.at(1), program.scripts.at(2)}),
             QStringList({"def user_task1():", "    while True:", "        if touch_event(P1):", "            wait(2)",
                          "        if touch_event(P2):", "            pass", ""})
                 .join('\n'));
}

QTEST_MAIN(TestPython)
#include "tst_python.moc"
