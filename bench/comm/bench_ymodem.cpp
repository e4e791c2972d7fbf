// Sends a 100 KB image by YModem to lrzsz's rb through a socat pseudo-terminal
// pair, once with our sender and once with lrzsz's sb, so the two can be compared.
// Both are timed until rb exits with the whole file: rb flushes its terminal as it
// exits, which can drop its last ACK, and either sender then waits for it in vain.
#include "ymodemfiletransmit.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

namespace {

constexpr int kImageSize = 100 * 1024;

struct Link {
    QTemporaryDir dir;
    QProcess socat;
    QString a;
    QString b;
    QString image;

    bool open()
    {
        a = dir.filePath("a");
        b = dir.filePath("b");
        socat.start("socat", {"pty,raw,echo=0,link=" + a, "pty,raw,echo=0,link=" + b});
        for (int i = 0; i < 500 && !(QFileInfo::exists(a) && QFileInfo::exists(b)); ++i)
            QThread::msleep(10);
        image = dir.filePath("image.bin");
        QFile file(image);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        QByteArray data(kImageSize, '\0');
        for (int i = 0; i < kImageSize; ++i)
            data[i] = char((i * 131) ^ (i >> 8));
        file.write(data);
        return QFileInfo::exists(a) && QFileInfo::exists(b);
    }
    ~Link()
    {
        socat.terminate();
        socat.waitForFinished(3000);
    }
};

bool startReceiver(QProcess& rb, const Link& link, const QString& outDir)
{
    rb.setWorkingDirectory(outDir);
    rb.setStandardInputFile(link.b);
    rb.setStandardOutputFile(link.b);
    rb.start("rb", {"--ymodem", "-b", "-q"});
    return rb.waitForStarted(5000);
}

void BM_OurSenderToRb(benchmark::State& state)
{
    for (auto _ : state) {
        // A fresh pty pair each time, so nothing left over from a run reaches the next.
        Link link;
        if (!link.open()) {
            state.SkipWithError("no pty pair");
            return;
        }
        QTemporaryDir out;
        QProcess rb;
        if (!startReceiver(rb, link, out.path())) {
            state.SkipWithError("rb did not start");
            return;
        }
        YmodemFileTransmit sender;
        QEventLoop loop;
        QObject::connect(&rb, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop, &QEventLoop::quit);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        sender.setPortName(link.a, 380400);
        sender.setFileName(link.image);
        QElapsedTimer clock;
        clock.start();
        if (!sender.startTransmit()) {
            state.SkipWithError("cannot open the pty");
            return;
        }
        loop.exec();
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        sender.stopTransmit();
        if (rb.exitCode() != 0 || QFileInfo(QDir(out.path()).filePath("image.bin")).size() != kImageSize) {
            state.SkipWithError("transfer failed");
            return;
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kImageSize);
}

void BM_LrzszSbToRb(benchmark::State& state)
{
    for (auto _ : state) {
        // A fresh pty pair each time, so nothing left over from a run reaches the next.
        Link link;
        if (!link.open()) {
            state.SkipWithError("no pty pair");
            return;
        }
        QTemporaryDir out;
        QProcess rb;
        if (!startReceiver(rb, link, out.path())) {
            state.SkipWithError("rb did not start");
            return;
        }
        QProcess sb;
        sb.setStandardInputFile(link.a);
        sb.setStandardOutputFile(link.a);
        QElapsedTimer clock;
        clock.start();
        sb.start("sb", {"--ymodem", "-q", link.image});
        rb.waitForFinished(60000);
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        sb.kill();
        sb.waitForFinished(3000);
        if (rb.exitCode() != 0 || QFileInfo(QDir(out.path()).filePath("image.bin")).size() != kImageSize) {
            state.SkipWithError("transfer failed");
            return;
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kImageSize);
}

BENCHMARK(BM_OurSenderToRb)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LrzszSbToRb)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
