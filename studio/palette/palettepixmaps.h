#pragma once

#include <QPixmap>
#include <QRectF>

class QGraphicsItem;
class TesseraComment;
class ZVBlockBase;

// Pictures of canvas items for the drag picture and the block-image export.
QPixmap itemPixmapScaled(QGraphicsItem *p_item);
QPixmap commentPixmap(TesseraComment *p_comment);
QPixmap renderBlockPixmap(ZVBlockBase *p_block, const QRectF &p_sceneRect);
