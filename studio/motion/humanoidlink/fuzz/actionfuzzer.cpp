// Action readers under libFuzzer: "action.json" bytes -> the action model, written again and
// read back to the same bytes, then the motion image and every step's payloads (the editors' and the humanoid robot's).
// Refusals are fine; crashes, undefined conversions of a file's numbers and hangs are not.
// Run: ASAN_OPTIONS=detect_leaks=0 fuzz_action -rss_limit_mb=2048 -timeout=10 CORPUS
#include "actionchannel.h"
#include "actionmodel.h"
#include "actionwriter.h"
#include "robotlink.h"
#include "trtext.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    static QCoreApplication app(*argc, *argv);
    TRText::instance()->init();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    actions::ActionModel model;
    if (!model.read(bytes))
        return 0;
    QByteArray written;
    model.write(written);
    actions::ActionModel again;
    if (!again.read(written))
        __builtin_trap();
    QByteArray rewritten;
    again.write(rewritten);
    if (rewritten != written)
        __builtin_trap();

    QByteArray image;
    actions::ActionWriter(&model).write(image);
    if (image.size() != actions::ActionWriter::kImageSize + actions::ActionWriter::kTrailerSize)
        __builtin_trap();
    for (const actions::ActionModel::ActionPage_t *page : qAsConst(model.pages)) {
        for (const actions::ActionModel::ActionStep_t &step : page->steps) {
            // Type 20 sends the batch frame, every other type the step record.
            actions::ActionChannel::stepPayload(step, 20);
            actions::ActionChannel::stepPayload(step, 19);
            humanoid::batchServePayload(step, QMap<int, bool>{{1, true}});
            humanoid::stepPayload(step);
        }
    }
    return 0;
}
