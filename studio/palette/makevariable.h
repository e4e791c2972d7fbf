#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QTimer;

// The dialog in which the user names a new variable or renames one.
class MakeVariable : public QDialog
{
    Q_OBJECT
public:
    explicit MakeVariable(QWidget *p_parent = nullptr);

    void setRenameName(const QString &p_name);
    QLineEdit *nameEdit() const { return m_nameEdit; }
    QLabel *toolTipLabel() const { return m_toolTip; }

public slots:
    void onButtonClicked();
    void onToolTipTimeout();

private:
    void showToolTip(int p_x, int p_y, const QString &p_text);

    QLineEdit *m_nameEdit = nullptr;
    QLabel *m_toolTip = nullptr;
    QTimer *m_toolTipTimer = nullptr;
    bool m_renameMode = false;
    QString m_oldName;
};
