/*
 * Runs the humanoid editor against a simulated controller and checks both the frames it sends and
 * what it does with the positions it reads back. The test sets servo positions in the controller,
 * the editor talks to it through the HID instance, and the device records frames and their times
 * for the helpers below to decode. Connecting starts a sync that keeps sending on its own, so
 * tests pick out the frames they mean by content or count from a baseline. The device has to be
 * installed before the editor is built and outlive it.
 */
#include "actionchannel.h"
#include "controllersim.h"
#include "editactionstoolbar.h"
#include "editactionwindow.h"
#include "editorfixture.h"
#include "hidcommuncation.h"
#include "humanservegroup.h"
#include "propertieswidget.h"
#include "serveedit.h"
#include "serveenablewidget.h"
#include "simhiddevice.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>

using actions::ActionModel;
using namespace editorfixture;

namespace {

// Expected angles go through the same conversion as the editor's, so they can be compared without
// a tolerance. The status it reports is not needed here.
double angleOf(int p_position)
{
    int status = 0;
    return double(actions::ActionChannel::positionToAngle(p_position, status));
}

// The HID payloads the device received (frame head stripped), in order.
QList<QByteArray> payloads(SimHidDevice *p_device)
{
    // Holds one entry per recorded frame, so an index into the device's frames also fits this
    // list. It is rebuilt on each call and grows while the sync runs.
    QList<QByteArray> result;
    for (const QByteArray &frame : p_device->frames())
        result.append(frame.mid(4));
    return result;
}

// A batch carries the torque mask in bytes 3 to 6 and two bytes of position per servo from byte 13
// on. maskOf and positionOf do not check the size, so call this first.
bool isBatch(const QByteArray &p_payload)
{
    return p_payload.size() == 58 && p_payload.startsWith(QByteArray::fromHex("020050"));
}

// Low byte first, with bit 0 for servo 1: 0xFFFFF means that all 20 servos hold, and 0 that all
// are limp.
quint32 maskOf(const QByteArray &p_batch)
{
    return quint32(quint8(p_batch[3])) | quint32(quint8(p_batch[4])) << 8 | quint32(quint8(p_batch[5])) << 16
           | quint32(quint8(p_batch[6])) << 24;
}

// Servo numbers start at 1 and the low byte comes first, so servo 5 is read from bytes 21 and 22.
int positionOf(const QByteArray &p_batch, int p_servo)
{
    return qint16(quint16(quint8(p_batch[13 + 2 * (p_servo - 1)]) | quint8(p_batch[14 + 2 * (p_servo - 1)]) << 8));
}

}  // namespace

// The humanoid editor against the simulated controller over the in-process HID transport.
class TestLink : public QObject
{
    Q_OBJECT

    ControllerSim m_controller;
    // Passed to the HID instance in init and not deleted here. It is set back to null once that
    // instance is destroyed.
    SimHidDevice *m_device = nullptr;
    std::unique_ptr<HumanEditor> m_editor;

    editActionWindow *ui() { return formOf(m_editor); }
    ActionModel::ActionPage_t &page(int p_index) { return *m_editor->model()->pages[p_index]; }
    // Null for controller type 4, whose editor has a different servo group.
    HumanServeGroup *body() { return qobject_cast<HumanServeGroup *>(serveGroupOf(m_editor)); }

    // The sync is already running when this returns, so frames may go out before the test's next
    // step.
    void connectRobot()
    {
        QTest::mouseClick(toolBarOf(m_editor)->connectButton(), Qt::LeftButton);
        QVERIFY(hidCommuncation::instance()->isConnected());
        QVERIFY(linkOf(m_editor)->syncing());
        QVERIFY(toolBarOf(m_editor)->playButton()->isEnabled());
    }

    // Clicks near the left edge, where the tick mark is, since the middle of a wide box can lie
    // beyond its text and miss.
    void clickBox(QCheckBox *p_box) { QTest::mouseClick(p_box, Qt::LeftButton, {}, QPoint(5, p_box->height() / 2)); }

private slots:
    void init()
    {
        m_device = new SimHidDevice(&m_controller);
        m_device->setReadWaitCap(5);
        hidCommuncation::createInstance(m_device);
        // The controller object is shared by all tests, so its sensors and servo positions are set
        // anew here. 512 puts every servo at 0 degrees.
        m_controller.setBodySensors({3700, 12, 250, 1, 2, 3});
        for (int id = 1; id <= 20; ++id)
            m_controller.setBodyServo(id, 512);
        CommonHelper::instance()->setControllerType(20, false);
        m_editor = std::make_unique<HumanEditor>();
        m_editor->resize(1400, 860);
        m_editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    }
    void cleanup()
    {
        // The reverse of init: the editor goes first because it uses the HID instance.
        m_editor.reset();
        hidCommuncation::destroyInstance();
        m_device = nullptr;
    }

    // A new page's first step takes the pose the robot holds, with every servo limp,
    // then the sync drives the robot to the step and shows what it reads back.
    void fetchThenSync()
    {
        // Only servo 5 is off the middle, so a fetched pose can be told from the default one.
        m_controller.setBodyServo(5, 600);
        connectRobot();
        QTest::mouseClick(ui()->btn_add, Qt::LeftButton);
        QTRY_COMPARE(page(0).valuesRead, 1);
        QCOMPARE(page(0).steps[0].serves[4].Value, angleOf(600));
        // The field shows two decimals, while the step keeps the full angle.
        QCOMPARE(body()->edit(5)->value(), qRound(angleOf(600) * 100) / 100.0);
        // Adding the step and taking over the pose are two commands, so the single undo at the end
        // removes the pose and leaves the step with its default of 0.
        QCOMPARE(undoStackOf(m_editor)->count(), 2);
        const QList<QByteArray> sent = payloads(m_device);
        QVERIFY(!sent.isEmpty());
        QVERIFY(isBatch(sent.first()));
        // With mask 0 the first batch drives nothing, so the pose is read before the robot can be
        // moved away from it.
        QCOMPARE(maskOf(sent.first()), 0u);

        QTRY_VERIFY_WITH_TIMEOUT(linkOf(m_editor)->lastServoValues().size() == 20, 10000);
        // 600 lies 88 counts above the middle, and 30 degrees are 88.8 counts, which gives 29.73
        // degrees.
        QTRY_COMPARE(body()->edit(5)->realValueLabel()->text(), QStringLiteral("29.73 "));
        QTRY_VERIFY(body()->properties()->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(body()->properties()->valueText("BATT"), QStringLiteral("3700 mv"), 10000);
        const QList<QByteArray> later = payloads(m_device);
        QVERIFY(isBatch(later.last()));
        QCOMPARE(maskOf(later.last()), 0xFFFFFu);
        undoStackOf(m_editor)->undo();
        QCOMPARE(page(0).steps[0].serves[4].Value, 0.0);
    }

    // A page read from a document already has its values: a new step copies the last one.
    void loadedPageIsNotFetched()
    {
        QVERIFY(m_editor->load(R"({"version":1,"actions":[{"name":"bow","nextpage":0,"exitpage":0,
            "repeattimes":1,"rate":100,"steps":[{"duration":100,"waittime":0,"serves":[{"Id":1,"Value":30,"enabled":true}]}]}]})"));
        connectRobot();
        // Moved away from the stored 30 degrees, so a value taken from the robot would show up in
        // the new step.
        m_controller.setBodyServo(1, 700);
        QTest::mouseClick(ui()->btn_add, Qt::LeftButton);
        QCOMPARE(page(0).steps.size(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(linkOf(m_editor)->lastServoValues().size() == 20, 10000);
        QCOMPARE(page(0).steps[1].serves[0].Value, 30.0);
        // Checked after a full round of read-backs, so the absence of a limp batch means that no
        // pose was fetched, not that nothing was sent yet.
        for (const QByteArray &payload : payloads(m_device))
            QVERIFY(!isBatch(payload) || maskOf(payload) != 0u);
    }

    // Untick a servo, move it by hand, tick it again: the step takes its position.
    void teachByHand()
    {
        connectRobot();
        QTest::mouseClick(ui()->btn_add, Qt::LeftButton);
        QTRY_COMPARE(page(0).valuesRead, 1);
        QByteArray saved;
        m_editor->save(saved);  // a clean state, so that the teach shows as a change
        QVERIFY(!m_editor->isModified());
        QCheckBox *box = ui()->serveEnableWidget->serveBox(5);
        QVERIFY(box->isChecked());
        clickBox(box);
        // This map is keyed by servo number, whereas lastServoValues is a list from 0, with servo
        // 5 at index 4.
        QVERIFY(!linkOf(m_editor)->servoEnableMap().value(5));
        m_controller.setBodyServo(5, 700);
        QTRY_VERIFY_WITH_TIMEOUT(linkOf(m_editor)->lastServoValues().value(4) == 700, 10000);
        QCOMPARE(m_controller.bodyServo(5), 700);  // limp: the sync left it alone
        clickBox(box);
        QCOMPARE(page(0).steps[0].serves[4].Value, angleOf(700));
        // 700 is 188 counts above the middle, and at 2.96 counts per degree that makes 63.51
        // degrees.
        QCOMPARE(body()->edit(5)->value(), 63.51);
        QVERIFY(m_editor->isModified());
        // Compared with the converted angle and not with 700, because going to an angle and back
        // may lose a count.
        QTRY_VERIFY_WITH_TIMEOUT(m_controller.bodyServo(5) == actions::ActionChannel::angleToPosition(float(angleOf(700))), 10000);
    }

    // Two commands queued at once go out one after the other, at least 100 ms apart.
    void commandsAreSpaced()
    {
        connectRobot();
        QTest::mouseClick(ui()->btn_add, Qt::LeftButton);
        QTRY_COMPARE(page(0).valuesRead, 1);
        QElapsedTimer clock;
        clock.start();
        // The sync is still running and may add frames of its own, so the wait below asks for at
        // least two more, not exactly two.
        const int before = m_device->frames().size();
        m_editor->OngetmotorSignal();
        m_editor->OngetmotorSignal();
        QTRY_VERIFY(m_device->frames().size() >= before + 2);
        QVERIFY(clock.elapsed() >= 100);
    }

    // With the sync stopped and the last send long past, a command goes out at once; one
    // queued with it waits for the first one's reply and 100 ms from its send.
    void queueSpacingFromTheLastSend()
    {
        connectRobot();
        QTest::mouseClick(ui()->btn_add, Qt::LeftButton);
        QTRY_COMPARE(page(0).valuesRead, 1);
        // Stops the sync and lets the queue drain, so the frames counted below are just the two
        // commands.
        m_editor->OndisconnectSignal();
        QVERIFY(!linkOf(m_editor)->syncing());
        QTRY_COMPARE(linkOf(m_editor)->pendingCommands(), 0);
        // Well over the 100 ms spacing, so no wait is left over from an earlier send.
        QTest::qWait(300);
        const int before = m_device->frames().size();
        // Taken from the device's own clock, so it can be subtracted from the recorded frame
        // times.
        const qint64 asked = SimHidDevice::steadyMs();
        m_editor->OngetmotorSignal();
        m_editor->OngetmotorSignal();
        QTRY_VERIFY_WITH_TIMEOUT(m_device->frames().size() >= before + 2, 10000);
        // Measured where the device took the frames, not where this loop saw them.
        const QList<qint64> sentAt = m_device->frameTimes().mid(before);
        QCOMPARE(sentAt.size(), 2);
        // Less than 80 ms shows that the first command did not sit out a 100 ms gap. The 95 ms
        // bound for the second allows a little timer slack.
        QVERIFY2(sentAt.at(0) - asked < 80, qPrintable(QString::number(sentAt.at(0) - asked)));
        QVERIFY2(sentAt.at(1) - sentAt.at(0) >= 95, qPrintable(QString::number(sentAt.at(1) - sentAt.at(0))));
        QVERIFY(isBatch(m_device->frames().at(before).mid(4)));
        QTRY_COMPARE(linkOf(m_editor)->pendingCommands(), 0);
        // Once the queue is empty there must be no repeated or extra frame.
        QCOMPARE(m_device->frames().size(), before + 2);
    }

    void playPage()
    {
        QVERIFY(m_editor->load(R"({"version":1,"actions":[{"name":"bow","nextpage":0,"exitpage":0,
            "repeattimes":1,"rate":100,"steps":[
            {"duration":100,"waittime":0,"serves":[{"Id":1,"Value":30,"enabled":true}]},
            {"duration":100,"waittime":0,"serves":[{"Id":1,"Value":-30,"enabled":true}]}]}]})"));
        connectRobot();
        QSignalSpy downloads(m_editor.get(), &HumanEditor::download);
        QTest::mouseClick(toolBarOf(m_editor)->playButton(), Qt::LeftButton);
        QVERIFY(linkOf(m_editor)->playing());
        // Playing suspends the sync, which would otherwise send its own target positions between
        // the steps.
        QVERIFY(!linkOf(m_editor)->syncing());
        QTRY_VERIFY_WITH_TIMEOUT(!linkOf(m_editor)->playing(), 5000);
        QCOMPARE(toolBarOf(m_editor)->playButton()->toolTip(), QStringLiteral("播放"));
        QVERIFY(m_editor->findChild<QSplitter *>()->isEnabled());
        QList<int> played;
        for (const QByteArray &payload : payloads(m_device)) {
            // The page's steps do not list servo 2, and the batches of a playing page carry
            // position 0 for it. That sets them apart from the sync's batches.
            if (isBatch(payload) && maskOf(payload) == 0xFFFFFu && positionOf(payload, 2) == 0)
                played.append(positionOf(payload, 1));
        }
        // 30 degrees are 88.8 counts: 512 + 88.8 is cut to 600 and 512 - 88.8 to 423. The list
        // also proves the order and that neither step was sent twice.
        QCOMPARE(played, (QList<int>{600, 423}));
        QCOMPARE(m_controller.bodyServo(1), 423);

        QTest::mouseClick(toolBarOf(m_editor)->downloadButton(), Qt::LeftButton);
        QCOMPARE(downloads.count(), 1);
        // The download click emits the signal and also sends this short payload to the robot.
        QTRY_COMPARE(payloads(m_device).last(), QByteArray::fromHex("0600"));
    }

    // Types 4 and 14 get the selected step as one step record behind 0A 00, servos
    // without an entry at the middle; the tool bar's set-motors sends the same.
    void stepRecordForTheServoTableTypes()
    {
        // Replaces the editor from init while keeping the device and its HID instance.
        m_editor.reset();
        CommonHelper::instance()->setControllerType(4, false);
        m_editor = std::make_unique<HumanEditor>();
        m_editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
        QVERIFY(m_editor->load(R"({"version":1,"actions":[{"name":"a","nextpage":0,"exitpage":0,
            "repeattimes":1,"rate":100,"steps":[
            {"duration":100,"waittime":0,"serves":[{"Id":1,"Value":0,"enabled":true}]},
            {"duration":1239,"waittime":57,"serves":[{"Id":2,"Value":30,"enabled":true},
                {"Id":25,"Value":10,"enabled":true},{"Id":4,"Value":-45,"enabled":false}]}]}]})"));
        connectRobot();
        // Selecting the step is enough to send it once. No button is pressed for the first record.
        clickCell(ui()->tableWidget_action, 1, 0);

        QByteArray record(52, '\0');
        // Times go out in units of 10 ms with the rest cut off: 1239 becomes 123, and the wait of
        // 57 becomes 5.
        record[0] = char(123);
        record[2] = char(5);
        // Positions start at byte 4, low byte first, so setting the high bytes to 2 puts all 20
        // servos at 512. An entry for servo 25 would begin at byte 52, past the end of the record.
        for (int i = 0; i < 20; ++i)
            record[5 + 2 * i] = 0x02;  // 512
        // The sign is the reverse of the played batches above: there servo 1 at 30 degrees goes to
        // 600, here servo 2 at 30 goes to 423.
        record[6] = char(423 & 0xFF);  // servo 2 at 30 degrees: 512 - 88.8
        record[7] = char(423 >> 8);
        record[10] = char(645 & 0xFF);  // servo 4 at -45 degrees: 512 + 133.2, torque off
        record[11] = char(645 >> 8);
        record[44] = 0x02;
        record[48] = 0x01;
        record[49] = record[50] = record[51] = char(0xFF);
        const QByteArray expected = QByteArray::fromHex("0a00") + record;
        auto stepPayloads = [this] {
            QList<QByteArray> found;
            for (const QByteArray &payload : payloads(m_device)) {
                if (payload.startsWith(QByteArray::fromHex("0a00")))
                    found.append(payload);
            }
            return found;
        };
        QTRY_COMPARE(stepPayloads().size(), 1);
        // Compared as hex text so that a mismatch prints readable bytes.
        QCOMPARE(stepPayloads().last().toHex(' '), expected.toHex(' '));
        m_editor->OnsetmotorsSignal();
        QTRY_COMPARE(stepPayloads().size(), 2);
        QCOMPARE(stepPayloads().last(), expected);
    }

    // A servo read back above 4095 gets its torque switched off and on again.
    void solveFault()
    {
        connectRobot();
        QTest::mouseClick(ui()->btn_add, Qt::LeftButton);
        QTRY_COMPARE(page(0).valuesRead, 1);
        // Unticked so that the sync leaves the servo alone and does not drive it away from 5000
        // before it is read back.
        clickBox(ui()->serveEnableWidget->serveBox(3));
        m_controller.setBodyServo(3, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(linkOf(m_editor)->lastServoValues().value(2) == 5000, 10000);
        QTRY_COMPARE(body()->edit(3)->readStatus(), 2);
        clickBox(ui()->serveEnableWidget->serveBox(3));
        // Taken just before the click, so earlier batches are left out of the search.
        const int before = m_device->frames().size();
        QTest::mouseClick(ui()->solveFaultButton, Qt::LeftButton);
        // Other frames may come between the two batches on a busy machine: wait for the batches.
        const auto faultBatches = [&] {
            QList<QByteArray> batches;
            for (const QByteArray &payload : payloads(m_device).mid(before)) {
                // Position 5000 for servo 3 marks the batches that address the faulty reading.
                if (isBatch(payload) && positionOf(payload, 3) == 5000)
                    batches.append(payload);
            }
            return batches;
        };
        QTRY_VERIFY_WITH_TIMEOUT(faultBatches().size() >= 2, 10000);
        const QList<QByteArray> fault = faultBatches();
        // Bit 2, value 4, is servo 3. It has to be clear in the first batch and set in the second,
        // since the reset depends on off coming before on.
        QVERIFY(!(maskOf(fault[0]) & 0x4));
        QVERIFY(maskOf(fault[1]) & 0x4);
    }
};

QTEST_MAIN(TestLink)
#include "tst_link.moc"
