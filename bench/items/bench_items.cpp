/*
 * Measures the cost of making block items from catalogue specs: main fills the shared registries
 * once, then each timed pass creates and lays out a fresh set of parentless blocks.
 */
#include "arglinkage.h"
#include "argvalidator.h"
#include "blockcatalog.h"
#include "trtext.h"
#include "zvblock.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

// Builds and lays out 2,000 blocks, cycling through every definition of the
// catalogue: what opening a large program costs in block items.
static void BM_BuildAndLayout2000Blocks(benchmark::State &p_state)
{
    QList<BlockSpec> defs;
    // Entries of three fields or fewer are left out because the loop reads def[0] to def[3];
    // def.mid(4) may be empty.
    for (const BlockSpec &def : BlockSpecTable::specs())
        if (def.size() > 3)
            defs << def;
    for (auto _ : p_state) {
        std::vector<std::unique_ptr<ZVBlock>> blocks;
        blocks.reserve(2000);
        for (int i = 0; i < 2000; ++i) {
            const BlockSpec &def = defs[i % defs.size()];
            blocks.emplace_back(ZVBlock::create(def[0], def[1], BlockCatalog::categoryColor(def[2]), def[3],
                                                def.mid(4), nullptr));
            blocks.back()->fixStackLayout();
        }
        benchmark::DoNotOptimize(blocks.data());
        // Destroying the blocks is kept out of the measured time; without this clear, the vector's
        // destructor would free them with the clock running.
        p_state.PauseTiming();
        blocks.clear();
        p_state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildAndLayout2000Blocks)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Must come before QApplication, which picks its platform plugin while being constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TRText::instance()->init();
    ArgValidator::registerAll();
    BlockCatalog::init();
    ArgLinkage::initRegistry();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
