/*
 * Tests SettingsDialog and ToolBatteryDialog through the real HID link code, with SettingsDevice
 * in place of the hardware. A test registers reply data under the first three payload bytes;
 * write() records each payload and queues a matching report, and readTimeout() hands the reports
 * out in order. A command without a registered reply stays unanswered, which is how timeouts are
 * made. One device and one link serve the whole run: init() clears replies between tests, but the
 * recorded payloads keep growing.
 */
#include "hidcommuncation.h"
#include "hiddevice.h"
#include "settingsdialog.h"
#include "tipsbar.h"
#include "toolbatterydialog.h"

#include <QButtonGroup>
#include <QLabel>
#include <QMap>
#include <QMutex>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <cstring>

namespace {

// A controller on the HID link that answers the settings commands with the data
// bytes a test gives (from report byte 6 on), or stays silent for a command.
class SettingsDevice : public HidDevice
{
public:
    bool isPresent(unsigned short, unsigned short) override { return true; }
    // The identifiers are ignored and opening succeeds each time; the assignment also supplies the
    // return value.
    bool open(unsigned short, unsigned short) override { return m_open = true; }
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    bool hasError() override { return false; }

    // p_key: the payload's first three bytes (command lo, hi, sub-command).
    void answer(const QByteArray &p_key, const QByteArray &p_data)
    {
        // The lock guards the answers, replies and payloads, so the link may call write() and
        // readTimeout() from a thread other than the test's.
        QMutexLocker lock(&m_lock);
        m_answers.insert(p_key, p_data);
    }
    void clearAnswers()
    {
        QMutexLocker lock(&m_lock);
        // m_payloads is left alone, so a test that asks whether something was not sent has to look
        // only at the part added since it began.
        m_answers.clear();
        m_replies.clear();
    }
    QList<QByteArray> payloads()
    {
        QMutexLocker lock(&m_lock);
        return m_payloads;
    }

    int write(const unsigned char *p_data, std::size_t p_length) override
    {
        // [report id][0x01][sequence lo][sequence hi][length][payload...]
        const QByteArray frame(reinterpret_cast<const char *>(p_data), int(p_length));
        // The length byte is read as unsigned, so values above 127 do not turn negative, and
        // padding behind the payload is cut off.
        const QByteArray payload = frame.mid(5, quint8(frame.at(4)));
        QMutexLocker lock(&m_lock);
        m_payloads << payload;
        // A payload {6, 0, 1, 2} is looked up as {6, 0, 1}, so a value in the fourth byte does not
        // matter. For {7, 0, 1} the key is the whole payload.
        const QByteArray key = payload.left(3);
        if (m_answers.contains(key)) {
            const QByteArray data = m_answers.value(key);
            // The reply repeats the request's sequence and command bytes. Its length counts the
            // two command bytes plus the data: data {2, 2, 0} gives length 5 and fills report
            // bytes 6 to 8.
            QByteArray report(65, '\0');
            report[0] = 0x02;
            report[1] = frame.at(2);
            report[2] = frame.at(3);
            report[3] = char(2 + data.size());
            report[4] = payload.at(0);
            report[5] = payload.at(1);
            report.replace(6, data.size(), data);
            m_replies << report;
        }
        // The write succeeds even when no answer is registered, so the dialog sees silence, not a
        // send error.
        return int(p_length);
    }
    int readTimeout(unsigned char *p_data, std::size_t p_length, int p_ms) override
    {
        {
            // The inner block releases the lock before the sleep below; otherwise write() and the
            // test would be held up while nothing is being read.
            QMutexLocker lock(&m_lock);
            if (!m_replies.isEmpty()) {
                const QByteArray report = m_replies.takeFirst();
                std::memcpy(p_data, report.constData(), qMin<std::size_t>(p_length, report.size()));
                return int(qMin<std::size_t>(p_length, report.size()));
            }
        }
        // Sleeping at most 20 ms, even for a longer timeout, lets a newly queued report be picked
        // up soon. 0 means that nothing arrived.
        QThread::msleep(qMin(p_ms, 20));
        return 0;
    }

    // A report that arrives unasked, late.
    void pushReport(const QByteArray &p_report)
    {
        QMutexLocker lock(&m_lock);
        m_replies << p_report;
    }

private:
    bool m_open = false;
    QMutex m_lock;
    QMap<QByteArray, QByteArray> m_answers;
    QList<QByteArray> m_replies;
    QList<QByteArray> m_payloads;
};

QByteArray bytes(std::initializer_list<int> p_values)
{
    QByteArray result;
    for (int value : p_values)
        result.append(char(value));
    return result;
}

// The text counts only while the bar is visible, so a message left in a hidden bar is not taken
// for a new one.
QString tipOf(SettingsDialog &p_dialog)
{
    return p_dialog.tipsBar()->isVisible() ? p_dialog.tipsBar()->text() : QString();
}

}

// The two settings dialogs over the HID link: the reading chain, the set
// requests with their payloads, and replies that never come.
class TestSettings : public QObject
{
    Q_OBJECT

    SettingsDevice *m_device = nullptr;

private slots:
    void initTestCase()
    {
        m_device = new SettingsDevice;
        // The link is built on this device, and the tests keep the pointer to script its replies;
        // it must not be used after cleanupTestCase().
        hidCommuncation::createInstance(m_device);
    }
    void cleanupTestCase() { hidCommuncation::destroyInstance(); }
    void init() { m_device->clearAnswers(); }

    void readingChainShowsTheController()
    {
        // The data after the repeated sub-command 2 is the battery type, 2 for lithium, and then
        // whether it may be set, here 0. That is why both battery buttons must be disabled and the
        // tooltip gives the reason.
        m_device->answer(bytes({5, 0, 2}), bytes({2, 2, 0}));
        m_device->answer(bytes({8, 0, 0}), bytes({1}));
        m_device->answer(bytes({6, 0, 2}), bytes({2, 2}));
        SettingsDialog dialog;
        dialog.show();
        // English comes from the language reply. The other checks follow without waiting, so they
        // count on that reply being handled last.
        QTRY_VERIFY_WITH_TIMEOUT(dialog.m_english->isChecked(), 5000);
        QVERIFY(dialog.m_lithiumCell->isChecked());
        QVERIFY(!dialog.m_lithiumCell->isEnabled());
        QVERIFY(!dialog.m_dry_battery->isEnabled());
        QCOMPARE(dialog.m_status->toolTip(), QString("电池类型不能设置"));
        QVERIFY(dialog.m_debugMode->isChecked());
        QVERIFY(m_device->payloads().contains(bytes({5, 0, 2})));
    }

    void unacceptedBatteryReplyEndsTheChain()
    {
        // Two data bytes instead of three: the flag that says whether the type may be set is
        // missing, and the dialog must not accept the reply.
        m_device->answer(bytes({5, 0, 2}), bytes({2, 1}));
        m_device->answer(bytes({8, 0, 0}), bytes({1}));
        const int before = m_device->payloads().size();
        SettingsDialog dialog;
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(m_device->payloads().size() > before, 5000);
        // Gives a wrongly sent mode query time to show up before its absence is checked. A good
        // answer to it is registered, so only the battery reply can stop the chain.
        QTest::qWait(500);
        QVERIFY(!m_device->payloads().mid(before).contains(bytes({8, 0, 0})));
        QVERIFY(!dialog.m_debugMode->isChecked() && !dialog.m_normalMode->isChecked());
    }

    void settingsSendTheirPayloads()
    {
        m_device->answer(bytes({5, 0, 2}), bytes({2, 1, 1}));
        m_device->answer(bytes({8, 0, 0}), bytes({0}));
        m_device->answer(bytes({6, 0, 2}), bytes({2, 1}));
        // The set replies differ on purpose: 0 after the sub-command makes the language change
        // fail, a single 0 makes the mode change succeed, and the battery reply repeats the
        // requested type 2.
        m_device->answer(bytes({6, 0, 1}), bytes({1, 0}));
        m_device->answer(bytes({7, 0, 1}), bytes({0}));
        m_device->answer(bytes({5, 0, 1}), bytes({1, 2}));
        SettingsDialog dialog;
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(dialog.m_chinses->isChecked(), 5000);

        // The point lies near the button's left edge, in place of the default click at its centre.
        QTest::mouseClick(dialog.m_english, Qt::LeftButton, {}, QPoint(5, 8));
        QTRY_VERIFY(m_device->payloads().contains(bytes({6, 0, 1, 2})));
        QTRY_COMPARE(tipOf(dialog), QString("设置失败"));
        // A failed change does not move the selection back: the dialog goes on showing what the
        // user picked.
        QVERIFY(dialog.m_english->isChecked());

        QTest::mouseClick(dialog.m_debugMode, Qt::LeftButton, {}, QPoint(5, 8));
        QTRY_VERIFY(m_device->payloads().contains(bytes({7, 0, 1})));
        QTRY_COMPARE(tipOf(dialog), QString("设置成功"));

        QTest::mouseClick(dialog.m_lithiumCell, Qt::LeftButton, {}, QPoint(5, 8));
        QTRY_VERIFY(m_device->payloads().contains(bytes({5, 0, 1, 2})));
        QTRY_VERIFY(dialog.m_lithiumCell->isChecked());
    }

    // No answer: "设置失败" after the wait, and a report that comes later changes nothing.
    void silentControllerTimesOut()
    {
        // The reading chain gets its replies, but {6, 0, 1} has none, so only the language change
        // runs into the timeout.
        m_device->answer(bytes({5, 0, 2}), bytes({2, 1, 1}));
        m_device->answer(bytes({8, 0, 0}), bytes({0}));
        m_device->answer(bytes({6, 0, 2}), bytes({2, 1}));
        SettingsDialog dialog;
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(dialog.m_chinses->isChecked(), 5000);
        QTest::mouseClick(dialog.m_english, Qt::LeftButton, {}, QPoint(5, 8));
        QTRY_VERIFY_WITH_TIMEOUT(tipOf(dialog) == QString("设置失败"), 5000);
        // A late battery report: the reply slots are off, the dialog stays as it is.
        QByteArray late(65, '\0');
        late[0] = 0x02;
        late[3] = 5;
        // Byte 7 carries battery type 2, lithium, where the dialog was told 1 at the start. If the
        // report were taken, the dry battery button would lose its mark.
        late[7] = 2;
        late[8] = 1;
        m_device->pushReport(late);
        // Another request puts the link to work again while the late report is waiting, and its
        // own reply is a good one.
        m_device->answer(bytes({7, 0, 1}), bytes({0}));
        QTest::mouseClick(dialog.m_debugMode, Qt::LeftButton, {}, QPoint(5, 8));
        QTest::qWait(500);
        QVERIFY(dialog.m_dry_battery->isChecked());
    }

    // The reply must repeat the value asked for: asking for 1 and getting 1, or asking for 0 and
    // getting 0, is a success, while asking for 1 and getting 0 is a refusal.
    void batteryPermission_data()
    {
        QTest::addColumn<bool>("allow");
        QTest::addColumn<int>("replied");
        QTest::addColumn<QString>("tip");
        QTest::newRow("allowed") << true << 1 << "设置成功";
        QTest::newRow("refused") << true << 0 << "设置失败";
        QTest::newRow("forbidden") << false << 0 << "设置成功";
    }
    void batteryPermission()
    {
        QFETCH(bool, allow);
        QFETCH(int, replied);
        m_device->answer(bytes({5, 0, 3}), bytes({3, replied}));
        ToolBatteryDialog dialog;
        dialog.show();
        QTest::mouseClick(allow ? dialog.allowButton() : dialog.forbidButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(dialog.tipLabel()->isVisible(), 5000);
        QTEST(dialog.tipLabel()->text(), "tip");
        // The permission goes out as the fourth payload byte, 1 to allow and 0 to forbid.
        QVERIFY(m_device->payloads().contains(bytes({5, 0, 3, allow ? 1 : 0})));
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
