/*
 * Gets the one shared SerialPort open for a download and reports how that went. check() first
 * tries the port already in use and otherwise hands over to probe(), which lists the ports afresh;
 * failed opens there end in openFailed(). The refused names live as long as the object, so one
 * object should serve all retries of a download.
 */
#include "buildportcheck.h"

#include "serialport.h"

#include <QCoreApplication>
#include <QDebug>
#include <QInputDialog>

namespace {

// For probed ports only; a reopened port keeps the rate it had.
constexpr int kSerialBaud = 380400;

QStringList listPorts()
{
    return SerialPort::portNames();
}

QString choosePort(const QStringList &p_names)
{
    bool ok = false;
    const QString name = QInputDialog::getItem(nullptr, QString(), QString(), p_names, 0, false, &ok);
    // A cancelled list gives an empty name, which probe() reports as NotChosen.
    return ok ? name : QString();
}

void logToast(const QString &p_first, const QString &p_second, int)
{
    qInfo() << "toast" << p_first << p_second;
}

// The texts are the download dialog's, translated in its context.
QString said(const char *p_text)
{
    // The callers wrap their literals in QT_TRANSLATE_NOOP because lupdate cannot collect texts
    // passed through a variable.
    return QCoreApplication::translate("buildDialog", p_text);
}

} // namespace

BuildPortCheck::BuildPortCheck(int p_openMs, Lister p_lister, Chooser p_chooser, Toast p_toast,
                               RefusalNotice p_notice)
    : m_openMs(p_openMs),
      m_lister(p_lister ? std::move(p_lister) : Lister(listPorts)),
      m_chooser(p_chooser ? std::move(p_chooser) : Chooser(choosePort)),
      m_toast(p_toast ? std::move(p_toast) : Toast(logToast)),
      m_notice(std::move(p_notice))
{
}

int BuildPortCheck::check(bool p_interactive)
{
    SerialPort *port = SerialPort::instance();
    if (port->isOpen()) {
        const QStringList names = m_lister();
        const QString remembered = SerialPort::portName();
        if (names.contains(remembered)) {
            // Read while the port is still open, then used to open it afresh. A failure here
            // returns NoPort directly, without a probe or a toast.
            const int baud = SerialPort::baudRate();
            port->closePort();
            return port->openPort(remembered, baud, m_openMs) ? Opened : NoPort;
        }
        port->closePort();
        return probe(p_interactive);
    }
    return probe(p_interactive);
}

int BuildPortCheck::probe(bool p_interactive)
{
    SerialPort *port = SerialPort::instance();
    port->closePort();
    const QStringList names = m_lister();
    if (names.isEmpty()) {
        if (p_interactive)
            m_toast(said(QT_TRANSLATE_NOOP("buildDialog", "提示")),
                    said(QT_TRANSLATE_NOOP("buildDialog", "请插入设备")), 1);
        return NoPort;
    }
    if (names.size() == 1) {
        if (port->openPort(names.first(), kSerialBaud, m_openMs))
            return Opened;
        openFailed(names.first(), p_interactive);
        return NoPort;
    }
    // Asked even when p_interactive is false: that flag silences only the toasts.
    const QString chosen = m_chooser(names);
    if (chosen.isEmpty())
        return NotChosen;
    if (port->openPort(chosen, kSerialBaud, m_openMs))
        return Opened;
    openFailed(chosen, p_interactive);
    // A chosen port that does not open gives the same result as a cancelled choice, whereas a
    // single port that fails gives NoPort.
    return NotChosen;
}

void BuildPortCheck::openFailed(const QString &p_name, bool p_interactive)
{
    qWarning() << "打开串口失败" << p_name;
    // A port the user may not open fails the same way at every retry: said once, with the cure.
    if (SerialPort::instance()->lastOpenDenied() && !m_refusedPorts.contains(p_name)) {
        // Later failures of this port skip the notice, but an interactive call still shows the
        // toast below.
        m_refusedPorts.insert(p_name);
        qWarning() << "no permission to open" << p_name;
        m_refusal = said(QT_TRANSLATE_NOOP("buildDialog", "没有权限打开串口 %1。")).arg(p_name)
                    + QLatin1Char('\n')
                    + said(QT_TRANSLATE_NOOP("buildDialog",
                                             "请把您的用户加入 dialout 组（sudo usermod -aG dialout $USER），"
                                             "然后注销并重新登录。"));
        m_notice(m_refusal);
    }
    if (p_interactive)
        m_toast(said(QT_TRANSLATE_NOOP("buildDialog", "提示")),
                said(QT_TRANSLATE_NOOP("buildDialog", "打开串口失败")) + QStringLiteral(" (%1)").arg(p_name), 1);
}
