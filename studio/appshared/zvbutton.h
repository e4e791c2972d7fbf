#pragma once

#include <QPushButton>

// A push button drawn without the keyboard-focus frame; its look comes from style sheets.
class zvButton : public QPushButton
{
    Q_OBJECT
public:
    explicit zvButton(QWidget *p_parent = nullptr);

protected:
    void paintEvent(QPaintEvent *p_event) override;
};
