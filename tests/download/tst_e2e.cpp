/*
 * Compiles generated block programs with the real tool chain and follows the image into a
 * simulated controller, comparing stored bytes with built bytes. The tests share process-wide
 * state, so each one selects its controller model before generating code and starts its simulator
 * before the build dialog. The dialog then works in the background while the test spins the event
 * loop until the outcome is no longer pending. One test takes the failing path and checks that a
 * compile error stops the chain before the link is used.
 */
#include "blockcatalog.h"
#include "blockcode.h"
#include "buildfixture.h"
#include "commandlist.h"
#include "programslottable.h"
#include "serialport.h"
#include "simrunner.h"

#include <QJsonDocument>
#include <QStandardPaths>

using namespace build_test;

namespace {

// A start hat with a motor, a wait and a counting loop: a small real program.
ProgramInput blockProgram(const char *p_wait = "1")
{
    // p_wait lands between the quotes of the controlWait argument. "1 +" therefore stays valid
    // JSON and becomes an incomplete expression only in the generated C. A quote or backslash in
    // p_wait would break the JSON itself.
    const QByteArray json = QByteArray(R"([["main",0],["actionMotor",0,"A","50"],["controlWait",0,")") + p_wait
                            + R"("],["controlFor",0,"3",[["changeVar:by:",0,"count","1"]]],["actionStopMotor",0,"k_all"]])";
    ProgramInput program;
    program.variables = {{QStringLiteral("count"), QStringLiteral("var_count")}};
    // A JSON text that fails to parse yields an empty array here, not an error, so a typo above
    // shows up only as missing code in the generated program.
    program.scripts.append({QJsonDocument::fromJson(json).array(), QPointF(0, 0)});
    return program;
}

} // namespace

// From block JSON to the controller's flash: generated C, the real build tree with the
// ARM tool chain, then the HID link or YModem over a pseudo-terminal into the simulator.
class TestEndToEnd : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // Receives the project copies and their build output; the folder is deleted together with the
    // test object.
    QTemporaryDir m_data;
    QString m_tree;

private slots:
    void initTestCase()
    {
        // Skipping inside initTestCase skips the test functions of the whole class, so a machine
        // without the tool chain reports a skip and not a failure.
        if (QStandardPaths::findExecutable("arm-none-eabi-gcc").isEmpty() || QStandardPaths::findExecutable("make").isEmpty())
            QSKIP("the ARM tool chain or make is not installed");
        // The temporary home has to be in place before Config::init(), so that the configuration
        // is not looked up in the real user's home.
        useTemporaryHome(m_home);
        Config::init();
        BlockCatalog::init();
        // With TF_SOURCE_DIR unset this becomes "/buildtree", and the check on the next line stops
        // the run before a build starts.
        m_tree = qEnvironmentVariable("TF_SOURCE_DIR") + "/buildtree";
        QVERIFY(QFileInfo::exists(m_tree + "/mk/firmware.mk"));
        // The source tree stands for an installed, read-only build tree: every build runs in
        // a copy of the model's project in the per-user data folder.
        BuildPaths::setBuildTreeRoot(m_tree);
        BuildPaths::setUserDataFolder(m_data.path());
        // Reports each path that begins with the tree's path as not writable, whatever its real
        // permissions. The lambda reads m_tree through this, so it must not outlive the test
        // object.
        BuildPaths::setWritableCheck([this](const QString &p_folder) { return !p_folder.startsWith(m_tree); });
        buildDialog::Timings timings = fastTimings();
        // Replaces just the number of poll tries; the other timings stay as the fixture gives
        // them.
        timings.pollTries = 50;
        setStandardTimings(timings);
    }
    void cleanupTestCase()
    {
        BuildPaths::setBuildTreeRoot(QString());
        BuildPaths::setUserDataFolder(QString());
        // Drops the lambda that holds a pointer to this object.
        BuildPaths::setWritableCheck(nullptr);
    }

    void overHid_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("slot");
        // The model code is the simulator's answer and has to belong to the chosen type: RK4407
        // for type 2, RK4400 for type 5. The name decides the slot: "P2" is expected in slot 2, a
        // free name such as "demo" in slot 0.
        QTest::newRow("type 2, slot P2") << 2 << "P2" << "RK4407" << 2;
        QTest::newRow("type 5, free name") << 5 << "demo" << "RK4400" << 0;
    }
    void overHid()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QString, code);
        QFETCH(int, slot);
        CommonHelper::instance()->setControllerType(type, false);
        CommandList::instance()->setType(type);
        fillProgramSlotTable(type);
        // Declared before the dialog, so the simulated device exists when the download begins and
        // is destroyed after the dialog.
        SimController sim;
        sim.device()->setModelCode(code);

        blockCode generator;
        const QString program = generator.genProgram(blockProgram());
        // Shows that the motor block's arguments "A" and "50" reached the C text, and so that the
        // JSON was parsed, before a long build is spent on it.
        QVERIFY(program.contains("set_motor(A,50)"));
        buildDialog dialog;
        dialog.startBuild(name, program, 0);
        // The macro keeps processing events while it waits, which lets the build and download
        // advance. Two minutes leave room for a full compile.
        QTRY_VERIFY_WITH_TIMEOUT(dialog.outcome() != buildDialog::Outcome::Pending, 120000);
        QVERIFY2(dialog.outcome() == buildDialog::Outcome::Succeeded,
                 qPrintable(dialog.messageText() + "\n" + dialog.buildOutput()));

        const QByteArray image = readFile(dialog.imagePath());
        // The image must lie under the user data folder, which shows that the build ran in the
        // copy and not in the source tree.
        QVERIFY(dialog.imagePath().startsWith(m_data.path()));
        // Rejects an empty or stub image and also makes the read of image[3] valid. In a
        // little-endian word that byte is the highest one, so 0x20 means an address of the form
        // 0x20xxxxxx.
        QVERIFY(image.size() > 1024);
        // The vector table starts with the initial stack pointer in RAM.
        QCOMPARE(quint8(image[3]), quint8(0x20));
        // Comparing the whole list also fails when a second slot was written by mistake.
        QCOMPARE(sim.storedFiles(), QStringList{QString("slot%1.bin").arg(slot)});
        QCOMPARE(sim.slotFile(slot), image);
        // The source lies three folders above the image's folder: from example/build/gcc/objects
        // the steps lead to example. Equality proves that the compiled text is the generated one.
        QCOMPARE(readFile(QFileInfo(dialog.imagePath()).path() + "/../../../user_main.c"), program.toUtf8());
    }

    // Breaks the wait argument, then checks both halves of the failure: the error is reported at
    // the right source line, and nothing reaches the controller.
    void compileErrorDownloadsNothing()
    {
        CommonHelper::instance()->setControllerType(5, false);
        CommandList::instance()->setType(5);
        SimController sim;
        sim.device()->setModelCode("RK4400");
        blockCode generator;
        const QString program = generator.genProgram(blockProgram("1 +"));
        buildDialog dialog;
        dialog.startBuild("broken", program, 0);
        QTRY_VERIFY_WITH_TIMEOUT(dialog.outcome() != buildDialog::Outcome::Pending, 120000);
        QCOMPARE(dialog.outcome(), buildDialog::Outcome::Failed);
        QCOMPARE(dialog.messageText(), QString::fromUtf8("编译失败！"));
        const QStringList errors = dialog.compileErrors();
        QVERIFY2(!errors.isEmpty(), qPrintable(dialog.buildOutput()));
        const int waitLine = program.left(program.indexOf("wait(")).count('\n') + 1;
        // The entry keeps what follows the path: "<line>:<column>: error: ...".
        const QStringList atWait = errors.filter(QRegularExpression(QString("^%1:\\d+: error: ").arg(waitLine)));
        QVERIFY2(atWait.size() == 1, qPrintable(errors.join('\n')));
        // Without an image there is nothing to send. The simulator is new in this test, so zero
        // stored files and zero frames mean that the link was not even opened for a query.
        QVERIFY(!QFile::exists(dialog.imagePath()));
        QCOMPARE(sim.storedFiles(), QStringList());
        QCOMPARE(sim.device()->inner()->frames().size(), 0);
    }

    void overYModem()
    {
        CommonHelper::instance()->setControllerType(19, false);
        CommandList::instance()->setType(19);
        fillProgramSlotTable(19);
        SimRunner sim;
        QTemporaryDir slotDir;
        // Makes the simulator keep received programs as files, which the end of this test reads
        // back.
        sim.controller().setSlotFolder(slotDir.path());
        const QString port = sim.startSerial();
        QVERIFY(!port.isEmpty());
        // Offers the simulator's pseudo-terminal as the sole port, so real serial devices on the
        // machine are not tried. The name is captured by value because the lister is kept beyond
        // this statement.
        setStandardPortLister([port] { return QStringList{port}; });

        blockCode generator;
        const QString program = generator.genProgram(blockProgram());
        buildDialog dialog;
        dialog.startBuild("P3", program, 0);
        QTRY_VERIFY_WITH_TIMEOUT(dialog.outcome() != buildDialog::Outcome::Pending, 120000);
        // Puts the real port list back before the checks below, since a failing check leaves the
        // function at once.
        setStandardPortLister([] { return SerialPort::portNames(); });
        QVERIFY2(dialog.outcome() == buildDialog::Outcome::Succeeded,
                 qPrintable(dialog.messageText() + "\n" + dialog.buildOutput()));
        // The name "P3" selects slot 3, and the same number appears in the image name APP_3.bin
        // and in the YModem request.
        QCOMPARE(dialog.programSlot(), 3);
        QVERIFY(dialog.imagePath().endsWith("/Zippa7/example/build/gcc/objects/APP_3.bin"));
        const QByteArray image = readFile(dialog.imagePath());
        QVERIFY(image.size() > 1024);
        QCOMPARE(sim.controller().lastYmodemRequest().slot, 3);
        QCOMPARE(sim.controller().lastYmodemRequest().size, quint32(image.size()));
        // The simulator's file may appear a little after the dialog reports success, so its
        // existence is polled before the bytes are compared.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(slotDir.filePath("slot3.bin")), 10000);
        QCOMPARE(readFile(slotDir.filePath("slot3.bin")), image);
        // The port object is shared and outlives this test, while the simulator at the other end
        // goes away when the function returns.
        SerialPort::instance()->closePort();
    }
};

QTEST_MAIN(TestEndToEnd)
#include "tst_e2e.moc"
