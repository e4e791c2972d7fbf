#pragma once

#include <QList>

class BlockLabel;
class QGraphicsItem;
class QPainter;
class QWidget;
class ZVBlockShapeBase;

// The labels a block paints itself: text parts (and "else") kept out of the item tree,
// drawn over the outline where they would stand as children, deleted with the block.
class BlockLabels
{
public:
    static bool isPainted(const QGraphicsItem *p_part);
    static void paint(QPainter *p_painter, QWidget *p_widget, const QList<QGraphicsItem *> &p_parts,
                      QGraphicsItem *p_elseLabel);
    static void deletePainted(const QList<QGraphicsItem *> &p_parts, QGraphicsItem *p_elseLabel);
    // The "else" label at the left edge, centred on the top of the second mouth.
    static void placeElseLabel(BlockLabel *p_label, const ZVBlockShapeBase *p_outline);
};
