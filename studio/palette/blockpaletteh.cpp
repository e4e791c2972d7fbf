/*
 * Shows one category as a horizontal strip and pops up a tip, or the variable menu, when the
 * long-press timer runs out. setCategory() clears the scene and passes a running x and y to the
 * page builders: catalogue blocks advance x in one row, while buttons, calls and variable
 * reporters advance y. fitSceneRect() then takes the final x as the right edge. The tips are
 * resolved once in the constructor and looked up by opcode.
 */
#include "blockpaletteh.h"

#include "blockcatalog.h"
#include "blockids.h"
#include "canvascontext.h"
#include "canvasshell.h"
#include "commandlist.h"
#include "commonhelper.h"
#include "mainwindowhooks.h"
#include "menu.h"
#include "paletteblockat.h"
#include "paletteresources.h"
#include "scriptspane.h"
#include "scriptspanehooks.h"
#include "trtext.h"
#include "variables.h"
#include "zvblock.h"
#include "zvblockh.h"
#include "zvbutton.h"
#include "zvtooltipbox.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGraphicsProxyWidget>
#include <QScrollBar>

// The strip shares its texts with the stacked palette.
namespace {

constexpr qreal kScale = 1.25;
constexpr int kStart = 10;
constexpr int kGap = 10;
const QColor kCallColor(49, 112, 240);
const QColor kVariableColor(240, 200, 0);

struct TipRow
{
    int id;
    // UTF-8 source text, turned into the shown tip by TRText in initTooltips().
    const char *text;
};

// The palette's tips by block id; the tn4 and tn7 blocks mirror these.
const TipRow kTips[] = {
    {2307, "前进-时间"}, {2308, "后退-时间"}, {2309, "左转-时间"}, {2310, "右转-时间"},
    {2311, "设置速度"}, {2312, "前进"}, {2313, "后退"}, {2314, "左转"},
    {2315, "右转"}, {2316, "停止运动"}, {2317, "顺时针转动"}, {2318, "顺时针转动1秒"},
    {2319, "逆时针转动"}, {2320, "逆时针转动1秒"}, {2321, "停止电机运行"}, {2322, "路口巡线"},
    {2323, "巡线时间"}, {2324, "巡线左转"}, {2325, "巡线右转"}, {2326, "重复执行"},
    {2327, "重复执行-次数"}, {2328, "重复直到检测到障碍物"}, {2329, "等待直到检测到障碍物"},
    {2330, "重复直到触碰开关被按下"}, {2331, "等待直到触碰开关被按下"}, {2332, "等待-时间"},
    {2333, "动物叫声"}, {2334, "心情"}, {2335, "交通工具"}, {2336, "音符"}, {2337, "RGB灯光"},
};

// The base block whose tip a tn4 or tn7 block shows.
int tipBaseOf(int p_id)
{
    // Ids 2338 to 2342 map in order onto 2317 to 2321, so 2340 gives 2317 + 2 = 2319.
    if (p_id >= 2338 && p_id <= 2342)
        return 2317 + (p_id - 2338);
    if (p_id >= 2343 && p_id <= 2346)
        return 2328 + (p_id - 2343);
    // The second group uses the same two ranges of base tips, so 2350 gives 2319 just as 2340
    // does.
    if (p_id >= 2348 && p_id <= 2352)
        return 2317 + (p_id - 2348);
    if (p_id >= 2353 && p_id <= 2356)
        return 2328 + (p_id - 2353);
    if (p_id == 2347 || p_id == 2357)
        return 2337;
    return p_id;
}

QWidget *mainWidget()
{
    MainWindowHooks *window = CommonHelper::mainWindow();
    // Null without a main window; the tip box then has no parent, and onLongPressTimeout() places
    // it in global coordinates.
    return window ? window->dialogParent() : nullptr;
}

}  // namespace

BlockPaletteH::BlockPaletteH(QWidget *p_parent) : PaletteView(p_parent)
{
    initPaletteResources();
    setScene(new QGraphicsScene(0, 0, 4500, 200, this));
    setDragMode(QGraphicsView::ScrollHandDrag);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scale(kScale, kScale);
    // Runs before the tip box exists, so setCategory() must not touch m_toolTipBox; the scene has
    // to be there already.
    setCategory(0);
    setObjectName(QStringLiteral("BlockPalette"));
    m_toolTipBox = new zvToolTipBox(mainWidget());
    m_toolTipBox->setStyleSheet(QStringLiteral(
        "QLabel#toolTip{background-color:rgb(50,50,50); border: 1px solid ; border-color:rgb(0,0,0,50);"
        "border-radius:6px; color:rgb(255,255,255);}"));
    m_toolTipBox->setMargin(10);
    m_toolTipBox->hide();
    initTooltips();
}

BlockPaletteH::~BlockPaletteH()
{
    // The tip box is a child of the main window, which may outlive the palette.
    delete m_toolTipBox;
}

void BlockPaletteH::initTooltips()
{
    QMap<int, QString> byId;
    for (const TipRow &row : kTips)
        byId.insert(row.id, TRText::instance()->text(QString::fromUtf8(row.text)));
    // Goes through the whole id range rather than the table, so blocks without a row of their own
    // get the tip of their base: 2352 takes the text of 2321.
    for (int id = 2307; id <= 2357; ++id)
        if (byId.contains(tipBaseOf(id)))
            m_toolTips.insert(blockOpcode(id), byId.value(tipBaseOf(id)));
}

QVector<ProgramQueries::Procedure> BlockPaletteH::procedures() const
{
    return m_canvas ? ProgramQueries::procedures(m_canvas->document()->program()) : QVector<ProgramQueries::Procedure>();
}

// An index out of range leaves the strip empty and m_currentCategory as it was, so showPageAgain()
// returns to the last valid page.
void BlockPaletteH::setCategory(int p_index)
{
    Menu::closeAll(this);
    scene()->clear();
    horizontalScrollBar()->setValue(0);
    CommandList *lists = CommandList::instance();
    const int type = CommonHelper::instance()->controllerType();
    if (lists->type() != type)
        lists->setType(type);
    if (p_index < 0 || p_index >= lists->categories().size())
        return;
    m_currentCategory = p_index;
    qreal x = kStart;
    qreal y = kStart;
    const CommandList::Category &category = lists->categories().at(p_index);
    switch (category.id) {
    case 3:
        addOwnBlocksPage(x, y);
        break;
    case 7:
        addVariablesPage(x, y);
        break;
    case 21:
        layOutBlocks(lists->category(21).blocks, x, y);
        break;
    case 24:
        if (ZVBlock *code = ZVBlock::createRawCodeBlock()) {
            code->setRawCodeEnabled(false);
            scene()->addItem(code);
            code->setPos(10, 15);
        }
        break;
    default:
        layOutBlocks(category.blocks, x, y);
        break;
    }
    fitSceneRect(x);
    if (window())
        activateWindow();
}

// Makes the scene at least as wide as the visible part. With the view 1000 pixels wide and
// unscrolled, about 800 units are visible, so content ending at 600 gives a width near 810 and
// content ending at 1200 gives 1210.
void BlockPaletteH::fitSceneRect(qreal p_contentRight)
{
    const QRectF visible = mapToScene(viewport()->rect()).boundingRect();
    const qreal width = qMax(p_contentRight, visible.right()) + 10;
    scene()->setSceneRect(0, 0, width, visible.bottom() - 10);
    qDebug() << "setSceneRect " << size() << p_contentRight << width;
}

// p_y is passed by value because the blocks share one row; p_x comes back past the last item,
// ready for fitSceneRect().
void BlockPaletteH::layOutBlocks(const QStringList &p_items, qreal &p_x, qreal p_y)
{
    for (const QString &item : p_items) {
        if (CommonHelper::isSeparatorToken(item)) {
            // A gap of 2 moves the next block 10 units to the right.
            p_x += 5 * CommonHelper::separatorGap(item);
            continue;
        }
        const BlockSpec def = BlockCatalog::specOf(item);
        if (def.isEmpty())
            continue;
        ZVBlockH *block = ZVBlockH::create(def.value(0), def.value(1), BlockCatalog::categoryColor(def.value(2)),
                                           def.value(3), def.mid(4), nullptr,
                                           canvas() ? &canvas()->hooks().slotValues() : nullptr);
        block->setFlag(QGraphicsItem::ItemIsMovable, false);
        scene()->addItem(block);
        block->setPos(p_x, p_y);
        p_x += block->boundingRect().width() + kGap;
    }
}

qreal BlockPaletteH::addButton(const QString &p_text, const QSize &p_size, const QString &p_normal,
                               const QString &p_pressed, void (BlockPaletteH::*p_slot)(), qreal p_x, qreal p_y)
{
    auto *button = new zvButton();
    button->setFixedSize(p_size);
    button->setText(QStringLiteral("    ") + p_text);
    button->setStyleSheet(QStringLiteral("QPushButton{border-image:url(%1)}QPushButton:pressed{border-image:url(%2)}")
                              .arg(p_normal, p_pressed));
    connect(button, &QPushButton::released, this, p_slot);
    QGraphicsProxyWidget *proxy = scene()->addWidget(button);
    proxy->setPos(p_x, p_y);
    return p_y + kGap + p_size.height();
}

void BlockPaletteH::addOwnBlocksPage(qreal &p_x, qreal &p_y)
{
    // The context is named outright because tr() would look under BlockPaletteH, while the other
    // palette translates the same text under BlockPalette.
    p_y = addButton(QCoreApplication::translate("BlockPalette", "制作新积木"), QSize(140, 30),
                    QStringLiteral(":/new_block_nol_std.png"),
                    QStringLiteral(":/new_block_pre_std.png"), &BlockPaletteH::onNewBlockBtnClicked, p_x, p_y);
    const QVector<ProgramQueries::Procedure> definitions = procedures();
    if (definitions.isEmpty())
        return;
    p_y += 5;
    for (const ProgramQueries::Procedure &procedure : definitions) {
        // Calls are ZVBlock items stacked downwards, unlike the icon blocks in their row, so p_x
        // stays put.
        ZVBlock *call = ZVBlock::create(procedure.spec, QStringLiteral(" "), kCallColor, QStringLiteral("call"),
                                        procedure.defaults, nullptr);
        scene()->addItem(call);
        call->setPos(p_x, p_y);
        p_y += kGap + call->boundingRect().height();
    }
}

void BlockPaletteH::addVariablesPage(qreal &p_x, qreal &p_y)
{
    p_y = addButton(QCoreApplication::translate("BlockPalette", "新建变量"), QSize(120, 30),
                    QStringLiteral(":/new_var_nol.png"),
                    QStringLiteral(":/new_var_pre.png"), &BlockPaletteH::onNewVariableBtnClicked, p_x, p_y);
    const QStringList names = Variables::instance()->variableNames();
    // The category's own blocks are laid out only when there is at least one variable name.
    if (names.isEmpty())
        return;
    p_y += 5;
    for (const QString &name : names) {
        ZVBlock *reporter = ZVBlock::create(name, QStringLiteral("r"), kVariableColor, QStringLiteral("readVariable"),
                                            QStringList(), nullptr);
        scene()->addItem(reporter);
        reporter->setPos(p_x, p_y);
        p_y += kGap + reporter->boundingRect().height();
    }
    // The row starts below the last reporter, and its x is passed on so that the scene rect covers
    // it.
    layOutBlocks(CommandList::instance()->category(7).blocks, p_x, p_y);
}

void BlockPaletteH::showPageAgain()
{
    setCategory(m_currentCategory < 0 ? 0 : m_currentCategory);
}

void BlockPaletteH::onValueChanged(int)
{
    // No category anchors in the strip: nothing to follow.
}

void BlockPaletteH::onLongPressTimeout()
{
    // Set before the block lookup, so a long press on empty space counts as fired too.
    m_longPressFired = true;
    const QPoint viewPos = viewport()->mapFromGlobal(QCursor::pos());
    ZVBlockBase *block = paletteBlockAt(this, viewPos);
    if (!block)
        return;
    // A variable reporter opens its menu in place of a tip.
    if (block->opcode() == QLatin1String("readVariable")) {
        openVariableMenuAt(viewPos);
        return;
    }
    QWidget *window = m_toolTipBox->parentWidget();
    // The tip is anchored at the middle of the block's width, 10 units above its top: a block 80
    // wide at (10, 10) gives (50, 0). The point then goes from scene to view to screen, and last
    // into the tip box's parent, because a child widget is placed in its parent's coordinates.
    const QPointF anchor = block->scenePos() + QPointF(block->boundingRect().width() / 2, -10);
    const QPoint global = viewport()->mapToGlobal(mapFromScene(anchor));
    const QPoint at = window ? window->mapFromGlobal(global) : global;
    qDebug() << " BlockPaletteH " << anchor << global << at;
    m_toolTipBox->raise();
    m_toolTipBox->showText(at, m_toolTips[block->opcode()]);
}

void BlockPaletteH::pointerMoved()
{
    m_toolTipBox->hide();
}

void BlockPaletteH::dragMoved()
{
    // The shell is asked to hide the strip for the drag; without a canvas it stays.
    if (ScriptsPane *open = canvas())
        open->context().shell().showBlockPalette(false);
}

void BlockPaletteH::releaseStarted()
{
    m_toolTipBox->hide();
}

void BlockPaletteH::resizeEvent(QResizeEvent *p_event)
{
    const QRectF visible = mapToScene(viewport()->rect()).boundingRect();
    // Keeps at least the present width, so a smaller view does not cut off blocks laid out further
    // right.
    scene()->setSceneRect(0, 0, qMax(scene()->sceneRect().width(), visible.right()) + 10, visible.bottom() - 10);
    scene()->update();
    QGraphicsView::resizeEvent(p_event);
}
