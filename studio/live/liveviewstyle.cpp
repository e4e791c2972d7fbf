/*
 * Builds the scroll area that live views put their rows or charts in, and does the arithmetic for
 * scrolling it by dragging. The two functions share no state: the caller keeps the returned
 * contents widget and the scroll area, and passes their measures in again for a drag.
 */
#include "liveviewstyle.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>

QWidget *buildLiveScrollArea(QWidget *p_content, QScrollArea **p_scrollArea, QObject *p_filter)
{
    // Becomes the layout of p_content, which must not have one yet.
    auto *layout = new QHBoxLayout(p_content);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(p_content);
    scroll->setObjectName(QStringLiteral("ChartBar_scroll"));
    scroll->setStyleSheet(QStringLiteral(
        "QWidget#ChartBar_scroll{background-color: rgba(255, 115, 25, 0%); border:none;}"
        "QWidget#qt_scrollarea_vcontainer{background-color: rgba(0, 0, 0, 0%); border:none;}"));
    scroll->viewport()->setObjectName(QStringLiteral("ChartBar_scroll_viewport"));
    scroll->viewport()->setStyleSheet(
        QStringLiteral("QWidget#ChartBar_scroll_viewport{background-color: rgba(0, 0, 0, 0%);border:none;}"));
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical{width: 8px; background: transparent; margin: 0px; border: none;}"
        "QScrollBar::handle:vertical{background: rgb(230,112,23); min-height: 80px; border-radius: 4px;}"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical{height: 0px; background: transparent;}"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{background: transparent;}"));
    layout->addWidget(scroll);

    // Built without a parent: setWidget() below makes the scroll area its owner. The area is not
    // set resizable, so the contents keep the size the caller gives them.
    auto *contents = new QWidget();
    contents->setObjectName(QStringLiteral("ChartBar_contents"));
    contents->setStyleSheet(QStringLiteral("QWidget#ChartBar_contents{background-color: rgba(0, 0, 0, 0%);}"));
    contents->installEventFilter(p_filter);
    scroll->setWidget(contents);
    *p_scrollArea = scroll;
    return contents;
}

int dragScrollValue(int p_dragY, int p_pressValue, int p_maximum, int p_contentsHeight, int p_panelHeight)
{
    // Contents that fit give a ratio of 0, which avoids a division by zero and leaves the press
    // value in place.
    const int overhang = p_contentsHeight - p_panelHeight;
    const int ratio = overhang > 0 ? p_maximum / overhang : 0;
    // With contents of 500, a panel of 200 and a maximum of 300 the ratio is 1: a p_dragY of 40
    // from 100 gives 140, and from 280 gives 320, cut to 300.
    const int value = int(float(p_dragY) * float(ratio) + float(p_pressValue));
    return qBound(0, value, p_maximum);
}
