/*
 * Works out how a block is attached by testing its parent, and keeps the answer as a kind with a
 * scene position.
 */
#include "dragorigin.h"

#include "zvblockbase.h"

void DragOrigin::record(const ZVBlockBase *p_block)
{
    m_parent = p_block->parentItem();
    if (!m_parent) {
        m_kind = 0;
        m_scenePos = QPointF(0, 0);
        return;
    }
    auto *parent = dynamic_cast<ZVBlockBase *>(m_parent);
    if (!parent) {
        m_kind = 1;
    } else if (p_block->isReporter()) {
        // Tested before the stack links, so a reporter on a block gets kind 2 whatever those links
        // hold.
        m_kind = 2;
        m_argIndex = parent->args().indexOf(const_cast<ZVBlockBase *>(p_block));
    } else if (parent->nextBlock() == p_block) {
        m_kind = 3;
    } else if (parent->subStack1() == p_block) {
        m_kind = 4;
    } else if (parent->subStack2() == p_block) {
        m_kind = 5;
    }
    m_scenePos = p_block->mapToScene(QPointF(0, 0));
}
