/*
 * Draws a row through the view's own style with a numbered label in place of the plain name, and
 * moves the rename editor to the right of the number.
 */
#include "actionitemdelegate.h"

#include <QApplication>
#include <QIcon>

namespace actions {

// Rows count from 0 but show from 1: row 0 gives 01, row 99 gives 100. The name is appended, not
// formatted, so a percent sign in it stays literal.
QString ActionItemDelegate::rowText(int p_row, const QString &p_name)
{
    return QString::asprintf("%02d    ", p_row + 1) + p_name;
}

void ActionItemDelegate::paint(QPainter *p_painter, const QStyleOptionViewItem &p_option,
                               const QModelIndex &p_index) const
{
    QStyleOptionViewItem option(p_option);
    initStyleOption(&option, p_index);
    // Must follow initStyleOption, which fills the text from the model.
    option.text = rowText(p_index.row(), p_index.data(Qt::DisplayRole).toString());
    // The number is part of the text; the model's decoration is not drawn as an icon.
    option.features &= ~QStyleOptionViewItem::HasDecoration;
    option.state &= ~QStyle::State_HasFocus;
    option.icon = QIcon();
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : nullptr;
    if (style)
        style->drawControl(QStyle::CE_ItemViewItem, &option, p_painter, widget);
    else
        QStyledItemDelegate::paint(p_painter, option, p_index);
}

void ActionItemDelegate::updateEditorGeometry(QWidget *p_editor, const QStyleOptionViewItem &p_option,
                                              const QModelIndex &) const
{
    // A row at x 0 gets its editor at x 35.
    p_editor->setGeometry(p_option.rect.translated(35, 0).adjusted(0, 0, 5, 0));
}

}  // namespace actions
