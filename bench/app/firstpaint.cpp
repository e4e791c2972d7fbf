#include "application.h"
#include "commandlist.h"
#include "commonhelper.h"
#include "mainwindow.h"
#include "startup.h"

#include <QElapsedTimer>
#include <QEvent>

#include <cstdio>

// Started afresh by bench_app for each sample: the studio's start-up as main() runs it,
// for the controller type given as the one argument, timed from the start of main until
// the main window's first paint has been handled. Prints the time in nanoseconds.
namespace {

class FirstPaint : public QObject
{
public:
    bool seen = false;

protected:
    bool eventFilter(QObject *p_watched, QEvent *p_event) override
    {
        if (p_event->type() == QEvent::Paint)
            seen = true;
        return QObject::eventFilter(p_watched, p_event);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer timer;
    timer.start();
    const int type = argc > 1 ? QByteArray(argv[1]).toInt() : 1;
    auto *app = new Application(argc, argv);
    startup::setApplicationIdentity();
    startup::initServices();
    // As a configuration naming the type would have it.
    CommonHelper::instance()->setControllerType(type, false);
    CommandList::instance()->setType(type);

    FirstPaint watch;
    app->installEventFilter(&watch);
    MainWindow *window = startup::createMainWindow();
    while (!watch.seen)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The rest of the paint that saw its first widget.
    QCoreApplication::processEvents();
    const qint64 elapsed = timer.nsecsElapsed();
    app->removeEventFilter(&watch);

    delete window;
    startup::releaseServices();
    delete app;
    std::printf("%lld\n", static_cast<long long>(elapsed));
    return 0;
}
