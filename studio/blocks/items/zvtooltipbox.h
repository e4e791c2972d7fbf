#pragma once

#include <QLabel>

class QTimer;

// A small tool-tip label for plain widgets, hidden again after 3000 ms unless
// its owner turns that off.
class zvToolTipBox : public QLabel
{
    Q_OBJECT
public:
    explicit zvToolTipBox(QWidget *p_parent = nullptr);

    void showText(const QPoint &p_pos, const QString &p_text);

    QTimer *hideTimer() const { return m_hideTimer; }
    void setAutoHide(bool p_autoHide) { m_autoHide = p_autoHide; }

public slots:
    void onToolTipTimeout();

private:
    QTimer *m_hideTimer;
    bool m_autoHide = true;
};
