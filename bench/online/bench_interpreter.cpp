#include "blecommthread.h"
#include "scriptprogram.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kRounds = 1000000;

// main: repeat 1,000,000 { change "x" by 1 }: interpreter and variable store only, no robot.
std::shared_ptr<ScriptProgram> countingProgram(ScriptBlock *&p_repeat)
{
    auto program = std::make_shared<ScriptProgram>([](const QString &) { return QStringList(); });
    p_repeat = program->newBlock(QStringLiteral("controlFor"), 301);
    program->addLiteral(p_repeat, QStringLiteral("n"), QString::number(kRounds));
    ScriptBlock *change = program->newBlock(QStringLiteral("changeVar:by:"), 802);
    program->addLiteral(change, QStringLiteral("m"), QStringLiteral("x"), QStringLiteral("var"));
    program->addLiteral(change, QStringLiteral("n"), QStringLiteral("1"));
    p_repeat->subStack1 = change;
    // The loop as a main script's body: the snapshot marks "x" as written by this script alone.
    ScriptBlock *hat = program->newBlock(QStringLiteral("main"), 0);
    hat->next = p_repeat;
    program->addTop(hat);
    program->markSoleWriters();
    return program;
}

void BM_CountingLoop_target_10ns_per_round(benchmark::State &p_state)
{
    ScriptBlock *repeat = nullptr;
    const auto program = countingProgram(repeat);
    bleCommThread thread;
    thread.useProgram(program);
    for (auto _ : p_state) {
        bleCommThread::resetGlobals();
        thread.runBlocks(repeat);
    }
    if (bleCommThread::variable(QStringLiteral("x")) != float(kRounds))
        p_state.SkipWithError("the loop did not count to the end");
    // One repeat block plus a million change blocks per pass.
    p_state.counters["blocks_per_second"] =
        benchmark::Counter(double(kRounds + 1) * double(p_state.iterations()), benchmark::Counter::kIsRate);
    // Seconds per round: "10n" is 10 ns.
    p_state.counters["per_round"] = benchmark::Counter(double(kRounds) * double(p_state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_CountingLoop_target_10ns_per_round)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
