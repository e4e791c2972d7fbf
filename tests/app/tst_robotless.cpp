#include "../common/paletteblocks.h"
#include "../common/testhome.h"

#include "application.h"
#include "blockpalette.h"
#include "builddialog.h"
#include "commandlist.h"
#include "commonhelper.h"
#include "controllerdialog.h"
#include "controllerselector.h"
#include "mainwindow.h"
#include "notificationwidget.h"
#include "portopendailog.h"
#include "program.h"
#include "projectarchive.h"
#include "projectformat.h"
#include "protocol.h"
#include "runcommands.h"
#include "scriptspane.h"
#include "serialport.h"
#include "startup.h"
#include "toolbarmenus.h"
#include "trtext.h"
#include "zvblockbase.h"
#include "zvblockwidget.h"
#include "zvbutton.h"
#include "zwtoolbar.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <cstdlib>
#include <memory>

#include <unistd.h>

namespace {

// Real pointer and key events: xdotool on this X server, started and left to run. The
// window handles the events as they come; a click that opens a modal dialog or a menu
// nests its loop there, where the answering timers go on working.
QPointer<QProcess> xdoStart(const QStringList &p_args)
{
    auto *tool = new QProcess(qApp);
    QObject::connect(tool, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), tool, &QObject::deleteLater);
    QObject::connect(tool, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), tool, [tool, p_args](int p_code) {
        if (p_code != 0)
            qWarning() << "xdotool" << p_args << "failed:" << tool->readAllStandardError();
    });
    qInfo() << "xdotool" << p_args;
    tool->start(QStringLiteral("xdotool"), p_args);
    return tool;
}

// The same, waiting (events handled) until xdotool is done.
bool xdo(const QStringList &p_args)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), p_args);
    if (!tool.waitForStarted(5000))
        return false;
    return QTest::qWaitFor([&tool] { return tool.state() == QProcess::NotRunning; }, 30000) && tool.exitCode() == 0;
}

// A point of a widget as xdotool finds it: relative to its top-level window as the X server
// has it, so no position the toolkit may not know yet (a dialog the window manager moves) counts.
struct Spot
{
    WId window = 0;
    QPoint at;
};

Spot spot(QWidget *p_widget, const QPoint &p_local)
{
    QWidget *top = p_widget->window();
    return {top->winId(), p_widget->mapTo(top, p_local)};
}

QStringList moveTo(const Spot &p_spot)
{
    return {"mousemove", "--window", QString::number(p_spot.window), QString::number(p_spot.at.x()),
            QString::number(p_spot.at.y())};
}

QStringList clickAt(const Spot &p_spot)
{
    return moveTo(p_spot) + QStringList{"sleep", "0.1", "click", "1", "sleep", "0.2"};
}

// With TF_TEST_SHOTS set, the screen at each named step goes there as a PNG, to look at.
// A window is grabbed by itself (translucent dialogs show black on a screen without a compositor).
void shot(const QString &p_name, QWidget *p_window = nullptr)
{
    const QString folder = QString::fromLocal8Bit(qgetenv("TF_TEST_SHOTS"));
    if (folder.isEmpty() || !QGuiApplication::primaryScreen())
        return;
    const QPixmap picture = p_window ? p_window->grab() : QGuiApplication::primaryScreen()->grabWindow(0);
    picture.save(folder + QLatin1Char('/') + p_name + QStringLiteral(".png"));
}

Spot centre(QWidget *p_widget)
{
    return spot(p_widget, p_widget->rect().center());
}

bool click(const Spot &p_spot)
{
    return xdo(clickAt(p_spot));
}

// Press, several small steps as a hand moves, release.
bool drag(const Spot &p_from, const Spot &p_to)
{
    QStringList args = moveTo(p_from) + QStringList{"sleep", "0.1", "mousedown", "1", "sleep", "0.1"};
    constexpr int kSteps = 10;
    for (int i = 1; i <= kSteps; ++i)
        args << moveTo({p_from.window, p_from.at + (p_to.at - p_from.at) * i / kSteps}) << "sleep" << "0.05";
    args << "sleep" << "0.1" << "mouseup" << "1";
    return xdo(args);
}

QByteArray readFile(const QString &p_path)
{
    QFile file(p_path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString sourceDir()
{
    const QByteArray given = qgetenv("TF_SOURCE_DIR");
    return given.isEmpty() ? QStringLiteral(TF_DEFAULT_SOURCE_DIR) : QString::fromLocal8Bit(given);
}

// The README's simulator command for a controller: the line of "Trying it without a robot"
// that ends in the comment "# <display name>", split into words after the program.
QStringList readmeSimulatorArgs(const QString &p_display)
{
    const QString text = QString::fromUtf8(readFile(sourceDir() + QStringLiteral("/README.md")));
    const int start = text.indexOf(QStringLiteral("### Trying it without a robot"));
    if (start < 0)
        return {};
    const int end = text.indexOf(QRegularExpression(QStringLiteral("\n## ")), start);
    const QStringList lines = text.mid(start, end < 0 ? -1 : end - start).split(QLatin1Char('\n'));
    const QRegularExpression pattern(QStringLiteral("^    build/platform/controller-sim/controller-sim (.*\\S)\\s+# %1$")
                                         .arg(QRegularExpression::escape(p_display)));
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = pattern.match(line);
        if (match.hasMatch())
            return match.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    return {};
}

// The simulator in its own process, started with the README's words.
class Simulator
{
public:
    bool start(const QStringList &p_args, const QString &p_slots)
    {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral(CONTROLLER_SIM), p_args + QStringList{"--slots", p_slots, "--log-frames"});
        if (!m_process.waitForStarted(5000))
            return false;
        QElapsedTimer clock;
        clock.start();
        while (!ready() && clock.elapsed() < 10000 && m_process.state() == QProcess::Running)
            m_process.waitForReadyRead(100);
        return ready();
    }
    ~Simulator()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
    // The command bytes of the frames the simulator received, in order.
    QList<quint8> commands()
    {
        read();
        return m_commands;
    }
    QString output() const { return QString::fromLocal8Bit(m_output); }
    // The pseudo-terminal a --serial simulator opened, else empty.
    QString serialPort() const
    {
        return QRegularExpression(QStringLiteral("serial (\\S+)")).match(output()).captured(1);
    }

private:
    bool ready()
    {
        read();
        return m_output.contains("\nhid ") || m_output.startsWith("hid ") || m_output.contains("announced ");
    }
    void read()
    {
        m_pending.append(m_process.readAll());
        int newline = 0;
        while ((newline = m_pending.indexOf('\n')) >= 0) {
            const QByteArray line = m_pending.left(newline);
            m_pending.remove(0, newline + 1);
            m_output.append(line).append('\n');
            // frame <ms> in <hex> <note>
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() >= 4 && parts[0] == "frame" && parts[2] == "in") {
                const QByteArray bytes = QByteArray::fromHex(parts[3]);
                if (bytes.size() > 2)
                    m_commands << quint8(bytes[2]);
            }
        }
    }

    QProcess m_process;
    QByteArray m_pending;
    QByteArray m_output;
    QList<quint8> m_commands;
};

} // namespace

// The studio's window on a real X server with a window manager, driven by real pointer and
// key events only, against simulated controllers in their own processes that the studio
// finds by itself: a serial port in its chooser, a HID controller over the local link.
class TestRobotless : public QObject
{
    Q_OBJECT

private:
    MainWindow *m_window = nullptr;
    QTemporaryDir m_dir;

    ZWToolBar *toolBar() const { return m_window->page().toolBar(); }
    QPushButton *toolButton(const char *p_name) const { return toolBar()->findChild<QPushButton *>(QLatin1String(p_name)); }

    void openWindow()
    {
        m_window = startup::createMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QTest::qWait(300);
        m_window->activateWindow();
    }

    // What a restart does: the window goes, start-up reads the stored controller type, a new one comes.
    void restartStudio()
    {
        delete m_window;
        m_window = nullptr;
        CommonHelper::instance()->initControllerType();
        CommandList::instance()->setType(CommonHelper::instance()->controllerType());
        openWindow();
    }

    // The entry of p_menu that shows the text of p_key.
    static QAction *menuEntry(QMenu *p_menu, const char *p_key)
    {
        for (QAction *action : p_menu->actions())
            if (action->text() == TRText::instance()->text(QLatin1String(p_key)))
                return action;
        return nullptr;
    }

    // Clicks the tool-bar button whose menu holds p_action, then the entry once the menu shows.
    void openMenuEntry(QObject *p_scope, QPushButton *p_button, QMenu *p_menu, QAction *p_action)
    {
        answerModals(p_scope, [p_menu, p_action](QWidget *p_window) {
            if (p_window != p_menu)
                return false;
            xdoStart(clickAt(spot(p_menu, p_menu->actionGeometry(p_action).center())));
            return true;
        });
        xdoStart(clickAt(centre(p_button)));
    }

    // Offers each menu or modal window that comes, until p_scope ends, to p_step; a window
    // p_step has answered (true) is not offered again. Steps start xdotool and return at once.
    void answerModals(QObject *p_scope, std::function<bool(QWidget *)> p_step)
    {
        auto *timer = new QTimer(p_scope);
        timer->setInterval(100);
        auto answered = std::make_shared<QList<QPointer<QWidget>>>();
        auto seen = std::make_shared<QHash<QWidget *, qint64>>();
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        connect(timer, &QTimer::timeout, p_scope, [p_step, answered, seen, clock] {
            for (QWidget *window : {QApplication::activePopupWidget(), QApplication::activeModalWidget()}) {
                if (!window || !window->isVisible() || answered->contains(window))
                    continue;
                // A window just shown may still be moved into place by the window manager.
                const qint64 first = seen->value(window, -1);
                if (first < 0)
                    seen->insert(window, clock->elapsed());
                if (first < 0 || clock->elapsed() - first < 400)
                    continue;
                if (p_step(window))
                    answered->append(window);
            }
        });
        timer->start();
    }

    // The chooser's tile of p_type, its OK button, then "No" to the restart question; the
    // studio is then started again as the restart would.
    void chooseController(int p_type)
    {
        QObject scope;
        bool picked = false;
        bool asked = false;
        QPointer<QProcess> pending;
        answerModals(&scope, [p_type, &picked, &asked, &pending](QWidget *p_modal) {
            if (auto *dialog = qobject_cast<ControllerDialog *>(p_modal)) {
                QListWidget *list = dialog->selector()->list();
                QListWidgetItem *tile = nullptr;
                for (int row = 0; row < list->count(); ++row)
                    if (list->item(row)->data(ControllerSelector::kTypeRole).toInt() == p_type)
                        tile = list->item(row);
                auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("ControllerSelector_ok"));
                if (!tile || !ok)
                    return false;
                // The tile first; OK only once the choice shows on it.
                if (dialog->selector()->currentType() != p_type) {
                    if (!pending)
                        pending = xdoStart(clickAt(spot(list->viewport(), list->visualItemRect(tile).center())));
                    return false;
                }
                picked = true;
                shot(QStringLiteral("%1-chooser").arg(p_type), dialog);
                xdoStart(clickAt(centre(ok)));
                return true;
            }
            if (auto *box = qobject_cast<QMessageBox *>(p_modal)) {
                asked = true;
                shot(QStringLiteral("%1-restart").arg(p_type));
                for (QAbstractButton *button : box->buttons())
                    if (box->buttonRole(button) == QMessageBox::NoRole)
                        xdoStart(clickAt(centre(button)));
                return true;
            }
            return false;
        });
        const ToolBarMenus &menus = toolBar()->menus();
        const bool change = CommonHelper::instance()->controllerType() != p_type;
        openMenuEntry(&scope, toolButton("ZWToolBar_More"), menus.moreMenu(), menus.controllerAction());
        QTRY_VERIFY_WITH_TIMEOUT(picked && (asked || !change) && !QApplication::activeModalWidget(), 30000);
        restartStudio();
        QCOMPARE(CommonHelper::instance()->controllerType(), p_type);
    }

    // Opens the category holding p_opcode by its button and shows the block, scrolling with the wheel.
    ZVBlockBase *showPaletteBlock(const QString &p_opcode)
    {
        BlockPalette *palette = m_window->page().blockPalette();
        const QList<QToolButton *> buttons = m_window->page().categoryColumn()->findChildren<QToolButton *>();
        for (int index = 0; index < CommandList::instance()->categories().size(); ++index) {
            if (!palette->isVisible() || palette->categoryIndex() != index) {
                if (!click(centre(buttons.value(index))))
                    return nullptr;
                if (!QTest::qWaitFor([palette, index] { return palette->isVisible() && palette->categoryIndex() == index; },
                                     5000))
                    return nullptr;
            }
            for (ZVBlockBase *block : paletteBlocks(palette)) {
                if (block->opcode() != p_opcode)
                    continue;
                for (int turn = 0; turn < 40 && !shown(palette, block); ++turn) {
                    xdo(moveTo(spot(palette->viewport(), QPoint(40, palette->viewport()->height() / 2)))
                        + QStringList{"click", "5"});
                    QTest::qWait(50);
                }
                return shown(palette, block) ? block : nullptr;
            }
        }
        return nullptr;
    }

    static bool shown(BlockPalette *p_palette, ZVBlockBase *p_block)
    {
        const QPoint at = p_palette->mapFromScene(p_block->scenePos() + QPointF(6, 6));
        return p_palette->viewport()->rect().adjusted(0, 0, 0, -20).contains(at);
    }

    // Drags a palette block so that it is released just under p_above's bottom-left.
    void dragUnder(const QString &p_opcode, ZVBlockBase *p_above)
    {
        ZVBlockBase *source = showPaletteBlock(p_opcode);
        QVERIFY2(source, qPrintable(p_opcode));
        BlockPalette *palette = m_window->page().blockPalette();
        ScriptsPane *canvas = m_window->page().canvas();
        const Spot from = spot(palette->viewport(), palette->mapFromScene(source->scenePos() + QPointF(6, 6)));
        const QPointF under = p_above->mapToScene(QPointF(0, p_above->boundingRect().bottom()));
        const Spot to = spot(canvas->viewport(), canvas->mapFromScene(under + QPointF(10, 10)));
        QCOMPARE(to.window, from.window);
        QVERIFY(drag(from, to));
        QTRY_VERIFY(p_above->nextBlock());
        QCOMPARE(p_above->nextBlock()->opcode(), p_opcode);
    }

    // The simulator of p_type started in its own process with the README's line for it.
    static void startReadmeSimulator(Simulator &p_sim, int p_type, const QString &p_slots)
    {
        const QString display = controllerDisplayName(p_type);
        const QStringList args = readmeSimulatorArgs(display);
        QVERIFY2(!args.isEmpty(), qPrintable("the README has no simulator line for " + display));
        QVERIFY2(p_sim.start(args, p_slots), qPrintable(p_sim.output()));
    }

    struct Downloaded
    {
        buildDialog::Outcome outcome = buildDialog::Outcome::Pending;
        QString message;
        QString output;
        QByteArray image;
        int slot = -1;
        bool done = false;
    };

    // Presses Download and answers what comes: the serial-port chooser with the simulator's
    // port, then the download dialog's one button once its work is done.
    Downloaded download(const QString &p_serialPort)
    {
        Downloaded seen;
        QObject scope;
        QPointer<QComboBox> combo;
        QPointer<QProcess> pending;
        answerModals(&scope, [&seen, &combo, &pending, p_serialPort](QWidget *p_modal) {
            // The port chooser: its list opened, the simulator's port clicked, then OK.
            if (combo && p_modal == combo->view()->window()) {
                const QModelIndex row = combo->model()->index(combo->findText(p_serialPort), 0);
                QAbstractItemView *view = combo->view();
                xdoStart(clickAt(spot(view->viewport(), view->visualRect(row).center())));
                return true;
            }
            if (auto *ports = qobject_cast<PortOpenDailog *>(p_modal)) {
                combo = ports->findChild<QComboBox *>();
                if (!combo || combo->findText(p_serialPort) < 0 || pending || combo->view()->isVisible())
                    return false;
                if (combo->currentText() != p_serialPort) {
                    pending = xdoStart(clickAt(centre(combo)));
                    return false;
                }
                for (QPushButton *button : ports->findChildren<QPushButton *>())
                    if (button->text() == PortOpenDailog::tr("确定"))
                        xdoStart(clickAt(centre(button)));
                return true;
            }
            auto *dialog = qobject_cast<buildDialog *>(p_modal);
            if (!dialog || dialog->outcome() == buildDialog::Outcome::Pending || seen.done)
                return false;
            seen.outcome = dialog->outcome();
            seen.message = dialog->messageText();
            seen.output = dialog->buildOutput();
            seen.image = readFile(dialog->imagePath());
            seen.slot = dialog->programSlot();
            seen.done = true;
            shot(QStringLiteral("%1-download").arg(CommonHelper::instance()->controllerType()), dialog);
            for (QPushButton *button : dialog->findChildren<QPushButton *>())
                if (button->isVisible())
                    xdoStart(clickAt(centre(button)));
            return true;
        });
        xdoStart(clickAt(centre(toolButton("ZWToolBar_Download"))));
        // A build and a transfer on a busy machine: a wide margin.
        (void)QTest::qWaitFor([&seen] { return seen.done && !QApplication::activeModalWidget(); }, 240000);
        return seen;
    }

    void checkDownload(const Downloaded &p_seen, const QString &p_slots)
    {
        QVERIFY2(p_seen.done, "the download dialog did not finish");
        QVERIFY2(p_seen.outcome == buildDialog::Outcome::Succeeded, qPrintable(p_seen.message + "\n" + p_seen.output));
        QCOMPARE(p_seen.message.split(QLatin1Char('\n')).first(), QStringLiteral("Download successfully!"));
        QVERIFY(p_seen.image.size() > 1024);
        const QString stored = QDir(p_slots).filePath(QStringLiteral("slot%1.bin").arg(p_seen.slot));
        QTRY_COMPARE_WITH_TIMEOUT(readFile(stored), p_seen.image, 10000);
        QFile::remove(stored);
    }

    // More -> Firmware update: the dialog shows the controller's version, Start runs both
    // passes, and the controller stores the shipped firmware file whole.
    void upgradeFirmware(int p_type, const QString &p_slots)
    {
        const QByteArray firmware = readFile(CommonHelper::firmwarePath(p_type));
        QVERIFY2(!firmware.isEmpty(), qPrintable(CommonHelper::firmwarePath(p_type)));
        QObject scope;
        bool started = false;
        buildDialog::Outcome outcome = buildDialog::Outcome::Pending;
        QString message;
        answerModals(&scope, [&](QWidget *p_modal) {
            auto *dialog = qobject_cast<buildDialog *>(p_modal);
            if (!dialog)
                return false;
            if (!started) {
                // The version query has come back once the controller's version is shown: the
                // simulator has the shipped firmware's version.
                if (!dialog->messageText().startsWith(QStringLiteral("Current firmware V" TF_SHIPPED_FIRMWARE_VERSION))
                    || !dialog->startButton()->isVisible())
                    return false;
                started = true;
                xdoStart(clickAt(centre(dialog->startButton())));
                return false;
            }
            shot(QStringLiteral("%1-upgrading").arg(p_type), dialog);
            if (dialog->outcome() == buildDialog::Outcome::Pending || outcome != buildDialog::Outcome::Pending)
                return false;
            outcome = dialog->outcome();
            message = dialog->messageText();
            shot(QStringLiteral("%1-upgrade").arg(p_type), dialog);
            for (QPushButton *button : dialog->findChildren<QPushButton *>())
                if (button->isVisible())
                    xdoStart(clickAt(centre(button)));
            return true;
        });
        QAction *update = menuEntry(toolBar()->menus().moreMenu(), "k_firmware_update");
        QVERIFY(update);
        openMenuEntry(&scope, toolButton("ZWToolBar_More"), toolBar()->menus().moreMenu(), update);
        QTRY_VERIFY_WITH_TIMEOUT(outcome != buildDialog::Outcome::Pending && !QApplication::activeModalWidget(), 120000);
        QVERIFY2(outcome == buildDialog::Outcome::Succeeded, qPrintable(message));
        QCOMPARE(message, QStringLiteral("Firmware upgraded!"));
        // Both passes sent the same file, stored under its own name beside the program slots.
        const QStringList stored = QDir(p_slots).entryList({"UPDATE*"}, QDir::Files);
        QCOMPARE(stored.size(), 1);
        QCOMPARE(readFile(QDir(p_slots).filePath(stored.first())), firmware);
    }

    // File -> Example: the File button, the Example entry, then the file dialog (the name
    // typed into its name field, Return); a changed program's save question is answered No.
    void openExampleFromMenu(const QString &p_relative)
    {
        QObject scope;
        QPointer<QProcess> typing;
        bool typed = false;
        bool chosen = false;
        answerModals(&scope, [&](QWidget *p_modal) {
            if (auto *box = qobject_cast<QMessageBox *>(p_modal)) {
                for (QAbstractButton *button : box->buttons())
                    if (box->buttonRole(button) == QMessageBox::NoRole)
                        xdoStart(clickAt(centre(button)));
                return true;
            }
            auto *dialog = qobject_cast<QFileDialog *>(p_modal);
            if (!dialog)
                return false;
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!name)
                return false;
            if (!typed) {
                shot(QStringLiteral("example-dialog"), dialog);
                if (!typing)
                    typing = xdoStart(clickAt(centre(name)) + QStringList{"type", "--delay", "40", p_relative});
                typed = true;
                return false;
            }
            if (typing || name->text() != p_relative)
                return false;
            chosen = true;
            xdoStart({"key", "Return"});
            return true;
        });
        QAction *example = menuEntry(toolBar()->menus().fileMenu(), "k_routine");
        QVERIFY(example);
        openMenuEntry(&scope, toolButton("ZWToolBar_File"), toolBar()->menus().fileMenu(), example);
        QTRY_VERIFY_WITH_TIMEOUT(chosen && !QApplication::activeModalWidget(), 60000);
        // Another controller's example says so in a toast over the tool bar; a pupil reads it
        // and clicks once it has gone.
        const QPointer<NotificationWidget> toast = NotificationWidget::current();
        if (toast && QTest::qWaitFor([toast] { return !toast || toast->y() >= 10; }, 5000))
            shot(QStringLiteral("toast-%1").arg(CommonHelper::instance()->controllerType()), m_window);
        QTRY_VERIFY_WITH_TIMEOUT(m_window->findChildren<NotificationWidget *>().isEmpty(), 10000);
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server (run through scripts/with-desktop)");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed (scripts/setup installs it)");
        if (QStandardPaths::findExecutable(QStringLiteral("arm-none-eabi-gcc")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("make")).isEmpty())
            QSKIP("the ARM tool chain or make is not installed");
        QVERIFY(m_dir.isValid());
        qInfo() << "running as uid" << getuid();
        openWindow();
    }

    void cleanupTestCase()
    {
        // The last click's xdotool ends before the window goes.
        (void)QTest::qWaitFor([] { return qApp->findChildren<QProcess *>(QString(), Qt::FindDirectChildrenOnly).isEmpty(); },
                        5000);
        delete m_window;
    }

    void downloadWithoutRobot_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("motorCommand");
        // Each row changes the controller; the command is the frame an online run sends (serial only).
        QTest::newRow("RK 404s") << 2 << QStringLiteral("action_motor_so") << 0;
        QTest::newRow("VD 704") << 19 << QStringLiteral("action_motor_r9") << int(protocol::CmdMotor);
        QTest::newRow("RK 404") << 1 << QStringLiteral("action_motor_so") << 0;
    }

    void downloadWithoutRobot()
    {
        QFETCH(int, type);
        QFETCH(QString, motor);
        QFETCH(int, motorCommand);
        QTemporaryDir slotDir(m_dir.filePath(QStringLiteral("slots XXXXXX")));
        Simulator sim;
        startReadmeSimulator(sim, type, slotDir.path());
        if (QTest::currentTestFailed())
            return;
        const QString port = sim.serialPort();
        if (type == 19)
            QVERIFY2(SerialPort::portNames().contains(port), qPrintable(port));

        chooseController(type);
        ScriptsPane *canvas = m_window->page().canvas();
        dragUnder(motor, canvas->startHat());
        dragUnder(QStringLiteral("controlWait"), canvas->startHat()->nextBlock());
        shot(QStringLiteral("%1-program").arg(type));
        checkDownload(download(port), slotDir.path());

        if (type == 19) {
            // The studio keeps its serial link after the download; the play button runs the
            // program online and the motor frame reaches the simulator.
            QTRY_VERIFY_WITH_TIMEOUT(SerialPort::instance()->isOpen(), 5000);
            zvButton *play = m_window->findChild<RunCommands *>()->playButton();
            QVERIFY(play);
            const int before = sim.commands().size();
            QVERIFY(click(centre(play)));
            QTRY_VERIFY_WITH_TIMEOUT(sim.commands().mid(before).contains(quint8(motorCommand)), 10000);
            QVERIFY(click(centre(play)));
            QTRY_VERIFY_WITH_TIMEOUT(!play->isChecked(), 5000);
        }

        if (type != 19)
            upgradeFirmware(type, slotDir.path());

        if (type == 19)
            SerialPort::instance()->closePort();
    }

    // Each example the studio ships: opened through File -> Example, downloaded to the
    // simulator of its controller (started by the README's line), the slot image as built.
    void examplesDownload_data()
    {
        QTest::addColumn<QString>("relative");
        QDirIterator files(ZWToolBar::exampleFolder(), {QStringLiteral("*.zvj")}, QDir::Files, QDirIterator::Subdirectories);
        QStringList found;
        while (files.hasNext())
            found << QDir(ZWToolBar::exampleFolder()).relativeFilePath(files.next());
        found.sort();
        QVERIFY(!found.isEmpty());
        for (const QString &relative : found)
            QTest::newRow(qPrintable(relative)) << relative;
    }

    void examplesDownload()
    {
        QFETCH(QString, relative);
        openExampleFromMenu(relative);
        const int type = CommonHelper::instance()->controllerType();
        QVERIFY(m_window->page().canvas()->startHat()->nextBlock());
        QTemporaryDir slotDir(m_dir.filePath(QStringLiteral("slots XXXXXX")));
        Simulator sim;
        startReadmeSimulator(sim, type, slotDir.path());
        if (QTest::currentTestFailed())
            return;
        const QString port = sim.serialPort();
        QCOMPARE(port.isEmpty(), !serialControllerTypes.contains(type));
        shot(QStringLiteral("example-%1").arg(QString(relative).replace(QLatin1Char('/'), QLatin1Char('-'))), m_window);
        checkDownload(download(port), slotDir.path());
        if (!port.isEmpty())
            SerialPort::instance()->closePort();
    }
};

int main(int argc, char **argv)
{
    TestHome home;
    // The simulators announce themselves in a runtime folder of this test alone.
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qputenv("LANGUAGE", "en");
    qputenv("LC_ALL", "en_US.UTF-8");
    Application app(argc, argv);
    startup::setApplicationIdentity();
    startup::initServices();
    TestRobotless test;
    const int result = QTest::qExec(&test, argc, argv);
    startup::releaseServices();
    return result;
}

#include "tst_robotless.moc"
