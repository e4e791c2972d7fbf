/*
 * Checks how a program name, a task count and a controller type become a make call, and what
 * happens to the files and messages around that call. Most tests set the type and fill the slot
 * table first, because the plan reads both from shared state instead of taking them as arguments.
 * The temporary build tree is shared by the whole run, and the path settings are static, so a test
 * that changes them has to put them back. Other tests run the real makefiles, filter build output,
 * join motion data to an image and list drives from a fake sysfs.
 */
#include "../common/smalltmpfs.h"
#include "buildjob.h"
#include "buildpaths.h"
#include "commonhelper.h"
#include "deviceinfo.h"
#include "programslottable.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Creates the parent folders first, so tests can name deep paths directly. A short write counts as
// failure, and the file is closed on return, ready for the code under test to read.
bool writeFile(const QString &p_path, const QByteArray &p_data)
{
    QDir().mkpath(QFileInfo(p_path).path());
    QFile file(p_path);
    return file.open(QIODevice::WriteOnly) && file.write(p_data) == p_data.size();
}

// A missing file and an empty one both give an empty array, so tests that care about the
// difference ask QFile::exists as well.
QByteArray readFile(const QString &p_path)
{
    QFile file(p_path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestJob : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tree;

private slots:
    void initTestCase()
    {
        // A build tree with the default model, so the lookup settles on it.
        for (const QString &model : {"Brontel_Module4", "Brontel_Module7", "Brontel_Module_Mini", "Zippa7",
                                     "Brontel_Module3", "Brontel_Module0", "Brontel_Module1407", "JX_4404"})
            QVERIFY(writeFile(m_tree.filePath(model + "/example/build/gcc/Makefile"), "all:\n"));
        BuildPaths::setBuildTreeRoot(m_tree.path());
    }
    void cleanupTestCase()
    {
        // These settings are static and outlive the test object, whose temporary tree is about to
        // be deleted.
        BuildPaths::setBuildTreeRoot(QString());
        BuildPaths::setWritableCheck(nullptr);
    }

    void plan_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("tasks");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("project");
        // The slot key is replaced by the slot's target name: P2 gives TARGET_NAME=APP_2, slot 2
        // and objects/APP_2.bin. The next row shows the same key kept as a plain name, with slot
        // 0, on a type that has no such slot.
        QTest::newRow("P2 on type 2 takes slot 2") << 2 << "P2" << 3 << "APP_2" << 2 << "APP_2.bin" << "Brontel_Module7";
        QTest::newRow("P2 on type 3 stays a name") << 3 << "P2" << 0 << "P2" << 0 << "P2.bin" << "Brontel_Module_Mini";
        QTest::newRow("type 19 free name") << 19 << "demo" << 1 << "demo" << 0 << "demo.bin" << "Zippa7";
        QTest::newRow("type 19 P6") << 19 << "P6" << 1 << "APP_6" << 6 << "APP_6.bin" << "Zippa7";
        // Type 16 has only P1 and P2, so P3 falls through to being an ordinary name with slot 0.
        QTest::newRow("type 16 P3 is not a slot") << 16 << "P3" << 0 << "P3" << 0 << "P3.bin" << "Brontel_Module3";
        QTest::newRow("empty name") << 5 << "" << 0 << "" << 0 << ".bin" << "Brontel_Module0";
        // The image extension depends on the type: type 14 expects .zw1 where the other rows
        // expect .bin.
        QTest::newRow("type 14 image zw1") << 14 << "abc" << 0 << "abc" << 0 << "abc.zw1" << "Brontel_Module1407";
        QTest::newRow("type 1 default project") << 1 << "abc" << 8 << "abc" << 0 << "abc.bin" << "Brontel_Module4";
        QTest::newRow("type 20") << 20 << "abc" << 0 << "abc" << 0 << "abc.bin" << "JX_4404";
    }
    void plan()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(int, tasks);
        QFETCH(QString, target);
        QFETCH(int, slot);
        QFETCH(QString, image);
        QFETCH(QString, project);
        // The plan gets no type argument, so the type and the slot table must both be set before
        // it and must agree. A table left from the previous row would map P2 wrongly.
        CommonHelper::instance()->setControllerType(type, false);
        fillProgramSlotTable(type);
        const BuildPlan plan = BuildJob::plan(name, tasks);
        const QString folder = m_tree.path() + "/" + project + "/example";
        QCOMPARE(plan.targetName, target);
        QCOMPARE(plan.programSlot, slot);
        QCOMPARE(plan.folder, folder);
        QCOMPARE(plan.imagePath, folder + "/build/gcc/objects/" + image);
        // Each argument is its own list entry, so no shell splits or interprets it. For P2 on type
        // 2 with 3 tasks the last two are TARGET_NAME=APP_2 and USER_TASK_NUMBER=3.
        QCOMPARE(plan.arguments, QStringList({"-C", folder + "/build/gcc", "TARGET_NAME=" + target,
                                              "USER_TASK_NUMBER=" + QString::number(tasks)}));
        QCOMPARE(plan.workingDirectory, m_tree.path());
        QVERIFY(plan.program.endsWith("/make"));
    }

    // Only names the program-name rule allows reach make; slot keys build as their slot's name.
    void check_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("tasks");
        QTest::addColumn<int>("refusal");
        const int none = int(BuildJob::Refusal::None);
        const int name = int(BuildJob::Refusal::ProgramName);
        const int tasks = int(BuildJob::Refusal::TaskCount);
        QTest::newRow("free name") << 5 << "RunA" << 1 << none;
        QTest::newRow("empty name") << 5 << "" << 0 << none;
        // Six characters is the longest accepted name here; the seven of "Program" are refused.
        QTest::newRow("six letters and digits") << 3 << "Car7x9" << 8 << none;
        QTest::newRow("slot key on type 2") << 2 << "P2" << 0 << none;
        QTest::newRow("slot key on type 3 is a free name") << 3 << "P2" << 0 << none;
        QTest::newRow("seven characters") << 5 << "Program" << 0 << name;
        QTest::newRow("make function") << 5 << "a$(shell cd;touch X)" << 0 << name;
        QTest::newRow("backtick") << 5 << "a`cd&&touch${IFS}X`" << 0 << name;
        QTest::newRow("folders") << 5 << "../keep" << 0 << name;
        // The rule applies to what was typed, not to the target it leads to: P2 passes on type 2
        // although it builds as APP_2, but a typed APP_1 is refused.
        QTest::newRow("slot's target name typed") << 5 << "APP_1" << 0 << name;
        QTest::newRow("type 19 name not a slot") << 19 << "a-b" << 0 << name;
        // A pattern ending in a plain dollar sign would also match before a final line break, so
        // this row guards the end of the match.
        QTest::newRow("line break") << 5 << "ab\n" << 0 << name;
        QTest::newRow("non-ASCII letters") << 5 << QString::fromUtf8("程序") << 0 << name;
        // 999 and 1000 mark the upper limit of the task count, which matches the three digits the
        // makefile accepts.
        QTest::newRow("999 tasks") << 5 << "a" << 999 << none;
        QTest::newRow("1000 tasks") << 5 << "a" << 1000 << tasks;
        QTest::newRow("negative tasks") << 2 << "P1" << -1 << tasks;
    }
    void check()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(int, tasks);
        CommonHelper::instance()->setControllerType(type, false);
        fillProgramSlotTable(type);
        // QTEST compares with the row's "refusal" column. That column holds an int, hence the cast
        // of the enum.
        QTEST(int(BuildJob::check(name, tasks)), "refusal");
    }

    // The build tree's own check, for make called without the studio: a hostile value is
    // refused as text, never expanded, so nothing it names runs.
    void makefileRefusesHostileValues_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("assignment");
        QTest::addColumn<bool>("accepted");
        for (const QString project : {"Brontel_Module4", "Family2"}) {
            // The row is returned by pointer because a plain auto return type would drop the
            // reference and try to copy the row, which QTestData doesn't allow.
            auto row = [&](const char *p_tag) { return &QTest::newRow(qPrintable(project + ": " + p_tag)); };
            *row("slot name") << project << "TARGET_NAME=APP_2" << true;
            *row("runtime image name") << project << "TARGET_NAME=robot-runtime-slot1" << true;
            *row("make function") << project << "TARGET_NAME=a$(shell cd;touch X)" << false;
            *row("backtick") << project << "TARGET_NAME=a`cd&&touch$${IFS}X`" << false;
            *row("blank") << project << "TARGET_NAME=a b" << false;
            *row("trailing blank") << project << "TARGET_NAME=ab " << false;
            *row("folders") << project << "TARGET_NAME=../../escape" << false;
            *row("task count") << project << "USER_TASK_NUMBER=999" << true;
            *row("task count through the shell") << project << "USER_TASK_NUMBER=';cd;touch X;'" << false;
            *row("task count make function") << project << "USER_TASK_NUMBER=$(shell cd;touch X)" << false;
            *row("four digits") << project << "USER_TASK_NUMBER=1000" << false;
            *row("no task count") << project << "USER_TASK_NUMBER=" << false;
        }
    }
    void makefileRefusesHostileValues()
    {
        QFETCH(QString, project);
        QFETCH(QString, assignment);
        QFETCH(bool, accepted);
        const QString make = QStandardPaths::findExecutable("make");
        if (make.isEmpty())
            QSKIP("make is not installed");
        QTemporaryDir home;
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The hostile values run cd without an argument, which goes to HOME. Pointing HOME and the
        // working directory at the same empty folder means that a file made by touch would land
        // where the last check looks.
        environment.insert("HOME", home.path());
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(home.path());
        // A dry run: nothing is built, but make reads its rules and checks the values.
        const QString folder = qEnvironmentVariable("TF_SOURCE_DIR") + "/buildtree/" + project + "/example/build/gcc";
        // The assignment is passed without a shell, so make receives its blanks, quotes and
        // dollars unchanged. A dry run still performs $(shell ...) when make expands it, so -n
        // doesn't hide a value that gets expanded.
        process.start(make, {"-n", "-s", "-C", folder, assignment});
        QVERIFY(process.waitForFinished(60000));
        const QString errors = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2((process.exitCode() == 0) == accepted, qPrintable(errors));
        // A failing exit code could also come from a missing folder or a broken rule, so the
        // message must be one of the makefile's own refusals.
        if (!accepted)
            QVERIFY2(errors.contains("may hold only") || errors.contains("must be a number"), qPrintable(errors));
        // Hidden entries are included, so nothing at all may have been created in the folder, even
        // by accepted values.
        QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    void readOnlyInstallBuildsInUserCopy()
    {
        QTemporaryDir data;
        CommonHelper::instance()->setControllerType(2, false);
        fillProgramSlotTable(2);
        QVERIFY(writeFile(m_tree.filePath("Brontel_Module7/example/build/gcc/Makefile"), "model makefile\n"));
        // A leftover image in the installed tree must not reach the copy, where it could pass for
        // a fresh build result.
        QVERIFY(writeFile(m_tree.filePath("Brontel_Module7/example/build/gcc/objects/old.bin"), "stale"));
        QVERIFY(writeFile(m_tree.filePath("mk/firmware.mk"), "\n"));
        QVERIFY(writeFile(m_tree.filePath("src/firmware/runtime/main.c"), "\n"));
        BuildPaths::setUserDataFolder(data.path());
        // The temporary tree is really writable, so this check stands in for a read-only install:
        // everything below it counts as not writable, everything else as writable.
        BuildPaths::setWritableCheck([this](const QString &p_folder) { return !p_folder.startsWith(m_tree.path()); });
        const BuildPlan plan = BuildJob::plan("P1", 0);
        // Reset before the first comparison, because a failing QCOMPARE returns at once and would
        // leave the override in place for later tests.
        BuildPaths::setWritableCheck(nullptr);
        BuildPaths::setUserDataFolder(QString());

        const QString copy = data.path() + "/buildtree/Brontel_Module7/example";
        QCOMPARE(plan.folder, copy);
        QCOMPARE(readFile(copy + "/build/gcc/Makefile"), QByteArray("model makefile\n"));
        QVERIFY(!QFile::exists(copy + "/build/gcc/objects/old.bin"));
        // The copy is a tree of its own: make runs with the same four arguments as in place,
        // and the shared rules and sources are the installed tree's.
        QCOMPARE(plan.arguments, QStringList({"-C", copy + "/build/gcc", "TARGET_NAME=APP_1", "USER_TASK_NUMBER=0"}));
        QCOMPARE(QFileInfo(data.path() + "/buildtree/mk").symLinkTarget(), m_tree.path() + "/mk");
        // The tests never create an ld folder, so this link may point at nothing; symLinkTarget
        // still returns the path it was given.
        QCOMPARE(QFileInfo(data.path() + "/buildtree/ld").symLinkTarget(), m_tree.path() + "/ld");
        QCOMPARE(QFileInfo(data.path() + "/buildtree/src/firmware").symLinkTarget(), m_tree.path() + "/src/firmware");
        QCOMPARE(QFileInfo(data.path() + "/buildtree/src/platform").symLinkTarget(), m_tree.path() + "/src/platform");
        // Code written through the plan's folder must end up in the user copy, next to its build
        // folder, and not in the installed tree.
        QVERIFY(BuildJob::writeCode(plan.folder, "int x;\n"));
        QCOMPARE(readFile(copy + "/user_main.c"), QByteArray("int x;\n"));
    }

    // The copy links the installed tree's ready-made library while the tree has one, and
    // drops the link once a tree installed again has none (make then compiles its own).
    void userCopyFollowsTheReadyMadeLibrary()
    {
        QTemporaryDir data;
        CommonHelper::instance()->setControllerType(2, false);
        fillProgramSlotTable(2);
        QVERIFY(writeFile(m_tree.filePath("src/firmware/runtime/main.c"), "\n"));
        BuildPaths::setUserDataFolder(data.path());
        BuildPaths::setWritableCheck([this](const QString &p_folder) { return !p_folder.startsWith(m_tree.path()); });
        // The override has to stay active across two plans with checks between them, so a guard
        // resets it on every way out, including a failed check.
        auto restore = qScopeGuard([] {
            BuildPaths::setWritableCheck(nullptr);
            BuildPaths::setUserDataFolder(QString());
        });
        const QString link = data.path() + "/buildtree/lib";

        QVERIFY(writeFile(m_tree.filePath("lib/flags"), "flags\n"));
        // Planning is what brings the copy up to date, so it is called again after each change to
        // the installed tree; its return value isn't needed here.
        BuildJob::plan("P1", 0);
        QCOMPARE(QFileInfo(link).symLinkTarget(), m_tree.path() + "/lib");
        QCOMPARE(readFile(link + "/flags"), QByteArray("flags\n"));

        QVERIFY(QDir(m_tree.filePath("lib")).removeRecursively());
        BuildJob::plan("P1", 0);
        // Both checks are needed: exists follows the link and is false for a dangling one too, so
        // only isSymLink shows that the link itself is gone.
        QVERIFY(!QFileInfo(link).isSymLink());
        QVERIFY(!QFileInfo::exists(link));
        QVERIFY(QFileInfo(data.path() + "/buildtree/mk").isSymLink());
    }

    void lookupOrder()
    {
        QTemporaryDir app;
        BuildPaths::setApplicationFolder(app.path());
        BuildPaths::setBuildTreeRoot(app.path() + "/missing");
        // An override without the model projects is passed over for the next candidate.
        QVERIFY(writeFile(app.filePath("buildtree/Brontel_Module4/example/user_main.c"), ""));
        QCOMPARE(BuildPaths::buildTreeRoot(), app.path() + "/buildtree");
        QVERIFY(writeFile(app.filePath("Brontel_Module_GCC/Brontel_Module4/example/user_main.c"), ""));
        // The result changes with no setter called in between, so the lookup has to examine the
        // folders again on each call. Brontel_Module_GCC wins over buildtree once both are there.
        QCOMPARE(BuildPaths::buildTreeRoot(), app.path() + "/Brontel_Module_GCC");
        // A valid override beats both application folders, and this call also restores the root
        // that the other tests rely on.
        BuildPaths::setBuildTreeRoot(m_tree.path());
        QCOMPARE(BuildPaths::buildTreeRoot(), m_tree.path());
        BuildPaths::setApplicationFolder(QString());
    }

    void writeCodeFails()
    {
        QString error;
        // The missing folder isn't created on the way: the write fails and the reason goes into
        // the error text.
        QVERIFY(!BuildJob::writeCode(m_tree.path() + "/no/such/folder", "x", &error));
        QVERIFY(!error.isEmpty());
    }

    // A full disk leaves the last program whole (the build then fails on it, not on half a file).
    void writeCodeOnFullDiskKeepsOldProgram()
    {
        SmallTmpfs disk(64 * 1024, 0);
        // The small file system can't be set up on every machine; the test is then skipped with
        // the reason instead of failing.
        if (!disk.skipReason().isEmpty())
            QSKIP(qPrintable(disk.skipReason()));
        const QByteArray old = "void user_main(void) {}\n";
        QVERIFY(disk.place(QStringLiteral("user_main.c"), old, 0));
        QString error;
        QVERIFY(!BuildJob::writeCode(disk.path(), QString(20000, QLatin1Char('x')), &error));
        QVERIFY(!error.isEmpty());
        // A false result isn't enough, since opening the old file for writing would already have
        // emptied it; its content must be unchanged.
        QCOMPARE(readFile(disk.filePath(QStringLiteral("user_main.c"))), old);
    }

    void compileErrors_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("errors");
        // What is kept is the text after the line's first colon. With a drive letter that colon
        // follows the C, so the path stays; in the next row it follows the file name, leaving
        // "3:1: error: z".
        QTest::newRow("drive path") << "C:/x/user_main.c:12:5: error: y" << QStringList{"/x/user_main.c:12:5: error: y"};
        // Lines are split at the line feed only, so the carriage return stays at the end of the
        // kept text.
        QTest::newRow("relative with CR") << "../user_main.c:3:1: error: z\r\nmake: *** Error 1"
                                         << QStringList{"3:1: error: z\r"};
        QTest::newRow("other files only") << "main.c:1:1: warning: w\nld: error" << QStringList{};
        QTest::newRow("success text") << QString::fromUtf8("编译成功！") << QStringList{};
        QTest::newRow("two lines") << "/p/user_main.c:1:2: error: a\nfoo\n/p/user_main.c:4:1: note: b"
                                   << QStringList{"1:2: error: a", "4:1: note: b"};
        // The "included from" line names user_main.c but is dropped, as is the header's own error.
        // The function line and the error at 7:2 remain, again cut after the first colon.
        QTest::newRow("included from") << "In file included from /p/user_main.c:1:\n/p/zelvorine.h:3:1: error: q\n"
                                          "/p/user_main.c: In function 'f':\n/p/user_main.c:7:2: error: r\r"
                                       << QStringList{" In function 'f':", "7:2: error: r\r"};
    }
    void compileErrors()
    {
        QFETCH(QString, output);
        QFETCH(QStringList, errors);
        QCOMPARE(BuildJob::compileErrors(output), errors);
    }

    // A build that failed for another reason than the program shows make's own first error lines.
    void toolErrors_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("lines");
        // Once the output holds an error in user_main.c the list is empty, even though make adds
        // its own error line.
        QTest::newRow("user's program is to blame") << "../../user_main.c:3:1: error: z\nmake: *** [x] Error 1\n" << QStringList();
        QTest::newRow("tool missing") << "make: arm-none-eabi-gcc: No such file or directory\nmake: *** [objects/main.o] Error 127\n"
                                      << QStringList{"make: arm-none-eabi-gcc: No such file or directory",
                                                     "make: *** [objects/main.o] Error 127"};
        // The include context and "compilation terminated." are passed over. Of the four lines
        // left the first three are kept, so the one for [c] is dropped.
        QTest::newRow("errors before context, three at most")
            << "In file included from ../x.c:1:\n../x.h:2:10: fatal error: y.h: No such file or directory\n"
               "compilation terminated.\nmake: *** [a] Error 1\nmake: *** [b] Error 2\nmake: *** [c] Error 2\n"
            << QStringList{"../x.h:2:10: fatal error: y.h: No such file or directory", "make: *** [a] Error 1",
                           "make: *** [b] Error 2"};
        // With no recognisable error the first lines serve instead, trimmed and without blank
        // ones, so a failed build still has something to show.
        QTest::newRow("no error word: first lines") << "\n  odd failure  \nsecond\n" << QStringList{"odd failure", "second"};
        QTest::newRow("nothing said") << "" << QStringList();
    }
    void toolErrors()
    {
        QFETCH(QString, output);
        QFETCH(QStringList, lines);
        QCOMPARE(BuildJob::toolErrors(output), lines);
    }

    void motionImage_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("imageSize");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("offset");
        // For type 20 the motion data starts at a fixed offset, 0x20000 or 131072. A program of
        // 40000 bytes is followed by 91072 zero bytes, and the file ends at 131072 + 57536 =
        // 188608.
        QTest::newRow("type 20 at 0x20000") << 20 << 40000 << true << 0x20000;
        // A program that ends exactly at the offset needs no filling and is still accepted; one
        // byte more would overlap the motion data and is refused.
        QTest::newRow("type 20 exactly up to the offset") << 20 << 0x20000 << true << 0x20000;
        QTest::newRow("type 20 program too long") << 20 << 0x20001 << false << -1;
        QTest::newRow("other types append") << 5 << 1000 << true << 1000;
    }
    void motionImage()
    {
        QFETCH(int, type);
        QFETCH(int, imageSize);
        QFETCH(bool, ok);
        QFETCH(int, offset);
        QTemporaryDir dir;
        const QString path = dir.filePath("APP.bin");
        const QByteArray program(imageSize, '\x5A');
        const QByteArray motion(57536, '\x33');
        QVERIFY(writeFile(path, program));
        QString error;
        QCOMPARE(BuildJob::writeMotionImage(path, motion, type, &error), ok);
        const QByteArray image = readFile(path);
        if (!ok) {
            // A refused image must be left as it was, without padding or a partly written tail.
            // The row's offset of -1 is not used, as the test returns here.
            QCOMPARE(image, program);
            QVERIFY(!error.isEmpty());
            return;
        }
        QCOMPARE(image.size(), offset + motion.size());
        QCOMPARE(image.left(imageSize), program);
        // The gap must be zeros. For types that append directly the offset equals the program
        // size, so both sides are empty.
        QCOMPARE(image.mid(imageSize, offset - imageSize), QByteArray(offset - imageSize, '\0'));
        QCOMPARE(image.mid(offset), motion);
    }
    void motionImageNothingToDo()
    {
        QTemporaryDir dir;
        // With no image to extend the call succeeds and must not create one. Empty motion data
        // also counts as success and leaves a type 20 image unpadded.
        QVERIFY(BuildJob::writeMotionImage(dir.filePath("missing.bin"), "abc", 20));
        QVERIFY(!QFile::exists(dir.filePath("missing.bin")));
        QVERIFY(writeFile(dir.filePath("a.bin"), "xyz"));
        QVERIFY(BuildJob::writeMotionImage(dir.filePath("a.bin"), QByteArray(), 20));
        QCOMPARE(readFile(dir.filePath("a.bin")), QByteArray("xyz"));
    }

    void slotTable_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("2") << 2 << QStringList{"P1", "P2", "P3"};
        QTest::newRow("5 like 2") << 5 << QStringList{"P1", "P2", "P3"};
        // This row runs after one with three keys and expects two, so filling the table has to
        // remove the entries of the previous type.
        QTest::newRow("16") << 16 << QStringList{"P1", "P2"};
        QTest::newRow("19") << 19 << QStringList{"P1", "P2", "P3", "P4", "P5", "P6"};
    }
    void slotTable()
    {
        QFETCH(int, type);
        QFETCH(QStringList, keys);
        fillProgramSlotTable(type);
        QCOMPARE(programSlotTable.keys(), keys);
        // The last entry must agree with the number of keys: six keys on type 19 end in APP_6 with
        // slot 6.
        QCOMPARE(programSlotTable.last().targetName, QString("APP_%1").arg(keys.size()));
        QCOMPARE(programSlotTable.last().slot, keys.size());
    }

    void removableDrives()
    {
        // A fake sysfs: sdb (a known robot disk) and sdc (another stick) removable, sda fixed.
        QTemporaryDir sys;
        // Builds the parts of sysfs that describe one disk: its folder holds the flags and a
        // partition folder, and the block and class/block entries are links into it. Through the
        // link for sdb1 the parent disk's removable flag can be reached.
        auto disk = [&](const QString &name, int minor, bool removable, const QString &vendor, const QString &model) {
            const QString folder = sys.path() + "/devices/" + name;
            writeFile(folder + "/removable", removable ? "1\n" : "0\n");
            writeFile(folder + "/dev", QString("8:%1\n").arg(minor).toLatin1());
            // The padding imitates the blanks sysfs leaves after these fields; the names expected
            // below have none.
            writeFile(folder + "/device/vendor", vendor.toLatin1() + "  \n");
            writeFile(folder + "/device/model", model.toLatin1() + "    \n");
            writeFile(folder + "/" + name + "1/partition", "1\n");
            QDir().mkpath(sys.path() + "/block");
            QDir().mkpath(sys.path() + "/class/block");
            QFile::link(folder, sys.path() + "/block/" + name);
            QFile::link(folder, sys.path() + "/class/block/" + name);
            QFile::link(folder + "/" + name + "1", sys.path() + "/class/block/" + name + "1");
        };
        disk("sda", 0, false, "ATA", "Disk");
        disk("sdc", 32, true, "Generic", "Stick");
        disk("sdb", 16, true, "Zelvor", "RK107 RobotDev");
        DeviceInfo::setSysfsRoot(sys.path());
        DeviceInfo info;
        // Each pair is a mount point and its device. The root is dropped because sda is fixed, and
        // tmpfs because it has no disk behind it. The robot disk must come out first although the
        // stick is listed before it.
        const QList<DriveRecord> drives = info.removableDrivesOf(
            {{"/", "/dev/sda1"}, {"/media/stick", "/dev/sdc1"}, {"/media/robot", "/dev/sdb1"}, {"/run", "tmpfs"}});
        // Put back before the checks, since a failing one returns early, and because the loop at
        // the end reads the machine's real drives.
        DeviceInfo::setSysfsRoot("/sys");
        QCOMPARE(drives.size(), 2);
        QCOMPARE(drives[0].driveLetter, QString("/media/robot"));
        QCOMPARE(drives[0].friendlyName, QString("Zelvor RK107 RobotDev"));
        QCOMPARE(drives[1].friendlyName, QString("Generic Stick"));
        // Device numbers must be nonzero and differ between disks; the fake disks have 8:16 and
        // 8:32.
        QVERIFY(drives[0].deviceNumber != 0 && drives[0].deviceNumber != drives[1].deviceNumber);
        QCOMPARE(info.removableDrivesOf({}).size(), 0);
        // The machine's own volumes: whatever they are, none of them breaks the listing.
        for (const DriveRecord &drive : info.removableDrives())
            QVERIFY(!drive.driveLetter.isEmpty());
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it for the program to link.
QTEST_MAIN(TestJob)
#include "tst_job.moc"
