// The light project reader against QJsonDocument under libFuzzer: a document the light
// reader takes must be one QJsonDocument takes, and the program read from it must be
// the one QJsonDocument's values give, down to the bytes written from it.
// Run: ASAN_OPTIONS=detect_leaks=0 fuzz_program_lightjson -rss_limit_mb=2048 -timeout=10 CORPUS
//      (QJsonDocument itself leaks on some broken documents; seed it with
//      tests/program/fixtures and tests/canvas/corpus).
#include "lightjson.h"
#include "program.h"
#include "projectformat.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <cstddef>
#include <cstdint>

namespace {

// Blocks without an id of their own in the file get a fresh one on each read.
void maskFreshIds(ProgramStack &p_stack, const QByteArray &p_bytes)
{
    for (ProgramBlock &block : p_stack) {
        if (!p_bytes.contains(block.id.toUtf8()))
            block.id = QStringLiteral("@");
        for (ProgramElement &element : block.elements)
            maskFreshIds(element.blocks, p_bytes);
    }
}

QByteArray masked(Program p_program, const QByteArray &p_bytes)
{
    for (ProgramScript &script : p_program.scripts)
        maskFreshIds(script.blocks, p_bytes);
    return ProjectFormat::write(p_program, QStringLiteral("fuzz"));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    lightjson::Document light;
    if (!light.parse(bytes))
        return 0;
    QJsonParseError error;
    const QJsonDocument qt = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !qt.isObject())
        __builtin_trap();

    Program read;
    Program expected;
    QString readError;
    QString expectedError;
    const bool ok = ProjectFormat::read(bytes, read, &readError);
    const bool expectedOk =
            ProjectFormat::readObject(qt.object(), expected, &expectedError) == ProjectFormat::Accepted;
    if (ok != expectedOk || readError != expectedError)
        __builtin_trap();
    if (ok && masked(read, bytes) != masked(expected, bytes))
        __builtin_trap();
    return 0;
}
