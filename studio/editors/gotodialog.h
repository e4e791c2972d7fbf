#pragma once

#include "editorpopup.h"

class QLineEdit;

// Go to line: emits the 0-based line number of the entered one.
class gotoDialog : public EditorPopup
{
    Q_OBJECT

public:
    explicit gotoDialog(QWidget *p_parent = nullptr);

    QLineEdit *lineEdit;
    QPushButton *btn_ok;
    QPushButton *btn_cancel;

signals:
    void gotoSignal(int line);

public slots:
    void OnGoto();
};
