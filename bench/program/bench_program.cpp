/*
 * Times opening and writing a generated project document without any canvas items. The document's
 * bytes are built once and shared by both benchmarks.
 */
#include "program.h"
#include "projectformat.h"


#include <benchmark/benchmark.h>

#include "../bigprogram.h"

namespace {

using benchprogram::bigProgram;
using benchprogram::kBlocksPerStack;
using benchprogram::kStacks;

const QByteArray &document()
{
    // Built on the first call and kept, so later iterations read the same bytes without generating
    // them again.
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
        // A read that reports success but yields fewer blocks would look fast, so the count is
        // checked too.
        if (!ok || program.blockCount() != kStacks * kBlocksPerStack)
            p_state.SkipWithError("the program did not open whole");
    }
    p_state.SetLabel("2,000 blocks, target < 10 ms");
}
BENCHMARK(BM_OpenIntoProgram)->Unit(benchmark::kMillisecond);

void BM_WriteProgram(benchmark::State &p_state)
{
    // Loaded once outside the loop: only the write is timed.
    Program program;
    ProjectFormat::read(document(), program, nullptr);
    for (auto _ : p_state)
        benchmark::DoNotOptimize(ProjectFormat::write(program, QStringLiteral("app")));
}
BENCHMARK(BM_WriteProgram)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
