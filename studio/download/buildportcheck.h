#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// The serial-port step of a download: opens the controller's port, asks the user to
// choose when there are several, and remembers the ports the user may not open. The
// port list, the chooser and the notices come from the dialog's setup; an empty one
// stands for the plain default (the system's ports, a list to pick from, a log line).
class BuildPortCheck
{
public:
    using Lister = std::function<QStringList()>;
    using Chooser = std::function<QString(const QStringList &)>;
    using Toast = std::function<void(const QString &, const QString &, int)>;
    // Told the first time a port is refused for want of permission.
    using RefusalNotice = std::function<void(const QString &)>;

    enum Result { Opened = 0, NoPort = 1, NotChosen = 2 };

    BuildPortCheck(int p_openMs, Lister p_lister, Chooser p_chooser, Toast p_toast, RefusalNotice p_notice);

    // Reopens the remembered port when it is still listed, else probes.
    int check(bool p_interactive);
    // Opens the only port, or the one the user chooses.
    int probe(bool p_interactive);
    // What the user was told about a refused port; empty when none was.
    QString refusal() const { return m_refusal; }

private:
    // A port that failed to open: a refusal is said once, with the cure.
    void openFailed(const QString &p_name, bool p_interactive);

    int m_openMs;
    Lister m_lister;
    Chooser m_chooser;
    Toast m_toast;
    RefusalNotice m_notice;
    QSet<QString> m_refusedPorts;
    QString m_refusal;
};
