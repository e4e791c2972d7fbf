// Comment readers under libFuzzer: a comment's array form as projects, the clipboard and the
// undo commands hold it, read by the note item and by the project format, then written again.
// Whatever the numbers, what is written is read back to the same array.
// Run: ASAN_OPTIONS=detect_leaks=0 fuzz_items_comment -rss_limit_mb=2048 -timeout=10 CORPUS
#include "program.h"
#include "projectformat.h"
#include "tesseracomment.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));

    std::unique_ptr<TesseraComment> comment(TesseraComment::fromJsonText(QString::fromUtf8(bytes)));
    const QString written = comment->toJsonText();
    comment->setExpanded(!comment->isExpanded());
    comment->setExpanded(!comment->isExpanded());
    std::unique_ptr<TesseraComment> again(TesseraComment::fromJsonText(written));
    if (again->toJsonText() != written)
        __builtin_trap();

    // The same array as a project's comment entry (its id first, as version 3 writes it).
    const QByteArray document = R"({"Version":"3","scriptComments":[)" + bytes + "]}";
    Program program;
    if (ProjectFormat::read(document, program, nullptr)) {
        const QByteArray saved = ProjectFormat::write(program, QStringLiteral("fuzz"));
        Program reread;
        if (!ProjectFormat::read(saved, reread, nullptr)
            || ProjectFormat::write(reread, QStringLiteral("fuzz")) != saved)
            __builtin_trap();
    }
    return 0;
}
