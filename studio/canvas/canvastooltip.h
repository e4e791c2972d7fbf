#pragma once

#include <QObject>

class QLabel;
class QPoint;
class QString;
class QTimer;
class QWidget;

// The short message a slot shows next to itself on the canvas, hidden again 3 s after
// the last one.
class CanvasToolTip : public QObject
{
    Q_OBJECT
public:
    explicit CanvasToolTip(QWidget *p_view);

    // p_viewPos is the label's bottom-left corner in the view.
    void show(const QPoint &p_viewPos, const QString &p_text);
    void hide();
    // Made on first use: null until then.
    QLabel *label() const { return m_label; }

private:
    QWidget *m_view;
    QLabel *m_label = nullptr;
    QTimer *m_timer = nullptr;
};
