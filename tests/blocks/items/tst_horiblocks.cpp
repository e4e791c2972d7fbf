/*
 * Checks icon blocks, whose chains run from left to right, against fixed pixel sizes, slot texts
 * and picture paths. Blocks come from a catalogue definition or from a hand-written spec, and are
 * then asked for their parts, sockets and outline. A unique_ptr holds the head of a chain, while
 * followers and loop bodies go as raw pointers to the block that takes them. Qt Test calls
 * initTestCase before the other slots, so the item setup is done before a block is built.
 */
#include "itemtestsupport.h"

#include "blockargh.h"
#include "blockids.h"
#include "qgraphicstextfield.h"
#include "zvblockh.h"
#include "zvblockshapeh.h"

#include <memory>

namespace {

// An icon block as the palette makes it, from its catalogue definition.
ZVBlockH *iconBlock(const QString &p_opcode)
{
    // The record holds spec, type, category and opcode in that order, with the default values from
    // index 4 on. The caller takes charge of the new block.
    const BlockSpec def = BlockCatalog::specOf(p_opcode);
    return ZVBlockH::create(def.value(0), def.value(1), BlockCatalog::categoryColor(def.value(2)), def.value(3),
                            def.mid(4), nullptr);
}

ZVBlockH *plain(const QString &p_spec, const QString &p_type)
{
    return ZVBlockH::create(p_spec, p_type, QColor(255, 89, 117), QStringLiteral("test"), {}, nullptr);
}

BlockArgH *slotOf(ZVBlockBase *p_block, int p_index)
{
    // The cast gives null when the argument is not a BlockArgH, so the result has to be checked
    // before use.
    return dynamic_cast<BlockArgH *>(p_block->argAt(p_index));
}

}  // namespace

// Icon blocks: their parts, slots and the layout of blocks and chains.
class TestHoriBlocks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initItemsForTest(); }

    void everyIconBlockBuilds()
    {
        // Both ends are included, which makes 52 ids. A gap in the range fails with the id as its
        // message.
        for (int id = 2306; id <= 2357; ++id) {
            const QString opcode = blockOpcode(id);
            QVERIFY2(!opcode.isEmpty(), qPrintable(QString::number(id)));
            std::unique_ptr<ZVBlockH> block(iconBlock(opcode));
            QVERIFY(block->outline());
            QCOMPARE(block->partKinds().first(), QStringLiteral("icon"));
            QVERIFY(block->boundingRect().height() >= 72);
        }
    }

    void mainHat()
    {
        std::unique_ptr<ZVBlockH> hat(iconBlock("hori_mainmodule"));
        QCOMPARE(hat->outline()->kind(), int(ZVBlockShapeBase::Hat));
        QCOMPARE(hat->partKinds(), QStringList{"icon"});
        QVERIFY(hat->args().isEmpty());
        // A hat starts the program, so it takes no arguments and its outline has no sockets cut
        // for them.
        QVERIFY(hat->outlineH()->sockets().isEmpty());
        // The hat's left padding is half its height.
        QCOMPARE(hat->padLeft(), 36);
    }

    void commandWithOneIcon()
    {
        std::unique_ptr<ZVBlockH> block(iconBlock("hori_action_move_forward"));
        QCOMPARE(block->outlineH()->width(), 82);
        QCOMPARE(block->outlineH()->height(), 72);
        QCOMPARE(block->parts().first()->pos(), QPointF(16, 11));
        // The tab adds 5 px to the outline: 82 + 5 = 87. The follower still starts at 82, so the
        // tab reaches into its notch.
        QCOMPARE(qRound(block->boundingRect().width()), 87);
        QCOMPARE(block->outline()->nextBlockY(), 82);
        QCOMPARE(ZVBlockH::stackWidth(block.get()), 85);
        ZVBlockH *second = iconBlock("hori_action_move_stop");
        block->setNextBlock(second);
        // Each further block adds its outline width without the tab: 82 + 85 = 167. Only the last
        // block counts with the 3 px extra.
        QCOMPARE(ZVBlockH::stackWidth(block.get()), 167);
        QCOMPARE(second->pos(), QPointF(82, 0));
    }

    void slotsOnlyAndBrokenSpecs()
    {
        // A spec can hold slots without an icon. The sockets follow the order of the args, with
        // kind 3 for the "n" slot and kind 2 for the "b" slot.
        std::unique_ptr<ZVBlockH> args(plain(R"({"args":[{"type":"n"},{"type":"b","menuId":"bool_touch"}]})", " "));
        QCOMPARE(args->partKinds(), (QStringList{"n", "b"}));
        QCOMPARE(args->outlineH()->sockets().size(), 2);
        QCOMPARE(args->outlineH()->sockets().at(0).kind, 3);
        QCOMPARE(args->outlineH()->sockets().at(1).kind, 2);
        // Slots hang 4 px into the block's bottom.
        QCOMPARE(args->args().at(0)->y(), args->outlineH()->height() - 4.0);

        // An empty spec gives a block without parts, but it must still have an outline because
        // callers use it without asking.
        std::unique_ptr<ZVBlockH> broken(plain(QString(), " "));
        QVERIFY(broken->parts().isEmpty());
        QVERIFY(broken->outline());
    }

    void cBlocks()
    {
        std::unique_ptr<ZVBlockH> loop(iconBlock("hori_control_forever"));
        // The 15 px ceiling over the mouth comes on top of the usual 72 px: 72 + 15 = 87.
        QCOMPARE(loop->outlineH()->height(), 87);
        QCOMPARE(loop->outline()->mouth1Height(), 24);
        ZVBlockH *body = iconBlock("hori_action_move_forward");
        // In a sideways block mouth1Height runs along x. The body alone has a stack width of 85,
        // so the mouth grows from 24 to 85 + 2 = 87.
        loop->setSubStack1(body);
        // The mouth takes the body: its width is the chain's width plus 2.
        QCOMPARE(loop->outline()->mouth1Height(), 87);
        QCOMPARE(body->pos().x(), qreal(loop->outlineH()->mouthTop()));
        // The body sits on the loop's lower edge, which leaves the ceiling above it.
        QCOMPARE(body->pos().y() + body->boundingRect().height(), loop->boundingRect().height());

        // Here the mouth comes before the head, so it starts right after the 16 px padding. The 35
        // px are the mouth less the tab, 24 - 5 = 19, and the 16 px arm.
        std::unique_ptr<ZVBlockH> doWhile(iconBlock("hori_control_until_touch"));
        QVERIFY(doWhile->outlineH()->doWhile());
        QCOMPARE(doWhile->outlineH()->mouthTop(), 16);
        // The head follows the empty 24 px mouth: rows start 35 px right of the padding.
        QCOMPARE(doWhile->args().first()->x(), qreal(16 + 35));
    }

    void dataOnlyCopy()
    {
        std::unique_ptr<ZVBlockH> block(iconBlock("hori_action_motor_cw_time"));
        // The first flag asks for a copy that carries data only: it keeps both arguments but has
        // no outline, so code that draws or measures must not be given one.
        std::unique_ptr<ZVBlockBase> copy(block->duplicate(true, false));
        QVERIFY(!copy->outline());
        QCOMPARE(copy->args().size(), 2);
    }

    void numberSlot()
    {
        BlockArgH slot("n", Qt::red, false, QString(), QJsonObject());
        QCOMPARE(slot.fieldText(), QStringLiteral("10"));
        // The text is kept as typed. Turning it into a number and back would lose the ".0".
        slot.setValue("1.0", QString());
        QCOMPARE(slot.fieldText(), QStringLiteral("1.0"));
        QCOMPARE(slot.value().toString(), QStringLiteral("1.0"));
        // Text plus padding, at least 34 wide; 4 px around the text plus the 5 px bump band.
        const QRectF text = slot.textField()->boundingRect();
        // A text 18 px wide needs 32 and is raised to 34, while one of 25 px gives 39.
        QCOMPARE(slot.outline()->width(), qMax(int(text.width() + 6 + 8), 34));
        QCOMPARE(slot.outline()->height(), int(text.height() + 4) + 5);
        // The text is centred in the part below the bump band. With a text 20 px high the outline
        // is 29, and y is 24 / 2 - 10 + 5 = 7.
        QCOMPARE(slot.textField()->y(), (slot.outline()->height() - 5) / 2.0 - text.height() / 2 + 5);
    }

    void pictureSlots_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("picture");
        QTest::newRow("speed 2") << "idd" << "motor_speed" << QVariant("motor_speed_2") << ":/hori_motor_speed_2.svg";
        // A value without a picture gives an empty path.
        QTest::newRow("unknown icon") << "idd" << "motor_speed" << QVariant("nope") << "";
        // Truth may arrive as text, bool or int, so these rows make sure that the three forms end
        // at the same picture.
        QTest::newRow("touch text 1") << "b" << "bool_touch" << QVariant("1") << ":/hori_touch_true.svg";
        QTest::newRow("touch true") << "b" << "bool_touch" << QVariant(true) << ":/hori_touch_true.svg";
        QTest::newRow("touch int 1") << "b" << "bool_touch" << QVariant(1) << ":/hori_touch_true.svg";
        QTest::newRow("touch text 0") << "b" << "bool_touch" << QVariant("0") << ":/hori_touch_false.svg";
        QTest::newRow("touch false") << "b" << "bool_touch" << QVariant(false) << ":/hori_touch_false.svg";
        QTest::newRow("menu missing keeps picture") << "b" << "no_such_menu" << QVariant(true) << "";
    }
    void pictureSlots()
    {
        QFETCH(QString, kind);
        QFETCH(QString, menu);
        QFETCH(QVariant, value);
        QFETCH(QString, picture);
        BlockArgH slot(kind, Qt::red, false, menu, QJsonObject());
        slot.setValue(value, QString());
        QCOMPARE(slot.picturePath(), picture);
    }

    void textChoice()
    {
        BlockArgH slot("tdd", Qt::red, false, "motor", QJsonObject());
        // The first argument is the stored value and the second the text shown for it. With no
        // text given, the value itself is shown, as "D" is below.
        slot.setValue("C", "third");
        QCOMPARE(slot.fieldText(), QStringLiteral("third"));
        QCOMPARE(slot.value().toString(), QStringLiteral("C"));
        slot.setValue("D", QString());
        QCOMPARE(slot.fieldText(), QStringLiteral("D"));
        QVERIFY(slot.outline()->width() >= 34);

        BlockArgH null("tdd", Qt::red, false, "null", QJsonObject());
        // The menu named "null" is told apart by its half-clear grey text.
        QCOMPARE(null.textField()->defaultTextColor(), QColor(150, 150, 150, 220));
    }

    void linkedBodyIconFollowsTheSpeed()
    {
        std::unique_ptr<ZVBlockH> block(iconBlock("hori_action_move_speed"));
        BlockArgH *slot = slotOf(block.get(), 0);
        // QVERIFY leaves the test on failure, so a null slot is not used below.
        QVERIFY(slot);
        slot->setValue("motor_speed_3", QString());
        QCOMPARE(slot->picturePath(), QStringLiteral(":/hori_motor_speed_3.svg"));
    }
};

QTEST_MAIN(TestHoriBlocks)
#include "tst_horiblocks.moc"
