#pragma once

#include <QItemDelegate>

// Cell editor of the step table: seconds of the move (column 1) and of the hold (column 2).
class delegate : public QItemDelegate
{
    Q_OBJECT
public:
    using QItemDelegate::QItemDelegate;

    QWidget *createEditor(QWidget *p_parent, const QStyleOptionViewItem &p_option,
                          const QModelIndex &p_index) const override;
    void setEditorData(QWidget *p_editor, const QModelIndex &p_index) const override;
    void setModelData(QWidget *p_editor, QAbstractItemModel *p_model, const QModelIndex &p_index) const override;
};
