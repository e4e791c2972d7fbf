#pragma once

#include "editorpopup.h"

class QCheckBox;
class QLineEdit;

// Find and replace: emits what to find and what to put in; the editor window acts.
class replaceDialog : public EditorPopup
{
    Q_OBJECT

public:
    explicit replaceDialog(QWidget *p_parent = nullptr);

    void setFindText(const QString &p_text);
    static bool searchStarted();
    static void resetSearchStarted();

    QLineEdit *lineEdit_old;
    QLineEdit *lineEdit_new;
    QPushButton *btn_next;
    QPushButton *btn_replace;
    QPushButton *btn_replaceAll;
    QPushButton *btn_cancel;
    QCheckBox *checkBox_whole;
    QCheckBox *checkBox_caseSen;

signals:
    void replaceSignal(QString oldString, QString newString, bool wholeword, bool caseSen, bool bAll, bool next);
    void searchSignal(QString str, bool wholeword, bool caseSen, bool bUp, bool next);

public slots:
    void OnNext();
    void OnReplace();
};
