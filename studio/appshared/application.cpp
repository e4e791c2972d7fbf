/*
 * Brings work from several sources to the GUI thread. File-open events and callables posted by
 * postToMainThread meet in event(), while each runLater call waits in m_delayed under its own
 * QTimer until onDelayTimeout finds it through sender(). The file-open handler is held in one
 * process-wide function object, so it can be set without an Application at hand.
 */
#include "application.h"

#include <QFileOpenEvent>
#include <QProcess>
#include <QTimer>
#include <QtDebug>

namespace {

// Type 1100: a callable to run on the GUI thread.
constexpr int kCallableEventType = 1100;

class CallableEvent : public QEvent
{
public:
    explicit CallableEvent(const std::function<void()> &p_call)
        : QEvent(QEvent::Type(kCallableEventType)), m_call(p_call)
    {
    }
    std::function<void()> m_call;
};

std::function<void(const QString &)> &fileOpenHandler()
{
    static std::function<void(const QString &)> handler;
    return handler;
}

} // namespace

Application::Application(int &p_argc, char **p_argv)
    : QApplication(p_argc, p_argv)
{
}

Application::~Application()
{
    // The timers are children of this object, so the QObject base deletes them; only the waiting
    // callables are dropped here.
    m_delayed.clear();
}

void Application::postToMainThread(const std::function<void()> &p_call)
{
    if (!QCoreApplication::instance())
        return;
    // postEvent takes ownership of the event, which must therefore be on the heap.
    QCoreApplication::postEvent(QCoreApplication::instance(),
                                new CallableEvent(p_call), Qt::NormalEventPriority);
}

void Application::runLater(int p_ms, const std::function<void()> &p_call)
{
    // The cast gives null when the running application object is of another class; the call is
    // then dropped.
    auto *app = qobject_cast<Application *>(QCoreApplication::instance());
    if (!app)
        return;
    auto *timer = new QTimer(app);
    timer->setSingleShot(true);
    timer->setInterval(p_ms);
    connect(timer, &QTimer::timeout, app, &Application::onDelayTimeout);
    app->m_delayed.insert(timer, p_call);
    timer->start();
}

void Application::setFileOpenHandler(const std::function<void(const QString &)> &p_handler)
{
    fileOpenHandler() = p_handler;
}

bool Application::restartDetached(const QString &p_program, const QStringList &p_arguments,
                                  const std::function<void(const QString &)> &p_notify)
{
    if (QProcess::startDetached(p_program, p_arguments))
        return true;
    qWarning() << "restart failed: could not start" << p_program << p_arguments;
    if (p_notify)
        p_notify(QCoreApplication::translate("Application", "软件重启失败,请手动启动"));
    return false;
}

bool Application::event(QEvent *p_event)
{
    if (p_event->type() == QEvent::FileOpen) {
        const QString file = static_cast<QFileOpenEvent *>(p_event)->file();
        if (fileOpenHandler())
            fileOpenHandler()(file);
        return true;
    }
    if (p_event->type() == kCallableEventType) {
        const auto &call = static_cast<CallableEvent *>(p_event)->m_call;
        if (call)
            call();
        return true;
    }
    return QApplication::event(p_event);
}

void Application::onDelayTimeout()
{
    auto *timer = qobject_cast<QTimer *>(sender());
    if (!timer)
        return;
    // The callable is copied and its entry removed before it runs, so it may call runLater itself
    // and pendingCallCount no longer includes it. The timer is still emitting timeout, hence
    // deleteLater instead of delete.
    const auto call = m_delayed.value(timer);
    m_delayed.remove(timer);
    timer->deleteLater();
    if (call)
        call();
}
