#include "programdocument.h"

#include <benchmark/benchmark.h>

#include "../bigprogram.h"

namespace {

// Opening a project into the document the views follow: the program, its variables
// and the reset its views would rebuild from; no items.
void BM_OpenIntoDocument(benchmark::State &p_state)
{
    const QByteArray bytes = benchprogram::bigProgram();
    ProgramDocument document;
    for (auto _ : p_state) {
        const bool ok = document.open(bytes, nullptr);
        benchmark::DoNotOptimize(ok);
        if (!ok || document.program().blockCount() != benchprogram::kStacks * benchprogram::kBlocksPerStack)
            p_state.SkipWithError("the program did not open whole");
    }
    p_state.SetLabel("2,000 blocks, target < 10 ms");
}
BENCHMARK(BM_OpenIntoDocument)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
