#include "application.h"
#include "codepreview.h"
#include "mainwindow.h"
#include "projectio.h"
#include "sceneretirer.h"
#include "scriptspane.h"
#include "startup.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include "../bigprogram.h"

namespace {

bool s_servicesBuilt = false;

void buildServices()
{
    if (s_servicesBuilt)
        return;
    startup::setApplicationIdentity();
    startup::initServices();
    s_servicesBuilt = true;
}

} // namespace

// Start-up as main() runs it: services, then the main window shown maximised.
// The services are process-wide and built once, so the first iteration carries
// them; later iterations measure the window alone.
static void BM_StartupToWindowShown(benchmark::State &p_state)
{
    for (auto _ : p_state) {
        buildServices();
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

// Start-up to the first paint of the main window in a fresh process, for the controller
// type of the argument: each sample starts the helper afresh (its cold caches are the
// start-up's). The humanoid controller (20) has a motion editor page the others have not.
static void BM_StartupToFirstPaint_target_300ms(benchmark::State &p_state)
{
    for (auto _ : p_state) {
        QProcess helper;
        helper.start(QStringLiteral(TF_FIRST_PAINT), {QString::number(p_state.range(0))});
        if (!helper.waitForFinished(60000) || helper.exitStatus() != QProcess::NormalExit || helper.exitCode() != 0) {
            p_state.SkipWithError("the helper failed");
            return;
        }
        const QByteArray printed = helper.readAllStandardOutput().trimmed().split('\n').last();
        p_state.SetIterationTime(printed.toDouble() / 1e9);
    }
}
BENCHMARK(BM_StartupToFirstPaint_target_300ms)
        ->ArgName("type")->Arg(1)->Arg(20)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// The open command as the user meets it: from the file dialog's accept of a 2,000-block
// project, over one of the same size, to the window repainted with the code preview
// shown and current and the palette refreshed. Between rounds the previous program's
// items are deleted and the timers the open left are let run, off the clock.
static void BM_OpenCommand_target_60ms_at_2000_blocks(benchmark::State &p_state)
{
    buildServices();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.zvj"));
    if (!ProjectIO::zipProject(path, benchprogram::bigProgram(), ProjectIO::newActionDocument())) {
        p_state.SkipWithError("the project was not written");
        return;
    }
    MainWindow *window = startup::createMainWindow();
    if (!QTest::qWaitForWindowExposed(window)) {
        p_state.SkipWithError("the window was not shown");
        delete window;
        return;
    }
    window->showCodeView(1);
    ProjectCommands::prompts().openFileName = [path] { return path; };
    auto settle = [window] {
        QTest::qWait(150);
        window->page().canvas()->findChild<SceneRetirer *>()->finish();
        QCoreApplication::processEvents();
    };
    window->openScriptFile();
    settle();
    for (auto _ : p_state) {
        p_state.PauseTiming();
        settle();
        p_state.ResumeTiming();
        window->openScriptFile();
        QCoreApplication::processEvents();
    }
    if (window->windowTitle().isEmpty() || window->page().codeView()->text().isEmpty())
        p_state.SkipWithError("the project did not open");
    ProjectCommands::prompts().openFileName = nullptr;
    settle();
    delete window;
    QCoreApplication::processEvents();
}
BENCHMARK(BM_OpenCommand_target_60ms_at_2000_blocks)->Unit(benchmark::kMillisecond);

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
