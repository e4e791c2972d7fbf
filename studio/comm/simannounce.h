#pragma once

#include <QString>
#include <QStringList>

// How a simulated controller on this machine makes itself known to the studio of the same
// user: in a private folder (runtimefolder) it leaves "serial-<pid>.port", holding the path
// of its pseudo-terminal, and listens on "hid-<pid>.sock" for the HID link. The studio takes
// only entries of a live process, and only pseudo-terminal paths.
namespace simannounce {

QString folder();
QString serialEntry(const QString& folder, qint64 pid);
QString hidSocket(const QString& folder, qint64 pid);

// Writes this process's serial entry; false when the folder is not private or the write fails.
bool announceSerial(const QString& folder, const QString& ptyPath);
// Removes the entries that ended processes left behind.
void removeStale(const QString& folder);
// Whether text is the path of a pseudo-terminal as the system names them.
bool isPtyPath(const QString& text);

// The pseudo-terminals announced by live simulators, in name order.
QStringList serialPorts();
// The socket of a live simulated HID controller, or empty.
QString liveHidSocket();

}  // namespace simannounce
