#pragma once

#include <QPointF>

class QGraphicsItem;
class ZVBlockBase;

// Where a drag took a block from, so that the drop can be undone to there.
class DragOrigin
{
public:
    // The place the block holds now: kind 0 loose, 1 under a non-block item, 2 in an
    // argument (with its index), 3 below a block, 4 and 5 in the first or second mouth.
    void record(const ZVBlockBase *p_block);

    QGraphicsItem *parent() const { return m_parent; }
    int kind() const { return m_kind; }
    int argIndex() const { return m_argIndex; }
    QPointF scenePos() const { return m_scenePos; }
    // A copy just taken from the palette, not yet dropped.
    bool isFreshCopy() const { return m_isFreshCopy; }
    void setFreshCopy(bool p_fresh) { m_isFreshCopy = p_fresh; }

private:
    QGraphicsItem *m_parent = nullptr;
    int m_kind = 0;
    int m_argIndex = -1;
    QPointF m_scenePos;
    bool m_isFreshCopy = false;
};
