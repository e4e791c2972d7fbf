/*
 * Builds the page of one category as a vertical stack of blocks in a graphics scene. setCategory()
 * empties the scene, adds the title, picks a page builder by category id and then sizes the panel
 * to the result. The builders return the y below what they added, while addPaletteBlock() widens
 * m_pageWidth on the way.
 */
#include "blockpalette.h"

#include "blockcatalog.h"
#include "blockids.h"
#include "blockjson.h"
#include "posttomainthread.h"
#include "commandlist.h"
#include "commonhelper.h"
#include "mainwindowhooks.h"
#include "menu.h"
#include "paletteresources.h"
#include "programqueries.h"
#include "qgraphicstextfield.h"
#include "scriptspane.h"
#include "scriptspanehooks.h"
#include "variables.h"
#include "zvblock.h"
#include "zvbutton.h"

#include <QApplication>
#include <QDebug>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

namespace {

// View pixels per scene unit: a page 400 pixels wide shows 400 / 1.25 = 320 scene units.
constexpr qreal kScale = 1.25;
constexpr int kLeft = 10;
constexpr int kGap = 10;
constexpr int kExtraBeforeUserBlocks = 5;
constexpr int kStartWidth = 400;
constexpr int kWidthMargin = 25;
const QColor kCallColor(49, 112, 240);
const QColor kVariableColor = QColor::fromRgba(BlockCatalog::kVariableRgb);

} // namespace

BlockPalette::BlockPalette(QWidget *p_parent) : PaletteView(p_parent)
{
    initPaletteResources();
    setScene(new QGraphicsScene(this));
    scale(kScale, kScale);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    setDragMode(QGraphicsView::ScrollHandDrag);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scene()->setSceneRect(0, 0, 400, 4500);
    hide();
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &BlockPalette::onValueChanged);
    setCategory(0);
    setObjectName(QStringLiteral("BlockPalette"));
}

BlockPalette::~BlockPalette() = default;

// Ids of the pages built from the program's procedures (3) and from the variables (7), whose
// content can change while the page is open.
const QSet<int> &BlockPalette::refreshSet()
{
    static const QSet<int> ids = {3, 7};
    return ids;
}

// An index out of range leaves an empty page, and the stored index, id and width keep their former
// values.
void BlockPalette::setCategory(int p_index)
{
    Menu::closeAll(this);
    scene()->clear();
    verticalScrollBar()->setValue(0);
    CommandList *lists = CommandList::instance();
    const int type = CommonHelper::instance()->controllerType();
    // The lists must match the controller before the index is checked, because the range test and
    // the lookup both read them.
    if (lists->type() != type)
        lists->setType(type);
    if (p_index < 0 || p_index >= lists->categories().size())
        return;
    const CommandList::Category category = lists->categories().at(p_index);
    m_categoryIndex = p_index;
    // Back to the start width first, because the builders only widen it.
    m_pageWidth = kStartWidth;

    auto *title = new QGraphicsTextField();
    QFont font = title->font();
    font.setPixelSize(18);
    title->setFont(font);
    title->setPlainText(category.name);
    title->setFlag(QGraphicsItem::ItemIsMovable, false);
    scene()->addItem(title);
    title->setPos(kLeft, 10);
    const qreal titleHeight = title->boundingRect().height();
    qreal y = titleHeight + 20;
    m_categoryId = category.id;

    switch (category.id) {
    case 3:
        y = addOwnBlocksPage(y);
        break;
    case 7:
        y = addVariablesPage(y);
        break;
    case 24:
        y = addFreeCodePage(y, titleHeight);
        break;
    default:
        y = addBlockList(lists->category(category.id).blocks, y);
        break;
    }

    // The scene width is taken before the cap below, so a page too wide for the screen can still
    // be dragged into view. With m_pageWidth 1000 and 1280 pixels available, the scene is 800
    // units wide while m_pageWidth is capped at 896.
    const int sceneWidth = int(m_pageWidth / kScale);
    int screenLimit = m_pageWidth;
    if (QScreen *screen = QGuiApplication::primaryScreen())
        screenLimit = int(0.7 * screen->availableGeometry().width());
    m_pageWidth = std::min(m_pageWidth, screenLimit);
    resize(m_pageWidth + 20, height());
    // Resizing a visible panel runs resizeEvent(), which sets a height of 4500, so the rect that
    // fits the content has to come after it.
    scene()->setSceneRect(0, 0, sceneWidth, std::max(y + 10, qreal(height())));
    activateWindow();
}

void BlockPalette::refresh()
{
    if (refreshSet().contains(m_categoryId))
        setCategory(m_categoryIndex < 0 ? 0 : m_categoryIndex);
}

// Places the block and returns the y for the next one. The width comes either from the bounds in
// scene units or from the right edge in view pixels: in an unscrolled view, a block 390 wide at x
// 10 gives 390 + 25 = 415 the first way and 400 * 1.25 + 25 = 525 the second.
qreal BlockPalette::addPaletteBlock(ZVBlockBase *p_block, qreal p_y, bool p_widthByBounds)
{
    p_block->setMovable(false);
    scene()->addItem(p_block);
    p_block->setPos(kLeft, p_y);
    const QRectF bounds = p_block->boundingRect();
    if (p_widthByBounds) {
        m_pageWidth = std::max(m_pageWidth, int(bounds.width() + kWidthMargin));
    } else {
        const QPoint corner = mapFromScene(p_block->mapToScene(bounds.bottomRight()));
        m_pageWidth = std::max(m_pageWidth, corner.x() + kWidthMargin);
    }
    return p_y + bounds.height() + kGap;
}

qreal BlockPalette::addBlockList(const QStringList &p_items, qreal p_y)
{
    for (const QString &item : p_items) {
        if (CommonHelper::isSeparatorToken(item)) {
            // A separator only adds space: a gap of 2 moves the next block down by 10.
            p_y += CommonHelper::separatorGap(item) * 5;
            continue;
        }
        const BlockSpec spec = BlockCatalog::specOf(item);
        if (spec.isEmpty())
            continue;
        // Fields 0 to 3 are the text, the type, the category that gives the colour, and the
        // opcode; the rest are default arguments.
        ZVBlock *block = ZVBlock::create(spec.value(0), spec.value(1), BlockCatalog::categoryColor(spec.value(2)),
                                         spec.value(3), spec.mid(4), nullptr,
                                         canvas() ? &canvas()->hooks().slotValues() : nullptr);
        if (block)
            p_y = addPaletteBlock(block, p_y, false);
    }
    return p_y;
}

qreal BlockPalette::addButton(const QString &p_text, const QSize &p_size, const QString &p_normal,
                              const QString &p_pressed, void (BlockPalette::*p_slot)(), qreal p_y)
{
    auto *button = new zvButton();
    button->setText(QStringLiteral("    ") + p_text);
    button->setFixedSize(p_size);
    button->setStyleSheet(QStringLiteral("QPushButton{border-image:url(%1)}").arg(p_normal)
                          + QStringLiteral("QPushButton:pressed{border-image:url(%1)}").arg(p_pressed));
    connect(button, &QPushButton::released, this, p_slot);
    // The scene owns the proxy and, through it, the button, so the next scene()->clear() deletes
    // both.
    QGraphicsProxyWidget *proxy = scene()->addWidget(button);
    proxy->setPos(kLeft, p_y);
    return p_y + p_size.height() + kGap;
}

qreal BlockPalette::addOwnBlocksPage(qreal p_y)
{
    p_y = addButton(tr("制作新积木"), QSize(140, 30), QStringLiteral(":/new_block_nol_std.png"),
                    QStringLiteral(":/new_block_pre_std.png"), &BlockPalette::onNewBlockBtnClicked, p_y);
    const QVector<ProgramQueries::Procedure> procedures =
        m_canvas ? ProgramQueries::procedures(m_canvas->document()->program()) : QVector<ProgramQueries::Procedure>();
    if (procedures.isEmpty())
        return p_y;
    p_y += kExtraBeforeUserBlocks;
    for (const ProgramQueries::Procedure &procedure : procedures) {
        ZVBlock *call = ZVBlock::create(procedure.spec, QStringLiteral(" "), kCallColor, QStringLiteral("call"),
                                        procedure.defaults, nullptr);
        if (call)
            p_y = addPaletteBlock(call, p_y, true);
    }
    return p_y;
}

qreal BlockPalette::addVariablesPage(qreal p_y)
{
    p_y = addButton(tr("新建变量"), QSize(120, 30), QStringLiteral(":/new_var_nol.png"),
                    QStringLiteral(":/new_var_pre.png"), &BlockPalette::onNewVariableBtnClicked, p_y);
    const QStringList names = Variables::instance()->variableNames();
    // With no variables the page ends at the button: the category's own blocks are added only when
    // at least one variable exists.
    if (names.isEmpty())
        return p_y;
    p_y += kExtraBeforeUserBlocks;
    for (const QString &name : names) {
        ZVBlock *reporter = ZVBlock::create(name, QStringLiteral("r"), kVariableColor, QStringLiteral("readVariable"),
                                            QStringList(), nullptr);
        if (reporter)
            p_y = addPaletteBlock(reporter, p_y, true);
    }
    return addBlockList(CommandList::instance()->category(7).blocks, p_y);
}

qreal BlockPalette::addFreeCodePage(qreal, qreal p_titleHeight)
{
    ZVBlock *block = ZVBlock::createRawCodeBlock();
    if (!block)
        return p_titleHeight + 25;
    block->setRawCodeEnabled(false);
    const qreal y = p_titleHeight + 25;
    // Called for the placing and the width; the y it returns is dropped, as the sum below gives
    // the same value.
    addPaletteBlock(block, y, true);
    return y + block->boundingRect().height() + 10;
}

void BlockPalette::showPageAgain()
{
    setCategory(m_categoryIndex < 0 ? 0 : m_categoryIndex);
}

void BlockPalette::onLongPressTimeout()
{
    m_longPressFired = true;
    // The timeout carries no position, so the cursor is read and mapped into the viewport.
    openVariableMenuAt(viewport()->mapFromGlobal(QCursor::pos()));
}

void BlockPalette::onValueChanged(int)
{
    // One category per page: nothing to keep in step with the column.
}

void BlockPalette::dragMoved()
{
    if (isVisible()) {
        // Noted only when the drag did hide the panel, so releaseStarted() does not open one that
        // was already hidden.
        m_hiddenDuringDrag = true;
        hide();
    }
}

void BlockPalette::releaseStarted()
{
    if (m_hiddenDuringDrag) {
        m_hiddenDuringDrag = false;
        show();
    }
}

void BlockPalette::resizeEvent(QResizeEvent *p_event)
{
    QGraphicsView::resizeEvent(p_event);
    scene()->setSceneRect(0, 0, width() - 20, 4500);
}
