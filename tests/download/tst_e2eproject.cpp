/*
 * Takes a saved project through archive, canvas, code generator, build and download, and compares
 * the simulator's slot with the built image. The registries that the canvas relies on are filled
 * once at the start, before a pane exists. The test begins with a different controller model from
 * the one named in the project, so that opening the file has a visible effect. Code is then
 * generated from the canvas document and not from the JSON, which exposes blocks lost while
 * loading.
 */
#include "../common/jsonfixture.h"

#include "arglinkage.h"
#include "argvalidator.h"
#include "blockcatalog.h"
#include "blockcode.h"
#include "blockjson.h"
#include "buildfixture.h"
#include "canvascontext.h"
#include "canvasshell.h"
#include "commandlist.h"
#include "projectio.h"
#include "scriptspane.h"
#include "trtext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace build_test;

namespace {

// Pads the number in base 16 to 32 digits: 1 becomes 31 zeros and a 1, 10 ends in "0a". Different
// numbers give the blocks distinct ids of equal length.
QString blockIdText(int p_n)
{
    return QStringLiteral("%1").arg(p_n, 32, 16, QLatin1Char('0'));
}

// A saved project: a start hat, a motor, a wait and a loop, as the studio writes it.
QByteArray projectDocument()
{
    // Ids run from 1 to 6, and the block inside the loop has its own, 5. A block added here needs
    // a number not yet used.
    const QJsonArray stack{
        QJsonArray{"main", blockIdText(1)},
        QJsonArray{"actionMotor", blockIdText(2), "A", "50"},
        QJsonArray{"controlWait", blockIdText(3), "1"},
        QJsonArray{"controlFor", blockIdText(4), "3", one(QJsonArray{"controlWait", blockIdText(5), "0.5"})},
        QJsonArray{"actionStopMotor", blockIdText(6), "k_all"}};
    // The Controller entry is what the test later expects to become type 5; changing it means
    // changing that check and the simulator's model code too.
    const QJsonObject object{{"Version", "3"},
                             {"Controller", "Brontel_Module0"},
                             {"Edition", "standard"},
                             {"Scripts", one(QJsonArray{120, 140, stack})},
                             {"scriptComments", QJsonArray()}};
    return QJsonDocument(object).toJson();
}

} // namespace

// The download road from a project file: the archive opens on the script canvas, the
// canvas scripts become C, the real build tree builds it and the image goes over HID.
class TestEndToEndProject : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QTemporaryDir m_data;
    QString m_tree;

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("arm-none-eabi-gcc").isEmpty() || QStandardPaths::findExecutable("make").isEmpty())
            QSKIP("the ARM tool chain or make is not installed");
        // The temporary home comes first so that the configuration is read there. Texts,
        // validators, the block catalog, argument linkage and the block factory follow, and they
        // must be ready before a project is loaded into a pane.
        useTemporaryHome(m_home);
        Config::init();
        TRText::instance()->init();
        ArgValidator::registerAll();
        BlockCatalog::init();
        ArgLinkage::initRegistry();
        registerBlockFactory();
        m_tree = qEnvironmentVariable("TF_SOURCE_DIR") + "/buildtree";
        BuildPaths::setBuildTreeRoot(m_tree);
        BuildPaths::setUserDataFolder(m_data.path());
        // Treats the source tree as read-only by path prefix, which sends the build to a copy
        // under m_data.
        BuildPaths::setWritableCheck([this](const QString &p_folder) { return !p_folder.startsWith(m_tree); });
        buildDialog::Timings timings = fastTimings();
        timings.pollTries = 50;
        setStandardTimings(timings);
    }

    // Runs the whole road in one function, because each stage feeds the next: archive bytes,
    // canvas document, C text, image, slot content.
    void projectToController()
    {
        // Starts on type 2 on purpose: the later comparison with 5 can succeed only if loading the
        // project changed the type. The command list is set to 5 by hand.
        CommonHelper::instance()->setControllerType(2, false);
        CommandList::instance()->setType(5);
        QTemporaryDir dir;
        const QString path = dir.filePath("demo.zvj");
        QVERIFY(ProjectIO::zipProject(path, projectDocument(), "[]"));

        // Stands in for the studio's window and collects error messages as "title|text", so that a
        // failed load can print them and no message box blocks the run.
        struct Shell : CanvasShell
        {
            void showCritical(const QString &p_title, const QString &p_text) override
            {
                criticals << p_title + "|" + p_text;
            }
            QStringList criticals;
        } shell;
        QStringList &criticals = shell.criticals;
        // Declared after the shell, so the pane is destroyed first and its context's shell pointer
        // stays valid for the pane's whole life.
        ScriptsPane pane;
        pane.context().setShell(&shell);
        // The pane is not shown in this test, so it gets its size explicitly.
        pane.resize(1600, 1000);
        QByteArray program;
        QByteArray actions;
        QString message;
        // Reads back what zipProject wrote, splitting the archive into the program and the
        // actions; the reason for a failure arrives in message.
        QVERIFY2(ProjectIO::readProjectFile(path, program, actions, &message), qPrintable(message));
        QVERIFY2(pane.loadProject(program), qPrintable(criticals.join('\n')));
        QCOMPARE(pane.scripts().size(), 1);
        // The project names its controller model; opening it switches the studio to it.
        QCOMPARE(CommonHelper::instance()->controllerType(), 5);

        blockCode generator;
        const QString code = generator.genProgram(pane.document()->program(), pane.document()->variables());
        QVERIFY2(code.contains("set_motor(A,50)"), qPrintable(code));

        SimController sim;
        // RK4400 is the model code of type 5, the type the project has just selected.
        sim.device()->setModelCode("RK4400");
        buildDialog dialog;
        dialog.startBuild("demo", code, 0);
        QTRY_VERIFY_WITH_TIMEOUT(dialog.outcome() != buildDialog::Outcome::Pending, 120000);
        QVERIFY2(dialog.outcome() == buildDialog::Outcome::Succeeded,
                 qPrintable(dialog.messageText() + "\n" + dialog.buildOutput()));
        const QByteArray image = readFile(dialog.imagePath());
        QVERIFY(image.size() > 1024);
        // The free name "demo" goes to slot 0, where the stored bytes must equal the image
        // exactly.
        QCOMPARE(sim.slotFile(0), image);
    }
};

QTEST_MAIN(TestEndToEndProject)
#include "tst_e2eproject.moc"
