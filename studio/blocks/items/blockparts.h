#pragma once

#include "blocklabel.h"

#include <QList>
#include <QString>
#include <QStringList>

class BlockAnimetion;
class QGraphicsItem;
class ZVBlockShapeBase;

// The items a block is drawn with: its outline, its parts in spec order with their kinds,
// the else label of an if/else block and the flash animation once made.
class BlockParts
{
public:
    ZVBlockShapeBase *outline() const { return m_outline; }
    const QList<QGraphicsItem *> &parts() const { return m_parts; }
    // Adds a part of the given kind at the end of the row (the caller lays it out).
    void appendPart(QGraphicsItem *p_part, const QString &p_kind)
    {
        m_parts.append(p_part);
        m_partKinds.append(p_kind);
    }
    BlockLabel *elseLabel() const { return m_elseLabel; }
    BlockAnimetion *animation() const { return m_animation; }

protected:
    ZVBlockShapeBase *m_outline = nullptr;
    QList<QGraphicsItem *> m_parts;
    QStringList m_partKinds;
    BlockLabel *m_elseLabel = nullptr;
    BlockAnimetion *m_animation = nullptr;
};
