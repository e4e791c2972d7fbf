/*
 * Supplies one shared style sheet for thin vertical scroll bars. The string is built on the first
 * call and returned by reference, so it stays valid for callers until static objects are destroyed
 * at exit.
 */
#include "scrollbarstyle.h"

const QString &thinScrollBarStyle()
{
    static const QString style = QStringLiteral(
        "QScrollBar:vertical{width:8px;background:rgba(0,0,0,0%);margin:0px,0px,0px,0px;padding-top:0px;"
        "padding-bottom:0px;}QScrollBar::handle:vertical{width:8px;background:rgba(181, 229, 238,50%); "
        "border-radius:4px;min-height:20;}QScrollBar::handle:vertical:hover{width:8px;background:rgba(181, 229, "
        "238,100%); border-radius:4px;min-height:20;}QScrollBar::add-line:vertical{subcontrol-origin: "
        "margin;border:transparent;}QScrollBar::sub-line:vertical{subcontrol-origin: margin;border:transparent;}");
    return style;
}
