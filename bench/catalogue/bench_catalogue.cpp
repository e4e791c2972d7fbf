/*
 * Times building the block tables from the rows of kBlockIdRows, and then looking up each opcode
 * in them. The first benchmark repeats the whole build in each iteration; the second builds once
 * before its loop and times the lookups alone. Both initialise the texts before the loop, so that
 * cost stays out of the results.
 */
#include "argvalidator.h"
#include "blockcatalog.h"
#include "blockidrows.h"
#include "trtext.h"

#include <QCoreApplication>
#include <QHash>
#include <QMap>
#include <QStringList>

#include <benchmark/benchmark.h>

// Everything the block vocabulary builds at start-up: the id table, the argument
// rules, the block definitions and the catalogue's own tables.
static void BM_BuildStartupTables(benchmark::State &p_state)
{
    TRText::instance()->init();
    for (auto _ : p_state) {
        QMap<int, QString> opcodes;
        QHash<QString, int> ids;
        for (int i = 0; i < kBlockIdRowCount; ++i) {
            const QString opcode = QString::fromUtf8(kBlockIdRows[i].opcode);
            // insert() replaces an existing entry, so of two rows with the same key the later one
            // stays.
            opcodes.insert(kBlockIdRows[i].id, opcode);
            ids.insert(opcode, kBlockIdRows[i].id);
        }
        benchmark::DoNotOptimize(opcodes);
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

        // Cleanup comes between one registerAll() and the next, with the clock stopped.
        p_state.PauseTiming();
        ArgValidator::cleanup();
        p_state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildStartupTables)->Unit(benchmark::kMillisecond);

// What code generation and the canvas do per block: id and definition of an opcode.
static void BM_LookUpEveryOpcode(benchmark::State &p_state)
{
    TRText::instance()->init();
    ArgValidator::registerAll();
    BlockCatalog::init();
    QStringList opcodes;
    for (int i = 0; i < kBlockIdRowCount; ++i)
        opcodes << QString::fromUtf8(kBlockIdRows[i].opcode);
    for (auto _ : p_state) {
        // The const view keeps the loop from detaching the list inside the timed part.
        for (const QString &opcode : qAsConst(opcodes)) {
            benchmark::DoNotOptimize(blockId(opcode));
            benchmark::DoNotOptimize(BlockCatalog::specOf(opcode));
        }
    }
    // An item is one opcode, looked up both ways: 1,000 iterations over 200 opcodes would report
    // 200,000 items, while the time shown is for a whole pass.
    p_state.SetItemsProcessed(p_state.iterations() * opcodes.size());
}
BENCHMARK(BM_LookUpEveryOpcode)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
