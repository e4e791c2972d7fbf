/*
 * Drives a humanoid editor that has no robot connected through clicks and key presses, then checks
 * that the page model, the tables, the servo fields and the undo stack agree. Before a test runs,
 * a fresh editor for controller type 20 is built and shown, and afterwards it is destroyed. Most
 * tests load the same two-page document, click a page cell and then a step cell, because the step
 * table shows the steps of the current page. Checks that depend on a later pass of the event loop
 * use the QTRY macros.
 */
#include "editactionstoolbar.h"
#include "editactionwindow.h"
#include "editorfixture.h"
#include "humanservegroup.h"
#include "serveedit.h"
#include "servegroupwidget.h"
#include "trtext.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QGroupBox>
#include <QSplitter>

using actions::ActionModel;
using namespace editorfixture;

namespace {

// Two pages: "walk" with two steps (servo 1 at -10, servo 2 at 30) and "wave" with one.
QByteArray twoPages()
{
    // The steps list just one or two servos, so a test can tell stored entries from values the
    // editor fills in for display. The rate of 115 is there for the rounding check in
    // rateSurvivesShowing.
    return R"({"version":1,"actions":[
        {"name":"walk","nextpage":2,"exitpage":0,"repeattimes":1,"rate":115,"steps":[
            {"duration":500,"waittime":100,"serves":[{"Id":1,"Value":-10,"enabled":true},{"Id":2,"Value":30,"enabled":true}]},
            {"duration":1000,"waittime":0,"serves":[{"Id":1,"Value":5,"enabled":true}]}]},
        {"name":"wave","nextpage":0,"exitpage":1,"repeattimes":3,"rate":150,"steps":[
            {"duration":300,"waittime":0,"serves":[{"Id":3,"Value":12.5,"enabled":false}]}]}]})";
}

}  // namespace

// Qt Test runs init and cleanup around each test function, and around each data row of a
// data-driven one, so edits do not carry over from one to the next.
class TestEditor : public QObject
{
    Q_OBJECT

    std::unique_ptr<HumanEditor> m_editor;
    // Looked up on each call, so it stays valid when a test replaces the editor.
    editActionWindow *ui() { return formOf(m_editor); }
    // Refers to the live model, so it sees edits and undos at once. The index is not checked and
    // must name an existing page.
    ActionModel::ActionPage_t &page(int p_index) { return *m_editor->model()->pages[p_index]; }

    void makeEditor(int p_type)
    {
        // The type is set before construction because the servo group depends on it: the tests
        // below find a HumanServeGroup for type 20 and a ServeGroupWidget for type 4.
        CommonHelper::instance()->setControllerType(p_type, false);
        m_editor = std::make_unique<HumanEditor>();
        m_editor->resize(1400, 860);
        m_editor->show();
        // Cell positions come from the laid-out window, so it has to be on screen before a test
        // clicks in it.
        QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    }

private slots:
    void init() { makeEditor(20); }
    void cleanup() { m_editor.reset(); }

    // A new editor holds one unnamed page without steps. With no step to edit, the servo group is
    // disabled, and building the editor does not count as a change.
    void newEditor()
    {
        QCOMPARE(ui()->tableWidget_page->rowCount(), 1);
        QCOMPARE(ui()->tableWidget_page->item(0, 0)->text(), QStringLiteral("1"));
        QCOMPARE(ui()->tableWidget_page->item(0, 1)->text(), QString());
        QCOMPARE(ui()->tableWidget_page->item(0, 2)->text(), QStringLiteral("0"));
        QCOMPARE(ui()->tableWidget_action->rowCount(), 0);
        QVERIFY(!serveGroupOf(m_editor)->isEnabled());
        QVERIFY(!m_editor->isModified());
        // Found by object name, so renaming the splitter in the editor breaks this test. The servo
        // group has to sit inside the third pane.
        auto *splitter = m_editor->findChild<QSplitter *>(QStringLiteral("editActionWindow_Splitter"));
        QCOMPARE(splitter->count(), 3);
        QVERIFY(splitter->widget(2)->isAncestorOf(serveGroupOf(m_editor)));
        QVERIFY(ui()->groupBox_3->isHidden());
    }

    // Without a robot a new step comes from defaults with all 20 servos, and one undo takes back
    // one step.
    void addStepsUpToTheLimit()
    {
        // One click more than the limit. The ninth must add neither a step nor an undo command, so
        // the model, the table and the stack all stop at 8.
        for (int i = 0; i < 9; ++i)
            QTest::mouseClick(ui()->btn_add, Qt::LeftButton);
        QCOMPARE(ui()->tableWidget_action->rowCount(), HumanEditor::kMaxSteps);
        QCOMPARE(page(0).steps.size(), 8);
        QCOMPARE(page(0).steps.first().serves.size(), 20);
        // Step labels count from 1, so row 7 ends in 8.
        QCOMPARE(ui()->tableWidget_action->item(7, 0)->text(), TRText::instance()->text("k_steps") + "8");
        QVERIFY(serveGroupOf(m_editor)->isEnabled());
        QVERIFY(m_editor->isModified());
        QCOMPARE(undoStackOf(m_editor)->count(), 8);
        undoStackOf(m_editor)->undo();
        QCOMPARE(page(0).steps.size(), 7);
        QCOMPARE(ui()->tableWidget_action->rowCount(), 7);
    }

    // Mirroring swaps the values of a left and right servo pair and flips their signs: servo 1 at
    // -10 and servo 2 at 30 become servo 1 at -30 and servo 2 at 10. One undo must bring back both
    // the model and the shown values.
    void mirrorAndUndo()
    {
        QVERIFY(m_editor->load(twoPages()));
        clickCell(ui()->tableWidget_page, 0, 1);
        clickCell(ui()->tableWidget_action, 0, 0);
        // The step is shown with all 20 entries once selected.
        QCOMPARE(page(0).steps[0].serves.size(), 2);
        // Selecting the step left its two stored entries as they were. The cast gives access to
        // the per-servo fields, which are asked for by servo number, while serves is indexed from
        // 0.
        auto *body = qobject_cast<HumanServeGroup *>(serveGroupOf(m_editor));
        QVERIFY(body);
        QCOMPARE(body->edit(2)->value(), 30.0);
        QTest::mouseClick(ui()->lrSwitchingButton, Qt::LeftButton);
        const ActionModel::ActionStep_t &mirrored = page(0).steps[0];
        QCOMPARE(mirrored.serves[0].Id, 1);
        QCOMPARE(mirrored.serves[0].Value, -30.0);
        QCOMPARE(mirrored.serves[1].Value, 10.0);
        QCOMPARE(body->edit(1)->value(), -30.0);
        QVERIFY(m_editor->isModified());
        // The button may become enabled on a later event loop pass, and a click on a disabled
        // button would do nothing.
        QTRY_VERIFY(toolBarOf(m_editor)->undoButton()->isEnabled());
        QTest::mouseClick(toolBarOf(m_editor)->undoButton(), Qt::LeftButton);
        QCOMPARE(page(0).steps[0].serves[0].Value, -10.0);
        QCOMPARE(page(0).steps[0].serves[1].Value, 30.0);
        QCOMPARE(body->edit(2)->value(), 30.0);
    }

    // A read-back is shown beside the step and changes nothing stored; without one the
    // step takes the values given. Either way the tables move to that step.
    void serveRealValue_data()
    {
        // The document has pages 0 and 1, so index 2 is the first one out of range. It is tried
        // with both kinds of data.
        QTest::addColumn<bool>("hasRealValue");
        QTest::addColumn<int>("pageIndex");
        QTest::newRow("robot's positions") << true << 1;
        QTest::newRow("step values") << false << 1;
        QTest::newRow("no such page") << true << 2;
        QTest::newRow("no such page, step values") << false << 2;
    }
    void serveRealValue()
    {
        QFETCH(bool, hasRealValue);
        QFETCH(int, pageIndex);
        QVERIFY(m_editor->load(twoPages()));
        // Starts from page 0, so that a move of the tables to page 1 can be seen.
        clickCell(ui()->tableWidget_page, 0, 1);
        clickCell(ui()->tableWidget_action, 0, 0);
        auto *body = qobject_cast<HumanServeGroup *>(serveGroupOf(m_editor));
        QVERIFY(body);
        const QString shownBefore = body->edit(3)->realValueLabel()->text();
        // A copy, not a reference, since the call below may change the model's step.
        const ActionModel::ActionStep_t stored = page(1).steps[0];
        // Created after the load and the clicks, so it counts just the signals that the call
        // itself causes.
        QSignalSpy changed(m_editor.get(), &HumanEditor::dataChanged);

        // Differs from the stored step in both duration (700 against 300) and servo 3's value (40
        // against 12.5), so an unwanted write would show.
        const ActionModel::ActionStep_t given = stepWith({{3, 40}}, 700);
        actions::RobotInfo_t info;
        info.positions = {{3, 512}};
        m_editor->setServeRealValue(pageIndex, 0, given, info, hasRealValue);

        // A page out of range is ignored as a whole: no signal, no move of the selection, no
        // stored change and no new read-back text.
        if (pageIndex > 1) {
            QCOMPARE(changed.count(), 0);
            QCOMPARE(ui()->tableWidget_page->currentRow(), 0);
            QCOMPARE(page(1).steps[0].duration, stored.duration);
            QCOMPARE(body->edit(3)->realValueLabel()->text(), shownBefore);
            return;
        }
        // The signal comes once in both cases, even when the values are just shown and nothing is
        // stored.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(ui()->tableWidget_page->currentRow(), 1);
        QCOMPARE(ui()->tableWidget_action->currentRow(), 0);
        if (hasRealValue) {
            // Position 512 is the middle of the range and reads as 0 degrees. The trailing space
            // belongs to the label's text.
            QCOMPARE(body->edit(3)->realValueLabel()->text(), QStringLiteral("0.00 "));
            QCOMPARE(page(1).steps[0].duration, stored.duration);
            QCOMPARE(page(1).steps[0].serves.size(), stored.serves.size());
        } else {
            QCOMPARE(page(1).steps[0].duration, 700);
            QCOMPARE(body->edit(3)->value(), 40.0);
            QVERIFY(m_editor->isModified());
        }
    }

    // A step kept in another order, or with servos missing, mirrors by servo number.
    void mirrorFindsServosById()
    {
        // The values are 20, 50 and 10 for servos 2, 5 and 1. Servo 2 takes servo 1's 10 negated
        // and servo 1 takes servo 2's 20 negated, while the order of the list stays as it was.
        // Swapping by list position would pair the wrong servos.
        ActionModel::ActionStep_t step;
        for (int id : {2, 5, 1}) {
            ActionModel::Serve_t serve;
            serve.Id = id;
            serve.Value = id * 10;
            step.serves.append(serve);
        }
        m_editor->insertStep(0, 0, step);
        clickCell(ui()->tableWidget_action, 0, 0);
        page(0).steps[0].serves = step.serves;  // as read from a file, before defaults
        QTest::mouseClick(ui()->lrSwitchingButton, Qt::LeftButton);
        const QList<ActionModel::Serve_t> &serves = page(0).steps[0].serves;
        QCOMPARE(serves[0].Id, 2);
        QCOMPARE(serves[0].Value, -10.0);
        QCOMPARE(serves[2].Id, 1);
        QCOMPARE(serves[2].Value, -20.0);
        QCOMPARE(serves[1].Value, 50.0);  // servo 6 is missing: servo 5 stays
    }

    // Pasting replaces the whole target page, name, links and steps together, as a single undo
    // command, so one undo brings the old page back complete.
    void copyAndPastePage()
    {
        QVERIFY(m_editor->load(twoPages()));
        // The cell click gives the page table both its current row and the keyboard focus, which
        // the copy and paste keys act on.
        clickCell(ui()->tableWidget_page, 1, 1);
        QTest::keyClick(ui()->tableWidget_page, Qt::Key_C, Qt::ControlModifier);
        clickCell(ui()->tableWidget_page, 0, 1);
        const int before = undoStackOf(m_editor)->count();
        QTest::keyClick(ui()->tableWidget_page, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(undoStackOf(m_editor)->count(), before + 1);
        QCOMPARE(page(0).name, QStringLiteral("wave"));
        // The exit page is copied as stored and not adjusted to the new place.
        QCOMPARE(page(0).exitPage, 1);
        QCOMPARE(page(0).steps.size(), 1);
        QCOMPARE(ui()->tableWidget_page->item(0, 1)->text(), QStringLiteral("wave"));
        QCOMPARE(ui()->tableWidget_action->rowCount(), 1);
        undoStackOf(m_editor)->undo();
        QCOMPARE(page(0).name, QStringLiteral("walk"));
        QCOMPARE(page(0).steps.size(), 2);
        QCOMPARE(ui()->tableWidget_page->item(0, 1)->text(), QStringLiteral("walk"));
    }

    // A pasted step goes in behind the selected one: the 1000 ms step, copied from row 1 and
    // pasted with row 0 selected, lands at index 1 and the page has three steps.
    void copyAndPasteStep()
    {
        QVERIFY(m_editor->load(twoPages()));
        clickCell(ui()->tableWidget_page, 0, 1);
        clickCell(ui()->tableWidget_action, 1, 0);
        QTest::keyClick(ui()->tableWidget_action, Qt::Key_C, Qt::ControlModifier);
        clickCell(ui()->tableWidget_action, 0, 0);
        QTest::keyClick(ui()->tableWidget_action, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(page(0).steps.size(), 3);
        QCOMPARE(page(0).steps[1].duration, 1000);
        QCOMPARE(ui()->tableWidget_action->item(1, 1)->text(), QStringLiteral("1.00"));
        // Five of these eight pastes fill the page from 3 to 8 steps, and the remaining three must
        // change nothing.
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(ui()->tableWidget_action, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(page(0).steps.size(), 8);
        QCOMPARE(ui()->tableWidget_action->rowCount(), 8);
    }

    // The cell is edited in seconds and the model keeps milliseconds. 1.15 has no exact binary
    // form, so its row checks that the conversion gives 1150 and not a neighbour.
    void moveTimeCell_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("ms");
        QTest::addColumn<QString>("shown");
        QTest::newRow("1.5") << QStringLiteral("1.5") << 1500 << QStringLiteral("1.50");
        QTest::newRow("1.15 rounds") << QStringLiteral("1.15") << 1150 << QStringLiteral("1.15");
    }
    void moveTimeCell()
    {
        QFETCH(QString, typed);
        QFETCH(int, ms);
        QFETCH(QString, shown);
        QVERIFY(m_editor->load(twoPages()));
        clickCell(ui()->tableWidget_page, 0, 1);
        QTableWidget *steps = ui()->tableWidget_action;
        // Kept in a variable so that the single and the double click hit the same point of the
        // time cell.
        const QPoint at = cellCentre(steps, 0, 1);
        QTest::mouseClick(steps->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(steps->viewport(), Qt::LeftButton, {}, at);
        // The spin box exists as a child of the table just while the cell is being edited, so null
        // means that the double click opened no editor.
        auto *spin = steps->findChild<QDoubleSpinBox *>();
        QVERIFY(spin);
        // Selects the old value so that typing replaces it and is not added to it.
        spin->selectAll();
        QTest::keyClicks(spin, typed);
        QTest::keyClick(spin, Qt::Key_Return);
        // The view commits and closes its editor on its next pass.
        QTRY_COMPARE(page(0).steps[0].duration, ms);
        QCOMPARE(steps->item(0, 1)->text(), shown);
        undoStackOf(m_editor)->undo();
        QCOMPARE(page(0).steps[0].duration, 500);
    }

    // The new page's name is empty, so the typed text needs no selection first, and the undo has
    // to lead back to an empty name in both the model and the cell.
    void renameAndUndo()
    {
        QTableWidget *pages = ui()->tableWidget_page;
        const QPoint at = cellCentre(pages, 0, 1);
        QTest::mouseClick(pages->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(pages->viewport(), Qt::LeftButton, {}, at);
        // The line edit is there once the double click has opened the cell's editor.
        auto *edit = pages->findChild<QLineEdit *>();
        QVERIFY(edit);
        QTest::keyClicks(edit, QStringLiteral("stand_up"));
        QTest::keyClick(edit, Qt::Key_Return);
        QTRY_COMPARE(page(0).name, QStringLiteral("stand_up"));
        undoStackOf(m_editor)->undo();
        QCOMPARE(page(0).name, QString());
        QCOMPARE(pages->item(0, 1)->text(), QString());
    }

    // Showing a page never rewrites its rate, and a spin-box edit counts as a change.
    void rateSurvivesShowing()
    {
        QVERIFY(m_editor->load(twoPages()));
        QVERIFY(!m_editor->isModified());
        // Goes from page to page and back, because filling the rate field for display could write
        // a rounded rate into the model and mark the document as changed.
        clickCell(ui()->tableWidget_page, 0, 1);
        clickCell(ui()->tableWidget_page, 1, 1);
        clickCell(ui()->tableWidget_page, 0, 1);
        QCOMPARE(page(0).rate, 115);
        QCOMPARE(page(1).rate, 150);
        QVERIFY(!m_editor->isModified());
        // The slot takes a factor and the model keeps a percentage. In double arithmetic 1.15 *
        // 100 comes out just below 115, so cutting off the fraction would store 114.
        m_editor->OnSpinRateChanged(1.15);
        QCOMPARE(page(0).rate, 115);
        // The key steps the repeat count from 1 to 2. Such an edit marks the document as modified
        // but puts nothing on the undo stack.
        QTest::keyClick(ui()->spinBox_repeat, Qt::Key_Up);
        QCOMPARE(page(0).repeatTimes, 2);
        QVERIFY(m_editor->isModified());
        QCOMPARE(undoStackOf(m_editor)->count(), 0);
        QByteArray saved;
        m_editor->save(saved);
        QVERIFY(!m_editor->isModified());
        // The space after the colon is part of the saved form, so this check depends on how the
        // JSON is laid out.
        QVERIFY(saved.contains("\"repeattimes\": 2"));
    }

    // A document with a newer version is refused, yet saving hands back its exact bytes until the
    // user edits something, so opening and saving does not destroy it.
    void refusedDocumentKeepsItsBytes()
    {
        const QByteArray newer = R"({"version":2,"actions":[]})";
        QString shown;
        // Has to come before load, which shows the message box and does not return until it is
        // closed.
        closeNextMessageBox(&shown);
        QVERIFY(!m_editor->load(newer));
        QCOMPARE(shown, TRText::instance()->text("k_please_upgrade_the_software"));
        QCOMPARE(ui()->tableWidget_page->rowCount(), 1);
        QByteArray saved;
        m_editor->save(saved);
        QCOMPARE(saved, newer);
        // The first edit ends the keeping of the old bytes: from here on the editor saves its own
        // pages as version 1.
        QTest::mouseClick(ui()->btn_add, Qt::LeftButton);
        m_editor->save(saved);
        QVERIFY(saved.contains("\"version\": 1"));
        m_editor->clear();
        m_editor->save(saved);
        QVERIFY(saved != newer);
    }

    // Loading selects the last page, so the step table shows the single step of "wave". A loaded
    // page counts as having its values read, and clear leads back to one empty page with an empty
    // undo stack.
    void loadShowsLastPage()
    {
        QVERIFY(m_editor->load(twoPages()));
        QCOMPARE(ui()->tableWidget_page->rowCount(), 2);
        QCOMPARE(ui()->tableWidget_page->currentRow(), 1);
        QCOMPARE(ui()->tableWidget_action->rowCount(), 1);
        QCOMPARE(page(0).valuesRead, 1);
        QVERIFY(!m_editor->isModified());
        m_editor->clear();
        QCOMPARE(ui()->tableWidget_page->rowCount(), 1);
        QCOMPARE(ui()->tableWidget_action->rowCount(), 0);
        QCOMPARE(undoStackOf(m_editor)->count(), 0);
    }

    // Loading set valuesRead to 1. Taking away the page's last step must reset it to 0, the state
    // in which a connected editor reads the robot's pose for the next first step.
    void removeLastStepForgetsReadValues()
    {
        QVERIFY(m_editor->load(twoPages()));
        clickCell(ui()->tableWidget_page, 1, 1);
        clickCell(ui()->tableWidget_action, 0, 0);
        QTest::mouseClick(ui()->btn_del, Qt::LeftButton);
        QCOMPARE(page(1).steps.size(), 0);
        QCOMPARE(page(1).valuesRead, 0);
    }

    // Moving the 1000 ms step up puts it before the 500 ms one, and the selection follows it to
    // row 0. One undo restores the order.
    void stepMoveAndUndo()
    {
        QVERIFY(m_editor->load(twoPages()));
        clickCell(ui()->tableWidget_page, 0, 1);
        clickCell(ui()->tableWidget_action, 1, 0);
        QTest::mouseClick(ui()->btn_up, Qt::LeftButton);
        QCOMPARE(page(0).steps[0].duration, 1000);
        // A moved row shows its time as 1, while a pasted one shows 1.00 for the same 1000 ms.
        // Both texts are pinned by these tests.
        QCOMPARE(ui()->tableWidget_action->item(0, 1)->text(), QStringLiteral("1"));
        QCOMPARE(ui()->tableWidget_action->currentRow(), 0);
        undoStackOf(m_editor)->undo();
        QCOMPARE(page(0).steps[0].duration, 500);
        QCOMPARE(page(0).steps[1].duration, 1000);
    }

    // Typing 4 and then 5 changes the value twice, but the edits of one servo merge into a single
    // command, so one undo goes from 45 back to 0 and does not stop at 4.
    void servoEditsMergeIntoOneUndo()
    {
        QTest::mouseClick(ui()->btn_add, Qt::LeftButton);
        auto *body = qobject_cast<HumanServeGroup *>(serveGroupOf(m_editor));
        // Adding the step has already pushed a command, so the count is compared with this and not
        // with zero.
        const int before = undoStackOf(m_editor)->count();
        QLineEdit *field = body->edit(4)->lineEdit();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("45"));
        QCOMPARE(page(0).steps[0].serves[3].Value, 45.0);
        QCOMPARE(undoStackOf(m_editor)->count(), before + 1);
        // Sent to the field, where a line edit would undo its own text. The check on the model
        // shows that the editor's undo ran.
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(page(0).steps[0].serves[3].Value, 0.0);
        QCOMPARE(body->edit(4)->value(), 0.0);
    }

    // Types 4 and 14: select-all on the lock column, then one undo, restores exactly
    // the servos it changed.
    void selectAllEnableUndo()
    {
        // The type 20 editor from init goes first, so that two editors never exist together while
        // the controller type changes.
        m_editor.reset();
        makeEditor(4);
        auto step = stepWith({});
        // Index 2 is servo 3, the one servo that the select-all has to change.
        step.serves[2].enabled = false;
        m_editor->insertStep(0, 0, step);
        // Drops the insertion from the stack, so the undo below can take back just the select-all.
        undoStackOf(m_editor)->clear();
        clickCell(ui()->tableWidget_action, 0, 0);
        auto *table = qobject_cast<ServeGroupWidget *>(serveGroupOf(m_editor));
        QVERIFY(table);
        QHeaderView *header = table->tableWidget_motor->horizontalHeader();
        // A point 5 pixels into the first column at half the header's height, in the coordinates
        // of the header's viewport.
        const QPoint lock(header->sectionViewportPosition(0) + 5, header->height() / 2);
        QTest::mousePress(header->viewport(), Qt::LeftButton, {}, lock);
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, lock);
        for (const ActionModel::Serve_t &serve : page(0).steps[0].serves)
            QVERIFY(serve.enabled);
        undoStackOf(m_editor)->undo();
        // Servo 3 is off again and the others stay on, so the undo restores the former states and
        // does not simply switch everything off.
        for (const ActionModel::Serve_t &serve : page(0).steps[0].serves)
            QCOMPARE(serve.enabled, serve.Id != 3);
    }
};

// Supplies main with a QApplication. The moc file is included below because a class with Q_OBJECT
// is defined in this source file.
QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
