#include "controllersim.h"
#include "downloadhid.h"
#include "hidcommuncation.h"
#include "hidpacket.h"
#include "simhiddevice.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// A 100 KB program image sent by the download step over the HID link into the simulated
// controller. The real device takes at most one 64-byte report per millisecond, so it
// cannot go beyond 1000 frames/s; the figure here is the cost of the studio's side.
static void BM_HidDownload100K(benchmark::State &p_state)
{
    constexpr int kImageSize = 100 * 1024;
    QTemporaryDir dir;
    QByteArray image(kImageSize, '\0');
    for (int i = 0; i < kImageSize; ++i)
        image[i] = char(i * 13);
    const QString path = dir.filePath("APP_1.bin");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(image);
    file.close();

    ControllerSim controller;
    controller.setSlotFolder(dir.path());
    auto *device = new SimHidDevice(&controller);
    hidCommuncation::createInstance(device);
    hidCommuncation::instance()->open();

    DownloadHid step;
    step.setFile("APP_1", path, 2, 1);
    const int framesPerImage = (kImageSize + HidPacket::kMaxFileChunk - 1) / HidPacket::kMaxFileChunk + 2;
    int64_t frames = 0;
    bool allOk = true;
    for (auto _ : p_state) {
        QEventLoop loop;
        bool ok = false;
        QObject::connect(&step, &DownloadBase::downloadCompleted, &loop, [&](bool p_ok) {
            ok = p_ok;
            loop.quit();
        });
        step.sendFile();
        loop.exec();
        allOk = allOk && ok;
        frames += framesPerImage;
    }
    p_state.counters["frames_per_s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
    p_state.counters["limit_frames_per_s"] = 1000;
    p_state.counters["ok"] = allOk ? 1 : 0;
    hidCommuncation::destroyInstance();
}
BENCHMARK(BM_HidDownload100K)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
