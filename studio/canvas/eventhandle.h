/*
 * Fills in the steps that the gesture code of EventHandleBase calls during a press, drag and
 * release.
 */
#pragma once

#include "eventhandlebase.h"

#include <QTransform>

namespace eventhandle {

// The drop targets, the drop indicator, grabbing and argument clicks of stacked blocks.
class EventHandle : public EventHandleBase
{
    Q_OBJECT
public:
    explicit EventHandle(ScriptsPane *p_canvas);

    void createIndicator() override;
    void placeIndicator(ZVBlockBase *p_block) override;
    void collectTargets(ZVBlockBase *p_block) override;
    AttachTarget nearestTarget(ZVBlockBase *p_block, const QList<AttachTarget> &p_candidates) override;
    QGraphicsItem *pickItem(const MouseEvent &p_event) override;
    void clickArgument(BlockArgBase *p_arg) override;

    // Starts from the block's own scene transform; a null block adds nothing.
    void collectStackPoints(ZVBlockBase *p_block, bool p_freeOnly);
    // p_toScene must map p_block's coordinates to the scene.
    void collectStackPoints(ZVBlockBase *p_block, QTransform p_toScene, bool p_freeOnly);
};

} // namespace eventhandle
