/*
 * Lets the user pick a firmware kind and a serial port, runs the flashing through PythonScript and
 * shows its progress and result. The index of the kind box selects an entry of k210Kinds, which
 * gives the type id and from that the firmware path. m_flashing is set around the flashing call
 * and holds off a second run, Escape and closing. Plug events refill the port list, and the static
 * lastPort and headerText outlast a single dialog.
 */
#include "kflashdialog.h"

#include "commonhelper.h"
#include "kflashreader.h"
#include "notificationwidget.h"
#include "pythonscript.h"
#include "serialport.h"
#include "trtext.h"
#include "usblistener.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

// Paired by index with the texts added to m_kindBox, so both lists must keep the same order: index
// 1 gives K210_LEARN.
const QStringList KFlashDialog::k210Kinds{QStringLiteral("K210_FACE"), QStringLiteral("K210_LEARN"),
                                          QStringLiteral("K210_CARD"), QStringLiteral("K210_LANE")};
QString KFlashDialog::lastPort;
QString KFlashDialog::headerText;

namespace {

// The new widget owns the layout; p_layout only hands it back to be filled.
QWidget *row(QWidget *p_parent, QHBoxLayout *&p_layout)
{
    auto *widget = new QWidget(p_parent);
    p_layout = new QHBoxLayout(widget);
    return widget;
}

}

// Returned by reference, so an assignment to the result replaces the port source for every dialog
// in the process.
std::function<QStringList()> &KFlashDialog::portLister()
{
    static std::function<QStringList()> lister = [] { return SerialPort::portNames(); };
    return lister;
}

KFlashDialog::KFlashDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("AI视觉模组") + tr("升级"));
    resize(400, 200);
    setMaximumSize(400, 200);
    auto *layout = new QVBoxLayout(this);

    QHBoxLayout *logLayout = nullptr;
    layout->addWidget(row(this, logLayout));
    m_log = new QTextEdit(this);
    m_log->setReadOnly(true);
    m_log->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_log->setTextInteractionFlags(Qt::NoTextInteraction);
    m_log->setStyleSheet(QStringLiteral("border:none;background-color: rgba(0, 0, 0, 0%);"));
    QFont logFont = m_log->font();
    logFont.setPixelSize(16);
    m_log->setFont(logFont);
    logLayout->addWidget(m_log);

    QHBoxLayout *progressLayout = nullptr;
    m_progressRow = row(this, progressLayout);
    m_progress = new QProgressBar(m_progressRow);
    m_progress->setRange(0, 100);
    progressLayout->addWidget(m_progress);
    layout->addWidget(m_progressRow);
    m_progressRow->hide();

    QHBoxLayout *controls = nullptr;
    layout->addWidget(row(this, controls));
    controls->addStretch();
    m_kindBox = new QComboBox(this);
    m_kindBox->addItems({tr("人脸识别"), tr("学习识别"), tr("卡片识别"), tr("巡路巡线")});
    m_portBox = new QComboBox(this);
    fillPorts();
    // A box that is not editable ignores a text it does not hold, so a port that has gone leaves
    // the first entry selected.
    if (!lastPort.isEmpty())
        m_portBox->setCurrentText(lastPort);
    m_download = new QPushButton(tr("下载"), this);
    m_cancel = new QPushButton(tr("取消"), this);
    controls->addWidget(m_kindBox);
    controls->addWidget(m_portBox);
    controls->addWidget(m_download);
    controls->addWidget(m_cancel);

    connect(m_kindBox, &QComboBox::currentTextChanged, this, &KFlashDialog::onDevicesCurrentIndexChanged);
    connect(m_download, &QPushButton::released, this, &KFlashDialog::onOKClicked);
    connect(m_cancel, &QPushButton::released, this, &QDialog::close);
    if (PythonScript *python = PythonScript::instance()) {
        connect(python, &PythonScript::kFlashProgress, this, &KFlashDialog::onKFlashProgress);
        connect(python, &PythonScript::kFlashFinished, this, &KFlashDialog::onKFlashFinished);
    }
    if (USBListener *listener = USBListener::instance()) {
        connect(listener, &USBListenerBase::added, this, &KFlashDialog::onPortAdded);
        connect(listener, &USBListenerBase::removed, this, &KFlashDialog::onPortRemoved);
    }
    // The kinds were added before the signal was connected, so the first header has to be asked
    // for here. The slot reads the box and ignores its argument.
    onDevicesCurrentIndexChanged(QString());
}

void KFlashDialog::fillPorts()
{
    m_portBox->clear();
    m_portBox->addItems(portLister()());
}

void KFlashDialog::toast(const QString &p_text)
{
    NotificationWidget::showMessage(QString(), p_text, 1);
}

void KFlashDialog::onDevicesCurrentIndexChanged(QString)
{
    const int id = controllerTypeOfCode(k210Kinds.value(m_kindBox->currentIndex()));
    showFirmwareInfo(id, m_kindBox->currentText());
}

// Builds the header with the version when the package can be read and without it otherwise. The
// text stays in headerText because onKFlashFinished shows it again above the result.
void KFlashDialog::showFirmwareInfo(int p_typeId, const QString &p_kindText)
{
    const QString path = CommonHelper::firmwarePath(p_typeId);
    headerText = p_kindText + QLatin1Char(' ') + tr("固件升级");
    KFlashReader reader;
    if (reader.read(path))
        headerText += tr("新版本") + QStringLiteral("：%1").arg(reader.version);
    m_log->setHtml(QStringLiteral("<h6 align=\"center\">%1</h6>").arg(headerText));
}

void KFlashDialog::onOKClicked()
{
    // A progress report lets events through; a second press must not start a nested run.
    if (m_flashing)
        return;
    const int id = controllerTypeOfCode(k210Kinds.value(m_kindBox->currentIndex()));
    const QString path = CommonHelper::firmwarePath(id);
    if (!QFileInfo::exists(path)) {
        toast(QStringLiteral("%1,%2").arg(path, tr("文件不存在")));
        return;
    }
    const QString port = m_portBox->currentText();
    if (port.isEmpty()) {
        toast(QStringLiteral("%1").arg(tr("请选择一个串口")));
        m_portBox->setFocus();
        return;
    }
    m_progressRow->show();
    // Remembered before the run, so onPortAdded can select this port again if the device
    // reconnects.
    lastPort = port;
    PythonScript *python = PythonScript::instance();
    if (!python) {
        // Without an interpreter no signal will come, so the failure is shown directly.
        onKFlashFinished(false);
        return;
    }
    // Must be set before the call: onKFlashProgress handles waiting events during the run, so
    // clicks, key presses and a close request can reach the dialog before kFlashDownload returns.
    m_flashing = true;
    m_download->setEnabled(false);
    m_cancel->setEnabled(false);
    python->kFlashDownload(port, 1500000, path);
    m_flashing = false;
    m_download->setEnabled(true);
    m_cancel->setEnabled(true);
}

void KFlashDialog::onKFlashProgress(int p_value)
{
    m_progress->setValue(p_value);
    // Draws the new value at once instead of waiting for the event loop, then gives waiting events
    // a slice of about 10 ms per report.
    repaint();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void KFlashDialog::onKFlashFinished(bool ret)
{
    const QString result = ret ? tr("下载完成") : TRText::instance()->text(QStringLiteral("k_download_fail"));
    // All three texts go into one arg() call, so a percent sign followed by a digit in the header
    // is not taken for a placeholder.
    m_log->setHtml(QStringLiteral("<h6 align=\"center\">%1</h6><h5 align=\"center\" style=\"color:%2;\">%3</h5>")
                       .arg(headerText, ret ? QStringLiteral("blue") : QStringLiteral("red"), result));
}

void KFlashDialog::onPortAdded(QString)
{
    // Refilling loses the current selection. If the last flashed port is back in the list it is
    // chosen again, otherwise the first entry stands.
    fillPorts();
    if (!lastPort.isEmpty() && portLister()().contains(lastPort))
        m_portBox->setCurrentText(lastPort);
}

void KFlashDialog::onPortRemoved(QString)
{
    fillPorts();
}

void KFlashDialog::closeEvent(QCloseEvent *p_event)
{
    // The module is left half-written if the run is cut off.
    if (m_flashing) {
        p_event->ignore();
        return;
    }
    QDialog::closeEvent(p_event);
}

void KFlashDialog::keyPressEvent(QKeyEvent *p_event)
{
    // In Qt 5 QDialog turns Escape into reject(), which hides the dialog without passing through
    // closeEvent, so the check there is not enough.
    if (m_flashing && p_event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(p_event);
}
