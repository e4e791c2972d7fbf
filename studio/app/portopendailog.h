#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>

class QComboBox;

// The serial port chooser and the studio's one way to open the serial link.
class PortOpenDailog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kBaudRate = 380400;
    static constexpr int kOpenTimeoutMs = 500;

    // The serial link the functions drive; the serial port link by default.
    struct Link
    {
        std::function<QStringList()> portNames;
        std::function<bool(const QString &, int, int)> open;
        std::function<void()> close;
    };
    static void setLink(const Link &p_link);
    // The modal choice among several ports (tests replace it).
    static void setChooser(const std::function<QString(const QStringList &)> &p_chooser);

    explicit PortOpenDailog(QWidget *p_parent = nullptr);

    static QString selectPort(const QStringList &p_names);
    static bool openSerialPort(bool p_interactive);
    static bool openListedPort(const QString &p_name);

    QComboBox *comboBox() const { return m_comboBox; }

private:
    QComboBox *m_comboBox;
};
