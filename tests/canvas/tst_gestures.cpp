/*
 * Plays drags, clicks, key strokes and wheel turns on a scripts canvas and checks the block
 * structure, the undo history and the state of the view afterwards. Most tests load
 * startProgram(), whose blocks are named by the Ids values, and aim with nextPlace() or the mouth
 * positions of a block's outline. A drag is a press, a first move of one unit that gets it going,
 * further moves and a release; the event engine's target and candidates can be read in between.
 * Structure is read back through byId(), and undo and redo are compared by programState() text.
 */
#include "canvasnavigator.h"
#include "canvascontext.h"
#include "canvastestsupport.h"

#include "arghinttable.h"
#include "blockargbase.h"
#include "blockmenus.h"
#include "eventhandle.h"
#include "focusmanager.h"
#include "canvaspickers.h"
#include "minimap.h"
#include "stackholder.h"
#include "zoombuttons.h"

#include <QPushButton>
#include <QElapsedTimer>
#include <QLabel>
#include <QScrollBar>
#include "baseundocommand.h"
#include <QSignalSpy>
#include "zvblock.h"
#include "zvblockshapebase.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QUndoStack>
#include <QWheelEvent>

namespace {

// Gives the JSON of one block: opcode, id, then the values of p_rest one by one. An array among
// them stays a single element, so a mouth keeps its nesting: {"7", QJsonArray()} adds a count and
// one empty mouth.
QJsonArray block(const QString &p_opcode, int p_id, const QJsonArray &p_rest = QJsonArray())
{
    QJsonArray array{p_opcode, testId(p_id)};
    for (const QJsonValue &value : p_rest)
        array.append(value);
    return array;
}

// Null once the block has left the canvas, which the tests with the palette check for.
ZVBlockBase *byId(int p_id)
{
    return ZVBlockBase::blockById(testId(p_id));
}

// Numbering starts at 1 because 0 means "no block" in the rows of eachDropIsOneUndoStep and in
// idOrEmpty().
enum Ids { H = 1, W1, F1, W2, W3, W4, W5, W6, E1, L1, F2, P1, P2, W7 };

// Four stacks, two loose reporters and a loose block, far enough apart that
// only the aimed-at place is ever within reach.
QByteArray startProgram()
{
    // The loop F1 sits between W1 and W4 and has W2 and W3 in its mouth, so this one stack offers
    // places after a block, inside a mouth and below a loop.
    const QJsonArray s1{block("event_press_start", H), block("controlWait", W1, {"1"}),
                        block("controlFor", F1, {"3", QJsonArray{block("controlWait", W2, {"2"}),
                                                                 block("controlWait", W3, {"3"})}}),
                        block("controlWait", W4, {"4"})};
    const QJsonArray s2{block("controlWait", W5, {"5"}), block("controlWait", W6, {"6"})};
    const QJsonArray s3 = one(block("controlIfElse", E1, {block("<", L1, {"3", "4"}), QJsonArray(), QJsonArray()}));
    const QJsonArray s4 = one(block("controlFor", F2, {"7", QJsonArray()}));
    const QJsonArray r1 = one(block("+", P1, {"1", "2"}));
    const QJsonArray r2 = one(block("+", P2, {"3", "4"}));
    const QJsonArray w7 = one(block("controlWait", W7, {"8"}));
    return projectDocument(QJsonArray{QJsonArray{100, 150, s1}, QJsonArray{600, 150, s2},
                                      QJsonArray{600, 450, s3}, QJsonArray{1000, 150, s4},
                                      QJsonArray{1000, 500, r1}, QJsonArray{1000, 650, r2},
                                      QJsonArray{300, 650, w7}});
}

// The scene point where the corner of a dragged block is dropped to join below p_block. It lies 3
// units above the real joint, so a join there shows that the block was snapped and not just left
// where it fell.
QPointF nextPlace(ZVBlockBase *p_block)
{
    return p_block->mapToScene(QPointF(0, p_block->outline()->nextBlockY() - 3));
}

} // namespace

class TestGestures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initCanvasForTest(); }
    void dragsUndoAllRedoAll();
    void dropLandsInsideTheCanvas();
    void nearestTargetDistances_data();
    void nearestTargetDistances();
    void reporterAcceptance_data();
    void reporterAcceptance();
    void wheelZoomAddsUpSmallDeltas_data();
    void wheelZoomAddsUpSmallDeltas();
    void zoomStopsAtTheLimit();
    void sceneGrowsWithinBounds();
    void procedureQueries();
    void focusChainOrder();
    void zoomButtonsTopToBottom();
    void clicksAndMenus_data();
    void clicksAndMenus();
    void heldStackBoundsFollowItsBlocks();
    void eachDropIsOneUndoStep_data();
    void eachDropIsOneUndoStep();
    void emptyMouthPreviewsWhatItWouldWrap();
    void pressInAnEmptyMouthReachesTheBlockBehind();
    void popupsCloseByThePressPoint();
    void dragScrollsAtTheEdges_data();
    void dragScrollsAtTheEdges();
    void wheelOverTheBottomStrip_data();
    void wheelOverTheBottomStrip();
    void zoomButtonsOnTheCanvas();
    void tabWrapsAroundTheChain();
    void longPressOpensTheBlockMenu();
    void capLoopIsOfferedOnlyFreePlaces();
    void startHatSurvivesThePalette();
    void shiftDragNavigatesTheMiniMap();
    void dragGrowsTheScene();
    void slotHintShowsWhenPointedAt();
};

// Sixteen gestures in a row on one program, each building on the structure the last one left.
// Their order matters, since later steps rely on where earlier ones put the blocks.
void TestGestures::dragsUndoAllRedoAll()
{
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(startProgram()));
    QUndoStack *stack = f.pane->undoStack();
    // Holds one entry more than names: states[i] is the program before step i and states[i + 1]
    // the program after it.
    QStringList states{programState(f.pane)};
    QStringList names;
    // Runs one gesture, demands that it added exactly one undo step and changed the program, and
    // records the new state for the way back.
    auto step = [&](const char *p_name, const std::function<void()> &p_do) {
        const int before = stack->count();
        p_do();
        QVERIFY2(stack->count() == before + 1, p_name);
        QVERIFY2(programState(f.pane) != states.last(), p_name);
        states << programState(f.pane);
        names << QString::fromLatin1(p_name);
    };

    step("move a top-level stack", [&] { f.dragBlock(byId(W5), QPointF(620, 300)); });
    QVERIFY((byId(W5)->pos() - QPointF(620, 300)).manhattanLength() <= 2);
    // W3 hangs below W2 and goes with it, which leaves the mouth of F1 empty.
    step("cut out of a mouth", [&] { f.dragBlock(byId(W2), QPointF(300, 500)); });
    QVERIFY(!byId(F1)->subStack1());
    step("join below a stack", [&] { f.dragBlock(byId(W5), nextPlace(byId(W4))); });
    QCOMPARE(byId(W4)->nextBlock(), byId(W5));
    // The aim is the inner corner of the first mouth: 15 units in from the block's left edge, at
    // the height where the mouth begins.
    step("insert into a mouth", [&] {
        ZVBlockBase *e1 = byId(E1);
        f.dragBlock(byId(W4), e1->mapToScene(QPointF(15, e1->outline()->mouthTop())));
    });
    // W4 brought W5 and W6 along, which an earlier step had joined below it.
    QCOMPARE(byId(E1)->subStack1(), byId(W4));
    QVERIFY(!byId(F1)->nextBlock());
    // W7's top goes to 5 units less than its own height above E1, so its lower edge overlaps E1 by
    // 5 and is near enough to join.
    step("join above a stack", [&] {
        const int h = byId(W7)->outline()->height();
        f.dragBlock(byId(W7), byId(E1)->mapToScene(QPointF(0, -(h - 5))));
    });
    QCOMPARE(byId(W7)->nextBlock(), byId(E1));
    // The mouth of F2 starts mouthTop() below its top. With the top at 5 - mouth above W7, the
    // mouth begins 5 units below W7's upper edge, and the 15 to the left are the width of the
    // loop's arm.
    step("wrap a stack", [&] {
        const int mouth = byId(F2)->outline()->mouthTop();
        f.dragBlock(byId(F2), byId(W7)->mapToScene(QPointF(-15, 5 - mouth)));
    });
    QCOMPARE(byId(F2)->subStack1(), byId(W7));
    step("reporter into a slot", [&] { f.dragBlock(byId(P1), byId(W1)->argAt(0)->scenePos()); });
    // args() lists what sits in the slot positions, so a reporter appears there in place of the
    // slot it covers.
    QCOMPARE(byId(W1)->args().value(0), static_cast<QGraphicsItem *>(byId(P1)));
    // The reporter that was in the slot is pushed out and becomes a loose block, its own top.
    step("reporter onto a reporter", [&] { f.dragBlock(byId(P2), byId(P1)->scenePos()); });
    QCOMPARE(byId(W1)->args().value(0), static_cast<QGraphicsItem *>(byId(P2)));
    QCOMPARE(byId(P1)->topBlock(), byId(P1));
    // With the reporter gone the wait block must have an editable slot again.
    step("reporter out of a slot", [&] { f.dragBlock(byId(P2), QPointF(1400, 720)); });
    QVERIFY(byId(W1)->argAt(0));
    QCOMPARE(byId(P2)->topBlock(), byId(P2));
    // A block from the palette is a new item marked as a fresh copy. Its events reach the pane
    // through the palette calls instead of the viewport, so the fixture's press and release cannot
    // be used.
    step("new block from the palette", [&] {
        ZVBlockBase *fresh = ZVBlock::createByOpcode(QStringLiteral("controlWait"));
        fresh->dragOrigin().setFreshCopy(true);
        f.pane->attachItem(fresh);
        fresh->setPos(1300, 700);
        const QPointF grip = fresh->scenePos() + QPointF(4, 4);
        // The grip's offset of (4, 4) is added to the aim, so that the block's corner and not the
        // pointer ends at the place.
        const QPointF aim = nextPlace(byId(H)) + QPointF(4, 4);
        auto send = [&](QEvent::Type p_type, const QPointF &p_at, Qt::MouseButton p_button,
                        Qt::MouseButtons p_buttons, void (ScriptsPane::*p_call)(eventhandle::MouseEvent &)) {
            const QPoint local = f.viewPoint(p_at);
            QMouseEvent event(p_type, local, f.pane->viewport()->mapToGlobal(local), p_button, p_buttons,
                              Qt::NoModifier);
            // The record carries the event and the items it is about; here that is just the new
            // block.
            eventhandle::MouseEvent record;
            record.event = &event;
            record.items = {fresh};
            (f.pane->*p_call)(record);
        };
        // Press, a move that starts the drag, the move to the aim and the release have to come in
        // this order.
        send(QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton, &ScriptsPane::palettePress);
        send(QEvent::MouseMove, grip + QPointF(10, 10), Qt::NoButton, Qt::LeftButton, &ScriptsPane::paletteDragMove);
        send(QEvent::MouseMove, aim, Qt::NoButton, Qt::LeftButton, &ScriptsPane::paletteDragMove);
        send(QEvent::MouseButtonRelease, aim, Qt::LeftButton, Qt::NoButton, &ScriptsPane::paletteRelease);
        // The new block went between the hat and W1, which was displaced to below it.
        QCOMPARE(byId(H)->nextBlock(), fresh);
        QCOMPARE(fresh->nextBlock(), byId(W1));
    });
    step("comment on a block", [&] { f.pane->addComment(byId(W7), 0, 0); });
    step("free comment", [&] { f.pane->addComment(nullptr, 1300, 80); });
    // The comment is dragged by a point 60 right and 8 down from its corner. The same offset is in
    // the aim, so its corner ends near W6.
    step("comment dragged onto a block", [&] {
        TesseraComment *free = nullptr;
        f.pane->refreshItemLists();
        // The other comment is on W7 already; the one without a block is the free one.
        for (TesseraComment *comment : f.pane->comments())
            if (!comment->block())
                free = comment;
        QVERIFY(free);
        const QPointF grip = free->scenePos() + QPointF(60, 8);
        const QPointF aim = byId(W6)->scenePos() + QPointF(10, 2) + QPointF(60, 8);
        f.press(grip);
        f.moveTo(grip + QPointF(1, 1));
        f.moveTo(aim + QPointF(1, 1));
        f.release(aim + QPointF(1, 1));
        QVERIFY(free->block());
    });
    // The drag picture is put over the palette only after the drag has begun, and moved far away
    // again so that later drags do not end as a delete.
    step("stack dropped on the palette", [&] {
        const QPointF grip = byId(F2)->scenePos() + QPointF(4, 4);
        f.press(grip);
        f.moveTo(grip + QPointF(1, 1));
        f.dragImage = QRect(20, 20, 40, 40);
        f.moveTo(grip + QPointF(40, 40));
        f.release(grip + QPointF(40, 40));
        f.dragImage = QRect(5000, 5000, 10, 10);
    });
    // F2 holds W7 in its mouth, E1 hangs below W7, and E1's mouth holds W4, W5 and W6. All of them
    // go with F2.
    QVERIFY(!byId(F2) && !byId(W7) && !byId(E1));
    f.pane->refreshItemLists();
    // One comment was on W7 and the other on W6, so both are gone with their blocks.
    QCOMPARE(f.pane->comments().size(), 0);
    step("paste a copy", [&] {
        BlockMenus::copyBlocks(f.pane, byId(H));
        QVERIFY(BlockMenus::pasteBlocks(f.pane, QPointF(1200, 300)));
    });

    const int steps = names.size();
    // Backwards through the list: undoing step i must give the state recorded before it. A message
    // names the first step that does not.
    for (int i = steps - 1; i >= 0; --i) {
        f.pane->undo();
        QVERIFY2(programState(f.pane) == states[i], qPrintable(QStringLiteral("undo of ") + names[i]));
    }
    // Forwards again from the start, through the same states.
    for (int i = 0; i < steps; ++i) {
        f.pane->redo();
        QVERIFY2(programState(f.pane) == states[i + 1], qPrintable(QStringLiteral("redo of ") + names[i]));
    }
}

// The drop point lies above the canvas and closer than 5 to its left edge. Both coordinates are
// brought to 5, and exactly so.
void TestGestures::dropLandsInsideTheCanvas()
{
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(startProgram()));
    f.dragBlock(byId(W5), QPointF(2, -7));
    QCOMPARE(byId(W5)->pos(), QPointF(5, 5));
}

// The offsets lie on both sides of the reach: a command block is caught at 20 to the left and not
// at 70, a reporter at 10 to the right and not at 30.
void TestGestures::nearestTargetDistances_data()
{
    QTest::addColumn<bool>("reporter");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<bool>("found");
    QTest::newRow("command 20 left 10 below") << false << QPointF(-20, 10) << true;
    QTest::newRow("command 70 left") << false << QPointF(-70, 0) << false;
    QTest::newRow("reporter 10 right 6 below") << true << QPointF(10, 6) << true;
    QTest::newRow("reporter 30 right") << true << QPointF(30, 0) << false;
}

// Asks the engine directly, without a mouse drag: the block is set down by hand, the places are
// collected for it, and the nearest one is picked from them. collectTargets() has to run first, as
// nearestTarget() works on its result.
void TestGestures::nearestTargetDistances()
{
    QFETCH(bool, reporter);
    QFETCH(QPointF, offset);
    QFETCH(bool, found);
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(startProgram()));
    auto *engine = static_cast<eventhandle::EventHandle *>(f.pane->findChild<eventhandle::EventHandleBase *>());
    ZVBlockBase *dragged = byId(reporter ? P1 : W7);
    // A reporter is measured against the corner of a slot, a command block against the place below
    // the last block of a stack.
    const QPointF place = reporter ? byId(W5)->argAt(0)->scenePos() : nextPlace(byId(W6));
    dragged->setPos(place + offset);
    engine->collectTargets(dragged);
    const eventhandle::AttachTarget target = engine->nearestTarget(dragged, engine->candidates());
    QCOMPARE(target.item != nullptr, found);
    if (found)
        QCOMPARE(target.item, reporter ? static_cast<QGraphicsItem *>(byId(W5)->argAt(0))
                                       : static_cast<QGraphicsItem *>(byId(W6)));
}

// The specs name the slot's kind after the percent sign. The same touching menu takes a reporter
// in a command block and refuses it in a hat, so the host's type counts as well as the slot's.
void TestGestures::reporterAcceptance_data()
{
    QTest::addColumn<QString>("hostSpec");
    QTest::addColumn<QString>("hostType");
    QTest::addColumn<QString>("reporterType");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("boolean slot, round reporter") << "if %b" << " " << "r" << false;
    QTest::newRow("boolean slot, boolean") << "if %b" << " " << "b" << true;
    QTest::newRow("menu touching") << "go %m.touching" << " " << "r" << true;
    QTest::newRow("other menu") << "go %m.direction" << " " << "r" << false;
    QTest::newRow("menu of a hat") << "when %m.touching" << "h" << "r" << false;
    QTest::newRow("LED slot") << "show %l.symbol" << " " << "r" << false;
    QTest::newRow("number slot") << "wait %n" << " " << "r" << true;
}

void TestGestures::reporterAcceptance()
{
    QFETCH(QString, hostSpec);
    QFETCH(QString, hostType);
    QFETCH(QString, reporterType);
    QFETCH(bool, accepted);
    CanvasFixture f;
    auto *engine = static_cast<eventhandle::EventHandle *>(f.pane->findChild<eventhandle::EventHandleBase *>());
    ZVBlockBase *host = createBlockItem(hostSpec, hostType, Qt::blue, QStringLiteral("test_host"), {}, nullptr);
    ZVBlockBase *reporter = createBlockItem(QStringLiteral("value"), reporterType, Qt::green,
                                            QStringLiteral("test_reporter"), {}, nullptr);
    // The host belongs to the canvas from here on. The reporter is never attached, so the test
    // deletes it at the end.
    f.pane->attachItem(host);
    QVERIFY(host->argAt(0));
    QCOMPARE(engine->argAcceptsReporter(reporter, host->argAt(0), 0), accepted);
    delete reporter;
}

// A notch is 120 and changes the zoom by 0.1. Three deltas of 40 make one notch, 1.3 to 1.4; 60,
// -60 and 60 add up to 60, too little for a step; -240 makes two steps, 1.3 to 1.1.
void TestGestures::wheelZoomAddsUpSmallDeltas_data()
{
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<double>("zoom");
    QTest::newRow("one notch") << QList<int>{120} << 1.4;
    QTest::newRow("three thirds") << QList<int>{40, 40, 40} << 1.4;
    QTest::newRow("under a notch") << QList<int>{30, 30} << 1.3;
    QTest::newRow("back and forth") << QList<int>{60, -60, 60} << 1.3;
    QTest::newRow("two notches out") << QList<int>{-240} << 1.1;
}

// Zoom starts at 1.3; a part of a notch never resets it to 1.0.
void TestGestures::wheelZoomAddsUpSmallDeltas()
{
    QFETCH(QList<int>, deltas);
    QFETCH(double, zoom);
    CanvasFixture f;
    f.pane->setZoom(1.3);
    for (int delta : deltas) {
        const QPointF at(400, 300);
        // The Control key is what makes the wheel zoom; without it the wheel scrolls, as a later
        // test shows.
        QWheelEvent event(at, f.pane->viewport()->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(f.pane->viewport(), &event);
    }
    QCOMPARE(f.pane->findChild<CanvasNavigator *>()->zoom(), zoom);
    // The scale of the view is the zoom plus 0.25, so a zoom of 1.4 is drawn at 1.65.
    QCOMPARE(f.pane->transform().m11(), f.pane->findChild<CanvasNavigator *>()->zoom() + 0.25);
}

void TestGestures::zoomStopsAtTheLimit()
{
    CanvasFixture f;
    f.pane->setZoom(1.0);
    for (int i = 0; i < 10; ++i)
        f.pane->onZoomButtonClicked(1);
    QCOMPARE(f.pane->findChild<CanvasNavigator *>()->zoom(), 2.0);
    // A zoom of 2.0 would be drawn at 2.25 by the usual sum, but the step that reaches the limit
    // leaves the view below that.
    QVERIFY(f.pane->transform().m11() < 2.25);
    f.pane->onZoomButtonClicked(2);
    // Compared with a tolerance, because repeated steps of 0.1 are not exact in a double.
    QVERIFY(qAbs(f.pane->findChild<CanvasNavigator *>()->zoom() - 1.9) < 1e-9);
    f.pane->onZoomButtonClicked(3);
    QCOMPARE(f.pane->findChild<CanvasNavigator *>()->zoom(), 1.0);
}

void TestGestures::sceneGrowsWithinBounds()
{
    CanvasFixture f;
    // Width and height are treated apart: 500 is under the least width, which stays 10000, while
    // the height grows to 20000.
    f.pane->setSceneSize(500, 20000);
    QCOMPARE(f.pane->sceneRect(), QRectF(0, 0, 10000, 20000));
    // The width is cut to 90000, and a height of 100 does not shrink the scene again.
    f.pane->setSceneSize(120000, 100);
    QCOMPARE(f.pane->sceneRect(), QRectF(0, 0, 90000, 20000));
    // While the mini map shows, the size is frozen; otherwise the height would have grown to
    // 50000.
    f.pane->findChild<CanvasNavigator *>()->miniMap()->show();
    f.pane->setSceneSize(120000, 50000);
    QCOMPARE(f.pane->sceneRect(), QRectF(0, 0, 90000, 20000));
}

// A definition is found by its full spec, such as "jump %n", while procedureNames() lists the name
// without the parameter marks.
void TestGestures::procedureQueries()
{
    CanvasFixture f;
    ZVBlockBase *walk = f.pane->addProcedureDefinition(QStringLiteral("walk"), {}, {}, false);
    ZVBlockBase *jump = f.pane->addProcedureDefinition(QStringLiteral("jump %n"), {QStringLiteral("h")},
                                                       {QStringLiteral("1")}, true);
    QVERIFY(walk && jump);
    // A definition without a spec is refused and leaves nothing in the list of names checked next.
    QVERIFY(!f.pane->addProcedureDefinition(QString(), {}, {}, false));
    QCOMPARE(f.pane->procedureNames(), (QStringList{QStringLiteral("walk"), QStringLiteral("jump")}));
    QCOMPARE(f.pane->procedureDefinitionBySpec(QStringLiteral("jump %n")), jump);
    QCOMPARE(jump->procedure().paramNames(), QStringList{QStringLiteral("h")});
    QVERIFY(jump->procedure().procedureFlag());
    // The place of a new definition varies, but stays between 10 and 210 in both directions, near
    // the canvas's corner.
    QVERIFY(jump->x() >= 10 && jump->x() < 210 && jump->y() >= 10 && jump->y() < 210);

    // A call block is made by hand with the same spec as the definition, which is how
    // callBlocksOf() finds it.
    ZVBlockBase *call = createBlockItem(QStringLiteral("jump %n"), QString(), Qt::blue, QStringLiteral("call"), {},
                                        nullptr);
    f.pane->attachItem(call);
    QCOMPARE(f.pane->callBlocksOf(QStringLiteral("jump %n"), false), QList<ZVBlockBase *>{call});
}

void TestGestures::focusChainOrder()
{
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(startProgram()));
    FocusManager *focus = FocusManager::instance();
    // The focus manager is one object shared by all tests, so its chain has to be built for this
    // canvas before it is read.
    focus->rebuild(f.pane);
    const QList<BlockArgBase *> chain = focus->chain();
    const int w1 = chain.indexOf(byId(W1)->argAt(0));
    const int f1 = chain.indexOf(byId(F1)->argAt(0));
    const int w2 = chain.indexOf(byId(W2)->argAt(0));
    const int w4 = chain.indexOf(byId(W4)->argAt(0));
    // The chain follows the program as it reads: W1, the loop's count, then the loop's body and
    // only then the block below the loop. W4 comes two after W2 because W3 is between them. The
    // first check rules out -1, which indexOf() gives for a missing slot.
    QVERIFY(w1 >= 0 && f1 == w1 + 1 && w2 == f1 + 1 && w4 == w2 + 2);
    // The boolean slot of the if/else never takes part, its reporter's number slots do.
    QVERIFY(!chain.contains(byId(E1)->argAt(0)));
    QVERIFY(chain.contains(byId(L1)->argAt(0)));
}

// From the top the buttons report 1, 3 and 2: zoom in, reset, zoom out.
void TestGestures::zoomButtonsTopToBottom()
{
    ZoomButtons buttons;
    QSignalSpy spy(&buttons, &ZoomButtons::zoomButtonClicked);
    QList<QPushButton *> list = buttons.findChildren<QPushButton *>();
    QCOMPARE(list.size(), 3);
    // The buttons get their places when the widget has a size and is shown; before that there is
    // nothing to sort by.
    buttons.resize(30, 90);
    buttons.show();
    // findChildren() gives them in the order they were made, which need not be the order on
    // screen.
    std::sort(list.begin(), list.end(), [](QPushButton *a, QPushButton *b) { return a->y() < b->y(); });
    for (QPushButton *button : list)
        emit button->released();
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    QCOMPARE(spy.at(1).at(0).toInt(), 3);
    QCOMPARE(spy.at(2).at(0).toInt(), 2);
}

// Each expected text has the menu's name, the block it was asked for and the index of the slot. An
// empty text means that no menu may be asked for.
void TestGestures::clicksAndMenus_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QString>("expected");
    QTest::newRow("right click on empty canvas") << "right-empty" << "copypaste block=none arg=none";
    QTest::newRow("right click on a block") << "right-block" << "copypaste block=W5 arg=none";
    QTest::newRow("click on a menu slot") << "click-menu" << "mathOp block=op arg=0";
    QTest::newRow("press and move on a menu slot") << "drag-menu" << "";
}

void TestGestures::clicksAndMenus()
{
    QFETCH(QString, gesture);
    QFETCH(QString, expected);
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(startProgram()));
    ZVBlockBase *op = ZVBlock::createByOpcode(QStringLiteral("math_mathOp"));
    f.pane->attachItem(op);
    op->setPos(1200, 300);
    QStringList menus;
    MenuSpy spy(f.pane);
    // Writes each request for a menu as one line of text, so that a single comparison covers the
    // name, the block, the slot and how often it was asked.
    spy.onMenu = [&](const QPointF &, ZVBlockBase *p_block, BlockArgBase *p_arg, const QString &p_menu,
                     QGraphicsView *) {
        const QString block = !p_block ? QStringLiteral("none") : p_block == op ? QStringLiteral("op")
                                                                                 : QStringLiteral("W5");
        menus << QStringLiteral("%1 block=%2 arg=%3")
                     .arg(p_menu, block, p_arg ? QString::number(p_arg->argIndex()) : QStringLiteral("none"));
    };
    auto right = [&](const QPointF &p_at) {
        f.mouse(QEvent::MouseButtonPress, p_at, Qt::RightButton, Qt::RightButton);
        f.mouse(QEvent::MouseButtonRelease, p_at, Qt::RightButton, Qt::NoButton);
    };
    // Taken before the gesture, since the block moves in the last one.
    const QPointF slot = op->argAt(0)->sceneBoundingRect().center();
    if (gesture == QLatin1String("right-empty")) {
        right(QPointF(900, 380));
    } else if (gesture == QLatin1String("right-block")) {
        right(byId(W5)->scenePos() + QPointF(4, 4));
    } else if (gesture == QLatin1String("click-menu")) {
        f.press(slot);
        f.release(slot);
    } else {
        // A press on a menu slot opens nothing yet: moved on, it becomes a drag of the whole
        // block. The distance counts from the first move, so (31, 31) less (1, 1) takes the block
        // from (1200, 300) to (1230, 330).
        f.press(slot);
        f.moveTo(slot + QPointF(1, 1));
        f.moveTo(slot + QPointF(31, 31));
        f.release(slot + QPointF(31, 31));
        QVERIFY((op->pos() - QPointF(1230, 330)).manhattanLength() <= 2);
    }
    QCOMPARE(menus, expected.isEmpty() ? QStringList() : QStringList{expected});
}

// The item that holds p_block's stack on the canvas.
QGraphicsItem *holderOf(ZVBlockBase *p_block)
{
    // Starts from the top block, since only that one has the holder as its parent; the others are
    // held through it. Null when the stack is in no holder.
    QGraphicsItem *item = p_block->topBlock();
    return item->parentItem() && StackHolder::isHolder(item->parentItem()) ? item->parentItem() : nullptr;
}

void TestGestures::heldStackBoundsFollowItsBlocks()
{
    // The view passes over a stack whose holder is out of sight: a holder whose bounds
    // missed a block would leave that block unpainted.
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(startProgram()));
    // Work that the load left for the event loop is done before the holder is looked at.
    QCoreApplication::processEvents();
    QGraphicsItem *holder = holderOf(byId(W4));
    QVERIFY(holder);
    const auto holds = [&](ZVBlockBase *p_block) {
        return holder->sceneBoundingRect().contains(p_block->sceneBoundingRect());
    };
    QVERIFY(holds(byId(W4)));
    // W7 is in another stack, so the check must fail for it now. This shows that holds() can tell
    // the difference.
    QVERIFY(!holds(byId(W7)));
    f.dragBlock(byId(W7), nextPlace(byId(W4)));
    QCOMPARE(byId(W4)->nextBlock(), byId(W7));
    // The joined block has moved into the holder of the stack it joined.
    QCOMPARE(holderOf(byId(W7)), holder);
    QVERIFY(holds(byId(W7)));
    // A block put into a mouth pushes the rest of the stack down.
    f.dragBlock(byId(W5), byId(F1)->mapToScene(QPointF(15, byId(F1)->outline()->mouthTop())));
    // W5 takes W6 along into the mouth. The loop grows, and W4 and W7 below it move down, so the
    // holder's bounds have to grow as well.
    QCOMPARE(byId(F1)->subStack1(), byId(W5));
    QVERIFY(holds(byId(W7)));
    QVERIFY(holds(byId(W6)));
    // A stack taken off is put down in a holder of its own.
    f.dragBlock(byId(W7), QPointF(300, 800));
    QVERIFY(holderOf(byId(W7)) && holderOf(byId(W7)) != holder);
    // W6 stays in the loop's mouth, and the old holder must still cover it after W7 has left.
    QVERIFY(holds(byId(W6)));
}

namespace {

// Undo commands write a missing block as an empty id, and the rows write it as 0.
QString idOrEmpty(int p_id)
{
    return p_id ? testId(p_id) : QString();
}

// The pushed command's children as "type" objects.
QJsonArray childrenOf(const QUndoCommand *p_command)
{
    // The children's fields are read through the command's own JSON form. The cast needs the
    // pushed command to be a BaseUndoCommand.
    QJsonObject object;
    static_cast<const BaseUndoCommand *>(p_command)->toJson(object);
    return object.value(QStringLiteral("children")).toArray();
}

} // namespace

void TestGestures::eachDropIsOneUndoStep_data()
{
    // Keys checked on the child that attaches (join, insert or cut); kind -2 skips the target keys.
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QStringList>("types");
    // Where the block went: 0 below a block or into a slot, 1 above a stack, 2 into the first
    // mouth, 3 into the else mouth, 4 around a stack, and -1 nowhere.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("displaced");
    QTest::addColumn<int>("originTarget");
    QTest::addColumn<int>("originKind");
    // The command depends on where the block comes from as well as where it goes. A loose stack
    // that attaches is a join, a block taken out of another stack and attached is an insert.
    // Dropped on empty canvas they are a move and a cut.
    const QStringList join{QStringLiteral("block_join")};
    QTest::newRow("top-level stack to empty canvas") << "move" << QStringList{"block_move"} << -2 << 0 << 0 << 0 << 0;
    // W2 was the first block in the mouth of F1, so its origin is F1 with kind 2, and undo can put
    // it back there.
    QTest::newRow("out of a mouth to empty canvas") << "cut" << QStringList{"block_cut"} << -2 << 0 << 0 << int(F1) << 2;
    // F1 was below W1 and is displaced by W7; its id is stored, since undo has to join it to W1
    // again.
    QTest::newRow("under a block that has a next") << "join-next" << join << 0 << int(W1) << int(F1) << 0 << 0;
    QTest::newRow("into a filled mouth") << "join-mouth" << join << 2 << int(F1) << int(W2) << 0 << 0;
    QTest::newRow("above a stack") << "join-above" << join << 1 << int(E1) << 0 << 0 << 0;
    QTest::newRow("C block around a stack") << "wrap" << join << 4 << int(W5) << 0 << 0 << 0;
    // W6 comes from below W5, so its origin is W5 with kind 0.
    QTest::newRow("next block into an else mouth")
        << "insert-else" << QStringList{"block_insert"} << 3 << int(E1) << 0 << int(W5) << 0;
    QTest::newRow("reporter into a number slot") << "reporter" << join << 0 << 0 << 0 << 0 << 0;
    // A drop on the palette is stored as three children in one group, and a comment on the stack
    // adds a fourth in front of them.
    QTest::newRow("stack onto the palette")
        << "palette" << QStringList{"block_insert", "block_move", "block_delete"} << -1 << 0 << 0 << 0 << 0;
    QTest::newRow("stack with a comment onto the palette")
        << "palette-comment" << QStringList{"comment_delete", "block_insert", "block_move", "block_delete"} << -1
        << 0 << 0 << 0 << 0;
}

void TestGestures::eachDropIsOneUndoStep()
{
    QFETCH(QString, gesture);
    QFETCH(QStringList, types);
    QFETCH(int, kind);
    QFETCH(int, target);
    QFETCH(int, displaced);
    QFETCH(int, originTarget);
    QFETCH(int, originKind);
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(startProgram()));
    if (gesture == QLatin1String("palette-comment"))
        f.pane->addComment(byId(W6), 0, 0);
    QUndoStack *stack = f.pane->undoStack();
    const QString before = programState(f.pane);
    // Counted after the comment was added, so that only the drop is measured.
    const int count = stack->count();

    if (gesture == QLatin1String("move")) {
        f.dragBlock(byId(W5), QPointF(620, 300));
    } else if (gesture == QLatin1String("cut")) {
        f.dragBlock(byId(W2), QPointF(300, 500));
        QVERIFY(!byId(F1)->subStack1());
        // The block below the one that was cut out has stayed with it.
        QCOMPARE(byId(W2)->nextBlock(), byId(W3));
    } else if (gesture == QLatin1String("join-next")) {
        f.dragBlock(byId(W7), nextPlace(byId(W1)));
        QCOMPARE(byId(W1)->nextBlock(), byId(W7));
        QCOMPARE(byId(W7)->nextBlock(), byId(F1));
    } else if (gesture == QLatin1String("join-mouth")) {
        f.dragBlock(byId(W7), byId(F1)->mapToScene(QPointF(15, byId(F1)->outline()->mouthTop())));
        QCOMPARE(byId(F1)->subStack1(), byId(W7));
        QCOMPARE(byId(W7)->nextBlock(), byId(W2));
    } else if (gesture == QLatin1String("join-above")) {
        const int h = byId(W7)->outline()->height();
        f.dragBlock(byId(W7), byId(E1)->mapToScene(QPointF(0, -(h - 5))));
        QCOMPARE(byId(W7)->nextBlock(), byId(E1));
    } else if (gesture == QLatin1String("wrap")) {
        const int mouth = byId(F2)->outline()->mouthTop();
        f.dragBlock(byId(F2), byId(W5)->mapToScene(QPointF(-15, 5 - mouth)));
        QCOMPARE(byId(F2)->subStack1(), byId(W5));
        // The loop wraps W5 together with the block below it.
        QCOMPARE(byId(W5)->nextBlock(), byId(W6));
    } else if (gesture == QLatin1String("insert-else")) {
        f.dragBlock(byId(W6), byId(E1)->mapToScene(QPointF(15, byId(E1)->outline()->elseMouthTop())));
        QCOMPARE(byId(E1)->subStack2(), byId(W6));
        // W6 has left its old stack, and W5 is now the end of it.
        QVERIFY(!byId(W5)->nextBlock());
    } else if (gesture == QLatin1String("reporter")) {
        f.dragBlock(byId(P1), byId(W5)->argAt(0)->scenePos() + QPointF(6, 4));
        QCOMPARE(byId(W5)->args().value(0), static_cast<QGraphicsItem *>(byId(P1)));
    } else {
        // The remaining gestures end on the palette. The drag picture is moved there only once the
        // drag is under way.
        const QPointF grip = byId(W5)->scenePos() + QPointF(4, 4);
        f.press(grip);
        f.moveTo(grip + QPointF(1, 1));
        f.dragImage = QRect(20, 20, 40, 40);
        f.moveTo(grip + QPointF(40, 40));
        f.release(grip + QPointF(40, 40));
        QVERIFY(!byId(W5) && !byId(W6));
        f.pane->refreshItemLists();
        QVERIFY(f.pane->comments().isEmpty());
    }
    QCOMPARE(stack->count(), count + 1);
    const QUndoCommand *pushed = stack->command(stack->count() - 1);
    // Even a drop that needs a single command is wrapped in a group.
    QCOMPARE(static_cast<const BaseUndoCommand *>(pushed)->type(), QStringLiteral("command_group"));
    const QJsonArray children = childrenOf(pushed);
    QStringList got;
    for (int i = 0; i < pushed->childCount(); ++i)
        got << static_cast<const BaseUndoCommand *>(pushed->child(i))->type();
    QCOMPARE(got, types);
    QJsonObject last;
    // Picks the child that attaches or detaches. A plain move has none, so the object stays empty
    // and the checks below skip it.
    for (const QJsonValue &child : children)
        if (QStringList{"block_join", "block_insert", "block_cut"}.contains(
                child.toObject().value(QStringLiteral("type")).toString()))
            last = child.toObject();
    const QString lastType = last.value(QStringLiteral("type")).toString();
    // The join command writes this key in another spelling than the insert and cut commands.
    const QString kindKey = lastType == QLatin1String("block_join") ? QStringLiteral("insertPos")
                                                                     : QStringLiteral("insert_pos");
    if (kind != -2) {
        QCOMPARE(last.value(kindKey).toInt(), kind);
        QCOMPARE(last.value(QStringLiteral("targetId")).toString(), idOrEmpty(target));
        QCOMPARE(last.value(QStringLiteral("target_nextId")).toString(), idOrEmpty(displaced));
    }
    // Only these two types store an origin. A stack that was loose has none, which is written as
    // an empty id with position -1.
    if (lastType == QLatin1String("block_insert") || lastType == QLatin1String("block_cut")) {
        QCOMPARE(last.value(QStringLiteral("origin_targetId")).toString(), idOrEmpty(originTarget));
        QCOMPARE(last.value(QStringLiteral("origin_insert_pos")).toInt(), originTarget ? originKind : -1);
    }

    const QString after = programState(f.pane);
    f.pane->undo();
    QCOMPARE(programState(f.pane), before);
    // Redo must reach the very state that the drop itself made.
    f.pane->redo();
    QCOMPARE(programState(f.pane), after);
}

// While an empty loop is dragged, its mouth already shows the height it would have after the drop.
// The height comes from what it would take in: the blocks below the target, or the target's own
// stack.
void TestGestures::emptyMouthPreviewsWhatItWouldWrap()
{
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(startProgram()));
    // A stack whose second block has a body taller than the least mouth.
    ZVBlockBase *top = createBlockItem(QStringLiteral("go %n"), QStringLiteral(" "), Qt::blue,
                                       QStringLiteral("test_go"), {QStringLiteral("1")}, nullptr);
    ZVBlockBase *tall = createBlockItem(QStringLiteral("show %l.custom"), QStringLiteral(" "), Qt::blue,
                                        QStringLiteral("test_show"), {}, nullptr);
    f.pane->attachItem(top);
    top->setPos(300, 800);
    // The tall block hangs below the first one, so the place between them and the place around
    // both give different mouth heights.
    top->setNextBlock(tall);
    // A block fills the mouth with its height less an overlap of 5.
    const int tallMouth = tall->outline()->height() - 5;
    // If the tall block were no higher than the least mouth, the preview could not be told from an
    // empty mouth.
    QVERIFY(tallMouth > ZVBlockShapeBase::kLeastMouth);

    auto *engine = f.pane->findChild<eventhandle::EventHandleBase *>();
    ZVBlockBase *loop = byId(F2);
    const QPointF grip = loop->scenePos() + QPointF(4, 4);
    f.press(grip);
    f.moveTo(grip + QPointF(1, 1));
    // Over the place under the first block: the loop would take the tall one into its mouth.
    const QPointF place = nextPlace(top);
    // The (5, 5) is the grip's (4, 4) and the first move's (1, 1), so the loop's corner comes to
    // lie exactly on the place.
    f.moveTo(place + QPointF(5, 5));
    QCOMPARE(engine->target().kind, 0);
    QCOMPARE(engine->target().item, static_cast<QGraphicsItem *>(top));
    QVERIFY(engine->indicator()->isVisible());
    // The place is 3 above the joint below the first block, so 5 further down the indicator shows
    // 2 below that joint.
    QCOMPARE(engine->indicator()->pos(), place + QPointF(0, 5));
    QCOMPARE(loop->outline()->mouth1Height(), tallMouth);
    // Around the tall block's stack: the wrapped block is the target itself.
    const int mouth = loop->outline()->mouthTop();
    // The same aim as for wrapping in the other tests: the mouth begins 5 units below the top of
    // the stack and the arm is 15 to its left.
    f.moveTo(top->mapToScene(QPointF(-15, 5 - mouth)) + QPointF(5, 5));
    QCOMPARE(engine->target().kind, 4);
    QCOMPARE(loop->outline()->mouth1Height(),
             std::max(top->outline()->height() - 5, int(ZVBlockShapeBase::kLeastMouth)));
    // Away from every place the mouth is the empty one again.
    f.moveTo(QPointF(1300, 900));
    // Kind -1 means that no place is in reach; the indicator and the preview go together.
    QCOMPARE(engine->target().kind, -1);
    QVERIFY(!engine->indicator()->isVisible());
    QCOMPARE(loop->outline()->mouth1Height(), ZVBlockShapeBase::kLeastMouth);
    f.release(QPointF(1300, 900));
    QVERIFY(!loop->subStack1());
}

// The opening of a loop belongs to the loop's bounds but is not part of its shape. A press there
// has to fall through to a block that lies behind it.
void TestGestures::pressInAnEmptyMouthReachesTheBlockBehind()
{
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(startProgram()));
    ZVBlockBase *loop = byId(F2);
    ZVBlockBase *behind = byId(W7);
    // The loop lies over W7 with W7 in its empty mouth, too far left to wrap it; put
    // down last, the loop shows above W7.
    const int mouth = loop->outline()->mouthTop();
    // At this height the loop would wrap W7, but 80 to the left is beyond reach, so the two stay
    // separate and only overlap.
    f.dragBlock(loop, behind->scenePos() + QPointF(-80, 5 - mouth));
    // Makes sure that the loop neither wrapped W7 nor joined its stack; otherwise the press below
    // would prove nothing.
    QVERIFY(!loop->subStack1() && !behind->parentItem()->isAncestorOf(loop));
    const QPointF loopAt = loop->scenePos();
    const QPointF behindAt = behind->scenePos();
    const QPointF inMouth = behindAt + QPointF(20, 14);
    // The point is inside the loop's bounds, so a hit test by rectangle would pick the loop.
    QVERIFY(loop->sceneBoundingRect().contains(inMouth));
    f.press(inMouth);
    f.moveTo(inMouth + QPointF(1, 1));
    f.moveTo(inMouth + QPointF(201, 101));
    f.release(inMouth + QPointF(201, 101));
    QCOMPARE(loop->scenePos(), loopAt);
    // 200 and 100: the distance from the first move at (1, 1) to the end at (201, 101).
    QVERIFY((behind->scenePos() - (behindAt + QPointF(200, 100))).manhattanLength() <= 2);
}

void TestGestures::popupsCloseByThePressPoint()
{
    // A press inside an open picker that ends outside it (a small slip) keeps it open;
    // one that starts outside and ends inside closes it.
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(startProgram()));
    QList<QPointF> points;
    // Stands in for the pickers and notes the point that the canvas hands over when a button is
    // released.
    struct : CanvasPickers
    {
        void closeOnRelease(const QPointF &p_at) override { points->append(p_at); }
        QList<QPointF> *points = nullptr;
    } pickers;
    pickers.points = &points;
    f.pane->context().setPickers(&pickers);
    const QPointF pressAt(900, 700);
    f.press(pressAt);
    // The canvas's own record of the press, which may differ a little from the point asked for as
    // it went through whole pixels.
    const QPointF pressScene = f.pane->pressScenePos();
    f.moveTo(pressAt + QPointF(3, 3));
    f.release(pressAt + QPointF(3, 3));
    // The release is told once, and with the point of the press although the pointer has moved on.
    QCOMPARE(points.size(), 1);
    QCOMPARE(points.first(), pressScene);
}

void TestGestures::dragScrollsAtTheEdges_data()
{
    QTest::addColumn<QPoint>("edge");
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    // Points in the canvas's own coordinates (the fixture's canvas is 1600 x 1000).
    QTest::newRow("top") << QPoint(800, 20) << 0 << -1;
    QTest::newRow("bottom") << QPoint(800, 985) << 0 << 1;
    QTest::newRow("left") << QPoint(20, 500) << -1 << 0;
    QTest::newRow("right") << QPoint(1575, 500) << 1 << 0;
    QTest::newRow("top left corner") << QPoint(20, 20) << -1 << -1;
    // 20 from the top scrolls and 35 does not, so the band ends between the two.
    QTest::newRow("just inside the band's edge") << QPoint(800, 35) << 0 << 0;
}

void TestGestures::dragScrollsAtTheEdges()
{
    QFETCH(QPoint, edge);
    QFETCH(int, horizontal);
    QFETCH(int, vertical);
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(startProgram()));
    // A large scene, and both bars at 500, leave room to scroll either way. At 0 a scroll to the
    // left or up could not show.
    f.pane->setSceneSize(20000, 20000);
    QScrollBar *hbar = f.pane->horizontalScrollBar();
    QScrollBar *vbar = f.pane->verticalScrollBar();
    hbar->setValue(500);
    vbar->setValue(500);
    ZVBlockBase *dragged = byId(W7);
    // The scrolled view no longer shows the block's own place, so the block is brought to the
    // middle of what is visible.
    dragged->setPos(f.pane->mapToScene(f.pane->viewport()->rect().center()));
    const QPointF grip = dragged->scenePos() + QPointF(4, 4);
    f.press(grip);
    f.moveTo(grip + QPointF(1, 1));
    // The pointer stays at the edge while the canvas scrolls on by itself, with no further move
    // events. It therefore has to be there in fact and not only in the event.
    QCursor::setPos(f.pane->mapToGlobal(edge));
    const QPoint local = f.pane->viewport()->mapFrom(f.pane, edge);
    QMouseEvent move(QEvent::MouseMove, local, f.pane->viewport()->mapToGlobal(local), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.pane->viewport(), &move);
    // A loaded machine may run the first step late: wait for it, then for a few more.
    if (horizontal != 0 || vertical != 0)
        QTRY_VERIFY_WITH_TIMEOUT(hbar->value() != 500 || vbar->value() != 500, 5000);
    // Several more steps can follow in this time, so a bar that drifts the wrong way shows too;
    // for the row inside the band's edge it is the time in which nothing may move.
    QTest::qWait(350);
    const int h = hbar->value() - 500;
    const int v = vbar->value() - 500;
    // Steps of 20 every 100 ms, only towards the edges the pointer is near.
    QCOMPARE(h % 20, 0);
    // How many steps were made depends on the machine, so only the step's size and, below, the
    // direction are checked.
    QCOMPARE(v % 20, 0);
    QCOMPARE(h > 0 ? 1 : h < 0 ? -1 : 0, horizontal);
    QCOMPARE(v > 0 ? 1 : v < 0 ? -1 : 0, vertical);
    QMouseEvent release(QEvent::MouseButtonRelease, local, f.pane->viewport()->mapToGlobal(local), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.pane->viewport(), &release);
    // After the release no step may follow, even with the pointer still at the edge.
    const QPoint stopped(hbar->value(), vbar->value());
    QTest::qWait(250);
    QCOMPARE(QPoint(hbar->value(), vbar->value()), stopped);
    // Back to the middle, so that the pointer does not start the next test at an edge.
    QCursor::setPos(f.pane->mapToGlobal(QPoint(800, 500)));
}

void TestGestures::wheelOverTheBottomStrip_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<bool>("verticalMoved");
    // Over the strip a notch up moves the horizontal bar by 96, from 500 to 404, and leaves the
    // vertical one alone.
    QTest::newRow("bottom strip") << QPoint(400, 960) << 500 - 96 << false;
    // On a canvas 1600 wide, 1570 is in the last 50, where the wheel scrolls vertically as it does
    // above the strip.
    QTest::newRow("bottom strip, rightmost 50 px") << QPoint(1570, 960) << 500 << true;
    QTest::newRow("above the strip") << QPoint(400, 900) << 500 << true;
}

void TestGestures::wheelOverTheBottomStrip()
{
    QFETCH(QPoint, at);
    QFETCH(int, horizontal);
    QFETCH(bool, verticalMoved);
    CanvasFixture f;
    f.pane->setSceneSize(20000, 20000);
    f.pane->horizontalScrollBar()->setValue(500);
    f.pane->verticalScrollBar()->setValue(500);
    // The points are given in the canvas widget's coordinates, but the event goes to the viewport
    // inside its frame.
    const QPointF local = f.pane->viewport()->mapFrom(f.pane, at);
    QWheelEvent event(local, f.pane->viewport()->mapToGlobal(local.toPoint()), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(f.pane->viewport(), &event);
    QCOMPARE(f.pane->horizontalScrollBar()->value(), horizontal);
    QCOMPARE(f.pane->verticalScrollBar()->value() != 500, verticalMoved);
    // Without the Control key the wheel must not zoom.
    QCOMPARE(f.pane->findChild<CanvasNavigator *>()->zoom(), 1.0);
}

void TestGestures::zoomButtonsOnTheCanvas()
{
    CanvasFixture f;
    f.pane->setZoom(1.0);
    QList<QPushButton *> buttons = f.pane->findChild<CanvasNavigator *>()->zoomButtons()->findChildren<QPushButton *>();
    QCOMPARE(buttons.size(), 3);
    // Sorted from the top: index 0 zooms in, 1 resets and 2 zooms out.
    std::sort(buttons.begin(), buttons.end(), [](QPushButton *a, QPushButton *b) { return a->y() < b->y(); });
    auto click = [](QPushButton *p_button, int p_times) {
        for (int i = 0; i < p_times; ++i)
            QTest::mouseClick(p_button, Qt::LeftButton);
    };
    // The zoom is also saved in the configuration, as text with six decimals.
    const QString key = QLatin1String(CONFIG_ID_SCRIPTSPANE_ZOOM);
    // Ten clicks from 1.0 arrive at the limit.
    click(buttons.at(0), 10);
    // The step that reaches 2.0 keeps the view's scale and the saved value of 1.9.
    QCOMPARE(f.pane->findChild<CanvasNavigator *>()->zoom(), 2.0);
    // 2.15 is the previous zoom of 1.9 plus the usual 0.25.
    QVERIFY(qAbs(f.pane->transform().m11() - 2.15) < 1e-6);
    QCOMPARE(Config::getString(key), QStringLiteral("1.900000"));
    click(buttons.at(2), 1);
    QVERIFY(qAbs(f.pane->findChild<CanvasNavigator *>()->zoom() - 1.9) < 1e-9);
    click(buttons.at(1), 1);
    QCOMPARE(f.pane->findChild<CanvasNavigator *>()->zoom(), 1.0);
    QCOMPARE(f.pane->transform().m11(), 1.25);
    QCOMPARE(Config::getString(key), QStringLiteral("1.000000"));
    // The lower limit behaves like the upper one: the step to 0.5 sets the zoom but keeps the
    // scale of 0.6, which is 0.6 + 0.25 = 0.85.
    f.pane->setZoom(0.6);
    click(buttons.at(2), 1);
    QCOMPARE(f.pane->findChild<CanvasNavigator *>()->zoom(), 0.5);
    QVERIFY(qAbs(f.pane->transform().m11() - 0.85) < 1e-6);
}

void TestGestures::tabWrapsAroundTheChain()
{
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(startProgram()));
    FocusManager *focus = FocusManager::instance();
    focus->rebuild(f.pane);
    const QList<BlockArgBase *> chain = focus->chain();
    // With three slots or more, the next and the previous one around the ends are different slots,
    // so a wrong direction shows.
    QVERIFY(chain.size() > 2);
    // The slot whose text field has the scene's focus.
    auto focusedSlot = [&] {
        // The focus is on a text field inside the slot, so the search climbs its parents until it
        // meets a slot. Null when nothing has the focus.
        QGraphicsItem *item = f.pane->scene()->focusItem();
        while (item && !dynamic_cast<BlockArgBase *>(item))
            item = item->parentItem();
        return item;
    };
    auto slotAt = [&](int p_index) { return static_cast<QGraphicsItem *>(chain.at(p_index)); };
    // The last slot goes on to the first, and below the first goes back to the last.
    focus->nextFocusN(f.pane, chain.last());
    QCOMPARE(focusedSlot(), slotAt(0));
    focus->prevFocusN(f.pane, chain.first());
    QCOMPARE(focusedSlot(), slotAt(chain.size() - 1));
    focus->nextFocusN(f.pane, chain.at(0));
    QCOMPARE(focusedSlot(), slotAt(1));
    focus->prevFocusN(f.pane, chain.at(1));
    QCOMPARE(focusedSlot(), slotAt(0));
    // From a block rather than a slot nothing moves.
    focus->nextFocusN(f.pane, byId(W1));
    QCOMPARE(focusedSlot(), slotAt(0));

    // The keys of a text field being edited walk the same chain.
    f.pane->activateWindow();
    // Key events only reach the field in an active window, so the test waits for that.
    QVERIFY(QTest::qWaitForWindowActive(f.pane));
    // Puts the focus on the last slot by moving on from the one before it, so that the next Tab
    // has to wrap.
    focus->nextFocusN(f.pane, chain.at(chain.size() - 2));
    QCOMPARE(focusedSlot(), slotAt(chain.size() - 1));
    QTest::keyClick(f.pane, Qt::Key_Tab);
    QCOMPARE(focusedSlot(), slotAt(0));
    // Shift and Tab together arrive in Qt as a Backtab key.
    QTest::keyClick(f.pane, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusedSlot(), slotAt(chain.size() - 1));
}

void TestGestures::longPressOpensTheBlockMenu()
{
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(startProgram()));
    QStringList menus;
    MenuSpy spy(f.pane);
    QElapsedTimer held;
    qint64 openedAfter = -1;
    spy.onMenu = [&](const QPointF &, ZVBlockBase *p_block, BlockArgBase *, const QString &p_menu, QGraphicsView *) {
        menus << p_menu + (p_block == byId(W5) ? QStringLiteral(" W5") : QStringLiteral(" other"));
        openedAfter = held.elapsed();
    };
    const QPointF grip = byId(W5)->scenePos() + QPointF(4, 4);
    // The pointer is held where the press takes place, as it would be for a user who keeps the
    // button down.
    QCursor::setPos(f.pane->viewport()->mapToGlobal(f.viewPoint(grip)));
    // Started before the press, so the measured time can only be longer than the real one, never
    // shorter.
    held.start();
    f.press(grip);
    // Waiting this way keeps the event loop turning, which the timer behind the long press needs.
    QTRY_COMPARE_WITH_TIMEOUT(menus.size(), 1, 10000);
    QCOMPARE(menus, QStringList{QStringLiteral("copypaste W5")});
    // Held for a second; a loaded machine only makes it later. Qt may run a coarse timer
    // a twentieth of its interval early, and rounds to the millisecond.
    QVERIFY2(openedAfter >= 900, qPrintable(QString::number(openedAfter)));
    f.release(grip);
    // Letting go after the menu has opened must not ask for a second one.
    QCOMPARE(menus.size(), 1);
    QCursor::setPos(f.pane->mapToGlobal(QPoint(800, 500)));
}

// Nothing can follow a cap block, so it may not be put anywhere that a block would have to hang
// below it.
void TestGestures::capLoopIsOfferedOnlyFreePlaces()
{
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(startProgram()));
    ZVBlockBase *loop = createBlockItem(QStringLiteral("forever"), QStringLiteral("cf"), Qt::blue,
                                        QStringLiteral("test_forever"), {}, nullptr);
    ZVBlockBase *inner = createBlockItem(QStringLiteral("go %n"), QStringLiteral(" "), Qt::blue,
                                         QStringLiteral("test_go"), {QStringLiteral("1")}, nullptr);
    f.pane->attachItem(loop);
    loop->setPos(1300, 850);
    // The loop's mouth is filled, so it has no empty mouth to take a stack into.
    loop->setSubStack1(inner);
    QVERIFY(loop->isCap());
    const QPointF grip = loop->scenePos() + QPointF(4, 4);
    f.press(grip);
    f.moveTo(grip + QPointF(1, 1));
    // The candidates are read while the block is still being dragged, before the release.
    f.moveTo(grip + QPointF(-100, -100));
    QStringList offered;
    for (const eventhandle::AttachTarget &c : f.pane->findChild<eventhandle::EventHandleBase *>()->candidates()) {
        auto *block = dynamic_cast<ZVBlockBase *>(c.item);
        QVERIFY(block);
        // A place is written as its kind and the last two characters of the block's id, which are
        // enough to tell the test's blocks apart. The start hat has an id of its own making, so it
        // goes by name.
        offered << QStringLiteral("%1 %2").arg(c.kind).arg(block == f.pane->startHat() ? QStringLiteral("start")
                                                                                       : block->id().right(2));
    }
    f.release(grip + QPointF(-100, -100));
    // Only the ends of stacks and empty mouths; never above a stack, never around one.
    auto at = [](int p_kind, int p_id) { return QStringLiteral("%1 %2").arg(p_kind).arg(testId(p_id).right(2)); };
    // Kind 0 is the free end below a stack's last block, including W3 at the end of a mouth; kinds
    // 2 and 3 are the empty mouths of E1 and F2. W1 is missing because F1 already follows it.
    QStringList expected{at(0, W4), at(0, W3), at(0, W6), at(0, E1), at(2, E1), at(3, E1), at(0, F2), at(2, F2),
                         at(0, W7)};
    ZVBlockBase *hat = f.pane->startHat();
    // The start hat is a place too, but only when it shows on the canvas and nothing hangs below
    // it.
    if (hat && hat->scene() && hat->isVisible() && !hat->nextBlock())
        expected << QStringLiteral("0 start");
    // The order in which the places are collected does not matter, so both lists are sorted.
    offered.sort();
    expected.sort();
    QCOMPARE(offered, expected);
}

// The start hat cannot be deleted: dropped on the palette it stays on the canvas, and the drop is
// stored as a plain move.
void TestGestures::startHatSurvivesThePalette()
{
    CanvasFixture f;
    ZVBlockBase *hat = f.pane->startHat();
    QVERIFY(hat && hat->isVisible());
    const QPointF grip = hat->scenePos() + QPointF(10, 10);
    const int count = f.pane->undoStack()->count();
    f.press(grip);
    f.moveTo(grip + QPointF(1, 1));
    f.dragImage = QRect(20, 20, 40, 40);
    f.moveTo(grip + QPointF(40, 40));
    f.release(grip + QPointF(40, 40));
    QCOMPARE(ZVBlockBase::blockById(hat->id()), hat);
    QVERIFY(hat->scene());
    QCOMPARE(f.pane->undoStack()->count(), count + 1);
    // Commands are numbered from 0, so the old count is the index of the one just added.
    QCOMPARE(childrenOf(f.pane->undoStack()->command(count)).at(0).toObject().value("type").toString(),
             QStringLiteral("block_move"));
}

void TestGestures::shiftDragNavigatesTheMiniMap()
{
    CanvasFixture f;
    f.pane->setSceneSize(20000, 12000);
    // Holding Shift brings up the mini map.
    QTest::keyPress(f.pane, Qt::Key_Shift, Qt::ShiftModifier);
    QVERIFY(f.pane->findChild<CanvasNavigator *>()->miniMap()->isVisible());
    QLabel *label = f.pane->findChild<CanvasNavigator *>()->miniMap()->pictureLabel();
    // The picture is drawn as the map appears, however soon after the last one.
    QVERIFY(!label->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(label->width() > 0 && label->height() > 0);
    // Three quarters across and a quarter down: different shares for the two directions, so mixing
    // them up would show. On the scene this is near (15000, 3000).
    const QPoint onMap(label->width() * 3 / 4, label->height() / 4);
    // The events below carry a place elsewhere on the canvas; the point on the map comes from the
    // real pointer.
    QCursor::setPos(label->mapToGlobal(onMap));
    const QPoint local(700, 400);
    QMouseEvent press(QEvent::MouseButtonPress, local, f.pane->viewport()->mapToGlobal(local), Qt::LeftButton,
                      Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(f.pane->viewport(), &press);
    // A move that the view's own hand drag does not turn into scrolling of its own.
    QMouseEvent move(QEvent::MouseMove, local, f.pane->viewport()->mapToGlobal(local) + QPoint(5, 5), Qt::NoButton,
                     Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(f.pane->viewport(), &move);
    // The point on the map names a scene point; the bars go to its share of their range.
    const double sw = 20000;
    const double sh = 12000;
    // Calculated in whole numbers like the canvas does it, first to a scene point and then to the
    // bar's value, so the comparison can be exact.
    const int x = int(sw * onMap.x() / label->width());
    const int y = int(sh * onMap.y() / label->height());
    QCOMPARE(f.pane->horizontalScrollBar()->value(), int(x * f.pane->horizontalScrollBar()->maximum() / sw));
    QCOMPARE(f.pane->verticalScrollBar()->value(), int(y * f.pane->verticalScrollBar()->maximum() / sh));
    // If the bars had no range both sides would be 0 and the comparisons above would hold for
    // nothing.
    QVERIFY(f.pane->horizontalScrollBar()->value() > 0 && f.pane->verticalScrollBar()->value() > 0);
    QMouseEvent release(QEvent::MouseButtonRelease, local, f.pane->viewport()->mapToGlobal(local), Qt::LeftButton,
                        Qt::NoButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(f.pane->viewport(), &release);
    QCursor::setPos(f.pane->mapToGlobal(QPoint(800, 500)));
}

// Dragging near the far corner makes the scene larger, so that the picture of the dragged stack
// fits on it.
void TestGestures::dragGrowsTheScene()
{
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(startProgram()));
    QCOMPARE(f.pane->sceneRect().size(), QSizeF(10000, 10000));
    // At the end of both bars the visible part touches the scene's right and lower edges.
    f.pane->horizontalScrollBar()->setValue(f.pane->horizontalScrollBar()->maximum());
    f.pane->verticalScrollBar()->setValue(f.pane->verticalScrollBar()->maximum());
    ZVBlockBase *dragged = byId(W7);
    dragged->setPos(f.pane->mapToScene(f.pane->viewport()->rect().center()));
    // The picture is kept far from the palette; its size of 400 by 300 is what counts here.
    f.dragImage = QRect(5000, 5000, 400, 300);
    const QPointF grip = dragged->scenePos() + QPointF(4, 4);
    f.press(grip);
    f.moveTo(grip + QPointF(1, 1));
    // The scene point under the pointer plus the drag image's size.
    const QPoint corner = f.pane->viewport()->rect().bottomRight() - QPoint(40, 40);
    const QPointF under = f.pane->mapToScene(corner);
    // Without reaching past 10000 both ways, nothing would have to grow and the checks below would
    // mean little.
    QVERIFY(under.x() + 400 > 10000 && under.y() + 300 > 10000);
    f.mouse(QEvent::MouseMove, f.pane->mapToScene(corner), Qt::NoButton, Qt::LeftButton);
    // To the view's frame: the pointer's place is taken in the canvas widget's coordinates.
    const QSizeF grown = f.pane->sceneRect().size();
    QVERIFY(qAbs(grown.width() - (under.x() + 400)) <= 2 && qAbs(grown.height() - (under.y() + 300)) <= 2);
    f.release(f.pane->mapToScene(corner));
    // The release keeps the size the drag has made.
    QCOMPARE(f.pane->sceneRect().size(), grown);
    // Never while the mini map shows.
    f.pane->findChild<CanvasNavigator *>()->miniMap()->show();
    // A larger picture than before, so the scene would have to grow again if the map did not
    // prevent it.
    f.dragImage = QRect(5000, 5000, 900, 900);
    const QPointF again = dragged->scenePos() + QPointF(4, 4);
    f.press(again);
    f.moveTo(again + QPointF(1, 1));
    f.moveTo(f.pane->mapToScene(corner));
    // Confirms that a drag is really under way; an unchanged size would otherwise also come from a
    // press that missed the block.
    QCOMPARE(f.pane->findChild<eventhandle::EventHandleBase *>()->state(), int(eventhandle::EventHandleBase::Dragging));
    QCOMPARE(f.pane->sceneRect().size(), grown);
    f.release(f.pane->mapToScene(corner));
}

// A slot's hint is what the tool tip shows when the pointer rests on the slot.
void TestGestures::slotHintShowsWhenPointedAt()
{
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(startProgram()));
    const QString hint = ArgHintTable::hint(QStringLiteral("controlWait"), 0);
    // The comparison below needs a real text, since an empty tip would never show.
    QVERIFY(!hint.isEmpty());
    // A move without buttons brings the pointer over the point. The help event is then sent by
    // hand, so the test need not wait for the delay before a tip.
    auto restAt = [&](const QPointF &p_scene) {
        f.mouse(QEvent::MouseMove, p_scene, Qt::NoButton, Qt::NoButton);
        const QPoint local = f.viewPoint(p_scene);
        QHelpEvent help(QEvent::ToolTip, local, f.pane->viewport()->mapToGlobal(local));
        QCoreApplication::sendEvent(f.pane->viewport(), &help);
    };
    // Over the block's label, away from its slot: no tip.
    restAt(byId(W5)->scenePos() + QPointF(4, 4));
    QVERIFY(!QToolTip::isVisible());
    // Two blocks of the same kind in turn, and the tip is hidden in between, so the second one has
    // to bring up its own.
    for (int id : {W5, W6}) {
        restAt(byId(id)->argAt(0)->sceneBoundingRect().center());
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), hint);
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
    }
}

QTEST_MAIN(TestGestures)
#include "tst_gestures.moc"
