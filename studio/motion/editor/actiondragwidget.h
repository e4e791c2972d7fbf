#pragma once

#include <QLabel>

namespace actions {

// The picture of a servo that follows the pointer while it is dragged from the palette.
class ActionDragWidget : public QLabel
{
public:
    explicit ActionDragWidget(QWidget *p_parent = nullptr);

    void setImage(const QPixmap &p_image);
    void moveTo(const QPoint &p_point);
};

}  // namespace actions
