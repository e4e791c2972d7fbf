#pragma once

#include <QColor>
#include <QGraphicsObject>
#include <QList>
#include <QPointF>
#include <QSize>
#include <QString>

class ButtonItem;
class QGraphicsRectItem;
class QGraphicsSimpleTextItem;
class QGraphicsView;
class QScrollBar;
class QTimer;

// A rounded pop-up panel in the canvas scene with a clipped, scrolling list of
// items (wheel, drag or scroll bar). The pickers fill it with their items.
class BasePicker : public QGraphicsObject
{
    Q_OBJECT
public:
    explicit BasePicker(const QColor &p_background, QGraphicsItem *p_parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter *p_painter, const QStyleOptionGraphicsItem *p_option, QWidget *p_widget) override;

    virtual void buildItems() = 0;
    virtual void activateItem(QObject *p_item);

    // Builds the hidden title parts with p_title, then the content, then places
    // the picker right of and below the argument at p_argScenePos, inside the view
    // of the argument's canvas.
    void build(const QString &p_title, const QPointF &p_argScenePos, qreal p_argWidth, qreal p_blockHeight,
               QGraphicsView *p_canvas);
    // Places each item of the list in reading order inside the content.
    void placeItem(QGraphicsItem *p_item, int p_index, const QSizeF &p_itemSize) const;

    int m_rowCounter = 0;
    int m_visibleRows = 4;
    int m_columns = 3;
    QSize m_pickerSize{100, 100};
    QList<QGraphicsObject *> m_items;
    QColor m_background;
    QPointF m_pressPos;
    QPointF m_lastPos;
    QGraphicsRectItem *m_content = nullptr;
    int m_scrollValue = 0;
    QScrollBar *m_scrollBar = nullptr;
    QGraphicsRectItem *m_titleBar = nullptr;
    QGraphicsSimpleTextItem *m_titleLabel = nullptr;
    ButtonItem *m_upButton = nullptr;
    ButtonItem *m_downButton = nullptr;
    QTimer *m_upTimer = nullptr;
    QTimer *m_downTimer = nullptr;

public slots:
    void upTimeout();
    void downTimeout();
    void doMove(int p_dy);
    void moveTo(int p_dy);
    void onScrollBarValueChanged(int p_value);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *p_event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *p_event) override;
    void wheelEvent(QGraphicsSceneWheelEvent *p_event) override;
    // The scene's items under the press point, topmost first, when the release
    // lies within 2 px of the press; none after a drag.
    QList<QGraphicsItem *> itemsUnderPress(const QPointF &p_releasePos) const;

private:
    void buildHiddenParts(const QString &p_title);
    void setupContent();
    bool moveItems(int p_dy);
    void syncScrollBar();
};
