#include "program.h"
#include "projectformat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include <benchmark/benchmark.h>

namespace {

constexpr int kStacks = 100;
constexpr int kBlocksPerStack = 20; // 2,000 blocks, every fourth holding a reporter

QString newId()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

// The same program the canvas benchmark opens.
QByteArray bigProgram()
{
    QJsonArray scripts;
    for (int s = 0; s < kStacks; ++s) {
        QJsonArray stack;
        for (int b = 0; b < kBlocksPerStack; b += 4) {
            stack.append(QJsonArray{"controlWait", newId(), QJsonArray{"+", newId(), "1", "2"}});
            stack.append(QJsonArray{"controlWait", newId(), "0.5"});
            stack.append(QJsonArray{"controlFor", newId(), "3", QJsonArray()});
        }
        scripts.append(QJsonArray{40 + (s % 10) * 400, 40 + (s / 10) * 900, stack});
    }
    const QJsonObject document{{"Version", "3"}, {"Edition", "standard"}, {"Scripts", scripts}};
    return QJsonDocument(document).toJson();
}

const QByteArray &document()
{
    static const QByteArray bytes = bigProgram();
    return bytes;
}

// Document bytes into the program, no items: what opening a project costs below the canvas.
void BM_OpenIntoProgram(benchmark::State &p_state)
{
    for (auto _ : p_state) {
        Program program;
        const bool ok = ProjectFormat::read(document(), program, nullptr);
        benchmark::DoNotOptimize(ok);
        if (!ok || program.blockCount() != kStacks * kBlocksPerStack)
            p_state.SkipWithError("the program did not open whole");
    }
    p_state.SetLabel("2,000 blocks");
}
BENCHMARK(BM_OpenIntoProgram)->Unit(benchmark::kMillisecond);

void BM_WriteProgram(benchmark::State &p_state)
{
    Program program;
    ProjectFormat::read(document(), program, nullptr);
    for (auto _ : p_state)
        benchmark::DoNotOptimize(ProjectFormat::write(program, QStringLiteral("app")));
}
BENCHMARK(BM_WriteProgram)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
