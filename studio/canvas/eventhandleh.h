#pragma once

#include "eventhandlebase.h"

namespace eventhandle {

// The drop targets, indicator, grabbing and slot clicks of icon blocks: chains
// run left to right, so joins happen at the right end of a block, in front of a
// stack and in the mouths of C blocks.
class EventHandleH : public EventHandleBase
{
    Q_OBJECT
public:
    explicit EventHandleH(ScriptsPane *p_canvas);

    void createIndicator() override;
    void placeIndicator(ZVBlockBase *p_block) override;
    void collectTargets(ZVBlockBase *p_block) override;
    AttachTarget nearestTarget(ZVBlockBase *p_block, const QList<AttachTarget> &p_candidates) override;
    QGraphicsItem *pickItem(const MouseEvent &p_event) override;
    void clickArgument(BlockArgBase *p_arg) override;

    void collectStackAttachPoints(ZVBlockBase *p_dragged, ZVBlockBase *p_first, bool p_onlyFree);
};

} // namespace eventhandle
