/*
 * Checks the example projects from three sides: a table in code, the project files in the source
 * folder and their copies beside the studio. Table entries become plain JSON, are opened and
 * written by the main window, and the result is compared with the shipped file. Each shipped file
 * is then opened, saved again, turned into C and, where the tools are installed, built into a
 * firmware image. Two further tests drag a first block from the palette and open an example by
 * keys. All of them share one window, while recorded messages and a timer that closes modal boxes
 * stand in for the user.
 */
#include "../common/paletteblocks.h"
#include "../common/testhome.h"

#include "application.h"
#include "blockpalette.h"
#include "buildrun.h"
#include "commonhelper.h"
#include "config.h"
#include "language.h"
#include "mainwindow.h"
#include "notificationwidget.h"
#include "programdocument.h"
#include "projectcommands.h"
#include "projectio.h"
#include "scriptspane.h"
#include "startup.h"
#include "subtaskmgr.h"
#include "trtext.h"
#include "zvblockbase.h"
#include "zvblockwidget.h"
#include "zwtoolbar.h"

#include <QDirIterator>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// Read from the environment at run time. With the variable unset the result is empty, and paths
// built on it would start at the root of the file system.
QString sourceDir()
{
    return qEnvironmentVariable("TF_SOURCE_DIR");
}

// Builds one block as a flat array: opcode, id, then the arguments in order. The id is written in
// hexadecimal, padded with zeros to 32 digits, so 61 becomes thirty zeros followed by 3d.
QJsonArray block(const char *p_opcode, int p_id, const QJsonArray &p_args = {})
{
    QJsonArray array{QLatin1String(p_opcode), QStringLiteral("%1").arg(p_id, 32, 16, QLatin1Char('0'))};
    for (const QJsonValue &arg : p_args)
        array.append(arg);
    return array;
}

// Returns its argument unchanged; its use is to turn a braced list of blocks into one QJsonArray.
// In a loop's arguments that array counts as a single value, the body, next to the repeat count.
QJsonArray stack(const QJsonArray &p_blocks)
{
    return p_blocks;
}

// An example as written here: the controller's folder, the file, its type, the comment a
// pupil reads and the blocks under the main hat. The studio writes the shipped file.
struct Example
{
    // The folder must also be known to typeOfFolder, and its number there must equal the type
    // below, since the opening test derives the expected controller from the folder alone.
    const char *folder;
    const char *file;
    int type;
    const char *comment;
    QJsonArray blocks;
};

// Ids have to stay distinct within a program, so each entry has its own range: a base of 10 gives
// the blocks 11 to 14, a base of 20 gives 21 to 24. The main hat and the comment get theirs in
// exampleJson, from the type times 1000.
QVector<Example> exampleTable()
{
    // Types 1 and 2 share their motion blocks; type 19 has its own, type 20 drives servos.
    const auto driveAndTurn = [](int p_base) {
        return QJsonArray{
            block("action_move_time", p_base + 1, {"A", "B", "k_direction_up", "40", "2"}),
            block("action_move_time", p_base + 2, {"A", "B", "k_direction_right", "30", "1"}),
            block("action_move_time", p_base + 3, {"A", "B", "k_direction_up", "40", "2"}),
            block("action_stop_move", p_base + 4, {"A", "B"}),
        };
    };
    // The two moves sit in the loop's body and the stop after it, so the robot moves four times
    // through both and stops once.
    const auto square = [](int p_base) {
        return QJsonArray{
            block("controlFor", p_base + 1, {"4", stack({
                block("action_move_time", p_base + 2, {"A", "B", "k_direction_up", "40", "1.5"}),
                block("action_move_time", p_base + 3, {"A", "B", "k_direction_right", "30", "0.8"}),
            })}),
            block("action_stop_move", p_base + 4, {"A", "B"}),
        };
    };
    const auto motorOnOff = [](int p_base) {
        return QJsonArray{
            block("action_motor_so", p_base + 1, {"A", "50"}),
            block("controlWait", p_base + 2, {"3"}),
            block("action_stopmoto_so", p_base + 3, {"k_all"}),
        };
    };
    return {
        {"RK404", "drive-and-turn.zvj", 1,
         "The robot drives forward for 2 seconds, turns right, drives on and stops.", driveAndTurn(10)},
        {"RK404", "drive-a-square.zvj", 1,
         "The robot drives a square: four times it drives forward and turns right.", square(20)},
        {"RK404", "motor-on-and-off.zvj", 1,
         "The motor on port A turns at half speed for 3 seconds, then every motor stops.", motorOnOff(30)},
        {"RK404s", "drive-and-turn.zvj", 2,
         "The robot drives forward for 2 seconds, turns right, drives on and stops.", driveAndTurn(40)},
        {"RK404s", "drive-a-square.zvj", 2,
         "The robot drives a square: four times it drives forward and turns right.", square(50)},
        {"VD704", "drive-and-back.zvj", 19,
         "The robot drives forward for 2 seconds, then backward for 2 seconds, and stops.",
         QJsonArray{
             block("action_move_time_r9", 61, {"A", "B", "k_direction_up", "30", "2"}),
             block("action_move_time_r9", 62, {"A", "B", "k_direction_down", "30", "2"}),
             block("action_move_stop_r9", 63, {"A", "B"}),
         }},
        {"VD704", "motor-three-times.zvj", 19,
         "Three times the motor on port A turns for 1 second and rests for 1 second.",
         QJsonArray{
             block("controlFor", 71, {"3", stack({
                 block("action_motor_r9", 72, {"A", "40"}),
                 block("controlWait", 73, {"1"}),
                 block("action_stopmoto_r9", 74, {"A"}),
                 block("controlWait", 75, {"1"}),
             })}),
         }},
        {"JX404", "wave-an-arm.zvj", 20,
         "The robot waves: servo 1 turns to 60 degrees and back to 0, three times.",
         QJsonArray{
             block("controlFor", 81, {"3", stack({
                 block("action_steering_j4", 82, {"1", "40", "60"}),
                 block("controlWait", 83, {"1"}),
                 block("action_steering_j4", 84, {"1", "40", "0"}),
                 block("controlWait", 85, {"1"}),
             })}),
         }},
    };
}

// Writes an example as the plain JSON that openScript reads, with the main hat put in front of the
// table's blocks. For type 19 the hat's id is 19000, in hexadecimal 4a38, and the comment's is
// 19999, or 4e1f, both far above the ids used in the table.
QByteArray exampleJson(const Example &p_example)
{
    QJsonArray script{block("main", p_example.type * 1000)};
    for (const QJsonValue &item : p_example.blocks)
        script.append(item);
    // The comment: its id, place, size, open state, the block it is on (none) and its text.
    const QJsonArray comment{QStringLiteral("%1").arg(p_example.type * 1000 + 999, 32, 16, QLatin1Char('0')),
                             300, 300, 320, 80, true, -1, QLatin1String(p_example.comment)};
    // These two types get the slot name P1, the others a free name. The program name ends up in
    // the written file, so changing it here changes what the shipped files must hold.
    const bool slotNames = p_example.type == 2 || p_example.type == 19;
    const QJsonObject object{{"Version", "3"},
                             {"Edition", "standard"},
                             {"Controller", CommonHelper::controllerTypeName(p_example.type)},
                             {"programName", slotNames ? "P1" : "RunA"},
                             {"Scripts", QJsonArray{QJsonArray{300, 30, script}}},
                             {"scriptComments", QJsonArray{comment}},
                             {"variables", QJsonArray()}};
    return QJsonDocument(object).toJson();
}

// An unknown folder gives -1, which fails the type check in shippedExampleOpensAndBuilds. A folder
// for a new controller therefore needs an entry here as well as its files.
int typeOfFolder(const QString &p_folder)
{
    static const QMap<QString, int> types = {{"RK404", 1}, {"RK404s", 2}, {"VD704", 19}, {"JX404", 20}};
    return types.value(p_folder, -1);
}

// Collects the examples from the folder beside the studio, as paths relative to it. QDirIterator
// promises no order, so the list is sorted to keep the test rows in the same order on each
// machine.
QStringList shippedExamples()
{
    QStringList files;
    QDirIterator it(ZWToolBar::exampleFolder(), {QStringLiteral("*.zvj")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(ZWToolBar::exampleFolder()).relativeFilePath(it.next());
    files.sort();
    return files;
}

// The two unpacked parts of a project file. Comparing these looks at the content and leaves out
// how the archive was packed.
struct Entries
{
    QByteArray program;
    QByteArray actions;
};

// If the file can't be unpacked, a marker text takes the program's place, so that a comparison
// with a readable project fails and its output tells why.
Entries entriesOf(const QString &p_path)
{
    Entries entries;
    if (!ProjectIO::unzipProject(p_path, entries.program, entries.actions))
        entries.program = "not a project archive";
    return entries;
}

// The functions the firmware answers with placeholders only.
QStringList placeholderFunctions()
{
    // An unreadable file gives an empty list, which on its own would look like a program that
    // calls no placeholder. The opening test guards against that by asking first for a name that
    // must be in the list.
    QFile file(sourceDir() + QStringLiteral("/firmware/runtime/zelvorine_stubs.c"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    QStringList names;
    // Matches a definition that starts a line with a lower-case letter and captures the word
    // before the parenthesis. "void f(int a) {" gives f; "void f(int a);" gives nothing, because a
    // brace has to follow and no semicolon may stand between. The multiline option lets the anchor
    // match at each line, not just at the start of the text.
    QRegularExpression definition(QStringLiteral(R"(^[a-z][\w \*]*?\b(\w+)\s*\([^;]*\)\s*\{)"),
                                  QRegularExpression::MultilineOption);
    for (auto it = definition.globalMatch(text); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

// Looks for each name as a whole word followed by a parenthesis, with or without blanks between.
// For a placeholder named f, "f (1)" counts as a call, but "xf(1)" does not.
QStringList calledPlaceholders(const QString &p_code)
{
    QStringList called;
    for (const QString &name : placeholderFunctions())
        if (p_code.contains(QRegularExpression(QStringLiteral("\\b%1\\s*\\(").arg(name))))
            called << name;
    return called;
}

} // namespace

// The example projects that ship with the studio, and File > Example that opens them.
class TestExamples : public QObject
{
    Q_OBJECT

    MainWindow *m_window = nullptr;
    QTemporaryDir m_dir;
    // Texts of the critical and warning prompts since init last ran. Together with m_modals this
    // is how a test learns that a load went wrong.
    QStringList m_messages;
    QStringList m_saveCaptions;
    int m_modals = 0;
    // While true, the timer from initTestCase leaves modal windows open. fileExampleByKeys needs
    // this, or its file dialog would be closed before it is filled in.
    bool m_keepModals = false;

    // The second pass gives work that was queued during the first one its turn before the test
    // looks at the result.
    void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // Mouse events sent to the native window take Qt's normal way to the widget under the pointer,
    // which a drag from one widget to another needs. Their positions are in window coordinates,
    // hence inWindow.
    QWindow *handle() const { return m_window->windowHandle(); }
    QPoint inWindow(QWidget *p_widget, const QPoint &p_pos) const { return p_widget->mapTo(m_window, p_pos); }

    // Goes straight to the command with a full path, past the file dialog; fileExampleByKeys
    // covers the way through the dialog.
    void openExample(const QString &p_relative)
    {
        m_window->findChild<ProjectCommands *>()->openExample(ZWToolBar::exampleFolder() + '/' + p_relative);
        settle();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        ProjectCommands::Prompts &prompts = ProjectCommands::prompts();
        prompts.critical = [this](const QString &, const QString &p_text) { m_messages << p_text; };
        prompts.warning = [this](const QString &, const QString &p_text) { m_messages << p_text; };
        prompts.saveQuestion = [] { return int(MainWindow::AnswerNo); };
        // An empty name stands for a cancelled dialog: the caption is recorded and no file is
        // chosen.
        prompts.saveFileName = [this](const QString &p_caption) {
            m_saveCaptions << p_caption;
            return QString();
        };
        // A box the canvas shows by itself (a load problem) is counted and closed.
        auto *closer = new QTimer(this);
        // A modal box runs its own event loop inside the call that opened it, and timers keep
        // firing there. That is how a box is closed while openScript or openExample is still
        // waiting for it.
        connect(closer, &QTimer::timeout, this, [this] {
            if (m_keepModals)
                return;
            if (QWidget *modal = QApplication::activeModalWidget()) {
                ++m_modals;
                modal->close();
            }
        });
        closer->start(50);
        // Set before the first data function runs, since shippedExamples lists this folder to make
        // the test rows.
        ZWToolBar::setExampleFolder(QStringLiteral(TF_BIN_DIR "/examples"));
        m_window = startup::createMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        // The language comes from the settings that main saves before the services start. The
        // shipped comments and the palette's labels are tested in English.
        QCOMPARE(Language::instance()->languageId(), int(Language::English));
    }

    void cleanupTestCase() { delete m_window; }

    // Runs before each data row as well as each test, so a message from one example isn't charged
    // to the next.
    void init()
    {
        m_messages.clear();
        m_saveCaptions.clear();
        m_modals = 0;
    }

    // Each shipped example is what the studio writes for the program in the table above
    // (TF_WRITE_EXAMPLES=1 writes them into the source folder), and the build folder
    // ships the same files.
    void examplesAreWrittenByTheStudio_data()
    {
        // The rows carry an index into the table instead of the Example itself, so the struct
        // needs no metatype.
        QTest::addColumn<int>("index");
        const QVector<Example> table = exampleTable();
        for (int i = 0; i < table.size(); ++i)
            QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(table[i].folder, table[i].file))) << i;
    }
    // The table's JSON is only the input. The main window opens it and writes it again, and that
    // second file is compared with the shipped one, so a change in the project format shows up
    // here as a difference.
    void examplesAreWrittenByTheStudio()
    {
#ifdef TF_SANITIZED_BUILD
        // There the opened script is written at 0.8 times its place; the normal build checks
        // the shipped files.
        QSKIP("the sanitizer build writes the script's place otherwise");
#endif
        QFETCH(int, index);
        const Example example = exampleTable().at(index);
        const QString input = m_dir.filePath(QStringLiteral("input.zvj"));
        QFile file(input);
        // Every row reuses the same input file, so the text of the row before has to be cut off.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(exampleJson(example));
        file.close();
        m_window->openScript(input, false);
        settle();
        // Load problems come in two ways, as a prompt's text or as a box the canvas opens itself;
        // both must be absent.
        QVERIFY2(m_messages.isEmpty() && m_modals == 0, qPrintable(m_messages.join('\n')));
        QCOMPARE(CommonHelper::instance()->controllerType(), example.type);
        const QString written = m_dir.filePath(QStringLiteral("written.zvj"));
        QVERIFY(m_window->writeProjectFile(written));

        const QString relative = QStringLiteral("%1/%2").arg(example.folder, example.file);
        const QString shipped = sourceDir() + QStringLiteral("/examples/") + relative;
        // QFile::copy doesn't overwrite, so the old file is removed first. Only the source folder
        // is written here: the last comparison still reads the copy beside the studio, which must
        // hold the same bytes by then.
        if (qEnvironmentVariableIsSet("TF_WRITE_EXAMPLES")) {
            QDir().mkpath(QFileInfo(shipped).path());
            QFile::remove(shipped);
            QVERIFY(QFile::copy(written, shipped));
        }
        // Compared by content, because the two archives were written separately. The file beside
        // the studio is a plain copy, so further down whole files are compared byte for byte.
        QCOMPARE(entriesOf(shipped).program, entriesOf(written).program);
        QCOMPARE(entriesOf(shipped).actions, entriesOf(written).actions);
        QFile source(shipped);
        QFile beside(ZWToolBar::exampleFolder() + '/' + relative);
        QVERIFY(source.open(QIODevice::ReadOnly) && beside.open(QIODevice::ReadOnly));
        QCOMPARE(beside.readAll(), source.readAll());
    }

    // Every example beside the studio opens without a message as an untitled copy of its
    // controller, says in a comment what it does, saves back as it is, calls nothing the
    // firmware leaves undone and builds with the build tree.
    void shippedExampleOpensAndBuilds_data()
    {
        QTest::addColumn<QString>("relative");
        const QStringList files = shippedExamples();
        // Without this check an empty or half-filled folder would give few rows or none, and the
        // test would pass without testing much.
        QVERIFY(files.size() >= exampleTable().size());
        for (const QString &relative : files)
            QTest::newRow(qPrintable(relative)) << relative;
    }
    void shippedExampleOpensAndBuilds()
    {
        QFETCH(QString, relative);
        // The first part of the path is the controller's folder: "RK404/drive-a-square.zvj" gives
        // RK404 and so type 1.
        const int type = typeOfFolder(relative.section('/', 0, 0));
        QVERIFY2(type > 0, qPrintable(relative));
        const QString path = ZWToolBar::exampleFolder() + '/' + relative;
        openExample(relative);
        QVERIFY2(m_messages.isEmpty() && m_modals == 0, qPrintable(m_messages.join('\n')));
        QCOMPARE(CommonHelper::instance()->controllerType(), type);
        // An example has no file path of its own, so that Save has to ask for a name and can't
        // write over the shipped file.
        QVERIFY(m_window->findChild<ProjectCommands *>()->currentFilePath().isEmpty());
        QCOMPARE(m_window->windowTitle(), CommonHelper::windowTitle(TRText::instance()->text("k_untitled"), false));
        // The modified state may settle only after some events, so this waits instead of checking
        // once.
        QTRY_VERIFY(!ProjectCommands::isModified());

        ScriptsPane *canvas = m_window->page().canvas();
        const Program &program = canvas->document()->program();
        QCOMPARE(program.comments.size(), 1);
        const QString comment = program.comments.first().text;
        // More than 20 characters and a final full stop ask for a real sentence. The next check
        // keeps to printable ASCII, from the blank (20) to the tilde (7e).
        QVERIFY2(comment.size() > 20 && comment.endsWith('.'), qPrintable(comment));
        QVERIFY2(!comment.contains(QRegularExpression(QStringLiteral("[^\\x20-\\x7e]"))), qPrintable(comment));
        // A hat alone would be an empty program; the example must have at least one block joined
        // under it.
        QVERIFY(canvas->startHat() && canvas->startHat()->nextBlock());
        QDir pictures(QStringLiteral(TF_TEST_PICTURES));
        pictures.mkpath(QStringLiteral("."));
        QString picture = QStringLiteral("example-") + relative;
        // Makes one flat file name from the path: "VD704/drive-and-back.zvj" becomes
        // "example-VD704-drive-and-back.png".
        picture.replace('/', '-').replace(QStringLiteral(".zvj"), QStringLiteral(".png"));
        QVERIFY(m_window->grab().save(pictures.filePath(picture)));

        const QString saved = m_dir.filePath(QStringLiteral("saved.zvj"));
        QVERIFY(m_window->writeProjectFile(saved));
        // Saving what was just opened must give back the same entries, so loading neither loses
        // nor changes anything.
        QCOMPARE(entriesOf(saved).program, entriesOf(path).program);
        QCOMPARE(entriesOf(saved).actions, entriesOf(path).actions);

        const QString code = canvas->generateCCode(1);
        // Proves that the list of placeholders was really read and parsed; with an empty list the
        // next check could not fail.
        QVERIFY(placeholderFunctions().contains(QStringLiteral("SetPWMServo")));
        QVERIFY2(calledPlaceholders(code).isEmpty(), qPrintable(calledPlaceholders(code).join(", ") + "\n" + code));

        // Placed after the checks that need no tools, so a machine without the tool chain still
        // runs those before the row is marked as skipped.
        if (QStandardPaths::findExecutable("arm-none-eabi-gcc").isEmpty() || QStandardPaths::findExecutable("make").isEmpty())
            QSKIP("the ARM tool chain or make is not installed");
        BuildRun run;
        QSignalSpy finished(&run, &BuildRun::finished);
        // The request comes first: the refusal check reads the name and the task count back from
        // the run, and the plan is made from it only after that check.
        run.keepRequest(m_window->page().toolBar()->programName(), code, SubtaskMgr::taskCountOf(program));
        QCOMPARE(int(run.refuse(run.name(), run.taskCount())), int(BuildJob::Refusal::None));
        const BuildPlan plan = run.plan();
        QVERIFY(run.start(plan));
        // The spy was attached before the start, so the signal can't be missed. The limit is
        // 240000 ms, four minutes for each example.
        QVERIFY(finished.wait(240000));
        run.collectErrorOutput();
        QVERIFY2(finished.first().at(0).toInt() == 0, qPrintable(run.output()));
        // A build can report success and still leave a missing or nearly empty image; a missing
        // file has size 0 and fails here too.
        QVERIFY(QFileInfo(run.imagePath()).size() > 1024);
    }

    // The first drop of a new program, by a hand on the pointer: the palette of English
    // labels lies over the main hat, hides once the new block moves, and the block joins
    // under the hat.
    void firstBlockJoinsUnderMain()
    {
        // Opening a type 1 example first replaces whatever the test before left on the canvas. The
        // new file then has just the bare main hat, as checked below.
        openExample(QStringLiteral("RK404/drive-and-turn.zvj"));
        m_window->newFile();
        settle();
        ScriptsPane *canvas = m_window->page().canvas();
        ZVBlockBase *hat = canvas->startHat();
        QVERIFY(hat && !hat->nextBlock());
        BlockPalette *palette = m_window->page().blockPalette();
        auto *motion = m_window->page().categoryColumn()->findChildren<QToolButton *>().value(0);
        QVERIFY(motion);
        QTest::mouseClick(motion, Qt::LeftButton);
        QTRY_VERIFY(palette->isVisible());
        QCOMPARE(palette->categoryIndex(), 0);
        // The hat is given in scene coordinates and the palette in its parent's. Both are brought
        // into window coordinates, since intersects means something only within one system.
        const QRect hatInWindow(inWindow(canvas->viewport(), canvas->mapFromScene(hat->sceneBoundingRect().topLeft())),
                                canvas->mapFromScene(hat->sceneBoundingRect()).boundingRect().size());
        const QRect paletteInWindow(palette->mapTo(m_window, QPoint(0, 0)), palette->size());
        QVERIFY2(paletteInWindow.intersects(hatInWindow), "the palette leaves the main hat free");
        // Opening a file of another controller than the last test's announces the switch
        // in a toast over the top of the window; a hand presses the block once it is gone.
        QTRY_VERIFY2_WITH_TIMEOUT(m_window->findChildren<NotificationWidget *>().isEmpty(),
                                  "a toast stays over the palette", 20000);

        ZVBlockBase *source = paletteBlocks(palette).value(0);
        QVERIFY(source);
        // Kept as text before the drag, so the last comparison doesn't go back to the palette's
        // block after the palette has hidden.
        const QString opcode = source->opcode();
        const QPoint from = inWindow(palette->viewport(), palette->mapFromScene(source->scenePos() + QPointF(6, 6)));
        // The block is grabbed 6 units inside its corner and let go 10 units right of and below
        // the hat's lower left corner. At equal scale its own corner comes to rest 10 - 6 = 4
        // units off the joint, near but not exact, as a hand would leave it.
        const QPointF under = hat->mapToScene(QPointF(0, hat->boundingRect().bottom())) + QPointF(10, 10);
        const QPoint to = inWindow(canvas->viewport(), canvas->mapFromScene(under));
        // On an X desktop the X server's own pointer does it (xdotool), elsewhere Qt's events.
        const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        const bool xPointer = QGuiApplication::platformName() == QLatin1String("xcb") && !xdotool.isEmpty();
        // The X server delivers its events some time after the command has ended, so each step
        // lets the event loop run for 60 ms.
        const auto pointer = [&](const QStringList &p_args) {
            QProcess::execute(xdotool, p_args);
            QTest::qWait(60);
        };
        const auto global = [this](const QPoint &p_inWindow) { return m_window->mapToGlobal(p_inWindow); };
        // Stops early if something lies over the block, as the press would then go to another
        // widget.
        QVERIFY2(QApplication::widgetAt(global(from)) == palette->viewport(), "the press misses the palette");
        if (xPointer) {
            // The server's pointer hits whichever window is on top at that place on the screen, so
            // the studio has to be in front. The other branch sends its events to the window
            // directly and doesn't depend on that.
            m_window->raise();
            m_window->activateWindow();
            pointer({"mousemove", QString::number(global(from).x()), QString::number(global(from).y())});
            pointer({"mousedown", "1"});
        } else {
            QTest::mousePress(handle(), Qt::LeftButton, Qt::NoModifier, from);
        }
        const int moves = 10;
        for (int i = 1; i <= moves; ++i) {
            // Multiplying before dividing makes the last step end exactly on the target. For a way
            // of 205 pixels, dividing first would round each step to 21 and end at 210.
            const QPoint at = from + (to - from) * i / moves;
            if (xPointer)
                pointer({"mousemove", QString::number(global(at).x()), QString::number(global(at).y())});
            else
                QTest::mouseMove(handle(), at);
        }
        // The canvas under the palette is the drop area while the block is held there.
        QTRY_VERIFY2(palette->draggedBlock(), "the press on the palette block drags nothing");
        QTRY_VERIFY2(!palette->isVisible(), "the palette stays over the canvas while a block is dragged");
        if (xPointer)
            pointer({"mouseup", "1"});
        else
            QTest::mouseRelease(handle(), Qt::LeftButton, Qt::NoModifier, to);
        QTRY_VERIFY(hat->nextBlock());
        QCOMPARE(hat->nextBlock()->opcode(), opcode);
        // One script means that the block joined the hat; a block dropped beside it would make a
        // second script.
        QCOMPARE(canvas->scripts().size(), 1);
    }

    // File > Example by keys: Ctrl+E opens the studio's file dialog in the examples folder;
    // the example chosen there opens untitled, and Save asks where instead of writing into
    // the folder the studio ships.
    void fileExampleByKeys()
    {
        const QString relative = QStringLiteral("VD704/drive-and-back.zvj");
        const QString path = ZWToolBar::exampleFolder() + '/' + relative;
        // The shipped file's bytes before the test. An unreadable file gives an empty array, which
        // the next check refuses, so the comparison at the end never sets nothing against nothing.
        const QByteArray before = [&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        QVERIFY(!before.isEmpty());
        m_window->newFile();
        settle();
        // Keyboard shortcuts work only in the active window. The same is needed again before Save,
        // once the dialog has closed.
        QApplication::setActiveWindow(m_window);
        QTRY_VERIFY(m_window->isActiveWindow());

        m_keepModals = true;
        auto restore = qScopeGuard([this] { m_keepModals = false; });
        QString folder;
        QString caption;
        QTimer fill;
        // The key press below doesn't return while the dialog is open, so this timer fills the
        // dialog from inside its event loop. Until a file dialog with Qt's own name field is up,
        // it returns and tries again.
        connect(&fill, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            auto *name = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
            if (!name)
                return;
            // Stopped before typing, as the key events can let the event loop run and would
            // otherwise start this a second time.
            fill.stop();
            folder = dialog->directory().absolutePath();
            caption = dialog->windowTitle();
            name->setFocus();
            // The name is typed relative to the folder the dialog opened in, so it leads to the
            // example only if that folder is the right one.
            QTest::keyClicks(name, relative);
            QTest::keyClick(name, Qt::Key_Return);
        });
        // Started before the shortcut is sent; afterwards nothing could run it, since the dialog
        // would hold the test.
        fill.start(20);
        QTest::keyClick(m_window, Qt::Key_E, Qt::ControlModifier);
        settle();
        QCOMPARE(folder, QDir(ZWToolBar::exampleFolder()).absolutePath());
        QCOMPARE(caption, TRText::instance()->text("k_openfile"));
        QCOMPARE(CommonHelper::instance()->controllerType(), 19);
        QVERIFY(m_window->page().canvas()->startHat()->nextBlock());
        QVERIFY(m_window->findChild<ProjectCommands *>()->currentFilePath().isEmpty());

        QApplication::setActiveWindow(m_window);
        QTRY_VERIFY(m_window->isActiveWindow());
        QTest::keyClick(m_window, Qt::Key_S, Qt::ControlModifier);
        // Exactly one question for a name, with the save caption. The prompt answers with an empty
        // name, so nothing is saved, and the bytes compared below must be unchanged.
        QCOMPARE(m_saveCaptions, QStringList{TRText::instance()->text("k_save_file")});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);

        QDir pictures(QStringLiteral(TF_TEST_PICTURES));
        pictures.mkpath(QStringLiteral("."));
        QVERIFY(m_window->grab().save(pictures.filePath(QStringLiteral("example-vd704.png"))));
    }
};

// The language is saved to the settings before initServices, so the studio starts in English
// whatever the system's language. The test home is built before all of this and outlives the
// application.
int main(int argc, char **argv)
{
    TestHome home;
    Application app(argc, argv);
    startup::setApplicationIdentity();
    Config::init();
    Config::setString(QString::fromLatin1(CONFIG_ID_LANG), QString::number(Language::English));
    Config::save();
    startup::initServices();
    TestExamples test;
    const int result = QTest::qExec(&test, argc, argv);
    startup::releaseServices();
    return result;
}

#include "tst_examples.moc"
