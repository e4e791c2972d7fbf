/*
 * Declares a wrapping layout whose height depends on its width, so a container has to ask
 * heightForWidth for the room it needs.
 */
#pragma once

#include <QLayout>
#include <QList>
#include <QStyle>

// Places its items left to right and wraps them into further lines, like words.
class FlowLayout : public QLayout
{
public:
    explicit FlowLayout(QWidget *p_parent = nullptr, int p_margin = -1, int p_hSpacing = -1, int p_vSpacing = -1);
    ~FlowLayout() override;

    void addItem(QLayoutItem *p_item) override;
    int horizontalSpacing() const;
    int verticalSpacing() const;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int p_width) const override;
    int count() const override;
    QLayoutItem *itemAt(int p_index) const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &p_rect) override;
    QSize sizeHint() const override;
    QLayoutItem *takeAt(int p_index) override;

private:
    // Returns the height used; with p_testOnly set, no item is moved.
    int doLayout(const QRect &p_rect, bool p_testOnly) const;
    int smartSpacing(QStyle::PixelMetric p_metric) const;

    // Owned here until takeAt hands an item to its caller.
    QList<QLayoutItem *> m_items;
    // A negative value means that the spacing is looked up when needed.
    int m_hSpace;
    int m_vSpace;
};
