#pragma once

class BlockLabel;
class QColor;
class QGraphicsItem;
class QString;

// Makes the part of a block for one spec token: an argument slot, an icon picture or a
// label.
class BlockPartFactory
{
public:
    static QGraphicsItem *make(const QString &p_token, const QColor &p_color);
    // A label showing the interface text of p_key.
    static BlockLabel *label(const QString &p_key);
};
