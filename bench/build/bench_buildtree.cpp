/*
 * Times the way from a program's C source to a finished image: the source is written into a
 * temporary copy of the tree, then make is run there as a child process. Both benchmarks share
 * that step and differ in the copy: one makes a new one for each iteration, the other builds once
 * beforehand and keeps reusing the same folder. A failed step does not stop a run; it leaves the
 * counter "ok" at 0.
 */
#include "buildjob.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// The press of Download up to the image: user_main.c written, then the real build tree's
// make, as the studio calls it. The tree is copied into a folder whose name has a blank.
namespace {

const char *const kModel = "Zippa7";

bool copyTree(const QString &p_to)
{
    const QString source = QStringLiteral(TF_SOURCE_DIR);
    QStringList arguments{"-r"};
    for (const char *part : {"buildtree", "firmware", "platform"})
        arguments << source + "/" + part;
    arguments << p_to;
    // The arguments reach cp as a list with no shell between, so the blank in the target path
    // needs no quoting. The target must already exist, since three folders are copied into it.
    if (QProcess::execute("cp", arguments) != 0)
        return false;
    // A tree copied from a developer's checkout may hold objects of earlier builds.
    for (const QString &model : QDir(p_to + "/buildtree").entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        QDir(p_to + "/buildtree/" + model + "/example/build/gcc/objects").removeRecursively();
    return true;
}

QString programText()
{
    QFile file(QStringLiteral(TF_SOURCE_DIR) + "/buildtree/" + kModel + "/example/user_main.c");
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

bool download(const QString &p_root, const QString &p_code)
{
    const QString project = p_root + "/buildtree/" + kModel + "/example";
    if (!BuildJob::writeCode(project, p_code))
        return false;
    QProcess make;
    make.start("make", {"-C", project + "/build/gcc", "TARGET_NAME=APP_1", "USER_TASK_NUMBER=1"});
    // The wait has no time limit. A make that cannot start, exits non-zero or leaves no image
    // counts as a failure.
    return make.waitForFinished(-1) && make.exitCode() == 0 && QFile::exists(project + "/build/gcc/objects/APP_1.bin");
}

} // namespace

static void BM_DownloadFirstBuild_Target2s(benchmark::State &p_state)
{
    const QString code = programText();
    bool allOk = true;
    for (auto _ : p_state) {
        p_state.PauseTiming();
        QTemporaryDir parent;
        const QString root = parent.filePath("build tree");
        allOk = allOk && QDir().mkpath(root) && copyTree(root);
        p_state.ResumeTiming();
        // download() stands first so that it runs, and is timed, even after an earlier failure.
        allOk = download(root, code) && allOk;
    }
    p_state.counters["ok"] = allOk ? 1 : 0;
}
// Real time, because the compiling happens in child processes whose CPU time is not this process's
// own.
BENCHMARK(BM_DownloadFirstBuild_Target2s)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

static void BM_DownloadLaterBuild_Target150ms(benchmark::State &p_state)
{
    const QString code = programText();
    QTemporaryDir parent;
    const QString root = parent.filePath("build tree");
    bool allOk = QDir().mkpath(root) && copyTree(root) && download(root, code);
    for (auto _ : p_state)
        allOk = download(root, code) && allOk;
    p_state.counters["ok"] = allOk ? 1 : 0;
}
BENCHMARK(BM_DownloadLaterBuild_Target150ms)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
