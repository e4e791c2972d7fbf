#pragma once

#include <QFrame>

class QLabel;

// The overview frame of the canvas: one picture label the canvas draws into.
class MiniMap : public QFrame
{
    Q_OBJECT
public:
    explicit MiniMap(QWidget *p_parent = nullptr);

    void setPixmap(const QPixmap &p_pixmap);
    QLabel *pictureLabel() const { return m_label; }

private:
    QLabel *m_label;
};
