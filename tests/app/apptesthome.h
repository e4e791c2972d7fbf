#pragma once

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtGlobal>

// Points the user's folders at a temporary home so the real config is never touched.
class AppTestHome
{
public:
    AppTestHome()
    {
        qputenv("HOME", m_dir.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (m_dir.path() + "/.config").toLocal8Bit());
        qputenv("XDG_DATA_HOME", (m_dir.path() + "/.local/share").toLocal8Bit());
        QStandardPaths::setTestModeEnabled(true);
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};
