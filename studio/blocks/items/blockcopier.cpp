/*
 * Completes a duplicate in order: procedure data and defaults, then arguments, then the child
 * stacks, with position and layout last. A full copy gets the source's values put into the slots
 * it already has, while a bare one gets new slots that carry only kind and value. Nested reporters
 * and child blocks are copied through their own duplicate, so the copying goes down block by
 * block.
 */
#include "blockcopier.h"

#include "blockarg.h"
#include "zvblockbase.h"
#include "zvblockshapebase.h"

void BlockCopier::finish(const ZVBlockBase *p_source, ZVBlockBase *p_copy, bool p_bare, bool p_passOn)
{
    p_copy->m_procedure.setParamNames(p_source->m_procedure.paramNames());
    p_copy->m_defaultArgs = p_source->m_defaultArgs;
    p_copy->m_slotValues = p_source->m_slotValues;
    p_copy->m_procedure.setProcedureFlag(p_source->m_procedure.procedureFlag());
    if (p_bare)
        p_copy->cloneArgSlotsFrom(p_source->m_argItems);
    else
        p_copy->cloneArgValuesFrom(p_source->m_argItems);
    // Sets only the parent item; the caller stores the returned pointer as the matching link, and
    // a missing child gives a null link.
    auto copyChild = [&](ZVBlockBase *p_child) -> ZVBlockBase * {
        if (!p_child)
            return nullptr;
        ZVBlockBase *child = p_child->duplicate(p_bare, p_passOn);
        child->setParentItem(p_copy);
        return child;
    };
    p_copy->m_nextBlock = copyChild(p_source->m_nextBlock);
    p_copy->m_subStack1 = copyChild(p_source->m_subStack1);
    p_copy->m_subStack2 = copyChild(p_source->m_subStack2);
    // Layout has to wait until arguments and children are in place, because their sizes enter into
    // it. A bare copy gets neither position nor layout.
    if (!p_bare) {
        p_copy->setPos(p_source->pos());
        p_copy->fixLayoutUpward();
        p_copy->fixStackLayout();
    }
}

void BlockCopier::cloneValues(ZVBlockBase *p_target, const QList<QGraphicsItem *> &p_source)
{
    // Refreshed first, because sources and targets are paired by index in this list. With three
    // source items and two target items only the first two are copied.
    p_target->updateArgList();
    QList<QGraphicsItem *> &args = p_target->m_argItems;
    for (int i = 0; i < p_source.size() && i < args.size(); ++i) {
        if (auto *source = dynamic_cast<BlockArgBase *>(p_source[i])) {
            auto *target = dynamic_cast<BlockArgBase *>(args[i]);
            if (!target)
                continue;
            if (source->m_kind == QLatin1String("c") && source->m_outline && target->m_outline)
                target->m_outline->setColor(source->m_outline->baseColor());
            target->setValue(source->m_value, source->fieldText());
        } else if (auto *sourceBlock = dynamic_cast<ZVBlockBase *>(p_source[i])) {
            ZVBlockBase *copy = sourceBlock->duplicate(false, false);
            QGraphicsItem *replaced = args[i];
            // The replaced item can stand in both the parts and the argument list, so both entries
            // are changed before it is deleted; otherwise one would keep a dangling pointer. Its
            // position is also read before the delete.
            const int part = p_target->m_parts.indexOf(replaced);
            if (part >= 0)
                p_target->m_parts[part] = copy;
            args[i] = copy;
            copy->setParentItem(p_target);
            copy->setPos(replaced->pos());
            delete replaced;
        }
    }
}

void BlockCopier::cloneSlots(ZVBlockBase *p_target, const QList<QGraphicsItem *> &p_source)
{
    QList<QGraphicsItem *> &args = p_target->m_argItems;
    args.clear();
    for (QGraphicsItem *item : p_source) {
        if (auto *source = dynamic_cast<BlockArgBase *>(item)) {
            auto *slot = new BlockArg(source->m_kind, QColor(), false, QString(), p_target);
            // The value is stored directly, without setValue, so no display text is passed along.
            slot->m_value = source->m_value;
            args << slot;
        } else if (auto *sourceBlock = dynamic_cast<ZVBlockBase *>(item)) {
            ZVBlockBase *copy = sourceBlock->duplicate(true, false);
            copy->setParentItem(p_target);
            args << copy;
        }
    }
}
