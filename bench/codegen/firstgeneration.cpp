#include "blockcatalog.h"
#include "blockcode.h"
#include "commandlist.h"
#include "commonhelper.h"
#include "trtext.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

#include <sys/resource.h>

#include "codegenprograms.h"

// Started afresh by bench_codegen for each sample: sets up what the studio has set up
// before its first download, then times the first C generation in this process and a
// second one after it, each with a generator of its own as a download makes. The one
// argument is the program: 16 for the small one, else the big one of that many blocks.
// Prints the two times in nanoseconds, then the page faults of each generation: what
// the first one pays more is mostly memory it is the first to touch.
namespace {

long pageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TRText::instance()->init();
    BlockCatalog::init();
    CommandList::instance()->setType(1);

    const int blocks = argc > 1 ? QByteArray(argv[1]).toInt() : 16;
    const ProgramInput input = blocks == 16 ? codegenbench::smallProgram() : codegenbench::bigProgram(blocks);
    const Program program = codegenbench::modelOf(input);
    QVector<ProgramVariable> variables;
    for (const GlobalVariable &variable : input.variables)
        variables.append({variable.name, variable.cName});

    qint64 times[2] = {0, 0};
    long faults[2] = {0, 0};
    qsizetype sizes[2] = {0, 0};
    for (int round = 0; round < 2; ++round) {
        const long faultsBefore = pageFaults();
        QElapsedTimer timer;
        timer.start();
        blockCode generator;
        const QString text = generator.genProgram(program, variables);
        times[round] = timer.nsecsElapsed();
        faults[round] = pageFaults() - faultsBefore;
        sizes[round] = text.size();
    }
    // As the studio ends: the helper's worker thread stops before the statics go.
    CommonHelper::destroyInstance();
    if (sizes[0] == 0 || sizes[0] != sizes[1])
        return 1;
    std::printf("%lld %lld %ld %ld\n", static_cast<long long>(times[0]), static_cast<long long>(times[1]), faults[0],
                faults[1]);
    return 0;
}
