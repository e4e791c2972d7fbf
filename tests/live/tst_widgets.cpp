/*
 * Exercises the sensor chooser, the port column and the motor number box as separate widgets, with
 * no controller link. User actions are simulated with clicks and keys, and results are read from
 * the widgets' state and from signal spies. The chooser is modal, so a test first queues what to
 * do in it through whenChooserOpens or pickType, and then clicks the port button; by the time that
 * click returns, the chooser has been answered and closed.
 */
#include "motorwidget.h"
#include "portwidget.h"
#include "sensorselector.h"
#include "trtext.h"
#include "zvcombobox.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Runs p_answer on the chooser once it is open (it runs its own event loop).
void whenChooserOpens(const std::function<void(SensorSelector *)> &p_answer)
{
    // The zero timer runs once an event loop spins, here the chooser's own. If the active modal
    // window is not a chooser yet, the call queues itself again. The lambda copies p_answer, so a
    // temporary passed by the caller remains valid.
    QTimer::singleShot(0, [p_answer] {
        auto *selector = qobject_cast<SensorSelector *>(QApplication::activeModalWidget());
        if (!selector) {
            whenChooserOpens(p_answer);
            return;
        }
        p_answer(selector);
    });
}

// Picks the sensor type in the chooser: a click on its icon, then on OK.
void pickType(int p_type)
{
    whenChooserOpens([p_type](SensorSelector *p_selector) {
        QListWidget *list = p_selector->list();
        // Item rectangles are valid only after a layout, and the click below is aimed at the
        // middle of one.
        list->doItemsLayout();
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem *item = list->item(row);
            if (item->data(SensorSelector::kTypeRole).toInt() != p_type)
                continue;
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
            QTest::mouseClick(p_selector->findChild<QPushButton *>(QStringLiteral("SensorSelector_ok")),
                              Qt::LeftButton);
            return;
        }
        // If the type is not on offer the chooser is cancelled, so the waiting port click can
        // return and the test fails on its checks instead of blocking.
        p_selector->reject();
    });
}

// Collects the types in row order, so a comparison covers the order of the icons as well as the
// set.
QList<int> listedTypes(SensorSelector *p_selector)
{
    QList<int> types;
    for (int row = 0; row < p_selector->list()->count(); ++row)
        types << p_selector->list()->item(row)->data(SensorSelector::kTypeRole).toInt();
    return types;
}

} // namespace

class TestWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TRText::instance()->init(); }

    void chooserListsThePortsSensors_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<QList<int>>("types");
        // The order is part of the expectation. Both ports begin with the same seven types; port 5
        // then adds 3, while port 1 adds 6, 20 and 15.
        QTest::newRow("port 5") << 5 << QList<int>{1, 2, 4, 5, 7, 8, 12, 3};
        QTest::newRow("port 1") << 1 << QList<int>{1, 2, 4, 5, 7, 8, 12, 6, 20, 15};
    }

    void chooserListsThePortsSensors()
    {
        QFETCH(int, port);
        QFETCH(QList<int>, types);
        SensorSelector selector;
        selector.setSensors(port);
        QCOMPARE(listedTypes(&selector), types);
        // With nothing selected the type is 0, which is how callers can tell that no sensor has
        // been chosen.
        QCOMPARE(selector.currentType(), 0);
        selector.setCurrentType(types.last());
        QCOMPARE(selector.currentType(), types.last());
        // A type that is not in the list must leave the earlier selection as it was.
        selector.setCurrentType(99);
        QCOMPARE(selector.currentType(), types.last());
        // Every name has its line break; the two-line names carry their second key's text.
        const TRText *texts = TRText::instance();
        QCOMPARE(SensorSelector::sensorTypeName(2), texts->text(QStringLiteral("k_sensor_type_gray")) + "\n");
        QCOMPARE(SensorSelector::sensorTypeName(5), texts->text(QStringLiteral("k_sensor_type_light")) + "\n"
                                                        + texts->text(QStringLiteral("k_sensor_type_light_2")));
        // A type without a name gives an empty string, without even the line break.
        QVERIFY(SensorSelector::sensorTypeName(9).isEmpty());
    }

    void cancellingLeavesThePortOff()
    {
        PortWidget port;
        port.setPortId(1);
        port.show();
        QSignalSpy toggled(&port, &PortWidget::toggled);
        whenChooserOpens([](SensorSelector *p_selector) {
            auto *cancel = p_selector->findChild<QPushButton *>(QStringLiteral("SensorSelector_cancel"));
            QTest::mouseClick(cancel, Qt::LeftButton);
        });
        QTest::mouseClick(port.button(), Qt::LeftButton);
        QVERIFY(!port.button()->isChecked());
        // Cancelling still sends one toggled signal, carrying false, so a listener hears about the
        // button falling back to off.
        QCOMPARE(toggled.count(), 1);
        QCOMPARE(toggled.first().first().toBool(), false);
        QVERIFY(!port.valueLabel()->isVisible());
    }

    void chooserRemembersTheLastType()
    {
        PortWidget port;
        port.setPortId(2);
        port.show();
        QSignalSpy toggled(&port, &PortWidget::toggled);
        pickType(7);
        QTest::mouseClick(port.button(), Qt::LeftButton);
        QCOMPARE(port.sensorType(), 7);
        QCOMPARE(toggled.count(), 1);
        QCOMPARE(toggled.last().first().toBool(), true);
        QVERIFY(port.valueLabel()->isVisible());
        // Before the first reading the label shows the name and a line break, with the value line
        // left empty.
        QCOMPARE(port.valueLabel()->text(), SensorSelector::sensorTypeName(7) + "\n");

        // Switching off opens no chooser, so nothing is queued for this click.
        QTest::mouseClick(port.button(), Qt::LeftButton);
        QCOMPARE(toggled.last().first().toBool(), false);
        int preselected = 0;
        // Captures preselected by reference, which holds because the callback runs during the
        // button click below, while the variable is still in scope. Pressing OK without touching
        // an icon accepts the remembered type.
        whenChooserOpens([&preselected](SensorSelector *p_selector) {
            preselected = p_selector->currentType();
            QTest::mouseClick(p_selector->findChild<QPushButton *>(QStringLiteral("SensorSelector_ok")),
                              Qt::LeftButton);
        });
        QTest::mouseClick(port.button(), Qt::LeftButton);
        QCOMPARE(preselected, 7);
        QCOMPARE(port.sensorType(), 7);
        QVERIFY(port.button()->isChecked());
    }

    // A double click on an icon picks that sensor without the OK button.
    void doubleClickPicksTheSensor()
    {
        PortWidget port;
        port.setPortId(1);
        port.show();
        QSignalSpy toggled(&port, &PortWidget::toggled);
        whenChooserOpens([](SensorSelector *p_selector) {
            QListWidget *list = p_selector->list();
            list->doItemsLayout();
            // Row 8 is the ninth icon of port 1, whose order is 1, 2, 4, 5, 7, 8, 12, 6, 20; the
            // check on the next line catches a changed order.
            QListWidgetItem *humidity = list->item(8);
            QCOMPARE(humidity->data(SensorSelector::kTypeRole).toInt(), 20);
            // As the pointer sends a double click: press, release, second press as a double click, release.
            const QPoint onIcon = list->visualItemRect(humidity).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, onIcon);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, onIcon);
            QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, onIcon);
            // Still open: the double click did nothing, and the port stays off.
            if (p_selector->isVisible())
                p_selector->reject();
        });
        QTest::mouseClick(port.button(), Qt::LeftButton);
        QCOMPARE(port.sensorType(), 20);
        QVERIFY(port.button()->isChecked());
        // The extra presses and releases of the double click must not reach the port as a second
        // toggle.
        QCOMPARE(toggled.count(), 1);
        QCOMPARE(toggled.first().first().toBool(), true);
        QCOMPARE(port.valueLabel()->text(), SensorSelector::sensorTypeName(20) + "\n");
    }

    void labelClicksStepThroughTheLines()
    {
        PortWidget port;
        port.setPortId(5);
        port.show();
        pickType(3);
        QTest::mouseClick(port.button(), Qt::LeftButton);
        const QString title = SensorSelector::sensorTypeName(3);
        const QStringList lines{"1:10", "2:20", "3:30", "4:40", "5:50"};
        port.setContent(title, lines);
        QCOMPARE(port.valueLabel()->text(), title + "\n1:10");
        QVERIFY(!port.valueLabel()->toolTip().isEmpty());
        // Five clicks on five lines go once round and end on the first line again.
        for (int click = 0; click < 5; ++click)
            QTest::mouseClick(port.valueLabel(), Qt::LeftButton);
        QCOMPARE(port.valueLabel()->text(), title + "\n1:10");
        QTest::mouseClick(port.valueLabel(), Qt::LeftButton);
        QTest::mouseClick(port.valueLabel(), Qt::LeftButton);
        // New values keep the line the user stepped to.
        port.setContent(title, {"1:11", "2:21", "3:31", "4:41", "5:51"});
        QCOMPARE(port.valueLabel()->text(), title + "\n3:31");
        // The kept position, the third line, no longer exists in a one-line list, so the label
        // falls back to the line there is and the tooltip goes away.
        port.setContent(title, {"7"});
        QVERIFY(port.valueLabel()->toolTip().isEmpty());
        QCOMPARE(port.valueLabel()->text(), title + "\n7");
    }

    void typingInTheNumberBox()
    {
        MotorWidget motor;
        motor.show();
        QSignalSpy values(&motor, &MotorWidget::valueChanged);
        QLineEdit *field = motor.numberBox()->numberField();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("-50"));
        // Each key reports a value: a lone minus sign counts as 0, then come -5 and -50.
        QCOMPARE(values.count(), 3);
        QCOMPARE(values.at(0).first().toInt(), 0);
        QCOMPARE(values.at(1).first().toInt(), -5);
        QCOMPARE(values.at(2).first().toInt(), -50);

        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("150"));
        // The first two keys give 15; the last 0 would make 150, which the field refuses, so the
        // text stays at 15.
        QCOMPARE(field->text(), QStringLiteral("15"));
    }

    // The slider closes when its box moves, and goes with the box.
    void sliderFollowsItsBox()
    {
        QWidget window;
        window.resize(300, 200);
        auto *box = new ZvComboBox(&window);
        box->setGeometry(20, 20, 80, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(box->dropButton(), Qt::LeftButton);
        // The slider belongs to the box, so it is watched through a QPointer, which becomes null
        // when deleting the box takes the slider along.
        QPointer<QSlider> slider = box->slider();
        QTRY_VERIFY(slider->isVisible());
        box->move(40, 20);
        // Checked without waiting: the slider has to close during the move itself, or it would
        // hang at the box's old place.
        QVERIFY(!slider->isVisible());
        QTest::mouseClick(box->dropButton(), Qt::LeftButton);
        QTRY_VERIFY(slider->isVisible());
        // The position is in screen coordinates. Bottom left of a 30 pixel high rectangle is y =
        // 29, so the slider overlaps the box's last pixel row.
        QCOMPARE(slider->pos(), box->mapToGlobal(box->rect().bottomLeft()));
        delete box;
        QVERIFY(!slider);
    }

    void sliderOpensUnderTheBoxAndSetsTheNumber()
    {
        QWidget window;
        window.resize(300, 200);
        auto *box = new ZvComboBox(&window);
        box->setGeometry(20, 20, 80, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy values(box, &ZvComboBox::valueChanged);
        QTest::mousePress(box->dropButton(), Qt::LeftButton);
        QTest::mouseRelease(box->dropButton(), Qt::LeftButton);
        QSlider *slider = box->slider();
        QTRY_VERIFY(slider->isVisible());
        QCOMPARE(slider->geometry(), QRect(box->mapToGlobal(box->rect().bottomLeft()), QSize(160, 20)));

        // An early deactivation (while it opens) leaves it open; a later one closes it.
        QEvent early(QEvent::WindowDeactivate);
        QApplication::sendEvent(slider, &early);
        // Gives a delayed close time to take effect, so the check below would notice it.
        QTest::qWait(20);
        QVERIFY(slider->isVisible());

        slider->setValue(30);
        QCOMPARE(values.count(), 1);
        // Drops the signal from setValue, so the seven key presses below are counted on their own:
        // from 30 to 37, one signal per step.
        values.clear();
        QTest::keyClick(slider, Qt::Key_Right);
        QTest::keyClick(slider, Qt::Key_Right);
        QTest::keyClick(slider, Qt::Key_Right);
        QTest::keyClick(slider, Qt::Key_Right);
        QTest::keyClick(slider, Qt::Key_Right);
        QTest::keyClick(slider, Qt::Key_Right);
        QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(box->numberField()->text(), QStringLiteral("37"));
        QCOMPARE(values.count(), 7);
        QCOMPARE(values.last().first().toInt(), 37);

        // Lets the opening phase pass, so that this deactivation counts as the user leaving the
        // slider. The event lives on the stack, which suits sendEvent because it delivers at once
        // and takes no ownership.
        QTest::qWait(60);
        QEvent late(QEvent::WindowDeactivate);
        QApplication::sendEvent(slider, &late);
        QTRY_VERIFY(!slider->isVisible());
    }
};

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
