#pragma once

#include <QPoint>

class QGraphicsView;
class ZVBlockBase;

// The topmost block of the view's scene under a view position; null when none.
ZVBlockBase *paletteBlockAt(QGraphicsView *p_view, const QPoint &p_viewPos);
