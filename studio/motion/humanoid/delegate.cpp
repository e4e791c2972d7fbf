/*
 * Edits the two time columns with a spin box and leaves other columns to QItemDelegate. The value
 * travels as text in both directions.
 */
#include "delegate.h"

#include <QDoubleSpinBox>

QWidget *delegate::createEditor(QWidget *p_parent, const QStyleOptionViewItem &p_option,
                                const QModelIndex &p_index) const
{
    const int column = p_index.column();
    if (column != 1 && column != 2)
        return QItemDelegate::createEditor(p_parent, p_option, p_index);
    auto *spin = new QDoubleSpinBox(p_parent);
    spin->setDecimals(2);
    // A move must last at least 0.01 s, while a hold may be zero.
    spin->setRange(column == 1 ? 0.01 : 0.0, 20.0);
    spin->setSingleStep(0.5);
    // QItemDelegate's filter handles keys such as Enter and Escape; the cast is needed because
    // this method is const.
    spin->installEventFilter(const_cast<delegate *>(this));
    return spin;
}

void delegate::setEditorData(QWidget *p_editor, const QModelIndex &p_index) const
{
    if (auto *spin = qobject_cast<QDoubleSpinBox *>(p_editor)) {
        spin->setValue(p_index.data(Qt::DisplayRole).toString().toFloat());
        return;
    }
    QItemDelegate::setEditorData(p_editor, p_index);
}

void delegate::setModelData(QWidget *p_editor, QAbstractItemModel *p_model, const QModelIndex &p_index) const
{
    if (auto *spin = qobject_cast<QDoubleSpinBox *>(p_editor)) {
        // Typed text is turned into a valid value before it is read.
        spin->interpretText();
        p_model->setData(p_index, spin->text(), Qt::EditRole);
        return;
    }
    QItemDelegate::setModelData(p_editor, p_model, p_index);
}
