#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Puts every dialog and tool window the studio opens over the main window, on its screen,
// the first time it shows, unless the code placed it itself. A window manager would
// otherwise leave a frameless tool window at the screen's corner, over the tool bar.
class WindowPlacement : public QObject
{
    Q_OBJECT
public:
    // Watches the application's windows for p_mainWindow's lifetime.
    static void centreOver(QWidget *p_mainWindow);
    // The position that centres p_window over p_over, kept inside p_over's screen.
    static QPoint centredPosition(const QWidget *p_window, const QWidget *p_over);

protected:
    bool eventFilter(QObject *p_watched, QEvent *p_event) override;

private:
    explicit WindowPlacement(QWidget *p_mainWindow);
    bool wantsPlacing(const QWidget *p_window) const;

    QPointer<QWidget> m_mainWindow;
};
