#pragma once

class QScrollArea;
class QWidget;

// The transparent scroll area with the thin orange scroll bar that the chart bar
// and the debug view share; the contents widget gets p_filter as its event filter.
QWidget *buildLiveScrollArea(QWidget *p_content, QScrollArea **p_scrollArea, QObject *p_filter);

// The scroll value of a drag on a live view's contents: dragging upwards scrolls
// down, in proportion to the contents' overhang; p_pressValue at the press.
int dragScrollValue(int p_dragY, int p_pressValue, int p_maximum, int p_contentsHeight, int p_panelHeight);

// gaps(k): the spacing between k rows.
inline int rowGaps(int p_spacing, int p_rows)
{
    return p_rows >= 2 ? p_spacing * (p_rows - 1) : 0;
}
