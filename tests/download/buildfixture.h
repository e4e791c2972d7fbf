/*
 * Gives the download tests a machine of their own: a throwaway home folder, millisecond waits and
 * a simulated controller behind the global HID link. The setters change the process-wide standard
 * setup, which a dialog picks up when it is made, so they must run before the dialog is
 * constructed and be undone for later tests. SimController installs the link in its constructor
 * and removes it in its destructor.
 */
#pragma once

#include "builddialog.h"
#include "buildpaths.h"
#include "commonhelper.h"
#include "config.h"
#include "controllersim.h"
#include "hidcommuncation.h"
#include "modelhiddevice.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Shared by the download tests: a temporary home, short check timings and a
// simulated controller on the HID link.
namespace build_test {

// Byte i is (i * 31 + seed) mod 256, so seed 7 gives 7, 38, 69. Neighbours differ and the pattern
// repeats after 256 bytes.
inline QByteArray patterned(int p_size, int p_seed = 7)
{
    QByteArray bytes(p_size, '\0');
    for (int i = 0; i < p_size; ++i)
        bytes[i] = char((i * 31 + p_seed) & 0xFF);
    return bytes;
}

// Creates missing parent folders first; a short write counts as failure.
inline bool writeFile(const QString &p_path, const QByteArray &p_data)
{
    QDir().mkpath(QFileInfo(p_path).path());
    QFile file(p_path);
    return file.open(QIODevice::WriteOnly) && file.write(p_data) == p_data.size();
}

// A file that cannot be opened reads as empty, the same as an empty file.
inline QByteArray readFile(const QString &p_path)
{
    QFile file(p_path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void useTemporaryHome(const QTemporaryDir &p_home)
{
    qputenv("HOME", p_home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (p_home.path() + "/.config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (p_home.path() + "/.local/share").toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
}

// Polling lasts about 10 tries of 20 ms, so a missing controller is given up after roughly 200 ms.
inline buildDialog::Timings fastTimings()
{
    buildDialog::Timings timings;
    timings.pollInterval = 20;
    timings.pollTries = 10;
    timings.typeQueryMs = 500;
    timings.versionQueryMs = 500;
    timings.probeMs = 50;
    timings.soundPollInterval = 20;
    timings.soundPollTries = 10;
    timings.progressTickMs = 5;
    return timings;
}

// The standard download setup with other waits, or another port list, for the dialogs
// made after it.
inline void setStandardTimings(const buildDialog::Timings &p_timings)
{
    // Copies the current setup and writes it back, so fields other than the one changed survive.
    BuildDialogSetup setup = BuildDialogSetup::standard();
    setup.timings = p_timings;
    BuildDialogSetup::setStandard(setup);
}

inline void setStandardPortLister(BuildPortCheck::Lister p_lister)
{
    BuildDialogSetup setup = BuildDialogSetup::standard();
    setup.portLister = std::move(p_lister);
    BuildDialogSetup::setStandard(setup);
}

// A controller on the HID link; the slot files land in slotFolder.
class SimController
{
public:
    SimController()
    {
        m_controller.setSlotFolder(m_slots.path());
        auto *inner = new SimHidDevice(&m_controller);
        inner->setReadWaitCap(20);
        // The wrapper takes ownership of the inner device.
        m_device = new ModelHidDevice(inner);
        hidCommuncation::createInstance(m_device);
    }
    // Runs before the members are destroyed, so the link goes while the controller it uses still
    // exists.
    ~SimController() { hidCommuncation::destroyInstance(); }

    ModelHidDevice *device() { return m_device; }
    ControllerSim &controller() { return m_controller; }
    QString slotFolder() const { return m_slots.path(); }
    QByteArray slotFile(int p_slot) const { return readFile(m_slots.filePath(QStringLiteral("slot%1.bin").arg(p_slot))); }
    QStringList storedFiles() const { return QDir(m_slots.path()).entryList(QDir::Files); }

private:
    ControllerSim m_controller;
    QTemporaryDir m_slots;
    ModelHidDevice *m_device = nullptr;
};

} // namespace build_test
