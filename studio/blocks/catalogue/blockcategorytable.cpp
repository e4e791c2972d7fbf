/*
 * Turns the constant category rows into Qt values once and then answers from that copy, so build()
 * has to run before rows() or color() gives anything but an empty list or the default colour.
 */
#include "blockcategorytable.h"

#include "catalogrows.h"
#include "commonhelper.h"
#include "trtext.h"

QVector<BlockCategory> BlockCategoryTable::m_rows;

void BlockCategoryTable::build()
{
    m_rows.clear();
    m_rows.reserve(kCategoryRowCount);
    for (int i = 0; i < kCategoryRowCount; ++i) {
        const CategoryRow &row = kCategoryRows[i];
        BlockCategory category;
        category.pressedIcon = QString::fromUtf8(row.pressedIcon);
        category.normalIcon = QString::fromUtf8(row.normalIcon);
        category.id = row.id;
        // The name is looked up now and stored; a changed translation shows only after another
        // build().
        category.name = TRText::instance()->text(QString::fromUtf8(row.nameKey));
        category.color = CommonHelper::colorFromRgb(row.rgb);
        m_rows.append(category);
    }
}

const QVector<BlockCategory> &BlockCategoryTable::rows()
{
    return m_rows;
}

QColor BlockCategoryTable::color(int p_id)
{
    for (const BlockCategory &row : qAsConst(m_rows)) {
        if (row.id == p_id)
            return row.color;
    }
    return defaultColor();
}
