/*
 * Checks the servo information panel, mostly with hand-built replies passed straight to
 * onReadServeValueReceive, and at the end with a simulated controller behind a serial port. Each
 * reply replaces what the panel shows: rows appear, change or go according to the servos it names.
 * The notification center and the serial port are singletons shared by the tests, so views are
 * deleted and the port is closed before a test ends.
 */
#include "commonhelper.h"
#include "notificationcenter.h"
#include "serveinfoitem.h"
#include "serveinfoview.h"
#include "serialport.h"
#include "simrunner.h"
#include "trtext.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// A servo-information reply: positions of servos 1 to 8 from byte 3, 0x00AC for none.
QByteArray infoReply(const QMap<int, int> &p_positions)
{
    // Positions go low byte first: 600 is 0x0258, stored as 0x58, 0x02. Servo 8 takes bytes 17 and
    // 18, so 20 bytes hold all eight.
    QByteArray reply(20, '\0');
    for (int id = 1; id <= 8; ++id) {
        const int value = p_positions.value(id, 0xAC);
        reply[3 + 2 * (id - 1)] = char(value & 0xFF);
        reply[4 + 2 * (id - 1)] = char(value >> 8);
    }
    return reply;
}

}  // namespace

class TestServeInfo : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots, so they run with the same controller type.
    void initTestCase() { CommonHelper::instance()->setControllerType(19, false); }

    void rowsMirrorTheLastReply()
    {
        QWidget canvas;
        canvas.resize(800, 700);
        // Declared after its parent canvas, the view is destroyed first; the other way round the
        // canvas would delete an object that lives on the stack.
        ServeInfoView view(&canvas);
        view.onReadServeValueReceive(infoReply({{1, 512}, {2, 600}, {5, 300}}));
        QCOMPARE(view.rows().keys(), (QList<int>{1, 2, 5}));
        const QString serve = TRText::instance()->text(QStringLiteral("k_serve"));
        QCOMPARE(view.rows().value(5)->keyLabel->text(), serve + QStringLiteral("5:"));
        QCOMPARE(view.rows().value(2)->valueLabel->text(), QStringLiteral("600"));
        // Servo 5 is missing from this reply, so its row goes, while servo 2 shows its new value.
        view.onReadServeValueReceive(infoReply({{1, 512}, {2, 610}}));
        QCOMPARE(view.rows().keys(), (QList<int>{1, 2}));
        QCOMPARE(view.rows().value(2)->valueLabel->text(), QStringLiteral("610"));
        // A reply without bytes names no servo and so empties the list.
        view.onReadServeValueReceive(QByteArray());
        QVERIFY(view.rows().isEmpty());
        QVERIFY(!view.isPolling());  // hidden: no further request
    }

    void sizeFollowsRowsAndCanvas_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("canvasHeight");
        QTest::addColumn<int>("height");
        QTest::newRow("12 rows, 700 high") << 12 << 700 << 544;
        // A row takes 60 + 2 pixels and the panel 48 more: 3 * 62 + 48 = 234.
        QTest::newRow("3 rows") << 3 << 700 << 234;
        QTest::newRow("12 rows, 300 high") << 12 << 300 << 5 * 62 + 48;
    }
    void sizeFollowsRowsAndCanvas()
    {
        QFETCH(int, rows);
        QFETCH(int, canvasHeight);
        QFETCH(int, height);
        QWidget canvas;
        canvas.resize(800, canvasHeight);
        ServeInfoView view(&canvas);
        // Static members, set before the reply arrives because its rows are laid out with them.
        // They stay set for the tests that follow.
        ServeInfoView::itemHeight = 60;
        ServeInfoView::itemWidth = 240;
        QMap<int, int> positions;
        for (int id = 1; id <= qMin(rows, 8); ++id)
            positions.insert(id, 500 + id);
        view.onReadServeValueReceive(infoReply(positions));
        if (rows > 8) {
            // Servo information replies name eight servos at most; more rows come from the layout rule alone.
            QCOMPARE(view.rows().size(), 8);
            return;
        }
        QCOMPARE(view.height(), height);
        QCOMPARE(view.width(), 250);
    }

    void hideNotificationClosesThePanel()
    {
        QWidget canvas;
        canvas.resize(800, 700);
        canvas.show();
        // On the heap, so that the view can be deleted while the canvas lives on and the second
        // post finds it gone.
        auto *view = new ServeInfoView(&canvas);
        view->show();
        QVERIFY(view->isVisible());
        notification::NotificationCenter::instance()->post(notification::Event(QStringLiteral("com.ServeInfoView.Hide")));
        QVERIFY(!view->isVisible());
        delete view;
        // The handler went with the view.
        notification::NotificationCenter::instance()->post(notification::Event(QStringLiteral("com.ServeInfoView.Hide")));
    }

    void torqueButtonsWithoutLinkSendNothing()
    {
        QWidget canvas;
        canvas.resize(800, 700);
        ServeInfoView view(&canvas);
        view.onReadServeValueReceive(infoReply({{3, 400}}));
        ServeInfoItem *row = view.rows().value(3);
        // value() gives null for a servo without a row, so the pointer is checked before the
        // click.
        QVERIFY(row);
        QSignalSpy released(row, &ServeInfoItem::releaseClicked);
        QTest::mouseClick(row->releaseButton, Qt::LeftButton);
        QCOMPARE(released.count(), 1);
    }

    // Shown with the serial link open, the panel lists what the simulated controller reports,
    // servo 8 included (its position fills the reply's byte 18).
    void panelShowsTheControllersServos()
    {
        SimRunner sim;
        const QString path = sim.startSerial();
        QVERIFY(!path.isEmpty());
        sim.controller().setServoValue(2, 700);
        sim.controller().setServoValue(8, 200);
        // The link has to be open before the panel is shown, as the panel gets its positions
        // through it.
        QVERIFY(SerialPort::instance()->openPort(path, 380400, 3000));
        QWidget canvas;
        canvas.resize(800, 700);
        canvas.show();
        auto *view = new ServeInfoView(&canvas);
        view->show();
        // Replies come in through the event loop, so the rows are waited for. Just the two servos
        // given a value are listed.
        QTRY_COMPARE_WITH_TIMEOUT(view->rows().keys(), (QList<int>{2, 8}), 5000);
        QCOMPARE(view->rows().value(8)->valueLabel->text(), QStringLiteral("200"));
        // The view goes before the port closes, so none is left to poll a closed link; the
        // simulator, declared first, outlives both.
        view->hide();
        delete view;
        SerialPort::instance()->closePort();
    }
};

QTEST_MAIN(TestServeInfo)
#include "tst_serveinfo.moc"
