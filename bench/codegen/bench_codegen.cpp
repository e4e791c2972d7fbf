#include "blockcatalog.h"
#include "blockcode.h"
#include "commandlist.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

// A main script of 10,000 blocks: loops holding motor, sensor and display blocks.
ProgramInput bigProgram()
{
    ProgramInput program;
    program.variables = {{QStringLiteral("speed"), QStringLiteral("var_speed")}};
    // Appended: braces around a lone array would copy it under clang.
    QJsonArray main;
    main.append(QJsonArray{QStringLiteral("main"), 0});
    int blocks = 1;
    while (blocks < 10000) {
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

void BM_GenerateC10000(benchmark::State &p_state)
{
    const ProgramInput program = bigProgram();
    blockCode generator;
    for (auto _ : p_state)
        benchmark::DoNotOptimize(generator.genProgram(program));
}
BENCHMARK(BM_GenerateC10000)->Unit(benchmark::kMillisecond);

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
