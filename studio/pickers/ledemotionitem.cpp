/*
 * Draws one emoticon as two small LED matrices and a caption on a rounded tile. Filling it with
 * setEmoticon shows the last frame, which is also the resting pose, and with two or more frames
 * creates and starts a timer. Hover entry and exit start and stop that timer, and each tick checks
 * the pointer again. The tile and both eyes get their colour together from setBackground, whether
 * normal, selected or hovered.
 */
#include "ledemotionitem.h"

#include "ledmatrixdrawer.h"
#include "ledmatrixitem.h"
#include "scenehelpers.h"
#include "scriptcanvashooks.h"

#include <QCursor>
#include <QGraphicsSceneHoverEvent>
#include <QBrush>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QPainter>
#include <QTimer>

LedEmotionItem::LedEmotionItem(QGraphicsItem *p_parent) : QGraphicsObject(p_parent)
{
    setAcceptHoverEvents(true);
    auto makeEye = [this](qreal p_x) {
        auto *eye = new LedMatrixItem(this);
        eye->m_drawer->setGrid(2, 4);
        eye->m_drawer->setBackground(m_currentColor);
        eye->setPos(p_x, 5);
        return eye;
    };
    m_leftEye = makeEye(5);
    m_rightEye = makeEye(63);
    m_label = new QGraphicsSimpleTextItem(this);
    m_label->setBrush(QBrush(Qt::white));
}

void LedEmotionItem::setEmoticon(const LedEmoticon &p_emoticon)
{
    m_emoticon = p_emoticon;
    m_label->setText(p_emoticon.text);
    // Centres the caption on x = 58, half of the 116 px tile: a 40 px wide text starts at 38.
    m_label->setPos(58 - m_label->boundingRect().width() / 2, 53);
    showFrame(p_emoticon.frames.size() - 1);
    // A single frame needs no timer, so m_animationTimer stays null and the hover handlers test
    // for that.
    if (p_emoticon.frames.size() >= 2) {
        m_animationTimer = new QTimer(this);
        m_animationTimer->setInterval(200);
        connect(m_animationTimer, &QTimer::timeout, this, &LedEmotionItem::onAnimationTick);
        startAnimation();
    }
}

void LedEmotionItem::showFrame(int p_index)
{
    // Also covers an emoticon without frames, where callers pass size - 1 = -1.
    if (p_index < 0 || p_index >= m_emoticon.frames.size())
        return;
    m_leftEye->m_drawer->fromText(m_emoticon.frames[p_index].first);
    m_rightEye->m_drawer->fromText(m_emoticon.frames[p_index].second);
    m_leftEye->update();
    m_rightEye->update();
}

// Needs the timer from setEmoticon. With 3 frames it shows frame 2, then the ticks show 1, 2, 0, 1
// and so on, since a tick advances the index before showing it.
void LedEmotionItem::startAnimation()
{
    m_frameIndex = 0;
    showFrame(m_emoticon.frames.size() - 1);
    m_animationTimer->start();
}

void LedEmotionItem::stopAnimation()
{
    showFrame(m_emoticon.frames.size() - 1);
    m_animationTimer->stop();
}

// Animates only while the pointer rests on the item; the first tick after
// building stops every item the pointer is not over.
void LedEmotionItem::onAnimationTick()
{
    QGraphicsView *view = ScriptCanvasHooks::viewOf(this);
    // Without a view the point (-1, -1) lies outside the tile, so the animation stops.
    const QPointF at = view ? mapFromScene(view->mapToScene(view->mapFromGlobal(QCursor::pos()))) : QPointF(-1, -1);
    if (!boundingRect().contains(at)) {
        stopAnimation();
        return;
    }
    m_frameIndex = (m_frameIndex + 1) % m_emoticon.frames.size();
    showFrame(m_frameIndex);
}

void LedEmotionItem::setSelected(bool p_selected)
{
    m_selected = p_selected;
    setBackground(m_selected ? m_selectedColor : m_normalColor);
}

void LedEmotionItem::hoverEnterEvent(QGraphicsSceneHoverEvent *p_event)
{
    if (m_animationTimer)
        startAnimation();
    // The tint goes into m_currentColor alone, so leaving can restore the normal or selected
    // colour.
    setBackground(scaleLightness(m_selected ? m_selectedColor : m_normalColor, 1.05));
    p_event->accept();
}

void LedEmotionItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *p_event)
{
    if (m_animationTimer)
        stopAnimation();
    setBackground(m_selected ? m_selectedColor : m_normalColor);
    p_event->accept();
}

void LedEmotionItem::setBackground(const QColor &p_color)
{
    m_currentColor = p_color;
    // The eyes have drawers of their own, so the colour has to be passed on and each item
    // repainted.
    m_leftEye->m_drawer->setBackground(p_color);
    m_rightEye->m_drawer->setBackground(p_color);
    m_leftEye->update();
    m_rightEye->update();
    update();
}

QRectF LedEmotionItem::boundingRect() const
{
    return QRectF(0, 0, 116, 68);
}

void LedEmotionItem::paint(QPainter *p_painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    p_painter->setRenderHint(QPainter::Antialiasing, true);
    p_painter->setPen(m_currentColor);
    p_painter->setBrush(m_currentColor);
    p_painter->drawRoundedRect(boundingRect(), 5, 5);
}
