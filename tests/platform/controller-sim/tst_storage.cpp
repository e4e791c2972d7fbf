/*
 * Checks how the simulator stores a file it is sent: which names it takes, where the file ends up
 * and what remains when the disk is full. storeFile() returns the path it wrote, or an empty
 * string when it refuses or fails, and the tests compare that with what is really on disk.
 */
#include "../../common/smalltmpfs.h"
#include "controllersim.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestStorage : public QObject
{
    Q_OBJECT

private slots:
    void namesFromThePeer_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("stored"); // empty: refused
        QTest::newRow("plain") << "image.bin" << -1 << "image.bin";
        // A slot of -1 stands for none. With slot 3 the file becomes slot3.bin, even though the
        // same name without a slot is refused below.
        QTest::newRow("slot wins") << ":x" << 3 << "slot3.bin";
        QTest::newRow("folders dropped") << "../../etc/image.bin" << -1 << "image.bin";
        QTest::newRow("backslash folders") << "C:\\temp\\image.bin" << -1 << "image.bin";
        QTest::newRow("resource-like name") << ":x" << -1 << "";
        QTest::newRow("resource-like last part") << "a/:/x" << -1 << "x";
        // The last part decides: x in the row above is a plain name, while :x is refused although
        // it has a folder in front.
        QTest::newRow("colon last part") << "a/:x" << -1 << "";
        QTest::newRow("dot dot") << "a/.." << -1 << "";
        QTest::newRow("empty") << "" << -1 << "";
        QTest::newRow("trailing slash") << "a/" << -1 << "";
        QTest::newRow("control character") << "a\nb" << -1 << "";
        QTest::newRow("space inside") << "my image.bin" << -1 << "my image.bin";
    }

    // Every file lands in the slots folder or nowhere; never in the working folder.
    void namesFromThePeer()
    {
        QFETCH(QString, name);
        QFETCH(int, slot);
        QFETCH(QString, stored);
        QTemporaryDir work;
        QTemporaryDir slotDir(QDir::tempPath() + QStringLiteral("/sim slots XXXXXX"));
        const QString oldCurrent = QDir::currentPath();
        // This folder is new and empty, so a file written to a relative path would show up in it.
        QVERIFY(QDir::setCurrent(work.path()));
        ControllerSim sim;
        sim.setSlotFolder(slotDir.path());
        const QString path = sim.storeFile(name, slot, QByteArrayLiteral("image"));
        // Restored before the comparisons, because a failing QCOMPARE returns from the function at
        // once.
        QDir::setCurrent(oldCurrent);

        QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        if (stored.isEmpty()) {
            QCOMPARE(path, QString());
            QCOMPARE(QDir(slotDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        } else {
            QCOMPARE(path, QDir(slotDir.path()).filePath(stored));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArrayLiteral("image"));
        }
    }

    // A full disk leaves the earlier image and reports failure.
    void fullDiskKeepsEarlierImage()
    {
        SmallTmpfs disk(64 * 1024, 4096);
        if (!disk.skipReason().isEmpty())
            QSKIP(qPrintable(disk.skipReason()));
        QVERIFY(disk.place(QStringLiteral("slot1.bin"), QByteArray(1000, 'a'), 4096));
        ControllerSim sim;
        sim.setSlotFolder(disk.path());
        // Slot 1 maps to slot1.bin, the file placed above, so this is an attempt to replace it.
        QCOMPARE(sim.storeFile(QString(), 1, QByteArray(20000, 'b')), QString());
        QFile file(disk.filePath(QStringLiteral("slot1.bin")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray(1000, 'a'));
    }
};

QTEST_GUILESS_MAIN(TestStorage)
#include "tst_storage.moc"
