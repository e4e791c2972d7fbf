/*
 * Exercises the canvas's clipboard and its block and argument menus, from the entries a right
 * click offers to what a copy, paste or delete leaves behind. Each canvas test makes its own
 * CanvasFixture, loads a small JSON program whose blocks carry testId() ids, and acts either by
 * mouse events at scene points or by calling BlockMenus directly. The clipboard is one shared
 * object that outlives a fixture, so a test whose result depends on it first puts known content
 * there. Undo is checked by comparing programState() text from before and after, and by the length
 * or index of the undo stack.
 */
#include "canvastestsupport.h"

#include "blockargbase.h"
#include "blockargeditcommand.h"
#include "blockmenus.h"
#include "clipboard.h"
#include "commonhelper.h"
#include "menu.h"
#include "menuitem.h"
#include "qgraphicstextfield.h"
#include "taskrules.h"
#include "zvblockshapebase.h"

#include <QAbstractEventDispatcher>
#include <QUndoStack>

namespace {

// Two scripts: three wait blocks under one another with ids 1 to 3, and a procedure definition
// with id 9 well to the right, so that a click on one cannot land on the other.
QByteArray program()
{
    // Each wait's value repeats its id number. A copy gets new ids, so the values are what shows
    // which blocks were copied: a copy of block 2 must hold "2" and then "3".
    const QJsonArray stack{QJsonArray{"controlWait", testId(1), "1"}, QJsonArray{"controlWait", testId(2), "2"},
                           QJsonArray{"controlWait", testId(3), "3"}};
    const QJsonArray definition = one(QJsonArray{"procDef", testId(9), "walk %n", QJsonArray{"steps"},
                                                 QJsonArray{"1"}, false});
    return projectDocument(QJsonArray{QJsonArray{100, 100, stack}, QJsonArray{600, 100, definition}});
}

// Looks the block up afresh on each call, so it can be asked after a delete or an undo, when a
// kept pointer could dangle. Null means that no block has the id now, which the delete test relies
// on.
ZVBlockBase *byId(int p_id)
{
    return ZVBlockBase::blockById(testId(p_id));
}

// A right click at a scene point, with the pointer there as a user's would be, and the
// keys of the menu it opens (empty when none opens).
QStringList rightClick(CanvasFixture &p_f, const QPointF &p_scene)
{
    // The real cursor has to be moved as well as the events sent, because a synthetic mouse event
    // does not move it.
    QCursor::setPos(p_f.pane->viewport()->mapToGlobal(p_f.viewPoint(p_scene)));
    p_f.mouse(QEvent::MouseButtonPress, p_scene, Qt::RightButton, Qt::RightButton);
    p_f.mouse(QEvent::MouseButtonRelease, p_scene, Qt::RightButton, Qt::NoButton);
    QStringList keys;
    const QList<Menu *> menus = Menu::openMenus(p_f.pane);
    // With two menus open at once the list stays empty too, so a menu left over from an earlier
    // click fails the caller's comparison instead of mixing its keys in.
    if (menus.size() == 1)
        for (MenuItem *item : menus.first()->items())
            keys << item->key();
    return keys;
}

// A left click on the entry of the open menu.
bool clickEntry(CanvasFixture &p_f, const QString &p_key)
{
    // True needs three things: exactly one open menu, an entry with the key, and no menu left once
    // it was clicked. Without the first two nothing is clicked at all.
    const QList<Menu *> menus = Menu::openMenus(p_f.pane);
    if (menus.size() != 1)
        return false;
    for (MenuItem *item : menus.first()->items()) {
        if (item->key() != p_key)
            continue;
        // The point is taken before the press, since the item may go with its menu during the
        // click.
        const QPointF at = item->sceneBoundingRect().center();
        p_f.press(at);
        p_f.release(at);
        return Menu::openMenus(p_f.pane).isEmpty();
    }
    return false;
}

} // namespace

// Qt Test runs a slot once for each row of the _data slot that shares its name. Every row starts
// the test function anew, and so with a new fixture and an empty history, but with whatever
// clipboard the row before left.
class TestClipboard : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test, and so before any fixture is built.
    void initTestCase() { initCanvasForTest(); }
    void mimeKeys();
    void blockMenuEntries_data();
    void blockMenuEntries();
    void copyPasteDuplicatesWithComments();
    void copyAndPasteByMenuClicks();
    void menuOfClickedBlock_data();
    void menuOfClickedBlock();
    void addCommentByMenuClick_data();
    void addCommentByMenuClick();
    void argumentMenusByClicks();
    void menuOfABlockUndoneAway_data();
    void menuOfABlockUndoneAway();
    void pastedDocuments_data();
    void pastedDocuments();
    void refusedClipboard_data();
    void refusedClipboard();
    void menuDeleteIsOneUndoableStep_data();
    void menuDeleteIsOneUndoableStep();
    void storedNamesTheRulesRefuse_data();
    void storedNamesTheRulesRefuse();
};

// The two keys are compared as literal text, so renaming one cannot go unnoticed. Data stored
// under the matrix key must not make the clipboard claim to hold a project, as that answer decides
// whether paste is offered.
void TestClipboard::mimeKeys()
{
    QCOMPARE(projectMimeType, QStringLiteral("/project"));
    QCOMPARE(ledMatrixMimeType, QStringLiteral("/led-matrix"));
    ClipBoard::instance()->setData(ledMatrixMimeType, QStringLiteral("0x0,0x1"));
    QVERIFY(ClipBoard::instance()->hasData(ledMatrixMimeType));
    QVERIFY(!ClipBoard::instance()->hasData(projectMimeType));
    QCOMPARE(ClipBoard::instance()->data(ledMatrixMimeType), QStringLiteral("0x0,0x1"));
}

// The expected keys are compared in order. Between the two plain block rows only the clipboard
// differs, and k_paste comes or goes with it, in its place between copy and delete.
void TestClipboard::blockMenuEntries_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<bool>("clipboard");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("plain block") << "block" << false
                                 << QStringList{"k_copy_paste", "k_copy", "k_delete", "k_add_comment"};
    QTest::newRow("plain block, clipboard")
        << "block" << true << QStringList{"k_copy_paste", "k_copy", "k_paste", "k_delete", "k_add_comment"};
    // The main hat offers neither copy nor delete, even when there is something to paste.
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
    // The plain text is put there on purpose: a project left by an earlier row would bring k_paste
    // into a menu that is expected without it.
    if (clipboard)
        BlockMenus::copyBlocks(f.pane, byId(2));
    else
        ClipBoard::instance()->setData(QStringLiteral("text/plain"), QStringLiteral("x"));
    // Stays null for the row "none", which asks for the menu of the empty canvas.
    ZVBlockBase *block = nullptr;
    if (which == QLatin1String("block"))
        block = byId(2);
    else if (which == QLatin1String("main"))
        block = f.pane->startHat();
    else if (which == QLatin1String("procDef"))
        block = byId(9);
    QCOMPARE(BlockMenus::blockMenuKeys(f.pane, block), keys);
}

void TestClipboard::copyPasteDuplicatesWithComments()
{
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(program()));
    // Block 3 hangs below block 2, so a copy of block 2 has to bring this comment along.
    f.pane->addComment(byId(3), 0, 0);
    const QString before = programState(f.pane);
    // Counted after the comment was added, since adding one is an undo step of its own.
    const int history = f.pane->undoStack()->count();

    // No position is handed to the menu choice below. The copy is expected where the pointer is,
    // so the pointer is set first.
    QCursor::setPos(f.pane->viewport()->mapToGlobal(f.viewPoint(QPointF(300, 500))));
    BlockMenus menus(f.pane, byId(2), nullptr, f.pane);
    menus.onBlockMenuChoice(QStringLiteral("k_copy_paste"));
    QCOMPARE(f.pane->undoStack()->count(), history + 1);

    const QList<ZVBlockBase *> scripts = f.pane->scripts();
    ZVBlockBase *copy = nullptr;
    // Block 2 hangs under block 1 and is not the top of a script. A wait block at the top of a
    // script that is not block 1 can therefore only be the copy.
    for (ZVBlockBase *top : scripts)
        if (top->opcode() == QLatin1String("controlWait") && top != byId(1))
            copy = top;
    QVERIFY(copy);
    // The pointer's position passes through whole pixels of the view, so the copy may land a
    // little beside the exact scene point.
    QVERIFY((copy->pos() - QPointF(300, 500)).manhattanLength() <= 2);
    QVERIFY(copy->id() != testId(2));
    // Two blocks and no more: the clicked one and the one below it, without block 1 above.
    QVERIFY(copy->nextBlock() && !copy->nextBlock()->nextBlock());
    QCOMPARE(copy->argAt(0)->value().toString(), QStringLiteral("2"));
    QCOMPARE(copy->nextBlock()->argAt(0)->value().toString(), QStringLiteral("3"));
    // The comment list is brought up to date before it is read, here and in the other tests.
    f.pane->refreshItemLists();
    QCOMPARE(f.pane->comments().size(), 2);
    // Two comments in all and one of them on the copy's second block leaves the other for the
    // original, so the comment was duplicated and not moved.
    int onCopy = 0;
    for (TesseraComment *comment : f.pane->comments())
        onCopy += comment->block() == copy->nextBlock();
    QCOMPARE(onCopy, 1);

    // One undo has to take away both blocks and the comment, as they came in one step.
    f.pane->undo();
    QCOMPARE(programState(f.pane), before);
}

// Copy from one right click, paste from another, all through the view: what the
// clipboard holds, where the stack lands and which ids it gets.
void TestClipboard::copyAndPasteByMenuClicks()
{
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(program()));
    f.pane->addComment(byId(3), 0, 0);
    f.pane->refreshItemLists();
    QCOMPARE(f.pane->comments().size(), 1);
    // Kept for two checks: the clipboard carries the comment under this same id, and the pasted
    // comment must have another.
    const QString commentId = f.pane->comments().first()->commentId();
    // Without a project on the clipboard the first menu has no k_paste, which the next comparison
    // expects.
    ClipBoard::instance()->setData(QStringLiteral("text/plain"), QStringLiteral("x"));
    const int history = f.pane->undoStack()->count();

    // Four units in from the block's corner is on the block itself, clear of its number slot. A
    // click on the slot could ask for another menu.
    QCOMPARE(rightClick(f, byId(2)->scenePos() + QPointF(4, 4)),
             (QStringList{"k_copy_paste", "k_copy", "k_delete", "k_add_comment"}));
    QVERIFY(clickEntry(f, QStringLiteral("k_copy")));
    QVERIFY(ClipBoard::instance()->hasData(projectMimeType));
    const QString text = ClipBoard::instance()->data(projectMimeType);
    // A line break, four spaces and a quote occur only in indented JSON, so the text is not the
    // compact form.
    QVERIFY(text.contains(QStringLiteral("\n    \"")));
    const QJsonObject copied = QJsonDocument::fromJson(text.toUtf8()).object();
    QCOMPARE(copied.value("Version").toString(), QStringLiteral("3"));
    QCOMPARE(copied.value("Edition").toString(), QStringLiteral("standard"));
    QCOMPARE(copied.value("programName").toString(), QString());
    QCOMPARE(copied.value("Controller").toString(),
             CommonHelper::controllerTypeName(CommonHelper::instance()->controllerType()));
    const QJsonArray scripts = copied.value("Scripts").toArray();
    QCOMPARE(scripts.size(), 1);
    // The copied block and the one below it, with their own ids; the comment by its
    // index among these two blocks.
    const QJsonArray stack = scripts.at(0).toArray().at(2).toArray();
    QCOMPARE(compact(stack), compact(QJsonArray{QJsonArray{"controlWait", testId(2), "2"},
                                                QJsonArray{"controlWait", testId(3), "3"}}));
    const QJsonArray comments = copied.value("scriptComments").toArray();
    QCOMPARE(comments.size(), 1);
    // In this format a comment's entry begins with its id and has the index of its block at
    // position 6. Block 3 is the second of the two copied blocks, hence index 1.
    QCOMPARE(comments.at(0).toArray().at(0).toString(), commentId);
    QCOMPARE(comments.at(0).toArray().at(6).toInt(), 1);
    // Copying changes nothing on the canvas, so it must leave no undo step.
    QCOMPARE(f.pane->undoStack()->count(), history);

    // Taken after the copy and before the first paste; the two undos at the end have to come back
    // to exactly this state.
    const QString before = programState(f.pane);
    const QPointF at(700, 600);
    // Empty canvas, and the clipboard now holds a project: k_paste appears, but nothing that needs
    // a block does.
    QCOMPARE(rightClick(f, at), (QStringList{"k_paste", "k_add_comment"}));
    QVERIFY(clickEntry(f, QStringLiteral("k_paste")));
    QCOMPARE(f.pane->undoStack()->count(), history + 1);
    ZVBlockBase *copy = nullptr;
    for (ZVBlockBase *top : f.pane->scripts())
        if (top->opcode() == QLatin1String("controlWait") && top != byId(1))
            copy = top;
    QVERIFY(copy && copy->nextBlock());
    QVERIFY2((copy->scenePos() - at).manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2")
                                                                             .arg(copy->scenePos().x())
                                                                             .arg(copy->scenePos().y())));
    // The originals are still on the canvas with their ids, so both pasted blocks need new ones;
    // byId() could not tell them apart otherwise.
    QVERIFY(copy->id() != testId(2) && copy->nextBlock()->id() != testId(3));
    QCOMPARE(copy->nextBlock()->argAt(0)->value().toString(), QStringLiteral("3"));
    f.pane->refreshItemLists();
    QCOMPARE(f.pane->comments().size(), 2);
    TesseraComment *pasted = nullptr;
    for (TesseraComment *comment : f.pane->comments())
        if (comment->block() == copy->nextBlock())
            pasted = comment;
    QVERIFY(pasted);
    QVERIFY(pasted->commentId() != commentId);

    // A second paste makes ids of its own again.
    const QString firstCopy = copy->id();
    // The first paste did not use the clipboard up, so the same entry is offered again.
    QCOMPARE(rightClick(f, QPointF(900, 700)), (QStringList{"k_paste", "k_add_comment"}));
    QVERIFY(clickEntry(f, QStringLiteral("k_paste")));
    int copies = 0;
    for (ZVBlockBase *top : f.pane->scripts())
        if (top->opcode() == QLatin1String("controlWait") && top != byId(1)) {
            ++copies;
            // Every copy but the first must differ from the first copy as well as from block 2. A
            // paste that derived its ids from the clipboard alone would pass the first paste and
            // fail here.
            QVERIFY(top == copy || (top->id() != firstCopy && top->id() != testId(2)));
        }
    QCOMPARE(copies, 2);

    // Two pastes were two steps, so it takes two undos.
    f.pane->undo();
    f.pane->undo();
    QCOMPARE(programState(f.pane), before);
}

// The entries a right click offers, by what it lands on.
void TestClipboard::menuOfClickedBlock_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("keys");
    // The prototype and its parameter are parts of the definition hat, so a click on either gives
    // the definition's menu. The same parameter used in the body is an ordinary reporter and can
    // be copied.
    const QStringList definition{"k_edit", "k_delete", "k_add_comment"};
    QTest::newRow("definition hat") << "procDef" << definition;
    QTest::newRow("prototype") << "prototype" << definition;
    QTest::newRow("prototype parameter") << "parameter" << definition;
    QTest::newRow("parameter in the body")
        << "body parameter" << QStringList{"k_copy_paste", "k_copy", "k_delete", "k_add_comment"};
    // A task hat can be deleted but not copied; the main hat allows neither.
    QTest::newRow("task hat") << "task" << QStringList{"k_delete", "k_add_comment"};
    QTest::newRow("main hat") << "main" << QStringList{"k_add_comment"};
}

void TestClipboard::menuOfClickedBlock()
{
    QFETCH(QString, target);
    QFETCH(QStringList, keys);
    // Block 11 is a parameter reporter in the wait block's slot, inside the body of the
    // definition.
    const QJsonArray definition{
        QJsonArray{"procDef", testId(9), "walk %n", QJsonArray{"steps"}, QJsonArray{"1"}, false},
        QJsonArray{"controlWait", testId(10), QJsonArray{"getParam", testId(11), "steps", "r"}}};
    const QJsonArray task = one(QJsonArray{"sub_task_2", testId(12)});
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(
        projectDocument(QJsonArray{QJsonArray{600, 100, definition}, QJsonArray{300, 500, task}})));
    ClipBoard::instance()->setData(QStringLiteral("text/plain"), QStringLiteral("x"));
    // As the palette's task rules answer it in the studio.
    f.subtaskHat = [](const ZVBlockBase *p_block) { return TaskRules::isTaskHat(p_block->opcode()); };
    // The prototype is not in the JSON under an id of its own, so byId() cannot reach it. It is
    // found by its opcode among the children of the definition hat.
    ZVBlockBase *prototype = nullptr;
    for (QGraphicsItem *child : byId(9)->childItems())
        if (auto *block = dynamic_cast<ZVBlockBase *>(child))
            if (block->opcode() == QLatin1String("proc_declaration"))
                prototype = block;
    QVERIFY(prototype);
    // value(0) gives null instead of failing when there are no arguments, so the check below
    // reports it.
    ZVBlockBase *parameter = dynamic_cast<ZVBlockBase *>(prototype->args().value(0));
    QVERIFY(parameter && parameter->opcode() == QLatin1String("getParam"));
    const QMap<QString, ZVBlockBase *> blocks{{"procDef", byId(9)},       {"prototype", prototype},
                                              {"parameter", parameter},   {"body parameter", byId(11)},
                                              {"task", byId(12)},         {"main", f.pane->startHat()}};
    ZVBlockBase *block = blocks.value(target);
    QVERIFY(block);
    // Three units in from the left edge at half height hits the block itself. Its centre could lie
    // on a block or slot that it holds.
    const QPointF at = block->sceneBoundingRect().topLeft() + QPointF(3, block->boundingRect().height() / 2);
    QCOMPARE(rightClick(f, at), keys);
    // In the colour of the block the menu is about.
    ZVBlockBase *about = keys.first() == QLatin1String("k_edit") ? byId(9) : block;
    // For the prototype and its parameter the colour must be that of block 9, whose menu it is,
    // and not that of the item that was clicked.
    QCOMPARE(Menu::openMenus(f.pane).first()->color(), about->outline()->baseColor());
    Menu::closeAll(f.pane);
}

// Right click on: the empty canvas (0), or block p_clicked; the comment then belongs
// to block p_owner (0: a free comment).
void TestClipboard::addCommentByMenuClick_data()
{
    // A comment belongs to a command or hat block, never to a reporter. Reporter 13 sits in
    // reporter 12, which sits in wait block 11, so clicking 13 has to climb two levels to reach
    // owner 11.
    QTest::addColumn<int>("clicked");
    QTest::addColumn<int>("owner");
    QTest::newRow("empty canvas") << 0 << 0;
    QTest::newRow("command block") << 11 << 11;
    QTest::newRow("reporter in a slot") << 12 << 11;
    QTest::newRow("reporter in a reporter") << 13 << 11;
    QTest::newRow("boolean in a C block") << 15 << 14;
    QTest::newRow("definition hat") << 9 << 9;
}

void TestClipboard::addCommentByMenuClick()
{
    QFETCH(int, clicked);
    QFETCH(int, owner);
    // The ids are written as markers such as "@11" to keep the nesting readable, and are replaced
    // by real ids below.
    QString json = QStringLiteral(R"([["controlWait","@11",["+","@12","1",["+","@13","2","3"]]],)"
                                  R"(["controlIfElse","@14",["<","@15","1","2"],[],[]]])");
    // The quotes are part of the text searched for, so a marker matches only as a whole.
    for (int i = 15; i >= 11; --i)
        json.replace(QStringLiteral("\"@%1\"").arg(i), QLatin1Char('"') + testId(i) + QLatin1Char('"'));
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(projectDocument(
        QJsonArray{QJsonArray{100, 100, QJsonDocument::fromJson(json.toUtf8()).array()},
                   QJsonArray{600, 100, one(QJsonArray{"procDef", testId(9), "walk %n", QJsonArray{"steps"},
                                                       QJsonArray{"1"}, false})}})));
    QVERIFY(byId(15) && byId(9));
    f.pane->refreshItemLists();
    // The count before the click, so the test holds whatever number of comments the loaded program
    // has.
    const int comments = f.pane->comments().size();

    // An empty place on the canvas, kept when no block is named.
    QPointF at(900, 600);
    if (clicked) {
        // The block's own visible point: a reporter's left edge, clear of what it holds.
        at = byId(clicked)->sceneBoundingRect().topLeft() + QPointF(3, byId(clicked)->boundingRect().height() / 2);
    }
    const QStringList keys = rightClick(f, at);
    QVERIFY2(keys.contains(QStringLiteral("k_add_comment")), qPrintable(keys.join(',')));
    // The canvas has no block to take a colour from, so its menu has a fixed one.
    if (!clicked)
        QCOMPARE(Menu::openMenus(f.pane).first()->color(), QColor(100, 200, 255));
    QVERIFY(clickEntry(f, QStringLiteral("k_add_comment")));
    f.pane->refreshItemLists();
    QCOMPARE(f.pane->comments().size(), comments + 1);
    // The list has the newest comment last.
    TesseraComment *added = f.pane->comments().last();
    // Owner 0 stands for a free comment, which has no block.
    QCOMPARE(added->block(), owner ? byId(owner) : nullptr);
    // Only a free comment is placed by the click; one on a block has its place from the block.
    if (!owner)
        QVERIFY((added->scenePos() - at).manhattanLength() <= 2);
}

// Menus of argument slots, opened and chosen by clicks: a list menu, and a menu whose
// choice sets the menu and value of a second slot.
void TestClipboard::argumentMenusByClicks()
{
    // The block has two menu slots. The value of slot 0 is also the name of the menu that slot 1
    // opens, so a choice in slot 0 has to change slot 1 too.
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(
        projectDocument(one(QJsonArray{200, 200, one(QJsonArray{"action_sound_so", testId(1), "k_hello", "k_hi"})}))));
    ZVBlockBase *block = byId(1);
    QVERIFY(block && block->argAt(1));
    // Gathers the entries of all open menus, so a second one left open would spoil the comparison.
    const auto keysOfOpenMenu = [&f] {
        QStringList keys;
        for (Menu *menu : Menu::openMenus(f.pane))
            for (MenuItem *item : menu->items())
                keys << item->key();
        return keys;
    };
    const auto click = [&f](const QPointF &p_at) {
        f.press(p_at);
        f.release(p_at);
    };
    const int history = f.pane->undoStack()->count();

    // The slot's lower left corner is measured before the click that opens the menu.
    const QPointF corner = block->argAt(1)->mapToScene(block->argAt(1)->boundingRect().bottomLeft());
    click(block->argAt(1)->sceneBoundingRect().center());
    // Slot 0 holds k_hello, so slot 1 must offer the entries of the table's menu of that name.
    QCOMPARE(keysOfOpenMenu(), BlockMenuTable::entries(QStringLiteral("k_hello")));
    // The menu starts nine units left of the slot, cut to a whole number: a corner at 230.5 would
    // give 221.
    QCOMPARE(Menu::openMenus(f.pane).first()->x(), qreal(int(corner.x() - 9)));
    // The value already shown is still a step of its own.
    QVERIFY(clickEntry(f, QStringLiteral("k_hi")));
    QCOMPARE(f.pane->undoStack()->count(), history + 1);
    QCOMPARE(block->argAt(1)->value().toString(), QStringLiteral("k_hi"));

    click(block->argAt(0)->sceneBoundingRect().center());
    QCOMPARE(keysOfOpenMenu(), BlockMenuTable::entries(QStringLiteral("soundType")));
    QVERIFY(clickEntry(f, QStringLiteral("k_animal")));
    // Both slots changed, yet only one step was added.
    QCOMPARE(f.pane->undoStack()->count(), history + 2);
    // k_hi is no longer the value of slot 1: with the menu k_animal it has become k_duck.
    QCOMPARE(compact(writeBlockJson(block)), compact(QJsonArray{"action_sound_so", testId(1), "k_animal", "k_duck"}));
    QCOMPARE(block->argAt(1)->menuName(), QStringLiteral("k_animal"));

    // The one undo must restore the menu name of slot 1 along with both values, or the slot would
    // go on offering entries that do not fit its value.
    f.pane->undo();
    QCOMPARE(compact(writeBlockJson(byId(1))), compact(QJsonArray{"action_sound_so", testId(1), "k_hello", "k_hi"}));
    QCOMPARE(byId(1)->argAt(1)->menuName(), QStringLiteral("k_hello"));
}

// A menu left open on a block while the step that made the block is undone (from the
// tool bar): the menu goes with the block, and a click where it was does nothing.
void TestClipboard::menuOfABlockUndoneAway_data()
{
    QTest::addColumn<bool>("onSlot");
    QTest::newRow("block menu") << false;
    QTest::newRow("argument menu") << true;
}

void TestClipboard::menuOfABlockUndoneAway()
{
    QFETCH(bool, onSlot);
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(program()));
    // The document is written by hand so that the pasted block has a menu slot as well as a body
    // to click on.
    ClipBoard::instance()->setData(projectMimeType,
                                   QString::fromUtf8(projectDocument(one(QJsonArray{
                                       0, 0, one(QJsonArray{"action_sound_so", testId(5), "k_hello", "k_hi"})}))));
    // This paste is the step undone further down, which removes the block while its menu is open.
    QVERIFY(BlockMenus::pasteBlocks(f.pane, QPointF(400, 600)));
    ZVBlockBase *pasted = nullptr;
    for (ZVBlockBase *top : f.pane->scripts())
        if (top->opcode() == QLatin1String("action_sound_so"))
            pasted = top;
    QVERIFY(pasted);
    // The second entry of a block menu is k_copy. If the late click still reached it, the
    // clipboard text would change, so the text is kept for comparison.
    const QString before = ClipBoard::instance()->data(projectMimeType);
    QPointF at = pasted->scenePos() + QPointF(4, 4);
    if (onSlot) {
        at = pasted->argAt(1)->sceneBoundingRect().center();
        f.press(at);
        f.release(at);
    } else {
        rightClick(f, at);
    }
    QCOMPARE(Menu::openMenus(f.pane).size(), 1);
    // Any entry but a missing one will do; value(1) gives null when the menu has fewer than two.
    MenuItem *entry = Menu::openMenus(f.pane).first()->items().value(1);
    QVERIFY(entry);
    // Only the point is kept, since the entry itself will be gone when it is clicked.
    const QPointF entryAt = entry->sceneBoundingRect().center();
    // The index and not the count: an undone command stays on the stack for redo, so only the
    // index shows the undo.
    const int history = f.pane->undoStack()->index();

    // A QPointer turns null when its object is destroyed, which shows that the undo deletes the
    // block at once and does not leave it for later.
    QPointer<ZVBlockBase> watched(pasted);
    f.pane->undo();
    QVERIFY(!watched);
    // No event loop is running here, so objects waiting in deleteLater() are deleted by this call
    // before the menus are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(Menu::openMenus(f.pane).isEmpty());
    f.press(entryAt);
    f.release(entryAt);
    // The undo took one step off and the click added none.
    QCOMPARE(f.pane->undoStack()->index(), history - 1);
    QCOMPARE(ClipBoard::instance()->data(projectMimeType), before);
}

// Clipboard documents written by hand: the stack pasted (ids as "@", none when
// nothing is pasted) and how many comments come with it, and on which pasted block.
void TestClipboard::pastedDocuments_data()
{
    // The index of a comment's block is at position 5 in version 2, which has no comment ids, and
    // at position 6 in version 3. An index of -1 means a free comment.
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("stack");
    QTest::addColumn<QList<int>>("commentBlocks");
    QTest::newRow("version 2, no ids")
        << R"({"Version":"2","Scripts":[[5,5,[["controlWait","5"],["controlWait","6"]]]],)"
           R"("scriptComments":[[0,0,200,100,true,1,"two"]]})"
        << R"([["controlWait","@","5"],["controlWait","@","6"]])" << QList<int>{1};
    QTest::newRow("no version, no controller")
        << R"({"Scripts":[[0,0,[["controlWait","7"]]]]})" << R"([["controlWait","@","7"]])" << QList<int>{};
    // Of two stacks in the document only the first is expected, so the block with value "2" must
    // not appear.
    QTest::newRow("only the first stack")
        << R"({"Version":"3","Scripts":[[0,0,[["controlWait","aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa","1"]]],)"
           R"([0,0,[["controlWait","bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb","2"]]]]})"
        << R"([["controlWait","@","1"]])" << QList<int>{};
    QTest::newRow("a free comment alone")
        << R"({"Version":"3","Scripts":[],)"
           R"("scriptComments":[["cccccccccccccccccccccccccccccccc",0,0,200,100,true,-1,"x"]]})"
        << "" << QList<int>{-1};
}

void TestClipboard::pastedDocuments()
{
    QFETCH(QString, document);
    QFETCH(QString, stack);
    QFETCH(QList<int>, commentBlocks);
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(program()));
    f.pane->refreshItemLists();
    // The scripts from before the paste are remembered as pointers: a top block that is not among
    // them is the pasted one.
    const QList<ZVBlockBase *> before = f.pane->scripts();
    const int comments = f.pane->comments().size();
    ClipBoard::instance()->setData(projectMimeType, document);
    QVERIFY(BlockMenus::pasteBlocks(f.pane, QPointF(400, 700)));
    ZVBlockBase *pasted = nullptr;
    for (ZVBlockBase *top : f.pane->scripts())
        if (!before.contains(top))
            pasted = top;
    if (stack.isEmpty()) {
        QVERIFY(!pasted);
    } else {
        QVERIFY(pasted);
        QString written = blockStackToJsonText(pasted);
        // Pasted blocks get ids that cannot be foretold. Each quoted run of 32 hex digits becomes
        // "@", which leaves opcodes, values and nesting to compare.
        written.replace(QRegularExpression(QStringLiteral("\"[0-9a-f]{32}\"")), QStringLiteral("\"@\""));
        QCOMPARE(written, stack);
        // Exact, unlike a paste by mouse: the scene point is handed over directly and passes
        // through no pixels.
        QCOMPARE(pasted->scenePos(), QPointF(400, 700));
    }
    f.pane->refreshItemLists();
    const QList<TesseraComment *> all = f.pane->comments();
    QCOMPARE(all.size(), comments + commentBlocks.size());
    // The blocks come out in an order that matches the comment's index: index 1 of a two-block
    // stack is its second block.
    const QList<ZVBlockBase *> blocks = pasted ? ZVBlockBase::collectAllBlocks({pasted}) : QList<ZVBlockBase *>();
    // The pasted comments follow the ones that were there. For -1, value() is out of range and
    // gives null, just what a free comment's block() returns.
    for (int i = 0; i < commentBlocks.size(); ++i)
        QCOMPARE(all.at(comments + i)->block(), blocks.value(commentBlocks[i]));
    f.pane->undo();
    // Compares pointers, so the blocks that were there before must be the same objects and not
    // rebuilt ones.
    QCOMPARE(f.pane->scripts(), before);
    f.pane->refreshItemLists();
    QCOMPARE(f.pane->comments().size(), comments);
}

// Each text is refused for another reason: it does not parse, its version is above 3, its edition
// is not the standard one, or its controller is not supported. Version and edition share a
// message.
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
    // The message comes back through the last argument and is also shown as a toast, once.
    QVERIFY(!BlockMenus::pasteBlocks(f.pane, QPointF(300, 300), &shown));
    QCOMPARE(shown, message);
    QCOMPARE(f.toasts, QStringList{message});
    QCOMPARE(programState(f.pane), before);
    // Loading a program leaves no undo step either, so the history is still empty here.
    QCOMPARE(f.pane->undoStack()->count(), 0);
}

// The generated main() and the moc output belong in this source because the test class is declared
// here and not in a header. The tests defined below it are still members of that class.
QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"

void TestClipboard::menuDeleteIsOneUndoableStep_data()
{
    // Deleting a block takes everything below it and in its mouths, but stops at the mouth it sits
    // in: from block 3, blocks 4 and 5 go while loop 2 around them and block 6 after the loop
    // stay. A reporter goes alone.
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
    // Wait 1, loop 2 and wait 6 form the outer stack; the loop's mouth holds wait 3, with reporter
    // 4 in its slot, and wait 5.
    QString json = QStringLiteral(
        R"([["controlWait","@1","1"],["controlFor","@2","5",[["controlWait","@3",["+","@4","1","2"]],)"
        R"(["controlWait","@5","3"]]],["controlWait","@6","4"]])");
    // Turns the markers into the ids that byId() looks for.
    for (int i = 6; i >= 1; --i)
        json.replace(QStringLiteral("\"@%1\"").arg(i), QLatin1Char('"') + testId(i) + QLatin1Char('"'));
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(
        projectDocument(one(QJsonArray{200, 100, QJsonDocument::fromJson(json.toUtf8()).array()}))));
    for (int i = 1; i <= 6; ++i)
        QVERIFY2(byId(i), qPrintable(QString::number(i)));
    f.pane->addComment(byId(5), 0, 0);
    // An earlier step that names a block the delete takes with it.
    f.pane->undoStack()->push(new BlockArgEditCommand(f.pane, testId(5), 0, QStringLiteral("7"), QStringLiteral("3")));
    // Pushing a command also runs it, so in this state block 5 already holds "7" and no longer
    // "3".
    const QString before = programState(f.pane);
    const int history = f.pane->undoStack()->count();

    BlockMenus menus(f.pane, byId(deleted), nullptr, f.pane);
    menus.onBlockMenuChoice(QStringLiteral("k_delete"));
    // Polled, so the test also passes when the block goes only once the event loop turns.
    QTRY_VERIFY(!byId(deleted));
    for (int i = 1; i <= 6; ++i)
        QCOMPARE(byId(i) == nullptr, gone.contains(i));
    // The blocks and the comment on block 5 go in a single step.
    QCOMPARE(f.pane->undoStack()->count(), history + 1);
    const QString after = programState(f.pane);

    f.pane->undo();
    QCOMPARE(programState(f.pane), before);
    // This undoes the earlier edit, whose block may have been deleted and brought back since. The
    // command names its block by id, so it has to find the restored one and put "3" back.
    f.pane->undo();
    QVERIFY(byId(5));
    QCOMPARE(byId(5)->argAt(0)->value().toString(), QStringLiteral("3"));
    // The two redos run the edit and then the delete again, and must end in the same state as the
    // first time.
    f.pane->redo();
    f.pane->redo();
    QCOMPARE(programState(f.pane), after);
    f.pane->undo();
    QCOMPARE(programState(f.pane), before);
}

// Counts the text restores delivered to slots, which a refused text posts. Restores that
// keep coming starve the loop's timers: after a hundred the loop watched is left and
// the restores are held back, so that a failure is reported and the canvas can go.
struct RestoreCounter : QObject
{
    // Returning false passes an event on, returning true swallows it. Installed on the
    // application, the filter sees events on their way to any object.
    bool eventFilter(QObject *, QEvent *p_event) override
    {
        // The count goes up only for restore events, because the test before it ends the
        // expression for other types. The first hundred are delivered, the rest are held back.
        if (p_event->type() != QEvent::Type(BlockArgBase::RestoreTextEvent) || ++count <= 100)
            return false;
        // The exit code 1 sets this ending apart from the timer's quit(), which gives 0.
        if (loop)
            loop->exit(1);
        return true;
    }
    int count = 0;
    // Points to a loop on the test's stack while that loop runs, and is null otherwise.
    QEventLoop *loop = nullptr;
};

// Chart names longer than the typing rules allow, as a document or a paste may store
// them: opened or pasted, the canvas shows them and the event loop comes to rest;
// typing a refused letter into one still brings its stored name back.
void TestClipboard::storedNamesTheRulesRefuse_data()
{
    QTest::addColumn<bool>("pasted");
    QTest::newRow("opened") << false;
    QTest::newRow("pasted") << true;
}

void TestClipboard::storedNamesTheRulesRefuse()
{
    QFETCH(bool, pasted);
    const QByteArray document = R"({"Version":"3","Scripts":[[240,24,[["main","0123456789abcdef0123456789abcdef"],)"
                              R"(["chart","0123456789abcdef0123456789abcde1","abcdefg","1"],)"
                              R"(["chart","0123456789abcdef0123456789abcde2","abcdefh","1"]]]]})";
    CanvasFixture f;
    RestoreCounter restores;
    // Installed before the document is opened or pasted, so that restores posted while the canvas
    // is being built are counted too.
    qApp->installEventFilter(&restores);
    if (pasted) {
        QVERIFY(f.pane->loadProject(program()));
        ClipBoard::instance()->setData(
            projectMimeType,
            R"({"Version":"3","Scripts":[[0,0,[["chart","0123456789abcdef0123456789abcde1","abcdefg","1"],)"
            R"(["chart","0123456789abcdef0123456789abcde2","abcdefh","1"]]]]})");
        // The click is on block 1 of the loaded program; the charts then come in beside it as a
        // new script.
        QCOMPARE(rightClick(f, byId(1)->scenePos() + QPointF(4, 4)),
                 (QStringList{"k_copy_paste", "k_copy", "k_paste", "k_delete", "k_add_comment"}));
        QVERIFY(clickEntry(f, QStringLiteral("k_paste")));
    } else {
        QVERIFY(f.pane->loadProject(document));
    }
    // The loop turns as the window's does; once the canvas is built it has nothing to do.
    int rests = 0;
    // The dispatcher signals this when it has no events left and is about to wait. One such rest
    // proves that the loop is not kept busy.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &restores,
            [&rests] { ++rests; });
    QEventLoop loop;
    restores.loop = &loop;
    // Lets the canvas run for 400 ms. If restores kept posting each other this timer might never
    // get its turn, which is why the counter can end the loop too.
    QTimer::singleShot(400, &loop, &QEventLoop::quit);
    QCOMPARE(loop.exec(), 0);
    // From here on restores are only counted, as the loop has ended.
    restores.loop = nullptr;
    // The stored names were shown as they are: no field refused its own text.
    QCOMPARE(restores.count, 0);
    QVERIFY(rests > 0);
    QList<ZVBlockBase *> charts;
    for (ZVBlockBase *block : ZVBlockBase::collectAllBlocks(f.pane->scripts()))
        if (block->opcode() == QLatin1String("chart"))
            charts << block;
    QCOMPARE(charts.size(), 2);
    ZVBlockBase *first = charts.at(0);
    ZVBlockBase *second = charts.at(1);
    QCOMPARE(first->argAt(0)->fieldText(), QStringLiteral("abcdefg"));
    QCOMPARE(second->argAt(0)->fieldText(), QStringLiteral("abcdefh"));

    BlockArgBase *slot = first->argAt(0);
    const QPointF onSlot = slot->mapToScene(slot->boundingRect().center());
    f.press(onSlot);
    f.release(onSlot);
    // The field may get the focus a little after the click, and the keys below would be lost
    // without it.
    QTRY_COMPARE(f.pane->scene()->focusItem(), static_cast<QGraphicsItem *>(slot->textField()));
    const int history = f.pane->undoStack()->count();
    // With the cursor at the end the typed letter makes "abcdefgx", which the typing rules refuse.
    QTest::keyClick(f.pane->viewport(), Qt::Key_End);
    QTest::keyClicks(f.pane->viewport(), QStringLiteral("x"));
    QTRY_COMPARE(restores.count, 1);
    // Time for a second restore to turn up, in case the first one sets off another.
    QTest::qWait(200);
    QCOMPARE(restores.count, 1);
    QCOMPARE(slot->fieldText(), QStringLiteral("abcdefg"));
    // A refused letter changes no value, so there is nothing to undo.
    QCOMPARE(f.pane->undoStack()->count(), history);
    qApp->removeEventFilter(&restores);
}
