#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The look the go-to, find and replace pop-ups share: frameless tool window over a
// background picture, a white title, a close button, dragged by the mouse, closed by
// Escape.
class EditorPopup : public QDialog
{
    Q_OBJECT

public:
    EditorPopup(const QString &p_objectName, const QString &p_background, const QSize &p_size, QWidget *p_parent);

    QLabel *titleLabel() const { return m_title; }
    QPushButton *closeButton() const { return m_close; }

protected:
    void paintEvent(QPaintEvent *p_event) override;
    void keyPressEvent(QKeyEvent *p_event) override;

private:
    QString m_background;
    QLabel *m_title;
    QPushButton *m_close;
};
