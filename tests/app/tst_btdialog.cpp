#include "../common/testhome.h"

#include "application.h"
#include "appresources.h"
#include "autoconnectwidget.h"
#include "bluetoothdialog.h"
#include "bluetoothinstance.h"
#include "btlistwidget.h"
#include "commonhelper.h"
#include "manualconnectwidget.h"
#include "startup.h"
#include "zvbutton.h"

#include <QFile>
#include <QMutex>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace {

// A backend whose scan reports come from the test and that only counts requests.
class ScriptedBackend : public BluetoothBase
{
public:
    bool isBluetoothOn() override { return true; }
    void sendMessage(const QByteArray &) override {}
    void readResponse() override {}
    void connectToDevice(const QString &p_devId) override
    {
        QMutexLocker locker(&m_lock);
        m_connects << p_devId;
    }
    void disconnectDevice() override { emit connectStateChanged(false); }
    bool isConnected() override { return false; }
    void startScan(int) override { ++m_scans; }
    void stopScan() override {}

    void report(const QString &p_id, const QString &p_name, int p_rssi)
    {
        QMetaObject::invokeMethod(this, [=] { emit discoveryDevice(p_id, p_name, p_rssi); });
    }
    QStringList connects()
    {
        QMutexLocker locker(&m_lock);
        return m_connects;
    }
    std::atomic<int> m_scans{0};

private:
    QMutex m_lock;
    QStringList m_connects;
};

} // namespace

// The connect dialog and its device list as the user sees them, over a scripted backend.
class TestBtDialog : public QObject
{
    Q_OBJECT

    ScriptedBackend *m_backend = nullptr;
    QWidget m_window;
    BluetoothDialog *m_dialog = nullptr;

    BtListWidget *list() const { return m_dialog->manualPage()->list(); }

    QStringList texts() const
    {
        QStringList texts;
        for (QPushButton *button : list()->buttons())
            texts << button->text();
        return texts;
    }

private slots:
    void initTestCase()
    {
        m_backend = new ScriptedBackend;
        BluetoothInstance::createInstance(m_backend);
        m_window.resize(1000, 700);
        m_window.show();
        m_dialog = new BluetoothDialog(&m_window);
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
        QTRY_VERIFY(m_backend->m_scans.load() >= 1);
    }

    void cleanupTestCase()
    {
        delete m_dialog;
        BluetoothInstance::destroyInstance();
    }

    // The manual page lists controllers by the exact prefix, one button per device in
    // the order first seen, with the latest name and value; near ones in red.
    void manualListFollowsTheScan()
    {
        m_backend->report("A", "zelvorine-1", 56);
        m_backend->report("B", "zelvorine-2", 40);
        m_backend->report("C", "Zelvorine-3", 90);
        m_backend->report("D", "my zelvorine", 90);
        m_backend->report("E", "zelvorine-far", 201);
        QTRY_COMPARE(texts(), (QStringList{"zelvorine-1(56)", "zelvorine-2(40)", "zelvorine-far(0)"}));
        QCOMPARE(list()->buttons().at(0)->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
        m_backend->report("A", "zelvorine-1b", 55);
        QTRY_COMPARE(texts().first(), QStringLiteral("zelvorine-1b(55)"));
        QCOMPARE(texts().size(), 3);
        QCOMPARE(list()->buttons().at(0)->palette().color(QPalette::ButtonText), QColor(255, 255, 255));

        // A long name is shortened in the middle to fit the list.
        const QString longName = QStringLiteral("zelvorine-") + QString(200, QLatin1Char('x')) + QStringLiteral("-end");
        m_backend->report("F", longName, 60);
        QTRY_COMPARE(texts().size(), 4);
        QPushButton *last = list()->buttons().last();
        QVERIFY(last->text().contains(QChar(0x2026)));
        QVERIFY(last->text().endsWith(QStringLiteral("end(60)")));

        // Refresh empties the list and scans again; an id seen before gets a new button.
        const int scans = m_backend->m_scans.load();
        QTest::mouseClick(m_dialog->manualPage()->refreshButton(), Qt::LeftButton);
        QTRY_VERIFY(texts().isEmpty());
        QCOMPARE(m_backend->m_scans.load(), scans + 1);
        m_backend->report("A", "zelvorine-1", 30);
        QTRY_COMPARE(texts(), QStringList{"zelvorine-1(30)"});
    }

    // A press chooses the device at once; dragging on the buttons scrolls the list.
    void pressConnectsAndDragScrolls()
    {
        for (int index = 0; index < 30; ++index)
            m_backend->report(QStringLiteral("S%1").arg(index), QStringLiteral("zelvorine-s%1").arg(index), 20);
        QTRY_COMPARE(list()->buttons().size(), 31);
        QScrollBar *bar = list()->scrollArea()->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 200);
        QPushButton *button = list()->buttons().at(5);
        list()->scrollArea()->ensureWidgetVisible(button);
        const int before = bar->value();
        const QPoint at = button->rect().center();
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, at);
        QTRY_VERIFY(m_backend->connects().contains(QStringLiteral("S4")));
        // Sent to the button as QTest sends presses: the window system's move would not carry the held button.
        const QPoint to = at - QPoint(0, 100);
        QMouseEvent move(QEvent::MouseMove, to, button->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(button, &move);
        QCOMPARE(bar->value(), before + 100);
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, at - QPoint(0, 100));
    }

    // The studio's style sheet: a list tinted orange, device buttons light blue that turn
    // orange under the pointer and darker orange while pressed.
    void devicesLookAsTheStyleSheetSays()
    {
        initAppResources();
        QFile sheet(QStringLiteral(":/style-outside-school.qss"));
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        QWidget window;
        window.setStyleSheet(QString::fromUtf8(sheet.readAll()));
        window.setAutoFillBackground(true);
        QPalette white = window.palette();
        white.setColor(QPalette::Window, Qt::white);
        window.setPalette(white);
        window.resize(600, 500);
        auto *list = new BtListWidget(&window);
        list->setGeometry(20, 20, 400, 460);
        list->addDevice(QStringLiteral("A"), QStringLiteral("zelvorine-1"), 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QPushButton *button = list->buttons().first();
        // Beside the rounded corner, below the text.
        const QPoint spot(button->width() - 14, button->height() - 5);
        const auto colourAt = [&window, button, spot] {
            QCoreApplication::processEvents();
            return window.grab().toImage().pixelColor(button->mapTo(&window, spot));
        };

        // In the list's own margin, outside the scroll area.
        const QColor listColour = window.grab().toImage().pixelColor(list->mapTo(&window, QPoint(list->width() / 2, 2)));
        QVERIFY2(listColour.red() == 255 && listColour.blue() < 245, qPrintable(listColour.name()));
        const QColor normal = colourAt();
        QVERIFY2(normal.blue() > normal.red() + 80, qPrintable(normal.name()));

        QWindow *handle = window.windowHandle();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::mouseMove(handle, QPoint(5, 5));
        QTest::mouseMove(handle, button->mapTo(&window, button->rect().center()));
        QTRY_VERIFY(button->underMouse());
        const QColor hovered = colourAt();
        QVERIFY2(hovered.red() > hovered.blue() + 80, qPrintable(hovered.name()));

        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        QVERIFY(button->isDown());
        const QColor pressed = colourAt();
        QVERIFY2(pressed.red() > pressed.blue() + 80 && pressed.red() < hovered.red(),
                 qPrintable(pressed.name() + QLatin1Char(' ') + hovered.name()));
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }

    // The automatic page links the first near device, at most once every 4 s, and
    // not before the dialog has existed for 4 s; switching to it does not scan.
    void automaticPageConnectsNearDevices()
    {
        const int scans = m_backend->m_scans.load();
        QTest::mouseClick(m_dialog->manualPage()->pageButton(), Qt::LeftButton);
        QCOMPARE(m_dialog->page(), 1);
        QVERIFY(m_dialog->autoPage()->isVisible());
        QCOMPARE(m_backend->m_scans.load(), scans);
        const int before = m_backend->connects().size();
        m_backend->report("N", "anything", 80);  // the dialog may still be younger than 4 s
        QTest::qWait(4100);
        m_backend->report("N1", "anything", 49);
        m_backend->report("N2", "anything", 201);
        m_backend->report("N3", "anything", 50);
        m_backend->report("N4", "anything", 90);
        QTRY_VERIFY(m_backend->connects().size() > before);
        QTest::qWait(200);
        QCOMPARE(m_backend->connects().mid(before).filter(QRegularExpression("^N[1-4]$")), QStringList{"N3"});

        // Back to the manual page: the list is emptied and scanned again.
        QTest::mouseClick(m_dialog->autoPage()->pageButton(), Qt::LeftButton);
        QCOMPARE(m_dialog->page(), 2);
        QVERIFY(texts().isEmpty() || list()->buttons().isEmpty());
        QCOMPARE(m_backend->m_scans.load(), scans + 1);
    }
};

int main(int argc, char **argv)
{
    TestHome home;
    Application app(argc, argv);
    TestBtDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_btdialog.moc"
