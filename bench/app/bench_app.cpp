#include "application.h"
#include "mainwindow.h"
#include "startup.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

// Start-up as main() runs it: services, then the main window shown maximised.
// The services are process-wide and built once, so the first iteration carries
// them; later iterations measure the window alone.
static void BM_StartupToWindowShown(benchmark::State &p_state)
{
    static bool servicesBuilt = false;
    for (auto _ : p_state) {
        if (!servicesBuilt) {
            startup::setApplicationIdentity();
            startup::initServices();
            servicesBuilt = true;
        }
        MainWindow *window = startup::createMainWindow();
        benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(window));
        p_state.PauseTiming();
        delete window;
        QCoreApplication::processEvents();
        p_state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToWindowShown)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupToWindowShown)->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    startup::releaseServices();
    return 0;
}
