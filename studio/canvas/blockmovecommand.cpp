/*
 * Places a block at one of two stored points: redo() uses the new one, undo() the origin. The
 * block is looked up by id each time, since a rebuilt stack is a new object; if none is found, the
 * step does nothing.
 */
#include "blockmovecommand.h"

#include "blockcommandhelpers.h"
#include "zvblockbase.h"

BlockMoveCommand::BlockMoveCommand(const QString &p_blockId, int p_originX, int p_originY, int p_newX, int p_newY,
                                   QUndoCommand *p_parent)
    : BaseUndoCommand(QStringLiteral("block_move"), -1, p_parent), m_blockId(p_blockId), m_originX(p_originX),
      m_originY(p_originY), m_newX(p_newX), m_newY(p_newY)
{
}

void BlockMoveCommand::redo()
{
    // setPos() takes parent coordinates, which equal scene coordinates only while the block has no
    // parent item.
    if (ZVBlockBase *block = findBlock(m_blockId))
        block->setPos(m_newX, m_newY);
}

void BlockMoveCommand::undo()
{
    if (ZVBlockBase *block = findBlock(m_blockId))
        block->setPos(m_originX, m_originY);
}

void BlockMoveCommand::fromJson(const QJsonObject &p_object)
{
    // The keys and point format must match those toJson() writes.
    BaseUndoCommand::fromJson(p_object);
    m_blockId = p_object.value(QStringLiteral("blockId")).toString();
    const QPoint origin = pointFromJson(p_object.value(QStringLiteral("origin_pos")));
    const QPoint now = pointFromJson(p_object.value(QStringLiteral("new_pos")));
    m_originX = origin.x();
    m_originY = origin.y();
    m_newX = now.x();
    m_newY = now.y();
}

void BlockMoveCommand::toJson(QJsonObject &p_object) const
{
    BaseUndoCommand::toJson(p_object);
    p_object.insert(QStringLiteral("blockId"), m_blockId);
    p_object.insert(QStringLiteral("origin_pos"), pointJson(m_originX, m_originY));
    p_object.insert(QStringLiteral("new_pos"), pointJson(m_newX, m_newY));
}
