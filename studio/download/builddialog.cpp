/*
 * Takes a program or a firmware file from request to controller within one dialog. startBuild()
 * picks the way by controller type, compile() runs the build in m_run, and OnBuildEnd() sends the
 * image through the serial file sender for type 19, or through a controller check and m_download
 * for the others. The steps are chained by signals and callbacks: each starts a helper and
 * returns, and the helper's answer picks the next step. m_check.purpose() tells the shared
 * type-check callback what to go on with, and m_run keeps the request across the waits.
 */
#include "builddialog.h"

#include "buildjob.h"
#include "buildmessage.h"
#include "buildpaths.h"
#include "commonhelper.h"
#include "controllerreply.h"
#include "deviceinfo.h"
#include "hidcommuncation.h"
#include "protocol.h"
#include "transporter.h"
#include "trtext.h"
#include "versiontext.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDebug>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMetaEnum>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>

// A reference to the list in ControllerCheck: a change through either name shows in both.
QList<int> &buildDialog::notifiedPaletteTypes = ControllerCheck::notifiedPaletteTypes;

namespace {

const QString kDownloadIcon = QStringLiteral(":/download-icon-30x30.png");

QString tr_(const char *p_key)
{
    return TRText::instance()->text(QString::fromLatin1(p_key));
}

// The serial file sender hands up its failure as a source text of its own context.
QString sendFailure(const QString &p_source)
{
    // The lookup happens at run time, so it must use the context the text was marked in. The
    // temporary bytes live until tr() has returned its own string.
    return YModemSender::tr(p_source.toUtf8().constData());
}

// Errors in user_main.c belong to the program (the code editors list them in their output
// pane, and the message says so); any other failure (a tool missing, a broken build tree)
// gives the user no clue without make's words.
QString compileFailure(const BuildRun &p_run, bool p_errorsInOutputPane)
{
    // The hint about the output pane needs compile errors to list there; without any, the tool
    // errors are appended instead.
    if (p_errorsInOutputPane && !p_run.compileErrors().isEmpty())
        return tr_("k_compile_fail") + QLatin1Char('\n') + buildDialog::tr("关闭此窗口后，错误会列在代码下方的输出窗口中。");
    const QStringList toolErrors = p_run.toolErrors();
    return toolErrors.isEmpty() ? tr_("k_compile_fail")
                                : tr_("k_compile_fail") + QLatin1Char('\n') + toolErrors.join(QLatin1Char('\n'));
}

// Why the connected controller does not take the download or the upgrade.
QString refusalOf(const ControllerCheck::Result &p_result)
{
    // Continue gives an empty text; the caller asks for a refusal only after ruling that verdict
    // out.
    switch (p_result.verdict) {
    case ControllerCheck::Verdict::Continue:
        break;
    case ControllerCheck::Verdict::NoAnswer:
        return buildDialog::tr("未检测到控制器类型,请升级控制器！") + QLatin1Char('\n')
               + buildDialog::tr("或者停止用户程序");
    case ControllerCheck::Verdict::UpgradeNeeded:
        return buildDialog::tr("请升级固件");
    case ControllerCheck::Verdict::WrongType:
        return buildDialog::tr("控制器类型错误,请选择正确的控制器") + QLatin1Char('\n')
               + buildDialog::tr("或者停止用户程序");
    case ControllerCheck::Verdict::Unsupported:
        return buildDialog::tr("DX 405 控制器,不支持程序下载和固件升级功能.");
    case ControllerCheck::Verdict::Mismatch:
        return buildDialog::tr("控制器类型不一致,请切换控制器至：") + controllerDisplayName(p_result.reported);
    }
    return QString();
}

int currentType()
{
    return CommonHelper::instance()->controllerType();
}

bool isHidPresent()
{
    hidCommuncation *hid = hidCommuncation::instance();
    return hid && hid->isDevicePresent();
}

void fitToText(QPushButton *p_button)
{
    // A word longer than the button widens it leftwards, keeping its right edge.
    const int needed = p_button->fontMetrics().horizontalAdvance(p_button->text()) + 16;
    const QRect place = p_button->geometry();
    // right() is x + width - 1, hence the + 1. A button at x 290 and 76 wide ends at 366; if it
    // needs 100, it moves to x 266. At the dialog's left edge qMax() stops the move.
    if (needed > place.width())
        p_button->setGeometry(qMax(0, place.right() + 1 - needed), place.y(), needed, place.height());
}

// For texts that change while the dialog lives. The width only grows: a shorter text later leaves
// the button as wide as it was.
void setButtonText(QPushButton *p_button, const QString &p_text)
{
    p_button->setText(p_text);
    fitToText(p_button);
}

} // namespace

// The refusal callback given to m_ports uses m_text, which exists only once setupUi() has run, so
// the ports must not be probed before that.
buildDialog::buildDialog(QWidget *p_parent, const BuildDialogSetup &p_setup)
    : QDialog(p_parent),
      m_timings(p_setup.timings),
      m_ports(m_timings.serialOpenMs, p_setup.portLister, p_setup.portChooser, p_setup.toast,
              [this](const QString &p_refusal) { m_text->set(p_refusal); }),
      m_check(this, m_timings.pollInterval, m_timings.pollTries, m_timings.typeQueryMs, p_setup.firmwareCheckTarget),
      m_download(this, m_timings.pollInterval, m_timings.pollTries),
      m_upgrade(this, m_timings.pollInterval, m_timings.pollTries),
      m_version(m_upgrade),
      m_fileSend(this),
      m_soundQuery(this, m_timings.typeQueryMs)
{
    setupUi();
    // Needs the bar that setupUi() creates, and must exist before its timer is connected below.
    m_progress = std::make_unique<BuildProgress>(m_progressBar, m_timings.progressTickMs);
    m_upgrade.setVersionTimeout(m_timings.versionQueryMs);

    connect(&m_run, &BuildRun::finished, this, &buildDialog::OnBuildEnd);
    connect(&m_run, &BuildRun::errorOccurred, this, &buildDialog::onBuildError);

    // These connections last as long as the dialog. The version, type and sound queries get their
    // callbacks with each ask() instead.
    connect(&m_check.poll(), &HidConnecting::connectCompleted, this, &buildDialog::onCheckControllerConnectCompleted);
    connect(&m_download, &DownloadBase::connectCompleted, this, &buildDialog::onConnectCompleted);
    connect(&m_download, &DownloadBase::downloadCompleted, this, &buildDialog::onDownloadCompleted);
    connect(&m_upgrade, &Upgrade::upgradeConnectCompleted, this, &buildDialog::onUpgradeConnectCompleted);
    connect(&m_upgrade, &Upgrade::upgradeDownloadCompleted, this, &buildDialog::onUpgradeDownloadCompleted);

    // Single shot, so a slow probe is not overtaken by the next one: onBuildTimeout() starts the
    // timer again only when it wants another try.
    m_probeTimer.setSingleShot(true);
    connect(&m_probeTimer, &QTimer::timeout, this, &buildDialog::onBuildTimeout);
    connect(&m_progress->timer(), &QTimer::timeout, this, &buildDialog::onProgressTimeout);
}

// The run's own end kills a make still running.
buildDialog::~buildDialog() = default;

void buildDialog::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("buildDialog"));
    resize(400, 210);
    setWindowTitle(QStringLiteral("Dialog"));

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("label"));
    m_title->setGeometry(15, 9, 370, 26);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setText(tr("下载"));

    m_closeButton = new QPushButton(tr("取消"), this);
    m_closeButton->setObjectName(QStringLiteral("pushButton"));
    m_closeButton->setGeometry(290, 140, 76, 40);

    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("label_icon"));
    m_icon->setGeometry(89, 80, 30, 30);

    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setGeometry(50, 145, 221, 20);
    // With minimum and maximum both 0 the bar shows a busy animation instead of a percentage.
    m_progressBar->setMaximum(0);
    m_progressBar->setValue(-1);

    m_startButton = new QPushButton(tr("开始升级"), this);
    m_startButton->setObjectName(QStringLiteral("startButton"));
    m_startButton->setGeometry(200, 140, 76, 40);

    m_selectButton = new QPushButton(tr("选择固件"), this);
    m_selectButton->setObjectName(QStringLiteral("selectButton"));
    m_selectButton->setGeometry(110, 140, 76, 40);

    m_checkBox = new QCheckBox(this);
    m_checkBox->setObjectName(QStringLiteral("checkBox"));
    m_checkBox->setGeometry(40, 120, 321, 16);

    m_message = new QTextEdit(this);
    m_message->setObjectName(QStringLiteral("textEdit"));
    m_message->setGeometry(130, 50, 221, 71);
    m_message->setFont(QFont(QStringLiteral("Arial"), 12));
    m_message->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_message->setReadOnly(true);
    m_message->setTextInteractionFlags(Qt::NoTextInteraction);

    // These names replace the ones given above. The three buttons share one name, so a single
    // style sheet selector matches them all, while findChild() by that name returns just one of
    // them.
    m_title->setObjectName(QStringLiteral("buildDialog_TitleBar"));
    m_closeButton->setObjectName(QStringLiteral("buildDialog_Button"));
    m_startButton->setObjectName(QStringLiteral("buildDialog_Button"));
    m_selectButton->setObjectName(QStringLiteral("buildDialog_Button"));
    m_checkBox->setText(tr("该版本不再提示"));
    // Runs after the texts and places are set, since translated words may need more than the
    // widths given above.
    for (QPushButton *button : {m_closeButton, m_startButton, m_selectButton})
        fitToText(button);
    QFont font = m_message->font();
    font.setPixelSize(14);
    m_message->setFont(font);
    m_message->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_message->setObjectName(QStringLiteral("build_message"));
    m_message->setStyleSheet(QStringLiteral("QTextEdit{border:0px;background-color:rgba(0,0,0,0%);}"));
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_text = std::make_unique<BuildMessage>(m_message, m_icon, m_checkBox, m_closeButton);
    m_text->fit();
    m_progressBar->setObjectName(QStringLiteral("buildDialog_ProgressBar"));
    // Opaque (paintEvent): without a compositor a see-through window shows black.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);

    // The slot names follow Qt's pattern for automatic connection, but these calls make the links:
    // the object names set above no longer match the slot names.
    connect(m_closeButton, &QPushButton::clicked, this, &buildDialog::on_pushButton_clicked);
    connect(m_selectButton, &QPushButton::released, this, &buildDialog::on_selectButton_released);
    connect(m_startButton, &QPushButton::released, this, &buildDialog::on_startButton_released);
}

void buildDialog::paintEvent(QPaintEvent *p_event)
{
    QPainter painter(this);
    const QPixmap background(QStringLiteral(":/download-popup-400x210.png"));
    // The dialog's own opaque face, whatever the window manager and whether the picture is there.
    painter.fillRect(rect(), QColor(255, 255, 255));
    if (background.isNull()) {
        painter.fillRect(QRect(0, 0, width(), 40), QColor(255, 150, 110));
        painter.setPen(QColor(240, 190, 160));
        // drawRect() paints one pixel further right and down than the rectangle's size, so a
        // 400x210 dialog draws 399x209 to keep the frame inside.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    } else {
        painter.drawPixmap(0, 0, background);
    }
    QWidget::paintEvent(p_event);
}

QString buildDialog::messageText() const
{
    return m_text->text();
}

// Starts the work first and then blocks in exec(), whose event loop delivers the later steps. A
// refused request gets there too, so the user can read the reason. The return value is the
// dialog's result and not the build's.
int buildDialog::build(const QString &p_name, const QString &p_code, int p_taskCount)
{
    startBuild(p_name, p_code, p_taskCount);
    return exec();
}

// Types 1 and 6 must have a HID device present and pass the type check before anything is
// compiled; type 19 needs a serial port and waits for one; the other types compile at once.
void buildDialog::startBuild(const QString &p_name, const QString &p_code, int p_taskCount)
{
    if (refuseRequest(p_name, p_taskCount))
        return;
    const int type = currentType();
    if (type == 1 || type == 6) {
        showCompiling();
        // The check ends in a callback that knows nothing of the program, so the request is stored
        // for the compile() call made there.
        m_run.keepRequest(p_name, p_code, p_taskCount);
        if (isHidPresent()) {
            m_check.start(ControllerCheck::CompileAfterCheck);
        } else {
            endBuild(tr("未检测到控制器.请确保控制器已通过USB线连接至电脑,并且控制器灯处于白色常亮状态."));
        }
    } else if (type == 19) {
        if (checkSerialPort(false) == 0)
            compile(p_name, p_code, p_taskCount);
        else
            waitForSerialPort(p_name, p_code, p_taskCount);
    } else {
        compile(p_name, p_code, p_taskCount);
    }
}

QString buildDialog::modelFolder()
{
    return BuildPaths::writableModelFolder(currentType());
}

void buildDialog::writeCode(const QString &p_projectFolder, const QString &p_code)
{
    BuildJob::writeCode(p_projectFolder, p_code);
}

void buildDialog::compile(const QString &p_name, const QString &p_code, int p_taskCount)
{
    // plan() takes no arguments and works from the request kept here, so this comes first.
    m_run.keepRequest(p_name, p_code, p_taskCount);
    // Tested here as well, so that each way in passes it: from startBuild(), from the type check
    // and from the port probe.
    if (refuseRequest(p_name, p_taskCount))
        return;
    const BuildPlan plan = m_run.plan();
    // The download learns its file while the plan is at hand; after the build it is started
    // through the type check, which names no file.
    m_download.setFile(plan.targetName, plan.imagePath, 2, plan.programSlot);
    showCompiling();
    if (!m_run.start(plan))
        endBuild(tr_("k_compile_fail"));
}

// The common end of a failed build: it stops the busy bar and turns the close button from cancel
// to confirm.
void buildDialog::endBuild(const QString &p_text)
{
    m_progress->hide();
    m_text->fail(p_text);
    setButtonText(m_closeButton, tr_("k_confirm"));
}

// Also clears away what an upgrade prompt may have left. Hiding the check box is more than looks:
// on_pushButton_clicked() records an ignored version only while the box is not hidden.
void buildDialog::showCompiling()
{
    m_progress->show();
    m_title->setText(tr("下载"));
    setButtonText(m_closeButton, tr_("k_cancel"));
    m_startButton->hide();
    m_selectButton->hide();
    m_checkBox->hide();
    m_text->setIcon(kDownloadIcon);
    m_text->set(tr_("k_compiling"));
}

void buildDialog::OnBuildEnd(int p_exitCode, QProcess::ExitStatus p_exitStatus)
{
    m_progress->hide();
    const int type = currentType();
    // A make that crashed or was killed has not built the image, whatever its exit code says.
    if (p_exitCode != 0 || p_exitStatus != QProcess::NormalExit) {
        // A crash has already been reported by onBuildError, which read the output.
        m_run.collectErrorOutput();
        endBuild(compileFailure(m_run, m_errorsInOutputPane));
        qCritical() << "compile error " << m_run.output();
        return;
    }
    m_text->set(tr_("k_connect_controller"));
    // Must succeed before anything is sent; a failure ends like a failed compile and no transfer
    // starts.
    if (!m_run.addMotionImage(motionImage, type)) {
        endBuild(tr_("k_compile_fail"));
        return;
    }
    m_run.setOutput(tr_("k_compile_success"));
    if (type == 19) {
        m_text->set(tr("开始下载...."));
        m_progress->startPercent();
        // The 1 and the program slot mark a program here; startFirmwareUpgrade() passes 0 and 0
        // for firmware through the same sender.
        m_fileSend.start(m_run.imagePath(), 1, m_run.programSlot(), this, &buildDialog::onFileSendCompleted,
                         &buildDialog::onTxFileProgress);
    } else {
        // A missing device is announced but does not stop the check, which polls a number of
        // times, so a controller plugged in meanwhile can still be found.
        if (!isHidPresent())
            m_text->set(tr("未检测到控制器.请确保控制器已通过USB线连接至电脑") + tr(",并且控制器灯处于白色常亮状态."));
        m_check.start(ControllerCheck::DownloadProgram);
    }
    update();
}

void buildDialog::onBuildError(QProcess::ProcessError p_error)
{
    // A crash is also reported through finished; both end as a failed build.
    m_run.collectErrorOutput();
    endBuild(compileFailure(m_run, m_errorsInOutputPane));
    qCritical() << "compile error " << QMetaEnum::fromType<QProcess::ProcessError>().valueToKey(p_error)
                << m_run.output();
}

bool buildDialog::refuseRequest(const QString &p_name, int p_taskCount)
{
    const BuildJob::Refusal refusal = m_run.refuse(p_name, p_taskCount);
    if (refusal == BuildJob::Refusal::None)
        return false;
    // Sets the title, the icon and the buttons first; endBuild() alone would put the failure on
    // top of whatever the dialog showed before.
    showCompiling();
    // The name is not shown: it may come from a project file and hold anything.
    if (refusal == BuildJob::Refusal::ProgramName)
        endBuild(tr_("k_compile_fail") + QLatin1Char('\n') + tr("程序名只能由最多6个英文字母和数字组成"));
    else
        endBuild(tr_("k_compile_fail"));
    return true;
}

QStringList buildDialog::compileErrors() const
{
    return m_run.compileErrors();
}

void buildDialog::closeEvent(QCloseEvent *p_event)
{
    // Without this a build could go on behind the closed dialog.
    m_run.stop();
    QDialog::closeEvent(p_event);
}

// 0 means a port is ready and 1 that a later try may succeed; onBuildTimeout() takes any other
// value as final.
int buildDialog::checkSerialPort(bool p_interactive)
{
    return m_ports.check(p_interactive);
}

int buildDialog::probeSerialPorts(bool p_interactive)
{
    return m_ports.probe(p_interactive);
}

// Keeps the request and lets m_probeTimer call onBuildTimeout(), which compiles it once a port is
// ready.
void buildDialog::waitForSerialPort(const QString &p_name, const QString &p_code, int p_taskCount)
{
    m_run.keepRequest(p_name, p_code, p_taskCount);
    m_progress->show();
    m_title->setText(tr("下载"));
    setButtonText(m_closeButton, tr_("k_cancel"));
    m_startButton->hide();
    m_selectButton->hide();
    m_checkBox->hide();
    // The refused port stays said while the dialog goes on trying.
    m_text->set(m_ports.refusal().isEmpty() ? tr_("k_connect_controller") : m_ports.refusal());
    m_probeTimer.start(m_timings.probeMs);
}

// One probe for a controller. Types 16 and 19 look for a serial port; the others look for a
// removable drive and take their controller type from it.
void buildDialog::onBuildTimeout()
{
    const int type = currentType();
    if (type == 16 || type == 19) {
        switch (checkSerialPort(false)) {
        case 0:
            compile(m_run.name(), m_run.code(), m_run.taskCount());
            break;
        case 1:
            qDebug() << "checkPort fail";
            // Among the serial results only this one starts the timer again; the others end the
            // waiting.
            m_probeTimer.start(m_timings.probeMs);
            break;
        default:
            // A chosen port the user may not open: the cause, not a check of the device.
            m_text->fail(m_ports.refusal().isEmpty() ? tr_("k_connect_controller_fail") + tr_("k_please_check_device")
                                             : m_ports.refusal());
            m_progress->hide();
            break;
        }
        return;
    }
    DeviceInfo info;
    const QList<DriveRecord> drives = info.removableDrives();
    if (drives.isEmpty()) {
        m_probeTimer.start(m_timings.probeMs);
        return;
    }
    // Only the first drive counts: one exact name selects type 14, any other name type 4. The type
    // is set before compile() because later steps, such as OnBuildEnd(), read it afresh through
    // currentType().
    CommonHelper::instance()->setControllerType(
        drives.first().friendlyName == QLatin1String("Zelvor RK107 RobotDev") ? 14 : 4, false);
    compile(m_run.name(), m_run.code(), m_run.taskCount());
}

void buildDialog::onCheckControllerConnectCompleted(bool p_success)
{
    if (!p_success) {
        m_text->fail(tr_("k_connect_controller_fail"));
        return;
    }
    // The explicit length 2 keeps the trailing zero byte; taken as a C string the command would be
    // one byte long.
    m_check.typeQuery().ask(QByteArray("\x0B\x00", 2), this, &buildDialog::onCheckControllerTypeCompleted);
}

// Every purpose of m_check comes through here. A verdict other than Continue ends with its reason
// on screen, so the branches below can count on an accepted controller.
void buildDialog::onCheckControllerTypeCompleted(int p_error)
{
    const ControllerCheck::Result result = m_check.judgeType(p_error);
    if (result.verdict != ControllerCheck::Verdict::Continue) {
        m_text->fail(refusalOf(result));
        return;
    }
    switch (m_check.purpose()) {
    case ControllerCheck::DownloadProgram:
        // A newer local firmware first asks the controller's version: it may turn the
        // download into an upgrade prompt.
        if (hasNewLocalFirmware()) {
            // Prepared before the version is asked, because the answer may bring up the prompt
            // whose start button sends this file.
            m_upgrade.setFirmware(QStringLiteral("UPDATE"), BuildPaths::firmwarePath(currentType()));
            m_firmwarePath = BuildPaths::firmwarePath(currentType());
            // The download waits for the answer: onBeforeDownloadCheckVersionResponse() either
            // starts it or shows the upgrade prompt.
            m_version.ask(this, &buildDialog::onVersionRequestConnectCompleted,
                          &buildDialog::onBeforeDownloadCheckVersionResponse);
        } else {
            m_download.start();
        }
        break;
    case ControllerCheck::UpgradeFirmware:
        startFirmwareUpgrade();
        break;
    case ControllerCheck::StartupCheck:
        m_firmware.read(BuildPaths::firmwarePath(currentType()));
        // A result of 1 means the file is newer than the controller's firmware. Only then does the
        // dialog open; otherwise the start-up check ends unseen. exec() blocks until the dialog
        // closes, so the prompt and the firmware are set up before it.
        if (compareVersionText(m_firmware.fileVersion(), m_controllerVersion) == 1) {
            showUpgradePrompt();
            setButtonText(m_closeButton, tr_("k_cancel"));
            m_upgrade.setFirmware(QStringLiteral("UPDATE"), BuildPaths::firmwarePath(currentType()));
            m_firmwarePath = BuildPaths::firmwarePath(currentType());
            exec();
        }
        break;
    case ControllerCheck::UpgradeInfo:
        // Reads m_firmwarePath and not the default path, so a file the user has picked while the
        // version was being asked stays in effect.
        m_firmware.read(m_firmwarePath);
        showFirmwareInfo(QString());
        break;
    case ControllerCheck::CompileAfterCheck:
        compile(m_run.name(), m_run.code(), m_run.taskCount());
        break;
    default:
        break;
    }
}

void buildDialog::onBeforeDownloadCheckVersionResponse(QString p_version)
{
    m_version.release();
    m_controllerVersion = p_version;
    if (compareVersionText(m_firmware.fileVersion(), m_controllerVersion) == 1) {
        showUpgradePrompt();
        update();
        return;
    }
    // The file is not newer than the controller's firmware, so its version is recorded as ignored
    // and the program download goes on.
    ignoreFirmwareVersion(m_firmware.fileVersion());
    m_download.start();
}

void buildDialog::showUpgradePrompt()
{
    showFirmwareInfo(tr("有新固件需要更新"));
    m_title->setText(tr("固件升级"));
    setButtonText(m_startButton, tr("开始升级"));
    setButtonText(m_selectButton, tr("选择固件"));
    m_startButton->show();
    m_selectButton->show();
    m_checkBox->show();
    // The box starts ticked, so closing the dialog and starting the upgrade both record this
    // version as ignored unless the user clears it.
    m_checkBox->setChecked(true);
    m_progress->hide();
}

void buildDialog::onVersionRequestConnectCompleted(bool p_success)
{
    if (!p_success)
        m_text->fail(tr_("k_connect_controller_fail"));
    m_version.release();
}

void buildDialog::onConnectCompleted(bool p_success)
{
    // Being connected only means that the transfer begins; its outcome comes through
    // onDownloadCompleted().
    if (p_success) {
        m_text->set(tr("开始下载...."));
        return;
    }
    m_text->fail(tr_("k_connect_controller_fail"));
    setButtonText(m_closeButton, tr_("k_confirm"));
}

void buildDialog::onDownloadCompleted(bool p_success)
{
    // The sign turns here: the download reports success, while showDownloadEnd() takes an error
    // flag as the file sender gives it.
    showDownloadEnd(!p_success, tr_("k_download_fail"));
}

void buildDialog::onFileSendCompleted(bool p_error, QString p_errorMsg)
{
    showDownloadEnd(p_error, sendFailure(p_errorMsg));
}

// Both ways of sending a program end here, so the file sender is released even after a download
// that did not use it.
void buildDialog::showDownloadEnd(bool p_error, const QString &p_errorText)
{
    m_fileSend.release();
    m_progress->reset();
    if (p_error)
        m_text->fail(p_errorText);
    else
        m_text->succeed(tr("下载成功！") + QLatin1Char('\n') + tr("点击控制器按键，运行程序"));
    setButtonText(m_closeButton, tr_("k_confirm"));
}

void buildDialog::onTxFileProgress(int p_value)
{
    m_progress->setValue(p_value);
}

void buildDialog::on_pushButton_clicked()
{
    // isHidden() tells whether the box itself was hidden. isVisible() would also be false whenever
    // the dialog is not on screen.
    if (!m_checkBox->isHidden() && m_checkBox->isChecked())
        ignoreFirmwareVersion(m_firmware.fileVersion());
    close();
}

int buildDialog::compareVersionText(const QString &p_a, const QString &p_b)
{
    // The leading :: selects the free function; without it the method would call itself without
    // end.
    return ::compareVersionText(p_a, p_b);
}

bool buildDialog::hasNewLocalFirmware()
{
    return m_firmware.hasNewLocalFirmware();
}

QString buildDialog::ignoreVersionKey() const
{
    return m_firmware.ignoreVersionKey();
}

void buildDialog::ignoreFirmwareVersion(const QString &p_version)
{
    m_firmware.ignoreFirmwareVersion(p_version);
}

void buildDialog::showFirmwareInfo(const QString &p_firstLine)
{
    const FirmwareFileCheck::Notice notice = m_firmware.notice(p_firstLine, m_controllerVersion);
    // A file that cannot be sent leaves the start button disabled, and on_startButton_released()
    // tests that state again.
    m_startButton->setEnabled(notice.sendable);
    m_text->set(notice.text);
}

// Returns false only when type 19 has no usable serial port; showFirmwareUpgrade() then does not
// open the dialog.
bool buildDialog::prepareFirmwareUpgrade()
{
    const int type = currentType();
    if (type == 19) {
        if (checkSerialPort(true) != 0)
            return false;
        m_selectButton->setEnabled(false);
        // Type 19 gets its version at once, before showFirmwareInfo() needs it. The other types
        // ask through m_version below, and the text is renewed after the answer and another type
        // check.
        m_controllerVersion = readSerialFirmwareVersion();
    }
    const QString path = BuildPaths::firmwarePath(type);
    m_firmware.read(path);
    m_upgrade.setFirmware(QStringLiteral("UPDATE"), path);
    m_firmwarePath = path;
    m_title->setText(tr("固件升级"));
    setButtonText(m_startButton, tr("开始升级"));
    setButtonText(m_selectButton, tr("选择固件"));
    setButtonText(m_closeButton, tr_("k_cancel"));
    showFirmwareInfo(QString());
    if (type != 19) {
        m_version.ask(this, &buildDialog::onVersionRequestConnectCompleted, &buildDialog::onUpgradeVersionResponse);
    }
    m_progress->hide();
    m_checkBox->hide();
    update();
    return true;
}

void buildDialog::showFirmwareUpgrade()
{
    if (prepareFirmwareUpgrade())
        exec();
}

// Without a transporter or an answer the result is an empty string, which the caller stores as the
// controller's version.
QString buildDialog::readSerialFirmwareVersion()
{
    const QByteArray request = protocol::makeFirmwareInfoRequest();
    Transporter *transporter = Transporter::instance();
    if (!transporter)
        return {};
    transporter->sendRequest(request, [] { return false; });
    const QByteArray answer = transporter->getResponse(600, [] { return false; });
    qDebug() << "get_firmware_version" << request.toHex() << answer.toHex();
    if (answer.isEmpty())
        return {};
    QString name;
    QString version;
    protocol::parseFirmwareInfo(answer, name, version);
    qDebug() << "get_firmware_version fwId and ver : " << name << version;
    return version;
}

void buildDialog::onUpgradeVersionResponse(QString p_version)
{
    m_version.release();
    // Stored before the check starts, because its UpgradeInfo branch shows this version together
    // with the file's.
    m_controllerVersion = p_version;
    m_check.start(ControllerCheck::UpgradeInfo);
}

void buildDialog::onAutoCheckVersionResponse(QString p_version)
{
    m_version.release();
    // The StartupCheck branch compares this version with the local file's and opens the dialog
    // only for a newer file.
    m_controllerVersion = p_version;
    m_check.start(ControllerCheck::StartupCheck);
}

// Types 1 and 6 are asked in any case, the others only when there is new local firmware. The
// result says whether a query was started, not how it ended.
bool buildDialog::autoCheckVersion()
{
    const int type = currentType();
    if (type != 1 && type != 6 && !hasNewLocalFirmware())
        return false;
    m_version.ask(this, &buildDialog::onVersionRequestConnectCompleted, &buildDialog::onAutoCheckVersionResponse);
    return true;
}

void buildDialog::on_selectButton_released()
{
    const QString file = QFileDialog::getOpenFileName(this, tr("选择固件"), QString(),
                                                      QStringLiteral("(*.%1)").arg(CommonHelper::firmwareExtension()));
    // A cancelled file dialog returns an empty path; the earlier choice stays.
    if (file.isEmpty())
        return;
    // These three must follow the same file: m_firmware for the text shown, m_upgrade for the
    // upgrade over HID, and m_firmwarePath for the serial sender and the UpgradeInfo check.
    m_firmware.read(file);
    m_upgrade.setFirmware(QStringLiteral("UPDATE"), file);
    m_firmwarePath = file;
    showFirmwareInfo(QString());
    m_progress->hide();
    update();
}

void buildDialog::on_startButton_released()
{
    if (!m_startButton->isEnabled())
        return;
    if (currentType() == 19) {
        if (checkSerialPort(true) == 0)
            startFirmwareUpgrade();
        return;
    }
    // startFirmwareUpgrade() takes one off per call, so 2 means two transfers: the first leaves 1
    // and its completion starts the second, which leaves 0 and lets the sound update follow.
    m_upgradePasses = 2;
    m_check.start(ControllerCheck::UpgradeFirmware);
}

void buildDialog::startFirmwareUpgrade()
{
    if (!m_checkBox->isHidden() && m_checkBox->isChecked())
        ignoreFirmwareVersion(m_firmware.fileVersion());
    m_startButton->hide();
    m_selectButton->hide();
    m_text->set(tr_("k_connect_controller"));
    --m_upgradePasses;
    // Type 19 sends the file once and ends in onUpgradeTxFileCompleted(), which does not look at
    // the pass count. The other types end in onUpgradeDownloadCompleted(), which does.
    if (currentType() == 19) {
        m_progress->startPercent();
        m_fileSend.start(m_firmwarePath, 0, 0, this, &buildDialog::onUpgradeTxFileCompleted,
                         &buildDialog::onUpdateTxFileProgress);
        return;
    }
    m_upgrade.firmwareStep()->start();
}

void buildDialog::onUpgradeConnectCompleted(bool p_success)
{
    if (p_success) {
        m_text->set(tr("开始下载固件...."));
        return;
    }
    m_text->fail(tr_("k_connect_controller_fail"));
    setButtonText(m_closeButton, tr_("k_confirm"));
}

void buildDialog::onUpgradeDownloadCompleted(bool p_success)
{
    m_fileSend.release();
    m_progress->reset();
    if (!p_success) {
        m_text->fail(tr("下载失败！"));
    } else if (m_upgradePasses > 0) {
        startFirmwareUpgrade();
    } else {
        m_text->set(tr("固件升级成功！正在尝试更新声音..."));
        // A poll with an interval and a number of tries of its own, made for this one step and
        // disposed of in onUpdateSoundConnectCompleted().
        m_soundPoll = new HidConnecting(this, m_timings.soundPollInterval, m_timings.soundPollTries);
        connect(m_soundPoll, &HidConnecting::connectCompleted, this, &buildDialog::onUpdateSoundConnectCompleted);
        m_soundPoll->start();
    }
    setButtonText(m_closeButton, tr_("k_confirm"));
}

void buildDialog::onUpgradeTxFileCompleted(bool p_error, QString p_errorMsg)
{
    m_fileSend.release();
    if (p_error) {
        m_progress->reset();
        m_text->fail(sendFailure(p_errorMsg));
        setButtonText(m_closeButton, tr_("k_confirm"));
        return;
    }
    // The end of sending is not yet success: the bar runs on by timer, and onProgressTimeout()
    // reports the upgrade as done when tick() returns true.
    m_progress->startLastFifth();
}

void buildDialog::onUpdateTxFileProgress(int p_value)
{
    m_progress->setSendValue(p_value);
}

void buildDialog::onProgressTimeout()
{
    if (!m_progress->tick())
        return;
    setButtonText(m_closeButton, tr_("k_confirm"));
    m_text->succeed(tr("固件升级成功！"));
}

// The poll's result is not used: the sound query is asked either way, and if that fails the
// upgrade still ends as done.
void buildDialog::onUpdateSoundConnectCompleted(bool)
{
    if (m_soundPoll) {
        // This slot runs within a signal of that very object, so deleting it at once would destroy
        // the sender in mid-call.
        m_soundPoll->deleteLater();
        m_soundPoll = nullptr;
    }
    m_soundQuery.ask(QByteArray("\x09\x00", 2), this, &buildDialog::onUpdateSoundCommandCompleted);
}

void buildDialog::onUpdateSoundCommandCompleted(int p_error)
{
    m_soundQuery.drop();
    // The firmware is already on the controller, so a sound version that cannot be learned, here
    // or in the tests below, still ends as a successful upgrade.
    if (p_error == 1) {
        m_text->succeed(tr("固件升级成功！"));
        return;
    }
    // Zero-filled, so soundVersion() reads defined bytes even when there is no HID instance to
    // fill them.
    unsigned char report[ControllerReply::kReportSize] = {};
    if (hidCommuncation *hid = hidCommuncation::instance())
        hid->lastReport(report);
    qint32 controllerSound = 0;
    if (!ControllerReply::soundVersion(report, &controllerSound)) {
        m_text->succeed(tr("固件升级成功！"));
        return;
    }
    const QString soundFile = BuildPaths::soundRomPath();
    QFile file(soundFile);
    // The file's first four bytes hold its version. A file that does not open gives no bytes, so
    // one size test covers both missing and short files.
    const QByteArray head = file.open(QIODevice::ReadOnly) ? file.read(4) : QByteArray();
    if (head.size() < 4) {
        // Without a readable version there is nothing trustworthy to send.
        qWarning() << "sound ROM file missing or short" << soundFile;
        m_text->succeed(tr("固件升级成功！"));
        return;
    }
    // Sent only when the controller's version is lower: 5 against 6 starts a transfer, 6 against 6
    // just reports the end.
    if (controllerSound < bytesToInt32(head, 0)) {
        m_soundStep = new DownloadHid(this, m_timings.pollInterval, m_timings.pollTries);
        connect(m_soundStep, &DownloadBase::downloadCompleted, this, &buildDialog::onUpdateSoundSendFileCompleted);
        m_soundStep->setFile(QStringLiteral("SOUND_ROM"), soundFile, 4, 0);
        m_soundStep->start();
        m_text->set(tr("正在更新声音...") + QLatin1Char('\n') + tr("请勿拔出USB，请勿关闭当前窗口"));
        m_progress->show();
    } else {
        m_text->succeed(tr("升级完成！"));
    }
}

void buildDialog::onUpdateSoundSendFileCompleted(bool p_success)
{
    if (m_soundStep) {
        // Deleted later for the same reason as the poll: it is the sender of the signal being
        // handled.
        m_soundStep->deleteLater();
        m_soundStep = nullptr;
    }
    m_progress->hide();
    if (p_success)
        m_text->succeed(tr("更新声音完成！"));
    else
        m_text->fail(tr("更新声音失败！"));
}
