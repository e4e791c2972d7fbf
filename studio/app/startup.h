#pragma once

#include <QStringList>

#include <functional>

class MainWindow;

// The studio's start-up and shut-down in their fixed order; main() and the
// start-up benchmark run the same steps.
namespace startup {

// Application name and version (step 3 of start-up).
void setApplicationIdentity();
// Command line, configuration, profile, logging, controller type, translations,
// style, catalogue and the process-wide services, up to the palette lists.
void initServices();
// The main window, shown maximised.
MainWindow *createMainWindow();
// Posts a file-open event for the first command-line argument when it names a file.
bool postCommandLineFile(const QStringList &p_arguments);
// After the event loop: exit code 100 starts the studio again; the process result.
// A failed start is logged and reported once through p_notify.
int finishRun(int p_loopResult, const QString &p_program, const QStringList &p_arguments,
              const std::function<void(const QString &)> &p_notify);
// Releases the services in their fixed order.
void releaseServices();

} // namespace startup
