/*
 * Paints an item through the style as the base delegate does, but from a copy of the option whose
 * focus state has been cleared.
 */
#include "itemdelegate.h"

#include <QApplication>

void ItemDelegate::paint(QPainter *p_painter, const QStyleOptionViewItem &p_option, const QModelIndex &p_index) const
{
    QStyleOptionViewItem option(p_option);
    initStyleOption(&option, p_index);
    option.state &= ~QStyle::State_HasFocus;
    // An option without a widget is drawn with the application's style.
    QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &option, p_painter, option.widget);
}
