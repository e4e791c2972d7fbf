/*
 * Checks that WholeFileWriter replaces a file completely or leaves it as it was. FullDiskWriter
 * forces the failure by overriding writeChunk so that space runs out at a chosen byte, and a small
 * tmpfs repeats it on a file system that is nearly full. The tests for a full disk first store a
 * good file, then attempt a larger write and compare the bytes on disk with the good ones.
 */
#include "config.h"
#include "jsonutil.h"
#include "smalltmpfs.h"
#include "testhome.h"
#include "wholefilewriter.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// A disk that takes p_room bytes and then reports no space, as write(2) does.
class FullDiskWriter : public WholeFileWriter
{
public:
    FullDiskWriter(const QString &p_path, qint64 p_room) : WholeFileWriter(p_path), m_room(p_room) {}

protected:
    // Asked for 10218 bytes with 8192 left, it writes 8192 and returns that short count; the next
    // call finds no room and returns -1.
    qint64 writeChunk(QIODevice &p_device, const char *p_data, qint64 p_size) override
    {
        const qint64 size = qMin(p_size, m_room);
        if (size <= 0)
            return -1;
        m_room -= size;
        return p_device.write(p_data, size);
    }

private:
    qint64 m_room;
};

// A file that can't be opened reads as empty, so comparing with non-empty bytes also fails when
// the file is gone.
QByteArray readFile(const QString &p_path)
{
    QFile file(p_path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray noise(int p_size)
{
    // The loop below overwrites every byte, so the array needs no initial fill.
    QByteArray bytes(p_size, Qt::Uninitialized);
    for (char &c : bytes)
        c = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

} // namespace

class TestWholeFile : public QObject
{
    Q_OBJECT

private:
    TestHome m_home;

private slots:
    void writesWholeFile()
    {
        QTemporaryDir dir(m_home.path() + QStringLiteral("/a folder with spaces XXXXXX"));
        const QString path = dir.filePath(QStringLiteral("file.bin"));
        const QByteArray bytes = noise(300000);
        QVERIFY(WholeFileWriter::writeFile(path, bytes));
        QCOMPARE(readFile(path), bytes);
        QVERIFY(WholeFileWriter::writeFile(path, QByteArray()));
        QCOMPARE(QFileInfo(path).size(), 0);
        // A missing file also has size 0, so this count proves that a file exists, and listing
        // hidden files too shows that no temporary file stayed behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    void shortWriteKeepsOldFile_data()
    {
        QTest::addColumn<qint64>("room");
        QTest::addColumn<int>("size");
        QTest::newRow("no room at all") << qint64(0) << 10218;
        QTest::newRow("one byte") << qint64(1) << 10218;
        QTest::newRow("8192 of 10218") << qint64(8192) << 10218;
        // Only the last byte fails here: 199999 of 200000 fit.
        QTest::newRow("one byte short of the end") << qint64(200000 - 1) << 200000;
    }

    void shortWriteKeepsOldFile()
    {
        QFETCH(qint64, room);
        QFETCH(int, size);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("project.zvj"));
        const QByteArray good = noise(5000);
        QVERIFY(WholeFileWriter::writeFile(path, good));

        FullDiskWriter writer(path, room);
        QVERIFY(!writer.write(noise(size)));
        QVERIFY(!writer.errorString().isEmpty());
        QCOMPARE(readFile(path), good);
        // No temporary file is left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("project.zvj")});
    }

    void unwritableFolderFails()
    {
        QString error;
        QVERIFY(!WholeFileWriter::writeFile(m_home.path() + QStringLiteral("/missing/x.json"), "{}", &error));
        QVERIFY(!error.isEmpty());
    }

    // The real thing: a full tmpfs, where a buffered QSaveFile renamed a cut file over the good one.
    void fullDiskKeepsConfig_data()
    {
        QTest::addColumn<qint64>("freeBytes");
        QTest::newRow("0 bytes free") << qint64(0);
        QTest::newRow("8 KB free") << qint64(8192);
    }

    void fullDiskKeepsConfig()
    {
        QFETCH(qint64, freeBytes);
        SmallTmpfs disk(64 * 1024, freeBytes);
        if (!disk.skipReason().isEmpty())
            QSKIP(qPrintable(disk.skipReason()));
        const QString path = disk.filePath(QStringLiteral("config.json"));
        QJsonObject good{{QStringLiteral("lang"), QStringLiteral("5")}};
        const QByteArray goodBytes = QJsonDocument(good).toJson();
        QVERIFY(disk.place(QStringLiteral("config.json"), goodBytes, freeBytes));
        // With more space free than this the writes below could fit, and the test would prove
        // nothing.
        QVERIFY(disk.freeBytes() <= freeBytes);

        QJsonObject big = good;
        // Hex turns 30000 bytes into 60000 plain characters, far more than the 8192 bytes free at
        // most.
        big.insert(QStringLiteral("history"), QString::fromLatin1(noise(30000).toHex()));
        QVERIFY(!jsonToFile(big, path));
        QCOMPARE(readFile(path), goodBytes);
        QVERIFY(!WholeFileWriter::writeFile(path, noise(20000)));
        QCOMPARE(readFile(path), goodBytes);
    }
};

QTEST_GUILESS_MAIN(TestWholeFile)
#include "tst_wholefile.moc"
