#pragma once

#include <QRectF>
#include <QWidget>

class QGraphicsItem;
class QLabel;

// The floating picture that follows the pointer while a block stack or a comment
// is dragged on the canvas; the dragged item hides meanwhile.
class DragWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DragWidget(QWidget *p_parent = nullptr);

    void showFor(QGraphicsItem *p_item);
    void moveTo(const QPoint &p_globalPos);
    void hideDrag();
    // Where the picture was last shown, in global coordinates; kept after hideDrag, since
    // the drop asks whether it lay over the category column after the picture hid.
    QRect globalRect() const;

    QLabel *toolTipLabel() const { return m_toolTip; }
    QLabel *imageView() const { return m_imageView; }
    QGraphicsItem *item() const { return m_item; }

private:
    QGraphicsItem *m_item = nullptr;
    QLabel *m_toolTip = nullptr;
    QLabel *m_imageView = nullptr;
    QRectF m_rect;
    bool m_everShown = false;
};
