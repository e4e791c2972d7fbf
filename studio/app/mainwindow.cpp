#include "mainwindow.h"

#include "humanoideditorpage.h"

#include "application.h"
#include "appresources.h"
#include "blockcode.h"
#include "bluetoothbase.h"
#include "bluetoothlink.h"
#include "hidcommuncation.h"
#include "linkprobe.h"
#include "projectio.h"
#include "blockpalette.h"
#include "blockpaletteh.h"
#include "blockstatuschecker.h"
#include "blocktoolbox.h"
#include "builddialog.h"
#include "canvaswiring.h"
#include "commchannelinstance.h"
#include "commchanneltcp.h"
#include "commandlist.h"
#include "commonhelper.h"
#include "dragwidget.h"
#include "paletteservices.h"
#include "zvblockwidget.h"
#include "config.h"
#include "notificationcenter.h"
#include "notificationwidget.h"
#include "portopendailog.h"
#include "programdocument.h"
#include "protocol.h"
#include "pythoncode.h"
#include "scriptspane.h"
#include "serialport.h"
#include "setting.h"
#include "subtaskmgr.h"
#include "toolsdialog.h"
#include "transporter.h"
#include "trtext.h"
#include "usblistener.h"
#include "zvbutton.h"
#include "zwtoolbar.h"

#include <Qsci/qsciapis.h>
#include <Qsci/qscilexercpp.h>
#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QInputDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QUndoStack>
#include <QUrl>
#include <QVBoxLayout>
#include <QtDebug>

const QSet<int> MainWindow::serialTypes = {16, 19};
const QSet<int> MainWindow::humanoidTypes = {4, 14, 20};
const QSet<int> MainWindow::playButtonTypes = {19};
const QStringList MainWindow::dropSuffixes = {QStringLiteral("zvj"), QStringLiteral("zqc"), QStringLiteral("zqpy")};

namespace {

MainWindow *s_mainWindow = nullptr;
bool s_modified = false;
constexpr int kFirmwareCheckEvent = 1107;

// Device-type code of an upgrading controller to its model code.
const QMap<QString, QString> &otaModelCodes()
{
    static const QMap<QString, QString> codes = {{QStringLiteral("01"), QStringLiteral("VD4404")},
                                                 {QStringLiteral("02"), QStringLiteral("VD4407")},
                                                 {QStringLiteral("03"), QStringLiteral("VD4405")},
                                                 {QStringLiteral("04"), QStringLiteral("TN4404")}};
    return codes;
}

QString k(const char *p_key)
{
    return TRText::instance()->text(QLatin1String(p_key));
}

QString untitled()
{
    return k("k_untitled");
}

} // namespace

MainWindow::Prompts &MainWindow::prompts()
{
    static Prompts current;
    return current;
}

MainWindow *MainWindow::instance()
{
    return s_mainWindow;
}

bool MainWindow::isProjectModified()
{
    return s_modified;
}

MainWindow::MainWindow(QWidget *p_parent)
    : QMainWindow(p_parent)
{
    initAppResources();
    qRegisterMetaType<modulesId>("modulesId");
    setAcceptDrops(true);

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

    m_backdrop = new QWidget(this);
    m_backdrop->setStyleSheet(QStringLiteral("background-color:rgb(0,0,0);"));

    m_usbListener = USBListener::install(this);
    connectHotPlug(CommonHelper::instance()->controllerType());

    initUI();

    // The Bluetooth backend that reports an upgrading controller, when one is built in.
    if (auto *bluetooth = BluetoothLink::current()) {
        if (bluetooth->metaObject()->indexOfSignal("serviceOTAStateChanged(QString)") >= 0)
            connect(bluetooth, SIGNAL(serviceOTAStateChanged(QString)), this,
                    SLOT(onServiceOTAStateChanged(QString)), Qt::QueuedConnection);
    }

    // Link set-up and the controller check run off the GUI thread; the bar shows they are under way.
    m_linkProbe = new LinkProbe(this);
    connect(m_linkProbe, &LinkProbe::finished, this, &MainWindow::onLinkProbeFinished);
    auto *busy = new QProgressBar(m_mainWidget);
    busy->setObjectName(QStringLiteral("MainWindow_linkBusy"));
    busy->setRange(0, 0);
    busy->setTextVisible(true);
    busy->setFormat(k("k_connect_controller"));
    busy->setFixedSize(240, 24);
    busy->hide();
    m_linkBusy = busy;
    // Emitted on the link's thread; a link lost mid-run ends the run with a message.
    connect(CommChannelInstance::instance(), &CommChannel::connectStateChanged, this,
            &MainWindow::onLinkStateChanged, Qt::QueuedConnection);

    m_playStateObserver = notification::NotificationCenter::instance()->addObserver(
        notification::sPlayButtonStateEventId, [this](const notification::Event &p_event) {
            if (m_playButton)
                m_playButton->setChecked(p_event.m_params.value(QStringLiteral("checked")).toBool());
        });

    m_scriptChangeTimer = new QTimer(this);
    m_scriptChangeTimer->setSingleShot(true);
    connect(m_scriptChangeTimer, &QTimer::timeout, this, &MainWindow::onAfterScriptChange);

    Application::setFileOpenHandler([](const QString &p_path) {
        if (s_mainWindow)
            s_mainWindow->openFile(p_path);
    });
}

MainWindow::~MainWindow()
{
    if (isLinkBusy())
        QApplication::restoreOverrideCursor();
    if (m_playStateObserver)
        m_playStateObserver->remove();
    if (CommonHelper::mainWindow() == this)
        CommonHelper::setMainWindow(nullptr);
    if (s_mainWindow == this) {
        s_mainWindow = nullptr;
        Application::setFileOpenHandler(nullptr);
    }
    delete m_cEditor.data();
    delete m_pythonEditor.data();
    if (SerialPort::instance()->isOpen())
        SerialPort::instance()->closePort();
}

void MainWindow::initUI()
{
    s_mainWindow = this;
    CommonHelper::setMainWindow(this);
    statusBar()->hide();
    setObjectName(QStringLiteral("MainWindow"));
    CommonHelper *profile = CommonHelper::instance();
    const int type = profile->controllerType();

    m_mainWidget = new QWidget(this);
    m_mainWidget->setObjectName(QStringLiteral("mainWidget"));
    m_mainWidget->setStyleSheet(QStringLiteral("QWidget#mainWidget{background-color:rgb(255,255,255);}"));
    auto *vertical = new QVBoxLayout(m_mainWidget);
    vertical->setSpacing(0);
    vertical->setContentsMargins(0, 0, 0, 0);

    m_toolBar = new ZWToolBar(m_mainWidget);
    m_toolBar->setMinimumHeight(40);
    m_toolBar->setMaximumHeight(40);
    vertical->addWidget(m_toolBar);

    auto *horizontal = new QHBoxLayout();
    horizontal->setSpacing(0);
    horizontal->setContentsMargins(0, 0, 0, 0);
    if (profile->m_blockStyle == 1) {
        m_categoryColumn = new ZVBlockWidget(this);
        horizontal->addWidget(m_categoryColumn);
        connect(m_categoryColumn, &ZVBlockWidget::categoryChanged, this, &MainWindow::onCategroyChanged);
    }

    m_splitter = new QSplitter(m_mainWidget);
    horizontal->addWidget(m_splitter);
    connect(m_splitter, &QSplitter::splitterMoved, this, &MainWindow::onSplitterMoved);

    m_scriptsPane = new ScriptsPane(this);
    m_scriptsPane->document()->setControllerType(type);
    m_toolBar->setDocument(m_scriptsPane->document());
    // Queued: a variable changes inside a palette or canvas event the refresh must not undercut.
    connect(m_scriptsPane->document(), &ProgramDocument::variablesChanged, this, &MainWindow::updateBlockPalette,
            Qt::QueuedConnection);
    m_splitter->addWidget(m_scriptsPane);
    if (type == 19)
        addServeInfoPanel(m_scriptsPane);
    connect(m_scriptsPane, &ScriptsPane::generateCode, this, &MainWindow::onGenerateCode);
    connect(m_scriptsPane, &ScriptsPane::runStatusChanged, this, &MainWindow::onRunStatusChanged);
    connect(m_toolBar, &ZWToolBar::undoSignal, m_scriptsPane, &ScriptsPane::undo);
    connect(m_toolBar, &ZWToolBar::redoSignal, m_scriptsPane, &ScriptsPane::redo);
    enableUndoRedo();
    m_canvasWiring = std::make_unique<CanvasWiring>(this, m_scriptsPane);

    createCodePreview();
    m_codePreview->setMinimumSize(400, 600);
    m_splitter->addWidget(m_codePreview);
    m_splitter->setCollapsible(0, false);
    m_splitter->setCollapsible(1, true);
    collapseCodeView(true);

    vertical->addLayout(horizontal);
    if (profile->m_blockStyle != 1) {
        // The icon-block style: a palette strip under the canvas with its category tabs on top.
        m_blockToolBox = new BlockToolBox(m_mainWidget);
        m_blockToolBox->setFixedHeight(200);
        m_blockToolBox->setScriptsPane(m_scriptsPane);
        vertical->addWidget(m_blockToolBox);
        // Icon blocks grow left to right and scroll by hand drags; they have no code preview.
        m_scriptsPane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_codePreview->hide();
    }
    m_mainWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setCentralWidget(m_mainWidget);

    if (profile->m_blockStyle == 1) {
        m_blockPalette = new BlockPalette(m_mainWidget);
        m_blockPalette->setMinimumWidth(400);
        m_blockPalette->hide();
        m_blockPalette->setCanvas(m_scriptsPane);
        if (m_categoryColumn)
            connect(m_blockPalette, &BlockPalette::catagoryChanged, m_categoryColumn,
                    &ZVBlockWidget::onCatagoryChanged);
    }

    createActionEditor(type);
    connectToolBar();

    auto *build = new buildDialog(this);
    build->hide();
    m_buildDialog = build;
    if (hidCommuncation::instance())
        build->autoCheckVersion();

    auto *toolAction = new QAction(this);
    toolAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+Shift+Z, Ctrl+Alt+Shift+V, Ctrl+Alt+Shift+T")));
    connect(toolAction, &QAction::triggered, this, &MainWindow::onToolAction);
    addAction(toolAction);
    auto *nextBlock = new QAction(this);
    nextBlock->setShortcut(QKeySequence(QStringLiteral("Ctrl+H")));
    connect(nextBlock, &QAction::triggered, m_scriptsPane, &ScriptsPane::goToNextBlock);
    addAction(nextBlock);

    setTitle(untitled(), false);
    createPlayButton();

    m_dragWidget = new DragWidget(m_mainWidget);
    m_dragWidget->hide();
    // The palette's drag picture, trash and variables serve the canvas from here on.
    m_canvasWiring->attachPalette();

    connect(profile, &CommonHelper::controllerTypeChanged, this, &MainWindow::onControllerTypeChanged);

    QTimer::singleShot(100, Qt::VeryCoarseTimer, this, [this] {
        if (ShellFeatures::instance().createUpgradeDialog) {
            ShellFeatures::instance().createUpgradeDialog(this);
            m_upgradeDialogCreated = true;
        }
    });
}

void MainWindow::connectToolBar()
{
    connect(m_toolBar, &ZWToolBar::zoomSceneSignal, m_scriptsPane, &ScriptsPane::zoomView);
    connect(m_toolBar, &ZWToolBar::saveSignal, this, &MainWindow::saveScriptView);
    connect(m_toolBar, &ZWToolBar::saveAsSignal, this, &MainWindow::onSaveAsScriptView);
    connect(m_toolBar, &ZWToolBar::openFileSignal, this, &MainWindow::openScriptFile);
    connect(m_toolBar, &ZWToolBar::showCodeSignal, this, &MainWindow::showCodeView);
    connect(m_toolBar, &ZWToolBar::chgToCodeSignal, this, &MainWindow::onCEditCode);
    connect(m_toolBar, &ZWToolBar::chgToPyhtonSignal, this, &MainWindow::onPythonCodeEditor);
    connect(m_toolBar, &ZWToolBar::downloadSignal, this, &MainWindow::OnDownload);
    connect(m_toolBar, &ZWToolBar::newFileSignal, this, &MainWindow::newFile);
    connect(m_toolBar, &ZWToolBar::switchSubProgram, this, &MainWindow::onSwitchSubProgram);
    connect(m_toolBar, &ZWToolBar::activatedSignal, this, &MainWindow::onToolBarActivated);
    connect(m_toolBar, &ZWToolBar::appUpgradeSignal, this, &MainWindow::onAppUpgrade);
    connect(m_toolBar, &ZWToolBar::serialPortButtonClicked, this, &MainWindow::onSerialPort);
}

void MainWindow::createActionEditor(int p_type)
{
    const ShellFeatures &features = ShellFeatures::instance();
    m_actionEditor = ShellFeatures::ActionEditor();
    m_actionEditorType = p_type;
    if (features.createActionEditor)
        m_actionEditor = features.createActionEditor(this, humanoidTypes.contains(p_type));
    if (!m_actionEditor.widget) {
        // No motion editor built in: an empty page with no data of its own.
        m_actionEditor.widget = new QWidget(this);
        m_actionEditor.widget->setObjectName(QStringLiteral("actionEditorPlaceholder"));
    }
    m_actionEditor.widget->hide();
    // The window's black backdrop lies under the page: the page paints its own background.
    m_actionEditor.widget->setAutoFillBackground(true);

    QWidget *editor = m_actionEditor.widget;
    if (editor->metaObject()->indexOfSignal("dataChanged()") >= 0)
        connect(editor, SIGNAL(dataChanged()), this, SLOT(onActionDataChanged()));
    const QMetaObject *meta = editor->metaObject();
    if (meta->indexOfSignal("fileNew()") >= 0)
        connect(editor, SIGNAL(fileNew()), this, SLOT(newFile()));
    if (meta->indexOfSignal("fileOpen()") >= 0)
        connect(editor, SIGNAL(fileOpen()), this, SLOT(openScriptFile()));
    if (meta->indexOfSignal("fileSave()") >= 0)
        connect(editor, SIGNAL(fileSave()), this, SLOT(saveScriptView()));
    if (meta->indexOfSignal("fileSaveAs()") >= 0)
        connect(editor, SIGNAL(fileSaveAs()), this, SLOT(onSaveAsScriptView()));
    if (meta->indexOfSignal("download()") >= 0)
        connect(editor, SIGNAL(download()), this, SLOT(onActionEditorDownload()));
}

void MainWindow::createCodePreview()
{
    m_codePreview = new QsciScintilla(this);
    auto *lexer = new QsciLexerCPP(m_codePreview);
    QFont operatorFont = lexer->font(QsciLexerCPP::Operator);
    operatorFont.setWeight(50);
    lexer->setFont(operatorFont, QsciLexerCPP::Operator);
    lexer->setColor(QColor(QStringLiteral("#5ba6ff")), QsciLexerCPP::Keyword);
    lexer->setColor(QColor(QStringLiteral("#ff9668")), QsciLexerCPP::Number);
    m_codePreview->setLexer(lexer);
    m_codePreview->setMarginType(0, QsciScintilla::NumberMargin);
    m_codePreview->setMarginLineNumbers(0, true);
    m_codePreview->setMarginWidth(0, 50);
    m_codePreview->setMarginSensitivity(0, true);
    m_codePreview->setTabIndents(true);
    m_codePreview->setAutoIndent(true);
    m_codePreview->setTabWidth(4);
    m_codePreview->setIndentationGuides(true);
    m_codePreview->setFolding(QsciScintilla::NoFoldStyle);
    m_codePreview->setReadOnly(true);
    m_codePreview->setAutoCompletionSource(QsciScintilla::AcsAll);
    m_codePreview->setAutoCompletionThreshold(1);
    m_codePreview->setAutoCompletionCaseSensitivity(true);
    auto *apis = new QsciAPIs(lexer);
    if (apis->load(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("keywords1"))))
        apis->prepare();
    m_codePreview->setUtf8(true);

    // The zoom level is kept under "fontsize.code_preview".
    const QString key = QLatin1String(CONFIG_ID_FONTSIZE_CODE_PREVIEW);
    bool ok = false;
    const int zoom = Config::getString(key).toInt(&ok);
    if (ok)
        m_codePreview->zoomTo(zoom);
    connect(m_codePreview, &QsciScintilla::SCN_ZOOM, this, [this, key] {
        Config::setString(key, QString::number(m_codePreview->SendScintilla(QsciScintilla::SCI_GETZOOM)));
        Config::save();
    });
}

void MainWindow::connectHotPlug(int p_type)
{
    if (!m_usbListener)
        return;
    disconnect(m_usbListener, nullptr, this, nullptr);
    if (serialTypes.contains(p_type) && Setting::instance()->autoLinkSerial) {
        connect(m_usbListener, &USBListenerBase::added, this, &MainWindow::onPortAdded);
        connect(m_usbListener, &USBListenerBase::removed, this, &MainWindow::onPortRemoved);
    }
}

void MainWindow::createPlayButton()
{
    if (!playButtonTypes.contains(CommonHelper::instance()->controllerType()))
        return;
    m_playButton = new zvButton(m_mainWidget);
    m_playButton->setCheckable(true);
    m_playButton->setObjectName(QStringLiteral("MainWindow_playbutton"));
    const QSize picture = QPixmap(QStringLiteral(":/mobile_play_nol.png")).size();
    const qreal ratio = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1;
    const QSize size(int(picture.width() / ratio), int(picture.height() / ratio));
    m_playButton->resize(size);
    m_playButton->move(width() - size.width() - 10, height() - size.height() - 10);
    connect(m_playButton, &QPushButton::clicked, this, &MainWindow::OnPlay);
}

// ---- panels ----

void MainWindow::onCategroyChanged(int cat)
{
    if (!m_blockPalette)
        return;
    const QPoint corner = m_scriptsPane->mapTo(m_mainWidget, QPoint(0, 0));
    m_blockPalette->setGeometry(corner.x(), corner.y(), 400, m_scriptsPane->height());
    m_blockPalette->show();
    m_blockPalette->raise();
    m_blockPalette->setCategory(cat);
}

void MainWindow::onToolBarActivated()
{
    showBlockPalette(false);
}

void MainWindow::showBlockPalette(bool p_visible)
{
    if (m_blockPalette)
        m_blockPalette->setVisible(p_visible);
    if (!p_visible && m_categoryColumn)
        m_categoryColumn->uncheckAll();
}

void MainWindow::updateBlockPalette()
{
    if (m_blockPalette)
        m_blockPalette->refresh();
    if (m_blockToolBox) {
        BlockPaletteH *palette = m_blockToolBox->palette();
        const int index = palette->currentCategory();
        const QList<CommandList::Category> &categories = CommandList::instance()->categories();
        if (index >= 0 && index < categories.size() && BlockPalette::refreshSet().contains(categories.at(index).id))
            palette->setCategory(index);
    }
}

void MainWindow::switchCentralWidget(int p_type)
{
    takeCentralWidget();
    if (p_type == 2) {
        setCentralWidget(m_actionEditor.widget);
        m_actionEditor.widget->show();
        m_mainWidget->hide();
    } else {
        setCentralWidget(m_mainWidget);
        m_mainWidget->show();
        m_actionEditor.widget->hide();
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

void MainWindow::resizeEvent(QResizeEvent *p_event)
{
    QMainWindow::resizeEvent(p_event);
    showBlockPalette(false);
    placePlayButton();
    m_backdrop->resize(size());
}

void MainWindow::placePlayButton()
{
    if (!m_playButton)
        return;
    m_playButton->resize(100, 100);
    if (m_blockToolBox) {
        // Above the palette strip's right end, clear of the category tabs on its left.
        const QRect box = m_blockToolBox->geometry();
        m_playButton->move(box.x() + box.width() - 10 - 100, box.y() - 10 - 100);
    } else {
        m_playButton->move(m_mainWidget->width() - 100 - 20, m_mainWidget->height() - 100 - 20);
    }
    m_playButton->raise();
}

void MainWindow::keyPressEvent(QKeyEvent *p_event)
{
    QMainWindow::keyPressEvent(p_event);
    showToolsEntryFor(p_event);
}

void MainWindow::showToolsEntryFor(const QKeyEvent *p_event)
{
    const Qt::KeyboardModifiers all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if (p_event->key() == Qt::Key_Z && (p_event->modifiers() & all) == all && m_toolBar->toolsAction())
        m_toolBar->toolsAction()->setVisible(true);
}

void MainWindow::keyReleaseEvent(QKeyEvent *p_event)
{
    QMainWindow::keyReleaseEvent(p_event);
    if (m_toolBar->toolsAction() && m_toolBar->toolsAction()->isVisible())
        m_toolBar->toolsAction()->setVisible(false);
}

void MainWindow::mousePressEvent(QMouseEvent *p_event)
{
    qDebug() << "MainWindow::mousePressEvent";
    QMainWindow::mousePressEvent(p_event);
}

void MainWindow::onToolAction(bool b)
{
    Q_UNUSED(b);
    if (!m_toolsDialog)
        m_toolsDialog = new ToolsDialog(this);
    m_toolsDialog->show();
}

void MainWindow::onSwitchSubProgram(modulesId p_id)
{
    if (p_id == MainModule)
        m_scriptsPane->resetView();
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
    m_exitCode = 100;
    m_restarting = true;
    // While a code editor is in front the window is hidden, and closing all
    // windows would pass it by without the save question.
    if (!isVisible() && !close()) {
        m_restarting = false;
        m_exitCode = 0;
        return;
    }
    QApplication::closeAllWindows();
    m_restarting = false;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible()) {
            // A window refused to close (the save question was cancelled): no restart.
            m_exitCode = 0;
            return;
        }
    }
    QCoreApplication::exit(m_exitCode);
}

void MainWindow::closeEvent(QCloseEvent *p_event)
{
    if (maybeSave() == 1) {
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

void MainWindow::showCritical(const QString &p_title, const QString &p_text)
{
    if (prompts().critical)
        prompts().critical(p_title, p_text);
    else
        QMessageBox::critical(this, p_title, p_text);
}

void MainWindow::showWarning(const QString &p_title, const QString &p_text)
{
    if (prompts().warning)
        prompts().warning(p_title, p_text);
    else
        QMessageBox::warning(this, p_title, p_text, QMessageBox::Ok);
}

int MainWindow::askSaveQuestion()
{
    if (prompts().saveQuestion)
        return prompts().saveQuestion();
    QMessageBox box(QMessageBox::Question, k("k_save"), k("k_ismodify_save"), QMessageBox::NoButton, this);
    QPushButton *yes = box.addButton(k("k_yes"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(k("k_No"), QMessageBox::NoRole);
    box.addButton(k("k_cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(static_cast<QAbstractButton *>(nullptr));
    box.exec();
    if (box.clickedButton() == yes)
        return AnswerYes;
    if (box.clickedButton() == no)
        return AnswerNo;
    return AnswerCancel;
}

QString MainWindow::askSaveFileName(const QString &p_caption)
{
    if (prompts().saveFileName)
        return prompts().saveFileName(p_caption);
    return CommonHelper::getSaveFileName(this, p_caption, CommonHelper::lastOpenPath(),
                                         QStringLiteral(" (*.%1)").arg(projectFileSuffix), projectFileSuffix);
}

int MainWindow::maybeSave()
{
    if (!s_modified)
        return 0;
    switch (askSaveQuestion()) {
    case AnswerYes:
        // A save left without a file name, or one that failed, keeps the work: cancel.
        return saveScriptView() == Saved ? 0 : 1;
    case AnswerNo:
        return 0;
    default:
        return 1;
    }
}

void MainWindow::setTitle(const QString &p_path, bool p_readOnly)
{
    setWindowTitle(CommonHelper::windowTitle(p_path, p_readOnly));
}

void MainWindow::clearModifiedLater()
{
    Application::postToMainThread([] {
        s_modified = false;
        if (s_mainWindow)
            s_mainWindow->setWindowModified(false);
    });
}

bool MainWindow::canvasModified() const
{
    // Renames and custom-block edits bypass the undo stack, so the canvas keeps its own mark.
    return m_scriptsPane && (m_scriptsPane->undoStack()->canUndo() || m_scriptsPane->isModified());
}

void MainWindow::enableUndoRedo()
{
    m_toolBar->undoButton()->setEnabled(m_scriptsPane->undoStack()->canUndo());
    m_toolBar->redoButton()->setEnabled(m_scriptsPane->undoStack()->canRedo());
}

void MainWindow::updateModifiedLater(bool p_fromCanvas)
{
    QTimer::singleShot(0, [p_fromCanvas] {
        MainWindow *window = s_mainWindow;
        if (!window)
            return;
        if (p_fromCanvas)
            window->enableUndoRedo();
        const bool actionModified = window->m_actionEditor.isModified && window->m_actionEditor.isModified();
        s_modified = window->canvasModified() ? true : actionModified;
        window->setWindowModified(s_modified);
    });
}

void MainWindow::resetToUntitled()
{
    s_modified = false;
    m_currentFilePath.clear();
    setTitle(untitled(), false);
    setWindowModified(s_modified);
}

void MainWindow::newFile()
{
    if (maybeSave() == 1)
        return;
    if (m_actionEditor.clear)
        m_actionEditor.clear();
    m_scriptsPane->clear();
    m_scriptsPane->document()->setActions(ProjectIO::newActionDocument());
    m_scriptsPane->document()->setControllerType(CommonHelper::instance()->controllerType());
    m_scriptsPane->document()->setVariables({});
    resetToUntitled();
    updateBlockPalette();
    updateCodeView();
    clearModifiedLater();
}

void MainWindow::onControllerTypeChanged(int p_type)
{
    followControllerType(p_type);
    if (!m_scriptsPane || p_type == m_scriptsPane->document()->controllerType())
        return;
    if (ShellFeatures::instance().disconnectBluetooth)
        ShellFeatures::instance().disconnectBluetooth();
    QTimer::singleShot(0, this, &MainWindow::newFile);
}

void MainWindow::followControllerType(int p_type)
{
    // A type announced as changed (a project of another controller opened) is the type
    // of the whole window for this session; the next start keeps the stored choice.
    connectHotPlug(p_type);
    replaceActionEditorFor(p_type);
    if (playButtonTypes.contains(p_type) && !m_playButton) {
        createPlayButton();
        if (m_playButton) {
            placePlayButton();
            m_playButton->show();
        }
    } else if (!playButtonTypes.contains(p_type) && m_playButton) {
        delete m_playButton;
        m_playButton = nullptr;
    }
    if (m_scriptsPane)
        m_scriptsPane->showToolBoxFor(p_type);
    // Its page was built from the previous type's lists.
    showBlockPalette(false);
}

void MainWindow::replaceActionEditorFor(int p_type)
{
    // Types 4, 14 and 20 have the humanoid editor, each built for its own type.
    const bool humanoid = humanoidTypes.contains(p_type);
    if (humanoid == humanoidTypes.contains(m_actionEditorType) && (!humanoid || p_type == m_actionEditorType))
        return;
    QWidget *old = m_actionEditor.widget;
    const bool shown = old && centralWidget() == old;
    if (shown)
        takeCentralWidget();
    createActionEditor(p_type);
    if (shown) {
        setCentralWidget(m_actionEditor.widget);
        m_actionEditor.widget->show();
    }
    if (old) {
        // The old editor may be the sender of the open that brought the new type.
        old->hide();
        disconnect(old, nullptr, this, nullptr);
        old->deleteLater();
    }
}

void MainWindow::openScriptFile()
{
    if (maybeSave() == 1)
        return;
    const QString path = prompts().openFileName
                             ? prompts().openFileName()
                             : QFileDialog::getOpenFileName(this, k("k_openfile"), CommonHelper::lastOpenPath(),
                                                            QStringLiteral("(*.%1)").arg(projectFileSuffix));
    if (!path.isEmpty())
        openScript(path, false);
}

void MainWindow::openScript(const QString &filepath, bool p_saveModifited)
{
    if (p_saveModifited && maybeSave() == 1)
        return;
    if (filepath.isEmpty())
        return;
    // A failed read leaves the open project, its path and its modified state as they were.
    if (!readProjectFile(filepath))
        return;
    m_currentFilePath = filepath;
    s_modified = false;
    const bool readOnly = !QFileInfo(filepath).isWritable();
    setTitle(filepath, readOnly);
    setWindowModified(false);
    CommonHelper::setLastOpenPath(filepath);
    updateBlockPalette();
    updateCodeView();
    clearModifiedLater();
}

bool MainWindow::readProjectFile(const QString &p_path)
{
    QByteArray program;
    QByteArray actions;
    QString error;
    if (!ProjectIO::readProjectFile(p_path, program, actions, &error)) {
        showCritical(tr("错误"), tr("打开文件失败"));
        return false;
    }
    // The canvas checks the document before it clears anything.
    const int previousType = CommonHelper::instance()->controllerType();
    if (m_scriptsPane && !m_scriptsPane->loadProject(program))
        return false;
    announceControllerOfFile(previousType);
    if (m_actionEditor.clear)
        m_actionEditor.clear();
    if (!actions.isEmpty() && m_actionEditor.load)
        m_actionEditor.load(actions);
    if (m_scriptsPane)
        m_scriptsPane->document()->setActions(actions.isEmpty() ? ProjectIO::newActionDocument() : actions);
    return true;
}

void MainWindow::announceControllerOfFile(int p_previousType)
{
    // Opening switches only this session; the user is told, since the palette and
    // the commands now serve the file's controller.
    const int type = CommonHelper::instance()->controllerType();
    if (type == p_previousType)
        return;
    NotificationWidget::showMessage(tr("提示"), tr("已切换到文件的控制器: %1").arg(controllerDisplayName(type)), 1,
                                    this);
}

bool MainWindow::writeProjectFile(const QString &p_path)
{
    QByteArray actions = m_scriptsPane ? m_scriptsPane->document()->actions() : ProjectIO::newActionDocument();
    if (m_actionEditor.write) {
        actions.clear();
        m_actionEditor.write(actions);
    }
    bool ok;
    if (m_scriptsPane) {
        ok = m_scriptsPane->saveProjectFile(p_path, actions);
    } else {
        ok = ProjectIO::zipProject(p_path, QByteArray(), actions);
    }
    if (ok)
        enableUndoRedo();
    else
        showCritical(tr("错误"), tr("文件保存失败"));
    return ok;
}

int MainWindow::saveScriptView()
{
    if (!m_scriptsPane)
        return NoCanvas;
    if (m_currentFilePath.isEmpty()) {
        const QString path = askSaveFileName(k("k_save_file"));
        if (!path.isEmpty())
            m_currentFilePath = path;
    }
    if (m_currentFilePath.isEmpty())
        return NoFileName;
    if (!writeProjectFile(m_currentFilePath))
        return WriteFailed;
    CommonHelper::setLastOpenPath(m_currentFilePath);
    s_modified = false;
    setTitle(m_currentFilePath, false);
    setWindowModified(false);
    return Saved;
}

int MainWindow::onSaveAsScriptView()
{
    if (!m_scriptsPane)
        return NoCanvas;
    const QString path = askSaveFileName(k("k_save_as_file"));
    if (path.isEmpty())
        return NoFileName;
    if (!writeProjectFile(path))
        return WriteFailed;
    m_currentFilePath = path;
    CommonHelper::setLastOpenPath(path);
    s_modified = false;
    setTitle(path, false);
    setWindowModified(false);
    return Saved;
}

void MainWindow::onActionDataChanged()
{
    updateModifiedLater(false);
}

void MainWindow::openEditorWindow(QWidget *p_window)
{
    if (!p_window) {
        ShellFeatures::notAvailable(this);
        return;
    }
    p_window->showMaximized();
    hide();
}

void MainWindow::openFile(const QString &p_path)
{
    const QFileInfo info(p_path);
    if (!info.exists())
        return;
    const QString suffix = info.suffix();
    const ShellFeatures &features = ShellFeatures::instance();
    if (suffix == dropSuffixes.at(0)) {
        openScript(p_path, true);
    } else if (suffix == dropSuffixes.at(1)) {
        delete m_cEditor.data();
        m_cEditor = features.openCFile ? features.openCFile(p_path) : nullptr;
        openEditorWindow(m_cEditor);
    } else if (suffix == dropSuffixes.at(2)) {
        delete m_pythonEditor.data();
        m_pythonEditor = features.openPythonFile ? features.openPythonFile(p_path) : nullptr;
        openEditorWindow(m_pythonEditor);
    }
}

void MainWindow::dragEnterEvent(QDragEnterEvent *p_event)
{
    const QMimeData *data = p_event->mimeData();
    if (data->hasUrls() && !data->urls().isEmpty()) {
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
    if (!urls.isEmpty())
        openFile(urls.first().toLocalFile());
}

// ---- program commands ----

void MainWindow::stopScripts()
{
    if (ShellFeatures::instance().stopRun)
        ShellFeatures::instance().stopRun();
}

void MainWindow::OnPlay(bool checked)
{
    const ShellFeatures &features = ShellFeatures::instance();
    if (!checked) {
        m_probePurpose = ProbePurpose::None;
        stopScripts();
        return;
    }
    notification::NotificationCenter::instance()->post(notification::Event(notification::sServeInfoViewHideEventId));
    if (serialTypes.contains(CommonHelper::instance()->controllerType())) {
        serialPortPlay(checked);
        return;
    }
    if (!features.bluetoothOn || !features.runScripts) {
        if (m_playButton)
            m_playButton->setChecked(false);
        ShellFeatures::notAvailable(this);
        return;
    }
    if (!features.bluetoothOn()) {
        if (m_playButton)
            m_playButton->setChecked(false);
        NotificationWidget::showMessage(tr("提示"), tr("请打开蓝牙"), 1, this);
        return;
    }
    if (features.bluetoothConnected && features.bluetoothConnected()) {
        features.runScripts();
        return;
    }
    if (m_playButton)
        m_playButton->setChecked(false);
    if (features.showBluetoothDialog)
        features.showBluetoothDialog();
}

void MainWindow::serialPortPlay(bool p_checked)
{
    Q_UNUSED(p_checked);
    qDebug() << Q_FUNC_INFO << QThread::currentThread() << QThread::currentThread()->objectName();
    std::function<bool()> link;
    if (Setting::instance()->commTcp) {
        if (!CommChannelInstance::instance()->isConnected() && !askTcpHost()) {
            uncheckPlayButton();
            return;
        }
        link = [] {
            CommChannelInstance *channel = CommChannelInstance::instance();
            if (!channel->isConnected())
                channel->link();
            return channel->isConnected();
        };
    } else if (SerialPort::instance()->isOpen() && SerialPort::portNames().contains(SerialPort::portName())) {
        const QString name = SerialPort::portName();
        const int baud = SerialPort::baudRate();
        link = [name, baud] {
            SerialPort::instance()->closePort();
            return SerialPort::instance()->openPort(name, baud, 500);
        };
    } else {
        if (SerialPort::instance()->isOpen())
            SerialPort::instance()->closePort();
        if (!connectSerialPort())
            return;
        link = [] { return SerialPort::instance()->isOpen(); };
    }

    const QByteArray request = CommonHelper::instance()->controllerType() == 16
                                   ? protocol::makeVarFrame(1, 101, QByteArray(), 0)
                                   : protocol::makeFirmwareInfoRequest();
    startLinkProbe(std::move(link), request, true);
}

bool MainWindow::isLinkBusy() const
{
    return m_linkProbe && m_linkProbe->isBusy();
}

void MainWindow::startLinkProbe(std::function<bool()> p_link, const QByteArray &p_request, bool p_run)
{
    // Chosen here so that no link or transporter is ever created on the probe's thread.
    CommChannelInstance::instance();
    Transporter::instance();
    if (!m_linkProbe->start(std::move(p_link), p_request)) {
        // One probe at a time: a run asked for while one is under way is refused.
        if (p_run)
            uncheckPlayButton();
        return;
    }
    m_probePurpose = p_run ? ProbePurpose::Run : ProbePurpose::Link;
    m_linkBusy->move((m_mainWidget->width() - m_linkBusy->width()) / 2,
                     m_mainWidget->height() - m_linkBusy->height() - 20);
    m_linkBusy->show();
    m_linkBusy->raise();
    QApplication::setOverrideCursor(Qt::BusyCursor);
}

void MainWindow::onLinkProbeFinished(int p_outcome)
{
    m_linkBusy->hide();
    QApplication::restoreOverrideCursor();
    const ProbePurpose purpose = m_probePurpose;
    m_probePurpose = ProbePurpose::None;
    if (purpose == ProbePurpose::None)
        return;
    if (p_outcome == LinkProbe::NoLink) {
        uncheckPlayButton();
        NotificationWidget::showMessage(tr("提示"), k("k_connect_controller_fail"), 1);
        return;
    }
    if (purpose != ProbePurpose::Run)
        return;
    if (p_outcome == LinkProbe::Answered) {
        if (ShellFeatures::instance().runScripts)
            ShellFeatures::instance().runScripts();
        else
            ShellFeatures::notAvailable(this);
        return;
    }
    // The link is up and the controller is silent: it runs its own program or is off.
    NotificationWidget::showMessage(tr("提示"),
                                    tr("控制器正在运行用户程序,请先复位控制器") + QStringLiteral(",") + tr("或关机状态"), 1);
    uncheckPlayButton();
}

void MainWindow::onLinkStateChanged(bool p_connected)
{
    // Queued: the link may have come back since.
    if (p_connected || CommChannelInstance::instance()->isConnected())
        return;
    if (!m_scriptsPane || !m_scriptsPane->isRunning())
        return;
    stopScripts();
    uncheckPlayButton();
    NotificationWidget::showMessage(tr("提示"), k("k_connect_controller_fail"), 1);
}

void MainWindow::uncheckPlayButton()
{
    if (m_playButton)
        m_playButton->setChecked(false);
}

void MainWindow::onRunStatusChanged(bool p_isRunning)
{
    // Only a start checks the button. Scripts that end leave it checked, so that the
    // user's release sends the stop-all that halts what the program left running.
    if (p_isRunning && m_playButton)
        m_playButton->setChecked(true);
}

bool MainWindow::connectSerialPort()
{
    if (PortOpenDailog::openSerialPort(true))
        return true;
    uncheckPlayButton();
    m_toolBar->setSerialPortConnected(false, QString());
    return false;
}

bool MainWindow::askTcpHost()
{
    static QString address;
    if (address.isEmpty())
        address = CommChannelTCP::localAddress().toString();
    QString text = address;
    bool ok = false;
    if (prompts().hostAddress)
        ok = prompts().hostAddress(text);
    else
        text = QInputDialog::getText(nullptr, tr("TCP连接"), tr("控制器IP地址:"), QLineEdit::Normal, address, &ok);
    if (!ok)
        return false;
    address = text;
    CommChannelTCP::setHostAddress(QHostAddress(address));
    return true;
}

bool MainWindow::connectTcp()
{
    if (!askTcpHost())
        return false;
    startLinkProbe([] {
        CommChannelInstance *channel = CommChannelInstance::instance();
        channel->link();
        return channel->isConnected();
    }, QByteArray(), false);
    return true;
}

void MainWindow::onSerialPort(bool p_checked)
{
    Q_UNUSED(p_checked);
    if (Setting::instance()->commTcp) {
        if (CommChannelInstance::instance()->isConnected())
            CommChannelInstance::instance()->unlink();
        else
            connectTcp();
        return;
    }
    if (SerialPort::instance()->isOpen())
        SerialPort::instance()->closePort();
    else
        connectSerialPort();
}

void MainWindow::onPortAdded(QString name)
{
    qDebug() << "MainWindow::onPortAdded" << name;
    if (!SerialPort::instance()->isOpen())
        PortOpenDailog::openListedPort(name);
}

void MainWindow::onPortRemoved(QString name)
{
    if (SerialPort::instance()->isOpen() && SerialPort::portName() == name)
        SerialPort::instance()->closePort();
}

void MainWindow::onActionEditorDownload()
{
    OnDownload(m_scriptsPane->document()->programName());
}

void MainWindow::OnDownload(QString name)
{
    const QList<ZVBlockBase *> scripts = m_scriptsPane->scripts();
    BlockStatusChecker checker;
    if (!checker.checkParamReporters(scripts)) {
        showWarning(tr("提示"), tr("参数引用异常,请重新编辑或删除异常模块"));
        return;
    }
    if (!checker.checkLoopBreaks(scripts)) {
        showWarning(tr("提示"), tr("循环中断模块 引用异常,请重新编辑或删除异常模块"));
        return;
    }
    const ShellFeatures &features = ShellFeatures::instance();
    if (features.isRunning && features.isRunning()) {
        stopScripts();
        notification::Event event(notification::sPlayButtonStateEventId);
        event.m_params.insert(QStringLiteral("checked"), false);
        notification::NotificationCenter::instance()->post(event);
    }
    notification::NotificationCenter::instance()->post(notification::Event(notification::sServeInfoViewHideEventId));

    buildDialog dialog;
    if (CommonHelper::instance()->controllerType() == 20 && m_actionEditor.motionImage)
        dialog.motionImage = m_actionEditor.motionImage();
    // Code and task count from one snapshot of the program.
    const Program &program = m_scriptsPane->recordProgram();
    const QString code = generateProgram(program, m_scriptsPane->document()->variables(), 1);
    dialog.build(name, code, SubtaskMgr::taskCountOf(program));
}

QString MainWindow::generateProgram(int p_kind) const
{
    return generateProgram(m_scriptsPane->recordProgram(), m_scriptsPane->document()->variables(), p_kind);
}

QString MainWindow::generateProgram(const Program &p_program, const QVector<ProgramVariable> &p_variables, int p_kind)
{
    if (p_kind == 1) {
        blockCode generator;
        return generator.genProgram(p_program, p_variables);
    }
    PythonCode generator;
    return generator.genProgram(p_program, p_variables);
}

void MainWindow::showCodeView(int code)
{
    if (code == m_codeViewKind && !isCodeViewCollapsed())
        collapseCodeView(true);
    else
        collapseCodeView(false);
    m_codeViewKind = code;
    if (code == 1)
        m_codeGen = std::make_unique<blockCode>();
    else
        m_codeGen = std::make_unique<PythonCode>();
    updateCodeView();
}

void MainWindow::updateCodeView()
{
    const QString text = m_codeGen ? m_codeGen->genProgram(m_scriptsPane->recordProgram(),
                                                            m_scriptsPane->document()->variables())
                                   : QString();
    m_codePreview->setText(text);
}

QString MainWindow::codePreviewText() const
{
    return m_codePreview->text();
}

void MainWindow::collapseCodeView(bool p_collapse)
{
    QList<int> sizes = m_splitter->sizes();
    if (sizes.size() < 2)
        return;
    if (p_collapse) {
        sizes[0] += sizes[1];
        sizes[1] = 0;
    } else {
        const int width = m_codePreview->minimumSizeHint().width();
        sizes[1] = width;
        sizes[0] -= width;
    }
    m_splitter->setSizes(sizes);
    m_codeViewCollapsed = isCodeViewCollapsed();
}

bool MainWindow::isCodeViewCollapsed() const
{
    const QList<int> sizes = m_splitter->sizes();
    return sizes.size() < 2 || sizes.at(1) < 10;
}

void MainWindow::onSplitterMoved(int pos, int index)
{
    Q_UNUSED(pos);
    if (index != 1)
        return;
    const bool collapsed = isCodeViewCollapsed();
    if (collapsed == m_codeViewCollapsed)
        return;
    if (!collapsed) {
        if (!m_codeGen) {
            m_codeGen = std::make_unique<blockCode>();
            m_codeViewKind = 1;
        }
        updateCodeView();
    }
    m_codeViewCollapsed = collapsed;
}

void MainWindow::onGenerateCode(int p_codeId)
{
    Q_UNUSED(p_codeId);
    m_scriptChangeTimer->start(100);
    updateModifiedLater(true);
}

void MainWindow::onAfterScriptChange()
{
    updateCodeView();
    BlockStatusChecker().check(m_scriptsPane->scripts());
}

void MainWindow::onCEditCode()
{
    delete m_cEditor.data();
    const ShellFeatures &features = ShellFeatures::instance();
    m_cEditor = features.openCEditor ? features.openCEditor(generateProgram(1)) : nullptr;
    openEditorWindow(m_cEditor);
}

void MainWindow::onPythonCodeEditor()
{
    delete m_pythonEditor.data();
    const ShellFeatures &features = ShellFeatures::instance();
    m_pythonEditor = features.openPythonEditor ? features.openPythonEditor(generateProgram(2)) : nullptr;
    openEditorWindow(m_pythonEditor);
}

void MainWindow::onServiceOTAStateChanged(QString p_deviceType)
{
    if (!otaModelCodes().contains(p_deviceType))
        return;
    if (ShellFeatures::instance().startBluetoothFirmwareUpgrade)
        ShellFeatures::instance().startBluetoothFirmwareUpgrade(this, otaModelCodes().value(p_deviceType));
    NotificationWidget::showMessage(QString(), tr("控制器处于升级状态,需要进行固件升级"), 1);
}

bool MainWindow::event(QEvent *p_event)
{
    // Ctrl+Alt+Shift+Z also starts the tools shortcut, whose first stroke the
    // shortcut map takes before any key press arrives: look at the override.
    if (p_event->type() == QEvent::ShortcutOverride)
        showToolsEntryFor(static_cast<QKeyEvent *>(p_event));
    if (p_event->type() == kFirmwareCheckEvent) {
        if (m_upgradeDialogCreated && ShellFeatures::instance().checkFirmwareUpdates)
            ShellFeatures::instance().checkFirmwareUpdates();
        return true;
    }
    return QMainWindow::event(p_event);
}

void MainWindow::onAppUpgrade()
{
    if (m_upgradeDialogCreated && ShellFeatures::instance().startAppUpgradeCheck)
        ShellFeatures::instance().startAppUpgradeCheck();
    else
        ShellFeatures::notAvailable(this);
}
