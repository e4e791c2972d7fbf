/*
 * Drives the simulator dialog against a simulated controller and checks both what the window shows
 * and which commands reach the device. SimLink installs the device behind the shared
 * hidCommuncation instance, and the dialog talks to it there. Tests set the controller type in
 * CommonHelper before they build the dialog, since its layout and type check depend on it. Input
 * goes in as clicks and keys; commands are then read back from the recorded frames. The link is
 * declared or created before the dialog, so the dialog is gone by the time the shared instance is
 * destroyed.
 */
#include "commonhelper.h"
#include "controllersim.h"
#include "hidcommuncation.h"
#include "hidpacket.h"
#include "modelhiddevice.h"
#include "motorwidget.h"
#include "portwidget.h"
#include "sensorselector.h"
#include "simulatordialog.h"
#include "trtext.h"
#include "zvcombobox.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The simulated controller on the HID link, answering the type check with a model code.
struct SimLink
{
    // Builds the chain from the inside out: the controller member, the HID device that feeds it,
    // and the wrapper that supplies the model code. The model code is set before the wrapper is
    // handed over, so the first type check already finds it.
    SimLink()
    {
        auto *inner = new SimHidDevice(&controller);
        inner->setReadWaitCap(20);
        device = new ModelHidDevice(inner);
        device->setModelCode(QStringLiteral("RK4404"));
        hidCommuncation::createInstance(device);
    }
    ~SimLink() { hidCommuncation::destroyInstance(); }

    // The command payloads that reached the controller, in order.
    QList<QByteArray> commands() const
    {
        QList<QByteArray> payloads;
        for (const QByteArray &frame : device->inner()->frames()) {
            // Byte 3 holds the payload length and the payload starts at byte 4, so shorter frames
            // are skipped before that byte is read. The quint8 casts keep values from 0x80 up from
            // turning negative where char is signed.
            if (frame.size() >= 4 && quint8(frame[0]) == HidPacket::FrameCommand)
                payloads << frame.mid(4, quint8(frame[3]));
        }
        return payloads;
    }
    QList<QByteArray> motorCommands() const
    {
        QList<QByteArray> motors;
        for (const QByteArray &payload : commands()) {
            // The explicit length 3 is needed because the prefix contains a zero byte; without it
            // the literal would end after 0x03 and match far more. Motor number and speed follow
            // as bytes four and five.
            if (payload.size() == 5 && payload.startsWith(QByteArray("\x03\x00\x10", 3)))
                motors << payload;
        }
        return motors;
    }
    QList<QByteArray> portReads() const
    {
        QList<QByteArray> reads;
        for (const QByteArray &payload : commands()) {
            // Shares its first two bytes with the motor commands, so the size of four is what
            // tells the two apart.
            if (payload.size() == 4 && payload.startsWith(QByteArray("\x03\x00", 2)))
                reads << payload;
        }
        return reads;
    }
    int typeChecks() const { return device->queries(0x0B); }

    ControllerSim controller;
    ModelHidDevice *device = nullptr;
};

// Builds the payload expected for a motor. The speed is kept as one signed byte: motor 4 at -40
// gives 03 00 10 04 D8, as 256 - 40 is 216.
QByteArray motorPayload(int p_motor, int p_speed)
{
    return QByteArray("\x03\x00\x10", 3) + char(p_motor) + char(p_speed);
}

// Has to be called before the click that opens the chooser, because that click does not return
// until the chooser is closed. The zero timer fires inside the chooser's event loop and queues
// itself again while no chooser is the active modal window. The lambda holds a copy of p_answer,
// so the caller's function object may be gone by then.
void whenChooserOpens(const std::function<void(SensorSelector *)> &p_answer)
{
    QTimer::singleShot(0, [p_answer] {
        auto *selector = qobject_cast<SensorSelector *>(QApplication::activeModalWidget());
        if (!selector) {
            whenChooserOpens(p_answer);
            return;
        }
        p_answer(selector);
    });
}

// Switches a port on with the given sensor, chosen in the chooser by a click on its icon and on OK.
void switchPortOn(PortWidget *p_port, int p_type)
{
    whenChooserOpens([p_type](SensorSelector *p_selector) {
        QListWidget *list = p_selector->list();
        // Forces the icon layout now; visualItemRect gives a usable click position only once the
        // items have been placed.
        list->doItemsLayout();
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->data(SensorSelector::kTypeRole).toInt() == p_type) {
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  list->visualItemRect(list->item(row)).center());
                QTest::mouseClick(p_selector->findChild<QPushButton *>(QStringLiteral("SensorSelector_ok")),
                                  Qt::LeftButton);
                return;
            }
        }
        // Reached when the port does not offer p_type. Closing the chooser lets the pending click
        // return, and the port stays off instead of the test hanging.
        p_selector->reject();
    });
    QTest::mouseClick(p_port->button(), Qt::LeftButton);
}

// Opens a motor's slider with its drop button and moves it by the arrow keys.
void stepMotor(MotorWidget *p_motor, int p_steps)
{
    // Works through the slider so that each step is a separate value change: three steps from 0
    // pass through 1 and 2 before ending at 3. The tests use this to see which of the values are
    // sent.
    ZvComboBox *box = p_motor->numberBox();
    QTest::mouseClick(box->dropButton(), Qt::LeftButton);
    QTRY_VERIFY(box->slider()->isVisible());
    for (int step = 0; step < p_steps; ++step)
        QTest::keyClick(box->slider(), Qt::Key_Right);
}

} // namespace

class TestSimulator : public QObject
{
    Q_OBJECT

private:
    // Waits for a good type check: the link is usable once its answer is in.
    static bool waitUsable(SimulatorDialog &p_dialog, SimLink &p_link)
    {
        // Asks for a counted type check as well as a usable link, so a state from before the first
        // check is not taken for a result. Gives false after five seconds.
        return QTest::qWaitFor([&] { return p_link.typeChecks() > 0 && p_dialog.linkUsable(); }, 5000);
    }

private slots:
    void initTestCase()
    {
        // Sends the standard paths to test locations, so settings written during the run stay
        // apart from the user's own. It comes first, before other code can look a path up.
        QStandardPaths::setTestModeEnabled(true);
        TRText::instance()->init();
    }
    void cleanupTestCase() { CommonHelper::destroyInstance(); }

    void layoutFollowsTheControllerType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("ports");
        QTest::addColumn<QString>("picture");
        QTest::newRow("type 1") << 1 << 5 << ":/simu_ctrl.png";
        QTest::newRow("type 2") << 2 << 5 << ":/simu_ctrl_r7.png";
        QTest::newRow("type 5") << 5 << 2 << ":/simu_ctrl.png";
    }

    void layoutFollowsTheControllerType()
    {
        QFETCH(int, type);
        QFETCH(int, ports);
        QFETCH(QString, picture);
        SimLink link;
        link.device->inner()->setPresent(false);
        CommonHelper::instance()->setControllerType(type, false);
        SimulatorDialog dialog(nullptr);
        QCOMPARE(dialog.portWidgets().keys().size(), ports);
        QCOMPARE(dialog.motorWidgets().size(), 4);
        QVERIFY(dialog.pictureWidget()->styleSheet().contains(picture));
        QCOMPARE(dialog.size(), QSize(518, 598));
        // The dialog is not shown here, so isVisible would be false; isVisibleTo asks whether the
        // label would appear along with the dialog.
        QVERIFY(dialog.statusLabel()->isVisibleTo(&dialog));
        // Centred across the window: 129 on the left, 260 for the label and 129 on the right make
        // 518.
        QCOMPARE(dialog.statusLabel()->geometry(), QRect(129, 159, 260, 40));
        // The list index starts at 0 and motor ids at 1.
        QCOMPARE(dialog.motorWidgets().at(2)->motorId(), 3);
    }

    void heldBackMotorSendsOnlyTheLastValue()
    {
        SimLink link;
        link.device->inner()->setPresent(false);
        CommonHelper::instance()->setControllerType(1, false);
        SimulatorDialog dialog(nullptr);
        dialog.show();
        // Two motors change while the controller is absent. One value is held for all motors
        // together, so motor 2's last value displaces motor 1's.
        stepMotor(dialog.motorWidgets().at(0), 3);
        stepMotor(dialog.motorWidgets().at(1), 2);
        QTest::qWait(1200);
        QVERIFY(link.commands().isEmpty());
        QVERIFY(dialog.statusLabel()->isVisible());

        link.device->inner()->setPresent(true);
        QVERIFY(waitUsable(dialog, link));
        QTRY_COMPARE(link.motorCommands().size(), 1);
        // The first command has arrived; the extra wait gives a wrongly sent second one time to
        // show up before the exact list is compared.
        QTest::qWait(300);
        QCOMPARE(link.motorCommands(), QList<QByteArray>{motorPayload(2, 2)});
        QVERIFY(!dialog.statusLabel()->isVisible());

        // With the link usable each change goes out at once.
        ZvComboBox *box = dialog.motorWidgets().at(3)->numberBox();
        // Selecting the text makes the typing replace it. The three keys read as 0, -4 and -40, so
        // three commands join the earlier one and make four.
        box->numberField()->selectAll();
        QTest::keyClicks(box->numberField(), QStringLiteral("-40"));
        QTRY_COMPARE(link.motorCommands().size(), 4);
        QCOMPARE(link.motorCommands().last(), motorPayload(4, -40));
    }

    void heldBackPortsSendOnlyTheFinalSet()
    {
        SimLink link;
        link.device->inner()->setPresent(false);
        CommonHelper::instance()->setControllerType(1, false);
        SimulatorDialog dialog(nullptr);
        dialog.show();
        switchPortOn(dialog.portWidgets().value(1), 2);
        switchPortOn(dialog.portWidgets().value(3), 7);
        // Clicking a port that is on switches it off without a chooser, so no answer is queued for
        // this click. Port 3 is then the one left on.
        QTest::mouseClick(dialog.portWidgets().value(1)->button(), Qt::LeftButton);
        QVERIFY(!dialog.portWidgets().value(1)->button()->isChecked());
        QTest::qWait(300);
        QVERIFY(link.commands().isEmpty());

        link.device->inner()->setPresent(true);
        QVERIFY(waitUsable(dialog, link));
        QTRY_VERIFY_WITH_TIMEOUT(link.portReads().size() >= 2, 3000);
        // Byte three is the sensor type, 7, and byte four the port, 3. Checking all the reads
        // shows that port 1, switched off again, is not asked for.
        for (const QByteArray &read : link.portReads())
            QCOMPARE(read.toHex(), QByteArray("03000703"));
        // The reads come back to port 3's column.
        PortWidget *port = dialog.portWidgets().value(3);
        QTRY_VERIFY(port->valueLabel()->text().count(QLatin1Char('\n')) >= 2);
        QVERIFY(port->valueLabel()->text().startsWith(SensorSelector::sensorTypeName(7)));
    }

    // Each sensor's reading as the port column shows it: its name, then the first line.
    void portValuesAsTheColumnShowsThem_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("type");
        // Raw values are 16-bit words stored low byte first: 0x0201 becomes the bytes 1, 2 and
        // reads as 1.2, while 0x0403 becomes 3, 4 and reads as 3.4.
        QTest::addColumn<QList<int>>("raw");
        QTest::addColumn<QStringList>("lines");
        // Percentages of 4000 and of 2500, truncated; distances unscaled.
        QTest::newRow("infrared, half") << 1 << 1 << QList<int>{2000} << QStringList{"50"};
        QTest::newRow("ultrasonic, raw") << 2 << 15 << QList<int>{1234} << QStringList{"1234"};
        // Lines carry the probe number, then the percentage of 2500. A reading of 25 gives 1, and
        // 5000 gives 200, so values above full scale are not capped.
        QTest::newRow("integrated grey, five probes")
            << 5 << 3 << QList<int>{2500, 1250, 0, 25, 5000} << QStringList{"1:100", "2:50", "3:0", "4:1", "5:200"};
        // Bytes 8..11 are 1, 2, 3, 4: temperature from 10 and 11, humidity from 8 and 9.
        QTest::newRow("temperature and humidity")
            << 4 << 20 << QList<int>{0x0201, 0x0403}
            << QStringList{SimulatorDialog::tr("温度") + ":3.4", SimulatorDialog::tr("湿度") + ":1.2"};
    }

    void portValuesAsTheColumnShowsThem()
    {
        QFETCH(int, port);
        QFETCH(int, type);
        QFETCH(QList<int>, raw);
        QFETCH(QStringList, lines);
        SimLink link;
        link.controller.setSensorValues(type, raw);
        CommonHelper::instance()->setControllerType(1, false);
        SimulatorDialog dialog(nullptr);
        dialog.show();
        QVERIFY(waitUsable(dialog, link));
        PortWidget *column = dialog.portWidgets().value(port);
        switchPortOn(column, type);
        QCOMPARE(column->sensorType(), type);
        const QString title = SensorSelector::sensorTypeName(type);
        QTRY_COMPARE(column->valueLabel()->text(), title + "\n" + lines.first());
        // The tooltip appears just when there is more than one line to step through.
        QCOMPARE(column->valueLabel()->toolTip().isEmpty(), lines.size() < 2);
        // A click on the label steps to the next line, and the next readings stay on it.
        QTest::mouseClick(column->valueLabel(), Qt::LeftButton);
        // A sensor with a single line wraps back to that same line, which is why the lookup falls
        // back to the first one.
        QCOMPARE(column->valueLabel()->text(), title + "\n" + lines.value(1, lines.first()));
        QTest::qWait(300);
        QCOMPARE(column->valueLabel()->text(), title + "\n" + lines.value(1, lines.first()));
    }

    // The controller unplugged and back: the status label comes and goes and the port
    // readings go on; a hidden window reads nothing until it is shown again.
    void lostLinkAndHidingPauseThePorts()
    {
        SimLink link;
        link.controller.setSensorValue(1, 2000);
        CommonHelper::instance()->setControllerType(1, false);
        SimulatorDialog dialog(nullptr);
        dialog.show();
        QVERIFY(waitUsable(dialog, link));
        PortWidget *column = dialog.portWidgets().value(1);
        switchPortOn(column, 1);
        const QString title = SensorSelector::sensorTypeName(1);
        QTRY_COMPARE(column->valueLabel()->text(), title + "\n50");

        link.device->inner()->setPresent(false);
        QTRY_VERIFY_WITH_TIMEOUT(dialog.statusLabel()->isVisible(), 5000);
        QCOMPARE(dialog.statusLabel()->text(), SimulatorDialog::tr("控制器未连接"));
        // Changed while the controller is away, so the 25 expected below (1000 of 4000) can come
        // only from a reading made after it returned.
        link.controller.setSensorValue(1, 1000);
        link.device->inner()->setPresent(true);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.statusLabel()->isVisible(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(column->valueLabel()->text(), title + "\n25", 5000);

        dialog.hide();
        link.controller.setSensorValue(1, 3000);
        // Long enough for further readings if they were still running; the label must keep 25
        // although the sensor is now at 3000, which would read 75.
        QTest::qWait(300);
        QCOMPARE(column->valueLabel()->text(), title + "\n25");
        dialog.show();
        QTRY_COMPARE_WITH_TIMEOUT(column->valueLabel()->text(), title + "\n75", 5000);
    }

    void typeCheck_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("usable");
        QTest::newRow("type 1, its own code") << 1 << "RK4404" << true;
        // Types 1 and 3 share a model code, so the check compares codes and cannot tell these two
        // types apart.
        QTest::newRow("type 3 shares type 1's code") << 3 << "RK4404" << true;
        QTest::newRow("type 1, a type 2 controller") << 1 << "RK4407" << false;
        QTest::newRow("type 3, an unknown code") << 3 << "XX0000" << false;
    }

    void typeCheck()
    {
        QFETCH(int, type);
        QFETCH(QString, code);
        QFETCH(bool, usable);
        SimLink link;
        link.device->setModelCode(code);
        CommonHelper::instance()->setControllerType(type, false);
        SimulatorDialog dialog(nullptr);
        dialog.show();
        // Both conditions are needed: before the first check nothing is pending either, so a false
        // typeCheckPending alone would not show that an answer is in.
        QTRY_VERIFY_WITH_TIMEOUT(link.typeChecks() > 0 && !dialog.typeCheckPending(), 5000);
        QCOMPARE(dialog.linkUsable(), usable);
        QCOMPARE(dialog.typeMismatch(), !usable);

        stepMotor(dialog.motorWidgets().at(2), 1);
        QTest::qWait(300);
        if (usable) {
            QCOMPARE(link.motorCommands(), QList<QByteArray>{motorPayload(3, 1)});
            return;
        }
        QVERIFY(link.motorCommands().isEmpty());
        QVERIFY(dialog.statusLabel()->isVisible());
        QCOMPARE(dialog.statusLabel()->text(), SimulatorDialog::tr("控制器类型不一致,请切换控制器！"));
        // The change started a new check: the controller is asked again and still refused.
        QTRY_VERIFY_WITH_TIMEOUT(link.typeChecks() >= 2, 4000);
        QTest::qWait(300);
        QVERIFY(link.motorCommands().isEmpty());

        // Once the controller answers with the right code, the held-back value goes out.
        link.device->setModelCode(controllerModelCode(type));
        stepMotor(dialog.motorWidgets().at(2), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!link.motorCommands().isEmpty(), 4000);
        QTest::qWait(200);
        QCOMPARE(link.motorCommands(), QList<QByteArray>{motorPayload(3, 2)});
    }

    void changesDuringTheCheckWaitForIt()
    {
        SimLink link;
        // The controller leaves the type check unanswered: after its time-out the link is usable.
        link.device->setAnswers(false, true, true);
        CommonHelper::instance()->setControllerType(1, false);
        SimulatorDialog dialog(nullptr);
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(dialog.typeCheckPending(), 4000);
        stepMotor(dialog.motorWidgets().at(0), 4);
        QTest::qWait(300);
        // The four steps fall inside the running check, so they are held back although the
        // controller is present.
        QVERIFY(link.motorCommands().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.typeCheckPending(), 3000);
        QCOMPARE(dialog.statusLabel()->text(), SimulatorDialog::tr("未检测到控制器类型！"));
        // No answer at all leaves the link usable, with a message in the status label, whereas a
        // wrong answer blocks it.
        QVERIFY(dialog.linkUsable());
        QTRY_COMPARE(link.motorCommands(), QList<QByteArray>{motorPayload(1, 4)});
        // Neither the held-back steps nor the time-out started another check.
        QCOMPARE(link.typeChecks(), 1);
    }

    void stopAllSendsOnlyForMovingMotors()
    {
        SimLink link;
        CommonHelper::instance()->setControllerType(1, false);
        SimulatorDialog dialog(nullptr);
        dialog.show();
        QVERIFY(waitUsable(dialog, link));
        const int before = link.commands().size();
        QTest::mouseClick(dialog.stopAllButton(), Qt::LeftButton);
        // All motors stand at 0, so stopping them must add no command.
        QCOMPARE(link.commands().size(), before);

        ZvComboBox *box = dialog.motorWidgets().at(1)->numberBox();
        box->numberField()->selectAll();
        QTest::keyClicks(box->numberField(), QStringLiteral("20"));
        // Typing 20 passes through 2, so two commands go out before the stop adds the third, for
        // motor 2 alone.
        QTRY_COMPARE(link.motorCommands().size(), 2);
        QTest::mouseClick(dialog.stopAllButton(), Qt::LeftButton);
        QTRY_COMPARE(link.motorCommands().size(), 3);
        QCOMPARE(link.motorCommands().last(), motorPayload(2, 0));
        QCOMPARE(box->numberField()->text(), QStringLiteral("0"));
        QCOMPARE(box->slider()->value(), 0);
    }

    void closeButtonOnlyHides()
    {
        SimLink link;
        link.device->inner()->setPresent(false);
        // QPointer turns null if the dialog is deleted, which lets the test tell hiding from
        // destruction after the close click.
        QPointer<SimulatorDialog> dialog = new SimulatorDialog(nullptr);
        dialog->show();
        QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
        QVERIFY(dialog);
        QVERIFY(!dialog->isVisible());
        delete dialog;
    }
};

QTEST_MAIN(TestSimulator)
#include "tst_simulator.moc"
