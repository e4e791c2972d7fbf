/*
 * Declares a picker tile that combines two eye matrices, a caption and an optional frame timer.
 * The owner calls setEmoticon to fill it and setSelected to switch its resting colour.
 */
#pragma once

#include "ledtables.h"

#include <QColor>
#include <QGraphicsObject>

class LedMatrixItem;
class QGraphicsSimpleTextItem;
class QTimer;

// One emoticon in the picker: two eyes and the name; animates while the pointer rests on it.
class LedEmotionItem : public QGraphicsObject
{
    Q_OBJECT
public:
    explicit LedEmotionItem(QGraphicsItem *p_parent = nullptr);

    void setEmoticon(const LedEmoticon &p_emoticon);
    void startAnimation();
    void stopAnimation();
    void showFrame(int p_index);

    QRectF boundingRect() const override;
    void paint(QPainter *p_painter, const QStyleOptionGraphicsItem *p_option, QWidget *p_widget) override;

    LedMatrixItem *m_leftEye = nullptr;
    LedMatrixItem *m_rightEye = nullptr;
    QGraphicsSimpleTextItem *m_label = nullptr;
    LedEmoticon m_emoticon;
    QColor m_normalColor{51, 51, 51};
    QColor m_selectedColor{51, 51, 100};
    // Colour painted now: normal or selected, or the lighter hover tint of either.
    QColor m_currentColor{51, 51, 51};
    // Null unless setEmoticon got at least two frames; check it before calling startAnimation or
    // stopAnimation, which use it untested.
    QTimer *m_animationTimer = nullptr;
    // Frame last shown by a tick; startAnimation resets it to 0.
    int m_frameIndex = 0;
    bool m_selected = false;

public slots:
    void onAnimationTick();
    void setSelected(bool p_selected);

signals:
    void emoticonItemClicked(LedEmotionItem *p_item);

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *p_event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *p_event) override;

private:
    void setBackground(const QColor &p_color);
};
