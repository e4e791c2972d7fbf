/*
 * Checks how action documents are read, written and edited, from JSON bytes through ActionModel
 * and ActionDocument to the undo commands. The reading tests feed bytes to read() and look at the
 * pages, steps and servos that come out, and the writing tests compare text or read it back. The
 * command tests push onto a QUndoStack whose commands act on a ModelEditor, which changes a real
 * model, so the outcome of push, undo and redo can be read from that model. Each test builds its
 * own model, so no state passes from one to another.
 */
#include "actiondocument.h"
#include "actionmodel.h"
#include "deletepagecommand.h"
#include "insertpagecommand.h"
#include "programdocument.h"
#include "serveenablecommand.h"
#include "setservevaluecommand.h"
#include "stepmoveupcommand.h"
#include "trtext.h"
#include "updatepagecommand.h"
#include "updatepagepropertiescommand.h"
#include "updateservecommand.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <cmath>
#include <limits>

using actions::ActionModel;

// Applies the commands' calls to a model and records them, as an editor would.
class ModelEditor : public actions::ActionEditTarget
{
public:
    // Keeps a reference to the model, so the model has to be declared before the editor and
    // outlive it, as it does in the tests below.
    explicit ModelEditor(ActionModel &p_model) : m_model(p_model) {}

    void insertPage(int p_index, const ActionModel::ActionPage_t &p_page) override
    {
        // The list holds raw pointers, so the page is copied to the heap and the list gets an
        // object of its own, which removePage later deletes. Storing the address of p_page would
        // tie the list to an object the caller controls.
        m_model.pages.insert(p_index, new ActionModel::ActionPage_t(p_page));
        calls << QStringLiteral("insertPage %1").arg(p_index);
    }
    void removePage(int p_index) override
    {
        delete m_model.pages.takeAt(p_index);
        calls << QStringLiteral("removePage %1").arg(p_index);
    }
    // Empty body: a command that reaches this slot, removeStep or updateStepProperties changes
    // neither the model nor the log. A test of such a command needs a real body here first.
    void insertStep(int, int, const ActionModel::ActionStep_t &) override {}
    void removeStep(int, int) override {}
    void setServeEnable(int p_page, int p_step, int p_serve, bool p_enabled) override
    {
        // Matches by servo Id and not by list position. Servos that share the Id are all changed,
        // and an Id the step lacks changes nothing.
        for (ActionModel::Serve_t &serve : m_model.pages[p_page]->steps[p_step].serves) {
            if (serve.Id == p_serve)
                serve.enabled = p_enabled;
        }
    }
    void setAllServeValue(int p_page, int p_step, const ActionModel::ActionStep_t &p_data) override
    {
        // Replaces the whole step, so duration and wait time come from p_data too and not just the
        // servo angles.
        m_model.pages[p_page]->steps[p_step] = p_data;
    }
    void stepMoveUp(int p_page, int p_step) override
    {
        // Needs p_step of at least 1, since swapItemsAt takes valid indexes. The log gets the
        // index before the move: "up 2" means the step that now lies at 1.
        m_model.pages[p_page]->steps.swapItemsAt(p_step, p_step - 1);
        calls << QStringLiteral("up %1").arg(p_step);
    }
    void stepMoveDown(int p_page, int p_step) override
    {
        m_model.pages[p_page]->steps.swapItemsAt(p_step, p_step + 1);
        calls << QStringLiteral("down %1").arg(p_step);
    }
    void updatePage(int p_page, const QVariant &p_value) override
    {
        m_model.pages[p_page]->name = p_value.toString();
    }
    void updatePageProperties(int p_page, int, const QVariant &p_value) override
    {
        // The property number is ignored and the value lands in rate whatever the number is, so a
        // test can follow one property but can't tell two apart.
        m_model.pages[p_page]->rate = p_value.toInt();
    }
    void setServeValue(int p_page, int p_step, const ActionModel::Serve_t &p_serve) override
    {
        for (ActionModel::Serve_t &serve : m_model.pages[p_page]->steps[p_step].serves) {
            if (serve.Id == p_serve.Id)
                serve = p_serve;
        }
    }
    void updateStepProperties(int, int, int, const QVariant &) override {}

    // Log of page insertions, page removals and step moves, in call order. The other slots add
    // nothing to it, so their effect has to be checked on the model.
    QStringList calls;

private:
    ActionModel &m_model;
};

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data is not
// a test itself: it fills the table for the slot of the same name, which then runs once for each
// row.
class TestModel : public QObject
{
    Q_OBJECT

private slots:
    void readRefuses_data();
    void readRefuses();
    void readDefaultsOfMissingKeys();
    void writeThenReadKeepsEverything();
    void writtenDocumentRoundTripsByteForByte();
    void writtenDocumentText();
    void readOddValuesAsTheyStand();
    void readHoldsExtremeNumbers_data();
    void readHoldsExtremeNumbers();
    void itemModelRows();
    void documentKeepsARefusedFile();
    void documentKeepsUneditedBytes();
    void documentWritesThroughTheProgramDocument();

    void serveValueRunMergesIntoOneEntry();
    void sameMergeIdOtherClassDoesNotMerge();
    void undoRedoCallTheMirrorSlots();
    void setServeValueMergeKeepsTheFirstBefore();

private:
    // Kept out of the slots section so that Qt Test doesn't take it for a test.
    static ActionModel::ActionPage_t pageWith(int p_steps, int p_serves);
};

// Builds a page whose steps can be told apart by duration: 100, 200, 300 and so on. Servo Ids
// start at 1 while list indexes start at 0, so servo 3 is serves[2]. The servos start at angle 0
// and enabled, which the undo tests rely on as the state to return to.
ActionModel::ActionPage_t TestModel::pageWith(int p_steps, int p_serves)
{
    ActionModel::ActionPage_t page;
    page.name = QStringLiteral("p");
    for (int s = 0; s < p_steps; ++s) {
        ActionModel::ActionStep_t step;
        step.duration = 100 * (s + 1);
        for (int v = 1; v <= p_serves; ++v)
            step.serves.append({v, 0.0, true});
        page.steps.append(step);
    }
    return page;
}

void TestModel::readRefuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    const QString damaged = TRText::instance()->text(QStringLiteral("k_action_file_is_damaged"));
    const QString upgrade = TRText::instance()->text(QStringLiteral("k_please_upgrade_the_software"));
    // An empty error column means the bytes must be accepted. The rows show that "actions" is
    // required while "version" may be missing, and that the number 2 is refused where the string
    // "2" is not.
    QTest::newRow("empty object") << QByteArray("{}") << damaged;
    QTest::newRow("version 2") << QByteArray(R"({"version":2,"actions":[]})") << upgrade;
    QTest::newRow("version string 2 passes") << QByteArray(R"({"version":"2","actions":[]})") << QString();
    QTest::newRow("only actions") << QByteArray(R"({"actions":[]})") << QString();
    // "parser" is a marker and not the expected text: the message comes from the JSON parser, so
    // the test just asks that there is one.
    QTest::newRow("not json") << QByteArray("{\"actions\":") << QStringLiteral("parser");
}

void TestModel::readRefuses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    ActionModel model;
    // Two rows are put in first so that the size check below proves read() empties the model even
    // when it refuses the bytes. The accepted rows hold an empty array, so 0 pages is right for
    // them as well.
    model.insertRows(0, 2);
    const bool ok = model.read(bytes);
    QCOMPARE(model.pages.size(), 0);
    QCOMPARE(ok, error.isEmpty());
    if (error == QLatin1String("parser"))
        QVERIFY(!model.errorString.isEmpty());
    else if (!error.isEmpty())
        QCOMPARE(model.errorString, error);
}

void TestModel::readDefaultsOfMissingKeys()
{
    ActionModel model;
    QVERIFY(model.read(R"({"actions":[{"name":"a","steps":[{"serves":[{"Id":3,"Value":12.5}]}]}, 7]})"));
    QCOMPARE(model.pages.size(), 2);
    const ActionModel::ActionPage_t *page = model.pages.first();
    // Missing keys read as 0, unlike a page made by insertRows, which starts with 1 repeat and a
    // rate of 100. A missing "enabled" likewise reads as off.
    QCOMPARE(page->repeatTimes, 0);
    QCOMPARE(page->rate, 0);
    QCOMPARE(page->steps.first().duration, 0);
    const ActionModel::Serve_t serve = page->steps.first().serves.first();
    QCOMPARE(serve.Id, 3);
    QCOMPARE(serve.Value, 12.5);
    QVERIFY(!serve.enabled);
    // An element that is no object reads as an empty page.
    QCOMPARE(model.pages.at(1)->name, QString());
}

void TestModel::writeThenReadKeepsEverything()
{
    ActionModel model;
    QByteArray bytes;
    model.write(bytes);
    const QJsonObject top = QJsonDocument::fromJson(bytes).object();
    QCOMPARE(top.value("version").toInt(), 1);
    QVERIFY(top.value("actions").isArray());
    // QJsonObject keeps its keys sorted, so "actions" comes first although a reader might expect
    // the version at the top.
    QVERIFY(bytes.indexOf("\"actions\"") < bytes.indexOf("\"version\""));

    auto *page = new ActionModel::ActionPage_t(pageWith(2, 2));
    page->nextPage = 2;
    page->exitPage = 3;
    page->repeatTimes = 4;
    page->rate = 90;
    page->steps[1].waitTime = 300;
    page->steps[1].serves[0].Value = 12.5;
    page->steps[1].serves[1].enabled = false;
    model.pages.append(page);
    model.write(bytes);
    // The space after the colon belongs to the indented JSON form; compact output would have
    // "Id":1 and fail here.
    QVERIFY(bytes.contains("\"Id\": 1"));

    ActionModel back;
    QVERIFY(back.read(bytes));
    const ActionModel::ActionPage_t *read = back.pages.first();
    QCOMPARE(read->nextPage, 2);
    QCOMPARE(read->exitPage, 3);
    QCOMPARE(read->repeatTimes, 4);
    QCOMPARE(read->rate, 90);
    QCOMPARE(read->steps.at(1).waitTime, 300);
    QCOMPARE(read->steps.at(1).duration, 200);
    QCOMPARE(read->steps.at(1).serves.at(0).Value, 12.5);
    QVERIFY(!read->steps.at(1).serves.at(1).enabled);
}

void TestModel::writtenDocumentRoundTripsByteForByte()
{
    ActionModel model;
    model.pages.append(new ActionModel::ActionPage_t(pageWith(3, 4)));
    // -33.75 has an exact binary form, so this value brings no rounding of its own into the
    // comparison of the two texts.
    model.pages.first()->steps[0].serves[2].Value = -33.75;
    QByteArray first;
    model.write(first);
    ActionModel again;
    QVERIFY(again.read(first));
    QByteArray second;
    again.write(second);
    QCOMPARE(second, first);
}

// The exact text another program reading "action.json" sees: indented by four spaces,
// keys in ascending order, numbers as integers except the servo angle.
void TestModel::writtenDocumentText()
{
    ActionModel model;
    model.insertRows(0, 1);
    ActionModel::ActionPage_t *page = model.pages.first();
    page->name = QStringLiteral("bow");
    page->nextPage = 2;
    page->steps.append({500, 120, {{3, 12.5, true}, {21, -40.0, false}}});
    // Starts with old content to show that write() replaces the array instead of appending to it.
    QByteArray bytes("stale");
    model.write(bytes);
    // Keys sort by character code, so "Id" and "Value" with their capitals come before "enabled".
    // The angle -40.0 is written as -40 because JSON numbers don't keep a trailing ".0". The line
    // break after the last brace is part of the expected text.
    const QByteArray expected = R"({
    "actions": [
        {
            "exitpage": 0,
            "name": "bow",
            "nextpage": 2,
            "rate": 100,
            "repeattimes": 1,
            "steps": [
                {
                    "duration": 500,
                    "serves": [
                        {
                            "Id": 3,
                            "Value": 12.5,
                            "enabled": true
                        },
                        {
                            "Id": 21,
                            "Value": -40,
                            "enabled": false
                        }
                    ],
                    "waittime": 120
                }
            ]
        }
    ],
    "version": 1
}
)";
    QCOMPARE(QString::fromUtf8(bytes), QString::fromUtf8(expected));
}

// A document from elsewhere: values of another JSON type take the defaults, and nothing
// is range-checked (negative times, servo numbers outside 1 to 20, a servo twice).
void TestModel::readOddValuesAsTheyStand()
{
    ActionModel model;
    QVERIFY(model.read(R"({"version":1,"actions":[{"name":"odd","nextpage":"2","exitpage":300,
        "repeattimes":true,"rate":-5,"steps":[
            {"duration":-100,"waittime":"50","serves":[
                {"Id":3.0,"Value":30,"enabled":1},{"Id":21,"Value":"12","enabled":true},
                {"Id":3,"Value":-1e3,"enabled":false},"x"]},
            [1,2]]}]})"));
    QCOMPARE(model.pages.size(), 1);
    const ActionModel::ActionPage_t *page = model.pages.first();
    QCOMPARE(page->name, QStringLiteral("odd"));
    // The string "2" is not converted: a value of the wrong JSON type gives 0, as does the boolean
    // for repeattimes. The number 1 for "enabled" reads as off for the same reason, while 3.0 is a
    // whole number and gives Id 3.
    QCOMPARE(page->nextPage, 0);
    QCOMPARE(page->exitPage, 300);
    QCOMPARE(page->repeatTimes, 0);
    QCOMPARE(page->rate, -5);
    QCOMPARE(page->valuesRead, 0);
    QCOMPARE(page->steps.size(), 2);
    const ActionModel::ActionStep_t &step = page->steps.at(0);
    QCOMPARE(step.duration, -100);
    QCOMPARE(step.waitTime, 0);
    // All four elements stay, in order: the second entry for servo 3 is not merged with the first,
    // and the string "x" still takes a place in the list.
    QCOMPARE(step.serves.size(), 4);
    QCOMPARE(step.serves.at(0).Id, 3);
    QCOMPARE(step.serves.at(0).Value, 30.0);
    QVERIFY(!step.serves.at(0).enabled);
    QCOMPARE(step.serves.at(1).Id, 21);
    QCOMPARE(step.serves.at(1).Value, 0.0);
    QVERIFY(step.serves.at(1).enabled);
    QCOMPARE(step.serves.at(2).Id, 3);
    QCOMPARE(step.serves.at(2).Value, -1000.0);
    // A servo element that is no object reads as servo 0 at 0 degrees, off.
    QCOMPARE(step.serves.at(3).Id, 0);
    QCOMPARE(step.serves.at(3).Value, 0.0);
    QVERIFY(!step.serves.at(3).enabled);
    // A step element that is no object is a step of no time and no servos.
    QCOMPARE(page->steps.at(1).duration, 0);
    QCOMPARE(page->steps.at(1).waitTime, 0);
    QVERIFY(page->steps.at(1).serves.isEmpty());
}

void TestModel::readHoldsExtremeNumbers_data()
{
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("whole");
    // The whole column is 0 where the number has a fraction or doesn't fit an int, since it then
    // counts as no integer and takes the default. Only an int that does fit is held to the bound:
    // 2147483648 gives 0, but 2147483647 gives 1000000000. The angle column has no such step, so
    // both give 1e6.
    QTest::newRow("1e308") << QByteArray("1e308") << 1e6 << 0;
    QTest::newRow("-1e308") << QByteArray("-1e308") << -1e6 << 0;
    QTest::newRow("largest double") << QByteArray("1.7976931348623157e308") << 1e6 << 0;
    QTest::newRow("smallest double") << QByteArray("4.9e-324") << 4.9e-324 << 0;
    QTest::newRow("beyond int") << QByteArray("2147483648") << 1e6 << 0;
    QTest::newRow("largest int") << QByteArray("2147483647") << 1e6 << 1000000000;
    QTest::newRow("smallest int") << QByteArray("-2147483648") << -1e6 << -1000000000;
    QTest::newRow("at the bound") << QByteArray("1000000") << 1e6 << 1000000;
    QTest::newRow("an angle") << QByteArray("12.5") << 12.5 << 0;
    QTest::newRow("whole") << QByteArray("-170") << -170.0 << -170;
}

// Every number of a document is held to what its readers can take before any of them
// converts it: an angle within a million degrees, a whole number within a billion.
void TestModel::readHoldsExtremeNumbers()
{
    QFETCH(QByteArray, number);
    QFETCH(double, angle);
    QFETCH(int, whole);
    QByteArray document = R"({"version":1,"actions":[{"name":"x","nextpage":N,"exitpage":N,"repeattimes":N,"rate":N,
        "steps":[{"duration":N,"waittime":N,"serves":[{"Id":N,"Value":N,"enabled":true}]}]}]})";
    // Replaces each capital N in the text, so a key or name added to the template must not contain
    // one.
    document.replace("N", number);
    ActionModel model;
    QVERIFY(model.read(document));
    const ActionModel::ActionPage_t *page = model.pages.first();
    QCOMPARE(page->nextPage, whole);
    QCOMPARE(page->exitPage, whole);
    QCOMPARE(page->repeatTimes, whole);
    QCOMPARE(page->rate, whole);
    const ActionModel::ActionStep_t &step = page->steps.first();
    QCOMPARE(step.duration, whole);
    QCOMPARE(step.waitTime, whole);
    QCOMPARE(step.serves.first().Id, whole);
    QCOMPARE(step.serves.first().Value, angle);
    // What the readers then work out of them stays within an int.
    QVERIFY(std::abs(step.serves.first().Value * 100) < 2147483647.0);
    QVERIFY(std::abs(qint64(step.duration) + step.waitTime) <= std::numeric_limits<int>::max());
}

void TestModel::itemModelRows()
{
    ActionModel model;
    model.insertRows(0, 2);
    model.insertRows(2, 1);
    // The default name counts from 1: the page inserted at row 2 ends in "3". The decoration of
    // row 0 is "1" by the same count.
    QCOMPARE(model.pages.at(2)->name, TRText::instance()->text(QStringLiteral("k_action")) + "3");
    QCOMPARE(model.pages.at(2)->repeatTimes, 1);
    QCOMPARE(model.pages.at(2)->rate, 100);
    QCOMPARE(model.data(model.index(0, 0), Qt::DecorationRole).toString(), QStringLiteral("1"));
    QVERIFY(!model.data(model.index(3, 0)).isValid());

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // setData uses the edit role unless told otherwise. The display role and a row past the end
    // are both refused below, and dataChanged must have been sent exactly once by the accepted
    // call.
    QVERIFY(model.setData(model.index(1, 0), QStringLiteral("walk")));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(model.data(model.index(1, 0)).toString(), QStringLiteral("walk"));
    QVERIFY(!model.setData(model.index(1, 0), QStringLiteral("x"), Qt::DisplayRole));
    QVERIFY(!model.setData(model.index(5, 0), QStringLiteral("x")));
    QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
    QCOMPARE(model.flags(QModelIndex()), Qt::ItemIsEnabled);

    // A row past the end removes nothing but still returns true, so callers can't learn from the
    // result whether a row went away.
    QVERIFY(model.removeRows(7, 1));
    QCOMPARE(model.rowCount(), 3);
    QVERIFY(model.removeRows(0, 1));
    QCOMPARE(model.pages.first()->name, QStringLiteral("walk"));
}

void TestModel::documentKeepsARefusedFile()
{
    ActionModel model;
    actions::ActionDocument document(&model);
    const QByteArray newer = R"({"version":2,"actions":[{"name":"future"}]})";
    QVERIFY(!document.load(newer));
    QCOMPARE(document.errorString(), TRText::instance()->text(QStringLiteral("k_please_upgrade_the_software")));
    // The model is empty after the refusal, so writing it out would lose the newer file's content.
    // bytes() therefore hands back what was loaded until the model changes.
    QCOMPARE(document.bytes(), newer);
    // Once the user builds new actions, those are what is saved.
    model.insertRows(0, 1);
    QVERIFY(document.bytes() != newer);
    QVERIFY(model.read(document.bytes()));
    QCOMPARE(model.pages.size(), 1);
}

void TestModel::documentKeepsUneditedBytes()
{
    ActionModel model;
    actions::ActionDocument document(&model);
    const QByteArray compact = R"({"actions":[{"name":"a","steps":[]}],"version":1})";
    QVERIFY(document.load(compact));
    // The writer would produce indented text, so equality with the compact form proves the loaded
    // bytes are returned and not a fresh rendering.
    QCOMPARE(document.bytes(), compact);
    model.setData(model.index(0, 0), QStringLiteral("b"));
    QVERIFY(document.isEdited());
    QVERIFY(document.bytes().contains("\"b\""));

    // An editor that writes its own way (views first) is asked once edited.
    document.adopt(compact);
    document.setWriter([](QByteArray &p_bytes) { p_bytes = "written"; });
    // adopt() has ended the edited state left by setData, so the writer set above is not asked
    // until markEdited() is called.
    QCOMPARE(document.bytes(), compact);
    document.markEdited();
    QCOMPARE(document.bytes(), QByteArray("written"));
}

void TestModel::documentWritesThroughTheProgramDocument()
{
    ProgramDocument program;
    ActionModel model;
    actions::ActionDocument document(&model);
    QVERIFY(document.loadFrom(program));
    QCOMPARE(model.pages.size(), 0);
    model.pages.append(new ActionModel::ActionPage_t(pageWith(1, 1)));
    // Appending to the pages list directly sends no model signal, so the document has to be told
    // of the change. Otherwise storeInto would go by the state from loading.
    document.markEdited();
    document.storeInto(program);
    ActionModel back;
    QVERIFY(back.read(program.actions()));
    QCOMPARE(back.pages.size(), 1);
    QCOMPARE(back.pages.first()->steps.first().duration, 100);
}

void TestModel::serveValueRunMergesIntoOneEntry()
{
    ActionModel model;
    model.pages.append(new ActionModel::ActionPage_t(pageWith(2, 4)));
    ModelEditor editor(model);
    QUndoStack stack;
    auto serve = [](int p_id, double p_value) { return ActionModel::Serve_t{p_id, p_value, true}; };
    // push() runs the command's redo at once, so the model already holds the new angle when the
    // next line starts. Both commands concern servo 3 of step 1 and become one entry that runs
    // from 0 to 20.
    stack.push(new actions::UpdateServeCommand(&editor, 0, 1, serve(3, 0), serve(3, 10)));
    stack.push(new actions::UpdateServeCommand(&editor, 0, 1, serve(3, 10), serve(3, 20)));
    QCOMPARE(stack.count(), 1);
    QCOMPARE(model.pages[0]->steps[1].serves[2].Value, 20.0);
    stack.push(new actions::UpdateServeCommand(&editor, 0, 1, serve(4, 0), serve(4, 5)));
    // QUndoStack offers a new command only to the one on top. The entry for servo 4 lies between,
    // so this is a third entry although it concerns servo 3 again. The three undos take servo 3
    // from 30 to 20 and then to 0, without a stop at 10.
    stack.push(new actions::UpdateServeCommand(&editor, 0, 1, serve(3, 20), serve(3, 30)));
    QCOMPARE(stack.count(), 3);
    stack.undo();
    stack.undo();
    stack.undo();
    QCOMPARE(model.pages[0]->steps[1].serves[2].Value, 0.0);
}

void TestModel::sameMergeIdOtherClassDoesNotMerge()
{
    ActionModel model;
    model.pages.append(new ActionModel::ActionPage_t(pageWith(1, 1)));
    ModelEditor editor(model);
    QUndoStack stack;
    stack.push(new actions::UpdatePagePropertiesCommand(&editor, 0, 4, 100, 90));
    stack.push(new actions::UpdatePagePropertiesCommand(&editor, 0, 4, 90, 80));
    QCOMPARE(stack.count(), 1);
    // The stack tries a merge only when both commands report the same id(), and mergeWith may
    // still decline. The rename has to remain an entry of its own, or undoing it would lose either
    // the name or the rate. The two rate changes did merge, so one undo goes from 80 to 100.
    stack.push(new actions::UpdatePageCommand(&editor, 0, QStringLiteral("p"), QStringLiteral("q")));
    QCOMPARE(stack.count(), 2);
    stack.undo();
    stack.undo();
    QCOMPARE(model.pages[0]->rate, 100);
    QCOMPARE(model.pages[0]->name, QStringLiteral("p"));
}

void TestModel::undoRedoCallTheMirrorSlots()
{
    ActionModel model;
    model.pages.append(new ActionModel::ActionPage_t(pageWith(3, 1)));
    ModelEditor editor(model);
    QUndoStack stack;

    stack.push(new actions::StepMoveUpCommand(&editor, 0, 2));
    // Durations tell the steps apart: 100, 200, 300 becomes 100, 300, 200. Undo must start from
    // where the step now is, index 1, and so calls "down 1" and not "down 2".
    QCOMPARE(model.pages[0]->steps[1].duration, 300);
    stack.undo();
    QCOMPARE(editor.calls.last(), QStringLiteral("down 1"));
    QCOMPARE(model.pages[0]->steps[1].duration, 200);
    QCOMPARE(model.pages[0]->steps[2].duration, 300);

    stack.push(new actions::ServeEnableCommand(&editor, 0, 0, 1, true));
    stack.undo();
    // The servo was enabled before the push too, so undo doesn't bring back a remembered state: it
    // leaves the servo off.
    QVERIFY(!model.pages[0]->steps[0].serves[0].enabled);

    // A copy by value is needed, because the delete command makes removePage free the page object
    // and a reference into the model would dangle.
    const ActionModel::ActionPage_t copy = *model.pages[0];
    stack.push(new actions::DeletePageCommand(&editor, 0, copy));
    QCOMPARE(model.pages.size(), 0);
    stack.undo();
    QCOMPARE(model.pages.size(), 1);
    QCOMPARE(model.pages[0]->steps.size(), 3);
    // Index 1 equals the number of pages, which makes this an append. Pushing after an undo also
    // discards the undone delete command, so it can't be redone any more.
    stack.push(new actions::InsertPageCommand(&editor, 1, copy));
    QCOMPARE(model.pages.size(), 2);
    stack.undo();
    QCOMPARE(editor.calls.last(), QStringLiteral("removePage 1"));
    QCOMPARE(model.pages.size(), 1);
}

void TestModel::setServeValueMergeKeepsTheFirstBefore()
{
    ActionModel model;
    model.pages.append(new ActionModel::ActionPage_t(pageWith(2, 2)));
    ModelEditor editor(model);
    QUndoStack stack;
    const ActionModel::ActionStep_t original = model.pages[0]->steps[0];
    ActionModel::ActionStep_t a = original;
    a.serves[0].Value = 10;
    ActionModel::ActionStep_t b = a;
    b.serves[1].Value = -20;
    // The first two commands concern step 0 and merge into one entry from original to b; the third
    // is for step 1 and stays apart. Two undos therefore bring both servos of step 0 back to 0,
    // and one redo goes straight to b with servo 2 at -20.
    stack.push(new actions::SetServeValueCommand(&editor, 0, 0, original, a));
    stack.push(new actions::SetServeValueCommand(&editor, 0, 0, a, b));
    stack.push(new actions::SetServeValueCommand(&editor, 0, 1, original, a));
    QCOMPARE(stack.count(), 2);
    stack.undo();
    QCOMPARE(model.pages[0]->steps[0].serves[1].Value, -20.0);
    stack.undo();
    QCOMPARE(model.pages[0]->steps[0].serves[0].Value, 0.0);
    QCOMPARE(model.pages[0]->steps[0].serves[1].Value, 0.0);
    stack.redo();
    QCOMPARE(model.pages[0]->steps[0].serves[1].Value, -20.0);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestModel)
#include "tst_model.moc"
