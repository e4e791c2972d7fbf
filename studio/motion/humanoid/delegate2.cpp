/*
 * Restricts the angle column to the shared angle pattern and leaves other columns to
 * QItemDelegate.
 */
#include "delegate2.h"

#include "celleditors.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

QWidget *delegate2::createEditor(QWidget *p_parent, const QStyleOptionViewItem &p_option,
                                 const QModelIndex &p_index) const
{
    if (p_index.column() != 2)
        return QItemDelegate::createEditor(p_parent, p_option, p_index);
    auto *edit = new QLineEdit(p_parent);
    edit->setAlignment(Qt::AlignCenter);
    edit->setValidator(new QRegularExpressionValidator(celleditors::anglePattern(), edit));
    return edit;
}

void delegate2::setModelData(QWidget *p_editor, QAbstractItemModel *p_model, const QModelIndex &p_index) const
{
    // The validator lets unfinished text such as "-" stand while typing, so it is checked again
    // here and the old angle is kept.
    if (auto *edit = qobject_cast<QLineEdit *>(p_editor); edit && !edit->hasAcceptableInput())
        return;
    QItemDelegate::setModelData(p_editor, p_model, p_index);
}
