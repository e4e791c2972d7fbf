/*
 * Declares a page that builds its own children and hands out the button and the animation for its
 * owner to connect and set.
 */
#pragma once

#include <QWidget>

class AnimateWidget;
class QLabel;
class zvButton;

// The automatic page of the Bluetooth connect dialog.
class AutoConnectWidget : public QWidget
{
    Q_OBJECT
public:
    explicit AutoConnectWidget(QWidget *p_parent = nullptr);

    zvButton *pageButton() const { return m_pageButton; }
    AnimateWidget *animation() const { return m_animation; }

private:
    QLabel *m_title;
    zvButton *m_pageButton;
    AnimateWidget *m_animation;
};
