#pragma once

#include <QDialog>

class ControllerSelector;

// The modal, frameless, draggable window around the controller chooser.
class ControllerDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ControllerDialog(QWidget *p_parent = nullptr);

    ControllerSelector *selector() const { return m_selector; }

private slots:
    void onControllerSelected();

private:
    ControllerSelector *m_selector;
};
