#include "arglinkage.h"
#include "argvalidator.h"
#include "blockcatalog.h"
#include "blockjson.h"
#include "blockmenus.h"
#include "canvascontext.h"
#include "canvasshell.h"
#include "mainthreadstack.h"
#include "projectio.h"
#include "sceneretirer.h"
#include "scriptprogram.h"
#include "scriptrunner.h"
#include "scriptsnapshot.h"
#include "scriptspane.h"
#include "trtext.h"
#include "zvblockbase.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include "../bigprogram.h"

namespace {

using benchprogram::bigProgram;
using benchprogram::kBlocksPerStack;
using benchprogram::longStack;

// A refused document would otherwise wait in a message box for a click that never comes.
struct QuietShell : CanvasShell
{
    void showCritical(const QString &, const QString &) override {}
};

struct Setup
{
    Setup()
    {
        pane.context().setShell(&shell);
        QStandardPaths::setTestModeEnabled(true);
        TRText::instance()->init();
        ArgValidator::registerAll();
        BlockCatalog::init();
        ArgLinkage::initRegistry();
        registerBlockFactory();
        pane.resize(1200, 800);
        pane.loadProject(bigProgram());
        QCoreApplication::processEvents();
        path = dir.filePath(QStringLiteral("big.zvj"));
        ProjectIO(&pane).saveProjectFile(path, QByteArrayLiteral("{}"));
    }
    QuietShell shell;
    ScriptsPane pane;
    QTemporaryDir dir;
    QString path;
};

Setup *s_setup = nullptr;

Setup &setup()
{
    if (!s_setup)
        s_setup = new Setup();
    return *s_setup;
}

void BM_SaveProject(benchmark::State &p_state)
{
    Setup &s = setup();
    for (auto _ : p_state) {
        const bool ok = ProjectIO(&s.pane).saveProjectFile(s.path, QByteArrayLiteral("{}"));
        benchmark::DoNotOptimize(ok);
    }
    p_state.counters["blocks"] = double(ZVBlockBase::collectAllBlocks(s.pane.scripts()).size());
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);

void BM_LoadProject(benchmark::State &p_state)
{
    Setup &s = setup();
    for (auto _ : p_state) {
        QByteArray program;
        QByteArray actions;
        QString message;
        ProjectIO::readProjectFile(s.path, program, actions, &message);
        const bool ok = s.pane.loadProject(program);
        // The items are polished on the next turn of the event loop, as in the studio.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(ok);
    }
    p_state.counters["blocks"] = double(ZVBlockBase::collectAllBlocks(s.pane.scripts()).size());
}
BENCHMARK(BM_LoadProject)->Unit(benchmark::kMillisecond);

// Opening into a canvas that holds only its start hat, as after "new project".
void BM_LoadIntoEmptyCanvas(benchmark::State &p_state)
{
    Setup &s = setup();
    QByteArray program;
    QByteArray actions;
    QString message;
    ProjectIO::readProjectFile(s.path, program, actions, &message);
    for (auto _ : p_state) {
        p_state.PauseTiming();
        s.pane.clear();
        QCoreApplication::processEvents();
        p_state.ResumeTiming();
        const bool ok = s.pane.loadProject(program);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_LoadIntoEmptyCanvas)->Unit(benchmark::kMillisecond);


// The program of p_state.range(0) blocks, as project bytes.
QByteArray sizedProgram(const benchmark::State &p_state)
{
    return bigProgram(int(p_state.range(0)) / kBlocksPerStack);
}

// Seconds per block at the benchmark's size: "5u" is 5 us.
void perBlock(benchmark::State &p_state)
{
    p_state.counters["per_block"] = benchmark::Counter(
            double(p_state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Opening a project over one of the same size, the view shown: the new items built,
// laid out and painted, and the old program gone from the view, as the user waits
// for it after "open".
void BM_LoadReplacing_target_10ms_min_14ms_median_at_2000_blocks(benchmark::State &p_state)
{
    Setup &s = setup();
    const QByteArray program = sizedProgram(p_state);
    s.pane.show();
    for (auto _ : p_state) {
        p_state.PauseTiming();
        s.pane.loadProject(program);
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
        s.pane.findChild<SceneRetirer *>()->finish();
        p_state.ResumeTiming();
        const bool ok = s.pane.loadProject(program);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(ok);
    }
    p_state.counters["blocks"] = double(ZVBlockBase::collectAllBlocks(s.pane.scripts()).size());
    perBlock(p_state);
    s.pane.clear();
    s.pane.hide();
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}
BENCHMARK(BM_LoadReplacing_target_10ms_min_14ms_median_at_2000_blocks)
        ->ArgName("blocks")->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

// Deleting a program ("new project"): what the user waits for until the canvas
// takes input again. The target is a cost that grows linearly with the blocks and
// stays off that path.
void BM_DeleteProgram_target_linear_off_critical_path(benchmark::State &p_state)
{
    Setup &s = setup();
    const QByteArray program = sizedProgram(p_state);
    for (auto _ : p_state) {
        p_state.PauseTiming();
        s.pane.loadProject(program);
        QCoreApplication::processEvents();
        s.pane.findChild<SceneRetirer *>()->finish();
        p_state.ResumeTiming();
        s.pane.clear();
        QCoreApplication::processEvents();
    }
    perBlock(p_state);
}
BENCHMARK(BM_DeleteProgram_target_linear_off_critical_path)
        ->ArgName("blocks")->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

// The whole of deleting a program: clear(), then the idle turns that delete the
// old items, run one after the other until none is left.
void BM_DeleteProgramAllTurns_target_linear(benchmark::State &p_state)
{
    Setup &s = setup();
    const QByteArray program = sizedProgram(p_state);
    for (auto _ : p_state) {
        p_state.PauseTiming();
        s.pane.loadProject(program);
        QCoreApplication::processEvents();
        s.pane.findChild<SceneRetirer *>()->finish();
        p_state.ResumeTiming();
        s.pane.clear();
        while (s.pane.findChild<SceneRetirer *>()->step())
            QCoreApplication::processEvents();
    }
    perBlock(p_state);
}
BENCHMARK(BM_DeleteProgramAllTurns_target_linear)
        ->ArgName("blocks")->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

// Recording the canvas into the document, as the run start, the palette's task and
// procedure lookups and the variable users do before they read the program.
void BM_RecordProgram(benchmark::State &p_state)
{
    Setup &s = setup();
    s.pane.loadProject(sizedProgram(p_state));
    QCoreApplication::processEvents();
    for (auto _ : p_state) {
        const Program &program = s.pane.document()->program();
        benchmark::DoNotOptimize(program.scripts.size());
    }
    perBlock(p_state);
}
BENCHMARK(BM_RecordProgram)->ArgName("blocks")->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

// One stack of p_state.range(0) blocks saved as a project file, the canvas cleared.
QString longStackFile(benchmark::State &p_state)
{
    Setup &s = setup();
    const QString path = s.dir.filePath(QStringLiteral("long.zvj"));
    ProjectIO::zipProject(path, longStack(int(p_state.range(0))), QByteArrayLiteral("{}"));
    s.pane.clear();
    s.pane.findChild<SceneRetirer *>()->finish();
    return path;
}

// The one-stack program loaded into the canvas; false, the benchmark skipped, when refused.
bool loadLongStack(benchmark::State &p_state)
{
    Setup &s = setup();
    const bool ok = s.pane.loadProject(longStack(int(p_state.range(0))));
    QCoreApplication::processEvents();
    if (!ok)
        p_state.SkipWithError("the project did not open");
    return ok;
}

void clearLongStack()
{
    Setup &s = setup();
    s.pane.clear();
    s.pane.hide();
    s.pane.findChild<SceneRetirer *>()->finish();
    QCoreApplication::processEvents();
}

// Opening a project of one long stack as the window does: the file read, the document
// checked, the items built, laid out and put on the canvas. The cost grows with the
// blocks only. Not painted: the view's painting recurses once per block of a stack.
void BM_OpenLongStack_target_linear(benchmark::State &p_state)
{
    Setup &s = setup();
    const QString path = longStackFile(p_state);
    for (auto _ : p_state) {
        p_state.PauseTiming();
        s.pane.clear();
        QCoreApplication::processEvents();
        s.pane.findChild<SceneRetirer *>()->finish();
        p_state.ResumeTiming();
        QByteArray program;
        QByteArray actions;
        QString message;
        const bool ok = ProjectIO::readProjectFile(path, program, actions, &message) && s.pane.loadProject(program);
        QCoreApplication::processEvents();
        if (!ok) {
            p_state.SkipWithError("the project did not open");
            break;
        }
    }
    p_state.counters["blocks"] = double(ZVBlockBase::collectAllBlocks(s.pane.scripts()).size());
    perBlock(p_state);
    clearLongStack();
}
BENCHMARK(BM_OpenLongStack_target_linear)
        ->ArgName("blocks")->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_SaveLongStack_target_linear(benchmark::State &p_state)
{
    Setup &s = setup();
    const QString path = longStackFile(p_state);
    if (!loadLongStack(p_state)) {
        clearLongStack();
        return;
    }
    for (auto _ : p_state) {
        if (!ProjectIO(&s.pane).saveProjectFile(path, QByteArrayLiteral("{}"))) {
            p_state.SkipWithError("the project was not saved");
            break;
        }
    }
    perBlock(p_state);
    clearLongStack();
}
BENCHMARK(BM_SaveLongStack_target_linear)
        ->ArgName("blocks")->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// What the run button does before the threads start: the canvas recorded into the
// program and the run's own copy built from it.
void BM_RunSnapshotLongStack_target_linear(benchmark::State &p_state)
{
    Setup &s = setup();
    if (!loadLongStack(p_state)) {
        clearLongStack();
        return;
    }
    const QSet<int> hats = ScriptRunner::startHatIds(1);
    for (auto _ : p_state) {
        const auto snapshot = ScriptSnapshot::build(s.pane.document()->program(), hats);
        if (snapshot->tops().isEmpty()) {
            p_state.SkipWithError("the main script was not copied");
            break;
        }
    }
    perBlock(p_state);
    clearLongStack();
}
BENCHMARK(BM_RunSnapshotLongStack_target_linear)
        ->ArgName("blocks")->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// Undoing the delete of a long stack, as the undo key after the stack under the hat was
// deleted from its menu: the stack built again, laid out and put back under the hat. The
// cost grows with the blocks only.
void BM_UndoDeleteLongStack_target_linear(benchmark::State &p_state)
{
    Setup &s = setup();
    if (!loadLongStack(p_state)) {
        clearLongStack();
        return;
    }
    ZVBlockBase *hat = s.pane.startHat();
    ZVBlockBase *below = hat ? hat->nextBlock() : nullptr;
    if (!below) {
        p_state.SkipWithError("the hat has no stack under it");
        clearLongStack();
        return;
    }
    const QString id = below->id();
    BlockMenus(&s.pane, below, nullptr, &s.pane).onBlockMenuChoice(QStringLiteral("k_delete"));
    QCoreApplication::processEvents();
    QUndoStack *history = s.pane.undoStack();
    for (auto _ : p_state) {
        history->undo();
        QCoreApplication::processEvents();
        p_state.PauseTiming();
        const bool back = ZVBlockBase::blockById(id) && hat->nextBlock();
        history->redo();
        QCoreApplication::processEvents();
        p_state.ResumeTiming();
        if (!back) {
            p_state.SkipWithError("the undo did not bring the stack back");
            break;
        }
    }
    p_state.counters["blocks"] = double(p_state.range(0));
    perBlock(p_state);
    clearLongStack();
}
BENCHMARK(BM_UndoDeleteLongStack_target_linear)
        ->ArgName("blocks")->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // As the studio's start-up does: the long stacks need the main thread's stack to grow.
    MainThreadStack::reserve();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    delete s_setup;
    return 0;
}
