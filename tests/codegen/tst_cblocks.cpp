/*
 * Checks the C generator on single blocks, which come through the shared family table, and on
 * whole programs compared with their full expected text. One generator, made in initTestCase(),
 * serves all tests, so what a run leaves behind would show up in the next one. The program tests
 * build scripts with canvas positions, pass them to genProgram() and compare the order of the
 * sections, the declarations and the indentation.
 */
#include "blockcode.h"
#include "codeprogram.h"
#include "codegentest.h"
#include "commandlist.h"
#include "familytabletest.h"
#include "trtext.h"

#include <QtTest>

using namespace codegen_test;

// The C generator: block texts per family, and whole programs.
class TestCBlocks : public FamilyTableTest
{
    Q_OBJECT
public:
    TestCBlocks() : FamilyTableTest("c") {}

private slots:
    void initTestCase();
    void cleanupTestCase();

    void workedExample();
    void emptyCanvas();
    void mainOnly();
    void lastMainWins();
    void eventScriptsInCanvasOrder();
    void sectionsWithoutMain();
    void eventHatWithoutRuleKeepsBracesMatched();
    void prototypesResetBetweenRuns();
    void indentation();
    void scriptFunctionAndEventTask();

protected:
    // Renders one block on its own, outside any program, so it relies on the variables set once in
    // initTestCase().
    QString rendered(const QJsonArray &p_block) override;

private:
    static ProgramInput withVariables(const QVector<ScriptInput> &p_scripts);

    // Created in initTestCase() and shared by all tests.
    blockCode *m_gen = nullptr;
};

void TestCBlocks::initTestCase()
{
    BlockCatalog::init();
    CommandList::instance()->setType(1);
    m_gen = new blockCode(this);
    // These names are for single blocks. Whole programs bring their own variables: the empty
    // canvas test expects no declarations although two names are set here.
    m_gen->setVariables({{"speed", variableCName("speed")}, {"my_var", variableCName("my_var")}});
}

void TestCBlocks::cleanupTestCase()
{
    delete m_gen;
}

QString TestCBlocks::rendered(const QJsonArray &p_block)
{
    return m_gen->genBlock(p_block);
}

ProgramInput TestCBlocks::withVariables(const QVector<ScriptInput> &p_scripts)
{
    ProgramInput input;
    input.scripts = p_scripts;
    // The second name has no ASCII letters. Its C name is the hex of its UTF-8 bytes, e9 80 9f and
    // e5 ba a6, which gives var_e9809fe5baa6.
    for (const QString &name : {QStringLiteral("speed"), QStringLiteral("速度")})
        input.variables.append({name, variableCName(name)});
    return input;
}

void TestCBlocks::workedExample()
{
    // The scripts are listed out of order on purpose. The output goes by kind: procedure, main,
    // the event task as user_task1, then the numbered parallel task.
    ProgramInput input = withVariables({
        script(R"([["sub_task_2",402],["controlForever",303,[["controlWait",305,"0.5"]]]])", 300, 400),
        script(R"([["event_sensor_touch",1316,"1"],["controlWait",305,"1"]])", 300, 100),
        script(R"([["main",0],["controlFor",301,"3",[["call",1,"turn %n","90"]]]])", 10, 200),
        script(R"([["procDef",0,"turn %n",["angle"],["0"],false],["controlWait",305,["getParam",2,"angle"]]])", 10, 10),
    });
    const QString expected = QStringList{
        "#include \"zelvorine.h\"",
        "float var_speed = 0.0;",
        "float var_e9809fe5baa6 = 0.0;",
        "void _turn(float _angle);",
        "",
        "void _turn(float _angle)",
        "{",
        "    wait(_angle);",
        "}",
        "void user_main()",
        "{",
        "    for(int i=0;i<3;++i)",
        "    {",
        "        _turn(90);",
        "    }",
        "}",
        "void user_task1()",
        "{",
        "    while(1)",
        "    {",
        "        if(touch_event(P1))",
        "        {",
        "            wait(1);",
        "        }",
        "    }",
        "}",
        "void user_task2()",
        "{",
        "    while(1)",
        "    {",
        "        wait(0.5);",
        "    }",
        "}",
    }.join('\n') + '\n';
    QCOMPARE(m_gen->genProgram(input), expected);
}

void TestCBlocks::emptyCanvas()
{
    // Even with nothing on the canvas the include and the blank line after the declarations are
    // written.
    QCOMPARE(m_gen->genProgram(ProgramInput()), QStringLiteral("#include \"zelvorine.h\"\n\n"));
}

void TestCBlocks::mainOnly()
{
    ProgramInput input = withVariables({script(R"([["main",0],["actionMotor",100,"A","50"]])")});
    QCOMPARE(m_gen->genProgram(input),
             QStringLiteral("#include \"zelvorine.h\"\nfloat var_speed = 0.0;\nfloat var_e9809fe5baa6 = 0.0;\n\n"
                            "void user_main()\n{\n    set_motor(A,50);\n}\n"));
}

void TestCBlocks::lastMainWins()
{
    ProgramInput input;
    // Heights are compared as whole numbers, so 20.4 ties with 20 and the larger x, 50, puts the
    // first script last. Its wait(3) is the one that stays.
    input.scripts = {script(R"([["main",0],["controlWait",0,"3"]])", 50, 20.4),
                     script(R"([["main",0],["controlWait",0,"2"]])", 10, 20),
                     script(R"([["main",0],["controlWait",0,"1"]])", 10, 5)};
    const QString text = m_gen->genProgram(input);
    QVERIFY2(text.contains("wait(3);") && !text.contains("wait(2);") && !text.contains("wait(1);"),
             qPrintable(text));
}

void TestCBlocks::eventScriptsInCanvasOrder()
{
    ProgramInput input;
    // The lower script comes first in the list, yet the hat at height 10 is tested before the one
    // at 50. Both share one endless loop, and a hat without a body still gets its pair of braces.
    input.scripts = {script(R"([["event_sensor_touch",0,"2"],["controlWait",0,"2"]])", 0, 50),
                     script(R"([["event_sensor_touch",0,"1"]])", 0, 10)};
    QCOMPARE(m_gen->genProgram(input),
             QStringLiteral("#include \"zelvorine.h\"\n\nvoid user_task1()\n{\n    while(1)\n    {\n"
                            "        if(touch_event(P1))\n        {\n        }\n"
                            "        if(touch_event(P2))\n        {\n            wait(2);\n        }\n"
                            "    }\n}\n"));
}

// Prototypes follow the procedures' canvas order; parallel tasks come by number,
// whatever their place; a stack without a hat and a missing main script give nothing.
void TestCBlocks::sectionsWithoutMain()
{
    // The procedure "first" stands at 40.4 and "second" at 40. Both count as 40, so x decides, 10
    // before 50. Since "second" calls "first", the prototypes let either order compile.
    ProgramInput input = withVariables({
        script(R"([["sub_task_3",403],["controlWait",305,"3"]])", 0, 0),
        script(R"([["sub_task_2",402],["controlWait",305,"2"]])", 0, 50),
        script(R"([["controlWait",305,"9"]])", 0, 5),
        script(R"([["procDef",0,"second %b",["flag"],[],false],)"
               R"(["controlIf",300,["getParam",2,"flag"],[["call",1,"first %n","1"]]]])", 50, 40),
        script(R"([["procDef",0,"first %n",["n"],[],false],["controlWait",305,["getParam",2,"n"]]])", 10, 40.4),
        script(R"([["event_sensor_touch",1316,"2"]])", 0, 150),
    });
    const QString expected = QStringList{
        "#include \"zelvorine.h\"",
        "float var_speed = 0.0;",
        "float var_e9809fe5baa6 = 0.0;",
        "void _first(float _n);",
        "void _second(bool _flag);",
        "",
        "void _first(float _n)",
        "{",
        "    wait(_n);",
        "}",
        "void _second(bool _flag)",
        "{",
        "    if(_flag)",
        "    {",
        "        _first(1);",
        "    }",
        "}",
        "void user_task1()",
        "{",
        "    while(1)",
        "    {",
        "        if(touch_event(P2))",
        "        {",
        "        }",
        "    }",
        "}",
        "void user_task2()",
        "{",
        "    wait(2);",
        "}",
        "void user_task3()",
        "{",
        "    wait(3);",
        "}",
    }.join('\n') + '\n';
    QCOMPARE(m_gen->genProgram(input), expected);
}

// "sub_task" sits in the events category of the palette but has no C form: it opens
// the same placeholder branch as the start hat.
void TestCBlocks::eventHatWithoutRuleKeepsBracesMatched()
{
    // The notice is fetched through the same key at run time, so the test does not depend on the
    // language of the texts.
    const QString notice = TRText::instance()->text(QStringLiteral("k_block_not_supported"));
    ProgramInput input;
    input.scripts = {script(R"([["sub_task",400],["controlWait",0,"1"]])"),
                     script(R"([["event_sensor_touch",1316,"2"],["controlWait",0,"2"]])", 0, 10)};
    // The placeholder is if(false), so the script's own wait stays inside a branch that is never
    // taken. The space after its opening brace is part of the expected text.
    const QString expected = QStringLiteral(
            "#include \"zelvorine.h\"\n\nvoid user_task1()\n{\n    while(1)\n    {\n"
            "        if(false)\n        { \n            //%1\n            wait(1);\n        }\n"
            "        if(touch_event(P2))\n        {\n            wait(2);\n        }\n"
            "    }\n}\n").arg(notice);
    QCOMPARE(m_gen->genProgram(input), expected);
}

void TestCBlocks::prototypesResetBetweenRuns()
{
    ProgramInput input;
    input.scripts = {script(R"([["procDef",0,"jump",[],[],false]])")};
    // The first run is there only to fill the static list. If it were not emptied before the
    // second, the prototype of _jump would be written twice.
    m_gen->genProgram(input);
    const QString text = m_gen->genProgram(input);
    QCOMPARE(text.count("void _jump();"), 1);
    QCOMPARE(blockCode::prototypes, QStringList{"void _jump();\n"});
}

void TestCBlocks::indentation()
{
    // Empty lines vanish, and spaces already there are kept on top of the indent: the two before c
    // become six. A line such as x{} opens and closes at once and leaves the depth alone.
    QString text = "a {\nb\n\n  c\n}\nx{}\n";
    CodeGen::reindent(text);
    QCOMPARE(text, QStringLiteral("a {\n    b\n      c\n}\nx{}\n"));
    // More closing braces than opening ones must not stop the pass. A depth held at zero would
    // indent r after the opening brace; the expected text leaves it at the margin.
    QString unbalanced = "}\n}\nq\n{\nr\n";
    CodeGen::reindent(unbalanced);
    QCOMPARE(unbalanced, QStringLiteral("}\n}\nq\n{\nr\n"));
}

// The program's pieces on their own: one script's function and the event task.
void TestCBlocks::scriptFunctionAndEventTask()
{
    ProgramInput input;
    // None of the three scripts has a position, and the indexes below count on them keeping this
    // order in the program.
    input.scripts = {script(R"([["procDef",0,"jump",[],[],false],["controlWait",305,"1"]])"),
                     script(R"([["event_sensor_touch",1316,"1"],["controlWait",305,"2"]])"),
                     script(R"([["event_sensor_touch",1316,"2"]])")};
    const CodeProgram program(input);
    QCOMPARE(m_gen->scriptFunction(*program.scripts.at(0).blocks), QStringLiteral("void _jump()\n{\n    wait(1);\n}\n"));
    // The task holds just the scripts handed over, in that order, and comes back already indented.
    // The empty last item gives the final line break.
    QCOMPARE(m_gen->eventTask({program.scripts.at(1), program.scripts.at(2)}),
             QStringList({"void user_task1()", "{", "    while(1)", "    {", "        if(touch_event(P1))", "        {",
                          "            wait(2);", "        }", "        if(touch_event(P2))", "        {", "        }",
                          "    }", "}", ""})
                 .join('\n'));
}

QTEST_MAIN(TestCBlocks)
#include "tst_cblocks.moc"
