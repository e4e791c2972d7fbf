// Editing under libFuzzer: file bytes -> the canvas load, as the open command runs it, then
// what a pupil does next: save, paste the document onto the canvas, delete the pasted stack,
// undo and redo it all. Refusals are fine; crashes, a GUI thread that does not come back or
// an event loop that never comes to rest, a save that cannot be opened again, an undo that
// does not give the program back, and runaway memory are not.
// Run: ASAN_OPTIONS=detect_leaks=0 fuzz_canvas_edit -dict=studio/canvas/fuzz/project.dict
//      -rss_limit_mb=2048 -malloc_limit_mb=2048 -timeout=60 CORPUS
// (libFuzzer's own limits; the watchdog below also aborts a GUI thread stalled in one step.)
#include "fuzzcanvas.h"
#include "blockmenus.h"
#include "canvascontext.h"
#include "clipboard.h"
#include "projectio.h"
#include "sceneretirer.h"
#include "scriptspane.h"
#include "zvblockbase.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QUndoStack>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

ScriptsPane *s_pane = nullptr;

// Seconds one step of an input may keep the GUI thread before the watchdog aborts: far
// above what any accepted document costs under the sanitizer.
constexpr int kStallSeconds = 60;
// Turns of the event loop after a step before it must have nothing left to do.
constexpr int kRestTurns = 1000;

// When the GUI thread started its current step (steady-clock seconds), 0 between steps.
std::atomic<long long> s_stepStart{0};
std::atomic<const char *> s_stepName{""};

long long nowSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void watchdog()
{
    for (;;) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const long long start = s_stepStart.load();
        if (start != 0 && nowSeconds() - start > kStallSeconds) {
            std::fprintf(stderr, "==fuzz_canvas_edit== the GUI thread has not come back from '%s' in %d s\n",
                         s_stepName.load(), kStallSeconds);
            std::abort();
        }
    }
}

// One step on the GUI thread under the watchdog.
template <typename F>
auto step(const char *p_name, F p_work)
{
    s_stepName = p_name;
    s_stepStart = nowSeconds();
    struct Done
    {
        ~Done() { s_stepStart = 0; }
    } done;
    return p_work();
}

void fail(const char *p_what)
{
    std::fprintf(stderr, "==fuzz_canvas_edit== %s\n", p_what);
    std::abort();
}

// Runs the event loop as the window would between two user actions; work that keeps
// posting more work for ever (a GUI at full load that never idles) is a finding.
void settle(const char *p_after)
{
    step(p_after, [] {
        QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
        for (int turn = 0; turn < kRestTurns; ++turn) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (!dispatcher->hasPendingEvents())
                return;
        }
        fail("the event loop keeps posting work and never comes to rest");
    });
}

int blockCount()
{
    return ZVBlockBase::collectAllBlocks(s_pane->scripts()).size();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Every refused input logs a warning; the fuzzer's own output is what matters.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // Never destroyed: the canvas outlives every input, and tearing Qt down in the exit
    // handlers under the shown canvas crashes in Qt's own thread storage.
    new QApplication(*argc, *argv);
    s_pane = makeFuzzCanvas();
    s_pane->resize(1200, 800);
    s_pane->show();
    std::thread(watchdog).detach();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char *>(data), int(size));
    QByteArray program;
    QByteArray actions;
    if (!ProjectIO::readProjectBytes(file, program, actions))
        return 0;
    const bool opened = step("open", [&] { return s_pane->loadProject(program); });
    settle("the turns after opening");
    if (opened) {
        QByteArray saved;
        if (step("save", [&] { return s_pane->saveProject(saved); })) {
            // What the studio wrote it opens again.
            if (!step("reopen", [&] { return s_pane->loadProject(saved); }))
                fail("a saved document was refused on opening");
            settle("the turns after reopening");
        }
        const int blocks = blockCount();
        QUndoStack *history = s_pane->undoStack();
        const int base = history->index();

        ClipBoard::instance()->setData(projectMimeType, QString::fromUtf8(program));
        const QList<ZVBlockBase *> before = s_pane->scripts();
        step("paste", [] { return BlockMenus::pasteBlocks(s_pane, QPointF(300, 300)); });
        settle("the turns after pasting");
        ZVBlockBase *pasted = nullptr;
        for (ZVBlockBase *top : s_pane->scripts())
            if (!before.contains(top))
                pasted = top;
        if (pasted) {
            step("delete", [&] {
                BlockMenus menus(s_pane, pasted, nullptr, s_pane);
                menus.onBlockMenuChoice(QStringLiteral("k_delete"));
                return 0;
            });
            settle("the turns after deleting");
        }
        const int done = history->index();
        step("undo", [&] {
            while (history->index() > base)
                history->undo();
            return 0;
        });
        settle("the turns after undoing");
        if (blockCount() != blocks)
            fail("undoing the paste and the delete did not give the program back");
        step("redo", [&] {
            while (history->index() < done)
                history->redo();
            return 0;
        });
        settle("the turns after redoing");
        step("undo again", [&] {
            while (history->index() > base)
                history->undo();
            return 0;
        });
        settle("the turns after undoing again");
        if (blockCount() != blocks)
            fail("undoing after a redo did not give the program back");
    }
    step("clear", [] {
        s_pane->clear();
        s_pane->findChild<SceneRetirer *>()->finish();
        return 0;
    });
    settle("the turns after clearing");
    return 0;
}
