// Project reader under libFuzzer: file bytes -> archive or bare document -> the canvas load,
// as the open command runs it. Refusals are fine; crashes, hangs and runaway memory are not.
// Run: ASAN_OPTIONS=detect_leaks=0 fuzz_canvas_project -dict=studio/canvas/fuzz/project.dict
//      -rss_limit_mb=2048 -timeout=10 CORPUS (the exit-time leak report lists Qt's font
// caches and the start-up tables; -detect_leaks=1 checks each input on its own).
#include "fuzzcanvas.h"
#include "canvascontext.h"
#include "projectio.h"
#include "scriptspane.h"

#include <QApplication>

#include <cstddef>
#include <cstdint>

namespace {

ScriptsPane *s_pane = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Every refused input logs a warning; the fuzzer's own output is what matters.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    static QApplication app(*argc, *argv);
    s_pane = makeFuzzCanvas();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char *>(data), int(size));
    QByteArray program;
    QByteArray actions;
    if (!ProjectIO::readProjectBytes(file, program, actions))
        return 0;
    if (actions.size() > ProjectIO::kMaxEntrySize || program.size() > ProjectIO::kMaxEntrySize)
        __builtin_trap();
    s_pane->loadProject(program);
    QByteArray saved;
    s_pane->saveProject(saved);
    s_pane->clear();
    // What the event loop would do between two opens: queued work and deferred deletes.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
