#pragma once

#include <QItemDelegate>

// Cell editor of the page table: the page name (column 1) and the two page links (columns 2 and 3).
class delegate1 : public QItemDelegate
{
    Q_OBJECT
public:
    using QItemDelegate::QItemDelegate;

    QWidget *createEditor(QWidget *p_parent, const QStyleOptionViewItem &p_option,
                          const QModelIndex &p_index) const override;
    void setModelData(QWidget *p_editor, QAbstractItemModel *p_model, const QModelIndex &p_index) const override;
};
