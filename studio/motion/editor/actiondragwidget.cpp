/*
 * A label that takes the size of its picture, comes to the front when given one, and is moved in
 * its parent's coordinates.
 */
#include "actiondragwidget.h"

namespace actions {

ActionDragWidget::ActionDragWidget(QWidget *p_parent) : QLabel(p_parent)
{
    setObjectName(QStringLiteral("actionDragWidget"));
    setStyleSheet(QStringLiteral("QWidget#actionDragWidget{ border: none;}"));
    // Mouse events go to the widget beneath the picture.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ActionDragWidget::setImage(const QPixmap &p_image)
{
    setPixmap(p_image);
    resize(p_image.size());
    show();
    raise();
}

void ActionDragWidget::moveTo(const QPoint &p_point)
{
    move(p_point);
    if (isHidden())
        show();
}

}  // namespace actions
