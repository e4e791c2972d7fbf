#pragma once

#include "blockargbase.h"

// The argument slot of stacked blocks, built by its kind letter.
class BlockArg : public BlockArgBase
{
    Q_OBJECT
public:
    // Whether the slot lays its first text out at once, or leaves it to its block's
    // maker, which sets the slot's value first (see layOutIfPending).
    enum class FirstLayout { Now, Later };

    BlockArg(const QString &p_kind, const QColor &p_color, bool p_editable, const QString &p_menuName,
             QGraphicsItem *p_parent = nullptr, FirstLayout p_firstLayout = FirstLayout::Now);

    void setValue(const QVariant &p_value, const QString &p_displayText) override;
};
