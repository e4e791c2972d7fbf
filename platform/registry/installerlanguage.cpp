/*
 * Reads the installer's language from the Windows registry, unless a test has supplied a value,
 * which then takes precedence under a mutex.
 */
#include "installerlanguage.h"

#include <QMutex>
#include <QMutexLocker>

#ifdef Q_OS_WIN
#include <QSettings>
#endif

const char *const InstallerLanguage::registryPath = "HKEY_CURRENT_USER\\Software\\ZelvoRine Tile Foundry";
const char *const InstallerLanguage::valueName = "Installer Language";

namespace {
QMutex s_mutex;
// Kept apart from the value because an invalid QVariant is also a legal test value.
bool s_fed = false;
QVariant s_fedValue;
}

QVariant InstallerLanguage::value()
{
    {
        // The inner block releases the mutex before the registry is read.
        QMutexLocker lock(&s_mutex);
        if (s_fed)
            return s_fedValue;
    }
#ifdef Q_OS_WIN
    const QSettings registry(QString::fromLatin1(registryPath), QSettings::NativeFormat);
    return registry.value(QString::fromLatin1(valueName));
#else
    return QVariant();
#endif
}

void InstallerLanguage::setTestValue(const QVariant &p_value)
{
    QMutexLocker lock(&s_mutex);
    s_fed = true;
    s_fedValue = p_value;
}

void InstallerLanguage::clearTestValue()
{
    QMutexLocker lock(&s_mutex);
    s_fed = false;
    s_fedValue = QVariant();
}
