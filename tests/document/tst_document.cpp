/*
 * Checks that a program document stays the one owner of its controller type, name and variables
 * while programs are opened into it, recorded over it and read back. The cases build a fresh
 * document and count its signals with spies, so a change announced twice fails as surely as one
 * not announced. Recording has two roads: recordProgram pushes a program in, while markStale
 * leaves the work to a recorder that runs at the next read. The order of open, mark and read
 * therefore decides which program is seen.
 */
#include "programdocument.h"

#include <QSignalSpy>
#include <QtTest>

class TestDocument : public QObject
{
    Q_OBJECT

private slots:
    void openTakesTypeAndTellsOnce();
    void refusedOpenKeepsEverything();
    void recordKeepsTheDocumentsType();
    void markCleanDropsHistory();
    void variablesAreTheDocumentsOwn();
    void variableEdits_data();
    void variableEdits();
    void programNameHasOneOwner();
    void staleProgramIsRecordedAtItsRead();
};

void TestDocument::openTakesTypeAndTellsOnce()
{
    // The spies must be attached before the first open, or its two signals would be missed.
    ProgramDocument document;
    QSignalSpy reset(&document, &ProgramDocument::programReset);
    QSignalSpy type(&document, &ProgramDocument::controllerTypeChanged);
    // The controller is stored by model name and comes back as a number: Brontel_Module7 is type
    // 2.
    QVERIFY(document.open(R"({"Controller":"Brontel_Module7","programName":"a"})", nullptr));
    QCOMPARE(document.controllerType(), 2);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(type.count(), 1);
    QCOMPARE(type.first().first().toInt(), 2);
    // The same type again is no change.
    QVERIFY(document.open(R"({"Controller":"Brontel_Module7"})", nullptr));
    document.setControllerType(2);
    QCOMPARE(type.count(), 1);
    // A program that names no controller falls back to type 1, so going from 2 to 1 is the second
    // type signal.
    QVERIFY(document.open("{}", nullptr));
    QCOMPARE(document.controllerType(), 1);
    QCOMPARE(type.count(), 2);
}

void TestDocument::refusedOpenKeepsEverything()
{
    ProgramDocument document;
    QVERIFY(document.open(R"({"Controller":"Brontel_Module7","programName":"kept"})", nullptr));
    // Attached after the good open, so a count of 0 speaks for the refused one alone.
    QSignalSpy reset(&document, &ProgramDocument::programReset);
    QString error;
    // The refused text carries its own programName, so a document that took over fields before
    // checking the version would show "other" here.
    QVERIFY(!document.open(R"({"Version":"9","programName":"other"})", &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(reset.count(), 0);
    QCOMPARE(document.program().programName.value_or(QString()), QStringLiteral("kept"));
    QCOMPARE(document.controllerType(), 2);
}

// What the canvas records never changes the type behind the document's back.
void TestDocument::recordKeepsTheDocumentsType()
{
    // The document holds type 5 and the recorded program claims type 1. The name is taken over and
    // the type is not, which the saved bytes confirm by naming Brontel_Module0, the model of type
    // 5.
    ProgramDocument document;
    document.setControllerType(5);
    Program program;
    program.controllerType = 1;
    program.programName = QStringLiteral("saved");
    document.recordProgram(program);
    QCOMPARE(document.controllerType(), 5);
    QCOMPARE(document.program().programName.value_or(QString()), QStringLiteral("saved"));
    QVERIFY(document.documentBytes(QStringLiteral("app")).contains("\"Brontel_Module0\""));
}

// What the canvas records cannot drop or change the variables: the document keeps them,
// a renamed one keeps its C name, and a save writes their names.
void TestDocument::variablesAreTheDocumentsOwn()
{
    ProgramDocument document;
    QSignalSpy changed(&document, &ProgramDocument::variablesChanged);
    QVERIFY(document.open(R"({"variables":["speed","速度"]})", nullptr));
    QCOMPARE(document.variableNames(), (QStringList{"speed", "速度"}));
    // A character outside ASCII goes into the C name as the hex of its UTF-8 bytes: 速 is e9 80 9f
    // and 度 is e5 ba a6, giving var_e9809fe5baa6.
    QCOMPARE(document.variables().at(1).cName, QStringLiteral("var_e9809fe5baa6"));
    QVector<ProgramVariable> renamed = document.variables();
    renamed[0].name = QStringLiteral("fast");
    document.setVariables(renamed);
    // The spy has listened since before the open, so the open and the rename together make one
    // signal.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(document.variables().at(0).cName, QStringLiteral("var_speed"));
    // An empty program lists no variables, yet the document's own list is still there afterwards.
    document.recordProgram(Program());
    QCOMPARE(document.program().variables, (QJsonArray{"fast", "速度"}));
    // Setting an equal list again is no change and must stay silent.
    document.setVariables(renamed);
    QCOMPARE(changed.count(), 1);
}

// One edit on a list of "a" and "b"; a refused edit leaves the list and says nothing.
void TestDocument::variableEdits_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("add") << "add" << "c" << "" << true << QStringList{"a", "b", "c"};
    QTest::newRow("add present") << "add" << "b" << "" << false << QStringList{"a", "b"};
    QTest::newRow("remove") << "remove" << "a" << "" << true << QStringList{"b"};
    QTest::newRow("remove absent") << "remove" << "c" << "" << false << QStringList{"a", "b"};
    QTest::newRow("rename in place") << "rename" << "a" << "z" << true << QStringList{"z", "b"};
    QTest::newRow("rename absent") << "rename" << "c" << "z" << false << QStringList{"a", "b"};
    // Refused because it would leave two variables called "b".
    QTest::newRow("rename onto another") << "rename" << "a" << "b" << false << QStringList{"a", "b"};
}

void TestDocument::variableEdits()
{
    QFETCH(QString, edit);
    QFETCH(QString, name);
    QFETCH(QString, newName);
    QFETCH(bool, changed);
    QFETCH(QStringList, after);
    ProgramDocument document;
    QVERIFY(document.open(R"({"variables":["a","b"]})", nullptr));
    // Attached after the open, so the counts belong to the one edit under test.
    QSignalSpy spy(&document, &ProgramDocument::variablesChanged);
    QSignalSpy renamed(&document, &ProgramDocument::variableRenamed);
    bool result = false;
    // The edit column selects the call; a value other than add or remove is taken as a rename.
    if (edit == QLatin1String("add"))
        result = document.addVariable(name);
    else if (edit == QLatin1String("remove"))
        result = document.removeVariable(name);
    else
        result = document.renameVariable(name, newName);
    QCOMPARE(result, changed);
    QCOMPARE(spy.count(), changed ? 1 : 0);
    QCOMPARE(document.variableNames(), after);
    document.recordProgram(Program());
    QCOMPARE(document.program().variables, QJsonArray::fromStringList(after));
    // A renamed variable keeps the C name it was declared with.
    // The blocks that name it hear the old and the new name.
    if (edit == QLatin1String("rename") && changed) {
        QCOMPARE(document.variables().at(0).cName, QStringLiteral("var_a"));
        QCOMPARE(renamed.count(), 1);
        QCOMPARE(renamed.first(), (QVariantList{name, newName}));
    } else {
        QCOMPARE(renamed.count(), 0);
    }
}

// A record without a name keeps the document's; a change is announced once.
void TestDocument::programNameHasOneOwner()
{
    ProgramDocument document;
    QSignalSpy named(&document, &ProgramDocument::programNameChanged);
    document.setProgramName(QStringLiteral("Car1"));
    document.setProgramName(QStringLiteral("Car1"));
    document.recordProgram(Program());
    QCOMPARE(document.programName(), QStringLiteral("Car1"));
    QVERIFY(document.open(R"({"programName":"Car2"})", nullptr));
    // Setting Car1 twice and recording a nameless program make one signal, and opening Car2 makes
    // the second.
    QCOMPARE(named.count(), 2);
    QCOMPARE(named.last().first().toString(), QStringLiteral("Car2"));
}

// The recorder runs at the first read after a change, once; an opened program is not
// recorded over by the items it replaces.
void TestDocument::staleProgramIsRecordedAtItsRead()
{
    ProgramDocument document;
    int records = 0;
    // The number of scripts equals the number of recorder runs so far, so a read tells which run
    // it got.
    document.setRecorder([&records] {
        ++records;
        Program program;
        program.scripts.resize(records);
        return program;
    });
    QCOMPARE(document.program().scripts.size(), 0);
    // Two marks before a read must still lead to a single run, and marking alone runs nothing.
    document.markStale();
    document.markStale();
    QCOMPARE(records, 0);
    QCOMPARE(document.program().scripts.size(), 1);
    QCOMPARE(document.program().scripts.size(), 1);
    // Saving reads the program too, but the earlier read has already used up the mark.
    QVERIFY(document.documentBytes(QStringLiteral("app")).size() > 0);
    QCOMPARE(records, 1);
    // The mark is still pending when the open replaces the program. The open has to drop it, or
    // the next read would put a recorded program in place of the opened one.
    document.markStale();
    QVERIFY(document.open(R"({"programName":"opened"})", nullptr));
    QCOMPARE(document.program().scripts.size(), 0);
    QCOMPARE(document.programName(), QStringLiteral("opened"));
    QCOMPARE(records, 1);
    // Without a recorder nothing is stale.
    document.setRecorder(nullptr);
    document.markStale();
    QCOMPARE(document.program().scripts.size(), 0);
}

void TestDocument::markCleanDropsHistory()
{
    ProgramDocument document;
    QSignalSpy modified(&document, &ProgramDocument::modifiedChanged);
    // The undo stack takes ownership of the pushed command, so the test does not delete it.
    document.undoStack()->push(new QUndoCommand(QStringLiteral("edit")));
    document.setModified(true);
    document.markClean();
    QCOMPARE(document.undoStack()->count(), 0);
    QVERIFY(!document.isModified());
    // One signal for becoming modified and one for becoming clean again.
    QCOMPARE(modified.count(), 2);
}

// Runs under a QCoreApplication, so these tests need no display and must not create widgets.
QTEST_GUILESS_MAIN(TestDocument)
#include "tst_document.moc"
