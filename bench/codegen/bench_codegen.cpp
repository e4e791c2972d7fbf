#include "blockcatalog.h"
#include "blockcode.h"
#include "codeprogram.h"
#include "commandlist.h"
#include "programjson.h"
#include "projectformat.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include "../bigprogram.h"

namespace {

// A main script of about p_blocks blocks: loops holding motor, sensor and display blocks.
ProgramInput bigProgram(int p_blocks)
{
    ProgramInput program;
    program.variables = {{QStringLiteral("speed"), QStringLiteral("var_speed")}};
    // Appended: braces around a lone array would copy it under clang.
    QJsonArray main;
    main.append(QJsonArray{QStringLiteral("main"), 0});
    int blocks = 1;
    while (blocks < p_blocks) {
        const QJsonArray body{
            QJsonArray{QStringLiteral("actionMotor"), 100, QStringLiteral("A"),
                       QJsonArray{QStringLiteral("readVariable"), 800, QStringLiteral("speed")}},
            QJsonArray{QStringLiteral("setVar:to:"), 801, QStringLiteral("speed"),
                       QJsonArray{QStringLiteral("sensorLight"), 200, QStringLiteral("1")}},
            QJsonArray{QStringLiteral("actionDisplay"), 105, QStringLiteral("k_line1"), QStringLiteral("hi")},
            QJsonArray{QStringLiteral("controlWait"), 305, QStringLiteral("0.5")},
        };
        main.append(QJsonArray{QStringLiteral("controlFor"), 301, QStringLiteral("3"), body});
        blocks += 7;
    }
    program.scripts.append({main, QPointF()});
    return program;
}

void perBlock(benchmark::State &p_state)
{
    // Seconds per block: "300n" is 300 ns.
    p_state.counters["per_block"] = benchmark::Counter(
            double(p_state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// From the program model, as the studio generates: the typed blocks are built, then written out.
void BM_GenerateC_target_3ms_at_10k_blocks(benchmark::State &p_state)
{
    const ProgramInput input = bigProgram(int(p_state.range(0)));
    Program program;
    for (const ScriptInput &script : input.scripts)
        program.scripts.append({script.position, ProgramJson::readStack(script.blocks, 3)});
    const QVector<ProgramVariable> variables{{QStringLiteral("speed"), QStringLiteral("var_speed")}};
    blockCode generator;
    for (auto _ : p_state)
        benchmark::DoNotOptimize(generator.genProgram(program, variables));
    perBlock(p_state);
}
BENCHMARK(BM_GenerateC_target_3ms_at_10k_blocks)
        ->ArgName("blocks")->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    BlockCatalog::init();
    CommandList::instance()->setType(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
