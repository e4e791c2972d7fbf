#include "../online/simprocess.h"
#include "buildfixture.h"
#include "fwinforeader.h"
#include "programslottable.h"
#include "serialport.h"
#include "startup.h"

#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>

#include <unistd.h>

using namespace build_test;

namespace {

const char kProgram[] = "#include \"zelvorine.h\"\n\nvoid user_main(void)\n{\n  set_motor(1, 40);\n  wait(0.5);\n}\n";

} // namespace

// The download road as a pupil meets it: the studio's own lookup finds the read-only build
// tree, copies the model project into the per-user data folder ("… Zelvorine tessera", a
// blank in its name, here also below a home with non-ASCII letters) and builds there with
// the real tool chain. CTest runs this as the unprivileged user "pupil" where it can.
class TestUserFolder : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home{QDir::tempPath() + QString::fromUtf8("/home of pupil Zoë-XXXXXX")};

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("arm-none-eabi-gcc").isEmpty() || QStandardPaths::findExecutable("make").isEmpty())
            QSKIP("the ARM tool chain or make is not installed");
        QVERIFY(m_home.isValid());
        qInfo() << "running as uid" << getuid();
        qputenv("HOME", m_home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (m_home.path() + "/.config").toUtf8());
        qputenv("XDG_DATA_HOME", (m_home.path() + "/.local/share").toUtf8());
        startup::setApplicationIdentity();
        Config::init();
        buildDialog::Timings timings = fastTimings();
        timings.pollTries = 50;
        setStandardTimings(timings);
    }

    void buildsAndDownloadsFromDataFolder_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::newRow("source checkout") << false;
        // The tree as the studio ships it, beside the executable in a folder that the user
        // cannot write and whose name has a blank.
        QTest::newRow("installed tree") << true;
    }
    void buildsAndDownloadsFromDataFolder()
    {
        QFETCH(bool, installed);
        QTemporaryDir app(QDir::tempPath() + "/Zelvorine tessera app-XXXXXX");
        // The package's test points this at the studio a .deb installed.
        const QString installedApp = qEnvironmentVariable("TF_INSTALLED_APP_DIR");
        const QString appFolder = installed && !installedApp.isEmpty() ? installedApp : app.path();
        if (installed && !installedApp.isEmpty()) {
            QVERIFY2(QFileInfo(appFolder + "/Brontel_Module_GCC/mk").isDir(), qPrintable(appFolder));
            BuildPaths::setApplicationFolder(appFolder);
        } else if (installed) {
            const QString tree = app.path() + "/Brontel_Module_GCC";
            QCOMPARE(QProcess::execute("make", {"-s", "-C", qEnvironmentVariable("TF_SOURCE_DIR") + "/buildtree", "install",
                                                "DESTDIR=" + tree}),
                     0);
            QCOMPARE(QProcess::execute("chmod", {"-R", "a-w", tree}), 0);
            BuildPaths::setApplicationFolder(app.path());
        }
        auto restore = qScopeGuard([&] {
            BuildPaths::setApplicationFolder(QString());
            QProcess::execute("chmod", {"-R", "u+w", app.path()});
        });
        CommonHelper::instance()->setControllerType(2, false);
        fillProgramSlotTable(2);
        SimController sim;
        sim.device()->setModelCode("RK4407");
        // A studio that ships firmware (the installed one) first offers it to a controller
        // carrying an older one (download.shippedfirmware); this controller is up to date.
        FwInfoReader shipped;
        if (QFile::exists(BuildPaths::firmwarePath(2)) && shipped.read(BuildPaths::firmwarePath(2))
            && shipped.m_version.size() == 4)
            sim.device()->setVersion(quint8(shipped.m_version[2]), quint8(shipped.m_version[1]),
                                     quint8(shipped.m_version[0]));
        buildDialog dialog;
        dialog.startBuild("P2", QString::fromUtf8(kProgram), 1);
        QTRY_VERIFY_WITH_TIMEOUT(dialog.outcome() != buildDialog::Outcome::Pending, 300000);
        QVERIFY2(dialog.outcome() == buildDialog::Outcome::Succeeded,
                 qPrintable(dialog.messageText() + "\n" + dialog.buildOutput()));

        const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        QVERIFY2(dataFolder.contains(" tessera") && dataFolder.contains(QString::fromUtf8("Zoë")), qPrintable(dataFolder));
        // Root may write the installed tree and builds there; anyone else in the data folder.
        const QString buildRoot = installed && getuid() == 0 ? appFolder + "/Brontel_Module_GCC" : dataFolder + "/buildtree";
        QVERIFY2(dialog.imagePath().startsWith(buildRoot + "/Brontel_Module7/example/"), qPrintable(dialog.imagePath()));
        if (installed && getuid() != 0) {
            // The sources of the copy are the installed tree's.
            QCOMPARE(QFileInfo(dataFolder + "/buildtree/src/firmware").symLinkTarget(),
                     appFolder + "/Brontel_Module_GCC/src/firmware");
            QCOMPARE(QFileInfo(dataFolder + "/buildtree/lib").symLinkTarget(), appFolder + "/Brontel_Module_GCC/lib");
        }
        // The installed tree brings its library ready-made, and the image links it (the link map
        // names it), however the copy was built before.
        if (installed) {
            const QString map = dialog.imagePath().left(dialog.imagePath().lastIndexOf('.')) + ".map";
            QVERIFY2(readFile(map).contains("LOAD ../../../../lib/libzelvorine.a"), qPrintable(map));
        }
        const QByteArray image = readFile(dialog.imagePath());
        QVERIFY(image.size() > 1024);
        QCOMPARE(sim.storedFiles(), QStringList{"slot2.bin"});
        QCOMPARE(sim.slotFile(2), image);
    }

    // The serial road of type 19 as the same user: YModem into the simulator, which runs as
    // a process of its own and files the image in a folder whose name has a blank.
    void buildsAndDownloadsOverSerial()
    {
        CommonHelper::instance()->setControllerType(19, false);
        fillProgramSlotTable(19);
        QTemporaryDir slotDir(m_home.path() + "/controller slots-XXXXXX");
        SimProcess sim;
        QVERIFY(sim.startSerial(slotDir.path()));
        const QString port = sim.serialPath();
        setStandardPortLister([port] { return QStringList{port}; });
        auto restore = qScopeGuard([&] {
            setStandardPortLister([] { return SerialPort::portNames(); });
            SerialPort::instance()->closePort();
            sim.kill();
        });

        buildDialog dialog;
        dialog.startBuild("P2", QString::fromUtf8(kProgram), 1);
        QTRY_VERIFY_WITH_TIMEOUT(dialog.outcome() != buildDialog::Outcome::Pending, 300000);
        QVERIFY2(dialog.outcome() == buildDialog::Outcome::Succeeded,
                 qPrintable(dialog.messageText() + "\n" + dialog.buildOutput()));
        QCOMPARE(dialog.programSlot(), 2);
        QVERIFY(dialog.imagePath().endsWith("/Zippa7/example/build/gcc/objects/APP_2.bin"));
        const QByteArray image = readFile(dialog.imagePath());
        QVERIFY(image.size() > 1024);
        QTRY_COMPARE_WITH_TIMEOUT(readFile(slotDir.filePath("slot2.bin")), image, 10000);
        // The finished sender gives the studio its serial link back.
        QTRY_VERIFY_WITH_TIMEOUT(SerialPort::instance()->isOpen(), 5000);
    }

    // A listed port the user may not open: the dialog names it and the dialout group once,
    // and goes on trying (the user may be added to the group and plug in again).
    void refusedSerialPortIsNamedOnce()
    {
        if (geteuid() == 0)
            QSKIP("root opens any port: CTest runs this as pupil");
        CommonHelper::instance()->setControllerType(19, false);
        QTemporaryDir dir;
        const QString port = dir.filePath("ttyS0");
        QFile node(port);
        QVERIFY(node.open(QIODevice::WriteOnly));
        node.close();
        QVERIFY(node.setPermissions({}));
        int listed = 0;
        setStandardPortLister([&] { ++listed; return QStringList{port}; });
        static int told = 0;
        told = 0;
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType p_type, const QMessageLogContext &, const QString &p_text) {
            if (p_type == QtWarningMsg && p_text.startsWith(QLatin1String("no permission to open")))
                ++told;
        });
        auto restore = qScopeGuard([&] {
            qInstallMessageHandler(previous);
            setStandardPortLister([] { return SerialPort::portNames(); });
        });

        buildDialog dialog;
        dialog.startBuild("P2", QString::fromUtf8(kProgram), 1);
        QTRY_VERIFY_WITH_TIMEOUT(listed >= 4, 10000);
        QCOMPARE(dialog.outcome(), buildDialog::Outcome::Pending);
        QCOMPARE(dialog.messageText(),
                 QString::fromUtf8("没有权限打开串口 %1。\n请把您的用户加入 dialout 组（sudo usermod -aG dialout $USER），然后注销并重新登录。")
                     .arg(port));
        QCOMPARE(told, 1);
    }

    // A build that fails for another reason than the program shows make's own words.
    void missingCompilerIsNamed()
    {
        CommonHelper::instance()->setControllerType(2, false);
        fillProgramSlotTable(2);
        // The tools make needs, without the ARM compiler.
        QTemporaryDir bin;
        for (const char *tool : {"make", "grep", "rm", "mkdir"})
            QVERIFY(QFile::link(QStandardPaths::findExecutable(tool), bin.filePath(tool)));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.path().toUtf8());
        SimController sim;
        sim.device()->setModelCode("RK4407");
        buildDialog dialog;
        dialog.startBuild("P2", QString::fromUtf8(kProgram), 1);
        QTRY_VERIFY_WITH_TIMEOUT(dialog.outcome() != buildDialog::Outcome::Pending, 300000);
        qputenv("PATH", path);
        QCOMPARE(dialog.outcome(), buildDialog::Outcome::Failed);
        const QStringList lines = dialog.messageText().split('\n');
        QCOMPARE(lines.first(), QString::fromUtf8("编译失败！"));
        QVERIFY2(lines.size() > 1 && lines.mid(1).join('\n').contains("arm-none-eabi-gcc"), qPrintable(dialog.messageText()));
        QVERIFY(dialog.compileErrors().isEmpty());
        QCOMPARE(sim.storedFiles(), QStringList());
    }
};

QTEST_MAIN(TestUserFolder)
#include "tst_userfolder.moc"
