#pragma once

#include <QApplication>
#include <QMap>

#include <functional>

class QTimer;

// The studio's application object: hands file-open events to the main window,
// runs callables posted from any thread on the GUI thread, and runs delayed calls.
class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int &p_argc, char **p_argv);
    ~Application() override;

    // Any thread; the callable runs later inside event() on the GUI thread.
    static void postToMainThread(const std::function<void()> &p_call);
    // GUI thread; the callable runs once after p_ms milliseconds.
    static void runLater(int p_ms, const std::function<void()> &p_call);

    // Where file-open events go (the main window's openFile); empty drops them.
    static void setFileOpenHandler(const std::function<void(const QString &)> &p_handler);

    // Starts the executable again, detached, with the same arguments (program path
    // excluded). A failure is logged and reported once through p_notify.
    static bool restartDetached(const QString &p_program, const QStringList &p_arguments,
                                const std::function<void(const QString &)> &p_notify);

    int pendingCallCount() const { return m_delayed.size(); }

protected:
    bool event(QEvent *p_event) override;

private slots:
    void onDelayTimeout();

private:
    QMap<QTimer *, std::function<void()>> m_delayed;
};
