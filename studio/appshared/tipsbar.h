#pragma once

#include <QLabel>

class QTimer;

// A coloured one-line tip that shows for two seconds.
class TipsBar : public QLabel
{
    Q_OBJECT
public:
    explicit TipsBar(QWidget *p_parent);

    void showTip(const QString &p_text);
    void showTipAt(const QString &p_text, const QRect &p_geometry);

public slots:
    void onTipsHide();

private:
    QTimer *m_hideTimer;
};
