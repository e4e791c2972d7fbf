/*
 * Builds the studio's tool bar and turns clicks, menu entries and shortcuts into signals or
 * dialogs. Construction creates the widgets from left to right, choosing some by controller type,
 * and a later type change goes through onControllerTypeChanged, which sets the same choices again.
 * The program name lives in the attached ProgramDocument when there is one and otherwise in the
 * name field; setDocument ties the two together in both directions. Connection reports pass
 * through m_link, which decides whether the serial button has to change.
 */
#include "zwtoolbar.h"

#include "aboutdialog.h"
#include "appnameedit.h"
#include "builddialog.h"
#include "commchannelinstance.h"
#include "commonhelper.h"
#include "config.h"
#include "programdocument.h"
#include "simulatordialog.h"
#include "toolsdialog.h"
#include "trtext.h"
#include "upgradewiring.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QtDebug>

// Each set lists the controller types for which one part of the bar applies. Visibility is worked
// out from them both in initUi and in onControllerTypeChanged, so a new rule has to go into both
// places.
const QSet<int> ZWToolBar::serialButtonTypes = {16, 19};
// A reference to the menus' own set, not a copy, so the bar and its menus cannot disagree about a
// type.
const QSet<int> &ZWToolBar::visionUpgradeTypes = ToolBarMenus::visionUpgradeTypes;
const QSet<int> ZWToolBar::firmwareNoticeTypes = {4, 14};
const QSet<int> &ZWToolBar::noSettingsTypes = ToolBarMenus::noSettingsTypes;
const QSet<int> ZWToolBar::actionEditorTypes = {20};

namespace {

QString k(const char *p_key)
{
    return TRText::instance()->text(QLatin1String(p_key));
}

// The local static is created on first use, so the override can be set at any time. It is one
// value for the whole process, shared by all tool bars.
QString &exampleFolderOverride()
{
    static QString folder;
    return folder;
}

} // namespace

ZWToolBar::ZWToolBar(QWidget *p_parent, QWidget *p_dialogParent)
    : QWidget(p_parent), m_dialogParent(p_dialogParent), m_nameLabel(this),
      m_menus(this, m_fileMenu, m_codeMenu, m_moreMenu)
{
    initUi();
    // Connected only after initUi, because the slot uses the name field and buttons without null
    // checks.
    connect(CommonHelper::instance(), &CommonHelper::controllerTypeChanged, this,
            &ZWToolBar::onControllerTypeChanged);
}

// Gives a button the common size and reports its press through activatedSignal. That signal comes
// on pressed, so it goes out before the clicked handler of the same button runs.
QPushButton *ZWToolBar::createButton(const char *p_name)
{
    auto *button = new QPushButton(this);
    button->setObjectName(QLatin1String(p_name));
    // Equal minimum and maximum pin the width at 68, so the Expanding policy below only matters
    // for the height.
    button->setMinimumWidth(68);
    button->setMaximumWidth(68);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(button, &QPushButton::pressed, this, &ZWToolBar::activatedSignal);
    return button;
}

// Must run once, from the constructor. The order of the addWidget calls is the order on screen,
// and the notice at the end needs the layout made further up.
void ZWToolBar::initUi()
{
    const int type = CommonHelper::instance()->controllerType();
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_fileButton = createButton("ZWToolBar_File");
    m_fileButton->setToolTip(k("k_file"));
    m_menus.buildFileMenu();
    // setMenu does not take ownership; the menu is a member of the bar and lives as long as the
    // bar does.
    m_fileButton->setMenu(&m_fileMenu);
    layout->addWidget(m_fileButton, 0);

    m_saveButton = createButton("ZWToolBar_Save");
    connect(m_saveButton, &QPushButton::clicked, this, &ZWToolBar::OnSave);
    m_saveButton->setToolTip(k("k_save"));
    layout->addWidget(m_saveButton, 0);

    m_undoButton = createButton("ZWToolBar_undo");
    m_undoButton->setShortcut(QKeySequence::Undo);
    connect(m_undoButton, &QPushButton::clicked, this, &ZWToolBar::undoSignal);
    m_undoButton->setToolTip(k("k_undo"));
    layout->addWidget(m_undoButton, 0);

    m_redoButton = createButton("ZWToolBar_redo");
    m_redoButton->setShortcut(QKeySequence::Redo);
    connect(m_redoButton, &QPushButton::clicked, this, &ZWToolBar::redoSignal);
    m_redoButton->setToolTip(k("k_redo"));
    layout->addWidget(m_redoButton, 0);
    // The button takes the platform's first Redo key; Ctrl+Y, Ctrl+Shift+Z and the
    // platform's other Redo keys redo too.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    redoKeys << QKeySequence(Qt::CTRL | Qt::Key_Y) << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    // Tracks the keys already taken, starting with the button's own. If that is Ctrl+Y, the Ctrl+Y
    // added above is skipped and Ctrl+Shift+Z gets a shortcut. A key registered twice would be
    // ambiguous to Qt, and then neither shortcut would fire activated.
    QList<QKeySequence> bound{m_redoButton->shortcut()};
    for (const QKeySequence &key : qAsConst(redoKeys)) {
        if (bound.contains(key))
            continue;
        bound << key;
        auto *redoKey = new QShortcut(key, m_redoButton);
        // animateClick goes through pressed and clicked, so the extra keys also emit
        // activatedSignal and do nothing while the button is disabled.
        connect(redoKey, &QShortcut::activated, m_redoButton, [this] { m_redoButton->animateClick(); });
    }

    m_codeButton = createButton("ZWToolBar_Code");
    m_codeButton->setToolTip(k("k_code"));
    m_menus.buildCodeMenu();
    m_codeButton->setMenu(&m_codeMenu);
    layout->addWidget(m_codeButton, 0);

    // The button named for zooming in enlarges, the one named for zooming out reduces.
    m_zoomInButton = createButton("ZWToolBar_ZoomIn");
    m_zoomInButton->setShortcut(QKeySequence::ZoomIn);
    // Slot and button names run opposite ways here: OnZoomOut emits 1, which enlarges, and
    // OnZoomIn emits -1. Pairing them by name would reverse both buttons.
    connect(m_zoomInButton, &QPushButton::clicked, this, &ZWToolBar::OnZoomOut);
    m_zoomInButton->setToolTip(k("k_amplify"));
    // Hidden buttons take no room in the layout, and their shortcuts do not fire until they are
    // shown.
    m_zoomInButton->hide();
    layout->addWidget(m_zoomInButton, 0);
    m_zoomNormalButton = createButton("ZWToolBar_ZoomNormal");
    connect(m_zoomNormalButton, &QPushButton::clicked, this, &ZWToolBar::OnZoomNormal);
    m_zoomNormalButton->setToolTip(k("k_reset_zoom"));
    m_zoomNormalButton->hide();
    layout->addWidget(m_zoomNormalButton, 0);
    m_zoomOutButton = createButton("ZWToolBar_ZoomOut");
    m_zoomOutButton->setShortcut(QKeySequence::ZoomOut);
    connect(m_zoomOutButton, &QPushButton::clicked, this, &ZWToolBar::OnZoomIn);
    m_zoomOutButton->setToolTip(k("k_shrink"));
    m_zoomOutButton->hide();
    layout->addWidget(m_zoomOutButton, 0);
    m_toMainButton = createButton("ZWToolBar_ToMain");
    connect(m_toMainButton, &QPushButton::clicked, this, &ZWToolBar::OnMain);
    m_toMainButton->setToolTip(k("k_return_main"));
    m_toMainButton->hide();
    layout->addWidget(m_toMainButton, 0);

    m_downloadButton = createButton("ZWToolBar_Download");
    connect(m_downloadButton, &QPushButton::clicked, this, &ZWToolBar::OnDownload);
    m_downloadButton->setToolTip(k("k_download"));
    layout->addWidget(m_downloadButton, 0);

    // The label is a member as well as a child widget. It is destroyed before the QWidget base
    // deletes its children, so it is not deleted twice.
    m_nameLabel.setObjectName(QStringLiteral("ZWToolBar_Run_Label"));
    QFont labelFont = m_nameLabel.font();
    labelFont.setPixelSize(14);
    m_nameLabel.setFont(labelFont);
    m_nameLabel.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_nameLabel.setText(k("k_program_name") + QLatin1Char(' '));
    m_nameLabel.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(&m_nameLabel, 0);

    m_nameEdit = new AppNameEdit(this);
    m_nameEdit->setFixedSize(140, 28);
    m_nameEdit->updateForController();
    layout->addWidget(m_nameEdit, 0);

    m_actionEditorButton = createButton("ZWToolBar_actionEditor");
    connect(m_actionEditorButton, &QPushButton::clicked, this, [] { CommonHelper::switchMainPage(2); });
    m_actionEditorButton->setVisible(actionEditorTypes.contains(type));
    layout->addWidget(m_actionEditorButton, 0);

    // Everything else has stretch 0, so this spacer takes the spare width and pushes what follows
    // to the right edge.
    layout->addStretch(100);

    // Stays empty unless showFirmwareNotice puts a notice into it.
    auto *noticeArea = new QWidget(this);
    m_noticeLayout = new QHBoxLayout(noticeArea);
    m_noticeLayout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(noticeArea, 0, Qt::AlignRight);

    m_simuButton = createButton("ZWToolBar_Simu");
    connect(m_simuButton, &QPushButton::clicked, this, &ZWToolBar::OnSimulator);
    m_simuButton->setToolTip(tr("调试器"));
    m_simuButton->setVisible(!noSettingsTypes.contains(type));
    layout->addWidget(m_simuButton, 0, Qt::AlignRight);

    // Made without createButton, so it is 40 wide and its press does not emit activatedSignal.
    m_serialPortButton = new QPushButton(this);
    m_serialPortButton->setFixedWidth(40);
    // The checked state selects the connected picture. A click flips it before
    // serialPortButtonClicked goes out, whether or not a connection follows.
    m_serialPortButton->setCheckable(true);
    m_serialPortButton->setChecked(false);
    m_serialPortButton->setStyleSheet(QStringLiteral(
        "QPushButton {border-image:url(:/ios_navi_port_disconnect.png);}"
        "QPushButton::hover {background-color:rgba(255,255,255,10%);}"
        "QPushButton::checked {border-image:url(:/ios_navi_port_connected.png);}"));
    connect(m_serialPortButton, &QPushButton::clicked, this, &ZWToolBar::serialPortButtonClicked);
    m_serialPortButton->setToolTip(tr("串口"));
    layout->addWidget(m_serialPortButton, 0, Qt::AlignRight);
    // The link gets its button before the state signal is connected, so no report can reach it
    // without one.
    m_link.setButton(m_serialPortButton);
    connect(CommChannelInstance::instance(), &CommChannel::connectStateChanged, this, &ZWToolBar::OnBleStateChanged);
    m_serialPortButton->setVisible(serialButtonTypes.contains(type));

    m_moreButton = createButton("ZWToolBar_More");
    m_menus.buildMoreMenu(type);
    m_moreButton->setMenu(&m_moreMenu);
    layout->addWidget(m_moreButton, 0, Qt::AlignRight);

    setAutoFillBackground(true);
    setObjectName(QStringLiteral("ZWToolBar"));

    // Decided only while the bar is being built; a type announced later neither adds nor removes
    // the notice.
    if (firmwareNoticeTypes.contains(type)) {
        const QString stored = Config::getString(QLatin1String(CONFIG_ID_FW_UPDATE_TIME));
        if (firmwareNoticeDue(stored, QDate::currentDate()))
            showFirmwareNotice(tr("控制器固件有新的版本，请更新"));
    }
}

// An empty setting means no notice, and text that does not parse means a notice. A valid time
// counts by calendar day, not by 24 hours: a stamp from early today gives 0 days and true, one
// from late yesterday gives 1 and false.
bool ZWToolBar::firmwareNoticeDue(const QString &p_stored, const QDate &p_today)
{
    if (p_stored.isEmpty())
        return false;
    const QDateTime when = QDateTime::fromString(p_stored, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    qDebug() << "QDateTime" << when;
    if (!when.isValid())
        return true;
    return when.date().daysTo(p_today) == 0;
}

// Each call adds another notice and points m_notice at the newest, leaving earlier ones in the
// layout.
void ZWToolBar::showFirmwareNotice(const QString &p_text)
{
    m_notice = new QWidget(this);
    m_notice->setObjectName(QStringLiteral("infoBg"));
    // Style sheets also apply to child widgets; the #infoBg selector keeps this background off the
    // label and holder inside.
    m_notice->setStyleSheet(QStringLiteral(
        "QWidget#infoBg{border: none; border-radius:5px;background-color: rgba(0, 0, 0, 20%);}"));
    auto *layout = new QHBoxLayout(m_notice);
    layout->setContentsMargins(3, 3, 3, 3);
    auto *label = new QLabel(p_text, m_notice);
    label->setStyleSheet(QStringLiteral("color:rgb(255,255,255)"));
    layout->addWidget(label);
    auto *holder = new QWidget(m_notice);
    auto *holderLayout = new QHBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    auto *button = new QPushButton(QLatin1Char(' ') + tr("更新") + QLatin1Char(' '), holder);
    button->setObjectName(QStringLiteral("info_button"));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    button->setStyleSheet(
        QStringLiteral("QPushButton#info_button {border-radius:3px;color:rgb(255,255,255);border: 1px solid rgba(0, "
                       "0, 0, 20%); background-color: rgba(100, 100, 100, 20%);}")
        + QStringLiteral("QPushButton#info_button:hover {border: 1px solid rgba(0, 0, 0, 20%);background-color: "
                         "rgba(255, 255, 255, 20%);}")
        + QStringLiteral("QPushButton#info_button:pressed {border: 1px solid rgba(0, 0, 0, 20%);background-color: "
                         "rgba(0, 0, 0, 20%);}"));
    connect(button, &QPushButton::released, this, &ZWToolBar::onInfoButtonClicked);
    holderLayout->addWidget(button);
    layout->addWidget(holder);
    m_noticeLayout->addWidget(m_notice);
}

// Attaches the bar to another document, or to none when given null. Old links are cut first, so a
// former document can no longer change the field and the field no longer writes to it.
void ZWToolBar::setDocument(ProgramDocument *p_document)
{
    if (m_document)
        disconnect(m_document, nullptr, this, nullptr);
    // Removes the lambda of the previous call; without this, each new document would add one more
    // and a single edit would be written several times.
    disconnect(m_nameEdit, &AppNameEdit::shownTextChanged, this, nullptr);
    m_document = p_document;
    // Without a document the field keeps its text, and programName() reads it from there.
    if (!m_document)
        return;
    connect(m_document, &ProgramDocument::programNameChanged, this, &ZWToolBar::showDocumentName);
    connect(m_nameEdit, &AppNameEdit::shownTextChanged, this,
            [this] { m_document->setProgramName(m_nameEdit->text()); });
    showDocumentName(m_document->programName());
}

// Shows the name, then reads the field back. If it was given "robot" but shows "3", the document
// is renamed to "3", so what is seen and what is downloaded stay the same.
void ZWToolBar::showDocumentName(const QString &p_name)
{
    m_nameEdit->setText(p_name);
    // A slot drop-down cannot show every name: what it shows is the name downloaded.
    if (m_nameEdit->text() != p_name)
        m_document->setProgramName(m_nameEdit->text());
}

QString ZWToolBar::programName() const
{
    return m_document ? m_document->programName() : m_nameEdit->text();
}

void ZWToolBar::setProgramName(const QString &p_name)
{
    // With a document, only the document is written; the field follows through the
    // programNameChanged connection made in setDocument.
    if (m_document)
        m_document->setProgramName(p_name);
    else
        m_nameEdit->setText(p_name);
}

void ZWToolBar::setSerialPortConnected(bool p_connected, const QString &p_portName)
{
    qDebug() << Q_FUNC_INFO << p_portName;
    m_link.show(p_connected, p_portName);
}

// These slots only pass the request on; the bar itself neither reads nor writes project files.
void ZWToolBar::OnNew() { emit newFileSignal(); }
void ZWToolBar::OnOpen() { emit openFileSignal(); }
void ZWToolBar::OnSave() { emit saveSignal(); }
void ZWToolBar::OnSaveAs() { emit saveAsSignal(); }

QString ZWToolBar::exampleFolder()
{
    // An empty override counts as none, so passing an empty string to setExampleFolder brings back
    // the examples folder beside the program.
    if (!exampleFolderOverride().isEmpty())
        return exampleFolderOverride();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("examples"));
}

void ZWToolBar::setExampleFolder(const QString &p_folder)
{
    exampleFolderOverride() = p_folder;
}

void ZWToolBar::OnExample()
{
    // Over the window, as the studio's other file dialogs are.
    QWidget *parent = m_dialogParent ? m_dialogParent->window() : window();
    // Blocks until the dialog closes and returns an empty path on cancel, in which case nothing is
    // emitted.
    const QString path = QFileDialog::getOpenFileName(parent, k("k_openfile"), exampleFolder(),
                                                      QStringLiteral("(*.%1)").arg(projectFileSuffix));
    if (!path.isEmpty())
        emit openExampleSignal(path);
}

// Closes window by window, so each one gets its close event and can refuse, which an immediate
// quit would not allow.
void ZWToolBar::OnQuit() { QApplication::closeAllWindows(); }
void ZWToolBar::OnMain() { emit switchSubProgram(MainModule); }
// The number tells the receiver which view is wanted: 1 here, 2 for Python.
void ZWToolBar::OnShowCode() { emit showCodeSignal(1); }
void ZWToolBar::OnShowPythonCode() { emit showCodeSignal(2); }
void ZWToolBar::OnEditCode() { emit chgToCodeSignal(); }
void ZWToolBar::OnEditPython() { emit chgToPyhtonSignal(); }
// The value is a direction: -1 reduces, 0 resets and 1 enlarges.
void ZWToolBar::OnZoomIn() { emit zoomSceneSignal(-1); }
void ZWToolBar::OnZoomNormal() { emit zoomSceneSignal(0); }
void ZWToolBar::OnZoomOut() { emit zoomSceneSignal(1); }
// Sends the document's name if one is attached, otherwise the text in the field.
void ZWToolBar::OnDownload() { emit downloadSignal(programName()); }

void ZWToolBar::OnSimulator()
{
    // Built once, on the first use; its close button only hides it.
    if (!m_simulator) {
        QWidget *window = m_dialogParent;
        // Parented to the top-level window, so the simulator stays above it and is destroyed with
        // it.
        m_simulator = new SimulatorDialog(window ? window->window() : this->window());
    }
    m_simulator->show();
    // show() changes nothing for a dialog that is already visible, so raise() brings it out from
    // behind other windows.
    m_simulator->raise();
}

void ZWToolBar::OnAbout()
{
    aboutDialog dialog(nullptr);
    dialog.exec();
}

void ZWToolBar::OnControlUpdate()
{
    buildDialog dialog;
    dialog.showFirmwareUpgrade();
}

void ZWToolBar::onInfoButtonClicked()
{
    OnControlUpdate();
}

void ZWToolBar::onSettingDialog()
{
    upgrade_commands::runSettingsDialog();
}

void ZWToolBar::onKFlashClicked()
{
    upgrade_commands::runKFlashDialog();
}

void ZWToolBar::onToolsDialog()
{
    // A fresh dialog for each use: exec() blocks until it is closed, and its state is gone
    // afterwards.
    ToolsDialog dialog;
    dialog.exec();
}

void ZWToolBar::onControllerType()
{
    m_controllerChoice.run(m_dialogParent);
}

void ZWToolBar::onControllerTypeChanged(int p_type)
{
    // The field is the one a start with this type builds: its slots or free text.
    m_nameEdit->rebuildFor(p_type);
    // The rebuilt field has to be given the name again. If the new form cannot show it,
    // showDocumentName changes the document, so a change of controller type can rename the
    // program.
    if (m_document)
        showDocumentName(m_document->programName());
    m_menus.followType(p_type);
    // The buttons that construction chose by type follow a type announced later.
    m_actionEditorButton->setVisible(actionEditorTypes.contains(p_type));
    m_simuButton->setVisible(!noSettingsTypes.contains(p_type));
    m_serialPortButton->setVisible(serialButtonTypes.contains(p_type));
}

void ZWToolBar::OnBleStateChanged(bool state)
{
    QString portName;
    // The button is updated only when the link accepts the report; otherwise it keeps what it
    // shows and portName goes unused.
    if (m_link.report(state, &portName))
        setSerialPortConnected(state, portName);
}

void ZWToolBar::paintEvent(QPaintEvent *p_event)
{
    Q_UNUSED(p_event);
    // A QWidget subclass does not paint its style sheet background by itself, so without this call
    // the rules for ZWToolBar would not show.
    CommonHelper::paintStyledBackground(this);
}
