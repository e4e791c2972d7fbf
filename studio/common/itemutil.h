#pragma once

#include <QPixmap>

class QGraphicsItem;

class ItemUtil
{
public:
    // Renders the item as it looks on screen; its own effect is left in place.
    static QPixmap grabPixmapFromItem(QGraphicsItem *p_item);
};
