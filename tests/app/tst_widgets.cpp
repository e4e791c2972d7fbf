/*
 * Exercises the shared widgets and services one by one: animated dialogs, toasts, the drag helper,
 * the tips bar, the flow layout, the mini map, the tool box, calls handed to the GUI thread, and
 * the media player's wait. Much of this finishes only while events are processed, so the tests
 * either wait on a signal or poll with the QTRY macros. Dialogs and the tool box meet through the
 * notification center: a closing dialog posts an event, and whoever observes it sets the point the
 * dialog shrinks to. Parts that need no animation are checked with plain coordinates worked out
 * from the sizes set in the test.
 */
#include "application.h"
#include "flowlayout.h"
#include "mediaplayer.h"
#include "notificationcenter.h"
#include "notificationwidget.h"
#include "tipsbar.h"
#include "toolbox.h"
#include "widgetmover.h"
#include "zvbutton.h"
#include "zvdialog.h"
#include "minimap.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QtConcurrent>
#include <QtTest>

#include <atomic>

// Stands for the monitors' chart window, which the tool box knows by its class name.
class ChartView : public zvDialog
{
    Q_OBJECT
public:
    using zvDialog::zvDialog;
};

// The tests keep no members; what they share is process-wide, namely the notification center, the
// current toast and the media player, so a test that registers or creates one of these removes it
// again.
class TestWidgets : public QObject
{
    Q_OBJECT

private slots:
    void dialogDuration_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("ms");
        // The rows agree with one millisecond per 5 px, held between 50 and 500: 1000 px gives
        // 200, 100 px would give 20 and is raised to 50, and 5000 px would give 1000 and is cut to
        // 500.
        QTest::newRow("1000 px") << QPoint(0, 0) << QPoint(1000, 0) << 200;
        QTest::newRow("100 px") << QPoint(0, 0) << QPoint(0, 100) << 50;
        QTest::newRow("5000 px") << QPoint(0, 0) << QPoint(3000, 4000) << 500;
        QTest::newRow("none") << QPoint(7, 7) << QPoint(7, 7) << 50;
    }

    void dialogDuration()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(int, ms);
        QCOMPARE(zvDialog::animationDuration(from, to), ms);
    }

    void dialogHideThenShowRestoresGeometry()
    {
        QWidget host;
        host.resize(800, 600);
        host.show();
        zvDialog dialog(&host);
        dialog.setGeometry(200, 100, 300, 200);
        dialog.show();
        // The spy is connected before the animation starts, so the finishing signal cannot be
        // missed.
        QSignalSpy hidden(&dialog, &zvDialog::animationHideFinished);
        dialog.hideAnimated(dialog.mapToGlobal(QPoint(0, 0)));
        // A show request during the hide animation is ignored.
        dialog.showAnimated();
        QVERIFY(hidden.wait(2000));
        QVERIFY(!dialog.isVisible());
        // The hidden dialog is left at its shrunken size, which is why the real size has to be
        // kept apart in homeSize().
        QCOMPARE(dialog.size(), QSize(10, 10));
        QCOMPARE(dialog.homeSize(), QSize(300, 200));

        QSignalSpy shown(&dialog, &zvDialog::animationShowFinished);
        // The dialog grows from the given point, yet must end at the place and size it had before
        // it was hidden.
        dialog.showAnimated(QPoint(0, 0));
        QVERIFY(shown.wait(2000));
        QCOMPARE(dialog.size(), QSize(300, 200));
        QCOMPARE(dialog.pos(), QPoint(200, 100));
    }

    void dialogClosePostsHidePoint()
    {
        zvDialog dialog;
        dialog.show();
        zvDialog *seen = nullptr;
        auto *observer = notification::NotificationCenter::instance()->addObserver(
            notification::sTakeHidePointEventId, [&](const notification::Event &p_event) {
                // The event carries the dialog as a QVariant; it is read as a QObject pointer and
                // then cast back, which gives null for an object of another class.
                seen = qobject_cast<zvDialog *>(p_event.m_params.value("zvDialog").value<QObject *>());
                seen->setHidePoint(QPoint(5, 5));
            });
        QTest::mouseClick(dialog.closeButton(), Qt::LeftButton);
        // The lambda refers to locals of this function while the center lives on, so the observer
        // has to go before the function returns.
        observer->remove();
        QCOMPARE(seen, &dialog);
        // The observer's point is already in place right after the click, which shows that the
        // event is delivered during the click and not queued.
        QCOMPARE(dialog.hidePoint(), QPoint(5, 5));
        // The dialog is only on its way out at this moment: closing starts the hide animation
        // instead of hiding at once.
        QVERIFY(dialog.isAnimating());
    }

    void toastGeometryAndModes()
    {
        QWidget host;
        host.resize(1000, 600);
        host.show();
        // The third argument is the mode: 1 goes away by itself, 2 stays until its button is
        // pressed.
        NotificationWidget *first = NotificationWidget::showMessage(QString(), "one", 1, &host);
        QCOMPARE(first->width(), 800);
        // The height shrinks as the pixel ratio grows: 160 at ratio 1, 106 at 1.5 after the cut to
        // int, and 80 at 2.
        QCOMPARE(first->height(), int(2 / qApp->devicePixelRatio() * 80));
        // Its second starts once it has slid into place.
        QTRY_VERIFY(first->hasHideTimer());
        QCOMPARE(NotificationWidget::current(), first);

        // Toasts delete themselves, so the raw pointer must not be used after this point; the
        // guard tells when the object is gone.
        QPointer<NotificationWidget> firstGuard(first);
        NotificationWidget *second = NotificationWidget::showMessage("title", "two", 2, &host);
        QCOMPARE(NotificationWidget::current(), second);
        QVERIFY(!second->hasHideTimer());
        // The first one slides out and goes; the mode-2 toast waits for its button.
        QTRY_VERIFY_WITH_TIMEOUT(firstGuard.isNull(), 2000);
        // Leaves time for any late clean-up of the first toast, which must not clear current() now
        // that it names the second.
        QTest::qWait(300);
        QCOMPARE(NotificationWidget::current(), second);
        auto *ok = second->findChild<QPushButton *>("NotificationWidget_okButton");
        QVERIFY(ok);
        QPointer<NotificationWidget> secondGuard(second);
        QTest::mouseClick(ok, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(secondGuard.isNull(), 2000);
    }

    void toastEmptyTitleShowsNoticeOnly()
    {
        QWidget host;
        host.resize(500, 400);
        NotificationWidget *toast = NotificationWidget::showMessage(QString(), "text", 1, &host);
        // The host is never shown, so isVisible() would be false for both labels. isVisibleTo()
        // tells whether a label would show once the toast does.
        QVERIFY(!toast->findChild<QLabel *>("NotificationWidget_titleLable")->isVisibleTo(toast));
        QVERIFY(toast->findChild<QLabel *>("NotificationWidget_noticeLable")->isVisibleTo(toast));
        delete toast;
    }

    void toastUnderMouseStays()
    {
        QWidget host;
        host.resize(500, 400);
        NotificationWidget *toast = NotificationWidget::showMessage(QString(), "text", 1, &host);
        // The enter and leave events are sent by hand, so the result does not depend on where the
        // real pointer is.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(toast, &enter);
        QVERIFY(!toast->hasHideTimer());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(toast, &leave);
        // Leaving starts the timer at once; no event loop has run since the toast was made, so the
        // timer does not come from the end of the slide.
        QVERIFY(toast->hasHideTimer());
        delete toast;
    }

    void moverDragsWithAnyButton()
    {
        QWidget host;
        host.resize(600, 400);
        QWidget window(&host);
        window.setGeometry(100, 100, 200, 100);
        host.show();
        new WidgetMover(&window);
        QTest::mousePress(&window, Qt::RightButton, {}, QPoint(10, 10));
        // Built by hand to state that the right button is held: a move has no button of its own,
        // only the set of pressed ones. The pointer goes from (10, 10) to (40, 30), so the window
        // moves by (30, 20), from (100, 100) to (130, 120).
        QMouseEvent move(QEvent::MouseMove, QPoint(40, 30), window.mapToGlobal(QPoint(40, 30)), Qt::NoButton,
                         Qt::RightButton, {});
        QCoreApplication::sendEvent(&window, &move);
        QTest::mouseRelease(&window, Qt::RightButton, {}, QPoint(40, 30));
        QCOMPARE(window.pos(), QPoint(130, 120));
    }

    void tipsBarSitsAtBottom()
    {
        QWidget host;
        host.resize(300, 200);
        TipsBar tip(&host);
        tip.showTip("hello");
        // The bar spans the host's width and takes the bottom 40 px: 200 - 40 = 160.
        QCOMPARE(tip.geometry(), QRect(0, 160, 300, 40));
        QVERIFY(tip.isVisibleTo(&host));
        QTRY_VERIFY_WITH_TIMEOUT(!tip.isVisibleTo(&host), 3000);
    }

    void flowLayoutWraps()
    {
        QWidget host;
        auto *layout = new FlowLayout(&host, 0, 5, 5);
        for (int i = 0; i < 3; ++i) {
            auto *w = new QWidget;
            w->setFixedSize(100, 20);
            layout->addWidget(w);
        }
        // Narrower than one item: every item alone on a line, never an empty line first.
        QCOMPARE(layout->heightForWidth(50), 3 * 20 + 2 * 5);
        // Two items and a gap need 100 + 5 + 100 = 205 px and fit in 210; the third would need 310
        // and starts a second line, giving 45 px.
        QCOMPARE(layout->heightForWidth(210), 2 * 20 + 5);
        // An index out of range must give null, since Qt walks a layout by counting up until
        // itemAt() returns null.
        QCOMPARE(layout->itemAt(-1), nullptr);
        QCOMPARE(layout->itemAt(3), nullptr);
        QCOMPARE(layout->takeAt(7), nullptr);
        layout->setGeometry(QRect(0, 0, 210, 100));
        // heightForWidth() only measures; setGeometry() really places the items. The third starts
        // the second line at 20 + 5 = 25.
        QCOMPARE(layout->itemAt(2)->geometry().topLeft(), QPoint(0, 25));
    }

    void miniMapFitsPicture()
    {
        // A margin of 10 px leaves 180 of the 200 px. The 400 px wide picture is scaled to 180,
        // its height follows to 90, and (200 - 90) / 2 = 55 centres it.
        QCOMPARE(MiniMap::fitPicture(QSize(200, 200), QSize(400, 200)), QRect(10, 55, 180, 90));
        MiniMap map;
        map.resize(200, 200);
        QPixmap picture(400, 200);
        map.setPixmap(picture);
        QCOMPARE(map.pictureLabel()->geometry(), QRect(10, 55, 180, 90));
    }

    void toolBoxSizeAndLineUp()
    {
        QWidget canvas;
        canvas.resize(1000, 600);
        auto *zoom = new QWidget(&canvas);
        zoom->setGeometry(900, 50, 40, 120);
        ToolBox box(&canvas);
        box.setAnchorWidget(zoom);
        zvDialog debug(&canvas);
        // Turns the dialog from a window of its own into a child inside the canvas, so the
        // positions below are canvas coordinates.
        debug.setWindowFlags(Qt::Widget);
        debug.resize(200, 300);
        zvDialog chart(&canvas);
        chart.setWindowFlags(Qt::Widget);
        chart.resize(150, 300);
        box.setDebugPanel(&debug, ":/bug.svg");
        box.setChartPanel(&chart, ":/bar-chart-line.svg");
        // The strip is 30 px wide and 30 px high per button: two panels give 60, and the third one
        // added below gives 90.
        QCOMPARE(box.size(), QSize(30, 60));
        QWidget servo;
        box.addPanel(&servo, ":/serve_info.svg");
        QCOMPARE(box.size(), QSize(30, 90));

        canvas.show();
        // Only an open debugger view takes up room. With it shown, the chart bar goes to 900 - 150
        // - 20 - 220 = 510; with it hidden, to 730.
        debug.show();
        // The chart bar lines up left of the open debugger view, 20 px apart.
        QCOMPARE(box.panelPosition(&chart), QPoint(900 - 150 - 20 - (200 + 20), 50));
        debug.hide();
        chart.hide();

        // A panel keeps the place it was first given.
        QTest::mouseClick(box.buttonOf(&chart), Qt::LeftButton);
        // The first click on a panel's button is what fixes its home place, here worked out with
        // the debugger view hidden.
        QVERIFY(chart.hasHomeGeometry());
        QCOMPARE(chart.homePosition(), QPoint(900 - 150 - 20, 50));
    }

    // The real panels are tool windows: they line up beside the strip on the screen, stay on
    // the studio's screen and move with the studio's window.
    void toolBoxPlacesToolWindowsOnScreen()
    {
        QWidget window;
        const QRect screen = window.screen()->availableGeometry();
        // Placed relative to the available area, so the expected positions hold wherever the
        // screen begins.
        window.setGeometry(screen.left() + 20, screen.top() + 20, 700, 500);
        auto *zoom = new QWidget(&window);
        zoom->setGeometry(640, 50, 40, 120);
        ToolBox box(&window);
        box.setAnchorWidget(zoom);
        zvDialog debug(&window);
        debug.resize(200, 300);
        zvDialog chart(&window);
        chart.resize(150, 300);
        // Unlike in the previous test the window flags are left alone, so positions are global
        // screen coordinates.
        QVERIFY(debug.isWindow() && chart.isWindow());
        box.setDebugPanel(&debug, ":/bug.svg");
        box.setChartPanel(&chart, ":/bar-chart-line.svg");
        window.show();
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The anchor's corner in global coordinates; each expected panel position below is counted
        // leftwards from it.
        const QPoint strip = zoom->mapToGlobal(QPoint(0, 0));
        QCOMPARE(box.panelPosition(&debug), QPoint(strip.x() - 200 - 20, strip.y()));

        QTest::mouseClick(box.buttonOf(&debug), Qt::LeftButton);
        QTRY_VERIFY(debug.isVisible());
        // Polled, because the panel is visible while it is still moving to its place.
        QTRY_COMPARE(debug.pos(), QPoint(strip.x() - 200 - 20, strip.y()));
        QCOMPARE(box.panelPosition(&chart), QPoint(strip.x() - 150 - 20 - (200 + 20), strip.y()));

        // The window moves: the open panel and the place the closed one reopens at go with it.
        QTest::mouseClick(box.buttonOf(&chart), Qt::LeftButton);
        QTRY_VERIFY(chart.isVisible());
        QTRY_COMPARE(chart.pos(), QPoint(strip.x() - 150 - 20 - (200 + 20), strip.y()));
        // A second click on the same button closes the panel. It is hidden before the window
        // moves, so that a remembered place is tested as well as an open panel.
        QTest::mouseClick(box.buttonOf(&chart), Qt::LeftButton);
        QTRY_VERIFY(!chart.isVisible());
        window.move(window.pos() + QPoint(30, 20));
        // The window system may carry out the move later, so the test first waits until the anchor
        // has really moved.
        QTRY_COMPARE(zoom->mapToGlobal(QPoint(0, 0)), strip + QPoint(30, 20));
        QTRY_COMPARE(debug.pos(), QPoint(strip.x() - 200 - 20, strip.y()) + QPoint(30, 20));
        QCOMPARE(chart.homePosition(), QPoint(strip.x() - 150 - 20 - (200 + 20), strip.y()) + QPoint(30, 20));

        // Near the screen's left edge a panel stays on the screen.
        window.move(screen.left() - 500, window.y());
        // The anchor now lies about 140 px from the screen's left edge. The chart bar would need
        // 390 px to its left with the debugger view open, so its position has to be held at the
        // edge.
        QTRY_VERIFY(zoom->mapToGlobal(QPoint(0, 0)).x() < screen.left() + 200);
        QVERIFY(box.panelPosition(&chart).x() >= screen.left());
    }

    // A timed toast is in place for its whole second before it slides away.
    void toastStaysItsWholeSecond()
    {
        QWidget window;
        window.resize(800, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QPointer<NotificationWidget> toast = NotificationWidget::showMessage(QString(), QStringLiteral("saved"), 1, &window);
        // The slide ends at y = 10, and only from then on does the toast's second count.
        QTRY_COMPARE(toast->pos().y(), 10);
        QElapsedTimer inPlace;
        inPlace.start();
        QTest::qWait(850);
        // A busy machine may wake this test late; the toast's time is only checked when it did not.
        if (inPlace.elapsed() < 950) {
            // Looked at after about 850 ms of the 1000. Polling may have noticed the arrival a
            // little late, and the gap leaves room for that.
            QVERIFY(toast);
            QCOMPARE(toast->pos().y(), 10);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!toast, 10000);
    }

    void toolBoxTellsHidePoints()
    {
        QWidget canvas;
        canvas.resize(1000, 600);
        ToolBox box(&canvas);
        box.move(950, 300);
        zvDialog debug(&canvas);
        debug.setWindowFlags(Qt::Widget);
        zvDialog chartBar(&canvas);
        chartBar.setWindowFlags(Qt::Widget);
        box.setDebugPanel(&debug, QString());
        box.setChartPanel(&chartBar, QString());
        // A fixed point that no button would be expected to have, so the last chart check can tell
        // the locator's answer from a button's corner.
        box.setChartItemLocator([](QWidget *) { return QPoint(77, 88); });
        canvas.show();
        ChartView chart;
        chart.show();

        // Posts the same event that a closing dialog does, without closing one. The observers run
        // inside post(), so hidePoint() can be read on the next line.
        const auto post = [](zvDialog *p_dialog) {
            notification::Event event(notification::sTakeHidePointEventId);
            event.m_params.insert("zvDialog", QVariant::fromValue(p_dialog));
            notification::NotificationCenter::instance()->post(event);
        };
        post(&debug);
        QCOMPARE(debug.hidePoint(), box.buttonOf(&debug)->mapToGlobal(QPoint(0, 0)));
        // A chart window goes into the chart bar's button while the bar is hidden...
        chartBar.hide();
        post(&chart);
        QCOMPARE(chart.hidePoint(), box.buttonOf(&chartBar)->mapToGlobal(QPoint(0, 0)));
        // ... and into its own entry of the open chart bar.
        chartBar.show();
        post(&chart);
        QCOMPARE(chart.hidePoint(), QPoint(77, 88));
        // Any other panel goes into the tool box itself.
        zvDialog other;
        post(&other);
        QCOMPARE(other.hidePoint(), box.mapToGlobal(QPoint(0, 0)));
    }

    void dialogDraggedByTitleNotByCloseButton()
    {
        QWidget host;
        host.resize(800, 600);
        zvDialog dialog(&host);
        dialog.setWindowFlags(Qt::Widget);
        dialog.setGeometry(100, 100, 300, 200);
        host.show();
        QWidget *title = dialog.titleBar();
        QTest::mousePress(title, Qt::LeftButton, {}, QPoint(20, 10));
        // The local point equals the press point and only the global one is shifted, by (15, 25).
        // The dialog must follow the global position, from (100, 100) to (115, 125).
        QMouseEvent move(QEvent::MouseMove, QPoint(20, 10), title->mapToGlobal(QPoint(20, 10)) + QPoint(15, 25),
                         Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&dialog, &move);
        QTest::mouseRelease(title, Qt::LeftButton, {}, QPoint(20, 10));
        QCOMPARE(dialog.pos(), QPoint(115, 125));

        auto *mover = dialog.findChild<WidgetMover *>();
        QVERIFY(mover);
        QTest::mousePress(dialog.closeButton(), Qt::LeftButton);
        // The press on the close button must stay a click; if it began a drag, the dialog could
        // move under the pointer.
        QVERIFY(!mover->isDragging());
        QTest::mouseRelease(dialog.closeButton(), Qt::LeftButton);
    }

    void callablesRunOnGuiThread()
    {
        std::atomic<bool> ran{false};
        QThread *runThread = nullptr;
        QThread *worker = QThread::create([&] {
            Application::postToMainThread([&] {
                runThread = QThread::currentThread();
                ran = true;
            });
        });
        worker->start();
        // Blocks the GUI thread with no event loop running. It returns only because
        // postToMainThread() queues the call without waiting for it to run.
        worker->wait();
        delete worker;
        // The queued call runs while this line processes events. It refers to locals of this
        // function, so the test must not go on before it has run.
        QTRY_VERIFY(ran.load());
        QCOMPARE(runThread, qApp->thread());

        int count = 0;
        Application::runLater(10, [&] { ++count; });
        Application::runLater(10, [&] { ++count; });
        QTRY_COMPARE(count, 2);
        // Extra time in which a repeated call would show up: the count must stay at 2, one for
        // each request.
        QTest::qWait(50);
        QCOMPARE(count, 2);
        QCOMPARE(static_cast<Application *>(qApp)->pendingCallCount(), 0);
    }

    void mediaPlayerWaitEnds()
    {
        MediaPlayer::createInstance();
        MediaPlayer *player = MediaPlayer::instance();
        QVERIFY(player);
        std::atomic<bool> cancel{false};
        QElapsedTimer clock;
        clock.start();
        // The wait blocks its caller, so it runs on a pool thread while this one keeps going. The
        // cancel flag is atomic because the two threads share it.
        auto future = QtConcurrent::run([&] { player->waitForFinished(0, [&] { return cancel.load(); }); });
        QTest::qWait(50);
        cancel = true;
        future.waitForFinished();
        QVERIFY(clock.elapsed() < 1000);
        // A time-out ends the wait too.
        clock.restart();
        // The predicate is an empty function here, so the wait must cope with having nothing to
        // ask and end through its 30 ms limit.
        QtConcurrent::run([&] { player->waitForFinished(30, {}); }).waitForFinished();
        QVERIFY(clock.elapsed() < 1000);
        // Both waits have finished by now, so no pool thread still uses the player when it is
        // destroyed.
        MediaPlayer::destroyInstance();
        QCOMPARE(MediaPlayer::instance(), nullptr);
    }
};

int main(int argc, char **argv)
{
    // callablesRunOnGuiThread() casts qApp to Application, so the program has to be started with
    // this class and not a plain QApplication.
    Application app(argc, argv);
    TestWidgets test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_widgets.moc"
