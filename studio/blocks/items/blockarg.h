#pragma once

#include "blockargbase.h"

// The argument slot of stacked blocks, built by its kind letter.
class BlockArg : public BlockArgBase
{
    Q_OBJECT
public:
    BlockArg(const QString &p_kind, const QColor &p_color, bool p_editable, const QString &p_menuName,
             QGraphicsItem *p_parent = nullptr);

    void setValue(const QVariant &p_value, const QString &p_displayText) override;
};
