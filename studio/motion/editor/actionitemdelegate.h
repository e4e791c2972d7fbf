#pragma once

#include <QStyledItemDelegate>

namespace actions {

// Paints a page row as its two-digit number and name, and keeps the number visible
// while the name is edited.
class ActionItemDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static QString rowText(int p_row, const QString &p_name);

    void paint(QPainter *p_painter, const QStyleOptionViewItem &p_option, const QModelIndex &p_index) const override;
    void updateEditorGeometry(QWidget *p_editor, const QStyleOptionViewItem &p_option,
                              const QModelIndex &p_index) const override;
};

}  // namespace actions
