#pragma once

#include "editorpopup.h"

class QCheckBox;
class QLineEdit;

// Find: emits what to look for; the editor window searches.
class searchDialog : public EditorPopup
{
    Q_OBJECT

public:
    explicit searchDialog(QWidget *p_parent = nullptr);

    void setFindText(const QString &p_text);
    // Set once a search ran, cleared by any change of the text or the options.
    static bool searchStarted();
    static void resetSearchStarted();

    QPushButton *btn_findnext;
    QPushButton *pushButton_2;
    QLineEdit *lineEdit;
    QCheckBox *checkBox_wholeword;
    QCheckBox *checkBox_caseSen;
    QCheckBox *checkBox_up;
    QCheckBox *checkBox_down;

signals:
    void searchSignal(QString str, bool wholeword, bool caseSen, bool bUp, bool next);

public slots:
    void OnSearch();
};
