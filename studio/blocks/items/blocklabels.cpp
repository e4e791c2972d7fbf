/*
 * Draws and deletes the labels that have no parent item, since the item tree does neither for
 * them. Both passes choose by isPainted, so a label that is given a parent leaves both at once and
 * belongs to the tree.
 */
#include "blocklabels.h"

#include "blocklabel.h"
#include "zvblockshapebase.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

bool BlockLabels::isPainted(const QGraphicsItem *p_part)
{
    return p_part && p_part->type() == BlockLabel::Type && !p_part->parentItem();
}

void BlockLabels::paint(QPainter *p_painter, QWidget *p_widget, const QList<QGraphicsItem *> &p_parts,
                        QGraphicsItem *p_elseLabel)
{
    // A label item is never selected nor focused: it paints with an empty state.
    static const QStyleOptionGraphicsItem option;
    auto paintOne = [&](QGraphicsItem *p_label) {
        if (!isPainted(p_label) || !p_label->isVisible())
            return;
        // The painter is moved to the label and back again, so that each label is placed from the
        // block's own origin.
        const QPointF at = p_label->pos();
        p_painter->translate(at);
        p_label->paint(p_painter, &option, p_widget);
        p_painter->translate(-at);
    };
    for (QGraphicsItem *part : p_parts)
        paintOne(part);
    if (p_elseLabel)
        paintOne(p_elseLabel);
}

void BlockLabels::deletePainted(const QList<QGraphicsItem *> &p_parts, QGraphicsItem *p_elseLabel)
{
    for (QGraphicsItem *part : p_parts)
        if (isPainted(part))
            delete part;
    if (p_elseLabel && isPainted(p_elseLabel))
        delete p_elseLabel;
}

void BlockLabels::placeElseLabel(BlockLabel *p_label, const ZVBlockShapeBase *p_outline)
{
    if (!p_label || !p_outline)
        return;
    // The half height is an integer division: with a height of 21 and a mouth top of 60 the label
    // goes to y = 60 - 10 - 9 = 41.
    const int h = p_label->boundingRect().toRect().height();
    p_label->setPos(4, p_outline->elseMouthTop() - h / 2 - 9);
}
