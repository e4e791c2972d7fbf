/*
 * Lays items out in rows and starts a new row when the next item would pass the right edge.
 * doLayout serves both heightForWidth, as a dry run, and setGeometry, which really places the
 * items, so the measured height and the placed rows follow the same rules. A negative spacing is
 * looked up in the parent's style or the parent layout.
 */
#include "flowlayout.h"

#include <QWidget>

FlowLayout::FlowLayout(QWidget *p_parent, int p_margin, int p_hSpacing, int p_vSpacing)
    : QLayout(p_parent), m_hSpace(p_hSpacing), m_vSpace(p_vSpacing)
{
    setContentsMargins(p_margin, p_margin, p_margin, p_margin);
}

FlowLayout::~FlowLayout()
{
    // The layout owns its items. takeAt returns null once the list is empty, which ends the loop.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem *p_item)
{
    m_items.append(p_item);
}

int FlowLayout::horizontalSpacing() const
{
    return m_hSpace >= 0 ? m_hSpace : smartSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int FlowLayout::verticalSpacing() const
{
    return m_vSpace >= 0 ? m_vSpace : smartSpacing(QStyle::PM_LayoutVerticalSpacing);
}

int FlowLayout::count() const
{
    return m_items.size();
}

QLayoutItem *FlowLayout::itemAt(int p_index) const
{
    return (p_index >= 0 && p_index < m_items.size()) ? m_items.at(p_index) : nullptr;
}

QLayoutItem *FlowLayout::takeAt(int p_index)
{
    return (p_index >= 0 && p_index < m_items.size()) ? m_items.takeAt(p_index) : nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int p_width) const
{
    return doLayout(QRect(0, 0, p_width, 0), true);
}

void FlowLayout::setGeometry(const QRect &p_rect)
{
    QLayout::setGeometry(p_rect);
    doLayout(p_rect, false);
}

QSize FlowLayout::sizeHint() const
{
    return minimumSize();
}

QSize FlowLayout::minimumSize() const
{
    // The largest single item counts, not the sum, since the rows may wrap down to one item each.
    // Items of 40x20 and 30x50 give 40x50 plus the margins.
    QSize size;
    for (const QLayoutItem *item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    size += QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    return size;
}

int FlowLayout::doLayout(const QRect &p_rect, bool p_testOnly) const
{
    int left, top, right, bottom;
    getContentsMargins(&left, &top, &right, &bottom);
    const QRect effective = p_rect.adjusted(left, top, -right, -bottom);
    int x = effective.x();
    int y = effective.y();
    int lineHeight = 0;

    for (QLayoutItem *item : m_items) {
        const QWidget *widget = item->widget();
        int spaceX = horizontalSpacing();
        if (spaceX == -1 && widget)
            spaceX = widget->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton,
                                                    Qt::Horizontal);
        int spaceY = verticalSpacing();
        if (spaceY == -1 && widget)
            spaceY = widget->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton,
                                                    Qt::Vertical);
        const QSize hint = item->sizeHint();
        int nextX = x + hint.width() + spaceX;
        // nextX includes the spacing after the item, which is taken off first; QRect::right() is
        // one less than the true edge, hence the + 1. In a width of 100 with spacing 10 and items
        // 45 wide, the second ends at 100 and fits, while the third would end at 155 and wraps.
        // The lineHeight test keeps the first item of a row in place even if it is too wide.
        if (nextX - spaceX > effective.right() + 1 && lineHeight > 0) {
            x = effective.x();
            y = y + lineHeight + spaceY;
            nextX = x + hint.width() + spaceX;
            lineHeight = 0;
        }
        if (!p_testOnly)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x = nextX;
        lineHeight = qMax(lineHeight, hint.height());
    }
    // The top margin is already part of y, so only the bottom one is added.
    return y + lineHeight - p_rect.y() + bottom;
}

int FlowLayout::smartSpacing(QStyle::PixelMetric p_metric) const
{
    // A layout's parent is a widget or another layout, which the final cast relies on. Without a
    // parent the result is -1, and doLayout asks each widget's style instead.
    QObject *parent = this->parent();
    if (!parent)
        return -1;
    if (parent->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(parent);
        return widget->style()->pixelMetric(p_metric, nullptr, widget);
    }
    return static_cast<QLayout *>(parent)->spacing();
}
