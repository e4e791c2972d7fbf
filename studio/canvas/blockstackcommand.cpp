/*
 * Common ground for undo steps on a whole stack: it keeps the stack as JSON text with its top
 * block's id, so rebuild() can make new items after deleteStack() has destroyed the old ones.
 */
#include "blockstackcommand.h"

#include "blockcommandhelpers.h"
#include "blockjson.h"
#include "scriptspane.h"
#include "zvblockbase.h"

BlockStackCommand::BlockStackCommand(const QString &p_type, const QString &p_blockId, const QString &p_json,
                                     QUndoCommand *p_parent)
    : BaseUndoCommand(p_type, -1, p_parent), m_blockId(p_blockId), m_json(p_json)
{
}

void BlockStackCommand::fromJson(const QJsonObject &p_object)
{
    BaseUndoCommand::fromJson(p_object);
    m_blockId = p_object.value(QStringLiteral("blockId")).toString();
    m_json = p_object.value(QStringLiteral("json")).toString();
}

void BlockStackCommand::toJson(QJsonObject &p_object) const
{
    BaseUndoCommand::toJson(p_object);
    p_object.insert(QStringLiteral("blockId"), m_blockId);
    p_object.insert(QStringLiteral("json"), m_json);
}

ZVBlockBase *BlockStackCommand::rebuild() const
{
    ZVBlockBase *top = blockStackFromJsonText(m_json);
    if (!top)
        return nullptr;
    // The recorded id lets other commands that name this block find the new object.
    top->setBlockId(m_blockId);
    attachToCanvas(m_canvas, top);
    // Without a canvas the stack is still returned, only with no debug listeners.
    if (m_canvas)
        for (ZVBlockBase *block : ZVBlockBase::collectAllBlocks({top}))
            m_canvas->setupDebugListener(block);
    return top;
}

void BlockStackCommand::deleteStack(ZVBlockBase *p_top)
{
    detachBlock(p_top);
    delete p_top;
}
