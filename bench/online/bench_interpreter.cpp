#include "blecommthread.h"
#include "fileappender.h"
#include "logger.h"
#include "primitivetable.h"
#include "scriptprogram.h"

#include <benchmark/benchmark.h>

#include <QLoggingCategory>
#include <QTemporaryDir>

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

constexpr int kSide = 300;

// Builds blocks of one program: a reporter, an operator of two arguments, a literal.
struct ProgramBuilder
{
    std::shared_ptr<ScriptProgram> program =
        std::make_shared<ScriptProgram>([](const QString &) { return QStringList(); });

    ScriptBlock *block(int p_id, const QString &p_spec = QString())
    {
        return program->newBlock(QStringLiteral("op%1").arg(p_id), p_id, p_spec);
    }
    ScriptBlock *number(ScriptBlock *p_block, int p_value)
    {
        program->addLiteral(p_block, QStringLiteral("n"), QString::number(p_value));
        return p_block;
    }
    ScriptBlock *reporter(ScriptBlock *p_block, const ScriptBlock *p_reporter)
    {
        program->addReporter(p_block, p_reporter, QStringLiteral("%n"));
        return p_block;
    }
    ScriptBlock *op(int p_id, const ScriptBlock *p_left, const ScriptBlock *p_right)
    {
        return reporter(reporter(block(p_id), p_left), p_right);
    }
    ScriptBlock *op(int p_id, const ScriptBlock *p_left, int p_right)
    {
        return number(reporter(block(p_id), p_left), p_right);
    }
    ScriptBlock *variable(const QString &p_name) { return block(800, p_name); }
    ScriptBlock *store(int p_id, const QString &p_name, const ScriptBlock *p_value)
    {
        ScriptBlock *store = block(p_id);
        program->addLiteral(store, QStringLiteral("m"), p_name, QStringLiteral("var"));
        return reporter(store, p_value);
    }
    ScriptBlock *store(int p_id, const QString &p_name, int p_value)
    {
        ScriptBlock *store = block(p_id);
        program->addLiteral(store, QStringLiteral("m"), p_name, QStringLiteral("var"));
        return number(store, p_value);
    }
};

// main: i = 0; repeat 300 { j = 0; repeat 300 { if (i * 300 + j) mod 3 = 0 then a += j mod 7
// else b += 1; step (i + j); j += 1 }; i += 1 }, where step n: c += n mod 5; d = (d + n * 2) mod 1000.
std::shared_ptr<ScriptProgram> realisticProgram(ScriptBlock *&p_main)
{
    ProgramBuilder b;
    ScriptBlock *ifElse = b.block(306);
    b.program->addReporter(
        ifElse,
        b.op(510, b.op(517, b.op(504, b.op(506, b.variable("i"), kSide), b.variable("j")), 3), 0),
        QStringLiteral("%b"));
    ifElse->subStack1 = b.store(802, "a", b.op(517, b.variable("j"), 7));
    ifElse->subStack2 = b.store(802, "b", 1);
    ScriptBlock *call = b.reporter(b.block(1, QStringLiteral("step %n")), b.op(504, b.variable("i"), b.variable("j")));
    ifElse->next = call;
    call->next = b.store(802, "j", 1);
    ScriptBlock *inner = b.number(b.block(301), kSide);
    inner->subStack1 = ifElse;
    ScriptBlock *outerBody = b.store(801, "j", 0);
    outerBody->next = inner;
    inner->next = b.store(802, "i", 1);
    ScriptBlock *outer = b.number(b.block(301), kSide);
    outer->subStack1 = outerBody;
    p_main = b.store(801, "i", 0);
    p_main->next = outer;
    ScriptBlock *hat = b.program->newBlock(QStringLiteral("main"), 0);
    hat->next = p_main;
    b.program->addTop(hat);

    ScriptBlock *definition = b.program->newBlock(QStringLiteral("procDef"), -1, QStringLiteral("step %n"));
    definition->paramNames = QStringList{QStringLiteral("n")};
    ScriptBlock *addC = b.store(802, "c", b.op(517, b.block(2, QStringLiteral("n")), 5));
    addC->next = b.store(801, "d", b.op(517, b.op(504, b.variable("d"), b.op(506, b.block(2, QStringLiteral("n")), 2)), 1000));
    definition->next = addC;
    b.program->addTop(definition);
    b.program->markSoleWriters();
    return b.program;
}

void BM_RealisticProgram_target_15ms(benchmark::State &p_state)
{
    ScriptBlock *main = nullptr;
    const auto program = realisticProgram(main);
    // Procedure calls and parameters are rows of the primitive table.
    primitives::initPrimitives();
    bleCommThread thread;
    thread.useProgram(program);
    for (auto _ : p_state) {
        bleCommThread::resetGlobals();
        thread.runBlocks(main);
    }
    // The same program in plain C++: the run must end with the same values.
    int a = 0, b = 0, c = 0, d = 0;
    for (int i = 0; i < kSide; ++i) {
        for (int j = 0; j < kSide; ++j) {
            if ((i * kSide + j) % 3 == 0)
                a += j % 7;
            else
                b += 1;
            c += (i + j) % 5;
            d = (d + (i + j) * 2) % 1000;
        }
    }
    const float expected[] = {float(kSide), float(kSide), float(a), float(b), float(c), float(d)};
    const char *names[] = {"i", "j", "a", "b", "c", "d"};
    for (int index = 0; index < 6; ++index) {
        if (bleCommThread::variable(QLatin1String(names[index])) != expected[index])
            p_state.SkipWithError("the program ended with other values");
    }
}

constexpr int kMathRounds = 100000;

// main: repeat 100,000 { set y to (x * x) } or { set y to (sqrt of x) }: the math block
// against an operator of the same shape, with debug lines dropped by the logging rules.
std::shared_ptr<ScriptProgram> oneReporterLoop(bool p_math, ScriptBlock *&p_repeat)
{
    static const QStringList mathOptions = {"k_abs",  "k_floor", "k_ceiling", "k_sqrt", "k_sin",
                                            "k_cos",  "k_tan",   "k_asin",    "k_acos", "k_atan",
                                            "k_ln",   "k_log",   "k_exp",     "k_pow10"};
    auto program = std::make_shared<ScriptProgram>([](const QString &p_menu) {
        return p_menu == QLatin1String("mathOp") ? mathOptions : QStringList();
    });
    ScriptBlock *x = program->newBlock(QStringLiteral("readVariable"), 800, QStringLiteral("x"));
    ScriptBlock *value = nullptr;
    if (p_math) {
        value = program->newBlock(QStringLiteral("math_mathOp"), 519);
        program->addLiteral(value, QStringLiteral("m"), QStringLiteral("k_sqrt"), QStringLiteral("mathOp"));
        program->addReporter(value, x, QStringLiteral("%n"));
    } else {
        value = program->newBlock(QStringLiteral("*"), 506);
        program->addReporter(value, x, QStringLiteral("%n"));
        program->addReporter(value, x, QStringLiteral("%n"));
    }
    ScriptBlock *store = program->newBlock(QStringLiteral("setVar:to:"), 801);
    program->addLiteral(store, QStringLiteral("m"), QStringLiteral("y"), QStringLiteral("var"));
    program->addReporter(store, value, QStringLiteral("%n"));
    p_repeat = program->newBlock(QStringLiteral("controlFor"), 301);
    program->addLiteral(p_repeat, QStringLiteral("n"), QString::number(kMathRounds));
    p_repeat->subStack1 = store;
    ScriptBlock *hat = program->newBlock(QStringLiteral("main"), 0);
    hat->next = p_repeat;
    program->addTop(hat);
    program->markSoleWriters();
    return program;
}

// The log as the studio sets it up without a "loglevel": one file appender at "info".
void useDefaultLog()
{
    static QTemporaryDir folder;
    static bool added = false;
    if (added)
        return;
    added = true;
    auto *appender = new FileAppender(folder.filePath(QStringLiteral("tessera-log.txt")));
    appender->setThreshold(QStringLiteral("info"));
    Logger::instance()->addAppender(appender);
}

void runOneReporterLoop(benchmark::State &p_state, bool p_math, bool p_byRules = true)
{
    ScriptBlock *repeat = nullptr;
    const auto program = oneReporterLoop(p_math, repeat);
    bleCommThread thread;
    thread.useProgram(program);
    if (p_byRules)
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    else
        useDefaultLog();
    VariableStore::Slot *x = VariableStore::shared().slot(QStringLiteral("x"));
    for (auto _ : p_state) {
        bleCommThread::resetGlobals();
        VariableStore::store(*x, 16.0f);
        thread.runBlocks(repeat);
    }
    QLoggingCategory::setFilterRules(QString());
    if (bleCommThread::variable(QStringLiteral("y")) != (p_math ? 4.0f : 256.0f))
        p_state.SkipWithError("the loop ended with another value");
    p_state.counters["per_round"] = benchmark::Counter(double(kMathRounds) * double(p_state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The reference for the row below: the same loop with an operator.
void BM_MultiplyLoop(benchmark::State &p_state)
{
    runOneReporterLoop(p_state, false);
}

// The math block writes a debug line on every evaluation; dropped by the rules, it must cost nothing.
void BM_MathBlockLoop_debug_dropped_target_2x_multiply(benchmark::State &p_state)
{
    runOneReporterLoop(p_state, true);
}

// The same with the studio's default log level and no rules: the line is below the file's threshold.
void BM_MathBlockLoop_default_log_level_target_2x_multiply(benchmark::State &p_state)
{
    runOneReporterLoop(p_state, true, false);
}

}  // namespace

BENCHMARK(BM_CountingLoop_target_10ns_per_round)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK(BM_RealisticProgram_target_15ms)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK(BM_MultiplyLoop)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MathBlockLoop_debug_dropped_target_2x_multiply)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MathBlockLoop_default_log_level_target_2x_multiply)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
