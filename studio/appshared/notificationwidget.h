#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QVBoxLayout;

// The toast: slides down from the top edge of a window with a title and a notice
// line. Mode 1 hides after 1000 ms, mode 2 waits for its confirm button, other
// modes wait until the mouse has entered and left it.
class NotificationWidget : public QWidget
{
    Q_OBJECT
public:
    // A null parent means the main window.
    static NotificationWidget *showMessage(const QString &p_title, const QString &p_notice, int p_mode,
                                           QWidget *p_parent = nullptr);
    static NotificationWidget *current();
    // The parent of toasts given none: the main window, which sets itself.
    static void setDefaultParent(QWidget *p_parent);
    static QWidget *defaultParent();

    int mode() const { return m_mode; }
    bool hasHideTimer() const { return m_timerId != -1; }

public slots:
    void hideAnimation();

protected:
    void timerEvent(QTimerEvent *p_event) override;
    void enterEvent(QEvent *p_event) override;
    void leaveEvent(QEvent *p_event) override;
    void resizeEvent(QResizeEvent *p_event) override;

private:
    explicit NotificationWidget(QWidget *p_parent, int p_mode);
    void buildUi();
    void startHideTimer(int p_ms);
    int slideX() const;

    int m_timerId = -1;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_noticeLabel = nullptr;
    QWidget *m_background = nullptr;
    QVBoxLayout *m_layout = nullptr;
    int m_mode = 1;
    bool m_hiding = false;

    static QPointer<NotificationWidget> s_current;
    static QPointer<QWidget> s_defaultParent;
};
