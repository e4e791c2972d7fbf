// Project reader under libFuzzer: file bytes -> archive or bare document -> the canvas load,
// as the open command runs it. Refusals are fine; crashes, hangs and runaway memory are not.
#include "arglinkage.h"
#include "argvalidator.h"
#include "blockcatalog.h"
#include "blockjson.h"
#include "canvasservices.h"
#include "projectio.h"
#include "scriptspane.h"
#include "trtext.h"

#include <QApplication>
#include <QStandardPaths>

#include <cstddef>
#include <cstdint>

namespace {

ScriptsPane *s_pane = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    QStandardPaths::setTestModeEnabled(true);
    TRText::instance()->init();
    ArgValidator::registerAll();
    BlockCatalog::init();
    ArgLinkage::initRegistry();
    registerBlockFactory();
    // A refusal would otherwise open a modal message box.
    CanvasServices::instance().showCritical = [](const QString &, const QString &) {};
    s_pane = new ScriptsPane();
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
