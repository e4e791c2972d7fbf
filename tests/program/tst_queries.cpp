#include "programjson.h"
#include "programqueries.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

// A program of the given scripts, each a stack in the project file's block form.
Program programOf(const QStringList &p_stacks)
{
    Program program;
    for (const QString &stack : p_stacks) {
        ProgramScript script;
        script.blocks = ProgramJson::readStack(QJsonDocument::fromJson(stack.toUtf8()).array(), 3);
        program.scripts.append(script);
    }
    return program;
}

} // namespace

class TestQueries : public QObject
{
    Q_OBJECT

private slots:
    void variableUsers_data();
    void variableUsers();
    void procedures();
    void calls();
};

void TestQueries::variableUsers_data()
{
    QTest::addColumn<QStringList>("stacks");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("ids");

    const QStringList nested{
        R"([["main","m"],["setVar:to:","s1","x",["readVariable","r1","x"]],)"
        R"( ["doForever","f",[["changeVar:by:","c1","x",1],["setVar:to:","s2","y",["readVariable","r2","x"]]]],)"
        R"( ["wait:elapsed:from:","w",["readVariable","r3","x"]]])",
        R"([["readVariable","r4","x"]])"};
    // Each block before its slots and mouths, the scripts in order: the canvas counts so.
    QTest::newRow("reporters, mouths, loose reporter")
        << nested << "x" << QStringList{"s1", "r1", "c1", "r2", "r3", "r4"};
    QTest::newRow("other variable") << nested << "y" << QStringList{"s2"};
    QTest::newRow("unused") << nested << "z" << QStringList{};
    // A name that reads as a number is stored as one in the slot.
    QTest::newRow("numeric name") << QStringList{R"([["setVar:to:","n","7",0],["changeVar:by:","k",7,1]])"}
                                  << "7" << QStringList{"n", "k"};
    // A block plugged into the name slot names no variable.
    QTest::newRow("reporter in the name slot")
        << QStringList{R"([["setVar:to:","p",["readVariable","q","x"],0]])"} << "x" << QStringList{"q"};
}

void TestQueries::variableUsers()
{
    QFETCH(QStringList, stacks);
    QFETCH(QString, name);
    QFETCH(QStringList, ids);
    QCOMPARE(ProgramQueries::variableUserIds(programOf(stacks), name), ids);
}

void TestQueries::procedures()
{
    const Program program = programOf({
        R"([["procDef","d1","walk %n steps",["n"],["10"],false],["forward:","f",["getParam","g","n","r"]]])",
        R"([["main","m"],["call","c","walk %n steps",3]])",
        R"([["procDef","d2","jump",[],[],true]])",
        R"([["procDef","d3","",[],[]]])",
    });
    const QVector<ProgramQueries::Procedure> found = ProgramQueries::procedures(program);
    QCOMPARE(found.size(), 3);
    QCOMPARE(found[0].id, QStringLiteral("d1"));
    QCOMPARE(found[0].spec, QStringLiteral("walk %n steps"));
    QCOMPARE(found[0].paramNames, QStringList{"n"});
    QCOMPARE(found[0].defaults, QStringList{"10"});
    QCOMPARE(found[1].spec, QStringLiteral("jump"));
    QVERIFY(found[1].paramNames.isEmpty());
    // A definition without a spec names nothing.
    QCOMPARE(ProgramQueries::procedureNames(program), (QStringList{"walk", "jump"}));
}

void TestQueries::calls()
{
    const Program program = programOf({
        R"([["procDef","d","walk %n",["n"],["1"],false],["call","self","walk %n",1]])",
        R"([["main","m"],["call","c1","walk %n",2],["doForever","f",[["call","c2","walk %n",3],["call","o","run",0]]]])",
    });
    // The calls in the definition's own script are left out unless asked for.
    QCOMPARE(ProgramQueries::callIds(program, QStringLiteral("walk %n"), false), (QStringList{"c1", "c2"}));
    QCOMPARE(ProgramQueries::callIds(program, QStringLiteral("walk %n"), true), (QStringList{"self", "c1", "c2"}));
    QCOMPARE(ProgramQueries::callIds(program, QStringLiteral("run"), false), QStringList{"o"});
}

QTEST_APPLESS_MAIN(TestQueries)
#include "tst_queries.moc"
