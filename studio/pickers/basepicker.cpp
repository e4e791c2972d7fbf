/*
 * Shows a panel with a grid of items inside a clipped rectangle that scrolls vertically. build()
 * creates the hidden title and arrow parts, then the content, and then places the panel. Wheel,
 * drag and scroll bar all move the items through doMove(), and moveItems() refuses a step that
 * goes too far. After a wheel or drag step syncScrollBar() brings the bar into line. The press
 * position is kept so that itemsUnderPress() can tell a click from a drag.
 */
#include "basepicker.h"

#include "buttonitem.h"
#include "scenehelpers.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QScrollBar>
#include <QTimer>

#include <cmath>

BasePicker::BasePicker(const QColor &p_background, QGraphicsItem *p_parent)
    : QGraphicsObject(p_parent), m_background(p_background)
{
}

QRectF BasePicker::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_pickerSize);
}

void BasePicker::paint(QPainter *p_painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    p_painter->setRenderHint(QPainter::Antialiasing, true);
    p_painter->setPen(Qt::NoPen);
    p_painter->setBrush(m_background);
    p_painter->drawRoundedRect(boundingRect(), 20, 20, Qt::AbsoluteSize);
}

void BasePicker::activateItem(QObject *)
{
}

void BasePicker::build(const QString &p_title, const QPointF &p_argScenePos, qreal p_argWidth, qreal p_blockHeight,
                       QGraphicsView *p_canvas)
{
    // Must run before setupContent(), which stops the timers created here.
    buildHiddenParts(p_title);
    setupContent();
    // The panel's top left corner goes to the argument's right edge, one block height down: an
    // argument at (100, 50), 40 wide in a block 30 high, gives (140, 80).
    setPos(p_argScenePos.x() + p_argWidth, p_argScenePos.y() + p_blockHeight);
    // Not in the canvas scene yet: the view is the argument's.
    if (p_canvas)
        clampIntoView(this, 10, 10, p_canvas);
}

void BasePicker::placeItem(QGraphicsItem *p_item, int p_index, const QSizeF &p_itemSize) const
{
    // With 3 columns and 40 x 40 items, index 4 falls in column 1, row 1, at (65, 65). The margin
    // of 20 is also the resting position that moveItems() and syncScrollBar() count from, so the
    // three must agree.
    p_item->setPos(20 + (p_index % m_columns) * (p_itemSize.width() + 5),
                   20 + (p_index / m_columns) * (p_itemSize.height() + 5));
}

// The title bar and arrow buttons are built as in the other panels but never shown.
void BasePicker::buildHiddenParts(const QString &p_title)
{
    const int width = m_pickerSize.width(), height = m_pickerSize.height();
    m_titleBar = new QGraphicsRectItem(0, 0, width, 30, this);
    m_titleBar->setPen(Qt::NoPen);
    QLinearGradient gradient(0, 0, 0, 30);
    gradient.setColorAt(0, scaleLightness(m_background, 0.95));
    gradient.setColorAt(0.4, m_background);
    gradient.setColorAt(1, scaleLightness(m_background, 0.9));
    m_titleBar->setBrush(gradient);
    auto *shadow = new QGraphicsDropShadowEffect();
    shadow->setOffset(0, 2);
    shadow->setColor(QColor(0, 0, 0, 100));
    shadow->setBlurRadius(5);
    m_titleBar->setGraphicsEffect(shadow);
    m_titleBar->hide();

    m_titleLabel = new QGraphicsSimpleTextItem(p_title, this);
    const QRectF label = m_titleLabel->boundingRect();
    m_titleLabel->setPos(width / 2.0 - label.width() / 2, 15 - label.height() / 2);
    m_titleLabel->hide();

    m_upTimer = new QTimer(this);
    m_upTimer->setInterval(500);
    connect(m_upTimer, &QTimer::timeout, this, &BasePicker::upTimeout);
    m_downTimer = new QTimer(this);
    m_downTimer->setInterval(500);
    connect(m_downTimer, &QTimer::timeout, this, &BasePicker::downTimeout);

    QColor buttonColor = scaleLightness(m_background, 1.05);
    buttonColor.setAlpha(200);
    const QPolygonF up({{0, 18}, {20, 2}, {40, 18}, {35, 18}, {20, 7}, {5, 18}});
    const QPolygonF down({{0, 2}, {20, 18}, {40, 2}, {35, 2}, {20, 13}, {5, 2}});
    // Capturing by reference works here because makeButton runs only inside this method. The
    // handlers it stores outlive the call and therefore capture by value.
    auto makeButton = [&](const QPolygonF &p_shape, qreal p_y, QTimer *p_timer, bool p_up) {
        auto *button = new ButtonItem(QRectF(0, 0, width / 2.0, 20), p_shape, buttonColor, this);
        button->setZValue(2);
        button->setPos(width / 4.0, p_y);
        QColor chevron(Qt::white);
        chevron.setAlpha(210);
        button->m_shape->setBrush(chevron);
        QColor outline(Qt::white);
        outline.setAlpha(0);
        button->m_shape->setPen(QPen(outline, 3));
        // A press steps one row at once and starts the timer, which repeats the step every 500 ms
        // until it is stopped.
        button->m_onPress = [this, p_timer, p_up] {
            p_timer->start();
            if (p_up)
                m_rowCounter = std::max(0, m_rowCounter - 1);
            else
                downTimeout();
        };
        button->m_onHoverEnter = [p_timer] { p_timer->start(); };
        button->m_onHoverLeave = [p_timer] { p_timer->stop(); };
        button->hide();
        return button;
    };
    m_upButton = makeButton(up, 35, m_upTimer, true);
    m_downButton = makeButton(down, height - 20, m_downTimer, false);
}

void BasePicker::setupContent()
{
    // Deleting the rectangle also deletes its child items, so the pointers in m_items must not be
    // used after this.
    delete m_content;
    m_items.clear();
    const int width = m_pickerSize.width(), height = m_pickerSize.height();
    // The rectangle starts at (20, 20) but the item itself stays at (0, 0), so its children use
    // the same coordinates as the panel. Clipping hides children scrolled past its edges.
    m_content = new QGraphicsRectItem(20, 20, width - 40, height - 40, this);
    m_content->setPen(Qt::NoPen);
    m_content->setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
    const QRectF content = m_content->rect();

    m_scrollBar = new QScrollBar(Qt::Vertical);
    m_scrollBar->resize(8, int(content.height()));
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &BasePicker::onScrollBarValueChanged);
    auto *proxy = new QGraphicsProxyWidget(this);
    // The proxy takes ownership of the scroll bar. In a panel 240 wide the content is 200 wide and
    // the bar covers x 225 to 233, inside the right margin.
    proxy->setWidget(m_scrollBar);
    proxy->setPos(content.width() + 25, 20);

    buildItems();

    int bottom = 0;
    for (QGraphicsObject *item : qAsConst(m_items))
        bottom = std::max(bottom, int(item->y() + item->boundingRect().height()));
    // With items ending at y 320 and content 200 high the maximum is 120. Scrolled fully, the last
    // item ends at y 200, which is 20 px above the rectangle's lower edge at 220.
    m_scrollBar->setMaximum(int(bottom - content.height()));
    if (m_rowCounter < 1)
        m_upTimer->stop();
    // The rows from m_rowCounter on already fit: with 3 visible rows of 4, 16 items and a counter
    // of 1, 12 places hold the remaining 12 items.
    if (m_visibleRows * m_columns >= m_items.size() - m_rowCounter * m_columns)
        m_downTimer->stop();
}

void BasePicker::upTimeout()
{
    m_rowCounter = std::max(0, m_rowCounter - 1);
}

void BasePicker::downTimeout()
{
    // Dividing as double lets a partly filled row count: 10 items in 4 columns make 3 rows.
    const int rows = int(std::ceil(double(m_items.size()) / m_columns));
    m_rowCounter = std::min(m_rowCounter + 1, rows);
}

// A step that would show space above the first item or below the last is not taken at all.
bool BasePicker::moveItems(int p_dy)
{
    if (m_items.isEmpty())
        return false;
    const qreal contentHeight = m_content->rect().height();
    if (p_dy < 0) {
        QGraphicsObject *last = m_items.last();
        // For content 200 high and a last item 40 high at y 170, a step of -10 is taken, while -11
        // would bring it to 159, below the limit of 160, and is refused.
        if (contentHeight - last->boundingRect().height() > last->y() + p_dy)
            return false;
    }
    if (m_items.first()->y() + p_dy > 20)
        return false;
    for (QGraphicsObject *item : qAsConst(m_items))
        item->moveBy(0, p_dy);
    return true;
}

void BasePicker::doMove(int p_dy)
{
    moveItems(p_dy);
}

// The argument is a distance, as in doMove(), not a target position.
void BasePicker::moveTo(int p_dy)
{
    doMove(p_dy);
}

void BasePicker::onScrollBarValueChanged(int p_value)
{
    // Going from 30 to 50 gives -20: a growing bar value moves the items up.
    doMove(m_scrollValue - p_value);
    m_scrollValue = p_value;
}

// Shows where the list stands without feeding the move back through the slot.
void BasePicker::syncScrollBar()
{
    if (m_items.isEmpty())
        return;
    // A first item at y -30 gives 50. m_scrollValue is set as well, because the next move of the
    // bar is measured from it.
    const int value = int(-(m_items.first()->y() - 20));
    m_scrollValue = value;
    disconnect(m_scrollBar, &QScrollBar::valueChanged, this, &BasePicker::onScrollBarValueChanged);
    m_scrollBar->setValue(value);
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &BasePicker::onScrollBarValueChanged);
}

void BasePicker::mousePressEvent(QGraphicsSceneMouseEvent *p_event)
{
    m_pressPos = p_event->pos();
    m_lastPos = p_event->pos();
    // Accepting the press keeps this item the mouse grabber, so the following moves come here.
    p_event->accept();
}

void BasePicker::mouseMoveEvent(QGraphicsSceneMouseEvent *p_event)
{
    const int dy = int(p_event->pos().y() - m_lastPos.y());
    doMove(dy);
    // Updated even after a refused step, so each event carries only the distance since the one
    // before.
    m_lastPos = p_event->pos();
    syncScrollBar();
}

void BasePicker::wheelEvent(QGraphicsSceneWheelEvent *p_event)
{
    // A usual wheel notch of 120 moves the items 6 px; deltas below 20 divide to 0.
    doMove(p_event->delta() / 20);
    syncScrollBar();
    p_event->accept();
}

QList<QGraphicsItem *> BasePicker::itemsUnderPress(const QPointF &p_releasePos) const
{
    // A release 2 px or more from the press on either axis counts as a drag and yields no items,
    // as does a panel outside a scene.
    if (std::abs(p_releasePos.x() - m_pressPos.x()) >= 2 || std::abs(p_releasePos.y() - m_pressPos.y()) >= 2
        || !scene())
        return {};
    // Topmost items come first. The list is not limited to the grid and can include the panel and
    // its content rectangle, so the caller has to pick out what it wants.
    return scene()->items(mapToScene(m_pressPos), Qt::IntersectsItemShape, Qt::DescendingOrder);
}
