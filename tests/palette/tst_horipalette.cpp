/*
 * Exercises the horizontal strip of icon blocks, and the tool box with its tabs and trash picture,
 * under controller type 19. The tests make their own window and a new palette or box, so no widget
 * is carried from one to the next. What they do share is process-wide: block style, block factory
 * and controller type are set once before the first test and left alone afterwards. Blocks are
 * found by searching the palette's scene for their opcode.
 */
#include "palettetestsupport.h"

#include "blockpaletteh.h"
#include "blocktoolbox.h"
#include "kindbutton.h"
#include "zvblockh.h"
#include "zvtooltipbox.h"

#include <QPushButton>
#include <QSvgRenderer>
#include <QSvgWidget>

namespace {

// Returns null when the opcode is not on the current page. Blocks with a parent item are passed
// over, so a block nested inside another is not taken for one lying on the strip itself.
ZVBlockBase *blockOf(BlockPaletteH *p_palette, const QString &p_opcode)
{
    for (QGraphicsItem *item : p_palette->scene()->items())
        if (auto *block = dynamic_cast<ZVBlockH *>(item))
            if (!block->parentItem() && block->opcode() == p_opcode)
                return block;
    return nullptr;
}

}  // namespace

// The icon-block palette strip and its box on their own.
class TestHoriPalette : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // These settings come before any palette is built, because a new palette already shows
        // category 0 with its blocks.
        initCanvasForTest();
        CommonHelper::instance()->m_blockStyle = 2;
        registerBlockFactory();
        CommonHelper::instance()->setControllerType(19, false);
        CommandList::instance()->setType(19);
    }

    void pages()
    {
        QWidget window;
        BlockPaletteH palette(&window);
        QCOMPARE(palette.currentCategory(), 0);
        QVERIFY(blockOf(&palette, "hori_action_move_forward_time"));
        // An index equal to the list size is the first one past the end; it must give an empty
        // page.
        palette.setCategory(CommandList::instance()->categories().size());
        QVERIFY(palette.scene()->items().isEmpty());
    }

    void separatorsLeaveTheirGap()
    {
        QWidget window;
        BlockPaletteH palette(&window);
        // Four timed moves, a separator of 2 (10 px), then the speed block.
        ZVBlockBase *before = blockOf(&palette, "hori_action_move_turnright_time");
        ZVBlockBase *after = blockOf(&palette, "hori_action_move_speed");
        QVERIFY(before && after);
        // One 10 is the separator, the other is there besides it: a block at x = 10 that is 60
        // wide puts the next one at 90.
        QCOMPARE(after->x(), before->x() + before->boundingRect().width() + 10 + 10);
        QCOMPARE(after->y(), 10.0);
    }

    void longPressShowsTheTip()
    {
        QWidget window;
        window.resize(1200, 300);
        BlockPaletteH palette(&window);
        palette.resize(1200, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(palette.toolTipOf(blockOpcode(2312)), QStringLiteral("前进"));
        QCOMPARE(palette.toolTipOf(blockOpcode(2350)), QStringLiteral("逆时针转动"));
        // An opcode without a tip gives an empty string.
        QCOMPARE(palette.toolTipOf(blockOpcode(2306)), QString());
        ZVBlockBase *block = blockOf(&palette, "hori_action_move_forward_time");
        const QPoint at = palette.mapFromScene(block->scenePos() + QPointF(20, 20));
        QCursor::setPos(palette.viewport()->mapToGlobal(at));
        // mouseClick() releases the button at once, so the tip has to come up although nothing is
        // held down any longer.
        QTest::mouseClick(palette.viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTRY_VERIFY_WITH_TIMEOUT(palette.toolTipBox()->isVisible(), 3000);
        QCOMPARE(palette.toolTipBox()->text(), QStringLiteral("前进-时间"));
    }

    void trashAndTabs()
    {
        QWidget window;
        window.resize(1000, 600);
        auto *box = new BlockToolBox(&window);
        box->setGeometry(0, 300, 1000, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(BlockToolBox::current(), box);
        box->showTrash(true);
        const QString sheet = box->trash()->styleSheet();
        QVERIFY(sheet.contains(":/open.png"));
        box->showTrash(true);
        // Asking for the state already shown must leave the style sheet as it is.
        QCOMPARE(box->trash()->styleSheet(), sheet);
        QVERIFY(box->trash()->isVisible());
        QCOMPARE(box->trash()->geometry(), box->rect());
        box->hideTrash();
        QVERIFY(!box->trash()->isVisible());

        // Tabs follow the box when it moves; icons fit a 30 px square in a 70 x 50 tab.
        box->move(0, 350);
        KindButton *second = box->kindButtons().at(1);
        // The box top is now at 350 and a tab is 50 high, which puts the tab at y = 300 in window
        // coordinates, directly above the box.
        QCOMPARE(second->geometry(), QRect(90, 300, 70, 50));
        const QSize icon = second->icon()->size();
        // The picture keeps its proportions: neither side may pass 30 and one must reach it, so a
        // picture twice as wide as high becomes 30 x 15.
        QVERIFY(icon.width() <= 30 && icon.height() <= 30);
        QVERIFY(icon.width() == 30 || icon.height() == 30);
        // The icon's geometry is relative to its tab, hence the rectangle at (0, 0). For 70 x 50
        // the integer centre is (34, 24).
        QCOMPARE(second->icon()->geometry().center(), QRect(QPoint(0, 0), second->size()).center());
    }
};

QTEST_MAIN(TestHoriPalette)
#include "tst_horipalette.moc"
