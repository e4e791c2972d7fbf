/*
 * Checks the main window against HID devices that stand in for a real controller: which commands
 * go out, when they go out, and what the window makes of the replies. A device is installed
 * through hidCommuncation::createInstance() before any window is built. NotingHid passes
 * everything on to the simulated controller and stamps each command payload, while ReadingHid
 * makes up its own replies. The test slots share the one instance and run in the order of their
 * declaration. The recording test replaces it with its own, so it has to stay last.
 */
#include "actioneditor.h"
#include "actionmodel.h"
#include "actionplayer.h"
#include "controllersim.h"
#include "hidcommuncation.h"
#include "mainwidget.h"
#include "motionimagebuilder.h"
#include "serveview.h"
#include "simhiddevice.h"
#include "stepview.h"
#include "testhome.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QMutex>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The simulated controller's HID side, noting when each command payload went out.
class NotingHid : public HidDevice
{
public:
    // The clock starts with the device, so the times in sent() and the value of now() count from
    // the same moment and can be subtracted.
    explicit NotingHid(ControllerSim *p_controller) : m_inner(p_controller) { m_clock.start(); }

    bool isPresent(unsigned short p_vendor, unsigned short p_product) override
    {
        return m_inner.isPresent(p_vendor, p_product);
    }
    bool open(unsigned short p_vendor, unsigned short p_product) override
    {
        return m_inner.open(p_vendor, p_product);
    }
    void close() override { m_inner.close(); }
    bool isOpen() const override { return m_inner.isOpen(); }
    bool hasError() override { return m_inner.hasError(); }
    int write(const unsigned char *p_data, std::size_t p_length) override
    {
        const QByteArray report(reinterpret_cast<const char *>(p_data), int(p_length));
        // The size check keeps report[4], the payload length, in range; the payload itself starts
        // at byte 5. The cast to quint8 matters for lengths above 127, which would turn negative
        // where char is signed.
        if (report.size() > 5 && report[1] == 0x01) {
            // Commands may be written on another thread while a test calls sent(), so the list is
            // locked. The lock is released before the report is passed on.
            QMutexLocker locker(&m_lock);
            m_sent.append({m_clock.elapsed(), report.mid(5, quint8(report[4]))});
        }
        return m_inner.write(p_data, p_length);
    }
    int readTimeout(unsigned char *p_data, std::size_t p_length, int p_ms) override
    {
        return m_inner.readTimeout(p_data, p_length, p_ms);
    }

    // Returns a copy taken under the lock, so the caller's list does not change while more
    // commands go out.
    QList<QPair<qint64, QByteArray>> sent() const
    {
        QMutexLocker locker(&m_lock);
        return m_sent;
    }
    qint64 now() const { return m_clock.elapsed(); }

private:
    SimHidDevice m_inner;
    QElapsedTimer m_clock;
    // Mutable so that sent() can lock it although it is const.
    mutable QMutex m_lock;
    QList<QPair<qint64, QByteArray>> m_sent;
};

// A controller whose servos read back their own number times ten degrees; servo 5 answers
// with a report cut short of its value.
class ReadingHid : public HidDevice
{
public:
    bool isPresent(unsigned short, unsigned short) override { return true; }
    bool open(unsigned short, unsigned short) override { return m_open = true; }
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    bool hasError() override { return false; }
    int write(const unsigned char *p_data, std::size_t p_length) override
    {
        // [00][01][seq lo][seq hi][length][payload][checksum]
        const QByteArray report(reinterpret_cast<const char *>(p_data), int(p_length));
        const QByteArray payload = report.mid(5, quint8(report[4]));
        QMutexLocker locker(&m_lock);
        payloads << payload;
        // The reply starts with 0x02, repeats the two sequence bytes of the report it answers, and
        // continues with a zero byte.
        QByteArray reply = QByteArray(1, '\x02') + report.mid(2, 2) + QByteArray(1, '\0');
        // A payload of 11 bytes that begins 02 00 00 asks for a servo's angle, with the servo's
        // number in byte 3.
        if (payload.size() == 11 && payload.startsWith(QByteArray("\x02\x00\x00", 3))) {
            const int id = quint8(payload[3]);
            const float angle = float(id * 10);
            QByteArray value(4, '\0');
            // The float's bytes are copied in the machine's own order. For servo 3 the value is
            // 30.0, which on a little-endian machine is 00 00 F0 41.
            memcpy(value.data(), &angle, 4);
            reply += QByteArray(1, char(id)) + value;
            if (id == 5)
                reply.chop(1);
        } else {
            // Other commands get a single zero byte after the header.
            reply += QByteArray(1, '\0');
        }
        m_replies << reply;
        return int(p_length);
    }
    int readTimeout(unsigned char *p_data, std::size_t p_length, int) override
    {
        QMutexLocker locker(&m_lock);
        // With no reply queued this returns 0 at once and does not wait for the timeout.
        if (m_replies.isEmpty())
            return 0;
        // Each write queues one reply and each read takes the oldest, so replies come back in the
        // order of the commands. What does not fit the caller's buffer is dropped.
        const QByteArray reply = m_replies.takeFirst();
        const int count = int(qMin<std::size_t>(p_length, std::size_t(reply.size())));
        memcpy(p_data, reply.constData(), std::size_t(count));
        return count;
    }

    QList<QByteArray> payloads;

private:
    QMutex m_lock;
    QList<QByteArray> m_replies;
    bool m_open = false;
};

// A missing button fails the test, but the check returns from this helper only, so the calling
// test goes on.
void clickButton(actions::MainWidget &p_widget, const char *p_name)
{
    QPushButton *button = p_widget.button(QLatin1String(p_name));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

}  // namespace

class TestWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void playDoesNothingUnlinked();
    void linkPlayAndStop();
    void angleChangesAreThrottled();
    void motionImageWarnsOnceAboutWhatDidNotFit();
    void recordReadsTheServosBack();

private:
    TestHome m_home;
    // The device keeps using this object. cleanupTestCase() destroys the instance while the
    // members still exist, so the controller outlives it.
    ControllerSim m_controller;
    NotingHid *m_device = nullptr;
};

// Runs once before the first test, so each MainWidget finds the instance in place.
void TestWindow::initTestCase()
{
    m_device = new NotingHid(&m_controller);
    hidCommuncation::createInstance(m_device);
}

void TestWindow::cleanupTestCase()
{
    hidCommuncation::destroyInstance();
}

void TestWindow::playDoesNothingUnlinked()
{
    actions::MainWidget widget;
    widget.show();
    QSignalSpy started(widget.player(), &actions::ActionPlayer::started);
    QPushButton *play = widget.button(QStringLiteral("actionToolBar_play"));
    play->setEnabled(true);  // as if a link had been there and gone
    QTest::mouseClick(play, Qt::LeftButton);
    // The click itself checks the button, so it has to be unchecked again when playing does not
    // start.
    QVERIFY(!play->isChecked());
    QCOMPARE(started.count(), 0);
}

void TestWindow::linkPlayAndStop()
{
    actions::MainWidget widget;
    widget.resize(1400, 900);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // The step lasts 2000, long enough for the second press on play to come while it is still
    // running.
    widget.load(
        R"({"version":1,"actions":[{"name":"a","repeattimes":1,"steps":[{"duration":2000,"waittime":0,"serves":[{"Id":1,"Value":0,"enabled":true}]}]}]})");

    clickButton(widget, "actionToolBar_link");
    QVERIFY(!widget.button(QStringLiteral("actionToolBar_link"))->isEnabled());
    QVERIFY(widget.button(QStringLiteral("actionToolBar_unlink"))->isEnabled());
    QVERIFY(widget.button(QStringLiteral("actionToolBar_play"))->isEnabled());

    QSignalSpy stopped(widget.player(), &actions::ActionPlayer::stoped);
    clickButton(widget, "actionToolBar_play");
    QVERIFY(widget.player()->isPlaying());
    QVERIFY(widget.button(QStringLiteral("actionToolBar_play"))->isChecked());
    // The player counts as playing at once, but the step view is marked later through the event
    // loop, so this check has to wait.
    QTRY_VERIFY(widget.stepEditor()->stepViews().first()->isPlaying());
    // Pressing play again stops; the button follows the player's signal.
    clickButton(widget, "actionToolBar_play");
    QCOMPARE(stopped.count(), 1);
    QVERIFY(!widget.button(QStringLiteral("actionToolBar_play"))->isChecked());
    QVERIFY(!widget.stepEditor()->stepViews().first()->isPlaying());

    clickButton(widget, "actionToolBar_unlink");
    QVERIFY(widget.button(QStringLiteral("actionToolBar_link"))->isEnabled());
    QVERIFY(!widget.button(QStringLiteral("actionToolBar_play"))->isEnabled());
}

void TestWindow::angleChangesAreThrottled()
{
    actions::MainWidget widget;
    widget.resize(1400, 900);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    widget.load(
        R"({"version":1,"actions":[{"name":"a","steps":[{"duration":500,"waittime":0,"serves":[{"Id":2,"Value":0,"enabled":true}]}]}]})");
    clickButton(widget, "actionToolBar_link");
    QSignalSpy modified(&widget, &actions::EditorBase::dataChanged);

    actions::ServeView *card = widget.stepEditor()->stepViews().first()->serveViews().first();
    QWindow *window = widget.windowHandle();
    auto at = [card](QPoint p_point) { return card->mapTo(card->window(), p_point); };
    // Linking may already have sent commands, so the test counts from here.
    const int before = m_device->sent().size();
    // Three turns of servo 2 within 100 ms: right, up-right, left.
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at(QPoint(38, 5)));
    QTest::mouseMove(window, at(QPoint(70, 25)));
    QTest::mouseMove(window, at(QPoint(48, 15)));
    // The last turn happens inside the release: its time is taken before it, so that
    // a slow build's handling of the release does not count against the delay.
    const qint64 last = m_device->now();
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at(QPoint(5, 25)));
    // Each turn is reported as a change at once; only the sending is held back, which the next
    // check confirms.
    QVERIFY(modified.count() >= 3);
    QCOMPARE(m_device->sent().size(), before);

    QTRY_COMPARE_WITH_TIMEOUT(m_device->sent().size(), before + 1, 1000);
    // Waits on after the first command, so that a second one for the earlier turns would be
    // noticed.
    QTest::qWait(300);
    const QList<QPair<qint64, QByteArray>> sent = m_device->sent().mid(before);
    // Three turns make one command, with the last angle. In its payload byte 3 is the servo's
    // number and bytes 5 and 6 are the position, low byte first.
    QCOMPARE(sent.size(), 1);
    // Servo 2 at -90 degrees: 512 + 266.4, truncated, is 778 (0x030A).
    QCOMPARE(sent.first().second.left(8), QByteArray("\x02\x00\x01\x02\x01\x0A\x03\xFF", 8));
    const qint64 delay = sent.first().first - last;
    // The lower limit shows that the command was held back after the last turn; the upper one
    // leaves room for a slow machine. A failure prints the measured delay.
    QVERIFY2(delay >= 190 && delay < 600, qPrintable(QString::number(delay)));
    QCOMPARE(widget.stepEditor()->stepViews().first()->serveViews().first()->angle(), -90);
}

void TestWindow::motionImageWarnsOnceAboutWhatDidNotFit()
{
    actions::ActionModel model;
    // 128 pages fit into the image, so the last two, p128 and p129, are left out. The warning
    // counts pages from 1 and lists them as 129 and 130.
    for (int i = 0; i < 130; ++i) {
        auto *page = new actions::ActionModel::ActionPage_t;
        page->name = QStringLiteral("p%1").arg(i);
        model.pages.append(page);
    }
    QStringList shown;
    // The warning blocks inside buildMotionImage(), so a repeating timer closes it from the box's
    // own event loop. Each box would add its text, so one entry means that both pages shared one
    // warning. The list is declared before the timer and so outlives it.
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&shown] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown << box->text();
            box->accept();
        }
    });
    closer.start(20);
    const QByteArray image = actions::buildMotionImage(&model, nullptr);
    // The image keeps its full size although two pages were left out.
    QCOMPARE(image.size(), 57536);
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.first().contains(QStringLiteral("129 (p128)")));
    QVERIFY(shown.first().contains(QStringLiteral("130 (p129)")));

    // Everything fitted: no warning.
    while (model.pages.size() > 128)
        delete model.pages.takeLast();
    actions::buildMotionImage(&model, nullptr);
    // Gives the 20 ms timer several chances to find a box that should not be there.
    QTest::qWait(60);
    QCOMPARE(shown.size(), 1);
}

void TestWindow::recordReadsTheServosBack()
{
    // The old instance has to go before a new one is created. From here on m_device must not be
    // used.
    hidCommuncation::destroyInstance();
    // The pointer is kept so that the test can look at the recorded payloads while the instance
    // exists.
    auto *device = new ReadingHid;
    hidCommuncation::createInstance(device);

    actions::MainWidget widget;
    widget.show();
    clickButton(widget, "actionToolBar_link");
    QVERIFY(widget.button(QStringLiteral("actionToolBar_record"))->isEnabled());
    const int before = widget.stepEditor()->stepViews().size();

    // Pressed: torque off for servos 1 to 16; released: read them back, record, torque on.
    clickButton(widget, "actionToolBar_record");
    QVERIFY(widget.button(QStringLiteral("actionToolBar_record"))->isChecked());
    clickButton(widget, "actionToolBar_record");
    // Recording is finished when the click returns, so the new step is there without waiting.
    QCOMPARE(widget.stepEditor()->stepViews().size(), before + 1);

    actions::ActionModel::ActionStep_t step;
    widget.stepEditor()->stepViews().last()->step(step);
    // A recorded step gets a duration of 200.
    QCOMPARE(step.duration, 200);
    QList<int> ids;
    for (const actions::ActionModel::Serve_t &serve : step.serves) {
        ids << serve.Id;
        // The simulated servos answer with ten times their number, so servo 7 has to be recorded
        // at 70.
        QCOMPARE(serve.Value, double(serve.Id * 10));
        QVERIFY(serve.enabled);
    }
    // Servo 5's reply was too short to hold a value; servo 16 is never recorded.
    QCOMPARE(ids, (QList<int>{1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));

    QList<QByteArray> enables;
    for (const QByteArray &payload : device->payloads) {
        // Torque commands have 8 bytes and begin 02 00 01, which separates them from the 11-byte
        // angle requests.
        if (payload.size() == 8 && payload.startsWith(QByteArray("\x02\x00\x01", 3)))
            enables << payload;
    }
    // Sixteen servos are switched off on the first press and on again on the second, which makes
    // 32 commands.
    QCOMPARE(enables.size(), 32);
    // Byte 3 is the servo's number and byte 5 the torque state: the first command switches servo 1
    // off, and the last switches servo 16 (0x10) on.
    QCOMPARE(enables.first(), QByteArray("\x02\x00\x01\x01\x02\x00\x00\x00", 8));
    QCOMPARE(enables.last(), QByteArray("\x02\x00\x01\x10\x02\x01\x00\x00", 8));
    clickButton(widget, "actionToolBar_unlink");
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
