#pragma once

#include "zvblockshapebase.h"

#include <QList>
#include <QStringList>

class LedMatrixDrawer;

// The outline of an LED-matrix slot: one LED image, or two side by side for the
// two eyes of an emoticon.
class ZVLedShape : public ZVBlockShapeBase
{
public:
    ZVLedShape(int p_kind, const QColor &p_color, int p_count);
    ~ZVLedShape() override;

    void drawShape(QPainter *p_painter) override;
    QRectF boundingRect() const override;
    int width() const override;
    int height() const override;
    void setMatrices(const QStringList &p_texts);
    // One LED image, or the two eyes.
    const QList<LedMatrixDrawer *> &drawers() const { return m_drawers; }

private:
    QList<LedMatrixDrawer *> m_drawers;
};
