#pragma once

#include <QPointF>
#include <QSizeF>

class BlockArgBase;
class QTimer;
class ZVBlockShape;

// The white halo round a slot being edited: it fits the slot's outline and grows a
// little in a short animation. Made on the first edit; the slot owns its items.
class EditHalo
{
public:
    // Shows the halo round p_slot and starts its animation, whose ticks go to the slot.
    void start(BlockArgBase *p_slot);
    // One animation step; the animation stops after the third.
    void tick();
    // Fits a shown halo to the slot again after its size changed.
    void refit(BlockArgBase *p_slot);
    void hide();

    ZVBlockShape *outline() const { return m_outline; }
    QSizeF baseSize() const { return m_baseSize; }
    int ticks() const { return m_ticks; }

private:
    void fit(BlockArgBase *p_slot);
    void resize();

    ZVBlockShape *m_outline = nullptr;
    QPointF m_offset;
    QSizeF m_baseSize;
    QSizeF m_growth;
    QTimer *m_timer = nullptr;
    int m_ticks = 0;
};
