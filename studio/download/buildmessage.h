#pragma once

#include <QString>

class QLabel;
class QTextEdit;
class QWidget;

// The dialog's message area and icon, and the outcome they tell: the words are laid out
// to show whole beside the icon, above the buttons or the check box.
class BuildMessage
{
public:
    enum class Outcome { Pending, Succeeded, Failed };

    BuildMessage(QTextEdit *p_message, QLabel *p_icon, const QWidget *p_checkBox, const QWidget *p_closeButton);

    void set(const QString &p_text);
    void setIcon(const QString &p_path);
    void fail(const QString &p_text);
    void succeed(const QString &p_text);
    // Lays the words out again for the room they have now.
    void fit();

    QString text() const;
    QString iconPath() const { return m_iconPath; }
    Outcome outcome() const { return m_outcome; }

private:
    QTextEdit *m_message;
    QLabel *m_icon;
    const QWidget *m_checkBox;
    const QWidget *m_closeButton;
    QString m_iconPath;
    Outcome m_outcome = Outcome::Pending;
};
