#pragma once

#include <QStyledItemDelegate>

// Draws list items without the focus frame.
class ItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *p_painter, const QStyleOptionViewItem &p_option, const QModelIndex &p_index) const override;
};
