/*
 * Lists, offers and opens serial ports for the rest of the program. Listing, opening and closing
 * go through one shared set of functions, so replacing that set redirects them together. The
 * interactive way closes the current port, lists the names, asks only when there are several and
 * opens the result; the other way opens one given name and does not ask.
 */
#include "portopendailog.h"

#include "notificationwidget.h"
#include "serialport.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtDebug>

namespace {

PortOpenDailog::Link &link()
{
    // Built on first use with functions that call SerialPort; setLink replaces the three as one
    // set.
    static PortOpenDailog::Link current{
        [] { return SerialPort::portNames(); },
        [](const QString &p_name, int p_baud, int p_timeout) {
            return SerialPort::instance()->openPort(p_name, p_baud, p_timeout);
        },
        [] { SerialPort::instance()->closePort(); }};
    return current;
}

std::function<QString(const QStringList &)> &chooser()
{
    static std::function<QString(const QStringList &)> current;
    return current;
}

void toastOpenFailed(const QString &p_name)
{
    NotificationWidget::showMessage(PortOpenDailog::tr("提示"),
                                    PortOpenDailog::tr("打开串口失败") + QStringLiteral(" (%1)").arg(p_name), 1);
}

} // namespace

void PortOpenDailog::setLink(const Link &p_link)
{
    link() = p_link;
}

// An empty function brings the modal dialog back, since selectPort tests the stored one before
// calling it.
void PortOpenDailog::setChooser(const std::function<QString(const QStringList &)> &p_chooser)
{
    chooser() = p_chooser;
}

PortOpenDailog::PortOpenDailog(QWidget *p_parent)
    : QDialog(p_parent, Qt::Window | Qt::WindowCloseButtonHint)
{
    setMinimumWidth(200);
    setWindowTitle(tr("选择串口"));
    setFixedSize(200, 120);
    auto *layout = new QVBoxLayout(this);
    m_comboBox = new QComboBox(this);
    m_comboBox->setView(new QListView(m_comboBox));
    layout->addWidget(m_comboBox);

    auto *row = new QWidget(this);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->addStretch(30);
    auto *ok = new QPushButton(tr("确定"), row);
    connect(ok, &QPushButton::released, this, &QDialog::accept);
    rowLayout->addWidget(ok);
    auto *cancel = new QPushButton(tr("取消"), row);
    connect(cancel, &QPushButton::released, this, &QDialog::reject);
    rowLayout->addWidget(cancel);
    rowLayout->addStretch(30);
    layout->addWidget(row);
}

QString PortOpenDailog::selectPort(const QStringList &p_names)
{
    if (chooser())
        return chooser()(p_names);
    PortOpenDailog dialog;
    dialog.m_comboBox->addItems(p_names);
    if (dialog.exec() == QDialog::Accepted)
        return dialog.m_comboBox->currentText();
    // Cancel gives an empty string, which openSerialPort takes as no choice.
    return QString();
}

bool PortOpenDailog::openSerialPort(bool p_interactive)
{
    // Closed before the question is asked, so a cancelled choice does not bring the earlier link
    // back.
    link().close();
    const QStringList names = link().portNames();
    QString choice;
    if (names.isEmpty()) {
        if (p_interactive)
            NotificationWidget::showMessage(tr("提示"), tr("请插入设备"), 1);
        return false;
    }
    // A list of one, such as COM3 alone, is opened without asking; with COM3 and COM4 the user
    // picks.
    if (names.size() == 1) {
        choice = names.first();
    } else {
        choice = selectPort(names);
        if (choice.isEmpty())
            return false;
    }
    if (link().open(choice, kBaudRate, kOpenTimeoutMs)) {
        qInfo() << "打开串口成功" << choice;
        return true;
    }
    qWarning() << "打开串口失败" << choice;
    if (p_interactive)
        toastOpenFailed(choice);
    return false;
}

// A name missing from the list returns false without a message; a listed port that fails to open
// shows one. No port is closed first here, unlike in openSerialPort.
bool PortOpenDailog::openListedPort(const QString &p_name)
{
    const QStringList names = link().portNames();
    if (names.isEmpty() || !names.contains(p_name, Qt::CaseSensitive))
        return false;
    if (link().open(p_name, kBaudRate, kOpenTimeoutMs))
        return true;
    qWarning() << "打开串口失败" << p_name;
    toastOpenFailed(p_name);
    return false;
}
