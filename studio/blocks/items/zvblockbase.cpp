/*
 * Holds what blocks have in common: their id in the registry, their parts and arguments, and the
 * links to the block below and the stacks in the mouths. Linked blocks and inserted reporters are
 * also child items, so parent item and link have to change together. m_parts is the full row,
 * m_partKinds runs beside it, and m_argItems is the part of the row that takes values. A slot
 * covered by a reporter is kept hidden under its argument number until the reporter leaves.
 * Changes to the links end with a stack layout from the top block, while longer work on chains,
 * copies, placement and values is handed to helpers.
 */
#include "zvblockbase.h"

#include "argvalidator.h"
#include "blockanimetion.h"
#include "blockarg.h"
#include "blockcatalog.h"
#include "blockchain.h"
#include "blockcopier.h"
#include "blocklabel.h"
#include "blocklabels.h"
#include "blockpartfactory.h"
#include "blockplacement.h"
#include "blockregistry.h"
#include "canvasscene.h"
#include "rawcode.h"
#include "scenehelpers.h"
#include "scriptcanvashooks.h"
#include "slotvaluewriter.h"
#include "tesseracomment.h"
#include "zvblockshapebase.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QStyleOptionGraphicsItem>

#include <algorithm>

// Uses only the parent; the other values are stored by init, since a virtual call from here would
// not reach the subclass. The id and the layout deferral are taken from the registry, which holds
// them for the next block made.
ZVBlockBase::ZVBlockBase(const QString &, const QString &, const QColor &, const QString &, const QStringList &,
                         QGraphicsItem *p_parent)
    : QGraphicsObject(p_parent)
{
    m_id = BlockRegistry::takeNextBlockId();
    BlockRegistry::enter(m_id, this);
    m_layoutDeferred = BlockRegistry::takeNextLayoutDeferred();
}

// Tells listeners while parts and links are still there, then frees what the item tree does not
// own. The subclass part is already destroyed at this point, so receivers can use the pointer only
// as a plain base object. The blocks below go last.
ZVBlockBase::~ZVBlockBase()
{
    // Another block may hold the same id by now; only our own entry goes.
    BlockRegistry::leave(m_id, this);
    emit blockDestroyed(this);
    m_hiddenSlots.release(this);
    // Labels painted by the block are not its children: they go with it here.
    BlockLabels::deletePainted(m_parts, m_elseLabel);
    // Only an outline painted by the block and without a parent item is deleted here; one with a
    // parent is deleted by that parent.
    if (m_outline && m_outline->paintedBy() == this && !m_outline->parentItem()) {
        delete m_outline;
        m_outline = nullptr;
    }
    BlockChain::deleteBelow(this);
}

ZVBlockBase *ZVBlockBase::blockById(const QString &p_id)
{
    return BlockRegistry::find(p_id);
}

// The entry under the old id has to go before m_id changes, because the registry is told which id
// to leave.
void ZVBlockBase::setBlockId(const QString &p_id)
{
    if (p_id == m_id)
        return;
    BlockRegistry::leave(m_id, this);
    m_id = p_id;
    BlockRegistry::enter(m_id, this);
}

// Built on first use. A menu not listed has no entry, and value() gives 0 for it, a number no row
// uses.
const QMap<QString, int> &ZVBlockBase::linkedMenuRegistry()
{
    static const QMap<QString, int> table = {
        {QStringLiteral("soundType"), 1},
        {QStringLiteral("soundType_d4"), 1},
        {QStringLiteral("soundType_pro"), 1},
        {QStringLiteral("buzzer"), 1},
        {QStringLiteral("images_type"), 2},
    };
    return table;
}

// Sets the first mouth to a given height without measuring its content; the next fixStackLayout
// works it out from the content again. Moving the next block is enough, as the blocks below it are
// its descendants and move along.
void ZVBlockBase::setSubStackHeight(int p_height)
{
    if (!m_outline)
        return;
    m_outline->setMouth1Height(p_height);
    m_outline->refresh();
    BlockLabels::placeElseLabel(m_elseLabel, m_outline);
    if (m_nextBlock)
        m_nextBlock->setPos(m_nextBlock->x(), m_outline->nextBlockY());
}

QGraphicsItem *ZVBlockBase::makeParts(const QString &p_token, const QColor &p_color)
{
    return BlockPartFactory::make(p_token, p_color);
}

BlockLabel *ZVBlockBase::makeLabel(const QString &p_key)
{
    return BlockPartFactory::label(p_key);
}

// Makes the parts, then connects the slots to this block. The argument list is renewed first,
// because it still refers to the parts that parseSpec replaced.
void ZVBlockBase::wireArgs(const QString &p_spec, const QColor &p_color)
{
    parseSpec(p_spec, p_color);
    updateArgList();
    // Validators are looked up within this branch, so only for an opcode that has hints.
    if (const QMap<int, QString> *hints = ArgHintTable::hintsOf(m_opcode)) {
        for (int i = 0; i < m_argItems.size(); ++i) {
            const QString hint = hints->value(i);
            // An argument that is not a slot can have a tool tip but no validator.
            if (m_argItems[i]->type() != BlockArgBase::Type) {
                if (!hint.isEmpty())
                    m_argItems[i]->setToolTip(hint);
                continue;
            }
            auto *slot = static_cast<BlockArgBase *>(m_argItems[i]);
            if (!hint.isEmpty())
                slot->setHint(hint);
            if (ArgValidator *validator = ArgValidator::get(m_opcode, i))
                slot->m_validator = validator;
        }
    }
    // A loop of its own, since slots need their listener whether or not the opcode has hints.
    for (QGraphicsItem *item : qAsConst(m_argItems)) {
        if (item->type() != BlockArgBase::Type)
            continue;
        auto *slot = static_cast<BlockArgBase *>(item);
        slot->m_listener.block = this;
        slot->m_listener.pushesEdits = true;
    }
}

// Keeps m_argItems equal to the slots and blocks among m_parts, in the same order. For label,
// slot, icon, reporter the slot is argument 0 and the reporter argument 1. Old entries are
// compared by address and not dereferenced, so the call is allowed after parts were deleted.
void ZVBlockBase::updateArgList()
{
    // Asked for after every value and layout: most times the list is as it was, and
    // is then left alone rather than made anew.
    const auto isArg = [](const QGraphicsItem *p_part) {
        const int type = p_part->type();
        return type == BlockArgBase::Type || type == ZVBlockBase::Type;
    };
    int count = 0;
    bool same = true;
    for (QGraphicsItem *part : qAsConst(m_parts)) {
        if (!isArg(part))
            continue;
        if (count >= m_argItems.size() || m_argItems.at(count) != part) {
            same = false;
            break;
        }
        ++count;
    }
    // The count matters too: if the last arguments are gone, all remaining ones match but the old
    // list is longer.
    if (same && count == m_argItems.size())
        return;
    m_argItems.clear();
    m_argItems.reserve(m_parts.size());
    for (QGraphicsItem *part : qAsConst(m_parts))
        if (isArg(part))
            m_argItems << part;
}

// Null when the index is out of range, and also when a reporter sits in that place.
BlockArgBase *ZVBlockBase::argAt(int p_index) const
{
    if (p_index < 0 || p_index >= m_argItems.size())
        return nullptr;
    QGraphicsItem *item = m_argItems[p_index];
    return item->type() == BlockArgBase::Type ? static_cast<BlockArgBase *>(item) : nullptr;
}

// Gives the argument's word from the spec, such as %b, not the value typed into it.
QString ZVBlockBase::argValueText(int p_index) const
{
    if (p_index < 0 || p_index >= m_argItems.size())
        return QString();
    return partKindOf(m_argItems[p_index]);
}

// Works because m_partKinds has the same order as m_parts. When a reporter replaces a slot the
// kind is left alone, so it still names the slot underneath. An item that is not a part gives an
// empty string.
QString ZVBlockBase::partKindOf(QGraphicsItem *p_item) const
{
    const int index = m_parts.indexOf(p_item);
    return index >= 0 ? m_partKinds.value(index) : QString();
}

// Does nothing for an index out of range or a place taken by a reporter.
void ZVBlockBase::setArgValue(int p_index, const QVariant &p_value)
{
    updateArgList();
    if (p_index < 0 || p_index >= m_argItems.size())
        return;
    if (BlockArgBase *slot = argAt(p_index))
        applyArgValue(slot, p_value);
}

// Fills the slots from the first one on. Surplus values find no slot, and slots beyond the list
// keep what they have. The whole list is remembered as the defaults either way.
void ZVBlockBase::setArgValues(const QStringList &p_values)
{
    for (int i = 0; i < p_values.size(); ++i)
        setArgValue(i, p_values[i]);
    m_defaultArgs = p_values;
}

void ZVBlockBase::applyArgValue(BlockArgBase *p_slot, const QVariant &p_value)
{
    SlotValueWriter::apply(this, p_slot, p_value);
}

void ZVBlockBase::setArgMenu(const QString &p_menu, int p_index)
{
    if (p_index < 0 || p_index >= m_argItems.size())
        return;
    BlockArgBase *slot = argAt(p_index);
    if (!slot)
        return;
    SlotValueWriter::setMenu(slot, p_menu);
}

void ZVBlockBase::applyArgLinkages(int p_stage)
{
    // Few slots have links: the list is copied (a link may change it) only for those.
    const auto linked = [](QGraphicsItem *p_item) {
        return p_item->type() == BlockArgBase::Type && static_cast<BlockArgBase *>(p_item)->linkage();
    };
    if (std::none_of(m_argItems.cbegin(), m_argItems.cend(), linked))
        return;
    for (QGraphicsItem *item : QList<QGraphicsItem *>(m_argItems))
        if (auto *slot = dynamic_cast<BlockArgBase *>(item))
            slot->applyLinkage(p_stage);
}

// Puts a block directly below this one. The former next block is not lost: with C under A, setting
// B gives A, B, C, and if B is a C block with an empty mouth, C goes into that mouth. With null
// the former block becomes a free item without a parent. p_block must not be the present next
// block, as that one is appended to it, and a link some other block still has to p_block is not
// cleared here.
void ZVBlockBase::setNextBlock(ZVBlockBase *p_block)
{
    ZVBlockBase *old = m_nextBlock;
    if (old)
        old->setParentItem(nullptr);
    m_nextBlock = p_block;
    if (p_block) {
        p_block->setParentItem(this);
        if (old)
            p_block->appendToStack(old);
        if (p_block->m_opcode == QLatin1String("proc_code"))
            if (auto *code = dynamic_cast<RawCode *>(p_block->m_parts.value(0)))
                code->updateHeader();
    }
    // Raw code on either side of the new link refreshes its header, this one also when the link
    // was removed.
    if (m_opcode == QLatin1String("proc_code"))
        if (auto *code = dynamic_cast<RawCode *>(m_parts.value(0)))
            code->updateHeader();
    // Starts at the top because a taller stack can also change the mouths of the blocks around it.
    topBlock()->fixStackLayout();
}

// Adds a stack at the end, but a C block with an empty first mouth takes it inside instead. Only
// that case lays out the blocks; after linking at the bottom the caller has to do it.
void ZVBlockBase::appendToStack(ZVBlockBase *p_stack)
{
    if (m_outline && m_outline->isCShape() && !m_subStack1) {
        setSubStack1(p_stack);
        return;
    }
    ZVBlockBase *bottom = bottomBlock();
    p_stack->setParentItem(bottom);
    bottom->m_nextBlock = p_stack;
}

// Works like setNextBlock, for the first mouth. The stack that was there moves under the new block
// or into its empty mouth, so wrapping part of a mouth's content keeps the content.
void ZVBlockBase::setSubStack1(ZVBlockBase *p_block)
{
    ZVBlockBase *old = m_subStack1;
    if (old)
        old->setParentItem(nullptr);
    m_subStack1 = p_block;
    if (p_block) {
        p_block->setParentItem(this);
        if (old)
            p_block->appendToStack(old);
    }
    topBlock()->fixStackLayout();
}

// The displaced stack follows the same rule as for the first mouth, so it can end up in the first
// mouth of the new block.
void ZVBlockBase::setSubStack2(ZVBlockBase *p_block)
{
    ZVBlockBase *old = m_subStack2;
    if (old)
        old->setParentItem(nullptr);
    m_subStack2 = p_block;
    if (p_block) {
        p_block->setParentItem(this);
        if (old)
            p_block->appendToStack(old);
    }
    topBlock()->fixStackLayout();
}

void ZVBlockBase::putAbove(ZVBlockBase *p_stackTop)
{
    BlockPlacement::putAbove(this, p_stackTop);
}

void ZVBlockBase::wrapIn(ZVBlockBase *p_cBlock)
{
    BlockPlacement::wrapIn(this, p_cBlock);
}

// Puts a reporter over a slot. The slot leaves both lists but is kept hidden under its argument
// number, for removeBlock to bring back. If there is no slot at the index, nothing happens and the
// reporter stays with the caller. No layout is done here.
void ZVBlockBase::insertReporter(int p_index, ZVBlockBase *p_reporter)
{
    updateArgList();
    BlockArgBase *slot = argAt(p_index);
    if (!slot)
        return;
    const int part = m_parts.indexOf(slot);
    m_parts[part] = p_reporter;
    m_argItems[p_index] = p_reporter;
    m_hiddenSlots.hide(p_index, slot);
    hangItem(p_reporter, this);
}

void ZVBlockBase::replaceArgItem(int p_index, QGraphicsObject *p_item)
{
    updateArgList();
    BlockArgBase *slot = argAt(p_index);
    if (!slot || slot == p_item)
        return;
    // The new item may itself be a slot hidden earlier. It must leave the hidden ones before it is
    // shown as a part again.
    m_hiddenSlots.forget(p_item);
    const int part = m_parts.indexOf(slot);
    m_parts[part] = p_item;
    m_argItems[p_index] = p_item;
    m_hiddenSlots.hide(p_index, slot);
    p_item->setParentItem(this);
    p_item->show();
}

// Exchanges one part for another in both lists. An old item that is a block is placed beside the
// enclosing block on the canvas; any other is hidden as a covered slot. An item that is not among
// the parts leaves everything unchanged.
void ZVBlockBase::detachReporter(QGraphicsItem *p_oldItem, QGraphicsObject *p_newItem, QGraphicsView *p_canvas)
{
    const int part = m_parts.indexOf(p_oldItem);
    if (part < 0)
        return;
    const int arg = m_argItems.indexOf(p_oldItem);
    m_hiddenSlots.forget(p_newItem);
    p_oldItem->setParentItem(nullptr);
    m_parts[part] = p_newItem;
    if (arg >= 0)
        m_argItems[arg] = p_newItem;
    p_newItem->setParentItem(this);
    p_newItem->show();
    fixLayoutUpward();
    if (auto *oldBlock = dynamic_cast<ZVBlockBase *>(p_oldItem)) {
        BlockPlacement::placeBeside(enclosingBlock(), oldBlock, p_canvas);
    } else {
        m_hiddenSlots.hide(arg, p_oldItem);
    }
    topBlock()->fixStackLayout();
}

// Takes a child out without deleting it; the caller then has a block with no parent. For a
// reporter the slot it covered returns to the same place, so the row keeps its number of parts.
void ZVBlockBase::removeBlock(ZVBlockBase *p_child)
{
    if (p_child->parentItem() == this)
        p_child->setParentItem(nullptr);
    if (m_nextBlock == p_child)
        m_nextBlock = nullptr;
    if (m_subStack1 == p_child)
        m_subStack1 = nullptr;
    if (m_subStack2 == p_child)
        m_subStack2 = nullptr;
    if (p_child->m_isReporter) {
        const int part = m_parts.indexOf(p_child);
        if (part < 0)
            return;
        const int arg = m_argItems.indexOf(p_child);
        QGraphicsItem *slot = m_hiddenSlots.take(arg);
        if (!slot) {
            // The slot lost to the reporter is gone: a new one from the part's token.
            const QColor color = m_outline ? m_outline->baseColor() : QColor();
            // Possible because m_partKinds kept the slot's word while the reporter was there.
            slot = makeParts(m_partKinds.value(part), color);
            if (auto *fresh = dynamic_cast<BlockArgBase *>(slot))
                fresh->m_listener.block = this;
        }
        m_parts[part] = slot;
        if (arg >= 0)
            m_argItems[arg] = slot;
        slot->setParentItem(this);
        slot->show();
        // The row has changed its width, so the blocks around it are measured again before the
        // stack is laid out.
        fixLayoutUpward();
    }
    topBlock()->fixStackLayout();
}

// Exchanges the spec and carries the arguments over by position. If the old ones are 10, a
// reporter and 5, and the new spec has two slots, then 10 is written into the first, the reporter
// goes over the second, and 5 is deleted with its slot.
void ZVBlockBase::updateSpec(const QString &p_spec, const QStringList &p_defaults)
{
    const QList<QGraphicsItem *> old = m_argItems;
    for (QGraphicsItem *part : qAsConst(m_parts))
        if (!old.contains(part))
            delete part;
    // Emptied so that setSpec does not delete the old arguments, which are still needed below. The
    // hidden slots belong to the old spec and are deleted.
    m_parts.clear();
    m_hiddenSlots.deleteAll();
    setSpec(p_spec, p_defaults);
    for (int i = 0; i < old.size(); ++i) {
        if (auto *slot = dynamic_cast<BlockArgBase *>(old[i])) {
            const QVariant value = slot->m_value;
            updateArgList();
            if (i < m_argItems.size())
                if (BlockArgBase *fresh = argAt(i))
                    applyArgValue(fresh, value);
            delete slot;
        } else if (auto *reporter = dynamic_cast<ZVBlockBase *>(old[i])) {
            updateArgList();
            if (i < m_argItems.size()) {
                insertReporter(i, reporter);
            } else {
                // A reporter with no place left is put on the canvas rather than deleted.
                ZVBlockBase *beside = m_isReporter ? reporter->enclosingBlock() : this;
                BlockPlacement::placeBeside(beside, reporter, ScriptCanvasHooks::viewOf(this));
            }
        }
    }
    // Needed again after setSpec, because insertReporter changes the row without laying it out.
    fixArgLayout();
    topBlock()->fixStackLayout();
}

// With id 800 the name is both the spec and the label, so both change. With 801 or 802 it is the
// first argument. Other blocks are left alone, without a layout.
void ZVBlockBase::renameVariable(const QString &p_name)
{
    const int id = blockId(m_opcode);
    if (id == 800) {
        m_spec = p_name;
        if (QGraphicsItem *part = m_parts.value(0); part && part->type() == BlockLabel::Type)
            static_cast<BlockLabel *>(part)->setText(p_name);
    } else if ((id == 801 || id == 802) && m_parts.size() > 1) {
        setArgValue(0, p_name);
    } else {
        return;
    }
    fixLayoutUpward();
}

void ZVBlockBase::cloneArgValuesFrom(const QList<QGraphicsItem *> &p_source)
{
    BlockCopier::cloneValues(this, p_source);
}

void ZVBlockBase::cloneArgSlotsFrom(const QList<QGraphicsItem *> &p_source)
{
    BlockCopier::cloneSlots(this, p_source);
}

ZVBlockBase *ZVBlockBase::bottomBlock()
{
    return BlockChain::bottom(this);
}

ZVBlockBase *ZVBlockBase::topBlock()
{
    return BlockChain::top(this);
}

ZVBlockBase *ZVBlockBase::enclosingBlock()
{
    return BlockChain::enclosing(this);
}

QRectF ZVBlockBase::stackSceneRect() const
{
    return BlockChain::stackSceneRect(this);
}

QRectF ZVBlockBase::stackRect() const
{
    return BlockChain::stackRect(this);
}

void ZVBlockBase::collectBlocks(ZVBlockBase *p_block, const std::function<void(ZVBlockBase *)> &p_f)
{
    BlockChain::collect(p_block, p_f);
}

QList<ZVBlockBase *> ZVBlockBase::collectAllBlocks(const QList<ZVBlockBase *> &p_tops)
{
    return BlockChain::collectAll(p_tops);
}

void ZVBlockBase::saveDragOrigin()
{
    m_dragOrigin.record(this);
}

// Tells the caller which block really moves. A prototype cannot leave its definition, so the
// definition moves. A parameter in a declaration stays where it is and a new copy, marked as
// fresh, is dragged. Any other block moves itself.
ZVBlockBase *ZVBlockBase::blockToDrag()
{
    if (m_opcode == QLatin1String("proc_declaration"))
        if (auto *parent = dynamic_cast<ZVBlockBase *>(parentItem()))
            return parent;
    if (isDeclarationParam()) {
        ZVBlockBase *copy = duplicate(false, false);
        copy->m_dragOrigin.setFreshCopy(true);
        return copy;
    }
    return this;
}

bool ZVBlockBase::isInProcDef() const
{
    auto *parent = dynamic_cast<ZVBlockBase *>(parentItem());
    return parent && parent->m_opcode == QLatin1String("procDef");
}

// Looks at the direct parent only: the same reporter used inside another block is not a
// declaration's parameter.
bool ZVBlockBase::isDeclarationParam() const
{
    auto *parent = dynamic_cast<ZVBlockBase *>(parentItem());
    return m_opcode == QLatin1String("getParam") && parent
           && parent->m_opcode == QLatin1String("proc_declaration");
}

// Does nothing for a block whose first part is not raw code, or which has no parts: value(0) is
// then null, and so is the cast.
void ZVBlockBase::setRawCodeSize(const QSizeF &p_size)
{
    if (auto *code = dynamic_cast<RawCode *>(m_parts.value(0)))
        code->setSize(p_size.width(), p_size.height());
}

void ZVBlockBase::setRawCodeText(const QString &p_text, int p_cursor)
{
    if (auto *code = dynamic_cast<RawCode *>(m_parts.value(0)))
        code->setContentText(p_text, p_cursor);
}

void ZVBlockBase::setRawCodeEnabled(bool p_enabled)
{
    for (QGraphicsItem *part : qAsConst(m_parts))
        if (auto *code = dynamic_cast<RawCode *>(part))
            code->setEnabled(p_enabled);
}

// Comments hang on the block as child items. Those on blocks further down the stack are not
// included, as only direct children are looked at.
QList<TesseraComment *> ZVBlockBase::attachedComments() const
{
    QList<TesseraComment *> comments;
    for (QGraphicsItem *child : childItems())
        if (child->type() == TesseraComment::Type)
            comments << static_cast<TesseraComment *>(child);
    return comments;
}

void ZVBlockBase::setMovable(bool p_movable)
{
    setFlag(QGraphicsItem::ItemIsMovable, p_movable);
}

// The animation is made at the first start and used again for later ones.
void ZVBlockBase::startAnimation()
{
    if (!m_animation)
        m_animation = new BlockAnimetion(this);
    m_animation->start();
}

// Stopping may leave the block at some size in between, so the scale is set back to 1.
void ZVBlockBase::stopAnimation()
{
    if (!m_animation)
        return;
    m_animation->stop();
    setScale(1);
}

QVariant ZVBlockBase::itemChange(GraphicsItemChange p_change, const QVariant &p_value)
{
    return itemChangeAnswer(p_change, p_value);
}

// Covers the block's own outline only, not the blocks below; stackRect is there for the whole
// stack. Empty while there is no outline.
QRectF ZVBlockBase::boundingRect() const
{
    return m_outline ? m_outline->boundingRect() : QRectF();
}

void ZVBlockBase::paint(QPainter *p_painter, const QStyleOptionGraphicsItem *p_option, QWidget *p_widget)
{
    // The outline, then the labels over it, below every child item.
    if (!m_outline || m_outline->paintedBy() != this || !m_outline->isVisible())
        return;
    m_outline->paintIn(this, p_painter, p_option, p_widget);
    BlockLabels::paint(p_painter, p_widget, m_parts, m_elseLabel);
}

// Finds the slot through sender(), so it works only when called by a slot's signal. If the sender
// is no slot or not in the list, the index sent is -1.
void ZVBlockBase::onArgChanged()
{
    auto *slot = qobject_cast<BlockArgBase *>(sender());
    emit argChanged(slot, m_argItems.indexOf(slot));
}

// Undo belongs to the canvas, not to the single slot. A block on no canvas ignores the request.
void ZVBlockBase::onArgUndo()
{
    if (ScriptCanvasHooks *canvas = ScriptCanvasHooks::of(this))
        canvas->undo();
}

void ZVBlockBase::onArgRedo()
{
    if (ScriptCanvasHooks *canvas = ScriptCanvasHooks::of(this))
        canvas->redo();
}

void ZVBlockBase::mousePressEvent(QGraphicsSceneMouseEvent *p_event)
{
    QGraphicsObject::mousePressEvent(p_event);
}

void ZVBlockBase::mouseReleaseEvent(QGraphicsSceneMouseEvent *p_event)
{
    QGraphicsObject::mouseReleaseEvent(p_event);
}

// Looks for the canvas first through the scene of the given view, then through the slot, or
// through the block if no slot is given. Without a canvas no menu opens.
void openBlockMenu(const QPointF &p_pos, ZVBlockBase *p_block, BlockArgBase *p_arg, const QString &p_menu,
                   QGraphicsView *p_canvas)
{
    ScriptCanvasHooks *canvas = nullptr;
    if (auto *scene = p_canvas ? qobject_cast<CanvasScene *>(p_canvas->scene()) : nullptr)
        canvas = scene->canvas();
    if (!canvas)
        canvas = p_arg ? ScriptCanvasHooks::of(p_arg) : ScriptCanvasHooks::of(p_block);
    if (canvas)
        canvas->showBlockMenu(p_pos, p_block, p_arg, p_menu, p_canvas);
}

