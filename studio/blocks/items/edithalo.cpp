/*
 * Runs the halo's life: start() makes the outline and timer once and reuses them, and the timer's
 * ticks go through the slot, which has to pass them to tick().
 */
#include "edithalo.h"

#include "blockargbase.h"
#include "zvblockshape.h"

#include <QTimer>

void EditHalo::start(BlockArgBase *p_slot)
{
    if (!m_outline) {
        m_outline = new ZVBlockShape(ZVBlockShapeBase::RoundedRect, Qt::white);
        // Under the slot's outline, which may lie behind the slot itself.
        ZVBlockShapeBase *slotOutline = p_slot->outline();
        if (slotOutline && slotOutline->stacksBehindParent())
            m_outline->setFlag(QGraphicsItem::ItemStacksBehindParent);
        m_outline->setParentItem(p_slot);
        m_outline->setZValue(0);
    }
    fit(p_slot);
    m_offset = QPointF(0, 0);
    m_growth = QSizeF(0, 0);
    m_outline->setPos(0, 0);
    m_outline->show();
    if (!m_timer) {
        m_timer = new QTimer(p_slot);
        m_timer->setInterval(20);
        QObject::connect(m_timer, &QTimer::timeout, p_slot, &BlockArgBase::onAnimationTimeout);
    }
    // Counted afresh, so an edit begun during an animation gets its full three steps.
    m_ticks = 0;
    m_timer->start();
}

void EditHalo::fit(BlockArgBase *p_slot)
{
    m_outline->copyShapeFrom(p_slot, true, false, QSize());
    // Growth is added to this size and not to the current one, so repeated resizing does not pile
    // up.
    m_baseSize = QSizeF(m_outline->width(), m_outline->height());
    m_outline->setFillColor(QColor(255, 255, 255, 200));
    m_outline->setBorderColor(QColor(255, 255, 255, 0));
    m_outline->refresh();
}

void EditHalo::resize()
{
    m_outline->setSize(int(m_baseSize.width() + m_growth.width()), int(m_baseSize.height() + m_growth.height()));
}

void EditHalo::tick()
{
    ++m_ticks;
    // One up and left with two more in size widens each side by 1; after three ticks the halo is
    // at (-3, -3) and 6 larger.
    m_offset -= QPointF(1, 1);
    m_outline->setPos(m_offset);
    m_growth += QSizeF(2, 2);
    resize();
    if (m_ticks > 2)
        m_timer->stop();
}

void EditHalo::refit(BlockArgBase *p_slot)
{
    if (!m_outline || !m_outline->isVisible())
        return;
    // fit() takes a new base size, so the growth reached so far is added again.
    fit(p_slot);
    resize();
}

void EditHalo::hide()
{
    if (m_outline)
        m_outline->hide();
}
