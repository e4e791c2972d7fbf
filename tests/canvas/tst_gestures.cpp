#include "canvastestsupport.h"

#include "blockargbase.h"
#include "blockmenus.h"
#include "eventhandle.h"
#include "focusmanager.h"
#include "itemservices.h"
#include "minimap.h"
#include "zoombuttons.h"

#include <QPushButton>
#include <QSignalSpy>
#include "zvblock.h"
#include "zvblockshapebase.h"

#include <QUndoStack>
#include <QWheelEvent>

namespace {

QJsonArray block(const QString &p_opcode, int p_id, const QJsonArray &p_rest = QJsonArray())
{
    QJsonArray array{p_opcode, testId(p_id)};
    for (const QJsonValue &value : p_rest)
        array.append(value);
    return array;
}

ZVBlockBase *byId(int p_id)
{
    return ZVBlockBase::blockById(testId(p_id));
}

enum Ids { H = 1, W1, F1, W2, W3, W4, W5, W6, E1, L1, F2, P1, P2, W7 };

// Four stacks, two loose reporters and a loose block, far enough apart that
// only the aimed-at place is ever within reach.
QByteArray startProgram()
{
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
};

void TestGestures::dragsUndoAllRedoAll()
{
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(startProgram()));
    QUndoStack *stack = f.pane->undoStack();
    QStringList states{programState(f.pane)};
    QStringList names;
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
    step("cut out of a mouth", [&] { f.dragBlock(byId(W2), QPointF(300, 500)); });
    QVERIFY(!byId(F1)->subStack1());
    step("join below a stack", [&] { f.dragBlock(byId(W5), nextPlace(byId(W4))); });
    QCOMPARE(byId(W4)->nextBlock(), byId(W5));
    step("insert into a mouth", [&] {
        ZVBlockBase *e1 = byId(E1);
        f.dragBlock(byId(W4), e1->mapToScene(QPointF(15, e1->outline()->mouthTop())));
    });
    QCOMPARE(byId(E1)->subStack1(), byId(W4));
    QVERIFY(!byId(F1)->nextBlock());
    step("join above a stack", [&] {
        const int h = byId(W7)->outline()->height();
        f.dragBlock(byId(W7), byId(E1)->mapToScene(QPointF(0, -(h - 5))));
    });
    QCOMPARE(byId(W7)->nextBlock(), byId(E1));
    step("wrap a stack", [&] {
        const int mouth = byId(F2)->outline()->mouthTop();
        f.dragBlock(byId(F2), byId(W7)->mapToScene(QPointF(-15, 5 - mouth)));
    });
    QCOMPARE(byId(F2)->subStack1(), byId(W7));
    step("reporter into a slot", [&] { f.dragBlock(byId(P1), byId(W1)->argAt(0)->scenePos()); });
    QCOMPARE(byId(W1)->args().value(0), static_cast<QGraphicsItem *>(byId(P1)));
    step("reporter onto a reporter", [&] { f.dragBlock(byId(P2), byId(P1)->scenePos()); });
    QCOMPARE(byId(W1)->args().value(0), static_cast<QGraphicsItem *>(byId(P2)));
    QCOMPARE(byId(P1)->topBlock(), byId(P1));
    step("reporter out of a slot", [&] { f.dragBlock(byId(P2), QPointF(1400, 720)); });
    QVERIFY(byId(W1)->argAt(0));
    QCOMPARE(byId(P2)->topBlock(), byId(P2));
    step("new block from the palette", [&] {
        ZVBlockBase *fresh = ZVBlock::createByOpcode(QStringLiteral("controlWait"));
        fresh->setFreshCopy(true);
        f.pane->attachItem(fresh);
        fresh->setPos(1300, 700);
        const QPointF grip = fresh->scenePos() + QPointF(4, 4);
        const QPointF aim = nextPlace(byId(H)) + QPointF(4, 4);
        auto send = [&](QEvent::Type p_type, const QPointF &p_at, Qt::MouseButton p_button,
                        Qt::MouseButtons p_buttons, void (ScriptsPane::*p_call)(eventhandle::MouseEvent &)) {
            const QPoint local = f.viewPoint(p_at);
            QMouseEvent event(p_type, local, f.pane->viewport()->mapToGlobal(local), p_button, p_buttons,
                              Qt::NoModifier);
            eventhandle::MouseEvent record;
            record.event = &event;
            record.items = {fresh};
            (f.pane->*p_call)(record);
        };
        send(QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton, &ScriptsPane::palettePress);
        send(QEvent::MouseMove, grip + QPointF(10, 10), Qt::NoButton, Qt::LeftButton, &ScriptsPane::paletteDragMove);
        send(QEvent::MouseMove, aim, Qt::NoButton, Qt::LeftButton, &ScriptsPane::paletteDragMove);
        send(QEvent::MouseButtonRelease, aim, Qt::LeftButton, Qt::NoButton, &ScriptsPane::paletteRelease);
        QCOMPARE(byId(H)->nextBlock(), fresh);
        QCOMPARE(fresh->nextBlock(), byId(W1));
    });
    step("comment on a block", [&] { f.pane->addComment(byId(W7), 0, 0); });
    step("free comment", [&] { f.pane->addComment(nullptr, 1300, 80); });
    step("comment dragged onto a block", [&] {
        TesseraComment *free = nullptr;
        f.pane->refreshItemLists();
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
    step("stack dropped on the palette", [&] {
        const QPointF grip = byId(F2)->scenePos() + QPointF(4, 4);
        f.press(grip);
        f.moveTo(grip + QPointF(1, 1));
        f.dragImage = QRect(20, 20, 40, 40);
        f.moveTo(grip + QPointF(40, 40));
        f.release(grip + QPointF(40, 40));
        f.dragImage = QRect(5000, 5000, 10, 10);
    });
    QVERIFY(!byId(F2) && !byId(W7) && !byId(E1));
    f.pane->refreshItemLists();
    QCOMPARE(f.pane->comments().size(), 0);
    step("paste a copy", [&] {
        BlockMenus::copyBlocks(byId(H));
        QVERIFY(BlockMenus::pasteBlocks(QPointF(1200, 300)));
    });

    const int steps = names.size();
    for (int i = steps - 1; i >= 0; --i) {
        f.pane->undo();
        QVERIFY2(programState(f.pane) == states[i], qPrintable(QStringLiteral("undo of ") + names[i]));
    }
    for (int i = 0; i < steps; ++i) {
        f.pane->redo();
        QVERIFY2(programState(f.pane) == states[i + 1], qPrintable(QStringLiteral("redo of ") + names[i]));
    }
}

void TestGestures::dropLandsInsideTheCanvas()
{
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(startProgram()));
    f.dragBlock(byId(W5), QPointF(2, -7));
    QCOMPARE(byId(W5)->pos(), QPointF(5, 5));
}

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

void TestGestures::nearestTargetDistances()
{
    QFETCH(bool, reporter);
    QFETCH(QPointF, offset);
    QFETCH(bool, found);
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(startProgram()));
    auto *engine = static_cast<eventhandle::EventHandle *>(f.pane->gesture());
    ZVBlockBase *dragged = byId(reporter ? P1 : W7);
    const QPointF place = reporter ? byId(W5)->argAt(0)->scenePos() : nextPlace(byId(W6));
    dragged->setPos(place + offset);
    engine->collectTargets(dragged);
    const eventhandle::AttachTarget target = engine->nearestTarget(dragged, engine->candidates());
    QCOMPARE(target.item != nullptr, found);
    if (found)
        QCOMPARE(target.item, reporter ? static_cast<QGraphicsItem *>(byId(W5)->argAt(0))
                                       : static_cast<QGraphicsItem *>(byId(W6)));
}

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
    auto *engine = static_cast<eventhandle::EventHandle *>(f.pane->gesture());
    ZVBlockBase *host = createBlockItem(hostSpec, hostType, Qt::blue, QStringLiteral("test_host"), {}, nullptr);
    ZVBlockBase *reporter = createBlockItem(QStringLiteral("value"), reporterType, Qt::green,
                                            QStringLiteral("test_reporter"), {}, nullptr);
    f.pane->attachItem(host);
    QVERIFY(host->argAt(0));
    QCOMPARE(engine->argAcceptsReporter(reporter, host->argAt(0), 0), accepted);
    delete reporter;
}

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
        QWheelEvent event(at, f.pane->viewport()->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(f.pane->viewport(), &event);
    }
    QCOMPARE(f.pane->zoom(), zoom);
    QCOMPARE(f.pane->transform().m11(), f.pane->zoom() + 0.25);
}

void TestGestures::zoomStopsAtTheLimit()
{
    CanvasFixture f;
    f.pane->setZoom(1.0);
    for (int i = 0; i < 10; ++i)
        f.pane->onZoomButtonClicked(1);
    QCOMPARE(f.pane->zoom(), 2.0);
    QVERIFY(f.pane->transform().m11() < 2.25);
    f.pane->onZoomButtonClicked(2);
    QVERIFY(qAbs(f.pane->zoom() - 1.9) < 1e-9);
    f.pane->onZoomButtonClicked(3);
    QCOMPARE(f.pane->zoom(), 1.0);
}

void TestGestures::sceneGrowsWithinBounds()
{
    CanvasFixture f;
    f.pane->setSceneSize(500, 20000);
    QCOMPARE(f.pane->sceneRect(), QRectF(0, 0, 10000, 20000));
    f.pane->setSceneSize(120000, 100);
    QCOMPARE(f.pane->sceneRect(), QRectF(0, 0, 90000, 20000));
    f.pane->miniMap()->show();
    f.pane->setSceneSize(120000, 50000);
    QCOMPARE(f.pane->sceneRect(), QRectF(0, 0, 90000, 20000));
}

void TestGestures::procedureQueries()
{
    CanvasFixture f;
    ZVBlockBase *walk = f.pane->addProcedureDefinition(QStringLiteral("walk"), {}, {}, false);
    ZVBlockBase *jump = f.pane->addProcedureDefinition(QStringLiteral("jump %n"), {QStringLiteral("h")},
                                                       {QStringLiteral("1")}, true);
    QVERIFY(walk && jump);
    QVERIFY(!f.pane->addProcedureDefinition(QString(), {}, {}, false));
    QCOMPARE(f.pane->procedureNames(), (QStringList{QStringLiteral("walk"), QStringLiteral("jump")}));
    QCOMPARE(f.pane->procedureDefinitionBySpec(QStringLiteral("jump %n")), jump);
    QCOMPARE(jump->paramNames(), QStringList{QStringLiteral("h")});
    QVERIFY(jump->procedureFlag());
    QVERIFY(jump->x() >= 10 && jump->x() < 210 && jump->y() >= 10 && jump->y() < 210);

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
    focus->rebuild();
    const QList<BlockArgBase *> chain = focus->chain();
    const int w1 = chain.indexOf(byId(W1)->argAt(0));
    const int f1 = chain.indexOf(byId(F1)->argAt(0));
    const int w2 = chain.indexOf(byId(W2)->argAt(0));
    const int w4 = chain.indexOf(byId(W4)->argAt(0));
    QVERIFY(w1 >= 0 && f1 == w1 + 1 && w2 == f1 + 1 && w4 == w2 + 2);
    // The boolean slot of the if/else never takes part, its reporter's number slots do.
    QVERIFY(!chain.contains(byId(E1)->argAt(0)));
    QVERIFY(chain.contains(byId(L1)->argAt(0)));
}

void TestGestures::zoomButtonsTopToBottom()
{
    ZoomButtons buttons;
    QSignalSpy spy(&buttons, &ZoomButtons::zoomButtonClicked);
    QList<QPushButton *> list = buttons.findChildren<QPushButton *>();
    QCOMPARE(list.size(), 3);
    buttons.resize(30, 90);
    buttons.show();
    std::sort(list.begin(), list.end(), [](QPushButton *a, QPushButton *b) { return a->y() < b->y(); });
    for (QPushButton *button : list)
        emit button->released();
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    QCOMPARE(spy.at(1).at(0).toInt(), 3);
    QCOMPARE(spy.at(2).at(0).toInt(), 2);
}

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
    const auto saved = ItemServices::instance().showBlockMenu;
    ItemServices::instance().showBlockMenu = [&](const QPointF &, ZVBlockBase *p_block, BlockArgBase *p_arg,
                                                 const QString &p_menu, QGraphicsView *) {
        const QString block = !p_block ? QStringLiteral("none") : p_block == op ? QStringLiteral("op")
                                                                                 : QStringLiteral("W5");
        menus << QStringLiteral("%1 block=%2 arg=%3")
                     .arg(p_menu, block, p_arg ? QString::number(p_arg->argIndex()) : QStringLiteral("none"));
    };
    auto right = [&](const QPointF &p_at) {
        f.mouse(QEvent::MouseButtonPress, p_at, Qt::RightButton, Qt::RightButton);
        f.mouse(QEvent::MouseButtonRelease, p_at, Qt::RightButton, Qt::NoButton);
    };
    const QPointF slot = op->argAt(0)->sceneBoundingRect().center();
    if (gesture == QLatin1String("right-empty")) {
        right(QPointF(900, 380));
    } else if (gesture == QLatin1String("right-block")) {
        right(byId(W5)->scenePos() + QPointF(4, 4));
    } else if (gesture == QLatin1String("click-menu")) {
        f.press(slot);
        f.release(slot);
    } else {
        f.press(slot);
        f.moveTo(slot + QPointF(1, 1));
        f.moveTo(slot + QPointF(31, 31));
        f.release(slot + QPointF(31, 31));
        QVERIFY((op->pos() - QPointF(1230, 330)).manhattanLength() <= 2);
    }
    ItemServices::instance().showBlockMenu = saved;
    QCOMPARE(menus, expected.isEmpty() ? QStringList() : QStringList{expected});
}

// The item that holds p_block's stack on the canvas.
QGraphicsItem *holderOf(ZVBlockBase *p_block)
{
    QGraphicsItem *item = p_block->topBlock();
    return item->parentItem() && ScriptsPane::isStackHolder(item->parentItem()) ? item->parentItem() : nullptr;
}

void TestGestures::heldStackBoundsFollowItsBlocks()
{
    // The view passes over a stack whose holder is out of sight: a holder whose bounds
    // missed a block would leave that block unpainted.
    CanvasFixture f;
    QVERIFY(f.pane->loadProject(startProgram()));
    QCoreApplication::processEvents();
    QGraphicsItem *holder = holderOf(byId(W4));
    QVERIFY(holder);
    const auto holds = [&](ZVBlockBase *p_block) {
        return holder->sceneBoundingRect().contains(p_block->sceneBoundingRect());
    };
    QVERIFY(holds(byId(W4)));
    QVERIFY(!holds(byId(W7)));
    f.dragBlock(byId(W7), nextPlace(byId(W4)));
    QCOMPARE(byId(W4)->nextBlock(), byId(W7));
    QCOMPARE(holderOf(byId(W7)), holder);
    QVERIFY(holds(byId(W7)));
    // A block put into a mouth pushes the rest of the stack down.
    f.dragBlock(byId(W5), byId(F1)->mapToScene(QPointF(15, byId(F1)->outline()->mouthTop())));
    QCOMPARE(byId(F1)->subStack1(), byId(W5));
    QVERIFY(holds(byId(W7)));
    QVERIFY(holds(byId(W6)));
    // A stack taken off is put down in a holder of its own.
    f.dragBlock(byId(W7), QPointF(300, 800));
    QVERIFY(holderOf(byId(W7)) && holderOf(byId(W7)) != holder);
    QVERIFY(holds(byId(W6)));
}

QTEST_MAIN(TestGestures)
#include "tst_gestures.moc"
