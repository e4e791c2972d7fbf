/*
 * Runs the icon style's drag and click rules directly on the gesture handler of a real pane, with
 * no mouse events sent. Each test gets a fresh ScriptsPane, takes the handler out of it, builds
 * blocks from the catalogue, then checks which attach targets, picked block or pop-up editor come
 * back. The block style and the block factory are set once, before the first pane exists.
 */
#include "canvastestsupport.h"

#include "blockargh.h"
#include "commonhelper.h"
#include "dropdown.h"
#include "eventhandleh.h"
#include "numbereditor.h"
#include "zvblockh.h"
#include "zvblockshapeh.h"

#include <memory>

namespace {

// The first four catalogue fields go to create() by position, with the third turned into a colour,
// and the rest follow as one list. Tests that never put the block in a pane or a chain hold it in
// a unique_ptr.
ZVBlockBase *iconBlock(const QString &p_opcode)
{
    const BlockSpec def = BlockCatalog::specOf(p_opcode);
    return ZVBlockH::create(def.value(0), def.value(1), BlockCatalog::categoryColor(def.value(2)), def.value(3),
                            def.mid(4), nullptr);
}

// Kinds as the tests below use them: 0 at a block's end, 1 in front of a stack, 2 in a mouth, 4
// around a stack.
int kindsOf(const QList<eventhandle::AttachTarget> &p_targets, int p_kind)
{
    return int(std::count_if(p_targets.begin(), p_targets.end(),
                             [p_kind](const eventhandle::AttachTarget &t) { return t.kind == p_kind; }));
}

}  // namespace

// The icon style's gesture rules on a canvas of icon blocks.
class TestHoriGestures : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ScriptsPane> m_pane;

    // Null when the pane's handler is not the icon one; canvasUsesTheIconRules() checks that, the
    // other tests use the result unchecked.
    eventhandle::EventHandleH *gesture() const
    {
        return dynamic_cast<eventhandle::EventHandleH *>(m_pane->findChild<eventhandle::EventHandleBase *>());
    }
    ZVBlockBase *place(const QString &p_opcode, const QPointF &p_pos)
    {
        ZVBlockBase *block = iconBlock(p_opcode);
        m_pane->attachItem(block);
        block->setPos(p_pos);
        return block;
    }

private slots:
    void initTestCase()
    {
        initCanvasForTest();
        CommonHelper::instance()->m_blockStyle = 2;
        registerBlockFactory();
    }
    // Qt Test calls init() and cleanup() around each test and each data row, so blocks placed by
    // one never add to another's candidates.
    void init() { m_pane = std::make_unique<ScriptsPane>(); }
    void cleanup() { m_pane.reset(); }

    void canvasUsesTheIconRules()
    {
        QVERIFY(gesture());
        QCOMPARE(m_pane->startHat()->opcode(), QStringLiteral("hori_mainmodule"));
        QVERIFY(dynamic_cast<ZVBlockH *>(m_pane->startHat()));
    }

    void nearestTarget_data()
    {
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<bool>("joined");
        // The distances in the row names work out as half the horizontal gap plus the vertical
        // one: 20/2 + 10 = 20 joins, 50/2 + 10 = 35 does not.
        QTest::newRow("20 left, 10 below: distance 20") << QPointF(-20, 10) << true;
        QTest::newRow("50 left, 10 below: distance 35") << QPointF(-50, 10) << false;
        QTest::newRow("right on it") << QPointF(0, 0) << true;
    }
    void nearestTarget()
    {
        QFETCH(QPointF, offset);
        QFETCH(bool, joined);
        std::unique_ptr<ZVBlockBase> dragged(iconBlock("hori_action_move_stop"));
        const QPointF point(500, 300);
        // Taking off the height puts the block's bottom left corner, not its origin, at point +
        // offset.
        dragged->setPos(point + offset - QPointF(0, dragged->boundingRect().height()));
        // The single candidate is passed by hand, so the result does not depend on
        // collectTargets(). Kind -1 means nothing was near enough.
        const eventhandle::AttachTarget t = gesture()->nearestTarget(dragged.get(), {{0, m_pane->startHat(), point}});
        QCOMPARE(t.kind, joined ? 0 : -1);
    }

    void firstOfTwoWithinAPixelWins()
    {
        std::unique_ptr<ZVBlockBase> dragged(iconBlock("hori_action_move_stop"));
        dragged->setPos(0, -dragged->boundingRect().height());
        ZVBlockBase *a = m_pane->startHat();
        auto *b = static_cast<QGraphicsItem *>(dragged.get());
        // 10.7 then 10.3: best becomes 10 and 10.3 is not below it.
        eventhandle::AttachTarget t =
            gesture()->nearestTarget(dragged.get(), {{0, a, QPointF(0, 10.7)}, {2, b, QPointF(0, 10.3)}});
        QCOMPARE(t.kind, 0);
        // 9.9 is below the kept 10, so the later candidate takes over.
        t = gesture()->nearestTarget(dragged.get(), {{0, a, QPointF(0, 10.7)}, {2, b, QPointF(0, 9.9)}});
        QCOMPARE(t.kind, 2);
    }

    void candidatesByWhatIsDragged()
    {
        ZVBlockBase *stack = place("hori_action_move_forward", QPointF(100, 400));
        stack->setNextBlock(iconBlock("hori_action_move_stop"));
        place("hori_control_forever", QPointF(100, 700));

        // A command block: in front of each stack, at each block's end, in each mouth.
        std::unique_ptr<ZVBlockBase> command(iconBlock("hori_action_move_backward"));
        gesture()->collectTargets(command.get());
        QList<eventhandle::AttachTarget> targets = gesture()->candidates();
        // The two stacks placed above; the start hat's own stack offers no place in front of it.
        QCOMPARE(kindsOf(targets, 1), 2);
        QCOMPARE(kindsOf(targets, 0), 4);  // hat, two chained blocks, the loop
        QCOMPARE(kindsOf(targets, 2), 1);
        QCOMPARE(kindsOf(targets, 4), 0);

        // An empty C block may also wrap every stack that has no hat.
        std::unique_ptr<ZVBlockBase> loop(iconBlock("hori_control_for"));
        gesture()->collectTargets(loop.get());
        QCOMPARE(kindsOf(gesture()->candidates(), 4), 2);

        // A hat goes only in front of stacks.
        std::unique_ptr<ZVBlockBase> hat(iconBlock("hori_mainmodule"));
        gesture()->collectTargets(hat.get());
        targets = gesture()->candidates();
        // Equal sizes mean no other kind is present. The total of 2 also shows that each
        // collectTargets() call replaces the earlier candidates.
        QCOMPARE(targets.size(), kindsOf(targets, 1));
        QCOMPARE(targets.size(), 2);
    }

    void pressGrabsTheBlock()
    {
        ZVBlockBase *block = place("hori_action_move_forward", QPointF(100, 400));
        eventhandle::MouseEvent onIcon;
        // The event lists a part of the block, not the block itself, so pickItem() must get from
        // the part to its owner.
        onIcon.items = {block->parts().first()};
        QCOMPARE(gesture()->pickItem(onIcon), block);
        eventhandle::MouseEvent onNothing;
        QCOMPARE(gesture()->pickItem(onNothing), nullptr);
    }

    void slotClicks()
    {
        ZVBlockBase *speed = place("hori_action_move_speed", QPointF(100, 400));
        auto *image = dynamic_cast<BlockArgH *>(speed->argAt(0));
        gesture()->clickArgument(image);
        Dropdown *first = Dropdown::cached("motor_speed");
        QVERIFY(first);
        QVERIFY(dynamic_cast<ImageDropdown *>(first));
        QVERIFY(first->isVisible());
        // Another slot of the same menu gets the same dropdown.
        ZVBlockBase *again = place("hori_action_move_speed", QPointF(100, 600));
        gesture()->clickArgument(again->argAt(0));
        // Compares pointers: the dropdown is looked up by menu name, not by slot.
        QCOMPARE(Dropdown::cached("motor_speed"), first);

        // The tn7 sensor's port slot has no choices: nothing opens.
        ZVBlockBase *tn7 = place("hori_control_wait_until_touch_tn7", QPointF(100, 800));
        gesture()->clickArgument(tn7->argAt(1));
        QVERIFY(!Dropdown::cached("null"));

        ZVBlockBase *timed = place("hori_action_move_forward_time", QPointF(400, 400));
        gesture()->clickArgument(timed->argAt(0));
        // This slot opens the handler's own number editor instead of a dropdown.
        QVERIFY(gesture()->m_numberEditor->isVisible());
    }
};

// The Q_OBJECT class is defined in a .cpp, so its moc output has to be included after it.
QTEST_MAIN(TestHoriGestures)
#include "tst_horigestures.moc"
