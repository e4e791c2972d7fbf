#include "canvastestsupport.h"

#include "blockargbase.h"

#include "../common/smalltmpfs.h"
#include "blockcode.h"
#include "commonhelper.h"
#include "pythoncode.h"
#include "projectformat.h"
#include "projectio.h"
#include "sceneretirer.h"
#include "stackholder.h"
#include "zvblockshapebase.h"
#include "tesseracomment.h"

#include <QFile>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTextCodec>
#include <QUndoStack>


namespace {

// The open command as the main window runs it: file step, then the canvas load.
bool openProject(ScriptsPane *p_pane, const QString &p_path, QString *p_message)
{
    QByteArray program;
    QByteArray actions;
    if (!ProjectIO::readProjectFile(p_path, program, actions, p_message))
        return false;
    if (!p_pane->loadProject(program))
        return false;
    return true;
}

QString runPython(const QString &p_script, const QStringList &p_args = {})
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), p_script} + p_args);
    if (!python.waitForFinished(20000) || python.exitCode() != 0)
        return QStringLiteral("python failed: ") + QString::fromUtf8(python.readAllStandardError());
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

QJsonArray sampleScripts()
{
    const QJsonArray stack{QJsonArray{QStringLiteral("event_press_start"), testId(1)},
                           QJsonArray{QStringLiteral("controlWait"), testId(2), QStringLiteral("3")},
                           QJsonArray{QStringLiteral("controlFor"), testId(3), QStringLiteral("4"),
                                      one(QJsonArray{QStringLiteral("controlWait"), testId(4),
                                                     QStringLiteral("1")})}};
    return one(QJsonArray{120, 140, stack});
}

QByteArray writeFile(const QString &p_path, const QByteArray &p_bytes)
{
    QFile file(p_path);
    file.open(QIODevice::WriteOnly);
    file.write(p_bytes);
    return p_bytes;
}

QByteArray readFile(const QString &p_path)
{
    QFile file(p_path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QString corpusPath(const QString &p_name)
{
    return QString::fromLocal8Bit(qgetenv("TF_SOURCE_DIR")) + QStringLiteral("/tests/canvas/corpus/") + p_name;
}

// One script of p_blocks blocks under the main hat: waits, one of every three with a
// reporter in its slot, and loops with an empty mouth.
// The length of the long stacks below. The sanitizer build unwinds the whole call chain at
// every allocation, which makes a 50,000-block stack take minutes there: it walks a shorter one.
#ifdef TF_SANITIZED_BUILD
constexpr int kLongStack = 1000;
#else
constexpr int kLongStack = 50000;
#endif

QByteArray longStackDocument(int p_blocks)
{
    // Appended, not braced: clang reads a braced array of one array as a copy of it.
    QJsonArray stack;
    stack.append(QJsonArray{QStringLiteral("main"), testId(1)});
    int count = 1;
    const QJsonArray pattern{
        QJsonArray{QStringLiteral("controlWait"), QString(), QJsonArray{QStringLiteral("+"), QString(), "1", "2"}},
        QJsonArray{QStringLiteral("controlWait"), QString(), "0.5"},
        QJsonArray{QStringLiteral("controlFor"), QString(), "3", QJsonArray()}};
    for (int i = 0; count < p_blocks; ++i) {
        QJsonArray block = pattern.at(i % 3).toArray();
        block[1] = testId(++count);
        if (block.at(2).isArray()) {
            QJsonArray reporter = block.at(2).toArray();
            reporter[1] = testId(++count);
            block[2] = reporter;
        }
        stack.append(block);
    }
    return projectDocument(one(QJsonArray{40, 40, stack}));
}

// A document whose blocks and comments a reader counts without building them: p_stacks
// stacks of p_blocks waits, and p_comments free comments.
QByteArray countedDocument(int p_stacks, int p_blocks, int p_comments)
{
    QJsonArray scripts;
    for (int s = 0; s < p_stacks; ++s) {
        QJsonArray stack;
        for (int b = 0; b < p_blocks; ++b)
            stack.append(QJsonArray{QStringLiteral("controlWait"), testId(s * p_blocks + b + 2), "0.5"});
        scripts.append(QJsonArray{40 + 200 * s, 40, stack});
    }
    QJsonArray comments;
    for (int c = 0; c < p_comments; ++c)
        comments.append(QJsonArray{testId(900000 + c), 10, 10, 200, 120, true, -1, "n"});
    return projectDocument(scripts, comments);
}

// The most this process has held in memory since the mark, in bytes; -1 where the
// system keeps no such mark.
bool markPeakMemory()
{
    QFile marks(QStringLiteral("/proc/self/clear_refs"));
    return marks.open(QIODevice::WriteOnly) && marks.write("5") == 1;
}

qint64 memoryFigure(const char *p_name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(p_name))
            return line.mid(int(qstrlen(p_name))).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

ZVBlockBase *findTop(ScriptsPane *p_pane, const QString &p_opcode)
{
    for (ZVBlockBase *top : p_pane->scripts())
        if (top->opcode() == p_opcode)
            return top;
    return nullptr;
}

} // namespace

class TestProjectIO : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void archiveOpensInPython();
    void refusedDocumentLeavesProgram_data();
    void refusedDocumentLeavesProgram();
    void arraysShapeDecidesVersion_data();
    void arraysShapeDecidesVersion();
    void numericVersionOverOldArraysKeepsAll();
    void corpusDocumentsDecodeOrRefuse_data();
    void corpusDocumentsDecodeOrRefuse();
    void fullDiskSaveKeepsProject_data();
    void fullDiskSaveKeepsProject();
    void missingKeysMeanVersionOneTypeOne();
    void profileFollowsTheDocumentsType();
    void controllerAliasesOnSave();
    void gbkDocumentParses();
    void saveTakesAnEditNoMarkSaw();
    void versionTwoDocumentLoads();
    void savingTwiceIsByteIdentical();
    void commentsComeBackAttached();
    void foldedCommentSavesItsUnfoldedSize();
    void commentSizesStayOnTheCanvas_data();
    void commentSizesStayOnTheCanvas();
    void failedSaveReportsAndKeepsHistory();
    void saveReplacesWholeFile();
    void reopeningDropsTheOldProgramLater();
    void deletingWaitsForTheBuildToEnd();
    void longStackRoundTrips();
    void longStackShowsInTheView();
    void fileValuesCostBoundedMemory_data();
    void fileValuesCostBoundedMemory();
    void unreadableProgramIsNotSaved();

private:
    QTemporaryDir m_dir;
};

void TestProjectIO::initTestCase()
{
    initCanvasForTest();
    QVERIFY(m_dir.isValid());
}

// A save writes the items as they are: a stack moved in place, by no command and no
// gesture, after the program was last read, is saved where it now stands.
void TestProjectIO::saveTakesAnEditNoMarkSaw()
{
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(projectDocument(sampleScripts())));
    QVERIFY(!f.pane->document()->program().scripts.isEmpty());
    const QList<ZVBlockBase *> stacks = f.pane->topLevelBlocks();
    QVERIFY(!stacks.isEmpty());
    stacks.first()->setPos(1234, 567);
    QByteArray saved;
    QVERIFY(f.pane->saveProject(saved));
    bool found = false;
    for (const QJsonValue &script : QJsonDocument::fromJson(saved).object().value(QStringLiteral("Scripts")).toArray())
        found = found || (script.toArray().at(0).toDouble() == 1234 && script.toArray().at(1).toDouble() == 567);
    QVERIFY2(found, saved.left(400).constData());
}

void TestProjectIO::archiveOpensInPython()
{
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(projectDocument(sampleScripts())));
    const QString path = m_dir.filePath(QStringLiteral("studio.zvj"));
    QVERIFY(ProjectIO(f.pane).saveProjectFile(path, QByteArrayLiteral("{\"actions\":[]}")));
    QByteArray program;
    QVERIFY(f.pane->saveProject(program));

    const QString script = QStringLiteral(
        "import sys, zipfile, hashlib\n"
        "z = zipfile.ZipFile(sys.argv[1])\n"
        "assert z.testzip() is None\n"
        "print(','.join(z.namelist()))\n"
        "print(hashlib.sha1(z.read('tessera.json')).hexdigest())\n"
        "print(z.read('action.json').decode())\n");
    const QStringList lines = runPython(script, {path}).split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), QStringLiteral("tessera.json,action.json"));
    QCOMPARE(lines.value(1), QString::fromLatin1(QCryptographicHash::hash(program, QCryptographicHash::Sha1).toHex()));
    QCOMPARE(lines.value(2), QStringLiteral("{\"actions\":[]}"));
}

void TestProjectIO::refusedDocumentLeavesProgram_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("message");

    auto doc = [](const QJsonObject &p_extra) {
        QJsonObject object = QJsonDocument::fromJson(projectDocument(QJsonArray())).object();
        for (auto it = p_extra.begin(); it != p_extra.end(); ++it)
            object.insert(it.key(), it.value());
        return QJsonDocument(object).toJson();
    };
    QTest::newRow("newer version") << doc({{"Version", "4"}}) << "该版本软件不支持新版本文件,请升级软件";
    QTest::newRow("edition case") << doc({{"Edition", "Standard"}}) << "该文件不是标准版";
    QTest::newRow("unsupported type")
        << doc({{"Controller", CommonHelper::controllerTypeName(4)}}) << "软件控制器类型与文件的不一致,请切换软件当前控制器类型";
    QTest::newRow("unknown type name") << doc({{"Controller", "no-such-robot"}})
                                       << "软件控制器类型与文件的不一致,请切换软件当前控制器类型";
    // Ten icon blocks (values, a loop's mouth) that the stacked style would build without
    // their slots: saved again they would come back as seven, their values gone.
    const QJsonArray iconStack{
        QJsonArray{"hori_mainmodule", testId(21)},
        QJsonArray{"hori_action_move_forward_time", testId(22), "2.5"},
        QJsonArray{"hori_action_move_speed", testId(23), "motor_speed_2"},
        QJsonArray{"hori_control_for", testId(24), "3",
                   QJsonArray{QJsonArray{"hori_action_motor_cw_time", testId(25), "1.5", "B"},
                              QJsonArray{"hori_av_light", testId(26), "C", "light_color_green"},
                              QJsonArray{"hori_control_wait", testId(27), "0.5"}}},
        QJsonArray{"hori_control_forever", testId(28),
                   QJsonArray{QJsonArray{"hori_action_move_forward", testId(29)},
                              QJsonArray{"hori_action_move_stop", testId(30)}}}};
    QTest::newRow("icon blocks") << doc({{"Scripts", one(QJsonArray{100, 100, iconStack})}})
                                 << "该文件使用图标积木,当前积木样式无法打开";
    // One block deeper than the view can show: refused before a block is built.
    QJsonArray deep;
    for (int i = 0; i <= MainThreadStack::maxNesting(); ++i)
        deep.append(QJsonArray{"controlWait", testId(i + 2), "0.5"});
    QTest::newRow("stack too deep") << doc({{"Scripts", one(QJsonArray{40, 40, deep})}})
                                    << QStringLiteral("该文件中的积木串过长(超过%1块),无法打开")
                                               .arg(MainThreadStack::maxNesting());
    // Counted before a block is built: one block more than a file may bring, over stacks
    // none of which is too deep, and the hundred thousand comments that would not open.
    QTest::newRow("too many blocks") << countedDocument(11, 9091, 0)
                                     << QStringLiteral("该文件中的积木过多(超过%1块),无法打开")
                                                .arg(ProjectFormat::kMaxBlocks);
    QTest::newRow("too many comments") << countedDocument(1, 1, 100000)
                                       << QStringLiteral("该文件中的注释过多(超过%1个),无法打开")
                                                  .arg(ProjectFormat::kMaxComments);
    QTest::newRow("not json") << QByteArray("this is no project") << "加载文件失败";
    QTest::newRow("empty") << QByteArray() << "加载文件失败";
}

void TestProjectIO::refusedDocumentLeavesProgram()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, message);
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(projectDocument(sampleScripts())));
    f.pane->addComment(nullptr, 50, 60);
    const QString before = programState(f.pane);
    const int history = f.pane->undoStack()->count();
    const int type = f.pane->document()->controllerType();

    QVERIFY(!f.pane->loadProject(document));
    QCOMPARE(f.criticals, QStringList{QStringLiteral("错误|") + message});
    QCOMPARE(programState(f.pane), before);
    QCOMPARE(f.pane->undoStack()->count(), history);
    QCOMPARE(f.pane->document()->controllerType(), type);
}

void TestProjectIO::arraysShapeDecidesVersion_data()
{
    QTest::addColumn<QJsonValue>("version");
    QTest::newRow("text 3") << QJsonValue("3");
    QTest::newRow("number 3") << QJsonValue(3);
    QTest::newRow("number 2") << QJsonValue(2);
    QTest::newRow("text 2") << QJsonValue("2");
    QTest::newRow("text 0") << QJsonValue("0");
}

// Arrays with ids are read with their ids whatever "Version" says.
void TestProjectIO::arraysShapeDecidesVersion()
{
    QFETCH(QJsonValue, version);
    QJsonObject object = QJsonDocument::fromJson(projectDocument(sampleScripts())).object();
    object.insert(QStringLiteral("Version"), version);
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(QJsonDocument(object).toJson()));
    ZVBlockBase *wait = ZVBlockBase::blockById(testId(2));
    QVERIFY(wait && wait->scene() == f.pane->scene());
    QCOMPARE(wait->args().size(), 1);
    QCOMPARE(wait->argAt(0)->value().toString(), QStringLiteral("3"));
}

// A number 3 over arrays without ids: blocks, the comment and the free code all come back.
void TestProjectIO::numericVersionOverOldArraysKeepsAll()
{
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(readFile(corpusPath(QStringLiteral("numericversion.json")))));
    ZVBlockBase *top = findTop(f.pane, QStringLiteral("event_press_start"));
    QVERIFY(top);
    QCOMPARE(top->pos(), QPointF(200, 220));
    ZVBlockBase *wait = top->nextBlock();
    QVERIFY(wait && wait->opcode() == QLatin1String("controlWait"));
    QCOMPARE(wait->argAt(0)->value().toString(), QStringLiteral("5"));
    ZVBlockBase *loop = wait->nextBlock();
    QVERIFY(loop && loop->opcode() == QLatin1String("controlFor") && loop->subStack1());
    QVERIFY(dynamic_cast<ZVBlockBase *>(loop->subStack1()->args().value(0)));
    ZVBlockBase *code = loop->nextBlock();
    QVERIFY(code && code->opcode() == QLatin1String("proc_code"));
    QVERIFY(blockStackToJsonText(code).contains(QStringLiteral("free_code();")));
    f.pane->refreshItemLists();
    QCOMPARE(f.pane->comments().size(), 1);
    QCOMPARE(f.pane->comments().first()->text(), QStringLiteral("inside the loop"));
    QVERIFY(f.pane->comments().first()->block());
}

void TestProjectIO::corpusDocumentsDecodeOrRefuse_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("programName");
    QTest::newRow("GB18030") << "gb18030.json" << QString::fromUtf8("巡线\xf0\xa0\x80\x80小车");
    QTest::newRow("no code page decodes it") << "undecodable.json" << QString();
    QTest::newRow("array root") << "arrayroot.json" << QString();
}

// What opens opens whole; what cannot be read is refused and the open program stays.
void TestProjectIO::corpusDocumentsDecodeOrRefuse()
{
    QFETCH(QString, file);
    QFETCH(QString, programName);
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(projectDocument(sampleScripts())));
    const QString before = programState(f.pane);
    const bool opened = openProject(f.pane, corpusPath(file), nullptr);
    QCOMPARE(opened, !programName.isEmpty());
    if (opened) {
        QCOMPARE(f.pane->document()->programName(), programName);
        QByteArray saved;
        f.pane->saveProject(saved);
        QVERIFY(!saved.contains("\xef\xbf\xbd"));
    } else {
        QCOMPARE(f.criticals, QStringList{QStringLiteral("错误|加载文件失败")});
        QCOMPARE(programState(f.pane), before);
    }
}

void TestProjectIO::fullDiskSaveKeepsProject_data()
{
    QTest::addColumn<qint64>("freeBytes");
    QTest::newRow("0 bytes free") << qint64(0);
    QTest::newRow("8 KB free") << qint64(8192);
}

// On a full disk the save fails, the good file stays and the edits stay undoable.
void TestProjectIO::fullDiskSaveKeepsProject()
{
    QFETCH(qint64, freeBytes);
    SmallTmpfs disk(96 * 1024, freeBytes);
    if (!disk.skipReason().isEmpty())
        QSKIP(qPrintable(disk.skipReason()));
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(projectDocument(sampleScripts())));
    const QString scratch = m_dir.filePath(QStringLiteral("good.zvj"));
    QVERIFY(ProjectIO(f.pane).saveProjectFile(scratch, ProjectIO::newActionDocument()));
    const QByteArray good = readFile(scratch);
    QVERIFY(disk.place(QStringLiteral("project.zvj"), good, freeBytes));

    f.pane->addComment(nullptr, 10, 10);
    QByteArray noise(30000, Qt::Uninitialized);
    for (char &c : noise)
        c = char(QRandomGenerator::global()->bounded(256));
    QVERIFY(!ProjectIO(f.pane).saveProjectFile(disk.filePath(QStringLiteral("project.zvj")), noise));
    QCOMPARE(readFile(disk.filePath(QStringLiteral("project.zvj"))), good);
    QCOMPARE(f.pane->undoStack()->count(), 1);
}

// The document owns the type; the studio-wide profile follows each change once, announced.
void TestProjectIO::profileFollowsTheDocumentsType()
{
    CanvasFixture f;
    CommonHelper *profile = CommonHelper::instance();
    auto restore = qScopeGuard([profile] { profile->setControllerType(1, false); });
    QSignalSpy announced(profile, &CommonHelper::controllerTypeChanged);
    f.pane->document()->setControllerType(16);
    QCOMPARE(profile->controllerType(), 16);
    QVERIFY(f.pane->loadProject(R"({"Controller":"Brontel_Module7"})"));
    QCOMPARE(profile->controllerType(), 2);
    QCOMPARE(announced.count(), 2);
    QCOMPARE(announced.at(1).at(0).toInt(), 2);
}

void TestProjectIO::missingKeysMeanVersionOneTypeOne()
{
    CanvasFixture f;
    CommonHelper::instance()->setControllerType(2, false);
    const QByteArray bare = R"({"Scripts":[[10,20,[["controlWait","7"]]]]})";
    QVERIFY(f.pane->loadProject(bare));
    QCOMPARE(f.pane->document()->controllerType(), 1);
    QCOMPARE(CommonHelper::instance()->controllerType(), 1);
    bool found = false;
    for (ZVBlockBase *top : f.pane->scripts())
        if (top->opcode() == QLatin1String("controlWait"))
            found = top->argAt(0) && top->argAt(0)->value().toString() == QLatin1String("7");
    QVERIFY(found);
}

void TestProjectIO::controllerAliasesOnSave()
{
    CanvasFixture f;
    f.pane->document()->setControllerType(6);
    QByteArray bytes;
    f.pane->saveProject(bytes);
    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
    QCOMPARE(object.value(QStringLiteral("Controller")).toString(), CommonHelper::controllerTypeName(1));
    QCOMPARE(object.value(QStringLiteral("Version")).toString(), QStringLiteral("3"));
    QCOMPARE(object.value(QStringLiteral("Edition")).toString(), QStringLiteral("standard"));
    QCOMPARE(object.value(QStringLiteral("Company")).toString(), QStringLiteral("ZelvoRine"));
}

void TestProjectIO::gbkDocumentParses()
{
    QJsonObject object = QJsonDocument::fromJson(projectDocument(sampleScripts())).object();
    object.insert(QStringLiteral("programName"), QStringLiteral("巡线小车"));
    const QString text = QString::fromUtf8(QJsonDocument(object).toJson());
    const QByteArray gbk = QTextCodec::codecForName("GBK")->fromUnicode(text);
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(gbk));
    QCOMPARE(f.pane->document()->programName(), QStringLiteral("巡线小车"));
}

void TestProjectIO::versionTwoDocumentLoads()
{
    const QByteArray document = R"({
        "Version": "2", "Controller": "", "Edition": "standard",
        "Scripts": [[200, 220, [["controlWait", "4"], ["controlFor", "2", [["controlWait", ["+", "1", "2"]]]]]]],
        "scriptComments": [[10, 20, 200, 120, true, 2, "inside the loop"]]
    })";
    QJsonObject object = QJsonDocument::fromJson(document).object();
    object.insert(QStringLiteral("Controller"), CommonHelper::controllerTypeName(2));
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(QJsonDocument(object).toJson()));
    QCOMPARE(f.pane->document()->controllerType(), 2);
    ZVBlockBase *top = nullptr;
    for (ZVBlockBase *script : f.pane->scripts())
        if (script->opcode() == QLatin1String("controlWait"))
            top = script;
    QVERIFY(top);
    QCOMPARE(top->pos(), QPointF(200, 220));
    QCOMPARE(top->id().size(), 32);
    ZVBlockBase *loop = top->nextBlock();
    QVERIFY(loop && loop->subStack1());
    QVERIFY(dynamic_cast<ZVBlockBase *>(loop->subStack1()->args().value(0)));
    QCOMPARE(f.pane->comments().size(), 1);
    QCOMPARE(f.pane->comments().first()->block(), loop->subStack1());
    QCOMPARE(f.pane->comments().first()->text(), QStringLiteral("inside the loop"));
    CommonHelper::instance()->setControllerType(1, false);
}

void TestProjectIO::savingTwiceIsByteIdentical()
{
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(projectDocument(sampleScripts())));
    QByteArray first;
    QByteArray second;
    f.pane->saveProject(first);
    f.pane->saveProject(second);
    QCOMPARE(first, second);
    // And the document read back writes the same bytes.
    CanvasFixture g;
    QVERIFY(g.pane->loadProject(first));
    QByteArray third;
    g.pane->saveProject(third);
    QCOMPARE(third, first);
}

void TestProjectIO::commentsComeBackAttached()
{
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(projectDocument(sampleScripts())));
    ZVBlockBase *inner = ZVBlockBase::blockById(testId(4));
    f.pane->addComment(inner, 0, 0);
    f.pane->addComment(nullptr, 700, 500);
    QByteArray bytes;
    f.pane->saveProject(bytes);

    CanvasFixture g;
    QVERIFY(g.pane->loadProject(bytes));
    g.pane->refreshItemLists();
    QCOMPARE(g.pane->comments().size(), 2);
    int attached = 0;
    for (TesseraComment *comment : g.pane->comments()) {
        if (comment->block()) {
            QCOMPARE(comment->block()->id(), testId(4));
            ++attached;
        } else {
            QCOMPARE(comment->scene(), g.pane->scene());
        }
    }
    QCOMPARE(attached, 1);
}

// The triangle of a comment, clicked on the canvas, folds it to its header with the
// first line as title; the file keeps the unfolded size and the folded state.
void TestProjectIO::foldedCommentSavesItsUnfoldedSize()
{
    CanvasFixture f;
    const QJsonArray start = one(QJsonArray{"controlWait", testId(1), "1"});
    const QJsonArray comments = one(QJsonArray{testId(8), 700, 300, 240, 180, true, -1, "first line\nsecond"});
    QVERIFY(f.pane->loadProject(projectDocument(one(QJsonArray{100, 100, start}), comments)));
    f.pane->refreshItemLists();
    QCOMPARE(f.pane->comments().size(), 1);
    TesseraComment *note = f.pane->comments().first();
    QCOMPARE(note->boundingRect().size(), QSizeF(240, 180));
    auto clickTriangle = [&] {
        const QPointF at = note->mapToScene(QPointF(8, 8));
        f.press(at);
        f.release(at);
    };
    auto savedComment = [&] {
        QByteArray bytes;
        f.pane->saveProject(bytes);
        return QJsonDocument::fromJson(bytes).object().value(QStringLiteral("scriptComments")).toArray().at(0).toArray();
    };
    clickTriangle();
    QVERIFY(!note->isExpanded());
    QCOMPARE(note->boundingRect().size(), QSizeF(240, 19));
    QCOMPARE(note->title(), QStringLiteral("first line"));
    const QJsonArray folded = savedComment();
    QCOMPARE(folded.size(), 8);
    QCOMPARE(folded.at(3).toInt(), 240);
    QCOMPARE(folded.at(4).toInt(), 180);
    QCOMPARE(folded.at(5), QJsonValue(false));
    QCOMPARE(folded.at(7).toString(), QStringLiteral("first line\nsecond"));

    // Read back, it shows folded and unfolds to the saved size.
    QVERIFY(f.pane->loadProject(projectDocument(one(QJsonArray{100, 100, start}), one(folded))));
    f.pane->refreshItemLists();
    QCOMPARE(f.pane->comments().size(), 1);
    note = f.pane->comments().first();
    QVERIFY(!note->isExpanded());
    clickTriangle();
    QVERIFY(note->isExpanded());
    QCOMPARE(note->boundingRect().size(), QSizeF(240, 180));
    QCOMPARE(savedComment().at(5), QJsonValue(true));
}

void TestProjectIO::commentSizesStayOnTheCanvas_data()
{
    QTest::addColumn<QJsonArray>("stored");
    QTest::addColumn<QJsonArray>("saved");
    QTest::newRow("height 1.1e17") << QJsonArray{10, 20, 200, 1.1e17, true} << QJsonArray{10, 20, 200, 90000, true};
    QTest::newRow("folded, width 1e17") << QJsonArray{10, 20, 1e17, 150, false}
                                        << QJsonArray{10, 20, 90000, 150, false};
    QTest::newRow("negative sides") << QJsonArray{10, 20, -5e9, -1e17, true} << QJsonArray{10, 20, 0, 0, true};
    QTest::newRow("position far out") << QJsonArray{-1e17, 3e10, 200, 120, true}
                                      << QJsonArray{-90000, 90000, 200, 120, true};
    QTest::newRow("no numbers") << QJsonArray{qQNaN(), qQNaN(), qQNaN(), qQNaN(), true}
                                << QJsonArray{0, 0, 200, 120, true};
}

// Sizes beyond any canvas are held to its largest side before they are made ints, on
// the way in from a document and from a comment's own array form.
void TestProjectIO::commentSizesStayOnTheCanvas()
{
    QFETCH(QJsonArray, stored);
    QFETCH(QJsonArray, saved);
    QJsonArray array = stored;
    array << -1 << QStringLiteral("note");
    std::unique_ptr<TesseraComment> direct(TesseraComment::fromJson(array));
    QCOMPARE(QJsonArray::fromVariantList(direct->toJson().toVariantList().mid(0, 5)), saved);

    if (std::isnan(stored.at(0).toDouble()))
        return; // no document holds a NaN
    CanvasFixture f;
    QJsonArray entry{testId(9)};
    for (const QJsonValue &value : array)
        entry << value;
    QVERIFY(f.pane->loadProject(projectDocument(sampleScripts(), one(entry))));
    QByteArray bytes;
    f.pane->saveProject(bytes);
    const QJsonArray written =
            QJsonDocument::fromJson(bytes).object().value(QStringLiteral("scriptComments")).toArray().at(0).toArray();
    QCOMPARE(QJsonArray::fromVariantList(written.toVariantList().mid(1, 5)), saved);
}

void TestProjectIO::failedSaveReportsAndKeepsHistory()
{
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(projectDocument(sampleScripts())));
    f.pane->addComment(nullptr, 10, 10);
    const QString blocker = m_dir.filePath(QStringLiteral("plainfile"));
    writeFile(blocker, "x");
    QVERIFY(!ProjectIO(f.pane).saveProjectFile(blocker + QStringLiteral("/inside.zvj"), QByteArray()));
    QCOMPARE(f.pane->undoStack()->count(), 1);
    QVERIFY(ProjectIO(f.pane).saveProjectFile(m_dir.filePath(QStringLiteral("ok.zvj")), QByteArray()));
    QCOMPARE(f.pane->undoStack()->count(), 0);
}

void TestProjectIO::saveReplacesWholeFile()
{
    const QString path = m_dir.filePath(QStringLiteral("replace.zvj"));
    writeFile(path, QByteArray(200000, 'z'));
    CanvasFixture f;
    QVERIFY(ProjectIO(f.pane).saveProjectFile(path, QByteArrayLiteral("[]")));
    const QByteArray written = readFile(path);
    QVERIFY(written.size() < 200000);
    QVERIFY(ProjectIO::isZipFile(path));
    QByteArray program;
    QByteArray actions;
    QVERIFY(ProjectIO::unzipProject(path, program, actions));
    QCOMPARE(actions, QByteArrayLiteral("[]"));
    // No temporary file is left beside it.
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("replace.zvj*")}, QDir::Files).size(), 1);
}

void TestProjectIO::fileValuesCostBoundedMemory_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<bool>("opens");
    auto comment = [](double p_side) {
        return projectDocument(sampleScripts(),
                               one(QJsonArray{testId(9), 0, 0, p_side, p_side, true, -1, QStringLiteral("big")}));
    };
    QTest::newRow("comment 20000 x 20000") << comment(20000) << true;
    QTest::newRow("comment as large as the canvas") << comment(90000) << true;
    QTest::newRow("100,000 comments") << countedDocument(1, 1, 100000) << false;
}

// What a file's numbers and counts make the canvas build and paint stays small: the
// canvas shows a comment of any size it keeps, shadow and all, and many comments are
// refused before one is built.
void TestProjectIO::fileValuesCostBoundedMemory()
{
    QFETCH(QByteArray, document);
    QFETCH(bool, opens);
    // Far above what either takes, far below a picture of a large comment (1.6 GB).
    constexpr qint64 kMostGrowth = 400ll << 20;
    CanvasFixture f;
    QCoreApplication::processEvents();
    if (!markPeakMemory() || memoryFigure("VmHWM:") < 0)
        QSKIP("this system keeps no peak memory mark");
    const qint64 before = memoryFigure("VmRSS:");
    QCOMPARE(f.pane->loadProject(document), opens);
    if (opens) {
        f.pane->refreshItemLists();
        QCOMPARE(f.pane->comments().size(), 1);
        TesseraComment *comment = f.pane->comments().first();
        const QPointF inside = comment->mapToScene(QPointF(5000, 5000));
        f.pane->centerOn(inside);
        const QImage view = f.pane->viewport()->grab().toImage();
        // The body is painted in its colour where the view shows it.
        QCOMPARE(view.pixel(f.viewPoint(inside)), QColor(255, 255, 210).rgb());
    }
    const qint64 growth = memoryFigure("VmHWM:") - before;
    QVERIFY2(growth < kMostGrowth, qPrintable(QStringLiteral("grew by %1 MB").arg(growth >> 20)));
}

// A program the reader would refuse, here one whose indented document is larger than a
// reader takes, is not written: the old file stays, the reason is given and the
// history is kept.
void TestProjectIO::unreadableProgramIsNotSaved()
{
    // Loops in loops as deep as a document nests, and in the innermost a column of waits:
    // every line of theirs is indented by thousands of blanks once written out.
    constexpr int kLoops = 480;
    constexpr int kWaits = 4000;
    QJsonArray inner;
    for (int i = 0; i < kWaits; ++i)
        inner.append(QJsonArray{QStringLiteral("controlWait"), testId(10000 + i), "0.5"});
    for (int i = 0; i < kLoops; ++i)
        inner = one(QJsonArray{QStringLiteral("controlForever"), testId(20000 + i), inner});
    const QByteArray document = QJsonDocument(QJsonDocument::fromJson(projectDocument(one(QJsonArray{40, 40, inner})))
                                                      .object())
                                        .toJson(QJsonDocument::Compact);
    QVERIFY(document.size() < ProjectIO::kMaxEntrySize / 64);

    CanvasFixture f;
    QVERIFY(f.pane->loadProject(document));
    f.pane->addComment(nullptr, 10, 10);
    const int history = f.pane->undoStack()->count();
    QVERIFY(history > 0);
    const QString path = m_dir.filePath(QStringLiteral("kept.zvj"));
    const QByteArray old = writeFile(path, "the old project");
    ProjectIO writer(f.pane);
    QVERIFY(!writer.saveProjectFile(path, ProjectIO::newActionDocument()));
    QCOMPARE(writer.errorText(), QStringLiteral("程序太大,保存后无法再打开,文件没有保存"));
    QCOMPARE(readFile(path), old);
    QCOMPARE(f.pane->undoStack()->count(), history);
    QByteArray written;
    QVERIFY(f.pane->saveProject(written));
    QVERIFY(written.size() > ProjectIO::kMaxEntrySize);
}

QTEST_MAIN(TestProjectIO)
void TestProjectIO::reopeningDropsTheOldProgramLater()
{
    const QByteArray document = R"({
        "Version": "3", "Edition": "standard",
        "Scripts": [[200, 220, [["controlWait", "0000000000000000000000000000abc1", "4"], ["controlFor", "0000000000000000000000000000abc2", "2", [["controlWait", "0000000000000000000000000000abc3", ["+", "0000000000000000000000000000abc4", "1", "2"]]]]]]],
        "scriptComments": [[10, 20, 200, 120, true, 2, "inside the loop"]]
    })";
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(document));
    QPointer<ZVBlockBase> old = ZVBlockBase::blockById(QStringLiteral("0000000000000000000000000000abc3"));
    QVERIFY(old);
    const int blocks = ZVBlockBase::collectAllBlocks(f.pane->scripts()).size();
    // A pop-up left open on the canvas, outside the scripts.
    QPointer<QGraphicsTextItem> popup = new QGraphicsTextItem(QStringLiteral("an open pop-up"));
    f.pane->scene()->addItem(popup);
    QCOMPARE(TesseraComment::allComments().size(), 1);

    QVERIFY(f.pane->loadProject(document));
    // The pop-up and the old comment go at once ...
    QVERIFY(!popup);
    QCOMPARE(TesseraComment::allComments().size(), 1);
    QCOMPARE(TesseraComment::allComments().constFirst()->scene(), f.pane->scene());
    // ... the old blocks are out of the view and out of the lookup at once ...
    QVERIFY(old);
    QVERIFY(old->scene() != f.pane->scene());
    ZVBlockBase *fresh = ZVBlockBase::blockById(QStringLiteral("0000000000000000000000000000abc3"));
    QVERIFY(fresh && fresh != old.data() && fresh->scene() == f.pane->scene());
    QCOMPARE(ZVBlockBase::collectAllBlocks(f.pane->scripts()).size(), blocks);
    QCOMPARE(f.pane->comments().size(), 1);
    // ... and deleted on the idle turns after.
    QTRY_VERIFY(!old);
    QCOMPARE(f.pane->findChild<SceneRetirer *>()->pending(), 0);

    // Cleared with its pieces still waiting: the canvas going deletes them.
    old = ZVBlockBase::blockById(QStringLiteral("0000000000000000000000000000abc3"));
    f.pane->clear();
    QVERIFY(!ZVBlockBase::blockById(QStringLiteral("0000000000000000000000000000abc3")));
    QCOMPARE(ZVBlockBase::collectAllBlocks(f.pane->scripts()).size(), 1);
    delete f.pane;
    f.pane = nullptr;
    QVERIFY(!old);
}

void TestProjectIO::deletingWaitsForTheBuildToEnd()
{
    // The old scene retired as a build starts that outlasts the first turn's delay: the
    // new program is painted before anything of the old one goes.
    SceneRetirer retirer;
    auto *scene = new QGraphicsScene();
    auto *root = new QGraphicsRectItem(0, 0, 10, 10);
    scene->addItem(root);
    QPointer<QGraphicsTextItem> held = new QGraphicsTextItem(QStringLiteral("old"), root);
    retirer.retire(scene, root);
    QTest::qSleep(120);
    retirer.holdNextTurn();
    QCoreApplication::processEvents();
    QVERIFY(held);
    QCOMPARE(retirer.pending(), 1);
    QTRY_COMPARE(retirer.pending(), 0);
    QVERIFY(!held);
}

#include "tst_projectio.moc"

void TestProjectIO::longStackRoundTrips()
{
    // Each block of a stack hangs under the one above: a walk down a stack of this
    // length that recurses per block, or looks at every block above each, fails here.
    constexpr int kBlocks = kLongStack;
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(longStackDocument(kBlocks)));
    QCoreApplication::processEvents();
    QList<ZVBlockBase *> tops = f.pane->scripts();
    QCOMPARE(tops.size(), 1);
    QCOMPARE(ZVBlockBase::collectAllBlocks(tops).size(), kBlocks);
    ZVBlockBase *bottom = tops.first()->bottomBlock();
    QCOMPARE(bottom->id(), testId(kBlocks));
    QVERIFY(bottom->scenePos().y() > kBlocks * 10);

    QByteArray first;
    QVERIFY(f.pane->saveProject(first));
    // Opened again over itself, the old stack is deleted, and the reopened one saves the same bytes.
    QVERIFY(f.pane->loadProject(first));
    f.pane->findChild<SceneRetirer *>()->finish();
    QCoreApplication::processEvents();
    QByteArray second;
    QVERIFY(f.pane->saveProject(second));
    QCOMPARE(second, first);

    const int loops = (kBlocks - 1) / 4;
    const Program &program = f.pane->document()->program();
    const QString c = blockCode().genProgram(program, f.pane->document()->variables());
    QCOMPARE(c.count(QStringLiteral("for(int i=0;i<3;++i)")), loops);
    QCOMPARE(c.count(QStringLiteral("wait(0.5);")), loops + 1);
    const QString python = PythonCode().genProgram(program, f.pane->document()->variables());
    QCOMPARE(python.count(QStringLiteral("for i in range(3):")), loops);
    f.pane->clear();
    f.pane->findChild<SceneRetirer *>()->finish();
}


// A stack as deep as the studio must show, shown: painted at the top and as far down
// as the canvas reaches, hovered and clicked there, dragged off there with the rest
// below and its top dropped on the palette, both undone, and saved as it was opened.
void TestProjectIO::longStackShowsInTheView()
{
    constexpr int kBlocks = kLongStack;
    QVERIFY(MainThreadStack::maxNesting() >= kBlocks);
    QJsonArray stack;
    for (int i = 0; i < kBlocks; ++i)
        stack.append(QJsonArray{QStringLiteral("controlWait"), testId(i + 2), "0.5"});
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(projectDocument(one(QJsonArray{40, 40, stack}))));
    QByteArray opened;
    QVERIFY(f.pane->saveProject(opened));
    ZVBlockBase *top = ZVBlockBase::blockById(testId(2));
    QVERIFY(top);
    // The lowest block the canvas scrolls to, tens of thousands of blocks above the bottom.
    ZVBlockBase *far = top;
    for (qreal y = top->scenePos().y(); y + 600 < f.pane->sceneRect().bottom(); y += far->pos().y())
        far = far->nextBlock();
    QVERIFY(ZVBlockBase::collectAllBlocks({far}).size() > kBlocks / 2);

    // A block's left edge is painted in its fill colour; the canvas left of the stack is not.
    auto shows = [&](ZVBlockBase *p_block) {
        f.pane->centerOn(p_block);
        QCoreApplication::processEvents();
        const QImage view = f.pane->viewport()->grab().toImage();
        const QPointF edge = p_block->mapToScene(QPointF(4, p_block->boundingRect().height() / 2));
        const QRgb block = view.pixel(f.viewPoint(edge));
        const QRgb beside = view.pixel(f.viewPoint(edge - QPointF(30, 0)));
        return block != beside && block == p_block->outline()->fillColor().rgb();
    };
    QVERIFY(shows(top));
    QVERIFY(shows(far));
    const QPointF grip = far->scenePos() + QPointF(4, 4);
    f.mouse(QEvent::MouseMove, grip, Qt::NoButton, Qt::NoButton);
    f.press(grip);
    f.release(grip);
    QCOMPARE(f.pane->undoStack()->count(), 0);

    ZVBlockBase *above = static_cast<ZVBlockBase *>(far->parentItem());
    f.dragBlock(far, far->scenePos() + QPointF(300, 0));
    QCOMPARE(f.pane->scripts().size(), 3); // with the start hat
    QCOMPARE(far->parentItem()->type(), int(StackHolder::Type));
    QVERIFY(shows(far));
    f.pane->undoStack()->undo();
    QCOMPARE(far->parentItem(), above);

    f.pane->centerOn(top);
    const QPointF topGrip = top->scenePos() + QPointF(4, 4);
    f.press(topGrip);
    f.moveTo(topGrip + QPointF(1, 1));
    f.dragImage = QRect(20, 20, 40, 40);
    f.moveTo(topGrip + QPointF(40, 40));
    f.release(topGrip + QPointF(40, 40));
    f.dragImage = QRect(5000, 5000, 10, 10);
    QVERIFY(!ZVBlockBase::blockById(testId(2)));
    f.pane->undoStack()->undo();
    top = ZVBlockBase::blockById(testId(2));
    QVERIFY(top);
    QCOMPARE(ZVBlockBase::collectAllBlocks({top}).size(), kBlocks);
    QVERIFY(shows(top));

    QByteArray saved;
    QVERIFY(f.pane->saveProject(saved));
    QCOMPARE(saved, opened);
    f.pane->clear();
    f.pane->findChild<SceneRetirer *>()->finish();
}
