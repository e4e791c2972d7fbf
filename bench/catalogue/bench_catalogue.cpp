#include "argvalidator.h"
#include "blockcatalog.h"
#include "blockidrows.h"
#include "trtext.h"

#include <QCoreApplication>
#include <QMap>

#include <benchmark/benchmark.h>

// Everything the block vocabulary builds at start-up: the id table, the argument
// rules, the block definitions and the catalogue's own tables.
static void BM_BuildStartupTables(benchmark::State &p_state)
{
    TRText::instance()->init();
    for (auto _ : p_state) {
        QMap<int, QString> ids;
        for (int i = 0; i < kBlockIdRowCount; ++i)
            ids.insert(kBlockIdRows[i].id, QString::fromUtf8(kBlockIdRows[i].opcode));
        benchmark::DoNotOptimize(ids);

        ArgValidator::registerAll();

        QList<BlockSpec> specs;
        BlockCatalog::buildSpecs(specs);
        benchmark::DoNotOptimize(specs);
        BlockCatalog::buildMenus();
        BlockCatalog::buildArgHints();
        BlockCatalog::buildCategoryTable();
        BlockCatalog::buildIconMap();
        BlockCatalog::buildRanges();
        BlockCatalog::buildLedColorNames();

        p_state.PauseTiming();
        ArgValidator::cleanup();
        p_state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildStartupTables)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
