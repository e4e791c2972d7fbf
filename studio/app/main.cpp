#include "application.h"
#include "mainthreadstack.h"
#include "mainwindow.h"
#include "startup.h"

#include <QMessageBox>
#include <QTime>

int main(int argc, char *argv[])
{
    // Before any window: the canvas shows stacks as deep as this stack lets it.
    MainThreadStack::reserve();
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    qsrand(uint(QTime(0, 0).secsTo(QTime::currentTime())));
    QT_WARNING_POP

    auto *app = new Application(argc, argv);
    startup::setApplicationIdentity();
    startup::initServices();

    MainWindow *window = startup::createMainWindow();
    const QStringList arguments = QCoreApplication::arguments();
    startup::postCommandLineFile(arguments);

    const int loopResult = app->exec();
    const int result = startup::finishRun(loopResult, QCoreApplication::applicationFilePath(), arguments,
                                          [](const QString &p_text) {
                                              QMessageBox::warning(nullptr, QCoreApplication::applicationName(),
                                                                   p_text);
                                          });
    // The window goes before the services: its destructor closes the serial port,
    // which lives on the profile's worker thread.
    delete window;
    startup::releaseServices();
    delete app;
    return result;
}
