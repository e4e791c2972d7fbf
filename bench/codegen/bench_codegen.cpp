#include "blockcatalog.h"
#include "blockcode.h"
#include "codeprogram.h"
#include "commandlist.h"
#include "commonhelper.h"
#include "programjson.h"
#include "projectformat.h"

#include <QCoreApplication>
#include <QProcess>

#include <benchmark/benchmark.h>

#include "../bigprogram.h"
#include "codegenprograms.h"

namespace {

using codegenbench::bigProgram;

void perBlock(benchmark::State &p_state)
{
    // Seconds per block: "300n" is 300 ns.
    p_state.counters["per_block"] = benchmark::Counter(
            double(p_state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// From the program model, as the studio generates: each top block is typed, then written out.
void generateFromModel(benchmark::State &p_state)
{
    const Program program = codegenbench::modelOf(bigProgram(int(p_state.range(0))));
    const QVector<ProgramVariable> variables{{QStringLiteral("speed"), QStringLiteral("var_speed")}};
    blockCode generator;
    for (auto _ : p_state)
        benchmark::DoNotOptimize(generator.genProgram(program, variables));
    perBlock(p_state);
}

void BM_GenerateC_target_3ms_at_10k_blocks(benchmark::State &p_state)
{
    generateFromModel(p_state);
}
BENCHMARK(BM_GenerateC_target_3ms_at_10k_blocks)
        ->ArgName("blocks")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same per block at ten times the size: the cost grows with the blocks, no faster.
void BM_GenerateC_target_220ns_per_block_at_100k_blocks(benchmark::State &p_state)
{
    generateFromModel(p_state);
}
BENCHMARK(BM_GenerateC_target_220ns_per_block_at_100k_blocks)
        ->ArgName("blocks")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// From block arrays: each block's values are read out of Qt's JSON first.
void BM_GenerateCFromBlockArrays(benchmark::State &p_state)
{
    const ProgramInput program = bigProgram(int(p_state.range(0)));
    blockCode generator;
    for (auto _ : p_state)
        benchmark::DoNotOptimize(generator.genProgram(program));
    perBlock(p_state);
}
BENCHMARK(BM_GenerateCFromBlockArrays)
        ->ArgName("blocks")->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// From typed blocks already built: the writing alone.
void BM_GenerateCFromTypedBlocks(benchmark::State &p_state)
{
    const ProgramInput input = bigProgram(int(p_state.range(0)));
    const CodeProgram program(input);
    blockCode generator;
    for (auto _ : p_state)
        benchmark::DoNotOptimize(generator.genProgram(program));
    perBlock(p_state);
}
BENCHMARK(BM_GenerateCFromTypedBlocks)
        ->ArgName("blocks")->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One script of p_state.range(0) blocks, as the studio generates from the opened program.
void BM_GenerateCLongStack_target_linear(benchmark::State &p_state)
{
    Program program;
    if (!ProjectFormat::read(benchprogram::longStack(int(p_state.range(0))), program, nullptr)) {
        p_state.SkipWithError("the program did not open");
        return;
    }
    blockCode generator;
    for (auto _ : p_state)
        benchmark::DoNotOptimize(generator.genProgram(program, {}));
    perBlock(p_state);
}
BENCHMARK(BM_GenerateCLongStack_target_linear)
        ->ArgName("blocks")->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The first generation in a process, as the first download after start meets it: each
// sample starts the helper afresh, which times its first generation of the 16-block
// program (or the big one of p_state.range(0) blocks), the time reported, and a second
// one after it (the counter "later"); "page_faults" and "later_page_faults" count the
// pages each of the two touched for the first time.
void BM_FirstGenerateC_target_3ms_in_fresh_process(benchmark::State &p_state)
{
    double later = 0;
    double faults = 0;
    double laterFaults = 0;
    for (auto _ : p_state) {
        QProcess helper;
        helper.start(QStringLiteral(TF_FIRST_GENERATION), {QString::number(p_state.range(0))});
        if (!helper.waitForFinished(60000) || helper.exitStatus() != QProcess::NormalExit || helper.exitCode() != 0) {
            p_state.SkipWithError("the helper failed");
            return;
        }
        const QList<QByteArray> printed = helper.readAllStandardOutput().trimmed().split(' ');
        if (printed.size() != 4) {
            p_state.SkipWithError("the helper printed no times");
            return;
        }
        p_state.SetIterationTime(printed.at(0).toDouble() / 1e9);
        later += printed.at(1).toDouble() / 1e9;
        faults += printed.at(2).toDouble();
        laterFaults += printed.at(3).toDouble();
    }
    p_state.counters["later"] = benchmark::Counter(later, benchmark::Counter::kAvgIterations);
    p_state.counters["page_faults"] = benchmark::Counter(faults, benchmark::Counter::kAvgIterations);
    p_state.counters["later_page_faults"] = benchmark::Counter(laterFaults, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FirstGenerateC_target_3ms_in_fresh_process)
        ->ArgName("blocks")->Arg(16)->Arg(10000)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    BlockCatalog::init();
    CommandList::instance()->setType(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    CommonHelper::destroyInstance();
    return 0;
}
