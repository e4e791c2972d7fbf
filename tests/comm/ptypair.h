#pragma once

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

// Two linked pseudo-terminals made by socat; each test gets its own names so
// that the serial port lock files of parallel tests never collide.
class PtyPair
{
public:
    PtyPair()
    {
        const QString tag = QUuid::createUuid().toString(QUuid::Id128).left(12);
        m_a = m_dir.filePath("tfa" + tag);
        m_b = m_dir.filePath("tfb" + tag);
        QStringList arguments{"pty,raw,echo=0,link=" + m_a, "pty,raw,echo=0,link=" + m_b};
        // For debugging a transfer: TF_SOCAT_LOG=<file> dumps the traffic.
        if (qEnvironmentVariableIsSet("TF_SOCAT_LOG")) {
            arguments.prepend("-x");
            m_socat.setStandardErrorFile(qEnvironmentVariable("TF_SOCAT_LOG"));
        }
        m_socat.start("socat", arguments);
        for (int i = 0; i < 500 && !(QFileInfo::exists(m_a) && QFileInfo::exists(m_b)); ++i)
            QThread::msleep(10);
    }
    ~PtyPair()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_socat.terminate();
        m_socat.waitForFinished(3000);
    }
    bool ok() const { return QFileInfo::exists(m_a) && QFileInfo::exists(m_b); }
    QString a() const { return m_a; }
    QString b() const { return m_b; }
    QString dir() const { return m_dir.path(); }

    // Raw, non-blocking access to side b from the test itself.
    bool openB()
    {
        m_fd = ::open(QFile::encodeName(m_b).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (m_fd < 0)
            return false;
        termios settings{};
        tcgetattr(m_fd, &settings);
        cfmakeraw(&settings);
        tcsetattr(m_fd, TCSANOW, &settings);
        return true;
    }
    QByteArray readB()
    {
        QByteArray all;
        char buffer[4096];
        ssize_t got;
        while ((got = ::read(m_fd, buffer, sizeof buffer)) > 0)
            all.append(buffer, int(got));
        return all;
    }
    void writeB(const QByteArray& bytes) { (void)::write(m_fd, bytes.constData(), size_t(bytes.size())); }

private:
    QTemporaryDir m_dir;
    QString m_a;
    QString m_b;
    QProcess m_socat;
    int m_fd = -1;
};
