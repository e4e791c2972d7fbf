/*
 * Gives the page table line edits that check names and page numbers while typing, and commits only
 * complete input. Other columns use the default editor.
 */
#include "delegate1.h"

#include "celleditors.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

QWidget *delegate1::createEditor(QWidget *p_parent, const QStyleOptionViewItem &p_option,
                                 const QModelIndex &p_index) const
{
    const int column = p_index.column();
    if (column < 1 || column > 3)
        return QItemDelegate::createEditor(p_parent, p_option, p_index);
    auto *edit = new QLineEdit(p_parent);
    edit->setAlignment(Qt::AlignCenter);
    // Column 1 takes a name; columns 2 and 3 take a number up to 128.
    const QRegularExpression &pattern =
        column == 1 ? celleditors::pageNamePattern() : celleditors::pageNumberPattern();
    // Parented to the edit, so the validator is deleted with it.
    edit->setValidator(new QRegularExpressionValidator(pattern, edit));
    return edit;
}

// When input is refused, the model keeps its previous value.
void delegate1::setModelData(QWidget *p_editor, QAbstractItemModel *p_model, const QModelIndex &p_index) const
{
    // A half-typed value (an empty name) is not committed.
    if (auto *edit = qobject_cast<QLineEdit *>(p_editor); edit && !edit->hasAcceptableInput())
        return;
    QItemDelegate::setModelData(p_editor, p_model, p_index);
}
