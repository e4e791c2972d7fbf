#pragma once

#include <QItemDelegate>

// Cell editor of the servo table's angle column (column 2), in degrees.
class delegate2 : public QItemDelegate
{
    Q_OBJECT
public:
    using QItemDelegate::QItemDelegate;

    QWidget *createEditor(QWidget *p_parent, const QStyleOptionViewItem &p_option,
                          const QModelIndex &p_index) const override;
    void setModelData(QWidget *p_editor, QAbstractItemModel *p_model, const QModelIndex &p_index) const override;
};
