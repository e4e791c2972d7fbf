#include "canvastestsupport.h"

#include "blockargbase.h"
#include "blockargeditcommand.h"
#include "blockmenus.h"
#include "clipboard.h"
#include "commonhelper.h"

#include <QUndoStack>

namespace {

QByteArray program()
{
    const QJsonArray stack{QJsonArray{"controlWait", testId(1), "1"}, QJsonArray{"controlWait", testId(2), "2"},
                           QJsonArray{"controlWait", testId(3), "3"}};
    const QJsonArray definition = one(QJsonArray{"procDef", testId(9), "walk %n", QJsonArray{"steps"},
                                                 QJsonArray{"1"}, false});
    return projectDocument(QJsonArray{QJsonArray{100, 100, stack}, QJsonArray{600, 100, definition}});
}

ZVBlockBase *byId(int p_id)
{
    return ZVBlockBase::blockById(testId(p_id));
}

} // namespace

class TestClipboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initCanvasForTest(); }
    void mimeKeys();
    void blockMenuEntries_data();
    void blockMenuEntries();
    void copyPasteDuplicatesWithComments();
    void refusedClipboard_data();
    void refusedClipboard();
    void menuDeleteIsOneUndoableStep_data();
    void menuDeleteIsOneUndoableStep();
};

void TestClipboard::mimeKeys()
{
    QCOMPARE(projectMimeType, QStringLiteral("/project"));
    QCOMPARE(ledMatrixMimeType, QStringLiteral("/led-matrix"));
    ClipBoard::instance()->setData(ledMatrixMimeType, QStringLiteral("0x0,0x1"));
    QVERIFY(ClipBoard::instance()->hasData(ledMatrixMimeType));
    QVERIFY(!ClipBoard::instance()->hasData(projectMimeType));
    QCOMPARE(ClipBoard::instance()->data(ledMatrixMimeType), QStringLiteral("0x0,0x1"));
}

void TestClipboard::blockMenuEntries_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<bool>("clipboard");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("plain block") << "block" << false
                                 << QStringList{"k_copy_paste", "k_copy", "k_delete", "k_add_comment"};
    QTest::newRow("plain block, clipboard")
        << "block" << true << QStringList{"k_copy_paste", "k_copy", "k_paste", "k_delete", "k_add_comment"};
    QTest::newRow("main hat") << "main" << true << QStringList{"k_paste", "k_add_comment"};
    QTest::newRow("no block") << "none" << false << QStringList{"k_add_comment"};
    QTest::newRow("definition") << "procDef" << true
                                << QStringList{"k_edit", "k_paste", "k_delete", "k_add_comment"};
}

void TestClipboard::blockMenuEntries()
{
    QFETCH(QString, which);
    QFETCH(bool, clipboard);
    QFETCH(QStringList, keys);
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(program()));
    if (clipboard)
        BlockMenus::copyBlocks(byId(2));
    else
        ClipBoard::instance()->setData(QStringLiteral("text/plain"), QStringLiteral("x"));
    ZVBlockBase *block = nullptr;
    if (which == QLatin1String("block"))
        block = byId(2);
    else if (which == QLatin1String("main"))
        block = f.pane->startHat();
    else if (which == QLatin1String("procDef"))
        block = byId(9);
    QCOMPARE(BlockMenus::blockMenuKeys(block), keys);
}

void TestClipboard::copyPasteDuplicatesWithComments()
{
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(program()));
    f.pane->addComment(byId(3), 0, 0);
    const QString before = programState(f.pane);
    const int history = f.pane->undoStack()->count();

    QCursor::setPos(f.pane->viewport()->mapToGlobal(f.viewPoint(QPointF(300, 500))));
    BlockMenus menus(byId(2), nullptr, f.pane);
    menus.onBlockMenuChoice(QStringLiteral("k_copy_paste"));
    QCOMPARE(f.pane->undoStack()->count(), history + 1);

    const QList<ZVBlockBase *> scripts = f.pane->scripts();
    ZVBlockBase *copy = nullptr;
    for (ZVBlockBase *top : scripts)
        if (top->opcode() == QLatin1String("controlWait") && top != byId(1))
            copy = top;
    QVERIFY(copy);
    QVERIFY((copy->pos() - QPointF(300, 500)).manhattanLength() <= 2);
    QVERIFY(copy->id() != testId(2));
    QVERIFY(copy->nextBlock() && !copy->nextBlock()->nextBlock());
    QCOMPARE(copy->argAt(0)->value().toString(), QStringLiteral("2"));
    QCOMPARE(copy->nextBlock()->argAt(0)->value().toString(), QStringLiteral("3"));
    f.pane->refreshItemLists();
    QCOMPARE(f.pane->comments().size(), 2);
    int onCopy = 0;
    for (TesseraComment *comment : f.pane->comments())
        onCopy += comment->block() == copy->nextBlock();
    QCOMPARE(onCopy, 1);

    f.pane->undo();
    QCOMPARE(programState(f.pane), before);
}

void TestClipboard::refusedClipboard_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("not json") << "block, not json" << "拷贝模块失败";
    QTest::newRow("newer version") << R"({"Version":"4","Scripts":[]})" << "拷贝模块失败,版本不兼容";
    QTest::newRow("other edition") << R"({"Edition":"pro","Scripts":[]})" << "拷贝模块失败,版本不兼容";
    QTest::newRow("unsupported controller")
        << QStringLiteral(R"({"Controller":"%1","Scripts":[]})").arg(CommonHelper::controllerTypeName(4))
        << "拷贝模块失败,设备不支持";
}

void TestClipboard::refusedClipboard()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(program()));
    const QString before = programState(f.pane);
    ClipBoard::instance()->setData(projectMimeType, text);
    QString shown;
    QVERIFY(!BlockMenus::pasteBlocks(QPointF(300, 300), &shown));
    QCOMPARE(shown, message);
    QCOMPARE(f.toasts, QStringList{message});
    QCOMPARE(programState(f.pane), before);
    QCOMPARE(f.pane->undoStack()->count(), 0);
}

QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"

void TestClipboard::menuDeleteIsOneUndoableStep_data()
{
    QTest::addColumn<int>("deleted");
    QTest::addColumn<QList<int>>("gone");
    QTest::newRow("C block with its mouth and all below") << 2 << QList<int>{2, 3, 4, 5, 6};
    QTest::newRow("first block in a mouth") << 3 << QList<int>{3, 4, 5};
    QTest::newRow("reporter in a slot") << 4 << QList<int>{4};
    QTest::newRow("last block") << 6 << QList<int>{6};
    QTest::newRow("top of the stack") << 1 << QList<int>{1, 2, 3, 4, 5, 6};
}

void TestClipboard::menuDeleteIsOneUndoableStep()
{
    QFETCH(int, deleted);
    QFETCH(QList<int>, gone);
    QString json = QStringLiteral(
        R"([["controlWait","@1","1"],["controlFor","@2","5",[["controlWait","@3",["+","@4","1","2"]],)"
        R"(["controlWait","@5","3"]]],["controlWait","@6","4"]])");
    for (int i = 6; i >= 1; --i)
        json.replace(QStringLiteral("\"@%1\"").arg(i), QLatin1Char('"') + testId(i) + QLatin1Char('"'));
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(
        projectDocument(one(QJsonArray{200, 100, QJsonDocument::fromJson(json.toUtf8()).array()}))));
    for (int i = 1; i <= 6; ++i)
        QVERIFY2(byId(i), qPrintable(QString::number(i)));
    f.pane->addComment(byId(5), 0, 0);
    // An earlier step that names a block the delete takes with it.
    f.pane->undoStack()->push(new BlockArgEditCommand(testId(5), 0, QStringLiteral("7"), QStringLiteral("3")));
    const QString before = programState(f.pane);
    const int history = f.pane->undoStack()->count();

    BlockMenus menus(byId(deleted), nullptr, f.pane);
    menus.onBlockMenuChoice(QStringLiteral("k_delete"));
    QTRY_VERIFY(!byId(deleted));
    for (int i = 1; i <= 6; ++i)
        QCOMPARE(byId(i) == nullptr, gone.contains(i));
    QCOMPARE(f.pane->undoStack()->count(), history + 1);
    const QString after = programState(f.pane);

    f.pane->undo();
    QCOMPARE(programState(f.pane), before);
    f.pane->undo();
    QVERIFY(byId(5));
    QCOMPARE(byId(5)->argAt(0)->value().toString(), QStringLiteral("3"));
    f.pane->redo();
    f.pane->redo();
    QCOMPARE(programState(f.pane), after);
    f.pane->undo();
    QCOMPARE(programState(f.pane), before);
}
