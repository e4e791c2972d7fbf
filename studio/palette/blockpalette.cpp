#include "blockpalette.h"

#include "blockcatalog.h"
#include "blockids.h"
#include "blockjson.h"
#include "canvasservices.h"
#include "commandlist.h"
#include "commonhelper.h"
#include "eventcontext.h"
#include "mainwindowhooks.h"
#include "makevariable.h"
#include "menu.h"
#include "mouseevent.h"
#include "paletteblockat.h"
#include "paletteresources.h"
#include "procedurespeceditor.h"
#include "qgraphicstextfield.h"
#include "scriptspane.h"
#include "subtaskmgr.h"
#include "variables.h"
#include "zvblock.h"
#include "zvbutton.h"

#include <QApplication>
#include <QDebug>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace {

constexpr qreal kScale = 1.25;
constexpr int kLeft = 10;
constexpr int kGap = 10;
constexpr int kExtraBeforeUserBlocks = 5;
constexpr int kStartWidth = 400;
constexpr int kWidthMargin = 25;
constexpr int kLongPressMs = 1000;
const QColor kCallColor(49, 112, 240);
const QColor kVariableColor = QColor::fromRgba(BlockCatalog::kVariableRgb);

QPointer<BlockPalette> &paletteInstance()
{
    static QPointer<BlockPalette> palette;
    return palette;
}

} // namespace

BlockPalette::BlockPalette(QWidget *p_parent) : QGraphicsView(p_parent)
{
    initPaletteResources();
    paletteInstance() = this;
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
    m_longPressTimer = new QTimer(this);
    m_longPressTimer->setSingleShot(true);
    m_longPressTimer->setInterval(kLongPressMs);
    connect(m_longPressTimer, &QTimer::timeout, this, &BlockPalette::onLongPressTimeout);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &BlockPalette::onValueChanged);
    setCategory(0);
    setObjectName(QStringLiteral("BlockPalette"));
}

BlockPalette::~BlockPalette() = default;

BlockPalette *BlockPalette::instance()
{
    return paletteInstance();
}

const QSet<int> &BlockPalette::refreshSet()
{
    static const QSet<int> ids = {3, 7};
    return ids;
}

bool BlockPalette::isLongPressActive() const
{
    return m_longPressTimer->isActive();
}

void BlockPalette::setCategory(int p_index)
{
    Menu::closeAll(this);
    scene()->clear();
    verticalScrollBar()->setValue(0);
    CommandList *lists = CommandList::instance();
    const int type = CommonHelper::instance()->controllerType();
    if (lists->type() != type)
        lists->setType(type);
    if (p_index < 0 || p_index >= lists->categories().size())
        return;
    const CommandList::Category category = lists->categories().at(p_index);
    m_categoryIndex = p_index;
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

    const int sceneWidth = int(m_pageWidth / kScale);
    int screenLimit = m_pageWidth;
    if (QScreen *screen = QGuiApplication::primaryScreen())
        screenLimit = int(0.7 * screen->availableGeometry().width());
    m_pageWidth = std::min(m_pageWidth, screenLimit);
    resize(m_pageWidth + 20, height());
    scene()->setSceneRect(0, 0, sceneWidth, std::max(y + 10, qreal(height())));
    activateWindow();
}

void BlockPalette::refresh()
{
    if (refreshSet().contains(m_categoryId))
        setCategory(m_categoryIndex < 0 ? 0 : m_categoryIndex);
}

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
            p_y += CommonHelper::separatorGap(item) * 5;
            continue;
        }
        const BlockSpec spec = BlockCatalog::specOf(item);
        if (spec.isEmpty())
            continue;
        ZVBlock *block = ZVBlock::create(spec.value(0), spec.value(1), BlockCatalog::categoryColor(spec.value(2)),
                                         spec.value(3), spec.mid(4), nullptr);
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
    QGraphicsProxyWidget *proxy = scene()->addWidget(button);
    proxy->setPos(kLeft, p_y);
    return p_y + p_size.height() + kGap;
}

qreal BlockPalette::addOwnBlocksPage(qreal p_y)
{
    p_y = addButton(tr("制作新积木"), QSize(140, 30), QStringLiteral(":/new_block_nol_std.png"),
                    QStringLiteral(":/new_block_pre_std.png"), &BlockPalette::onNewBlockBtnClicked, p_y);
    const QList<ZVBlockBase *> definitions = m_canvas ? m_canvas->procedureDefinitions() : QList<ZVBlockBase *>();
    if (definitions.isEmpty())
        return p_y;
    p_y += kExtraBeforeUserBlocks;
    for (ZVBlockBase *definition : definitions) {
        ZVBlock *call = ZVBlock::create(definition->m_spec, QStringLiteral(" "), kCallColor, QStringLiteral("call"),
                                        definition->m_defaultArgs, nullptr);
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
    addPaletteBlock(block, y, true);
    return y + block->boundingRect().height() + 10;
}

void BlockPalette::onNewBlockBtnClicked()
{
    QPointer<BlockPalette> self(this);
    postToMainThread([self] {
        if (!self)
            return;
        ProcedureSpecEditor editor(QString(), QStringList(), nullptr);
        editor.setWindowTitle(tr("新建函数"));
        editor.setTakenNames(self->m_canvas ? self->m_canvas->procedureNames() : QStringList());
        if (editor.exec() == QDialog::Accepted && self && self->m_canvas) {
            self->m_canvas->addProcedureDefinition(editor.specString(), editor.argNames(), editor.argDefaults(),
                                                   false);
            postToMainThread([self] {
                if (self)
                    self->setCategory(self->m_categoryIndex < 0 ? 0 : self->m_categoryIndex);
            });
        }
    });
}

void BlockPalette::onNewVariableBtnClicked()
{
    QPointer<BlockPalette> self(this);
    postToMainThread([self] {
        MakeVariable dialog(nullptr);
        dialog.setWindowTitle(tr("新建变量"));
        if (dialog.exec() != QDialog::Accepted)
            return;
        postToMainThread([self] {
            if (self)
                self->setCategory(self->m_categoryIndex < 0 ? 0 : self->m_categoryIndex);
            ScriptsPane::notifyScriptsChanged();
        });
    });
}

void BlockPalette::onNewSubtaskClicked()
{
    postToMainThread([] { SubtaskMgr::instance()->addSubtaskScript(); });
}

void BlockPalette::onLongPressTimeout()
{
    m_longPressFired = true;
    openVariableMenuAt(viewport()->mapFromGlobal(QCursor::pos()));
}

void BlockPalette::onValueChanged(int)
{
    // One category per page: nothing to keep in step with the column.
}

void BlockPalette::openVariableMenuAt(const QPoint &p_viewPos)
{
    ZVBlockBase *block = paletteBlockAt(this, p_viewPos);
    if (!block || block->m_opcode != QLatin1String("readVariable"))
        return;
    Menu::closeAll(this);
    openBlockMenu(mapToScene(p_viewPos), block, nullptr, QStringLiteral("variable_operate"), this);
}

QMouseEvent BlockPalette::canvasEvent(const QMouseEvent *p_event) const
{
    // The canvas's gesture engine reads viewport positions, as its own mouse events carry.
    const QPointF local =
        m_canvas ? QPointF(m_canvas->viewport()->mapFromGlobal(p_event->globalPos())) : p_event->localPos();
    return QMouseEvent(p_event->type(), local, p_event->windowPos(), p_event->screenPos(), p_event->button(),
                       p_event->buttons(), p_event->modifiers());
}

void BlockPalette::mousePressEvent(QMouseEvent *p_event)
{
    EventContext::begin(this);
    m_dragging = false;
    m_released = false;
    m_dragStarted = false;
    m_rightButton = p_event->buttons() & Qt::RightButton;
    m_longPressTimer->start();
    m_longPressFired = false;
    m_pressGlobalPos = p_event->globalPos();
    QGraphicsView::mousePressEvent(p_event);
}

void BlockPalette::startDragOut(QMouseEvent *p_event)
{
    // The press position: the drag begins where the button went down.
    const QPoint pressViewPos = viewport()->mapFromGlobal(m_pressGlobalPos);
    ZVBlockBase *source = paletteBlockAt(this, pressViewPos);
    if (!source || !m_canvas)
        return;
    ZVBlockBase *block = nullptr;
    if (source->m_opcode == blockOpcode(400)) {
        const QString name = SubtaskMgr::instance()->nextFreeSubtaskName();
        if (name.isEmpty()) {
            postToMainThread([] {
                QWidget *parent = CommonHelper::mainWindow() ? CommonHelper::mainWindow()->dialogParent() : nullptr;
                QMessageBox::information(parent, tr("提示"),
                                         tr("最多只能创建%1个并行任务").arg(SubtaskMgr::kMaxNewTasks));
            });
            return;
        }
        block = ZVBlock::createByOpcode(name);
    } else {
        block = cloneBlockStack(source);
    }
    if (!block)
        return;
    // A drag-out is not a long press.
    m_longPressTimer->stop();
    endHandScroll(p_event);
    m_dragging = true;
    m_draggedBlock = block;
    const QPointF offset = source->scenePos() - mapToScene(pressViewPos);
    const QPointF canvasScene = m_canvas->mapToScene(m_canvas->viewport()->mapFromGlobal(m_pressGlobalPos));
    m_canvas->attachItem(block);
    const QPointF scenePos = canvasScene + offset;
    block->setPos(block->parentItem() ? block->parentItem()->mapFromScene(scenePos) : scenePos);
    block->m_isFreshCopy = true;

    // The canvas's press is where the button went down, as the block was placed from it.
    const QMouseEvent atPress(p_event->type(), QPointF(viewport()->mapFromGlobal(m_pressGlobalPos)),
                              QPointF(m_pressGlobalPos), p_event->button(), p_event->buttons(),
                              p_event->modifiers());
    QMouseEvent copy = canvasEvent(&atPress);
    eventhandle::MouseEvent record;
    record.event = &copy;
    record.items = {block};
    m_canvas->palettePress(record);
    qDebug() << "BlockPalette::mousePress";
}

void BlockPalette::endHandScroll(QMouseEvent *p_event)
{
    // The press began the view's own hand scroll; the canvas takes the gesture over from
    // here and the real release never reaches the view. Left running, the next move over
    // the palette would scroll it by the whole way the pointer went meanwhile. An item that
    // took the press (no hand scroll then) must not see a release it never got.
    if (scene()->mouseGrabberItem())
        return;
    QMouseEvent release(QEvent::MouseButtonRelease, p_event->localPos(), p_event->windowPos(),
                        p_event->screenPos(), Qt::LeftButton, Qt::NoButton, p_event->modifiers());
    QGraphicsView::mouseReleaseEvent(&release);
}

void BlockPalette::mouseMoveEvent(QMouseEvent *p_event)
{
    const bool left = p_event->buttons() & Qt::LeftButton;
    if (left && !m_dragStarted) {
        m_dragStarted = true;
        startDragOut(p_event);
    }
    if (!m_dragging) {
        QGraphicsView::mouseMoveEvent(p_event);
        return;
    }
    if (!left || !m_canvas)
        return;
    QMouseEvent copy = canvasEvent(p_event);
    eventhandle::MouseEvent record;
    record.event = &copy;
    m_canvas->paletteDragMove(record);
    if (isVisible()) {
        m_hiddenDuringDrag = true;
        hide();
    }
}

void BlockPalette::mouseReleaseEvent(QMouseEvent *p_event)
{
    // A release ends the press: the long press can no longer fire for it.
    m_longPressTimer->stop();
    if (m_hiddenDuringDrag) {
        m_hiddenDuringDrag = false;
        show();
    }
    if (m_rightButton) {
        openVariableMenuAt(p_event->pos());
        return;
    }
    if (m_released)
        return;
    m_released = true;
    if (!m_dragging) {
        QGraphicsView::mouseReleaseEvent(p_event);
    } else if (m_canvas) {
        QMouseEvent copy = canvasEvent(p_event);
        eventhandle::MouseEvent record;
        record.event = &copy;
        record.items = {m_draggedBlock};
        m_draggedBlock = nullptr;
        m_dragging = false;
        m_canvas->paletteRelease(record);
    }
    if (!m_longPressFired)
        Menu::closeAll(this);
}

void BlockPalette::resizeEvent(QResizeEvent *p_event)
{
    QGraphicsView::resizeEvent(p_event);
    scene()->setSceneRect(0, 0, width() - 20, 4500);
}
