/*
 * Assembles the studio's window and hands most of the work on: project files go to m_project,
 * linking and running to m_run, code editors to m_editors, downloads to m_download and upgrades to
 * m_upgrade. The constructor makes these helpers before initUI(), which builds the block page and
 * connects its signals to slots that call them. A canvas change arrives in onGenerateCode(), which
 * restarts a short timer before the preview and block checks are refreshed. File-open requests and
 * drops meet in openFile(). The window also registers itself with process-wide services, and the
 * destructor withdraws those registrations.
 */
#include "mainwindow.h"

#include "actioneditorpage.h"
#include "application.h"
#include "appresources.h"
#include "blockcode.h"
#include "blockpalette.h"
#include "blockpaletteh.h"
#include "blockstatuschecker.h"
#include "blocktoolbox.h"
#include "bluetoothbase.h"
#include "bluetoothlink.h"
#include "builddialog.h"
#include "canvaswiring.h"
#include "codepreview.h"
#include "commandlist.h"
#include "commonhelper.h"
#include "downloadroad.h"
#include "dragwidget.h"
#include "editorwiring.h"
#include "featurenotice.h"
#include "hidcommuncation.h"
#include "language.h"
#include "humanoideditorpage.h"
#include "notificationcenter.h"
#include "notificationwidget.h"
#include "paletteservices.h"
#include "programdocument.h"
#include "projectcommands.h"
#include "runcommands.h"
#include "scriptspane.h"
#include "serialport.h"
#include "setting.h"
#include "toolbox.h"
#include "toolsdialog.h"
#include "trtext.h"
#include "upgradewiring.h"
#include "usblistener.h"
#include "windowplacement.h"
#include "zvblockwidget.h"
#include "zvbutton.h"
#include "zwtoolbar.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QUndoStack>
#include <QUrl>
#include <QVBoxLayout>
#include <QtDebug>

const QSet<int> MainWindow::serialTypes = {16, 19};
const QSet<int> MainWindow::humanoidTypes = {4, 14, 20};
const QSet<int> MainWindow::playButtonTypes = {19};
// The order matters: openFile() picks the editor by index, 0 for a block project, 1 for C and 2
// for Python.
const QStringList MainWindow::dropSuffixes = {QStringLiteral("zvj"), QStringLiteral("zqc"), QStringLiteral("zqpy")};

namespace {

// The window that last ran initUI(); only that one clears the shared handlers when it is
// destroyed.
MainWindow *s_mainWindow = nullptr;
// Lies above QEvent::User (1000), so it cannot clash with Qt's own event types; event() handles
// it.
constexpr int kFirmwareCheckEvent = 1107;

// Device-type code of an upgrading controller to its model code.
const QMap<QString, QString> &otaModelCodes()
{
    // Built on the first call, not during static initialisation.
    static const QMap<QString, QString> codes = {{QStringLiteral("01"), QStringLiteral("VD4404")},
                                                 {QStringLiteral("02"), QStringLiteral("VD4407")},
                                                 {QStringLiteral("03"), QStringLiteral("VD4405")},
                                                 {QStringLiteral("04"), QStringLiteral("TN4404")}};
    return codes;
}

// The download dialogs made from now on tell p_window of a new controller type.
void setFirmwareCheckTarget(QObject *p_window)
{
    // Starts from the current standard set-up so that its other fields keep their values.
    BuildDialogSetup setup = BuildDialogSetup::standard();
    setup.firmwareCheckTarget = p_window;
    BuildDialogSetup::setStandard(setup);
}

QString untitled()
{
    return TRText::instance()->text(QStringLiteral("k_untitled"));
}

// Ctrl+Alt+Shift+Z shows the hidden tools entry while the keys are down.
void showToolsEntryFor(ZWToolBar *p_toolBar, const QKeyEvent *p_event)
{
    const Qt::KeyboardModifiers all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    QAction *tools = p_toolBar->menus().toolsAction();
    // The mask test ignores further modifiers, such as the keypad bit, and asks only that these
    // three are all down.
    if (p_event->key() == Qt::Key_Z && (p_event->modifiers() & all) == all && tools)
        tools->setVisible(true);
}

} // namespace

MainWindow::MainWindow(QWidget *p_parent)
    : QMainWindow(p_parent)
{
    initAppResources();
    // A queued connection can carry modulesId only once the type is registered.
    qRegisterMetaType<modulesId>("modulesId");
    setAcceptDrops(true);
    WindowPlacement::centreOver(this);

    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MainWindow"));
    resize(1001, 655);
    setWindowTitle(QStringLiteral("MainWindow"));
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    setCentralWidget(central);
    auto *status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("statusBar"));
    setStatusBar(status);

    // Belongs to no layout, so resizeEvent() has to keep it at the window's size.
    m_backdrop = new QWidget(this);
    m_backdrop->setStyleSheet(QStringLiteral("background-color:rgb(0,0,0);"));

    // initUI() works through m_run, m_project and m_actionEditor, so the helpers must exist before
    // it is called.
    m_run = new RunCommands(this);
    m_run->connectHotPlug(CommonHelper::instance()->controllerType());

    m_actionEditor = std::make_unique<ActionEditorHost>(this);
    m_project = new ProjectCommands(this, *m_actionEditor);
    m_editors = new EditorWindows(this);
    m_download = std::make_unique<DownloadRoad>(this, *m_actionEditor);
    m_upgrade = std::make_unique<UpgradeCommands>(this);
    initUI();

    // The Bluetooth backend that reports an upgrading controller, when one is built in.
    if (auto *bluetooth = BluetoothLink::current()) {
        // The meta-object is asked first because a backend need not have this signal. The
        // string-based connect then works without knowing the backend's class, and the queued type
        // lets the emitter return before the slot runs in the window's thread.
        if (bluetooth->metaObject()->indexOfSignal("serviceOTAStateChanged(QString)") >= 0)
            connect(bluetooth, SIGNAL(serviceOTAStateChanged(QString)), this,
                    SLOT(onServiceOTAStateChanged(QString)), Qt::QueuedConnection);
    }

    // Link set-up and the controller check run off the GUI thread.
    m_run->createLinkProbe();

    // The callback captures this window, so the destructor has to remove the observer. The button
    // is looked up on each event, as there may be none.
    m_playStateObserver = notification::NotificationCenter::instance()->addObserver(
        notification::sPlayButtonStateEventId, [this](const notification::Event &p_event) {
            if (zvButton *button = m_run->playButton())
                button->setChecked(p_event.m_params.value(QStringLiteral("checked")).toBool());
        });

    m_scriptChangeTimer = new QTimer(this);
    m_scriptChangeTimer->setSingleShot(true);
    connect(m_scriptChangeTimer, &QTimer::timeout, this, &MainWindow::onAfterScriptChange);

    // Also captures this window; the destructor puts an empty handler in its place.
    Application::setFileOpenHandler([this](const QString &p_path) { openFile(p_path); });
}

MainWindow::~MainWindow()
{
    // The override cursor belongs to the whole application, so it would outlast a window destroyed
    // while the link is busy.
    if (m_run->isLinkBusy())
        QApplication::restoreOverrideCursor();
    if (m_playStateObserver)
        m_playStateObserver->remove();
    // Another window may have registered itself since, so each service is reset only if it still
    // names this one.
    if (CommonHelper::mainWindow() == this)
        CommonHelper::setMainWindow(nullptr);
    if (NotificationWidget::defaultParent() == this)
        NotificationWidget::setDefaultParent(nullptr);
    if (s_mainWindow == this) {
        s_mainWindow = nullptr;
        setFirmwareCheckTarget(nullptr);
        Language::instance()->setDialogParent(nullptr);
        Application::setFileOpenHandler(nullptr);
    }
    m_editors->closeAll();
    if (SerialPort::instance()->isOpen())
        SerialPort::instance()->closePort();
}

// The steps build on each other: the page and canvas come before the connections to them, the code
// preview before it is collapsed, and the drag widget before attachPalette(). Keep that order when
// adding a step.
void MainWindow::initUI()
{
    s_mainWindow = this;
    CommonHelper::setMainWindow(this);
    NotificationWidget::setDefaultParent(this);
    setFirmwareCheckTarget(this);
    Language::instance()->setDialogParent(this);
    statusBar()->hide();
    setObjectName(QStringLiteral("MainWindow"));
    CommonHelper *profile = CommonHelper::instance();
    const int type = profile->controllerType();

    m_page.createPage(this);
    // Block style 1 is also the one that gets a block palette further down. The category column
    // can be absent, hence the test before connecting it.
    m_page.createColumnAndSplitter(this, profile->m_blockStyle == 1);
    if (ZVBlockWidget *column = m_page.categoryColumn())
        connect(column, &ZVBlockWidget::categoryChanged, this, &MainWindow::onCategroyChanged);
    connect(m_page.splitter(), &QSplitter::splitterMoved, this, &MainWindow::onSplitterMoved);

    m_page.createCanvas(this, type);
    ScriptsPane *canvas = m_page.canvas();
    ZWToolBar *toolBar = m_page.toolBar();
    // Queued: a variable changes inside a palette or canvas event the refresh must not undercut.
    connect(canvas->document(), &ProgramDocument::variablesChanged, this, &MainWindow::updateBlockPalette,
            Qt::QueuedConnection);
    // The panel for the starting type; followServeInfoPanel() makes the same choice whenever the
    // type changes later.
    if (type == 19)
        addServeInfoPanel(canvas);
    connect(canvas, &ScriptsPane::generateCode, this, &MainWindow::onGenerateCode);
    connect(canvas, &ScriptsPane::runStatusChanged, this, &MainWindow::onRunStatusChanged);
    connect(toolBar, &ZWToolBar::undoSignal, canvas, &ScriptsPane::undo);
    connect(toolBar, &ZWToolBar::redoSignal, canvas, &ScriptsPane::redo);
    // The two connections below report only later changes of the stack, so the buttons' starting
    // state is set here.
    m_project->enableUndoRedo();
    // The buttons follow the stack, also when New or Open clears it.
    connect(canvas->undoStack(), &QUndoStack::canUndoChanged, toolBar->undoButton(), &QWidget::setEnabled);
    connect(canvas->undoStack(), &QUndoStack::canRedoChanged, toolBar->redoButton(), &QWidget::setEnabled);
    m_canvasWiring = std::make_unique<CanvasWiring>(this, canvas);

    createCodePreview();
    collapseCodeView(true);

    m_page.finishLayout(profile->m_blockStyle != 1);
    setCentralWidget(m_page.widget());
    if (profile->m_blockStyle == 1)
        m_page.createBlockPalette();

    m_actionEditor->create(type);
    connectToolBar();

    auto *build = new buildDialog(this);
    build->hide();
    m_buildDialog = build;
    // The automatic version check starts only when there is a HID communication object.
    if (hidCommuncation::instance())
        build->autoCheckVersion();

    auto *toolAction = new QAction(this);
    // One shortcut of three strokes, pressed one after the other. The first is the same
    // combination that shows the tools entry in the menu.
    toolAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+Shift+Z, Ctrl+Alt+Shift+V, Ctrl+Alt+Shift+T")));
    connect(toolAction, &QAction::triggered, this, &MainWindow::onToolAction);
    // A shortcut works only once its action belongs to a widget, and this action is put in no menu
    // here. The same goes for the next-block action below.
    addAction(toolAction);
    auto *nextBlock = new QAction(this);
    nextBlock->setShortcut(QKeySequence(QStringLiteral("Ctrl+H")));
    connect(nextBlock, &QAction::triggered, canvas, &ScriptsPane::goToNextBlock);
    addAction(nextBlock);

    m_project->setTitle(untitled(), false);
    createPlayButton();

    m_page.createDragWidget();
    // The palette's drag picture, trash and variables serve the canvas from here on.
    m_canvasWiring->attachPalette(m_page.dragWidget(), m_page.categoryColumn());

    // Connected this late so that a type change announced while the page is being built does not
    // reach a slot that uses the finished page.
    connect(profile, &CommonHelper::controllerTypeChanged, this, &MainWindow::onControllerTypeChanged);

    // Put off by about 100 ms so that the window is built without waiting for the dialog. Until
    // the dialog exists, onAppUpgrade() shows a notice instead. With the window as context object,
    // the call is dropped if the window is destroyed first.
    QTimer::singleShot(100, Qt::VeryCoarseTimer, this, [this] {
        m_upgrade->createDialog();
    });
}

// Needs the tool bar, the canvas and m_project in place. Zooming and opening an example bypass the
// window's slots and go straight to the canvas and to m_project.
void MainWindow::connectToolBar()
{
    ZWToolBar *toolBar = m_page.toolBar();
    connect(toolBar, &ZWToolBar::zoomSceneSignal, m_page.canvas(), &ScriptsPane::zoomView);
    connect(toolBar, &ZWToolBar::saveSignal, this, &MainWindow::saveScriptView);
    connect(toolBar, &ZWToolBar::saveAsSignal, this, &MainWindow::onSaveAsScriptView);
    connect(toolBar, &ZWToolBar::openFileSignal, this, &MainWindow::openScriptFile);
    connect(toolBar, &ZWToolBar::showCodeSignal, this, &MainWindow::showCodeView);
    connect(toolBar, &ZWToolBar::chgToCodeSignal, this, &MainWindow::onCEditCode);
    connect(toolBar, &ZWToolBar::chgToPyhtonSignal, this, &MainWindow::onPythonCodeEditor);
    connect(toolBar, &ZWToolBar::downloadSignal, this, &MainWindow::OnDownload);
    connect(toolBar, &ZWToolBar::newFileSignal, this, &MainWindow::newFile);
    connect(toolBar, &ZWToolBar::switchSubProgram, this, &MainWindow::onSwitchSubProgram);
    connect(toolBar, &ZWToolBar::activatedSignal, this, &MainWindow::onToolBarActivated);
    connect(toolBar, &ZWToolBar::appUpgradeSignal, this, &MainWindow::onAppUpgrade);
    connect(toolBar, &ZWToolBar::serialPortButtonClicked, this, &MainWindow::onSerialPort);
    connect(toolBar, &ZWToolBar::openExampleSignal, m_project, &ProjectCommands::openExample);
}

void MainWindow::createCodePreview()
{
    m_page.createCodePreview(this);
}

void MainWindow::createPlayButton()
{
    m_run->createPlayButton();
}

// ---- panels ----

void MainWindow::onCategroyChanged(int cat)
{
    m_page.showPaletteOn(cat);
}

void MainWindow::onToolBarActivated()
{
    showBlockPalette(false);
}

void MainWindow::showBlockPalette(bool p_visible)
{
    m_page.showPalette(p_visible);
}

void MainWindow::updateBlockPalette()
{
    m_page.refreshPalette();
}

// Type 2 brings the motion editor to the front, any other value the block page. setCentralWidget()
// would delete the widget it replaces, so the current one is taken out first. Asking for the page
// already in front is harmless: it is hidden, put back and shown again.
void MainWindow::switchCentralWidget(int p_type)
{
    QWidget *actionEditor = m_actionEditor->widget();
    QWidget *mainPage = m_page.widget();
    // The page taken out stays the window's (hidden), so it is deleted with the window.
    if (QWidget *taken = takeCentralWidget()) {
        taken->hide();
        taken->setParent(this);
    }
    if (p_type == 2) {
        setCentralWidget(actionEditor);
        actionEditor->show();
        mainPage->hide();
    } else {
        setCentralWidget(mainPage);
        mainPage->show();
        actionEditor->hide();
    }
}

QWidget *MainWindow::dialogParent()
{
    return this;
}

int MainWindow::exitCode() const
{
    return m_exitCode;
}

// The floating palette is closed on each resize, while the play button and the backdrop are fitted
// to the new size. m_run is tested because it stays null until the constructor has made it.
void MainWindow::resizeEvent(QResizeEvent *p_event)
{
    QMainWindow::resizeEvent(p_event);
    showBlockPalette(false);
    if (m_run)
        m_run->placePlayButton();
    m_backdrop->resize(size());
}

void MainWindow::keyPressEvent(QKeyEvent *p_event)
{
    QMainWindow::keyPressEvent(p_event);
    showToolsEntryFor(m_page.toolBar(), p_event);
}

void MainWindow::keyReleaseEvent(QKeyEvent *p_event)
{
    QMainWindow::keyReleaseEvent(p_event);
    QAction *tools = m_page.toolBar()->menus().toolsAction();
    // The release of whichever key comes first hides the entry again, not just that of Z.
    if (tools && tools->isVisible())
        tools->setVisible(false);
}

void MainWindow::mousePressEvent(QMouseEvent *p_event)
{
    qDebug() << "MainWindow::mousePressEvent";
    QMainWindow::mousePressEvent(p_event);
}

void MainWindow::onToolAction(bool b)
{
    Q_UNUSED(b);
    // Made on the first use and then reused, so the dialog keeps its state between calls.
    if (!m_toolsDialog)
        m_toolsDialog = new ToolsDialog(this);
    m_toolsDialog->show();
}

void MainWindow::onSwitchSubProgram(modulesId p_id)
{
    // Only a switch to the main module resets the view; other ids leave the canvas as it is.
    if (p_id == MainModule)
        m_page.canvas()->resetView();
}

void MainWindow::OnTest(QString name)
{
    Q_UNUSED(name);
}

void MainWindow::OnConnectBle(int n)
{
    Q_UNUSED(n);
}

void MainWindow::onDebugWidgetShow()
{
}

// ---- restart and close ----

void MainWindow::requestRestart()
{
    // 100 is the exit code that stands for a restart; it goes back to 0 on each path where a
    // window refuses to close. While m_restarting is set, closeEvent() does not end the event
    // loop, so the remaining windows are still asked.
    m_exitCode = 100;
    m_restarting = true;
    // While a code editor is in front the window is hidden, and closing all
    // windows would pass it by without the save question.
    if (!isVisible() && !close()) {
        // Both fields are put back, so that a later ordinary close exits with 0 and ends the loop
        // itself.
        m_restarting = false;
        m_exitCode = 0;
        return;
    }
    QApplication::closeAllWindows();
    m_restarting = false;
    // closeAllWindows() returns nothing, so a window that is still visible is the sign that one
    // refused.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible()) {
            // A window refused to close (the save question was cancelled): no restart.
            m_exitCode = 0;
            return;
        }
    }
    // closeEvent() left the loop running during the restart, so it is ended here.
    QCoreApplication::exit(m_exitCode);
}

void MainWindow::closeEvent(QCloseEvent *p_event)
{
    // A result of 1 from maybeSave() keeps the window open; every other value lets it close.
    if (maybeSave() == 1) {
        // Clears a 100 left by requestRestart(), which would otherwise turn the next ordinary
        // close into a restart.
        m_exitCode = 0;
        p_event->ignore();
        return;
    }
    // During a restart the loop ends once every window has closed.
    if (!m_restarting)
        QCoreApplication::exit(m_exitCode);
    p_event->accept();
}

// ---- project files ----

QWidget *MainWindow::actionEditorPage() const
{
    return m_actionEditor->widget();
}

int MainWindow::maybeSave()
{
    return m_project->maybeSave();
}

void MainWindow::newFile()
{
    m_project->newFile();
}

void MainWindow::onControllerTypeChanged(int p_type)
{
    // A type announced as changed (a project of another controller opened) is the type
    // of the whole window for this session; the next start keeps the stored choice.
    ScriptsPane *canvas = m_page.canvas();
    // These steps run even when the open program already has the new type, because hot-plug,
    // motion editor, run commands and tool box depend on the type and not on the document.
    m_run->connectHotPlug(p_type);
    m_actionEditor->replaceFor(p_type);
    m_run->followControllerType(p_type);
    if (canvas) {
        followServeInfoPanel(canvas, p_type);
        canvas->toolBox()->showForControllerType(p_type);
    }
    // Its page was built from the previous type's lists.
    showBlockPalette(false);
    // A program that already has this type stays open. Otherwise it belongs to the previous
    // controller: the Bluetooth link is dropped and a new file takes its place.
    if (!canvas || p_type == canvas->document()->controllerType())
        return;
    m_run->disconnectBluetooth();
    // Run from the event loop, so the code that announced the type finishes before the document is
    // replaced.
    QTimer::singleShot(0, this, &MainWindow::newFile);
}

void MainWindow::openScriptFile()
{
    m_project->openScriptFile();
}

void MainWindow::openScript(const QString &filepath, bool p_saveModifited)
{
    m_project->openScript(filepath, p_saveModifited);
}

bool MainWindow::readProjectFile(const QString &p_path)
{
    return m_project->readProjectFile(p_path);
}

bool MainWindow::writeProjectFile(const QString &p_path)
{
    return m_project->writeProjectFile(p_path);
}

int MainWindow::saveScriptView()
{
    return m_project->save();
}

int MainWindow::onSaveAsScriptView()
{
    return m_project->saveAs();
}

// Passes false for motion data, where onGenerateCode() passes true for canvas edits.
void MainWindow::onActionDataChanged()
{
    m_project->updateModifiedLater(false);
}

// Chooses by the last suffix, case included: demo.zqc goes to the C editor, while demo.ZQC opens
// nothing. A missing file or an unknown suffix is skipped without a message.
void MainWindow::openFile(const QString &p_path)
{
    const QFileInfo info(p_path);
    if (!info.exists())
        return;
    const QString suffix = info.suffix();
    if (suffix == dropSuffixes.at(0))
        openScript(p_path, true);
    else if (suffix == dropSuffixes.at(1))
        m_editors->openCFile(p_path);
    else if (suffix == dropSuffixes.at(2))
        m_editors->openPythonFile(p_path);
}

void MainWindow::dragEnterEvent(QDragEnterEvent *p_event)
{
    const QMimeData *data = p_event->mimeData();
    if (data->hasUrls() && !data->urls().isEmpty()) {
        // Only the first URL counts, here and in dropEvent(). The suffix is compared with case, as
        // in openFile(), so a drag is not accepted for a name that would then open nothing.
        const QString suffix = QFileInfo(data->urls().first().fileName()).suffix();
        if (dropSuffixes.contains(suffix, Qt::CaseSensitive)) {
            p_event->acceptProposedAction();
            return;
        }
    }
    p_event->ignore();
}

void MainWindow::dropEvent(QDropEvent *p_event)
{
    const QList<QUrl> urls = p_event->mimeData()->urls();
    // A URL that is not a local file gives an empty path, which openFile() drops as not existing.
    if (!urls.isEmpty())
        openFile(urls.first().toLocalFile());
}

// ---- program commands ----

void MainWindow::OnPlay(bool checked)
{
    m_run->play(checked);
}

void MainWindow::serialPortPlay(bool p_checked)
{
    Q_UNUSED(p_checked);
    m_run->serialPortPlay();
}

void MainWindow::onRunStatusChanged(bool p_isRunning)
{
    m_run->runStatusChanged(p_isRunning);
}

bool MainWindow::connectSerialPort()
{
    return m_run->connectSerialPort();
}

bool MainWindow::connectTcp()
{
    return m_run->connectTcp();
}

void MainWindow::onSerialPort(bool p_checked)
{
    Q_UNUSED(p_checked);
    m_run->serialPortButton();
}

void MainWindow::onPortAdded(QString name)
{
    m_run->portAdded(name);
}

void MainWindow::onPortRemoved(QString name)
{
    m_run->portRemoved(name);
}

void MainWindow::OnDownload(QString name)
{
    m_download->download(name);
}

void MainWindow::showCodeView(int code)
{
    m_page.codeView()->show(code);
}

void MainWindow::updateCodeView()
{
    m_page.codeView()->update();
}

void MainWindow::collapseCodeView(bool p_collapse)
{
    m_page.codeView()->collapse(p_collapse);
}

bool MainWindow::isCodeViewCollapsed() const
{
    return m_page.codeView()->isCollapsed();
}

void MainWindow::onSplitterMoved(int pos, int index)
{
    Q_UNUSED(pos);
    // Only the index of the moved handle is passed on; its position is not needed.
    m_page.codeView()->onSplitterMoved(index);
}

void MainWindow::onGenerateCode(int p_codeId)
{
    Q_UNUSED(p_codeId);
    // Each change restarts the wait, so a burst is handled once: changes at 0, 60 and 120 ms lead
    // to a single refresh at about 220 ms.
    m_scriptChangeTimer->start(100);
    m_project->updateModifiedLater(true);
}

void MainWindow::onAfterScriptChange()
{
    // Preview and check both work on the program as it stands when the timer fires, not as it was
    // at the change that started it.
    updateCodeView();
    BlockStatusChecker().checkProgram(m_page.canvas()->document()->program());
}

void MainWindow::onCEditCode()
{
    // 1 asks the generator for C and 2, in onPythonCodeEditor(), for Python; the result is handed
    // to the matching editor.
    m_editors->openCEditor(m_download->generateProgram(1));
}

void MainWindow::onPythonCodeEditor()
{
    m_editors->openPythonEditor(m_download->generateProgram(2));
}

void MainWindow::onServiceOTAStateChanged(QString p_deviceType)
{
    // Without this test an unknown code would start an upgrade with an empty model code. A known
    // one is translated, so "02" starts the upgrade for VD4407.
    if (!otaModelCodes().contains(p_deviceType))
        return;
    m_upgrade->startBluetoothFirmwareUpgrade(otaModelCodes().value(p_deviceType));
    NotificationWidget::showMessage(QString(), tr("控制器处于升级状态,需要进行固件升级"), 1);
}

bool MainWindow::event(QEvent *p_event)
{
    // Ctrl+Alt+Shift+Z also starts the tools shortcut, whose first stroke the
    // shortcut map takes before any key press arrives: look at the override.
    if (p_event->type() == QEvent::ShortcutOverride)
        showToolsEntryFor(m_page.toolBar(), static_cast<QKeyEvent *>(p_event));
    // Meant for the window as the firmwareCheckTarget of the download dialogs. The event counts as
    // handled even while there is no upgrade dialog; the check is then left out.
    if (p_event->type() == kFirmwareCheckEvent) {
        if (m_upgrade->hasDialog())
            m_upgrade->checkFirmwareUpdates();
        return true;
    }
    return QMainWindow::event(p_event);
}

void MainWindow::onAppUpgrade()
{
    if (m_upgrade->hasDialog())
        m_upgrade->startAppUpgradeCheck();
    else
        FeatureNotice::notAvailable(this);
}
