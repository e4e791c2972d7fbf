/*
 * Checks how a separately running simulator is found and reached. The first half works on the file
 * system: which runtime folder is chosen, which folders count as private, and which announced
 * serial ports get into the port list. The second half starts the simulator as its own process and
 * puts hidCommuncation on a FallbackHidDevice, made of a RecordingHid for the plugged-in device
 * and a LocalHidDevice for the simulator. initTestCase points XDG_RUNTIME_DIR at a temporary
 * folder that the child process inherits, so both sides meet there and the user's own runtime
 * folder is left alone.
 */
#include "fallbackhiddevice.h"
#include "hidcommuncation.h"
#include "hidpacket.h"
#include "localhiddevice.h"
#include "runtimefolder.h"
#include "serialport.h"
#include "simannounce.h"

#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A USB device that is there or not and records what is written to it.
class RecordingHid : public HidDevice
{
public:
    explicit RecordingHid(bool present) : m_present(present) {}
    QList<QByteArray> written() const
    {
        QMutexLocker locker(&m_lock);
        return m_written;
    }
    bool isPresent(unsigned short, unsigned short) override { return m_present; }
    bool open(unsigned short, unsigned short) override { return m_open = m_present; }
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    bool hasError() override { return !m_open; }
    int write(const unsigned char* data, std::size_t length) override
    {
        QMutexLocker locker(&m_lock);
        m_written << QByteArray(reinterpret_cast<const char*>(data), int(length));
        return int(length);
    }
    // Returns 0, meaning no data, after at most 20 ms, so a reading loop neither spins nor holds
    // up its thread for the whole time-out.
    int readTimeout(unsigned char*, std::size_t, int milliseconds) override
    {
        QThread::msleep(ulong(qMin(milliseconds, 20)));
        return 0;
    }

private:
    const bool m_present;
    bool m_open = false;
    mutable QMutex m_lock;
    QList<QByteArray> m_written;
};

// Gives the number of a process that has just ended. The child leaves with _exit, so it runs none
// of the exit handlers copied from the parent, and waitpid collects it; without that it would stay
// a zombie whose number still counts as existing.
qint64 endedPid()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestSimLink : public QObject
{
    Q_OBJECT

    QTemporaryDir m_runtime;
    // The master end stays open from initTestCase to cleanupTestCase, because the terminal named
    // in m_pty exists only as long as it does.
    int m_ptyMaster = -1;
    QString m_pty;

    // The simulator in its own process as a HID controller; its slot files land in p_slots.
    bool startHidSim(QProcess& p_sim, const QString& p_slots)
    {
        p_sim.start(QStringLiteral(CONTROLLER_SIM), {"--hid", "RK4407", "--slots", p_slots});
        QByteArray out;
        QElapsedTimer clock;
        clock.start();
        while (!out.contains("hid ") && clock.elapsed() < 10000 && p_sim.waitForReadyRead(200))
            out += p_sim.readAll();
        return out.contains("hid ");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
        // O_NOCTTY keeps the terminal from becoming the controlling one of the test process. The
        // other side can be opened only after grantpt and unlockpt have succeeded, and ptsname
        // returns a static buffer, hence the copy into m_pty.
        m_ptyMaster = ::posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(m_ptyMaster >= 0 && ::grantpt(m_ptyMaster) == 0 && ::unlockpt(m_ptyMaster) == 0);
        m_pty = QString::fromLocal8Bit(::ptsname(m_ptyMaster));
    }
    void cleanupTestCase() { ::close(m_ptyMaster); }

    void folderRule_data()
    {
        QTest::addColumn<QByteArray>("runtime");
        QTest::addColumn<QString>("expected");
        const QString temp = QDir::tempPath() + QStringLiteral("/tf-x-%1").arg(::getuid());
        // A runtime folder counts when it is the user's own and closed to others.
        const QString runtime = m_runtime.path() + QStringLiteral("/private");
        const QString open = m_runtime.path() + QStringLiteral("/open");
        QDir().mkpath(runtime);
        QDir().mkpath(open);
        // mkpath creates folders under the umask of the process, so both modes are set explicitly
        // to make the rows independent of it.
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(open, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                        | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        QTest::newRow("runtime folder") << runtime.toLocal8Bit() << runtime + QStringLiteral("/tf-x");
        QTest::newRow("trailing slash") << (runtime + QLatin1Char('/')).toLocal8Bit() << runtime + QStringLiteral("/tf-x");
        QTest::newRow("runtime folder open to others") << open.toLocal8Bit() << temp;
        QTest::newRow("unset") << QByteArray() << temp;
        QTest::newRow("relative is ignored") << QByteArray("run/user") << temp;
    }
    void folderRule()
    {
        QFETCH(QByteArray, runtime);
        QFETCH(QString, expected);
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime);
        const QString path = runtimefolder::folderFor(QStringLiteral("tf-x"));
        // The variable goes back before the comparison, because a failing QCOMPARE returns from
        // the function and would leave the later tests with the wrong folder.
        qputenv("XDG_RUNTIME_DIR", saved);
        QCOMPARE(path, expected);
    }

    // Only a real folder of this user that group and others cannot enter is trusted.
    void privateFolder_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("trusted");
        // The modes are octal. 0750 lets the group read and enter, 0701 gives others nothing but
        // the enter bit, and either is enough to be turned down.
        QTest::newRow("0700") << "folder" << 0700 << true;
        QTest::newRow("group may read") << "folder" << 0750 << false;
        QTest::newRow("others may enter") << "folder" << 0701 << false;
        QTest::newRow("link to a private folder") << "link" << 0700 << false;
        QTest::newRow("a file") << "file" << 0600 << false;
    }
    void privateFolder()
    {
        QFETCH(QString, kind);
        QFETCH(int, mode);
        QFETCH(bool, trusted);
        QTemporaryDir dir;
        const QString target = dir.filePath("target");
        const QString path = dir.filePath("checked");
        if (kind == "file") {
            QVERIFY(writeFile(path, "x"));
            QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0);
        } else {
            // For a link the mode goes to the target, which would pass by itself at 0700, so the
            // refusal comes from the link alone.
            QVERIFY(QDir().mkdir(kind == "link" ? target : path));
            QVERIFY(::chmod(QFile::encodeName(kind == "link" ? target : path).constData(), mode_t(mode)) == 0);
            if (kind == "link")
                QVERIFY(QFile::link(target, path));
        }
        QCOMPARE(runtimefolder::isPrivate(path), trusted);
        QCOMPARE(runtimefolder::makePrivate(path), trusted);
    }

    // An announced serial port reaches the port list only as a live simulator's pseudo-terminal.
    void announcedSerialPorts_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("live");
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<bool>("listed");
        QTest::newRow("live pseudo-terminal") << "pty" << true << 0700 << true;
        QTest::newRow("process ended") << "pty" << false << 0700 << false;
        QTest::newRow("not a pseudo-terminal") << "/etc/passwd" << true << 0700 << false;
        QTest::newRow("climbs out") << "/dev/pts/../../etc/passwd" << true << 0700 << false;
        QTest::newRow("no such terminal") << "/dev/pts/999999" << true << 0700 << false;
        QTest::newRow("folder open to group") << "pty" << true << 0770 << false;
    }
    void announcedSerialPorts()
    {
        QFETCH(QString, content);
        QFETCH(bool, live);
        QFETCH(int, folderMode);
        QFETCH(bool, listed);
        const QString folder = simannounce::folder();
        QDir(folder).removeRecursively();
        QVERIFY(runtimefolder::makePrivate(folder));
        const QString path = content == "pty" ? m_pty : content;
        const qint64 pid = live ? qint64(::getpid()) : endedPid();
        QVERIFY(writeFile(simannounce::serialEntry(folder, pid), path.toLatin1() + "\n"));
        // The mode changes only after the entry is written and returns to 0700 before removeStale,
        // so that the last check depends on the process alone and not on the folder mode.
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), mode_t(folderMode)) == 0);
        QCOMPARE(simannounce::serialPorts(), listed ? QStringList{m_pty} : QStringList{});
        QCOMPARE(SerialPort::portNames().contains(m_pty), listed);
        ::chmod(QFile::encodeName(folder).constData(), 0700);
        // What ended processes left is cleared away; a live one's entry stays.
        simannounce::removeStale(folder);
        QCOMPARE(QFileInfo::exists(simannounce::serialEntry(folder, pid)), live);
        QDir(folder).removeRecursively();
    }

    // The studio's HID link meets the simulator in its own process: type query, then a
    // program file stored in its slot byte for byte; with the simulator gone the link fails.
    void hidOverLocalSocket()
    {
        QTemporaryDir slotDir;
        QProcess sim;
        QVERIFY(startHidSim(sim, slotDir.path()));
        hidCommuncation::createInstance(
            new FallbackHidDevice(std::make_unique<RecordingHid>(false), std::make_unique<LocalHidDevice>()));
        // Runs on an early return from a failed check too, so the next test can create its own
        // instance.
        auto cleanup = qScopeGuard([] { hidCommuncation::destroyInstance(); });
        hidCommuncation* hid = hidCommuncation::instance();
        QVERIFY(hid->isDevicePresent());
        QVERIFY(hid->open());
        // The length is given because the second byte is zero and would end a plain C string after
        // one byte.
        const QByteArray reply = hid->request(QByteArray("\x0B\x00", 2), 2000);
        QVERIFY2(reply.contains("RK4407"), reply.toHex().constData());

        QByteArray image(5000, '\0');
        // i * 7 alone repeats every 256 bytes; the shifted part breaks that. At i = 0 the byte is
        // 0x00 and at i = 256 it is 0x20, so a block stored in the wrong place shows up.
        for (int i = 0; i < image.size(); ++i)
            image[i] = char((i * 7) ^ (i >> 3));
        QTemporaryDir work;
        const QString file = work.filePath("APP_3.bin");
        QVERIFY(writeFile(file, image));
        // Connected before sendFile, or a completion that comes early would be missed.
        QSignalSpy done(hid, &hidCommuncation::sendFileCompleted);
        hid->sendFile(file, 2, 3);
        QVERIFY(done.wait(30000));
        QCOMPARE(done.first().first().toBool(), true);
        QCOMPARE(readFile(slotDir.filePath("slot3.bin")), image);

        // terminate asks the process to end with a signal it can handle; kill would give it no
        // chance to clear up.
        sim.terminate();
        QVERIFY(sim.waitForFinished(5000));
        // The simulator takes back its socket as it ends.
        QCOMPARE(simannounce::liveHidSocket(), QString());
        QVERIFY(!hid->isDevicePresent());
        QVERIFY(hid->request(QByteArray("\x0B\x00", 2), 500).isEmpty());
    }

    // A real controller plugged in wins: the reports go to it, unchanged, and not to the simulator.
    void realDeviceWins()
    {
        QTemporaryDir slotDir;
        QProcess sim;
        QVERIFY(startHidSim(sim, slotDir.path()));
        // The unique_ptr takes over the object. This raw pointer is kept for reading the record
        // and is good only until the guard below destroys the link.
        auto* real = new RecordingHid(true);
        hidCommuncation::createInstance(
            new FallbackHidDevice(std::unique_ptr<HidDevice>(real), std::make_unique<LocalHidDevice>()));
        // Declared after sim, so it runs before sim is destroyed, and the link goes down before
        // its simulator does.
        auto cleanup = qScopeGuard([&sim] {
            hidCommuncation::destroyInstance();
            sim.terminate();
            sim.waitForFinished(5000);
        });
        hidCommuncation* hid = hidCommuncation::instance();
        QVERIFY(hid->open());
        const QByteArray payload("\x0B\x00", 2);
        // RecordingHid never returns data, so the request ends empty after its 300 ms; the single
        // report recorded shows that it was neither repeated nor lost.
        QVERIFY(hid->request(payload, 300).isEmpty());
        QCOMPARE(real->written().size(), 1);
        const QByteArray report = real->written().first();
        // The link picks the sequence number, so it is read back, low byte first: bytes 0x34 and
        // 0x12 give 0x1234. The expected report is then built with that number.
        const quint16 sequence = quint16(quint8(report[2]) | quint8(report[3]) << 8);
        QCOMPARE(report, HidPacket::outputReport(HidPacket::commandFrame(sequence, payload)));
    }
};

QTEST_GUILESS_MAIN(TestSimLink)
#include "tst_simlink.moc"
