#pragma once

#include "blockcategory.h"

#include <QColor>
#include <QVector>

// The category table: one row per palette category id, its icons, name and colour,
// built once at start-up from the category rows.
class BlockCategoryTable
{
public:
    static constexpr QRgb kDefaultRgb = 0xFF8066F9;

    static void build();

    static const QVector<BlockCategory> &rows();
    // The colour of the category's row, or the default colour when no row has the id.
    static QColor color(int p_id);
    static QColor defaultColor() { return QColor::fromRgba(kDefaultRgb); }

private:
    static QVector<BlockCategory> m_rows;
};
