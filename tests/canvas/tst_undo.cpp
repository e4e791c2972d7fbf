/*
 * Checks the canvas's undo commands: when edits merge into one step, what undo and redo restore,
 * how commands are written as JSON, and how mouse and key input ends up on the undo stack. The
 * canvas tests build a fixture, usually load a small project into it, push commands or send input
 * events, then compare texts, positions and the stack's count and index. Pushing onto a QUndoStack
 * runs the command's redo at once, so a push is already the first do. Undoing or redoing may
 * destroy and rebuild blocks, so tests find them again by id instead of trusting older pointers.
 */
#include "canvastestsupport.h"

#include "blockargbase.h"
#include "blockargtexteditcommand.h"
#include "blockcommandhelpers.h"
#include "blockcreatecommand.h"
#include "blockinsertcommand.h"
#include "blockmovecommand.h"
#include "ccodeeditcommand.h"
#include "commentdeletecommand.h"
#include "commenteditcommand.h"
#include "commentmovecommand.h"
#include "qgraphicstextfield.h"
#include "rawcode.h"
#include "tesseracomment.h"
#include "undocommandgroup.h"
#include "varcreatecommand.h"
#include "vardeletecommand.h"
#include "zvblock.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QUndoStack>

namespace {

// Blocks 1 and 2 form one chain at (100, 100), and block 3 stands alone at (500, 100). Each
// argument text equals the block's number, so an untouched slot is easy to recognise: argText(2)
// gives "2".
QByteArray twoStacks()
{
    const QJsonArray first{QJsonArray{"controlWait", testId(1), "1"}, QJsonArray{"controlWait", testId(2), "2"}};
    const QJsonArray second = one(QJsonArray{"controlWait", testId(3), "3"});
    return projectDocument(QJsonArray{QJsonArray{100, 100, first}, QJsonArray{500, 100, second}});
}

// Gives null once the block is gone, which the tests use to prove that an undo really removed it.
ZVBlockBase *byId(int p_id)
{
    return ZVBlockBase::blockById(testId(p_id));
}

QString argText(int p_id, int p_index = 0)
{
    BlockArgBase *slot = byId(p_id) ? byId(p_id)->argAt(p_index) : nullptr;
    return slot ? slot->value().toString() : QStringLiteral("<none>");
}

} // namespace

// Qt Test runs the private slots, with initTestCase once before the tests, and repeats a test for
// each row of its matching _data slot. The class has no fields: every test builds what it needs
// locally, so undo steps don't carry over from one to the next.
class TestUndo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initCanvasForTest(); }
    void textEditsMerge_data();
    void textEditsMerge();
    void commentAndCodeEditsNeverMerge();
    void groupJson();
    void reporterIndexOutOfRange_data();
    void reporterIndexOutOfRange();
    void orphanedCommentStaysOnCanvas_data();
    void orphanedCommentStaysOnCanvas();
    void createUndoRedoKeepsIds();
    void groupRefreshesOnceAfterTheStep();
    void variableCommandsEditTheDocument();
    void typingInALoadedSlotIsUndoable();
    void undoKeyInASlotMayTakeItsBlock();
    void typingInNotesIsOneStep_data();
    void typingInNotesIsOneStep();
    void freeCodeGripResizesAsOneStep();
};

void TestUndo::textEditsMerge_data()
{
    QTest::addColumn<int>("secondBlock");
    QTest::addColumn<int>("secondArg");
    QTest::addColumn<int>("steps");
    // The third edit either continues in slot 0 of block 1 and joins the step, or goes to block 2
    // and opens a second one.
    QTest::newRow("same slot") << 1 << 0 << 1;
    QTest::newRow("other block") << 2 << 0 << 2;
}

void TestUndo::textEditsMerge()
{
    QFETCH(int, secondBlock);
    QFETCH(int, secondArg);
    QFETCH(int, steps);
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(twoStacks()));
    QUndoStack *stack = f.pane->undoStack();
    // The new text and its number come first, then the old ones; the comment and code edit
    // commands used further down take the old pair first. Swapping the pairs would make undo
    // restore the wrong text.
    stack->push(new BlockArgTextEditCommand(f.pane, testId(1), 0, QStringLiteral("14"), 2, QStringLiteral("1"), 1));
    stack->push(new BlockArgTextEditCommand(f.pane, testId(1), 0, QStringLiteral("145"), 3, QStringLiteral("14"), 2));
    stack->push(new BlockArgTextEditCommand(f.pane, testId(secondBlock), secondArg, QStringLiteral("9"), 1,
                                            argText(secondBlock, secondArg), 1));
    QCOMPARE(stack->count(), steps);
    // A merged step has to keep the oldest text. With "1" to "14" to "145" to "9" in one step, a
    // single undo must give "1", not "145".
    while (stack->canUndo())
        stack->undo();
    QCOMPARE(argText(1), QStringLiteral("1"));
    QCOMPARE(argText(2), QStringLiteral("2"));
}

void TestUndo::commentAndCodeEditsNeverMerge()
{
    // A bare stack and a null pane are enough here, because only the count matters. QUndoStack
    // tries to merge a pushed command only when its id() equals that of the command before it and
    // isn't -1. The expected counts are 1, 1, 2, 2, 3: edits of the same kind on "c1" do merge,
    // while a code edit on "c1" stays apart from the comment edit before it, and so does a comment
    // edit on "c2".
    QUndoStack stack;
    stack.push(new CommentEditCommand(nullptr, QStringLiteral("c1"), QString(), 0, QStringLiteral("a"), 1));
    stack.push(new CommentEditCommand(nullptr, QStringLiteral("c1"), QStringLiteral("a"), 1, QStringLiteral("ab"), 2));
    QCOMPARE(stack.count(), 1);
    stack.push(new CCodeEditCommand(nullptr, QStringLiteral("c1"), QString(), 0, QStringLiteral("x"), 1));
    QCOMPARE(stack.count(), 2);
    stack.push(new CCodeEditCommand(nullptr, QStringLiteral("c1"), QStringLiteral("x"), 1, QStringLiteral("xy"), 2));
    QCOMPARE(stack.count(), 2);
    stack.push(new CommentEditCommand(nullptr, QStringLiteral("c2"), QString(), 0, QStringLiteral("q"), 1));
    QCOMPARE(stack.count(), 3);
}

void TestUndo::groupJson()
{
    // The group is never pushed, so no redo runs on the null pane. Passing the group as parent
    // hands it ownership of the children, and their order of construction is the order expected in
    // the JSON array.
    UndoCommandGroup group(nullptr);
    new BlockCreateCommand(nullptr, QStringLiteral("b1"), nullptr, &group);
    new BlockMoveCommand(QStringLiteral("b1"), 1, 2, 30, 40, &group);
    new BlockInsertCommand(nullptr, QStringLiteral("b1"), QStringLiteral("t1"), QString(), -1, QStringLiteral("n1"),
                           QString(), 0, QString(), -1, -1, &group);
    QJsonObject object;
    group.toJson(object);
    QCOMPARE(object.value(QStringLiteral("type")).toString(), QStringLiteral("command_group"));
    const QJsonArray children = object.value(QStringLiteral("children")).toArray();
    QCOMPARE(children.size(), 3);
    QCOMPARE(children.at(0).toObject().value(QStringLiteral("type")).toString(), QStringLiteral("block_create"));
    QCOMPARE(children.at(1).toObject().value(QStringLiteral("new_pos")).toObject(),
             (QJsonObject{{QStringLiteral("x"), 30}, {QStringLiteral("y"), 40}}));
    QCOMPARE(children.at(2).toObject().value(QStringLiteral("target_nextId")).toString(), QStringLiteral("n1"));
    QCOMPARE(children.at(2).toObject().value(QStringLiteral("insert_pos")).toInt(), 0);

    // Starts from an empty id and zero positions, so the JSON can only come out equal if fromJson
    // filled in every field that toJson writes.
    BlockMoveCommand read(QString(), 0, 0, 0, 0);
    read.fromJson(children.at(1).toObject());
    QJsonObject again;
    read.toJson(again);
    QCOMPARE(again, children.at(1).toObject());
}

void TestUndo::reporterIndexOutOfRange_data()
{
    QTest::addColumn<int>("index");
    // The block has one argument, so 0 is the only valid index. The rows try the values just below
    // and just above it.
    QTest::newRow("minus one") << -1;
    QTest::newRow("argument count") << 1;
}

void TestUndo::reporterIndexOutOfRange()
{
    QFETCH(int, index);
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(twoStacks()));
    ZVBlockBase *reporter = ZVBlock::createByOpcode(QStringLiteral("+"));
    f.pane->attachItem(reporter);
    // This list holds pointers, so the later comparison notices a slot that was replaced, not only
    // a change in their number.
    const QList<QGraphicsItem *> before = byId(1)->args();
    putReporterInSlot(f.pane, reporter, byId(1), index);
    QCOMPARE(byId(1)->args(), before);
    QCOMPARE(reporter->parentItem(), static_cast<QGraphicsItem *>(f.pane->scriptRoot()));
}

// A comment whose recorded owner block is gone stays on the canvas, free at its position.
void TestUndo::orphanedCommentStaysOnCanvas_data()
{
    QTest::addColumn<bool>("deleteCommand");
    QTest::newRow("move undone") << false;
    QTest::newRow("delete undone") << true;
}

void TestUndo::orphanedCommentStaysOnCanvas()
{
    QFETCH(bool, deleteCommand);
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(twoStacks()));
    f.pane->addComment(byId(3), 0, 0);
    f.pane->refreshItemLists();
    QCOMPARE(f.pane->comments().size(), 1);
    TesseraComment *comment = f.pane->comments().first();
    const QString id = comment->commentId();
    // The origin has to be recorded while the comment still sits at its block, before the detach
    // and setPos below. It's copied out because the delete command may leave the comment pointer
    // unusable.
    comment->rememberOrigin();
    const QPoint origin = comment->originPos();

    if (deleteCommand) {
        f.pane->undoStack()->push(new CommentDeleteCommand(f.pane, comment));
    } else {
        // The move is carried out by hand first, as a drag would do it, and the command is pushed
        // afterwards with the new position.
        comment->detachFromBlock();
        f.pane->attachItem(comment);
        comment->setPos(700, 600);
        f.pane->undoStack()->push(new CommentMoveCommand(f.pane, comment, 700, 600));
    }
    // Deleted behind the stack's back, so the undo that follows can't find the owner block the
    // comment had.
    delete byId(3);
    f.pane->undoStack()->undo();

    TesseraComment *back = TesseraComment::commentById(id);
    QVERIFY(back);
    QCOMPARE(back->scene(), f.pane->scene());
    QVERIFY(!back->block());
    QCOMPARE(back->pos().toPoint(), origin);
    QByteArray saved;
    f.pane->saveProject(saved);
    // Exactly one saved comment means that it was neither lost nor written twice.
    QCOMPARE(QJsonDocument::fromJson(saved).object().value(QStringLiteral("scriptComments")).toArray().size(), 1);
}

void TestUndo::createUndoRedoKeepsIds()
{
    CanvasFixture f;
    ZVBlockBase *top = blockStackFromJsonText(
        QStringLiteral("[[\"controlWait\",\"%1\",\"7\"],[\"controlWait\",\"%2\",\"8\"]]").arg(testId(40), testId(41)));
    QVERIFY(top);
    // The push puts the chain into the scene. After the undo below, top must not be used any more,
    // so the checks go by id; the redo has to bring back both ids, the link between the blocks and
    // the argument text.
    f.pane->undoStack()->push(new BlockCreateCommand(f.pane, top->id(), top));
    QCOMPARE(byId(40)->scene(), f.pane->scene());
    f.pane->undoStack()->undo();
    QVERIFY(!byId(40) && !byId(41));
    f.pane->undoStack()->redo();
    QVERIFY(byId(40) && byId(41));
    QCOMPARE(byId(40)->nextBlock(), byId(41));
    QCOMPARE(argText(41), QStringLiteral("8"));
}

void TestUndo::groupRefreshesOnceAfterTheStep()
{
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(twoStacks()));
    QSignalSpy spy(f.pane, &ScriptsPane::generateCode);
    auto *group = new UndoCommandGroup(f.pane);
    new BlockMoveCommand(testId(3), 500, 100, 520, 140, group);
    new BlockMoveCommand(testId(1), 100, 100, 90, 90, group);
    f.pane->undoStack()->push(group);
    // The signal isn't sent during the push but from the event loop, so two moves in one group
    // lead to a single generateCode. The undo below adds just one more.
    QCOMPARE(spy.count(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(byId(3)->pos(), QPointF(520, 140));
    f.pane->undo();
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(byId(1)->pos(), QPointF(100, 100));
}

void TestUndo::variableCommandsEditTheDocument()
{
    ProgramDocument document;
    QVERIFY(document.addVariable(QStringLiteral("turn")));
    // The spy starts after "turn" was added, so that change isn't counted. The four signals are
    // the create, the delete and the two undos.
    QSignalSpy changed(&document, &ProgramDocument::variablesChanged);
    QUndoStack stack;
    stack.push(new VarCreateCommand(&document, QStringLiteral("speed")));
    QCOMPARE(document.variableNames(), (QStringList{"turn", "speed"}));
    stack.push(new VarDeleteCommand(&document, QStringLiteral("speed")));
    QCOMPARE(document.variableNames(), QStringList{"turn"});
    stack.undo();
    QCOMPARE(document.variableNames(), (QStringList{"turn", "speed"}));
    stack.undo();
    QCOMPARE(document.variableNames(), QStringList{"turn"});
    QCOMPARE(changed.count(), 4);
}


// A slot of a block read from a file, clicked and typed into: the edit is one undo
// step, and the undo and redo keys pressed in the slot reach the canvas.
void TestUndo::typingInALoadedSlotIsUndoable()
{
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(twoStacks()));
    QUndoStack *stack = f.pane->undoStack();
    QCOMPARE(stack->count(), 0);
    BlockArgBase *slot = byId(3)->argAt(0);
    QVERIFY(slot);
    // The fixture's press and release take scene points, so the slot's centre is mapped first.
    const QPointF onSlot = slot->mapToScene(slot->boundingRect().center());
    f.press(onSlot);
    f.release(onSlot);
    QTRY_VERIFY(f.pane->scene()->focusItem());
    QCOMPARE(f.pane->scene()->focusItem(), static_cast<QGraphicsItem *>(slot->textField()));
    // The click may leave the cursor anywhere in the text. End puts it behind the "3", so typing
    // "57" gives "357".
    QTest::keyClick(f.pane->viewport(), Qt::Key_End);
    QTest::keyClicks(f.pane->viewport(), QStringLiteral("57"));
    QCOMPARE(argText(3), QStringLiteral("357"));
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->index(), 1);

    // Undo lowers only the index; the step stays on the stack, which is what lets Ctrl+Y bring it
    // back.
    QTest::keyClick(f.pane->viewport(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(stack->index(), 0);
    QCOMPARE(argText(3), QStringLiteral("3"));
    QTest::keyClick(f.pane->viewport(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(stack->index(), 1);
    QCOMPARE(argText(3), QStringLiteral("357"));
    QCOMPARE(argText(1), QStringLiteral("1"));
}

// The undo key pressed in a slot of a block just made undoes the making: the block
// and the slot go while the slot handles the key.
void TestUndo::undoKeyInASlotMayTakeItsBlock()
{
    CanvasFixture f;
    ZVBlockBase *top = blockStackFromJsonText(QStringLiteral("[[\"controlWait\",\"%1\",\"7\"]]").arg(testId(50)));
    QVERIFY(top);
    f.pane->undoStack()->push(new BlockCreateCommand(f.pane, top->id(), top));
    BlockArgBase *slot = byId(50)->argAt(0);
    QVERIFY(slot);
    // The spy is an object of its own and can be read after the slot is destroyed, whereas slot
    // itself must not be touched after the key press. A count of zero shows that the slot did not
    // emit its undo signal for this key.
    QSignalSpy heard(slot, &BlockArgBase::undo);
    const QPointF onSlot = slot->mapToScene(slot->boundingRect().center());
    f.press(onSlot);
    f.release(onSlot);
    QTRY_COMPARE(f.pane->scene()->focusItem(), static_cast<QGraphicsItem *>(slot->textField()));

    QTest::keyClick(f.pane->viewport(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!byId(50));
    // The create command is the only step, so undoing it brings the index to 0.
    QCOMPARE(f.pane->undoStack()->index(), 0);
    QCOMPARE(heard.count(), 0);
    f.pane->undoStack()->redo();
    QVERIFY(byId(50));
    QCOMPARE(argText(50), QStringLiteral("7"));
}

void TestUndo::typingInNotesIsOneStep_data()
{
    QTest::addColumn<bool>("comment");
    QTest::newRow("free code") << false;
    QTest::newRow("comment") << true;
}

// A free-code block and a free comment read from a file, clicked and typed into:
// the keystrokes are one undo step, the keys in the field reach the canvas's undo
// and redo, and the saved file carries the typed text.
void TestUndo::typingInNotesIsOneStep()
{
    QFETCH(bool, comment);
    CanvasFixture f;
    // Both items are loaded in either row, and the flag picks the one that gets typed into. Their
    // texts differ, "old();" and "old", so the search in the saved file can tell them apart.
    const QJsonArray scripts = one(QJsonArray{"proc_code", testId(9), 240, 90, "", "old();", ""});
    const QJsonArray comments = one(QJsonArray{testId(8), 700, 300, 200, 120, true, -1, "old"});
    QVERIFY(f.pane->loadProject(projectDocument(one(QJsonArray{100, 100, scripts}), comments)));
    QUndoStack *stack = f.pane->undoStack();
    f.pane->refreshItemLists();
    QCOMPARE(f.pane->comments().size(), 1);
    TesseraComment *note = f.pane->comments().first();
    // value(0) gives null for an empty list, so a block without parts fails the check below
    // instead of crashing.
    auto *code = dynamic_cast<RawCode *>(byId(9)->parts().value(0));
    QVERIFY(code);
    QGraphicsItem *field = comment ? static_cast<QGraphicsItem *>(note->textField())
                                   : static_cast<QGraphicsItem *>(code->codeField());
    // Reads the live text at each call, so old has to be copied before any typing.
    auto text = [&] { return comment ? note->text() : code->codeText(); };
    const QString old = text();

    const QPointF on = field->mapToScene(QPointF(10, 8));
    f.press(on);
    f.release(on);
    QTRY_COMPARE(f.pane->scene()->focusItem(), field);
    QTest::keyClick(f.pane->viewport(), Qt::Key_End);
    QTest::keyClicks(f.pane->viewport(), QStringLiteral("x++;"));
    const QString typed = old + QStringLiteral("x++;");
    QCOMPARE(text(), typed);
    QCOMPARE(stack->count(), 1);

    QByteArray saved;
    QVERIFY(f.pane->saveProject(saved));
    const QString savedText = QString::fromUtf8(saved);
    // With the quotes included, only a complete JSON string matches. In the comment row "oldx++;"
    // must be present and "old" absent; the code block's "old();" doesn't count as "old", because
    // a bracket follows instead of the closing quote.
    QVERIFY2(savedText.contains(QLatin1Char('"') + typed + QLatin1Char('"')), saved.constData());
    QVERIFY(!savedText.contains(QStringLiteral("\"") + old + QStringLiteral("\"")));

    QTest::keyClick(f.pane->viewport(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(stack->index(), 0);
    QCOMPARE(text(), old);
    QTest::keyClick(f.pane->viewport(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(stack->index(), 1);
    QCOMPARE(text(), typed);
}

// The grip of a free-code block, dragged on the canvas: one undo step per drag,
// and the panel never gets smaller than 200 x 73.
void TestUndo::freeCodeGripResizesAsOneStep()
{
    CanvasFixture f;
    const QJsonArray scripts = one(QJsonArray{"proc_code", testId(9), 240, 90, "", "old();", ""});
    QVERIFY(f.pane->loadProject(projectDocument(one(QJsonArray{100, 100, scripts}))));
    auto *code = dynamic_cast<RawCode *>(byId(9)->parts().value(0));
    QVERIFY(code);
    QCOMPARE(code->size(), QSizeF(240, 90));
    QUndoStack *stack = f.pane->undoStack();
    // Drags the lower right corner by p_by, aiming 2 units inside the edge. The move without a
    // button comes first, so that the resize cursor can be checked before the press. A failing
    // QVERIFY in here leaves only the lambda, and the test then goes on to its size checks.
    auto dragGrip = [&](const QPointF &p_by) {
        const QPointF grip = code->mapToScene(QPointF(code->size().width() - 2, code->size().height() - 2));
        const QPoint local = f.viewPoint(grip);
        QMouseEvent hover(QEvent::MouseMove, local, f.pane->viewport()->mapToGlobal(local), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f.pane->viewport(), &hover);
        QVERIFY(code->isResizeCursor());
        // The resize starts where the first move lands.
        f.press(grip);
        // This small move sets the starting point. The next one is measured from it, so the size
        // changes by p_by and not by p_by plus 2.
        f.moveTo(grip + QPointF(2, 2));
        f.moveTo(grip + QPointF(2, 2) + p_by);
        f.release(grip + QPointF(2, 2) + p_by);
    };
    // Points go through the zoomed view in whole pixels: allow a pixel either way.
    auto near = [](const QSizeF &p_a, const QSizeF &p_b) {
        return qAbs(p_a.width() - p_b.width()) <= 1 && qAbs(p_a.height() - p_b.height()) <= 1;
    };
    // 240 x 90 plus (60, 40) gives 300 x 130, within the tolerance of one.
    dragGrip(QPointF(60, 40));
    const QSizeF grown = code->size();
    QVERIFY2(near(grown, QSizeF(300, 130)), qPrintable(QStringLiteral("%1x%2").arg(grown.width()).arg(grown.height())));
    QCOMPARE(stack->count(), 1);
    // About 300 x 130 minus 500 each way would be negative, so both sides stop at the minimum.
    // Rounding plays no part there, and the comparison can be exact.
    dragGrip(QPointF(-500, -500));
    QCOMPARE(code->size(), QSizeF(200, 73));
    QCOMPARE(stack->count(), 2);
    // Each undo takes back one drag: first to the size measured after the growth, then to the size
    // from the file.
    stack->undo();
    QCOMPARE(code->size(), grown);
    stack->undo();
    QCOMPARE(code->size(), QSizeF(240, 90));
}

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included below, after
// the class definition.
QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
