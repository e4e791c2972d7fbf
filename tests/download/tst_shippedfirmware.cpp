#include "../online/simprocess.h"
#include "buildfixture.h"
#include "fwinforeader.h"
#include "hidpacket.h"
#include "serialport.h"
#include "versiontext.h"

#include <QPushButton>

using namespace build_test;

namespace {

// The types whose firmware the build makes (every model project of the build tree).
const QList<int> kShippedTypes = {1, 2, 3, 4, 5, 6, 7, 8, 14, 16, 17, 18, 19, 20};

int startFrames(SimHidDevice *p_device, int p_fileType)
{
    int count = 0;
    for (const QByteArray &frame : p_device->frames()) {
        if (quint8(frame[0]) == HidPacket::FrameStart && quint8(frame[4]) == p_fileType)
            ++count;
    }
    return count;
}

QString modelCode(int p_type)
{
    return ::controllerModelCode(p_type);
}

} // namespace

// The controller firmware the build puts beside the studio: where the upgrade looks for it,
// with the header it reads, sent whole to the simulated controller by the upgrade of every
// type it is built for; and a missing file told apart from a damaged one.
class TestShippedFirmware : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

    // The build makes the firmware wherever the ARM tool chain is installed (scripts/setup does).
    static bool shipped() { return !QStandardPaths::findExecutable(QStringLiteral("arm-none-eabi-gcc")).isEmpty(); }

private slots:
    void initTestCase()
    {
        useTemporaryHome(m_home);
        Config::init();
        BuildPaths::setApplicationFolder(QStringLiteral(TF_BIN_DIR));
        setStandardTimings(fastTimings());
    }
    void cleanupTestCase() { BuildPaths::setApplicationFolder(QString()); }

    void upgradeSendsTheShippedFirmware_data()
    {
        QTest::addColumn<int>("type");
        for (int type : kShippedTypes)
            QTest::newRow(qPrintable(QStringLiteral("type %1 %2").arg(type).arg(modelCode(type)))) << type;
    }
    void upgradeSendsTheShippedFirmware()
    {
        QFETCH(int, type);
        if (!shipped())
            QSKIP("arm-none-eabi-gcc is not installed: the build makes no firmware");
        const QString path = BuildPaths::firmwarePath(type);
        const QByteArray firmware = readFile(path);
        QVERIFY2(!firmware.isEmpty(), qPrintable(path));
        FwInfoReader header;
        QVERIFY(header.read(path));
        QCOMPARE(header.m_projectId, modelCode(type));
        QVERIFY(header.m_version.size() == 4 && quint8(header.m_version[2]) >= 1);
        const QString fileVersion = versionText(header.m_version);
        CommonHelper::instance()->setControllerType(type, false);

        if (type == 19) {
            // The serial controller in its own process: version by command frame, file by YModem.
            QTemporaryDir slotDir;
            SimProcess sim;
            QVERIFY(sim.startSerial(slotDir.path()));
            const QString port = sim.serialPath();
            setStandardPortLister([port] { return QStringList{port}; });
            auto restore = qScopeGuard([] {
                setStandardPortLister([] { return SerialPort::portNames(); });
                SerialPort::instance()->closePort();
            });
            buildDialog dialog;
            QVERIFY(dialog.prepareFirmwareUpgrade());
            QCOMPARE(dialog.messageText(), "\n" + QString::fromUtf8("当前版本：") + "V1.0.0\n"
                                               + QString::fromUtf8("新版本：") + fileVersion);
            dialog.show();
            QVERIFY(dialog.startButton()->isEnabled());
            QTest::mouseClick(dialog.startButton(), Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(dialog.outcome(), buildDialog::Outcome::Succeeded, 30000);
            QCOMPARE(dialog.messageText(), QString::fromUtf8("固件升级成功！"));
            QTRY_COMPARE_WITH_TIMEOUT(readFile(slotDir.filePath("slot0.bin")), firmware, 5000);
            return;
        }

        SimController sim;
        sim.device()->setModelCode(modelCode(type));
        sim.device()->setVersion(1, 0, 0);
        buildDialog dialog;
        QVERIFY(dialog.prepareFirmwareUpgrade());
        dialog.show();
        QTRY_COMPARE_WITH_TIMEOUT(dialog.messageText(), "\n" + QString::fromUtf8("当前版本：") + "V1.0.0\n"
                                                           + QString::fromUtf8("新版本：") + fileVersion, 10000);
        QTest::mouseClick(dialog.startButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(dialog.outcome(), buildDialog::Outcome::Succeeded, 20000);
        QCOMPARE(dialog.messageText(), QString::fromUtf8("固件升级成功！"));
        QCOMPARE(startFrames(sim.device()->inner(), 1), 2);
        QCOMPARE(readFile(sim.device()->inner()->lastStoredPath()), firmware);
    }

    // No file for the model, a file cut short, a file of another model: the first says that no
    // firmware file was found, the others that the file is damaged; none can be sent.
    void missingAndDamagedFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        const QString missing = QString::fromUtf8("未找到固件文件\n请点击“选择固件”选择固件文件");
        const QString damaged = QString::fromUtf8("固件格式错误或已损坏");
        QByteArray otherModel(2048, '\x11');
        otherModel.replace(516, 20, QByteArray("RK4407").leftJustified(20, '\0'));
        QTest::newRow("no file") << QByteArray() << missing;
        QTest::newRow("cut short") << QByteArray(300, '\x22') << damaged;
        QTest::newRow("another model") << otherModel << damaged;
    }
    void missingAndDamagedFiles()
    {
        QFETCH(QByteArray, file);
        QTemporaryDir app;
        BuildPaths::setApplicationFolder(app.path());
        auto restore = qScopeGuard([] { BuildPaths::setApplicationFolder(QStringLiteral(TF_BIN_DIR)); });
        CommonHelper::instance()->setControllerType(5, false);
        if (!file.isEmpty())
            QVERIFY(writeFile(BuildPaths::firmwarePath(5), file));
        SimController sim;
        sim.device()->setModelCode("RK4400");
        sim.device()->setAnswers(false, false, false);
        buildDialog dialog;
        QVERIFY(dialog.prepareFirmwareUpgrade());
        QTEST(dialog.messageText(), "message");
        QVERIFY(!dialog.startButton()->isEnabled());
    }
};

QTEST_MAIN(TestShippedFirmware)
#include "tst_shippedfirmware.moc"
