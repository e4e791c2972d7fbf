/*
 * Drives the step editor with synthesized mouse and key events and checks the views, the model and
 * the saved document that come out. A fresh model and editor are made before each test and deleted
 * after it; showPage() puts a page into that model and has the editor show it. Pointer sends
 * gestures to the native window, so Qt itself finds the widget under the point, and choose()
 * clicks an entry of the open context menu. Tests about loading, saving or the page list build a
 * MainWidget of their own and use its model and editor instead.
 */
#include "actioneditor.h"
#include "actionitemdelegate.h"
#include "actionlist.h"
#include "actionmodel.h"
#include "mainwidget.h"
#include "servepalette.h"
#include "serveview.h"
#include "stepmessageview.h"
#include "stepview.h"
#include "testhome.h"
#include "trtext.h"
#include "zvlistview.h"

#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QtTest>

using actions::ActionModel;

namespace {

// Pointer gestures through the window, as the platform delivers them.
class Pointer
{
public:
    // Events go to the top-level window, so a widget's point is first converted to that window's
    // coordinates. Whatever widget lies on top at that point receives the event, unless a mouse
    // grab decides otherwise.
    static QPoint at(QWidget *p_widget, QPoint p_local) { return p_widget->mapTo(p_widget->window(), p_local); }
    // The handle is null until the top-level window has been created natively, so the widget's
    // window must have been shown before a gesture is sent.
    static QWindow *window(QWidget *p_widget) { return p_widget->window()->windowHandle(); }

    static void press(QWidget *p_widget, QPoint p_local, Qt::MouseButton p_button = Qt::LeftButton)
    {
        QTest::mousePress(window(p_widget), p_button, Qt::NoModifier, at(p_widget, p_local));
    }
    static void move(QWidget *p_widget, QPoint p_local)
    {
        QTest::mouseMove(window(p_widget), at(p_widget, p_local));
    }
    static void release(QWidget *p_widget, QPoint p_local, Qt::MouseButton p_button = Qt::LeftButton)
    {
        QTest::mouseRelease(window(p_widget), p_button, Qt::NoModifier, at(p_widget, p_local));
    }
    // Press and release hit the same point with no move between them, so this is a click and not a
    // drag.
    static void click(QWidget *p_widget, QPoint p_local, Qt::MouseButton p_button = Qt::LeftButton)
    {
        press(p_widget, p_local, p_button);
        release(p_widget, p_local, p_button);
    }
    // Drags from one widget's point to another's in a few moves.
    static void drag(QWidget *p_from, QPoint p_start, QWidget *p_to, QPoint p_end)
    {
        press(p_from, p_start);
        const QPoint a = at(p_from, p_start);
        const QPoint b = at(p_to, p_end);
        for (int i = 1; i <= 4; ++i)
            QTest::mouseMove(window(p_from), a + (b - a) * i / 4);
        QCoreApplication::processEvents();
        QTest::mouseRelease(window(p_from), Qt::LeftButton, Qt::NoModifier, b);
        QCoreApplication::processEvents();
    }
};

// Every servo gets angle 0 and is enabled, in the order given. For example, stepOf(500, {2, 7}) is
// a step of duration 500 without hold time that holds servos 2 and 7.
ActionModel::ActionStep_t stepOf(int p_duration, QList<int> p_serves, int p_wait = 0)
{
    ActionModel::ActionStep_t step;
    step.duration = p_duration;
    step.waitTime = p_wait;
    for (int id : p_serves)
        step.serves << ActionModel::Serve_t{id, 0.0, true};
    return step;
}

// Keeps the order of the cards, so comparing the result checks where a servo was inserted as well
// as whether it is there.
QList<int> servesOf(actions::StepView *p_view)
{
    QList<int> ids;
    for (actions::ServeView *card : p_view->serveViews())
        ids << card->serveId();
    return ids;
}

// Looks the text up at run time, so expected strings are the ones the interface itself gets for
// the key.
QString tr_(const char *p_key)
{
    return TRText::instance()->text(QLatin1String(p_key));
}

}  // namespace

class TestEditor : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test function, and again for each row
    // of a data table.
    void init();
    void cleanup();

    // Qt Test pairs a slot ending in _data with the slot of the same name and runs that one once
    // for each row.
    void dialAngle_data();
    void dialAngle();
    void dialTurnsByDragAndEdit();
    void stepCardSizeAndTime();
    void rowsWrapAtTheLimit();
    void commitKeepsHoldTimes();
    void dragServoIntoStep();
    void dragServoThatIsThere();
    void dragPastTheLastStepAddsOne();
    void doubleClickAddsAndMarksModified();
    void contextMenuDeletesAndPastes();
    void freshEditorAndClearHoldOnePage();
    void refusedDocumentShowsTheReason();
    void extremeAngleOpens_data();
    void extremeAngleOpens();
    void pageListRowsAndCommands();
    void deletingTheShownPageKeepsTheOthers();

private:
    void showPage(const QList<ActionModel::ActionStep_t> &p_steps);
    QAction *menuAction(const char *p_key) const;
    // Clicks the entry of the open step menu.
    void choose(const char *p_key);

    // Constructed with the test object, so it exists before any editor does and lasts until the
    // final test is over.
    TestHome m_home;
    // The editor and the model belong to the test: init() creates both and cleanup() deletes them.
    actions::ActionEditor *m_editor = nullptr;
    ActionModel *m_model = nullptr;
};

// The wait for exposure matters because Pointer needs a native window. If it fails here, Qt Test
// does not run the test function itself.
void TestEditor::init()
{
    m_model = new ActionModel;
    m_editor = new actions::ActionEditor;
    m_editor->setModel(m_model);
    // Tests compare and click fixed positions inside the editor, so its size is set rather than
    // left to the layout.
    m_editor->resize(1700, 900);
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor));
}

// The editor was given a pointer to the model, so it is deleted first and never outlives what it
// points to.
void TestEditor::cleanup()
{
    delete m_editor;
    delete m_model;
}

// The page goes straight into the model's list, which sends no row signal, so the editor has to be
// told the new index. The page is handed over as a raw pointer and is not deleted here.
void TestEditor::showPage(const QList<ActionModel::ActionStep_t> &p_steps)
{
    auto *page = new ActionModel::ActionPage_t;
    page->steps = p_steps;
    m_model->pages.append(page);
    m_editor->showPage(m_model->pages.size() - 1);
    // Lets posted layout and show events run, so that the step views have their final geometry
    // before a test measures or clicks them.
    QCoreApplication::processEvents();
}

// Finds an entry by its translated text. Hidden entries are found too, which lets a test check
// that one is not visible; null means that the menu has no such entry at all.
QAction *TestEditor::menuAction(const char *p_key) const
{
    for (QAction *action : m_editor->menu()->actions()) {
        if (action->text() == tr_(p_key))
            return action;
    }
    return nullptr;
}

// The menu must be open already. A failed check returns from this helper only: the test is marked
// as failed, but the calling function goes on.
void TestEditor::choose(const char *p_key)
{
    QMenu *menu = m_editor->menu();
    QVERIFY(menu->isVisible());
    // actionGeometry() is in the menu's own coordinates, so the click is sent to the menu and not
    // through Pointer. A real click also closes the menu, which trigger() would not do.
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(menuAction(p_key)).center());
    QTRY_VERIFY(!menu->isVisible());
}

// Angles count clockwise from straight up, with the left half negative.
void TestEditor::dialAngle_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("angle");
    // A card 76 wide: the dial's centre is at (38, 25).
    QTest::newRow("right") << QPoint(70, 25) << 90;
    QTest::newRow("left") << QPoint(5, 25) << -90;
    QTest::newRow("above") << QPoint(38, 2) << 0;
    // Straight down would be 180, which lies outside the dial's range, so the result stops at 150.
    QTest::newRow("below is limited") << QPoint(38, 60) << 150;
    // From the centre this point is 10 to the right and 10 up, which makes 45 degrees.
    QTest::newRow("up right") << QPoint(48, 15) << 45;
    // The centre gives no direction, so the previous angle, 17, comes back.
    QTest::newRow("centre keeps the previous") << QPoint(38, 25) << 17;
}

void TestEditor::dialAngle()
{
    QFETCH(QPoint, point);
    QFETCH(int, angle);
    // The previous angle passed in is 17, a value no other row expects, so only the centre row can
    // pass by handing it back.
    QCOMPARE(actions::ServeView::angleAt(point, 76, 17), angle);
}

void TestEditor::dialTurnsByDragAndEdit()
{
    showPage({stepOf(500, {3})});
    actions::ServeView *card = m_editor->stepViews().first()->serveViews().first();
    QSignalSpy turned(card, &actions::ServeView::rotateChanged);
    // The press is straight above the centre, which is angle 0; the move to the right then turns
    // the card to 90.
    Pointer::press(card, QPoint(38, 10));
    Pointer::move(card, QPoint(70, 25));
    Pointer::release(card, QPoint(70, 25));
    // How many signals a drag sends is not fixed, so only the last value is compared.
    QVERIFY(!turned.isEmpty());
    QCOMPARE(turned.last().first().toInt(), 90);
    QCOMPARE(card->angleEdit()->text(), QStringLiteral("90"));
    // A release right on the centre keeps the angle rather than turning to nowhere.
    Pointer::click(card, QPoint(38, 25));
    QCOMPARE(card->angle(), 90);

    // Drops the signals of the drag, so that the counts below come from the text field alone.
    turned.clear();
    QLineEdit *edit = card->angleEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("200"));
    QTest::keyClick(edit, Qt::Key_Return);
    // 200 is refused by the field's validator. QLineEdit does not report Return or the end of
    // editing for such text, so no turn is signalled.
    QVERIFY(!edit->hasAcceptableInput());
    QCOMPARE(turned.count(), 0);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("45"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(turned.count(), 1);
    QCOMPARE(turned.first().first().toInt(), 45);
    // The signal alone is not enough: the servo data that the card hands out must carry the new
    // angle too.
    QCOMPARE(card->serve().Value, 45.0);
}

void TestEditor::stepCardSizeAndTime()
{
    showPage({stepOf(500, {1, 2, 3})});
    actions::StepView *view = m_editor->stepViews().first();
    // The widths fit 20 plus 96 for each servo: 20 + 3 * 96 = 308, and with a fourth servo 20 + 4
    // * 96 = 404.
    QCOMPARE(view->sizeHint().width(), 308);
    // Palette cards start at servo 1, so index 3 is servo 4, which this step does not hold yet.
    QVERIFY(view->addServe(m_editor->palette()->cards().at(3), true));
    QCOMPARE(view->sizeHint().width(), 404);
    view->removeMarker();

    QSignalSpy changed(view, &actions::StepView::dataChanged);
    QLineEdit *time = view->timeEdit();
    time->setFocus();
    time->selectAll();
    QTest::keyClicks(time, QStringLiteral("1200"));
    QTest::keyClick(time, Qt::Key_Return);
    QCOMPARE(changed.count(), 1);
    ActionModel::ActionStep_t step;
    // step() fills the structure passed in, so this reads the duration back as the view would hand
    // it to the model.
    view->step(step);
    QCOMPARE(step.duration, 1200);
    // A second Return leaves the value at 1200, and a value that did not change must not be
    // reported again.
    QTest::keyClick(time, Qt::Key_Return);
    QCOMPARE(changed.count(), 1);
}

// The first row takes eleven cards of one servo each: index 10 is still at y 20, while index 11
// starts the next row at (20, 200). Numbers run on across rows, so index 15 is step 16.
void TestEditor::rowsWrapAtTheLimit()
{
    QList<ActionModel::ActionStep_t> steps;
    for (int i = 0; i < 16; ++i)
        steps << stepOf(500, {1});
    showPage(steps);
    const QList<actions::StepView *> views = m_editor->stepViews();
    QCOMPARE(views.at(10)->geometry().y(), 20);
    QCOMPARE(views.at(11)->geometry().topLeft(), QPoint(20, 200));
    QCOMPARE(views.at(15)->number(), 16);
}

// commit() writes the step views back into the model's page, so a value the views failed to carry
// would be lost at this point. The hold time of 300 must survive although nothing in the test
// edits it.
void TestEditor::commitKeepsHoldTimes()
{
    showPage({stepOf(500, {1}, 300), stepOf(700, {2}, 0)});
    m_editor->commit();
    QCOMPARE(m_model->pages.first()->steps.at(0).waitTime, 300);
    QCOMPARE(m_model->pages.first()->steps.at(1).duration, 700);
}

void TestEditor::dragServoIntoStep()
{
    showPage({stepOf(500, {2, 7})});
    actions::StepView *view = m_editor->stepViews().first();
    QSignalSpy changed(m_editor, &actions::ActionEditor::dataChanged);
    // Index 4 of the palette is servo 5, which belongs between the two servos already in the step.
    actions::ServeView *servo5 = m_editor->palette()->cards().at(4);
    const int before = view->sizeHint().width();

    // While over the step, the marker sits between servos 2 and 7.
    Pointer::press(servo5, QPoint(38, 50));
    // The pointer moves a little on the card itself before it jumps to the step, so the drag has a
    // start inside the palette.
    Pointer::move(servo5, QPoint(40, 52));
    Pointer::move(view, QPoint(60, 60));
    QVERIFY(view->markerShown());
    // x = 116 is the second slot: the left margin of 20 plus one servo slot of 96.
    QCOMPARE(view->findChild<QLabel *>(QStringLiteral("StepView_insertPoint"))->geometry().x(), 20 + 96);
    Pointer::release(view, QPoint(60, 60));
    QCoreApplication::processEvents();

    QCOMPARE(servesOf(view), (QList<int>{2, 5, 7}));
    QCOMPARE(view->sizeHint().width(), before + 96);
    // The spy has been listening since before the press, so showing the marker must not have
    // counted as a change; only the drop does.
    QCOMPARE(changed.count(), 1);
    QVERIFY(!view->markerShown());
}

void TestEditor::dragServoThatIsThere()
{
    showPage({stepOf(500, {2})});
    actions::StepView *view = m_editor->stepViews().first();
    Pointer::press(m_editor->palette()->cards().at(1), QPoint(38, 50));
    Pointer::move(m_editor->palette()->cards().at(1), QPoint(40, 52));
    Pointer::move(view, QPoint(40, 60));
    // One message view is shared by the steps, so its parent tells which step it is shown on. It
    // has to be checked before the release, while the pointer is still over the step.
    auto *message = actions::StepMessageView::instance();
    QVERIFY(message->isVisible());
    QCOMPARE(message->parentWidget(), view);
    QCOMPARE(message->text(), tr_("k_serve") + QStringLiteral(" 2 ") + tr_("k_existed"));
    Pointer::release(view, QPoint(40, 60));
    // Dropping a servo that the step already holds leaves the step as it was, with no duplicate.
    QCOMPARE(servesOf(view), QList<int>{2});
    // The message goes away by itself. The macro keeps the event loop running while it waits, so
    // the timer behind that can fire.
    QTRY_VERIFY_WITH_TIMEOUT(!message->isVisible(), 3000);
}

void TestEditor::dragPastTheLastStepAddsOne()
{
    showPage({stepOf(800, {1})});
    actions::StepView *last = m_editor->stepViews().last();
    QWidget *content = m_editor->content();
    // The step's geometry is relative to content(), so this point lies in the empty space 60 below
    // the only step.
    const QPoint below(40, last->geometry().bottom() + 60);
    Pointer::press(m_editor->palette()->cards().at(5), QPoint(38, 50));
    Pointer::move(m_editor->palette()->cards().at(5), QPoint(40, 52));
    Pointer::move(content, below);
    QCoreApplication::processEvents();
    QVERIFY(m_editor->placeholder()->isVisible());
    // The placeholder appears only once the pointer is past the last step, so its position can be
    // read only after that move.
    const QPoint inside = m_editor->placeholder()->geometry().center();
    Pointer::move(content, inside);
    Pointer::release(content, inside);
    QCoreApplication::processEvents();

    QCOMPARE(m_editor->stepViews().size(), 2);
    actions::StepView *added = m_editor->stepViews().last();
    // The new step has its own duration of 500 and does not take over the 800 of the step before
    // it.
    QCOMPARE(added->duration(), 500);
    QCOMPARE(servesOf(added), QList<int>{6});
    QCOMPARE(added->number(), 2);
    // The added step becomes the selected one, and the placeholder gives way to it.
    QCOMPARE(m_editor->selectedStep(), added);
    QVERIFY(!m_editor->placeholder()->isVisible());
}

void TestEditor::doubleClickAddsAndMarksModified()
{
    showPage({stepOf(500, {1}), stepOf(500, {4})});
    actions::StepView *first = m_editor->stepViews().first();
    // x 8 is left of the first servo slot, which starts at 20, so the click selects the step and
    // not a servo card.
    Pointer::click(first, QPoint(8, 140));
    QCOMPARE(m_editor->selectedStep(), first);
    // Created after the selecting click, so only the change made by the double click is counted.
    QSignalSpy changed(m_editor, &actions::ActionEditor::dataChanged);
    actions::ServeView *servo3 = m_editor->palette()->cards().at(2);
    QTest::mouseDClick(Pointer::window(servo3), Qt::LeftButton, Qt::NoModifier,
                       Pointer::at(servo3, QPoint(38, 50)));
    QCoreApplication::processEvents();
    // The servo goes into the selected step and not into the last one, which is why the page has
    // two steps and the first is selected.
    QCOMPARE(servesOf(first), (QList<int>{1, 3}));
    QCOMPARE(changed.count(), 1);
}

void TestEditor::contextMenuDeletesAndPastes()
{
    showPage({stepOf(500, {1}), stepOf(600, {2, 3})});
    QScrollArea *scroll = m_editor->scrollArea();
    actions::StepView *second = m_editor->stepViews().at(1);

    // Nothing copied yet: no paste.
    const QPoint onSecond =
        m_editor->content()->mapTo(scroll->viewport(), second->geometry().topLeft() + QPoint(8, 140));
    // Right clicks go to the scroll area's viewport, so the step's position is first mapped from
    // the content, which may be scrolled, to the viewport.
    Pointer::click(scroll->viewport(), onSecond, Qt::RightButton);
    QTRY_VERIFY(m_editor->menu()->isVisible());
    QVERIFY(!menuAction("k_paste")->isVisible());
    QVERIFY(menuAction("k_copy")->isVisible());
    QVERIFY(menuAction("k_delete")->isVisible());
    // The copy holds servos 2 and 3 and duration 600; the paste at the end is checked against
    // these.
    choose("k_copy");

    // A click on a servo card selects it; deleting the only servo of a step deletes the step.
    actions::StepView *first = m_editor->stepViews().first();
    Pointer::click(first->serveViews().first(), QPoint(38, 70));
    const QPoint onFirst =
        m_editor->content()->mapTo(scroll->viewport(), first->geometry().topLeft() + QPoint(8, 140));
    Pointer::click(scroll->viewport(), onFirst, Qt::RightButton);
    QTRY_VERIFY(m_editor->menu()->isVisible());
    // With a servo card selected, the same right click on a step offers to delete the servo in
    // place of the step.
    QVERIFY(menuAction("k_del_serve")->isVisible());
    QVERIFY(!menuAction("k_delete")->isVisible());
    QVERIFY(menuAction("k_paste")->isVisible());
    QSignalSpy changed(m_editor, &actions::ActionEditor::dataChanged);
    choose("k_del_serve");
    QCOMPARE(m_editor->stepViews().size(), 1);
    // The step left over was number 2 and is counted again from 1.
    QCOMPARE(m_editor->stepViews().first()->number(), 1);
    // Removing the servo and then its empty step may be reported more than once, so only a lower
    // limit is checked.
    QVERIFY(changed.count() >= 1);

    // Pasting over empty space far below puts the copy after the last step.
    const QPoint below = m_editor->content()->mapTo(scroll->viewport(), QPoint(40, 400));
    Pointer::click(scroll->viewport(), below, Qt::RightButton);
    QTRY_VERIFY(m_editor->menu()->isVisible());
    choose("k_paste");
    QCOMPARE(m_editor->stepViews().size(), 2);
    QCOMPARE(servesOf(m_editor->stepViews().last()), (QList<int>{2, 3}));
    // Duration and servos both come from the copied step, which also stays on the page, so the two
    // steps are now alike.
    QCOMPARE(m_editor->stepViews().last()->duration(), 600);
}

void TestEditor::freshEditorAndClearHoldOnePage()
{
    actions::MainWidget widget;
    // A new main widget starts with one page, named with the number 1, and does not count as
    // modified.
    QCOMPARE(widget.actionModel()->pages.size(), 1);
    QCOMPARE(widget.actionModel()->pages.first()->name, tr_("k_action") + QStringLiteral("1"));
    QVERIFY(!widget.isModified());
    QVERIFY(widget.button(QStringLiteral("actionToolBar_link"))->isEnabled());
    // Playing needs a link to the controller, so without one only the link button can be used.
    QVERIFY(!widget.button(QStringLiteral("actionToolBar_play"))->isEnabled());

    QVERIFY(widget.load(
        R"({"version":1,"actions":[{"name":"a","steps":[{"duration":400,"waittime":200,"serves":[{"Id":2,"Value":30,"enabled":true}]}]},{"name":"b"}]})"));
    // Loading shows the first page, which has one step; the second page has none.
    QCOMPARE(widget.stepEditor()->stepViews().size(), 1);
    QByteArray saved;
    widget.save(saved);
    // The saved bytes are read by a separate model, so the values checked have really passed
    // through the file format.
    ActionModel back;
    QVERIFY(back.read(saved));
    QCOMPARE(back.pages.size(), 2);
    QCOMPARE(back.pages.first()->steps.first().waitTime, 200);
    QCOMPARE(back.pages.first()->steps.first().serves.first().Value, 30.0);

    // Clearing leaves one page, as in a new widget, and not an empty list.
    widget.clear();
    QCOMPARE(widget.actionModel()->pages.size(), 1);
}

void TestEditor::refusedDocumentShowsTheReason()
{
    actions::MainWidget widget;
    widget.show();
    QString shown;
    // load() blocks in the message box's own event loop, so the timer has to be set beforehand. It
    // fires inside that loop, notes the text and closes the box; otherwise the test would hang.
    QTimer::singleShot(0, [&shown] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Without an open box the text stays empty, and the comparison after load() fails.
        if (!box)
            return;
        shown = box->text();
        box->accept();
    });
    QVERIFY(!widget.load(R"({"version":2,"actions":[]})"));
    QCOMPARE(shown, tr_("k_please_upgrade_the_software"));
    // After a refused document the model has no page at all, not even the one a new widget starts
    // with.
    QCOMPARE(widget.actionModel()->pages.size(), 0);
    QVERIFY(widget.stepEditor()->stepViews().isEmpty());
}

void TestEditor::extremeAngleOpens_data()
{
    // The angle is kept as text, since it is spliced into the JSON and 1e999 could not be held in
    // a double.
    QTest::addColumn<QByteArray>("angle");
    QTest::addColumn<int>("shown");
    QTest::newRow("1e308") << QByteArray("1e308") << 1000000;
    QTest::newRow("-1e308") << QByteArray("-1e308") << -1000000;
    QTest::newRow("largest double") << QByteArray("1.7976931348623157e308") << 1000000;
    // One below the smallest 32-bit integer, so the value has to be limited before it is converted
    // to int.
    QTest::newRow("beyond int") << QByteArray("-2147483649") << -1000000;
    // A value within the limits passes through unchanged.
    QTest::newRow("a usual angle") << QByteArray("-45") << -45;
    // An exponent no double takes is no JSON number: the document is refused.
    QTest::newRow("huge exponent") << QByteArray("1e999") << 0;
}

// A servo angle from a file, however large, opens into a card that shows it held to
// what the editor converts without fault.
void TestEditor::extremeAngleOpens()
{
    QFETCH(QByteArray, angle);
    QFETCH(int, shown);
    actions::MainWidget widget;
    widget.show();
    // Closes the message box that the refused row opens inside load(). In the other rows it finds
    // no box and does nothing.
    QTimer::singleShot(0, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->accept();
    });
    const bool readable = !angle.contains("e999");
    QCOMPARE(widget.load(R"({"version":1,"actions":[{"name":"far","steps":[{"duration":500,"waittime":0,
        "serves":[{"Id":3,"Value":)" + angle + R"(,"enabled":true}]}]}]})"), readable);
    // The refused row ends here, so its expected angle of 0 is never compared.
    if (!readable) {
        QVERIFY(widget.stepEditor()->stepViews().isEmpty());
        return;
    }
    QCOMPARE(widget.stepEditor()->stepViews().size(), 1);
    // value(0) gives null for an empty list where first() would assert, so the next check can
    // report a missing card.
    actions::ServeView *card = widget.stepEditor()->stepViews().first()->serveViews().value(0);
    QVERIFY(card);
    QCOMPARE(card->serveId(), 3);
    QCOMPARE(card->angle(), shown);
    // Compared as a number, so the way the field writes a million does not matter.
    QCOMPARE(card->angleEdit()->text().toDouble(), double(shown));
}

void TestEditor::pageListRowsAndCommands()
{
    // Rows count from 0 but are shown from 1 with at least two digits: row 0 reads 01 and row 9
    // reads 10.
    QCOMPARE(actions::ActionItemDelegate::rowText(0, QStringLiteral("wave")), QStringLiteral("01    wave"));
    QCOMPARE(actions::ActionItemDelegate::rowText(9, QStringLiteral("wave")), QStringLiteral("10    wave"));

    actions::MainWidget widget;
    widget.resize(1400, 900);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    actions::ActionList *list = widget.pageList();
    ActionModel *model = widget.actionModel();
    // Two rows join the page a new widget starts with, which makes three.
    model->insertRows(1, 2);
    // With no current row, deleting and renaming have nothing to work on and must leave the three
    // pages alone.
    list->listView()->setCurrentIndex(QModelIndex());
    list->onDel();
    list->onRename();
    QCOMPARE(model->pages.size(), 3);

    // The button makes page 4 and opens its name for editing.
    QTest::mouseClick(list->newButton(), Qt::LeftButton);
    QCOMPARE(model->pages.size(), 4);
    QCOMPARE(model->pages.last()->name, tr_("k_action") + QStringLiteral("4"));
    QCOMPARE(list->listView()->currentIndex().row(), 3);
    // The name editor is a line edit created inside the list view, so finding one there shows that
    // editing has begun.
    QTRY_VERIFY(list->listView()->findChild<QLineEdit *>() != nullptr);

    // Choosing a row shows that page's steps.
    model->pages.at(1)->steps << stepOf(500, {1}) << stepOf(500, {2});
    QSignalSpy chosen(list, &actions::ActionList::currentChanged);
    const QRect row1 = list->listView()->visualRect(model->index(1, 0));
    // visualRect() is in viewport coordinates, so the click goes to the viewport and not to the
    // list view.
    QTest::mouseClick(list->listView()->viewport(), Qt::LeftButton, Qt::NoModifier, row1.center());
    QVERIFY(!chosen.isEmpty());
    QCOMPARE(chosen.last().first().toInt(), 1);
    QCOMPARE(widget.stepEditor()->currentPage(), 1);
    QCOMPARE(widget.stepEditor()->stepViews().size(), 2);
}

void TestEditor::deletingTheShownPageKeepsTheOthers()
{
    actions::MainWidget widget;
    widget.resize(1400, 900);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // The durations all differ, so a step that ended up on the wrong page can be recognized. The
    // version and several servo fields are left out, and the document still loads.
    QVERIFY(widget.load(R"({"actions":[{"name":"a","steps":[{"duration":100,"serves":[{"Id":1}]}]},)"
                        R"({"name":"b","steps":[{"duration":200,"serves":[{"Id":2}]},{"duration":300,"serves":[{"Id":3}]}]},)"
                        R"({"name":"c","steps":[{"duration":400,"serves":[{"Id":4}]}]}]})"));
    actions::ActionList *list = widget.pageList();
    ActionModel *model = widget.actionModel();
    auto clickRow = [list, model](int p_row) {
        const QRect rect = list->listView()->visualRect(model->index(p_row, 0));
        QTest::mouseClick(list->listView()->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    };

    // Page "a" shown, then deleted: page "b" keeps its own two steps.
    clickRow(0);
    QCOMPARE(widget.stepEditor()->stepViews().size(), 1);
    // Removes row 0, which is current after the click: "b" moves up to row 0 and "c" to row 1.
    list->onDel();
    QCOMPARE(model->pages.size(), 2);
    // Choosing another page must not store the deleted page's single step at row 0, where "b" now
    // stands.
    clickRow(1);
    QCOMPARE(model->pages.at(0)->name, QStringLiteral("b"));
    QCOMPARE(model->pages.at(0)->steps.size(), 2);
    QCOMPARE(model->pages.at(0)->steps.at(1).duration, 300);
    QCOMPARE(model->pages.at(1)->steps.size(), 1);

    // Page "c" shown while "b" above it goes: its views still go back into "c".
    widget.stepEditor()->stepViews().first()->timeEdit()->setText(QStringLiteral("900ms"));
    // setText() does not signal the end of editing, so the slot that takes over the new time is
    // called directly.
    widget.stepEditor()->stepViews().first()->onTimeEditingFinished();
    // "c" moves from row 1 to row 0 while it is shown, so the editor has to follow the page and
    // not the old row number.
    model->removeRows(0, 1);
    QByteArray saved;
    widget.save(saved);
    ActionModel back;
    QVERIFY(back.read(saved));
    QCOMPARE(back.pages.size(), 1);
    QCOMPARE(back.pages.first()->name, QStringLiteral("c"));
    // The duration was 400 in the document; 900 shows that the edit was saved into "c" after the
    // move.
    QCOMPARE(back.pages.first()->steps.first().duration, 900);
}

// The class with Q_OBJECT is declared in a .cpp file, so the code moc generates for it has to be
// included after it.
QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
