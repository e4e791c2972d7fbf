#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Frameless windows with rounded corners leave their corners to a compositor; on a desktop
// without one those see-through parts paint black. There such a window paints opaque instead,
// and a mask cuts it to the rounded shape of its visible panel.
class WindowShape : public QObject
{
    Q_OBJECT
public:
    // p_window: the frameless top-level; p_panel: the widget that draws its look (null: the
    // whole window); p_radius: the panel's corner radius.
    static void keepOpaque(QWidget *p_window, QWidget *p_panel = nullptr, int p_radius = 10);
    // True when the window's screen has a compositor, so translucent parts show what lies below.
    static bool compositorRunning(const QWidget *p_window);

protected:
    bool eventFilter(QObject *p_watched, QEvent *p_event) override;

private:
    WindowShape(QWidget *p_window, QWidget *p_panel, int p_radius);
    void applyMask();

    QWidget *m_window;
    QPointer<QWidget> m_panel;
    int m_radius;
};
