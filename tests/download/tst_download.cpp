/*
 * Drives the build dialog from source text to the bytes a simulated controller stores, with a
 * shell script in the place of make. A test sets the controller type, prepares the simulator and
 * files, starts a dialog and waits for its outcome or message; then it checks the make log, the
 * sent frames and the stored slot files. Controller type, Config, environment and standard dialog
 * setup belong to the process, so tests set what they depend on and put back the setup parts
 * others rely on. HID types use the link made by init(), while type 19 brings its own serial
 * simulator.
 */
#include "../online/simprocess.h"
#include "buildfixture.h"
#include "buildjob.h"
#include "hidpacket.h"
#include "programslottable.h"
#include "serialport.h"
#include "simrunner.h"
#include "trtext.h"

#include <QCheckBox>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>

using namespace build_test;

namespace {

// Stands in for make: writes the image named by TARGET_NAME from $FAKE_MAKE_IMAGE,
// fails with a compiler line, or crashes after leaving an image behind.
const char kFakeMake[] = R"(#!/bin/sh
dir="$2"; target=""
for a in "$@"; do case "$a" in TARGET_NAME=*) target="${a#TARGET_NAME=}";; esac; done
echo "$@" >> "$FAKE_MAKE_LOG"
mkdir -p "$dir/objects"
case "$FAKE_MAKE_MODE" in
  fail) echo "$dir/../../user_main.c:3:5: error: 'x' undeclared" >&2; echo "make: *** [all] Error 1" >&2; exit 2;;
  tool) echo "make: arm-none-eabi-gcc: No such file or directory" >&2; echo "make: *** [objects/main.o] Error 127" >&2; exit 2;;
  crash) cp "$FAKE_MAKE_IMAGE" "$dir/objects/$target.bin"; kill -SEGV $$;;
  slow) exec sleep 30;;
esac
cp "$FAKE_MAKE_IMAGE" "$dir/objects/$target.bin"
)";

// The build folders that initTestCase() fills with a Makefile; a controller type builds under one
// of them.
const QStringList kModels = {"Brontel_Module4", "Brontel_Module7", "Brontel_Module_Mini", "Brontel_Module0",
                             "Brontel_Module5", "JX_4404", "Lumio_D7", "Zippa7"};

// Makes a firmware file as the dialog reads it: the version at offset 512, lowest part first, and
// the model code at 516 in a field of 20 bytes. The id must not be longer than 20 bytes, or the
// padding size turns negative.
QByteArray firmwareFile(const QByteArray &p_projectId, int p_major, int p_minor, int p_patch)
{
    QByteArray file = patterned(2048, 3);
    const QByteArray version = QByteArray().append(char(p_patch)).append(char(p_minor)).append(char(p_major)).append('V');
    file.replace(512, 4, version);
    QByteArray id = p_projectId;
    id.append(QByteArray(20 - id.size(), '\0'));
    file.replace(516, 20, id);
    return file;
}

// Counts the transfers begun for one file type, finished or not. In these tests 1 is firmware, 2 a
// program and 4 the sound ROM.
int startFrames(SimHidDevice *p_device, int p_fileType)
{
    int count = 0;
    for (const QByteArray &frame : p_device->frames()) {
        if (quint8(frame[0]) == HidPacket::FrameStart && quint8(frame[4]) == p_fileType)
            ++count;
    }
    return count;
}

} // namespace

class TestDownload : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QTemporaryDir m_bin;
    QTemporaryDir m_tree;
    QTemporaryDir m_app;
    // The image the fake make delivers unless a test writes another; 5000 bytes take more than one
    // HID report.
    QByteArray m_image = patterned(5000);
    std::unique_ptr<SimController> m_sim;

    QString projectFolder(const QString &p_model) const { return m_tree.path() + "/" + p_model + "/example"; }
    QString makeLog() const { return m_bin.filePath("make.log"); }

private slots:
    void initTestCase()
    {
        // Has to come before Config::init(), so that the settings are looked up in the temporary
        // home.
        useTemporaryHome(m_home);
        Config::init();
        QVERIFY(writeFile(m_bin.filePath("make"), kFakeMake));
        // Without the execute right the script would be passed over in the PATH search.
        QFile(m_bin.filePath("make")).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Put in front of the old PATH, so the script is found before a real make while sh, cp and
        // mkdir are still available.
        qputenv("PATH", m_bin.path().toLocal8Bit() + ":" + qgetenv("PATH"));
        qputenv("FAKE_MAKE_LOG", makeLog().toLocal8Bit());
        qputenv("FAKE_MAKE_IMAGE", m_bin.filePath("image.bin").toLocal8Bit());
        // The build folder must exist beforehand, because the script creates nothing above its
        // objects folder except by mkdir -p on the path it is given.
        for (const QString &model : kModels)
            QVERIFY(writeFile(projectFolder(model) + "/build/gcc/Makefile", "all:\n"));
        BuildPaths::setBuildTreeRoot(m_tree.path());
        BuildPaths::setApplicationFolder(m_app.path());
        setStandardTimings(fastTimings());
    }
    void cleanupTestCase()
    {
        // Both roots point into temporary folders that vanish with this object.
        BuildPaths::setBuildTreeRoot(QString());
        BuildPaths::setApplicationFolder(QString());
    }
    void init()
    {
        // The old link is already gone through cleanup(), so the new one is not created on top of
        // it.
        m_sim.reset(new SimController);
        // Written again for each case because motionImage() replaces it.
        QVERIFY(writeFile(m_bin.filePath("image.bin"), m_image));
        // The log's existence is the sign that make ran, so one left by an earlier case would give
        // a false answer.
        QFile::remove(makeLog());
        // Emptied so that files one case puts in the application folder do not reach the next.
        QDir(m_app.path()).removeRecursively();
        QDir().mkpath(m_app.path());
        qputenv("FAKE_MAKE_MODE", "ok");
    }
    // Takes down the HID link after each case, along with the slot files it stored.
    void cleanup() { m_sim.reset(); }

    // The program road from build to the controller's answer, by controller type.
    void road_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<QString>("reportedCode");
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("typeAnswer");
        QTest::addColumn<QString>("message");
        // The slot file expected on the controller, or -1 where the road must end in failure. P2
        // lands in slot 2, and a free name such as abc in slot 0.
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("makeRan");
        const QString done = QString::fromUtf8("下载成功！\n点击控制器按键，运行程序");
        QTest::newRow("type 2 slot P2") << 2 << "P2" << QByteArray("ok") << "RK4407" << true << true << done << 2 << true;
        QTest::newRow("type 5 free name") << 5 << "abc" << QByteArray("ok") << "RK4400" << true << true << done << 0 << true;
        QTest::newRow("type 3 shares type 1's code") << 3 << "abc" << QByteArray("ok") << "RK4404" << true << true << done << 0 << true;
        QTest::newRow("type 6 takes a type-1 controller") << 6 << "abc" << QByteArray("ok") << "RK4404" << true << true << done << 0 << true;
        QTest::newRow("make fails") << 2 << "P1" << QByteArray("fail") << "RK4407" << true << true << QString::fromUtf8("编译失败！") << -1 << true;
        // Make's own lines appear in the message here, while the compile error in the row above is
        // left out of it.
        QTest::newRow("tool chain missing") << 2 << "P1" << QByteArray("tool") << "RK4407" << true << true
            << QString::fromUtf8("编译失败！\nmake: arm-none-eabi-gcc: No such file or directory\nmake: *** [objects/main.o] Error 127")
            << -1 << true;
        // The script copies the image before it kills itself, so a finished file is present and
        // must still not be sent.
        QTest::newRow("make crashes") << 2 << "P1" << QByteArray("crash") << "RK4407" << true << true << QString::fromUtf8("编译失败！") << -1 << true;
        // Type 2 looks for the controller after the build, so make has run; type 1 in the next row
        // looks first and make has not.
        QTest::newRow("unplugged") << 2 << "P1" << QByteArray("ok") << "RK4407" << false << true << QString::fromUtf8("控制器连接失败！") << -1 << true;
        QTest::newRow("type 1 unplugged before the build") << 1 << "abc" << QByteArray("ok") << "RK4404" << false << true
            << QString::fromUtf8("未检测到控制器.请确保控制器已通过USB线连接至电脑,并且控制器灯处于白色常亮状态.") << -1 << false;
        // The message names the model that answered: RK4400 is shown as RK 400.
        QTest::newRow("another type") << 2 << "P1" << QByteArray("ok") << "RK4400" << true << true
            << QString::fromUtf8("控制器类型不一致,请切换控制器至：RK 400") << -1 << true;
        QTest::newRow("type 1 controller under type 3") << 3 << "abc" << QByteArray("ok") << "RK4405" << true << true
            << QString::fromUtf8("控制器类型不一致,请切换控制器至：RK 404") << -1 << true;
        // This model is turned away whatever type is chosen in the program, with a message of its
        // own instead of the mismatch text.
        QTest::newRow("type 9") << 2 << "P1" << QByteArray("ok") << "DX4405" << true << true
            << QString::fromUtf8("DX 405 控制器,不支持程序下载和固件升级功能.") << -1 << true;
        QTest::newRow("no type answer") << 2 << "P1" << QByteArray("ok") << "RK4407" << true << false
            << QString::fromUtf8("未检测到控制器类型,请升级控制器！\n或者停止用户程序") << -1 << true;
        // The empty code makes road() switch on the answer without code, which differs from the
        // row above, where no answer comes at all.
        QTest::newRow("answer without code") << 5 << "P1" << QByteArray("ok") << "" << true << true
            << QString::fromUtf8("控制器类型错误,请选择正确的控制器\n或者停止用户程序") << -1 << true;
        QTest::newRow("type 1 answer without code") << 1 << "P1" << QByteArray("ok") << "" << true << true
            << QString::fromUtf8("请升级固件") << -1 << false;
    }
    void road()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QByteArray, mode);
        QFETCH(QString, reportedCode);
        QFETCH(bool, present);
        QFETCH(bool, typeAnswer);
        QFETCH(QString, message);
        QFETCH(int, slot);
        QFETCH(bool, makeRan);
        CommonHelper::instance()->setControllerType(type, false);
        // The slot table depends on the type, so it is filled after the type is set and before the
        // name P2 is looked up.
        fillProgramSlotTable(type);
        qputenv("FAKE_MAKE_MODE", mode);
        m_sim->device()->setModelCode(reportedCode);
        m_sim->device()->setTypeAnswerWithoutCode(reportedCode.isEmpty());
        m_sim->device()->setAnswers(typeAnswer, true, true);
        // The simulator must be fully set up before startBuild(), because type 1 asks for the
        // controller right away.
        m_sim->device()->inner()->setPresent(present);

        buildDialog dialog;
        dialog.startBuild(name, "void user_main(void) {}\n", 1);
        QTRY_VERIFY_WITH_TIMEOUT(dialog.outcome() != buildDialog::Outcome::Pending, 10000);
        QCOMPARE(dialog.messageText(), message);
        // Tells a refusal before the build from one after it, even where the message is the same.
        QCOMPARE(QFile::exists(makeLog()), makeRan);
        if (slot < 0) {
            QCOMPARE(dialog.outcome(), buildDialog::Outcome::Failed);
            QCOMPARE(dialog.iconPath(), QString(":/error-icon-30x30.png"));
            QCOMPARE(m_sim->storedFiles(), QStringList());
            // No stored file could also mean a transfer that broke off; no start frame shows that
            // none was begun.
            QCOMPARE(startFrames(m_sim->device()->inner(), 2), 0);
            return;
        }
        QCOMPARE(dialog.outcome(), buildDialog::Outcome::Succeeded);
        QCOMPARE(m_sim->slotFile(slot), m_image);
        // The full listing is compared, so a second file in another slot would fail too.
        QCOMPARE(m_sim->storedFiles(), QStringList{QString("slot%1.bin").arg(slot)});
        QVERIFY(dialog.compileErrors().isEmpty());
        // Meeting a type-1 controller switches the program from type 6 to type 1.
        if (type == 6)
            QCOMPARE(CommonHelper::instance()->controllerType(), 1);
    }

    // A controller plugged in while the poll waits still gets the program.
    void pluggedInDuringThePoll()
    {
        CommonHelper::instance()->setControllerType(2, false);
        fillProgramSlotTable(2);
        m_sim->device()->setModelCode("RK4407");
        m_sim->device()->inner()->setPresent(false);
        buildDialog::Timings timings = fastTimings();
        // 200 tries of 20 ms make about 4 s, so the 200 ms wait below stays well inside the poll.
        timings.pollTries = 200;
        setStandardTimings(timings);
        buildDialog dialog;
        // The dialog already has the long waits; the short ones are put back at once for the tests
        // that follow.
        setStandardTimings(fastTimings());
        dialog.startBuild("P3", "void user_main(void) {}\n", 0);
        QTRY_COMPARE_WITH_TIMEOUT(dialog.messageText(),
                                  QString::fromUtf8("未检测到控制器.请确保控制器已通过USB线连接至电脑,并且控制器灯处于白色常亮状态."),
                                  10000);
        // Ten tries would be over by now, so a dialog still pending is really using the longer
        // poll.
        QTest::qWait(200);
        QCOMPARE(dialog.outcome(), buildDialog::Outcome::Pending);
        m_sim->device()->inner()->setPresent(true);
        QTRY_VERIFY_WITH_TIMEOUT(dialog.outcome() != buildDialog::Outcome::Pending, 10000);
        QCOMPARE(dialog.messageText(), QString::fromUtf8("下载成功！\n点击控制器按键，运行程序"));
        QCOMPARE(m_sim->slotFile(3), m_image);
    }

    void crashedMakeIsNoSuccess()
    {
        CommonHelper::instance()->setControllerType(5, false);
        buildDialog dialog;
        // Exit code 0 together with a crash: the exit status has to be looked at as well, since
        // the code alone says success.
        dialog.OnBuildEnd(0, QProcess::CrashExit);
        QCOMPARE(dialog.outcome(), buildDialog::Outcome::Failed);
        QCOMPARE(dialog.messageText(), QString::fromUtf8("编译失败！"));
        QTest::qWait(200);
        // 0x0B is the type query that opens the download, so a count of 0 shows that the road
        // stopped at the build.
        QCOMPARE(m_sim->device()->queries(0x0B), 0);
    }

    // A name outside the program-name rule ends the build with a message; make never runs.
    void nameOutsideTheRuleIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        // A name goes into file paths and onto make's command line. The first row would climb out
        // of the objects folder, the second would be expanded by make, and the third is one
        // character over the limit of six.
        QTest::newRow("folders") << "../keep";
        QTest::newRow("make function") << "a$(shell cd;touch X)";
        QTest::newRow("seven characters") << "Program";
    }
    void nameOutsideTheRuleIsRefused()
    {
        QFETCH(QString, name);
        CommonHelper::instance()->setControllerType(5, false);
        // A file beside the build output that must still exist after the refusal.
        const QString outside = projectFolder("Brontel_Module0") + "/build/keep.bin";
        QVERIFY(writeFile(outside, "keep"));
        buildDialog dialog;
        dialog.startBuild(name, "void user_main(void) {}\n", 0);
        // Checked without waiting, so the refusal has to happen inside startBuild().
        QCOMPARE(dialog.outcome(), buildDialog::Outcome::Failed);
        QCOMPARE(dialog.messageText(),
                 QString::fromUtf8("编译失败！\n") + buildDialog::tr("程序名只能由最多6个英文字母和数字组成"));
        // The rejected name must not be repeated in the message.
        QVERIFY(!dialog.messageText().contains(name));
        QVERIFY(QFile::exists(outside));
        // Leaves time for a make started by mistake to write its log.
        QTest::qWait(200);
        QVERIFY(!QFile::exists(makeLog()));
    }

    void closingKillsMake()
    {
        CommonHelper::instance()->setControllerType(5, false);
        qputenv("FAKE_MAKE_MODE", "slow");
        buildDialog dialog;
        dialog.startBuild("abc", "void user_main(void) {}\n", 0);
        // The script logs before it sleeps, so from here on make is known to be running.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(makeLog()), 5000);
        QElapsedTimer clock;
        clock.start();
        dialog.close();
        // The script would sleep for 30 s, so returning within 5 s means that close() ended it
        // instead of waiting for it.
        QVERIFY(clock.elapsed() < 5000);
        QTest::qWait(200);
        // Closing is neither success nor failure; the outcome stays as it was, and no type query
        // follows.
        QCOMPARE(dialog.outcome(), buildDialog::Outcome::Pending);
        QCOMPARE(m_sim->device()->queries(0x0B), 0);
    }

    void buildRunsModally()
    {
        // Type 1 without a controller stops before the build, so the dialog shows its message
        // without make being involved.
        CommonHelper::instance()->setControllerType(1, false);
        m_sim->device()->inner()->setPresent(false);
        buildDialog dialog;
        QString shown;
        QString button;
        // Must be set up before build(), which blocks in its own event loop until the dialog
        // closes; the timer fires inside that loop and presses the button.
        QTimer::singleShot(200, &dialog, [&] {
            shown = dialog.messageText();
            button = dialog.closeButton()->text();
            QTest::mouseClick(dialog.closeButton(), Qt::LeftButton);
        });
        QCOMPARE(dialog.build("abc", "void user_main(void) {}\n", 0), int(QDialog::Rejected));
        QCOMPARE(button, TRText::instance()->text("k_confirm"));
        QCOMPARE(shown, QString::fromUtf8("未检测到控制器.请确保控制器已通过USB线连接至电脑,并且控制器灯处于白色常亮状态."));
    }

    // The code editors' message says the errors are in their output pane.
    void compileErrorsListed_data()
    {
        QTest::addColumn<bool>("inOutputPane");
        QTest::addColumn<QString>("message");
        QTest::newRow("blocks") << false << QString::fromUtf8("编译失败！");
        QTest::newRow("code editor") << true << QString::fromUtf8("编译失败！\n关闭此窗口后，错误会列在代码下方的输出窗口中。");
    }
    void compileErrorsListed()
    {
        QFETCH(bool, inOutputPane);
        QFETCH(QString, message);
        CommonHelper::instance()->setControllerType(5, false);
        qputenv("FAKE_MAKE_MODE", "fail");
        buildDialog dialog;
        dialog.setErrorsInOutputPane(inOutputPane);
        dialog.startBuild("abc", "int main(", 0);
        QTRY_COMPARE_WITH_TIMEOUT(dialog.outcome(), buildDialog::Outcome::Failed, 10000);
        QCOMPARE(dialog.compileErrors(), QStringList{"3:5: error: 'x' undeclared"});
        QCOMPARE(dialog.messageText(), message);
        // Nothing runs any more: the button closes the dialog and says so.
        QCOMPARE(dialog.closeButton()->text(), TRText::instance()->text("k_confirm"));
    }

    void unwritableProgramIsNotBuilt()
    {
        CommonHelper::instance()->setControllerType(5, false);
        // A folder in the place of user_main.c cannot be replaced by the program.
        const QString userMain = projectFolder("Brontel_Module0") + "/user_main.c";
        // A plain file left there by an earlier build would keep mkpath() from making the folder.
        QFile::remove(userMain);
        QVERIFY(QDir().mkpath(userMain));
        buildDialog dialog;
        dialog.startBuild("abc", "void user_main(void) {}\n", 0);
        QCOMPARE(dialog.outcome(), buildDialog::Outcome::Failed);
        QCOMPARE(dialog.messageText(), QString::fromUtf8("编译失败！"));
        QTest::qWait(200);
        QVERIFY(!QFile::exists(makeLog()));
        QCOMPARE(m_sim->storedFiles(), QStringList());
        // The build tree is shared by the whole run and init() does not reset it, so this folder
        // would block later builds of the same type.
        QVERIFY(QDir(userMain).removeRecursively());
    }

    void motionImage_data()
    {
        QTest::addColumn<int>("imageSize");
        QTest::addColumn<bool>("ok");
        QTest::newRow("program below the motion image") << 40000 << true;
        // 0x20001 is 131073 bytes, one more than fit below the motion image at 0x20000.
        QTest::newRow("program reaching past 0x20000") << 0x20001 << false;
    }
    void motionImage()
    {
        QFETCH(int, imageSize);
        QFETCH(bool, ok);
        CommonHelper::instance()->setControllerType(20, false);
        m_sim->device()->setModelCode("JX4404");
        // Seeds 11 and 5 give the program and the motion image different bytes, so swapped parts
        // would be noticed.
        const QByteArray program = patterned(imageSize, 11);
        QVERIFY(writeFile(m_bin.filePath("image.bin"), program));
        buildDialog dialog;
        // Has to be set before startBuild() for the two parts to be joined.
        dialog.motionImage = patterned(57536, 5);
        dialog.startBuild("abc", "void user_main(void) {}\n", 0);
        QTRY_VERIFY_WITH_TIMEOUT(dialog.outcome() != buildDialog::Outcome::Pending, 20000);
        if (!ok) {
            QCOMPARE(dialog.messageText(), QString::fromUtf8("编译失败！"));
            // The oversized program fails before anything is stored on the controller.
            QCOMPARE(m_sim->storedFiles(), QStringList());
            return;
        }
        QCOMPARE(dialog.outcome(), buildDialog::Outcome::Succeeded);
        // The gap is filled with zeros up to 0x20000: 40000 program bytes, 91072 zeros and 57536
        // motion bytes, 188608 in total.
        QCOMPARE(m_sim->slotFile(0), program + QByteArray(0x20000 - imageSize, '\0') + dialog.motionImage);
    }

    // The firmware check before a program download, with a local firmware file.
    void firmwareBeforeDownload_data()
    {
        QTest::addColumn<int>("fileMinor");
        QTest::addColumn<bool>("versionAnswer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("sent");
        // Minor 0 makes the file V1.0.0, equal to the controller's version, so the download goes
        // straight on.
        QTest::newRow("controller up to date") << 0 << true << QString::fromUtf8("下载成功！\n点击控制器按键，运行程序") << true;
        QTest::newRow("file newer: upgrade prompt")
            << 3 << true << QString::fromUtf8("有新固件需要更新\n当前版本：V1.0.0\n新版本：V1.3.0") << false;
        QTest::newRow("no version answer") << 3 << false << QString::fromUtf8("控制器连接失败！") << false;
    }
    void firmwareBeforeDownload()
    {
        QFETCH(int, fileMinor);
        QFETCH(bool, versionAnswer);
        QFETCH(QString, message);
        QFETCH(bool, sent);
        CommonHelper::instance()->setControllerType(5, false);
        // The ignored versions outlive a dialog, so a version stored by an earlier row would
        // suppress the prompt.
        Config::setList("fw.ignore_version.Brontel_Module0", {});
        m_sim->device()->setModelCode("RK4400");
        m_sim->device()->setVersion(1, 0, 0);
        m_sim->device()->setAnswers(true, versionAnswer, true);
        // A local firmware file for the type is what makes the dialog ask for the controller's
        // version.
        QVERIFY(writeFile(BuildPaths::firmwarePath(5), firmwareFile("RK4400", 1, fileMinor, 0)));

        buildDialog dialog;
        dialog.startBuild("abc", "void user_main(void) {}\n", 0);
        QTRY_COMPARE_WITH_TIMEOUT(dialog.messageText(), message, 10000);
        // Gives a download that should have been held back time to show itself in the slot folder.
        QTest::qWait(300);
        QCOMPARE(m_sim->storedFiles().size(), sent ? 1 : 0);
        QCOMPARE(m_sim->device()->queries(0x04), 1);
        if (fileMinor == 0) {
            // A version found to be up to date is remembered as well, not just one the user
            // dismissed.
            QCOMPARE(Config::getList("fw.ignore_version.Brontel_Module0"), QStringList{"V1.0.0"});
            return;
        }
        // Without a version there is no prompt, so the buttons below have nothing to show.
        if (!versionAnswer)
            return;
        QVERIFY(!dialog.startButton()->isHidden());
        QVERIFY(dialog.checkBox()->isChecked());
        // Closing with the box ticked keeps the prompt away for this file version.
        dialog.on_pushButton_clicked();
        QCOMPARE(Config::getList("fw.ignore_version.Brontel_Module0"), QStringList{"V1.3.0"});
        buildDialog again;
        again.startBuild("abc", "void user_main(void) {}\n", 0);
        QTRY_COMPARE_WITH_TIMEOUT(again.outcome(), buildDialog::Outcome::Succeeded, 10000);
        // Still the one query of the first dialog: an ignored file version is settled without
        // asking the controller again.
        QCOMPARE(m_sim->device()->queries(0x04), 1);
    }

    // The start-up check on the main window's hidden dialog turns into a modal prompt.
    void startupCheck()
    {
        CommonHelper::instance()->setControllerType(5, false);
        Config::setList("fw.ignore_version.Brontel_Module0", {});
        m_sim->device()->setModelCode("RK4400");
        m_sim->device()->setVersion(1, 0, 0);
        buildDialog dialog;
        // No firmware file exists yet, so there is nothing to offer and the check returns false.
        QVERIFY(!dialog.autoCheckVersion());
        QVERIFY(writeFile(BuildPaths::firmwarePath(5), firmwareFile("RK4400", 1, 2, 0)));
        QString shown;
        bool checked = false;
        QTimer poll;
        // Returns until the dialog is visible, then reads the prompt and closes it. Stopping the
        // timer first keeps the button from being pressed twice.
        connect(&poll, &QTimer::timeout, &dialog, [&] {
            if (!dialog.isVisible())
                return;
            poll.stop();
            shown = dialog.messageText();
            checked = dialog.checkBox()->isChecked();
            dialog.on_pushButton_clicked();
        });
        // Started before the check, so the prompt is answered even if it blocks inside the call.
        poll.start(20);
        QVERIFY(dialog.autoCheckVersion());
        // The prompt may also come up after the call has returned, so the test waits for the text.
        QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty(), 10000);
        QCOMPARE(shown, QString::fromUtf8("有新固件需要更新\n当前版本：V1.0.0\n新版本：V1.2.0"));
        QVERIFY(checked);
        QCOMPARE(Config::getList("fw.ignore_version.Brontel_Module0"), QStringList{"V1.2.0"});
        // Ignored now: the next start-up does not ask.
        buildDialog next;
        QVERIFY(!next.autoCheckVersion());
    }

    void upgradeRefusesOtherModel()
    {
        CommonHelper::instance()->setControllerType(5, false);
        // Version 9.0.0 is newer than anything on the controller, which leaves the foreign model
        // code as the reason to refuse.
        QVERIFY(writeFile(BuildPaths::firmwarePath(5), firmwareFile("RK4407", 9, 0, 0)));
        buildDialog dialog;
        // True does not mean that the file is usable; the refusal shows in the message and the
        // disabled start button.
        QVERIFY(dialog.prepareFirmwareUpgrade());
        QCOMPARE(dialog.messageText(), QString::fromUtf8("固件格式错误或已损坏"));
        QVERIFY(!dialog.startButton()->isEnabled());
        // Calls the slot directly, past the disabled button, to show that the slot itself also
        // sends nothing.
        dialog.on_startButton_released();
        QTest::qWait(300);
        QCOMPARE(startFrames(m_sim->device()->inner(), 1), 0);
    }

    // Type 19 waits for its serial port before the build, then sends by YModem.
    void serialWaitsForPort()
    {
        CommonHelper::instance()->setControllerType(19, false);
        fillProgramSlotTable(19);
        SimRunner sim;
        QTemporaryDir slotDir;
        sim.controller().setSlotFolder(slotDir.path());
        const QString port = sim.startSerial();
        QVERIFY(!port.isEmpty());
        QStringList ports;
        int listed = 0;
        // Holds the list by reference, so adding a port further down looks to the dialog like
        // plugging one in. The counter shows how often it looked.
        setStandardPortLister([&] { ++listed; return ports; });

        buildDialog dialog;
        dialog.startBuild("P2", "void user_main(void) {}\n", 0);
        QCOMPARE(dialog.messageText(), QString::fromUtf8("连接控制器...."));
        // Three listings prove that the dialog polls instead of giving up after the first empty
        // list.
        QTRY_VERIFY_WITH_TIMEOUT(listed >= 3, 2000);
        QVERIFY(!QFile::exists(makeLog()));
        QCOMPARE(dialog.outcome(), buildDialog::Outcome::Pending);
        ports << port;
        QTRY_VERIFY_WITH_TIMEOUT(dialog.outcome() != buildDialog::Outcome::Pending, 20000);
        // The lister refers to locals of this test, so it must be replaced before they go out of
        // scope.
        setStandardPortLister([] { return SerialPort::portNames(); });
        QCOMPARE(dialog.messageText(), QString::fromUtf8("下载成功！\n点击控制器按键，运行程序"));
        // The dialog may finish before the simulator has written its file, hence a wait instead of
        // a plain comparison.
        QTRY_COMPARE_WITH_TIMEOUT(readFile(slotDir.filePath("slot2.bin")), m_image, 5000);
        SerialPort::instance()->closePort();
    }

    void serialChooserCancelled()
    {
        CommonHelper::instance()->setControllerType(19, false);
        int asked = 0;
        // With two ports the dialog cannot pick one by itself and has to ask.
        setStandardPortLister([] { return QStringList{"/dev/nonexistent-a", "/dev/nonexistent-b"}; });
        BuildDialogSetup setup = BuildDialogSetup::standard();
        // An empty answer stands for a cancelled choice.
        setup.portChooser = [&](const QStringList &) { ++asked; return QString(); };
        BuildDialogSetup::setStandard(setup);
        buildDialog dialog;
        dialog.startBuild("P1", "void user_main(void) {}\n", 0);
        QCOMPARE(asked, 1);
        QCOMPARE(dialog.messageText(), QString::fromUtf8("连接控制器...."));
        QTRY_COMPARE_WITH_TIMEOUT(dialog.outcome(), buildDialog::Outcome::Failed, 2000);
        // The first cancel leaves the dialog waiting, the next poll asks once more, and the second
        // cancel ends the build.
        QCOMPARE(asked, 2);
        QCOMPARE(dialog.messageText(), QString::fromUtf8("控制器连接失败！请检查设备！"));
        QVERIFY(!QFile::exists(makeLog()));
        setStandardPortLister([] { return SerialPort::portNames(); });
    }

    // Type 19 against the simulator as a process of its own, with the build tree and the
    // controller's slot folder in folders whose names have a blank.
    void serialDownloadToSimulatorProcess()
    {
        CommonHelper::instance()->setControllerType(19, false);
        fillProgramSlotTable(19);
        // The blank shows whether paths reach make and the simulator as single arguments;
        // QTemporaryDir fills in the six X.
        QTemporaryDir tree(QDir::tempPath() + "/build tree-XXXXXX");
        QTemporaryDir slotDir(QDir::tempPath() + "/controller slots-XXXXXX");
        for (const QString &model : {"Zippa7", "Brontel_Module4"})
            QVERIFY(writeFile(tree.path() + "/" + model + "/example/build/gcc/Makefile", "all:\n"));
        BuildPaths::setBuildTreeRoot(tree.path());
        SimProcess sim;
        QVERIFY(sim.startSerial(slotDir.path()));
        const QString port = sim.serialPath();
        setStandardPortLister([port] { return QStringList{port}; });
        // A failed check returns from the test at once, so the cleanup sits in a guard. It is
        // declared after the simulator and the folders and therefore runs before they are
        // destroyed.
        auto restore = qScopeGuard([&] {
            setStandardPortLister([] { return SerialPort::portNames(); });
            BuildPaths::setBuildTreeRoot(m_tree.path());
            SerialPort::instance()->closePort();
            sim.kill();
        });

        buildDialog dialog;
        dialog.startBuild("P4", "void user_main(void) {}\n", 0);
        QTRY_VERIFY_WITH_TIMEOUT(dialog.outcome() != buildDialog::Outcome::Pending, 30000);
        QCOMPARE(dialog.messageText(), QString::fromUtf8("下载成功！\n点击控制器按键，运行程序"));
        QCOMPARE(dialog.iconPath(), QString(":/download-completed-icon-30x30.png"));
        // The slot name P4 becomes the file name APP_4, and type 19 builds in the Zippa7 folder.
        QCOMPARE(dialog.imagePath(), tree.path() + "/Zippa7/example/build/gcc/objects/APP_4.bin");
        QTRY_COMPARE_WITH_TIMEOUT(readFile(slotDir.filePath("slot4.bin")), m_image, 5000);
        // The finished sender gives the studio its serial link back.
        QTRY_VERIFY_WITH_TIMEOUT(SerialPort::instance()->isOpen(), 5000);
        QCOMPARE(SerialPort::portName(), port);

        // The announcement: "qz", 0xF6, kind 1, the size, the byte sum, slot 4, no sequence.
        QByteArray expected(20, '\0');
        expected[0] = 'q';
        expected[1] = 'z';
        expected[2] = char(0xF6);
        expected[3] = 1;
        const quint32 size = quint32(m_image.size());
        // Lowest byte first: 5000 is 0x1388, so bytes 4 to 7 are 88 13 00 00.
        for (int i = 0; i < 4; ++i)
            expected[4 + i] = char(size >> (8 * i));
        // The sum wraps at 256; for the 5000 image bytes it ends at 220, or 0xDC.
        unsigned char sum = 0;
        for (char byte : m_image)
            sum = static_cast<unsigned char>(sum + quint8(byte));
        expected[8] = char(sum);
        expected[9] = 4;
        unsigned char check = 0;
        // Sums bytes 2 to 18, leaving out the two letters in front and the check byte itself. Here
        // 246 + 1 + 136 + 19 + 220 + 4 is 626, which wraps to 114, and its complement is 0x8D.
        for (int i = 2; i <= 18; ++i)
            check = static_cast<unsigned char>(check + quint8(expected[i]));
        expected[19] = char(~check);
        // The frame is looked up among those the simulator process reports, which can arrive after
        // the download has ended.
        QTRY_VERIFY_WITH_TIMEOUT(sim.frames().contains(expected), 5000);
    }

    // Type 19 upgrades over the serial link: version by command frame, file by YModem.
    void serialUpgrade_data()
    {
        QTest::addColumn<int>("controllerMinor");
        QTest::addColumn<QString>("info");
        QTest::addColumn<bool>("startEnabled");
        QTest::newRow("controller at the file's version")
            << 2 << QString::fromUtf8("当前固件 V1.2.0\n已是最新版本无需升级") << false;
        QTest::newRow("file newer") << 0 << QString::fromUtf8("\n当前版本：V1.0.0\n新版本：V1.2.0") << true;
    }
    void serialUpgrade()
    {
        QFETCH(int, controllerMinor);
        QFETCH(QString, info);
        QFETCH(bool, startEnabled);
        CommonHelper::instance()->setControllerType(19, false);
        SimRunner sim;
        QTemporaryDir slotDir;
        sim.controller().setSlotFolder(slotDir.path());
        // The code must match the one in the firmware file made below, while the minor version
        // decides which row this is.
        sim.controller().setFirmware("VD7404", 1, controllerMinor, 0);
        const QString port = sim.startSerial();
        QVERIFY(!port.isEmpty());
        setStandardPortLister([port] { return QStringList{port}; });
        const QByteArray firmware = firmwareFile("VD7404", 1, 2, 0);
        QVERIFY(writeFile(BuildPaths::firmwarePath(19), firmware));

        buildDialog dialog;
        QVERIFY(dialog.prepareFirmwareUpgrade());
        // Compared without waiting: over the serial link the version has been read by the time
        // prepareFirmwareUpgrade() returns.
        QCOMPARE(dialog.messageText(), info);
        QCOMPARE(dialog.startButton()->isEnabled(), startEnabled);
        if (startEnabled) {
            dialog.on_startButton_released();
            QTRY_COMPARE_WITH_TIMEOUT(dialog.outcome(), buildDialog::Outcome::Succeeded, 20000);
            QCOMPARE(dialog.messageText(), QString::fromUtf8("固件升级成功！"));
            // Kind 0 marks firmware, where the program download above announces kind 1.
            QCOMPARE(sim.controller().lastYmodemRequest().kind, 0);
            QTRY_COMPARE_WITH_TIMEOUT(readFile(slotDir.filePath("slot0.bin")), firmware, 5000);
        }
        setStandardPortLister([] { return SerialPort::portNames(); });
        SerialPort::instance()->closePort();
    }

    // A HID upgrade: two firmware passes, then the sound ROM when it is newer.
    void upgrade_data()
    {
        QTest::addColumn<QByteArray>("soundFile");
        QTest::addColumn<int>("controllerSound");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("soundSent");
        // The first four bytes are the version, lowest first, so this file is version 5 and is
        // sent to a controller that has 3. The length 7 is given because of the zero bytes.
        QTest::newRow("sound newer") << QByteArray("\x05\0\0\0rom", 7) << 3 << QString::fromUtf8("更新声音完成！") << 1;
        QTest::newRow("sound up to date") << QByteArray("\x05\0\0\0rom", 7) << 5 << QString::fromUtf8("升级完成！") << 0;
        // Two bytes cannot hold the version, so the upgrade ends after the firmware, with the same
        // message as for a missing file.
        QTest::newRow("sound file short") << QByteArray("\x05\0", 2) << 3 << QString::fromUtf8("固件升级成功！") << 0;
        QTest::newRow("sound file missing") << QByteArray() << 3 << QString::fromUtf8("固件升级成功！") << 0;
    }
    void upgrade()
    {
        QFETCH(QByteArray, soundFile);
        QFETCH(int, controllerSound);
        QFETCH(QString, message);
        QFETCH(int, soundSent);
        CommonHelper::instance()->setControllerType(5, false);
        m_sim->device()->setModelCode("RK4400");
        m_sim->device()->setVersion(1, 0, 0);
        m_sim->device()->setSoundVersion(controllerSound);
        QVERIFY(writeFile(BuildPaths::firmwarePath(5), firmwareFile("RK4400", 1, 2, 0)));
        // An empty column means that no file is written at all.
        if (!soundFile.isEmpty())
            QVERIFY(writeFile(BuildPaths::soundRomPath(), soundFile));

        buildDialog dialog;
        QVERIFY(dialog.prepareFirmwareUpgrade());
        // The version query runs over HID in the background here, so the text has to be waited
        // for, unlike in the serial test.
        QTRY_COMPARE_WITH_TIMEOUT(dialog.messageText(), QString::fromUtf8("\n当前版本：V1.0.0\n新版本：V1.2.0"), 10000);
        QVERIFY(dialog.startButton()->isEnabled());
        dialog.on_startButton_released();
        QTRY_COMPARE_WITH_TIMEOUT(dialog.messageText(), message, 15000);
        QCOMPARE(dialog.outcome(), buildDialog::Outcome::Succeeded);
        // One start frame per firmware pass.
        QCOMPARE(startFrames(m_sim->device()->inner(), 1), 2);
        QCOMPARE(startFrames(m_sim->device()->inner(), 4), soundSent);
        // Shows the order as well: when the sound ROM is sent, it comes after the firmware.
        QCOMPARE(m_sim->device()->inner()->lastStoredPath().endsWith(soundSent ? "SOUND_ROM.bin" : "UPDATE.bin"), true);
    }

    // A controller already at the file's version is told so, the start button stays usable;
    // a failed first pass ends the upgrade without a second one.
    void upgradePassFails()
    {
        CommonHelper::instance()->setControllerType(5, false);
        m_sim->device()->setModelCode("RK4400");
        m_sim->device()->setVersion(1, 2, 0);
        QVERIFY(writeFile(BuildPaths::firmwarePath(5), firmwareFile("RK4400", 1, 2, 0)));
        buildDialog dialog;
        QVERIFY(dialog.prepareFirmwareUpgrade());
        QTRY_COMPARE_WITH_TIMEOUT(dialog.messageText(), QString::fromUtf8("当前固件 V1.2.0\n已是最新版本无需升级"), 10000);
        QVERIFY(dialog.startButton()->isEnabled());
        // Switched off after the version has been read, so it is the first firmware pass that gets
        // no reply.
        m_sim->device()->inner()->setAnswering(false);
        dialog.on_startButton_released();
        QTRY_COMPARE_WITH_TIMEOUT(dialog.outcome(), buildDialog::Outcome::Failed, 15000);
        QCOMPARE(dialog.messageText(), QString::fromUtf8("下载失败！"));
        QTest::qWait(300);
        // The wait gives a second pass time to begin, and the count of 1 shows that it did not.
        QCOMPARE(startFrames(m_sim->device()->inner(), 1), 1);
    }

    // A type-1 controller whose firmware gives no type answer can still be upgraded.
    void type1UpgradeWithoutTypeAnswer()
    {
        CommonHelper::instance()->setControllerType(1, false);
        m_sim->device()->setModelCode("");
        m_sim->device()->setTypeAnswerWithoutCode(true);
        m_sim->device()->setVersion(1, 0, 0);
        m_sim->device()->setSoundVersion(9);
        // Uses the model code the program itself holds for type 1, since the simulated controller
        // reports none.
        QVERIFY(writeFile(BuildPaths::firmwarePath(1), firmwareFile(currentModelCode().toLatin1(), 1, 2, 0)));
        buildDialog dialog;
        QVERIFY(dialog.prepareFirmwareUpgrade());
        // The missing code leads to a request to upgrade, and the start button's slot must work
        // from that state.
        QTRY_COMPARE_WITH_TIMEOUT(dialog.messageText(), QString::fromUtf8("请升级固件"), 10000);
        dialog.on_startButton_released();
        QTRY_COMPARE_WITH_TIMEOUT(dialog.outcome(), buildDialog::Outcome::Succeeded, 15000);
        QCOMPARE(startFrames(m_sim->device()->inner(), 1), 2);
    }

    // Type 6 meeting a type-1 controller asks the main window for its firmware check once
    // per palette type, however many downloads follow.
    void paletteEventOnce()
    {
        struct Hooks {
            QWidget widget;
        } hooks;
        // Counts one event type and returns false, so the widget still receives its events.
        struct Counter : QObject {
            int count = 0;
            bool eventFilter(QObject *, QEvent *e) override { if (e->type() == 1107) ++count; return false; }
        } counter;
        hooks.widget.installEventFilter(&counter);
        BuildDialogSetup setup = BuildDialogSetup::standard();
        setup.firmwareCheckTarget = &hooks.widget;
        BuildDialogSetup::setStandard(setup);
        // The standard setup keeps a bare pointer to the widget; the guard clears it before the
        // widget is destroyed, even after a failed check.
        auto restore = qScopeGuard([] {
            BuildDialogSetup setup = BuildDialogSetup::standard();
            setup.firmwareCheckTarget = nullptr;
            BuildDialogSetup::setStandard(setup);
        });
        // The list is shared by all dialogs, and an earlier type 6 download may have entered its
        // type already.
        buildDialog::notifiedPaletteTypes.clear();
        for (int round = 0; round < 2; ++round) {
            // Set again in each round, because meeting the type-1 controller switches the type to
            // 1.
            CommonHelper::instance()->setControllerType(6, false);
            m_sim->device()->setModelCode("RK4404");
            buildDialog dialog;
            dialog.startBuild("abc", "void user_main(void) {}\n", 0);
            QTRY_VERIFY_WITH_TIMEOUT(dialog.outcome() != buildDialog::Outcome::Pending, 10000);
            QCOMPARE(dialog.outcome(), buildDialog::Outcome::Succeeded);
        }
        // Delivers events still waiting in the queue, so that a late second one would be counted.
        QCoreApplication::processEvents();
        QCOMPARE(counter.count, 1);
    }
};

// Creates a full QApplication, which the dialogs and widgets need.
QTEST_MAIN(TestDownload)
#include "tst_download.moc"
