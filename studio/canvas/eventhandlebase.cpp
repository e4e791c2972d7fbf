/*
 * Turns presses, moves and releases on the canvas into drags, menus, argument clicks and undo
 * commands. press() picks an item and the first move() detaches it through pickUp(); later moves
 * refresh m_candidates and m_target. release() lets drop() record the result as one undo step, or
 * opens the argument under a press that never became a drag. m_state and m_dragged carry the
 * gesture between the calls. m_target must last until the commands are built from it, so drop()
 * calls endDrag() after them.
 */
#include "eventhandlebase.h"

#include "blockargbase.h"
#include "blockcommandhelpers.h"
#include "blockcreatecommand.h"
#include "blockcutcommand.h"
#include "blockdeletecommand.h"
#include "blockinsertcommand.h"
#include "blockjoincommand.h"
#include "blockjson.h"
#include "blockmovecommand.h"
#include "booleditor.h"
#include "canvaspalette.h"
#include "canvaspickers.h"
#include "canvascontext.h"
#include "commentdeletecommand.h"
#include "commentmovecommand.h"
#include "commonhelper.h"
#include "dropdown.h"
#include "eventcontext.h"
#include "menu.h"
#include "numbereditor.h"
#include "rawcode.h"
#include "scriptspane.h"
#include "stackholder.h"
#include "tesseracomment.h"
#include "undocommandgroup.h"
#include "zvblock.h"
#include "zvblockbase.h"
#include "zvblockshapebase.h"

#include <QCursor>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QSet>
#include <QTimer>

#include <algorithm>

namespace eventhandle {

namespace {

constexpr int kLongPressMs = 1000;
constexpr qreal kMinDropCoordinate = 5;

// What an attach target says about the block commands' target fields.
struct DropFields
{
    QString targetId;
    // The block that holds the slot; the slot itself is known by argIndex.
    QString reporterTargetId;
    int argIndex = -1;
    // The block that already sits at the insert place and has to make way.
    QString displacedNextId;
    QString displacedReporterId;
    int insertKind = -1;
    QString originTargetId;
    int originArgIndex = -1;
    int originInsertKind = -1;
    QPoint origin;
    QPoint now;
};

QString idOf(ZVBlockBase *p_block)
{
    return p_block ? p_block->id() : QString();
}

// Translates the live drag state into ids and plain numbers, which stay usable when blocks are
// deleted and rebuilt between undo and redo. It reads the drag origin that pickUp() saved and the
// block's present position, so drop() must have placed the block first.
DropFields dropFields(ZVBlockBase *p_block, const AttachTarget &p_target)
{
    DropFields fields;
    fields.insertKind = p_target.kind;
    if (p_target.item) {
        if (p_block->isReporter()) {
            // For a reporter the target is an entry of its holder's args: landing on the second
            // entry gives argIndex 1.
            auto *holder = dynamic_cast<ZVBlockBase *>(p_target.item->parentItem());
            fields.reporterTargetId = idOf(holder);
            fields.argIndex = holder ? holder->args().indexOf(p_target.item) : -1;
            fields.displacedReporterId = idOf(dynamic_cast<ZVBlockBase *>(p_target.item));
        } else if (auto *target = dynamic_cast<ZVBlockBase *>(p_target.item)) {
            fields.targetId = target->id();
            fields.displacedNextId = idOf(blockAtInsertKind(target, p_target.kind));
        }
    }
    auto *originBlock = dynamic_cast<ZVBlockBase *>(p_block->dragOrigin().parent());
    if (originBlock && p_block->dragOrigin().kind() != 0) {
        fields.originTargetId = originBlock->id();
        fields.originInsertKind = insertKindFromOrigin(p_block->dragOrigin().kind());
    }
    fields.originArgIndex = p_block->dragOrigin().argIndex();
    fields.origin = QPoint(int(p_block->dragOrigin().scenePos().x()), int(p_block->dragOrigin().scenePos().y()));
    fields.now = QPoint(int(p_block->x()), int(p_block->y()));
    return fields;
}

// The returned pointer can be ignored: a QUndoCommand made with a parent belongs to that parent.
BlockInsertCommand *insertCommand(ScriptsPane *p_canvas, ZVBlockBase *p_block, const DropFields &p_f,
                                  QUndoCommand *p_group)
{
    return new BlockInsertCommand(p_canvas, p_block->id(), p_f.targetId, p_f.reporterTargetId, p_f.argIndex,
                                  p_f.displacedNextId, p_f.displacedReporterId, p_f.insertKind, p_f.originTargetId,
                                  p_f.originArgIndex, p_f.originInsertKind, p_group);
}

BlockMoveCommand *moveCommand(ZVBlockBase *p_block, const DropFields &p_f, QUndoCommand *p_group)
{
    return new BlockMoveCommand(p_block->id(), p_f.origin.x(), p_f.origin.y(), p_f.now.x(), p_f.now.y(), p_group);
}

// Without a mouse event the result is (0, 0), which move() takes to mean that there is no press
// point to drag from.
QPointF scenePointOf(QGraphicsView *p_view, const MouseEvent &p_event)
{
    return p_event.event ? p_view->mapToScene(p_event.event->pos()) : QPointF();
}

} // namespace

// A missing key and a value that is no whole number both give 0.
int argSpecInt(const QJsonObject &p_object, const QString &p_key)
{
    return p_object.contains(p_key) ? p_object.value(p_key).toInt() : 0;
}

EventHandleBase::EventHandleBase(ScriptsPane *p_canvas) : QObject(p_canvas), m_view(p_canvas)
{
    m_longPressTimer = new QTimer(this);
    m_longPressTimer->setSingleShot(true);
    m_longPressTimer->setInterval(kLongPressMs);
    connect(m_longPressTimer, &QTimer::timeout, this, &EventHandleBase::onLongPressTimeout);
    p_canvas->grabGesture(Qt::PinchGesture);
    p_canvas->grabGesture(Qt::TapAndHoldGesture);
}

void EventHandleBase::setupCanvas()
{
    createIndicator();
    m_numberEditor = new NumberEditor(nullptr, QColor(0, 255, 255), m_view->scriptRoot());
    m_numberEditor->hide();
}

// Lets go of the items without deleting them itself, and sets the state to Idle, so that a
// following move() doesn't touch items of the old canvas.
void EventHandleBase::resetForClear()
{
    m_indicator = nullptr;
    m_boolEditor = nullptr;
    m_numberEditor = nullptr;
    m_dropdown = nullptr;
    m_dragged = nullptr;
    m_pressedItem = nullptr;
    m_originParent = nullptr;
    m_candidates.clear();
    m_target = AttachTarget();
    m_state = Idle;
    BoolEditor::clearAll();
    Dropdown::clearAll();
}

void EventHandleBase::attachToCanvas(QGraphicsItem *p_item)
{
    m_view->attachItem(p_item);
}

void EventHandleBase::hideIndicator()
{
    if (m_indicator)
        m_indicator->hide();
}

// EventHandle::collectTargets() asks this for each top-level block it considers while a reporter
// is dragged; here none is refused.
bool EventHandleBase::canAttach(ZVBlockBase *, ZVBlockBase *) const
{
    return true;
}

// The whole drag picture counts, not the pointer, so one edge over the palette is enough. The
// start hat is never over it, which keeps a drop from deleting it.
bool EventHandleBase::isOverPalette(ZVBlockBase *p_block) const
{
    if (p_block && p_block == m_view->startHat())
        return false;
    CanvasPalette &palette = m_view->context().palette();
    return palette.dragImageGlobalRect().intersects(palette.paletteGlobalRect());
}

void EventHandleBase::press(MouseEvent &p_event)
{
    m_pressScenePos = scenePointOf(m_view, p_event);
    m_state = PressedOnItem;
    m_pressedItem = nullptr;
    // A press during a drag only ends that drag: m_pressedItem stays null, so the next move()
    // picks nothing up.
    if (m_dragged) {
        drop(p_event);
        return;
    }
    m_pressedItem = pickItem(p_event);
    // Returning before the timer starts keeps a right press from also opening the long-press menu;
    // its menu comes with release().
    if (p_event.event && (p_event.event->buttons() & Qt::RightButton)) {
        m_state = RightPress;
        return;
    }
    m_longPressTimer->start();
    m_longPressFired = false;
    if (!m_pressedItem)
        m_state = PressedOnNothing;
}

void EventHandleBase::moveDragImage(const MouseEvent &p_event)
{
    if (!p_event.event)
        return;
    const QTransform matrix = m_view->transform();
    // The offset is in scene units and the picture in screen pixels: at a scale of 2, (-10, -4)
    // becomes (-20, -8).
    const QPointF offset(m_dragOffset.x() * matrix.m11(), m_dragOffset.y() * matrix.m22());
    m_view->context().palette().moveDragImage(p_event.event->globalPos() + offset.toPoint());
}

void EventHandleBase::move(MouseEvent &p_event)
{
    m_longPressTimer->stop();
    const QPointF scenePoint = scenePointOf(m_view, p_event);
    CanvasPalette &palette = m_view->context().palette();

    if (m_state == PressedOnItem && m_pressedItem) {
        Menu::closeAll(m_view);
        pickUp(m_pressedItem, p_event);
        m_state = Dragging;
        if (auto *code = dynamic_cast<RawCode *>(m_dragged)) {
            code->startResize(scenePoint);
            return;
        }
        // pickUp() holds nothing when blockToDrag() gives null. The state is Dragging all the
        // same, so the release doesn't count as a click.
        if (!m_dragged)
            return;
        palette.showDragImage(m_dragged);
        moveDragImage(p_event);
        // The item follows the picture from the first move on: a release right after a
        // jump drops it where the picture showed it.
        if (p_event.event)
            m_dragged->setPos(scenePoint + m_dragOffset);
        // Above the indicator, whose z value is 1; drop() sets it back to 0.
        m_dragged->setZValue(2);
        if (auto *block = dynamic_cast<ZVBlockBase *>(m_dragged))
            updateTarget(block);
        return;
    }
    if (m_state != Dragging || !m_dragged)
        return;
    if (auto *code = dynamic_cast<RawCode *>(m_dragged)) {
        code->resizeByDrag(scenePoint);
        return;
    }
    auto *block = dynamic_cast<ZVBlockBase *>(m_dragged);
    if (p_event.event && m_pressScenePos != QPointF(0, 0)) {
        moveDragImage(p_event);
        if (m_dragged != m_view->startHat())
            palette.showTrash(isOverPalette(block));
        m_dragged->setPos(scenePoint + m_dragOffset);
        m_view->updateAutoScroll();
        // Mapped afresh, since the auto-scroll may have moved the scene under the pointer. With
        // the pointer at (900, 500) and a picture of 200 by 80, the size asked for is 1100 by 580.
        const QPointF under = m_view->mapToScene(m_view->mapFromGlobal(p_event.event->globalPos()));
        const QSizeF image = palette.hasDragImage() ? QSizeF(palette.dragImageGlobalRect().size())
                                                    : m_dragged->boundingRect().size();
        m_view->setSceneSize(under.x() + image.width(), under.y() + image.height());
    }
    if (block) {
        // Gathered again on each move, as updateTarget() can change the block's mouth, and the
        // snap points depend on its size.
        collectTargets(block);
        updateTarget(block);
    } else if (auto *comment = dynamic_cast<TesseraComment *>(m_dragged)) {
        if (comment->connector())
            comment->connector()->hide();
    }
}

void EventHandleBase::pickUp(QGraphicsItem *p_item, MouseEvent &p_event)
{
    if (dynamic_cast<RawCode *>(p_item)) {
        // Resizing a free-code block leaves it where it is.
        m_dragged = p_item;
        return;
    }
    if (m_dragged)
        drop(p_event);

    QGraphicsItem *item = p_item;
    QPointF p = p_item->scenePos();
    if (auto *block = dynamic_cast<ZVBlockBase *>(p_item)) {
        ZVBlockBase *toDrag = block->blockToDrag();
        if (!toDrag)
            return;
        // A block that is in no scene yet has no useful scene position, so it starts where the
        // pressed block is.
        if (toDrag != block)
            p = toDrag->scene() ? toDrag->scenePos() : block->scenePos();
        item = toDrag;
    }
    m_originParent = item->parentItem();
    m_originPos = item->pos();

    if (auto *block = dynamic_cast<ZVBlockBase *>(item)) {
        // Origins must be saved while the block still hangs in its parent. The attached comments
        // record theirs too, for CommentDeleteCommand to read if the stack ends on the palette.
        block->saveDragOrigin();
        m_view->rememberCommentOrigins(block);
        if (auto *parent = dynamic_cast<ZVBlockBase *>(block->parentItem()))
            parent->removeBlock(block);
        if (block->parentItem())
            block->setParentItem(nullptr);
        // Must follow the detaching: while still inside its old stack, the block would be offered
        // places within itself.
        collectTargets(block);
        m_target = AttachTarget();
        createIndicator();
    } else if (auto *comment = dynamic_cast<TesseraComment *>(item)) {
        comment->rememberOrigin();
        comment->setParentItem(nullptr);
    }
    attachToCanvas(item);
    item->setPos(p);
    m_dragged = item;
    // Grabbed where the button went down: a first move that jumps (a fast flick, a pointer
    // driven by a tool) must not shift the item away from the pointer by that jump.
    m_dragOffset = item->pos() - m_pressScenePos;
}

void EventHandleBase::updateTarget(ZVBlockBase *p_block)
{
    m_target = nearestTarget(p_block, m_candidates);
    if (m_target.item)
        placeIndicator(p_block);
    else
        hideIndicator();

    // A C-shaped block with an empty mouth previews what it would take in, by opening its mouth to
    // that height.
    if (!p_block->outline() || !p_block->outline()->isCShape() || p_block->subStack1())
        return;
    int h = ZVBlockShapeBase::kLeastMouth;
    ZVBlockBase *wrapped = nullptr;
    // Wrapping (kind 4) takes the target itself into the mouth.
    if (auto *target = dynamic_cast<ZVBlockBase *>(m_target.item))
        wrapped = m_target.kind == 4 ? target : blockAtInsertKind(target, m_target.kind);
    if (wrapped && wrapped->outline()) {
        // A wrapped height of 65 gives a mouth of 60, or the full 65 if that stack ends in a cap.
        h = wrapped->outline()->height();
        if (!wrapped->bottomBlock()->isCap())
            h -= 5;
    }
    p_block->setSubStackHeight(h);
}

void EventHandleBase::release(MouseEvent &p_event)
{
    m_longPressTimer->stop();
    CanvasPalette &palette = m_view->context().palette();
    palette.hideDragImage();
    palette.hideTrash();

    // A resize isn't a drop: the item stays where it is and drop() is passed over, so m_dragged
    // has to be cleared here.
    if (auto *code = dynamic_cast<RawCode *>(m_pressedItem)) {
        code->emitResized();
        if (code->block())
            code->block()->topBlock()->fixStackLayout();
        m_view->updateComments();
        m_dragged = nullptr;
    } else {
        drop(p_event);
        // After a long press its menu was opened while the button was down and must outlast the
        // release.
        if (!m_longPressFired)
            Menu::closeAll(m_view);
        // Pop-ups stay open when the press went into them, wherever the release lands.
        closePopupsOutside(m_view->pressScenePos());
        m_view->context().pickers().closeOnRelease(m_view->pressScenePos());
        if (m_state == RightPress)
            openContextMenu(scenePointOf(m_view, p_event));
        if (m_state != PressedOnItem) {
            endDrag();
        } else if (!(EventContext::current() && EventContext::current()->consumed) && p_event.event) {
            const QPointF at = scenePointOf(m_view, p_event);
            QList<QGraphicsItem *> under =
                m_view->scene()->items(at, Qt::IntersectsItemShape, Qt::DescendingOrder, m_view->transform());
            // Stack holders are not real hits; left in, one on top would hide the argument from
            // the search, which starts only at the topmost item.
            under.erase(std::remove_if(under.begin(), under.end(), StackHolder::isHolder), under.end());
            for (QGraphicsItem *item = under.value(0); item; item = item->parentItem()) {
                if (auto *arg = dynamic_cast<BlockArgBase *>(item)) {
                    clickArgument(arg);
                    break;
                }
            }
        }
    }
    m_pressedItem = nullptr;
    m_state = Idle;
}

void EventHandleBase::closePopupsOutside(const QPointF &p_scenePos)
{
    auto outside = [&p_scenePos](QGraphicsItem *p_popup) {
        return p_popup && p_popup->isVisible() && !p_popup->sceneBoundingRect().contains(p_scenePos);
    };
    if (outside(m_boolEditor))
        m_boolEditor->hide();
    if (outside(m_numberEditor))
        m_numberEditor->closeEditor();
    if (outside(m_dropdown))
        m_dropdown->hide();
}

void EventHandleBase::openContextMenu(const QPointF &p_scenePos)
{
    openBlockMenu(p_scenePos, dynamic_cast<ZVBlockBase *>(m_pressedItem), nullptr, QStringLiteral("copypaste"),
                  m_view);
}

void EventHandleBase::onLongPressTimeout()
{
    m_longPressFired = true;
    // A timer brings no mouse event, so the place is asked of the cursor.
    openContextMenu(m_view->mapToScene(m_view->mapFromGlobal(QCursor::pos())));
}

void EventHandleBase::drop(MouseEvent &p_event)
{
    if (!m_dragged)
        return;
    QGraphicsItem *item = m_dragged;
    auto *block = dynamic_cast<ZVBlockBase *>(item);
    auto *comment = dynamic_cast<TesseraComment *>(item);
    const bool over = isOverPalette(block);

    // Keeps items off the negative side of the canvas: (-40, 120) becomes (5, 120).
    const QPointF p(std::max(item->x(), kMinDropCoordinate), std::max(item->y(), kMinDropCoordinate));
    item->setPos(p);
    attachToCanvas(item);

    // The comment gets its owner now, because CommentMoveCommand reads the new owner in its
    // constructor.
    if (comment) {
        if (ZVBlockBase *owner = blockUnderComment(comment)) {
            comment->setBlock(owner);
        } else {
            comment->detachFromBlock();
        }
    }
    item->setZValue(0);
    m_view->updateComments();

    if (over) {
        if (block) {
            pushDeleteCommands(block);
            emit m_view->generateCode(1);
            CommonHelper::refreshPalette();
        } else if (comment) {
            m_view->undoStack()->push(new CommentDeleteCommand(m_view, comment));
        }
        // The commands delete items that this list may still point to.
        p_event.items.clear();
    } else if (block) {
        // A block dragged as a new copy needs a create step. The flag is then cleared, so its next
        // drag is recorded as a move.
        if (block->dragOrigin().isFreshCopy())
            pushCreateCommands(block);
        else
            pushMoveCommands(block);
        block->dragOrigin().setFreshCopy(false);
    } else if (comment) {
        m_view->undoStack()->push(new CommentMoveCommand(m_view, comment, int(comment->x()), int(comment->y())));
    }
    emit m_view->generateCode(1);
    endDrag();
    m_dragged = nullptr;
    m_originParent = nullptr;
    m_originPos = QPointF();
}

void EventHandleBase::endDrag()
{
    hideIndicator();
    m_candidates.clear();
    m_target = AttachTarget();
}

// Tests only a strip 20 high along the comment's top edge. The topmost block that is no reporter
// wins; for a procedure's declaration or one of its parameters the owner is the block around the
// declaration, if there is one.
ZVBlockBase *EventHandleBase::blockUnderComment(TesseraComment *p_comment) const
{
    const QRectF band(p_comment->scenePos(), QSizeF(p_comment->boundingRect().width(), 20));
    for (QGraphicsItem *item : m_view->scene()->items(band, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
        auto *block = dynamic_cast<ZVBlockBase *>(item);
        if (!block || block == m_indicator || block->blockType() == QLatin1String("r")
            || block->blockType() == QLatin1String("b"))
            continue;
        auto *parent = dynamic_cast<ZVBlockBase *>(block->parentItem());
        if (block->opcode() == QLatin1String("proc_declaration") && parent)
            return parent;
        if (block->isDeclarationParam() && parent) {
            auto *grand = dynamic_cast<ZVBlockBase *>(parent->parentItem());
            return parent->opcode() == QLatin1String("proc_declaration") && grand ? grand : parent;
        }
        return block;
    }
    return nullptr;
}

void EventHandleBase::pushDeleteCommands(ZVBlockBase *p_block)
{
    const DropFields f = dropFields(p_block, m_target);
    auto *group = new UndoCommandGroup(m_view);
    for (TesseraComment *comment : m_view->stackComments(p_block)) {
        // Freed from the block, so that each comment goes by its own command and not as a child of
        // the deleted block.
        comment->setParentItem(nullptr);
        new CommentDeleteCommand(m_view, comment, group);
    }
    insertCommand(m_view, p_block, f, group);
    moveCommand(p_block, f, group);
    new BlockDeleteCommand(m_view, p_block->id(), blockStackToJsonText(p_block), group);
    m_view->undoStack()->push(group);
}

void EventHandleBase::pushCreateCommands(ZVBlockBase *p_block)
{
    const DropFields f = dropFields(p_block, m_target);
    auto *group = new UndoCommandGroup(m_view);
    // A QUndoCommand runs its children in the order they are made, so the block is created before
    // it is placed and joined.
    new BlockCreateCommand(m_view, p_block->id(), p_block, group);
    moveCommand(p_block, f, group);
    insertCommand(m_view, p_block, f, group);
    m_view->undoStack()->push(group);
}

// Four cases: without a target, a block from inside another is cut out and a free one just moves;
// with a target, a block from another is inserted and a free one is joined. The join records the
// origin as a position, the insert as a block and place.
void EventHandleBase::pushMoveCommands(ZVBlockBase *p_block)
{
    const DropFields f = dropFields(p_block, m_target);
    const bool cameOutOfBlock = dynamic_cast<ZVBlockBase *>(p_block->dragOrigin().parent()) != nullptr;
    auto *group = new UndoCommandGroup(m_view);
    if (!m_target.item) {
        if (cameOutOfBlock)
            new BlockCutCommand(m_view, p_block->id(), f.now.x(), f.now.y(), f.originTargetId, f.originArgIndex,
                                f.originInsertKind, group);
        else
            moveCommand(p_block, f, group);
    } else if (cameOutOfBlock) {
        insertCommand(m_view, p_block, f, group);
    } else {
        new BlockJoinCommand(m_view, p_block->id(), f.origin.x(), f.origin.y(), f.targetId, f.insertKind,
                             f.reporterTargetId, f.argIndex, f.displacedNextId, f.displacedReporterId, group);
    }
    m_view->undoStack()->push(group);
}

namespace {

// Menus whose slots take any reporter.
const QSet<QString> &reporterMenus()
{
    static const QSet<QString> names = {
        QStringLiteral("broadcast"), QStringLiteral("costume"),      QStringLiteral("backdrop"),
        QStringLiteral("scene"),     QStringLiteral("sound"),        QStringLiteral("spriteOnly"),
        QStringLiteral("spriteOrMouse"), QStringLiteral("location"), QStringLiteral("spriteOrStage"),
        QStringLiteral("touching")};
    return names;
}

} // namespace

// Decides whether a slot takes the dragged reporter. A stack block always passes; a reporter
// already in the slot is judged by the slot it sits in, since it would be displaced.
bool EventHandleBase::argAcceptsReporter(ZVBlockBase *p_dragged, QGraphicsItem *p_target, int) const
{
    if (!p_dragged->isReporter())
        return true;
    QString kind;
    QString menu;
    ZVBlockBase *holder = nullptr;
    if (auto *reporter = dynamic_cast<ZVBlockBase *>(p_target)) {
        if (reporter->isInProcDef() || reporter->isDeclarationParam())
            return false;
        holder = dynamic_cast<ZVBlockBase *>(reporter->parentItem());
        const QString token = holder ? holder->partKindOf(reporter) : QString();
        // Character 1 of the token is the kind and the menu name starts at character 3: a token
        // %m.sound gives m and sound.
        kind = token.mid(1, 1);
        menu = token.mid(3);
    } else if (auto *slot = dynamic_cast<BlockArgBase *>(p_target)) {
        if (!slot->acceptsBlock(p_dragged))
            return false;
        holder = slot->block();
        kind = slot->kind();
        menu = slot->menuName();
    } else {
        return false;
    }
    if (kind == QLatin1String("l"))
        return false;
    // A menu slot takes reporters only for the listed menus, and not at all in a block of type h.
    if (kind == QLatin1String("m"))
        return !(holder && holder->blockType() == QLatin1String("h")) && reporterMenus().contains(menu);
    if (kind == QLatin1String("b"))
        return p_dragged->blockType() == QLatin1String("b");
    return true;
}

// Offers each argument at its own origin, then goes into reporters nested there and into both
// mouths. A null block ends at once, so empty mouths need no check.
void EventHandleBase::collectAttachPoints(ZVBlockBase *p_block)
{
    for (ZVBlockBase *block = p_block; block; block = block->nextBlock()) {
        for (QGraphicsItem *entry : block->args()) {
            m_candidates << AttachTarget{0, entry, entry->mapToScene(QPointF(0, 0))};
            if (auto *reporter = dynamic_cast<ZVBlockBase *>(entry))
                collectAttachPoints(reporter);
        }
        collectAttachPoints(block->subStack1());
        collectAttachPoints(block->subStack2());
    }
}

} // namespace eventhandle
