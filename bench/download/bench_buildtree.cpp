#include "../../tests/download/modelhiddevice.h"
#include "blockcatalog.h"
#include "blockcode.h"
#include "builddialog.h"
#include "buildpaths.h"
#include "commandlist.h"
#include "commonhelper.h"
#include "config.h"
#include "controllersim.h"
#include "hidcommuncation.h"
#include "programslottable.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointF>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

// The press of Download up to the image in the simulated controller's slot, through the
// download dialog: the generated C of a 16-block program, the real build tree's make with the
// ARM tool chain, then the HID download into the simulator. The tree is installed as the
// package installs it (make install) below a folder whose name has a blank, and stands for a
// tree the pupil cannot write: every build runs in the copy in the per-user data folder.
// The dialog's controller checks poll every millisecond here (the studio waits one second
// before each of its two polls); "image_ms" is the part up to make's end as the dialog sees it.
// TF_BENCH_BUILDTREE names another build tree to install (an older checkout's, for comparison).
namespace {

struct Model
{
    int type;
    QString name;
    QString code;
    int slot;
};
const Model kFirstModel{2, "P2", "RK4407", 2};
const Model kSecondModel{5, "demo", "RK4400", 0};

// A start hat, motors, waits, two counting loops and a variable: 16 blocks.
ProgramInput blockProgram()
{
    const QByteArray group = R"(["actionMotor",0,"A","50"],["controlWait",0,"1"],)"
                             R"(["controlFor",0,"3",[["changeVar:by:",0,"count","1"],["actionMotor",0,"B","30"],)"
                             R"(["controlWait",0,"0.5"]]],["actionStopMotor",0,"k_all"])";
    const QByteArray json = "[[\"main\",0]," + group + "," + group + R"(,["controlWait",0,"0.2"]])";
    ProgramInput program;
    program.variables = {{QStringLiteral("count"), QStringLiteral("var_count")}};
    program.scripts.append({QJsonDocument::fromJson(json).array(), QPointF(0, 0)});
    return program;
}

QByteArray readFile(const QString &p_path)
{
    QFile file(p_path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The installed tree, the studio's lookup pointed at it, and a simulated controller.
class Bench
{
public:
    Bench()
    {
        const QString source = qEnvironmentVariable("TF_BENCH_BUILDTREE", QStringLiteral(TF_SOURCE_DIR "/buildtree"));
        m_app = m_parent.filePath("Zelvorine tessera app");
        m_tree = m_app + "/Brontel_Module_GCC";
        m_installed = QDir().mkpath(m_app)
                      && QProcess::execute("make", {"-s", "-C", source, "install", "DESTDIR=" + m_tree}) == 0;
        BuildPaths::setApplicationFolder(m_app);
        BuildPaths::setWritableCheck([this](const QString &p_folder) { return !p_folder.startsWith(m_tree); });
        BuildDialogSetup setup = BuildDialogSetup::standard();
        setup.timings = buildDialog::Timings();
        setup.timings.pollInterval = 1;
        setup.timings.pollTries = 5000;
        setup.timings.probeMs = 1;
        BuildDialogSetup::setStandard(setup);
        newDataFolder();
    }
    ~Bench()
    {
        BuildPaths::setApplicationFolder(QString());
        BuildPaths::setUserDataFolder(QString());
        BuildPaths::setWritableCheck(nullptr);
    }

    bool installed() const { return m_installed; }

    // A pupil who has not built anything yet.
    void newDataFolder()
    {
        m_data = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/data of pupil-XXXXXX");
        BuildPaths::setUserDataFolder(m_data->path());
    }

    void selectModel(const Model &p_model)
    {
        CommonHelper::instance()->setControllerType(p_model.type, false);
        CommandList::instance()->setType(p_model.type);
        fillProgramSlotTable(p_model.type);
        m_model = p_model;
        m_code = blockCode().genProgram(blockProgram());
    }

    // One press of Download; true when the built image reached the controller's slot.
    bool download(double *p_seconds, double *p_imageSeconds, bool *p_compiledRuntime)
    {
        ControllerSim controller;
        QTemporaryDir slotDir;
        controller.setSlotFolder(slotDir.path());
        auto *inner = new SimHidDevice(&controller);
        inner->setReadWaitCap(20);
        auto *device = new ModelHidDevice(inner);
        device->setModelCode(m_model.code);
        hidCommuncation::createInstance(device);

        bool ok = false;
        {
            buildDialog dialog;
            QEventLoop loop;
            QTimer poll;
            QElapsedTimer clock;
            qint64 imageNs = -1;
            QString compiling;
            QObject::connect(&poll, &QTimer::timeout, [&] {
                if (imageNs < 0 && dialog.messageText() != compiling)
                    imageNs = clock.nsecsElapsed();
                if (dialog.outcome() != buildDialog::Outcome::Pending)
                    loop.quit();
            });
            clock.start();
            dialog.startBuild(m_model.name, m_code, 0);
            compiling = dialog.messageText();
            poll.start(1);
            loop.exec();
            const qint64 ns = clock.nsecsElapsed();
            const QByteArray image = readFile(dialog.imagePath());
            ok = dialog.outcome() == buildDialog::Outcome::Succeeded && image.size() > 1024
                 && readFile(slotDir.filePath(QStringLiteral("slot%1.bin").arg(m_model.slot))) == image;
            *p_seconds = ns / 1e9;
            *p_imageSeconds = (imageNs < 0 ? ns : imageNs) / 1e9;
            *p_compiledRuntime = QFileInfo::exists(QFileInfo(dialog.imagePath()).path() + "/lib");
        }
        hidCommuncation::destroyInstance();
        return ok;
    }

private:
    QTemporaryDir m_parent;
    QString m_app;
    QString m_tree;
    bool m_installed = false;
    std::unique_ptr<QTemporaryDir> m_data;
    Model m_model = kFirstModel;
    QString m_code;
};

void report(benchmark::State &p_state, bool p_ok, double p_imageSeconds, bool p_compiledRuntime)
{
    p_state.counters["ok"] = p_ok ? 1 : 0;
    p_state.counters["image_ms"] = benchmark::Counter(p_imageSeconds * 1000, benchmark::Counter::kAvgIterations);
    p_state.counters["compiled_runtime"] = p_compiledRuntime ? 1 : 0;
}

} // namespace

// The first download after installing (argument 0: a new data folder), or after a change of
// controller model (1: the data folder has built the program for another model).
static void BM_DownloadFirstBuild_Target2s(benchmark::State &p_state)
{
    Bench bench;
    bool allOk = bench.installed();
    bool compiledRuntime = false;
    double imageSeconds = 0;
    for (auto _ : p_state) {
        bench.newDataFolder();
        double seconds = 0;
        double image = 0;
        bool compiled = false;
        if (p_state.range(0) == 1) {
            bench.selectModel(kSecondModel);
            allOk = bench.download(&seconds, &image, &compiled) && allOk;
        }
        bench.selectModel(kFirstModel);
        allOk = bench.download(&seconds, &image, &compiled) && allOk;
        p_state.SetIterationTime(seconds);
        imageSeconds += image;
        compiledRuntime = compiledRuntime || compiled;
    }
    report(p_state, allOk, imageSeconds, compiledRuntime);
}
BENCHMARK(BM_DownloadFirstBuild_Target2s)->ArgName("after_model_change")->Arg(0)->Arg(1)
    ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// Every later download of the same program for the same model.
static void BM_DownloadLaterBuild_Target150ms(benchmark::State &p_state)
{
    Bench bench;
    bench.selectModel(kFirstModel);
    double seconds = 0;
    double image = 0;
    bool compiledRuntime = false;
    bool allOk = bench.installed() && bench.download(&seconds, &image, &compiledRuntime);
    double imageSeconds = 0;
    for (auto _ : p_state) {
        bool compiled = false;
        allOk = bench.download(&seconds, &image, &compiled) && allOk;
        p_state.SetIterationTime(seconds);
        imageSeconds += image;
    }
    report(p_state, allOk, imageSeconds, compiledRuntime);
}
BENCHMARK(BM_DownloadLaterBuild_Target150ms)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

int main(int argc, char **argv)
{
    // The studio's settings and data go to a folder of their own.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The dialog's and the link's progress lines would bury the figures.
    qInstallMessageHandler([](QtMsgType p_type, const QMessageLogContext &, const QString &p_text) {
        if (p_type != QtDebugMsg && p_type != QtInfoMsg)
            fprintf(stderr, "%s\n", qPrintable(p_text));
    });
    Config::init();
    BlockCatalog::init();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
