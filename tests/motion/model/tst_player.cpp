/*
 * Checks how steps of servo angles become byte payloads and how playback sends them in order and
 * on time, against a controller simulated inside the test process. The payload tests call the
 * static functions of ActionChannel directly. The playback tests run an ActionPlayer on the shared
 * model while a recording device under hidCommuncation stamps the frames and replies that pass
 * through it. They note the length of that record before play, wait for the signals they need, and
 * then read only what was added since. The device stays in place for the whole run, while the
 * controller type and the model are reset before each test.
 */
#include "actionchannel.h"
#include "actionmodel.h"
#include "actionplayer.h"
#include "commonhelper.h"
#include "controllersim.h"
#include "hidcommuncation.h"
#include "simhiddevice.h"
#include "testhome.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QSignalSpy>
#include <QtTest>

using actions::ActionModel;

namespace {

// The simulated controller's HID side, stamping when each frame went out and when each
// reply came back, on one clock.
class StampedHid : public HidDevice
{
public:
    struct Stamp
    {
        // Milliseconds since the device was constructed, so only differences between stamps mean
        // anything.
        qint64 ms;
        QByteArray payload;  // written frames only: the command payload
        bool reply;
    };

    // The clock starts here and is never restarted, which keeps the stamps of all tests
    // comparable.
    explicit StampedHid(ControllerSim *p_controller) : m_inner(p_controller) { m_clock.start(); }

    bool isPresent(unsigned short p_vendor, unsigned short p_product) override
    {
        return m_inner.isPresent(p_vendor, p_product);
    }
    bool open(unsigned short p_vendor, unsigned short p_product) override { return m_inner.open(p_vendor, p_product); }
    void close() override { m_inner.close(); }
    bool isOpen() const override { return m_inner.isOpen(); }
    bool hasError() override { return m_inner.hasError(); }
    // Records the frame before passing it on, so a reply can never be stamped earlier than the
    // frame it answers.
    int write(const unsigned char *p_data, std::size_t p_length) override
    {
        // [00][01][seq lo][seq hi][length][payload][checksum]
        const QByteArray report(reinterpret_cast<const char *>(p_data), int(p_length));
        {
            // The lock covers the list alone and is released before the inner write, so a slow
            // transfer does not hold up a thread that reads the stamps.
            QMutexLocker locker(&m_lock);
            // The size test comes first because byte 4 is read next. The length byte cuts off the
            // checksum: the mode-on command has length 3, so bytes 5 to 7 are kept. A frame whose
            // second byte is not 1 is passed on without a stamp.
            if (report.size() > 5 && report[1] == 0x01)
                m_stamps.append({m_clock.elapsed(), report.mid(5, quint8(report[4])), false});
        }
        return m_inner.write(p_data, p_length);
    }
    int readTimeout(unsigned char *p_data, std::size_t p_length, int p_ms) override
    {
        // The wait happens outside the lock, otherwise a write could not be stamped while a read
        // is pending. A time-out or an error gives no positive count and leaves no stamp.
        const int count = m_inner.readTimeout(p_data, p_length, p_ms);
        if (count > 0) {
            QMutexLocker locker(&m_lock);
            m_stamps.append({m_clock.elapsed(), QByteArray(), true});
        }
        return count;
    }

    QList<Stamp> stamps() const
    {
        // Returns a copy taken under the lock, so a test can walk it while traffic goes on.
        QMutexLocker locker(&m_lock);
        return m_stamps;
    }

private:
    SimHidDevice m_inner;
    QElapsedTimer m_clock;
    mutable QMutex m_lock;
    QList<Stamp> m_stamps;
};

// Both times are in milliseconds. A serve entry is written as id, angle in degrees, and whether
// its torque is on.
ActionModel::ActionStep_t stepOf(int p_duration, int p_wait, QList<ActionModel::Serve_t> p_serves)
{
    ActionModel::ActionStep_t step;
    step.duration = p_duration;
    step.waitTime = p_wait;
    step.serves = p_serves;
    return step;
}

bool isStep(const QByteArray &p_payload)
{
    // The explicit length 2 is needed because the prefix contains a zero byte, at which a plain
    // string literal would end.
    return p_payload.size() == 54 && p_payload.startsWith(QByteArray("\x04\x00", 2));
}

}  // namespace

class TestPlayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void stepPayloads_data();
    void stepPayloads();
    void serialWrapping();
    void shortServeReplyGivesNoValue();
    void angleConversions();

    void noPageStartsAndStops();
    void repeatedPageKeepsItsSpacing();
    void nextPageChainsAndStopEnds();
    void stepsLessPageAndLinkBeyondTheEnd();
    void stopThenPlayRunsOneChain();

private:
    QList<StampedHid::Stamp> sentSince(int p_first) const;

    TestHome m_home;
    ControllerSim m_controller;
    StampedHid *m_device = nullptr;
    ActionModel m_model;
};

void TestPlayer::initTestCase()
{
    m_device = new StampedHid(&m_controller);
    // The device has to be handed over before open(), and the playback tests depend on this link
    // being open.
    hidCommuncation::createInstance(m_device);
    QVERIFY(hidCommuncation::instance()->open());
}

void TestPlayer::cleanupTestCase()
{
    hidCommuncation::destroyInstance();
}

void TestPlayer::init()
{
    // Type 1 gives the 54-byte step record that isStep() recognises. Clearing the model makes the
    // pages a test appends start at index 0 again.
    CommonHelper::instance()->setControllerType(1, false);
    m_model.clear();
}

// p_first is an index into the full record, replies included, so the list is cut first and
// filtered afterwards.
QList<StampedHid::Stamp> TestPlayer::sentSince(int p_first) const
{
    QList<StampedHid::Stamp> sent;
    for (const StampedHid::Stamp &stamp : m_device->stamps().mid(p_first)) {
        if (!stamp.reply)
            sent << stamp;
    }
    return sent;
}

// QtTest pairs this with stepPayloads() by name and runs that test once for each row added here.
void TestPlayer::stepPayloads_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("expected");

    // 1999 ms move is 199; servo 2 at 30 degrees is 512 - 88.8 = 423 (0x01A7), torque on;
    // servo 21 is skipped; the others stay at 512 with their mask bits clear.
    QByteArray step(54, '\0');
    step[0] = 0x04;
    // Times are sent in units of 10 ms with the remainder dropped: 1999 / 10 gives 199, and the
    // 300 ms wait gives 30.
    step[2] = char(199);
    step[4] = 30;
    // Servo n has its position at bytes 4 + 2n and 5 + 2n, low byte first. The loop fills bytes 6
    // to 45 with 512, which is 0x0200.
    for (int i = 0; i < 20; ++i) {
        step[6 + 2 * i] = 0x00;
        step[7 + 2 * i] = 0x02;
    }
    step[8] = char(0xA7);
    step[9] = 0x01;
    // The mask has one bit for each servo, counted from servo 1 at bit 0, so servo 2 alone gives
    // 0x02.
    step[46] = 0x02;
    step[50] = 0x01;
    step[51] = step[52] = step[53] = char(0xFF);
    QTest::newRow("step record") << 1 << step;

    // Type 20: every servo selected, positions in entry order with the plus sign.
    QByteArray batch(58, '\0');
    batch[0] = 0x02;
    batch[2] = 0x50;
    batch[3] = char(0xFF);
    batch[4] = char(0xFF);
    batch[5] = 0x0F;
    batch[9] = char(199);
    batch[11] = 30;
    // The positions follow each other from byte 13, two bytes each with the low byte first: 600 is
    // 0x0258, sent as 58 02. The place depends on the order of the entries and not on the servo
    // id.
    batch[13] = char(600 & 0xFF);  // servo 2 at 30: 512 + 88.8 = 600
    batch[14] = char(600 >> 8);
    batch[15] = char(512 & 0xFF);  // servo 21 at 0
    batch[16] = char(512 >> 8);
    batch[17] = char(600 & 0xFF);  // servo 1 at 30, off
    batch[18] = char(600 >> 8);
    QTest::newRow("type 20 batch") << 20 << batch;
}

void TestPlayer::stepPayloads()
{
    QFETCH(int, type);
    QFETCH(QByteArray, expected);
    // One step serves both rows. Its three entries cover a servo that is on, an id above 20 and a
    // servo that is off.
    const ActionModel::ActionStep_t step = stepOf(1999, 300, {{2, 30.0, true}, {21, 0.0, true}, {1, 30.0, false}});
    QByteArray payload = actions::ActionChannel::stepPayload(step, type);
    if (type != 20) {
        // Servo 1 is set too (off): position 423, no mask bit.
        expected[6] = char(0xA7);
        expected[7] = 0x01;
    }
    QCOMPARE(payload.toHex(' '), expected.toHex(' '));
}

void TestPlayer::serialWrapping()
{
    const QByteArray payload = actions::ActionChannel::stepPayload(stepOf(500, 0, {{1, 0, true}}), 19);
    const QByteArray first = actions::ActionChannel::wrapSerial(payload);
    // The header takes 4 bytes, and its last byte counts the whole packet: 54 + 4 = 58 (0x3A),
    // then 3 + 4 = 7. The second byte goes up by one per packet, so the expected 1 and 2 hold only
    // if nothing in this process has wrapped a payload earlier.
    const QByteArray second = actions::ActionChannel::wrapSerial(QByteArray("\x05\x00\x01", 3));
    QCOMPARE(first.size(), 58);
    QCOMPARE(first.left(4), QByteArray("\x01\x01\x00\x3A", 4));
    QCOMPARE(first.mid(4), payload);
    QCOMPARE(second, QByteArray("\x01\x02\x00\x07\x05\x00\x01", 7));
}

void TestPlayer::shortServeReplyGivesNoValue()
{
    int id = -1;
    float angle = -1;
    // The id is at byte 4 and the float fills bytes 5 to 8, so a reply needs 9 bytes. With 7 the
    // id could be read but the angle could not, and the caller's id must then stay untouched.
    QVERIFY(!actions::ActionChannel::parseServeReply(QByteArray("\x02\x00\x00\x00\x03\x00\x00", 7), id, angle));
    QCOMPARE(id, -1);
    QByteArray reply(9, '\0');
    reply[4] = 3;
    const float value = 42.5f;
    // Copies the float in the byte order of the machine running the test.
    memcpy(reply.data() + 5, &value, 4);
    QVERIFY(actions::ActionChannel::parseServeReply(reply, id, angle));
    QCOMPARE(id, 3);
    QCOMPARE(angle, 42.5f);
}

void TestPlayer::angleConversions()
{
    // One degree is 888 / 300 = 2.96 positions around the centre 512: 30 gives 512 + 88.8, cut to
    // 600, and -150 gives 512 - 444 = 68.
    QCOMPARE(actions::ActionChannel::angleToPosition(30.0f), 600);
    QCOMPARE(actions::ActionChannel::angleToPosition(-150.0f), 68);
    int status = -1;
    // An angle of 0 is also the valid reading at position 512, so the status is what tells a
    // position out of range from a centred servo: 1 for below, 2 for above, 0 for valid.
    QCOMPARE(actions::ActionChannel::positionToAngle(0, status), 0.0f);
    QCOMPARE(status, 1);
    QCOMPARE(actions::ActionChannel::positionToAngle(5000, status), 0.0f);
    QCOMPARE(status, 2);
    QCOMPARE(actions::ActionChannel::positionToAngle(956, status), 150.0f);
    QCOMPARE(status, 0);
}

void TestPlayer::noPageStartsAndStops()
{
    actions::ActionPlayer player;
    // The spies are attached before play() so that a signal emitted inside that call is counted
    // too.
    QSignalSpy started(&player, &actions::ActionPlayer::started);
    QSignalSpy stopped(&player, &actions::ActionPlayer::stoped);
    const int from = m_device->stamps().size();
    player.play(&m_model, -1);
    // wait() sees only signals emitted after it is entered, so this also requires that play()
    // returns before playback stops.
    QVERIFY(stopped.wait(2000));
    QCOMPARE(started.count(), 1);
    QVERIFY(!player.isPlaying());
    const QList<StampedHid::Stamp> sent = sentSince(from);
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent.at(0).payload, QByteArray("\x05\x00\x01", 3));
    QCOMPARE(sent.at(1).payload, QByteArray("\x05\x00\x00", 3));
}

void TestPlayer::repeatedPageKeepsItsSpacing()
{
    auto *page = new ActionModel::ActionPage_t;
    page->repeatTimes = 2;
    page->steps << stepOf(500, 100, {{1, 10.0, true}}) << stepOf(500, 100, {{2, -10.0, true}});
    m_model.pages.append(page);

    actions::ActionPlayer player;
    QSignalSpy changed(&player, &actions::ActionPlayer::stepChanged);
    QSignalSpy stopped(&player, &actions::ActionPlayer::stoped);
    const int from = m_device->stamps().size();
    player.play(&m_model, 0);
    QVERIFY(stopped.wait(6000));
    // Two steps played twice make four signals. The third, at index 2, is the first step of the
    // second pass and carries page 0, step 0 again.
    QCOMPARE(changed.count(), 4);
    QCOMPARE(changed.at(2), (QList<QVariant>{0, 0}));

    // Each step goes out 600 ms after the previous step's reply came back; the mode-off
    // command 600 ms after the last one.
    const QList<StampedHid::Stamp> all = m_device->stamps().mid(from);
    QList<qint64> sendTimes;
    QList<qint64> replyTimes;
    QList<QByteArray> payloads;
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i).reply)
            continue;
        payloads << all.at(i).payload;
        sendTimes << all.at(i).ms;
        qint64 reply = -1;
        // Takes the first reply after the frame. If a step went unanswered, this would pick up the
        // reply to a later frame, and the gap below would come out under the limit.
        for (int j = i + 1; j < all.size() && reply < 0; ++j) {
            if (all.at(j).reply)
                reply = all.at(j).ms;
        }
        replyTimes << reply;
    }
    QCOMPARE(payloads.size(), 6);
    QCOMPARE(payloads.first(), QByteArray("\x05\x00\x01", 3));
    QCOMPARE(payloads.last(), QByteArray("\x05\x00\x00", 3));
    // Frame 0 is mode on, 1 and 2 are the first pass, 3 and 4 the second, and 5 is mode off.
    QCOMPARE(payloads.at(1), payloads.at(3));
    QCOMPARE(payloads.at(2), payloads.at(4));
    QVERIFY(isStep(payloads.at(1)) && isStep(payloads.at(2)) && payloads.at(1) != payloads.at(2));
    QCOMPARE(quint8(payloads.at(1).at(2)), quint8(50));
    QCOMPARE(quint8(payloads.at(1).at(4)), quint8(10));
    // Starts at 2 because the first step follows the mode-on command without a step's delay.
    // Timers may fire slightly early, hence 595, and a busy machine may be late, hence 850.
    for (int i = 2; i < 6; ++i) {
        QVERIFY2(replyTimes.at(i - 1) >= 0, "a step got no reply");
        const qint64 gap = sendTimes.at(i) - replyTimes.at(i - 1);
        QVERIFY2(gap >= 595 && gap < 850, qPrintable(QStringLiteral("gap %1 before frame %2").arg(gap).arg(i)));
    }
}

void TestPlayer::nextPageChainsAndStopEnds()
{
    auto *first = new ActionModel::ActionPage_t;
    // nextPage counts pages from 1, while play() and stepChanged count from 0: 2 here leads to the
    // page at index 1. The two pages link to each other, so playback goes on until stop() is
    // called.
    first->nextPage = 2;
    first->steps << stepOf(100, 0, {{1, 0, true}});
    auto *second = new ActionModel::ActionPage_t;
    second->nextPage = 1;
    second->steps << stepOf(100, 0, {{2, 0, true}});
    m_model.pages << first << second;

    actions::ActionPlayer player;
    QSignalSpy changed(&player, &actions::ActionPlayer::stepChanged);
    QSignalSpy stopped(&player, &actions::ActionPlayer::stoped);
    player.play(&m_model, 0);
    QTRY_VERIFY_WITH_TIMEOUT(changed.count() >= 4, 3000);
    QCOMPARE(changed.at(0).at(0).toInt(), 0);
    QCOMPARE(changed.at(1).at(0).toInt(), 1);
    QCOMPARE(changed.at(2).at(0).toInt(), 0);
    QVERIFY(stopped.isEmpty());
    player.stop();
    // Checked without waiting, so stop() has to emit its signal before it returns.
    QCOMPARE(stopped.count(), 1);
    const int steps = changed.count();
    // Four times the length of a step, so a timer left running after stop() would show up as an
    // extra step.
    QTest::qWait(400);
    QCOMPARE(changed.count(), steps);
    QCOMPARE(stopped.count(), 1);
}

// A page without steps goes at once to its repeat and link decisions; a link past the
// last page ends playback at the tick after the linking page's last step.
void TestPlayer::stepsLessPageAndLinkBeyondTheEnd()
{
    auto *empty = new ActionModel::ActionPage_t;
    empty->repeatTimes = 3;
    empty->nextPage = 2;
    auto *last = new ActionModel::ActionPage_t;
    last->nextPage = 9;
    last->steps << stepOf(200, 100, {{4, 0, true}});
    m_model.pages << empty << last;

    actions::ActionPlayer player;
    QSignalSpy changed(&player, &actions::ActionPlayer::stepChanged);
    QSignalSpy stopped(&player, &actions::ActionPlayer::stoped);
    const int from = m_device->stamps().size();
    player.play(&m_model, 0);
    QVERIFY(stopped.wait(3000));
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first(), (QList<QVariant>{1, 0}));

    const QList<StampedHid::Stamp> all = m_device->stamps().mid(from);
    QList<StampedHid::Stamp> sent;
    qint64 stepReply = -1;
    for (const StampedHid::Stamp &stamp : all) {
        // With two frames sent, mode on and the step, the next reply belongs to the step. Only the
        // first such reply is kept.
        if (!stamp.reply)
            sent << stamp;
        else if (sent.size() == 2 && stepReply < 0)
            stepReply = stamp.ms;
    }
    QCOMPARE(sent.size(), 3);
    QCOMPARE(sent.at(0).payload, QByteArray("\x05\x00\x01", 3));
    QVERIFY(isStep(sent.at(1).payload));
    QCOMPARE(sent.at(2).payload, QByteArray("\x05\x00\x00", 3));
    // The empty page costs no time: the step follows the mode-on reply at once.
    QVERIFY2(sent.at(1).ms - sent.at(0).ms < 200, qPrintable(QString::number(sent.at(1).ms - sent.at(0).ms)));
    QVERIFY(stepReply >= 0);
    // The last step still gets its full 200 + 100 = 300 ms before mode off is sent.
    const qint64 gap = sent.at(2).ms - stepReply;
    QVERIFY2(gap >= 295 && gap < 550, qPrintable(QString::number(gap)));
}

void TestPlayer::stopThenPlayRunsOneChain()
{
    auto *page = new ActionModel::ActionPage_t;
    page->repeatTimes = 3;
    page->steps << stepOf(300, 0, {{1, 0, true}});
    m_model.pages.append(page);

    actions::ActionPlayer player;
    QSignalSpy changed(&player, &actions::ActionPlayer::stepChanged);
    QSignalSpy stopped(&player, &actions::ActionPlayer::stoped);
    player.play(&m_model, 0);
    // The step lasts 300 ms, which leaves the polling time to see a count of 1 before the next
    // pass raises it.
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 1000);
    player.stop();
    player.play(&m_model, 0);
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, 1000);
    // A second play without a stop also cancels the chain it replaces.
    player.play(&m_model, 0);
    QVERIFY(stopped.wait(3000));
    // Three passes of the last play only; nothing of the earlier chains.
    QCOMPARE(changed.count(), 5);
    // One stop comes from the explicit stop() and one from the natural end. Replacing a running
    // chain through play() emits none. The five steps are one from each of the first two chains
    // and three from the last.
    QCOMPARE(stopped.count(), 2);
    QTest::qWait(400);
    QCOMPARE(changed.count(), 5);
}

QTEST_GUILESS_MAIN(TestPlayer)
#include "tst_player.moc"
