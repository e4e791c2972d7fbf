#pragma once

#include <QWidget>

class QLabel;
class QPropertyAnimation;

// The automatic connect page's picture: a phone sliding towards the controller.
class AnimateWidget : public QWidget
{
    Q_OBJECT
public:
    explicit AnimateWidget(QWidget *p_parent = nullptr);
    ~AnimateWidget() override;
    void setControllerType(int p_type);

protected:
    void resizeEvent(QResizeEvent *p_event) override;

private:
    void onFinished();

    QLabel *m_phone;
    QLabel *m_controller;
    QPropertyAnimation *m_animation;
};
