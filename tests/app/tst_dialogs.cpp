/*
 * Drives the studio's dialogs through Qt Test with the outside world replaced: a fake serial link,
 * a scripted port chooser, a firmware fetcher that answers at once, and temporary folders for
 * project files. main creates the application first and then the test object, and initTestCase
 * loads the configuration, texts and style sheet before the tests run. Functions ending in _data
 * supply the rows for the test of the same name. The port link, the port chooser, the current
 * notification and the language are reached through static calls, so what one test sets there is
 * still seen by the next unless it is put back.
 */
#include "../common/jsonfixture.h"
#include "../common/testhome.h"

#include "aboutdialog.h"
#include "builddialog.h"
#include "appresources.h"
#include "application.h"
#include "commonhelper.h"
#include "config.h"
#include "controllerdialog.h"
#include "controllerselector.h"
#include "language.h"
#include "makevariable.h"
#include "notificationwidget.h"
#include "portopendailog.h"
#include "procedurespeceditor.h"
#include "projectio.h"
#include "toolsdialog.h"
#include "zvbutton.h"
#include "zvdialog.h"
#include "trtext.h"

#include <QFile>
#include <QGroupBox>
#include <QLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// A serial link with a fixed port list that records what it was asked.
struct FakeLink
{
    QStringList ports;
    // Names in the order they were opened, failed attempts included, because the name is recorded
    // before openSucceeds is returned.
    QStringList opened;
    int closes = 0;
    bool openSucceeds = true;

    // The callbacks capture this and read the fields at call time, so a test can change ports or
    // openSucceeds after setLink and the next call sees the new value.
    PortOpenDailog::Link link()
    {
        return {[this] { return ports; },
                [this](const QString &p_name, int p_baud, int p_timeout) {
                    // Pins the baud rate and timeout the dialog passes; a mismatch aborts the run,
                    // but only in builds where Q_ASSERT is active.
                    Q_ASSERT(p_baud == 380400 && p_timeout == 500);
                    opened << p_name;
                    return openSucceeds;
                },
                [this] { ++closes; }};
    }
};

// Builds the smallest project that has an id in each place rollback must clean: a top-level block,
// a reporter argument, a nested one-block stack and a comment. Each id is one letter repeated 32
// times, so a plain text search of the written file shows whether it survived.
QJsonObject versionThreeProject()
{
    const QString id1(32, 'a');
    const QString id2(32, 'b');
    const QString id3(32, 'c');
    // main → repeat { say } with a reporter argument; one-block and two-block sub-stacks.
    QJsonArray inner = one(QJsonArray{"say", id3, "hi"});
    QJsonArray reporter{"add", id2, "1", "2"};
    // In version 3 the id sits at index 1, right after the opcode, so the reporter is at index 2
    // here; once the id is removed it moves to index 1.
    QJsonArray loop{"repeat", id2, reporter, inner};
    QJsonArray blocks{QJsonArray{"main", id1}, loop};
    QJsonObject root;
    root.insert("Version", "3");
    root.insert("Scripts", one(QJsonArray{10, 20, blocks}));
    root.insert("scriptComments", one(QJsonArray{id1, 5, 6, "note"}));
    return root;
}

} // namespace

using DialogFactory = std::function<QWidget *()>;
// Lets Qt Test store the std::function in a data column and hand it back through QFETCH.
Q_DECLARE_METATYPE(DialogFactory)

class TestDialogs : public QObject
{
    Q_OBJECT

private:
    TestHome m_home;

private slots:
    void initTestCase()
    {
        Config::init();
        TRText::instance()->init();
        // The style sheet path below starts with ":/", a Qt resource path, so the resources have
        // to be registered before it is loaded.
        initAppResources();
        CommonHelper::loadStyleSheet(":/style-outside-school.qss");
    }

    // No updater program beside these tests: the third line is blank. The lines with an
    // updater are tested in app.aboutpanel, which has a folder of its own.
    void aboutResourceLine()
    {
        QCOMPARE(aboutDialog::resourceLine(), QString());
        aboutDialog dialog;
        QCOMPARE(dialog.resourceLabel()->text(), QString());
        QVERIFY(dialog.versionLabel()->text().contains("2.5.8"));
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    }

    // One fake link goes through all the steps, so opened and closes add up from step to step and
    // the order of the steps matters.
    void portChooser()
    {
        FakeLink fake;
        PortOpenDailog::setLink(fake.link());
        QStringList offered;
        // Takes the last name, not the first, so that with two ports the result shows the choice
        // was followed instead of a default to the first entry.
        PortOpenDailog::setChooser([&](const QStringList &p_names) {
            offered = p_names;
            return p_names.last();
        });

        // One port: opened directly, after closing the link.
        fake.ports = QStringList{"ttyUSB0"};
        QVERIFY(PortOpenDailog::openSerialPort(true));
        // Still empty, which proves the chooser was not called for a single port.
        QVERIFY(offered.isEmpty());
        QCOMPARE(fake.opened, QStringList{"ttyUSB0"});
        QCOMPARE(fake.closes, 1);

        // Two ports: the chooser sees them in the link's order.
        fake.ports = QStringList{"ttyUSB1", "ttyACM0"};
        QVERIFY(PortOpenDailog::openSerialPort(true));
        QCOMPARE(offered, fake.ports);
        QCOMPARE(fake.opened.last(), QString("ttyACM0"));

        // Cancelled choice: false, no message.
        PortOpenDailog::setChooser([](const QStringList &) { return QString(); });
        // An empty name from the chooser stands for a cancelled choice.
        QVERIFY(!PortOpenDailog::openSerialPort(true));
        QCOMPARE(NotificationWidget::current(), nullptr);

        // No port, not interactive: false and no toast.
        fake.ports.clear();
        QVERIFY(!PortOpenDailog::openSerialPort(false));
        QCOMPARE(NotificationWidget::current(), nullptr);

        // A plugged port that is gone again: false and no toast; present: opened without closing.
        fake.ports = QStringList{"ttyUSB3"};
        // Saved instead of written as a number, so the check below holds however often the earlier
        // steps closed the link.
        const int closes = fake.closes;
        QVERIFY(!PortOpenDailog::openListedPort("ttyUSB9"));
        QCOMPARE(NotificationWidget::current(), nullptr);
        QVERIFY(PortOpenDailog::openListedPort("ttyUSB3"));
        QCOMPARE(fake.closes, closes);

        // A failing open always toasts on hot-plug.
        fake.openSucceeds = false;
        // Must come before the call that logs the warning. It also makes the warning mandatory:
        // the test fails if no message matches the pattern.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ttyUSB3"));
        QVERIFY(!PortOpenDailog::openListedPort("ttyUSB3"));
        QVERIFY(NotificationWidget::current());
        // Removes the toast so that it does not stay on into the tests that follow.
        delete NotificationWidget::current();
        // The first chooser lambda refers to a local of this function, and no test-made chooser
        // should answer for later tests.
        PortOpenDailog::setChooser(nullptr);
    }

    void controllerChooser()
    {
        ControllerDialog dialog;
        ControllerSelector *selector = dialog.selector();
        QCOMPARE(selector->list()->count(), 3);
        // 13 matches no tile, so the current type stays 0, which here means nothing is chosen; 19
        // below does match one.
        selector->setCurrentType(13);
        QCOMPARE(selector->currentType(), 0);
        // Confirming without a tile is no choice: the dialog does not accept.
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        // Emitting the signal directly stands in for the user's confirmation.
        emit selector->controllerChanged();
        QCOMPARE(accepted.count(), 0);
        selector->setCurrentType(19);
        QCOMPARE(selector->currentType(), 19);
        emit selector->list()->itemDoubleClicked(selector->list()->currentItem());
        QCOMPARE(accepted.count(), 1);

        // A fresh dialog, since the first one has already been accepted.
        ControllerDialog other;
        QSignalSpy rejected(&other, &QDialog::rejected);
        other.show();
        QTest::mouseClick(other.selector()->closeButton(), Qt::LeftButton);
        QCOMPARE(rejected.count(), 1);
    }

    // Every studio dialog paints its own opaque face: a see-through window is a black box
    // without a compositor and floats without background with one.
    void dialogsAreOpaque_data()
    {
        using Factory = DialogFactory;
        QTest::addColumn<Factory>("create");
        // The rows hold factories, not widgets, so a dialog is built only when its own row runs
        // and is destroyed at the end of that row.
        QTest::newRow("download") << Factory([] { return new buildDialog; });
        QTest::newRow("about") << Factory([] { return new aboutDialog; });
        QTest::newRow("controller chooser") << Factory([] { return new ControllerDialog; });
        QTest::newRow("new variable") << Factory([] { return new MakeVariable; });
        QTest::newRow("make a block") << Factory([] { return new ProcedureSpecEditor(QString(), QStringList()); });
        QTest::newRow("serial port chooser") << Factory([] { return new PortOpenDailog; });
        QTest::newRow("tools") << Factory([] { return new ToolsDialog; });
        QTest::newRow("panel base") << Factory([] {
            // The bare base class has no content to give it a size, so it gets one here to have a
            // face to grab.
            auto *panel = new zvDialog;
            panel->resize(300, 200);
            return panel;
        });
    }
    void dialogsAreOpaque()
    {
        QFETCH(DialogFactory, create);
        std::unique_ptr<QWidget> dialog(create());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        // ARGB32 stores alpha unpremultiplied in a known layout, so qAlpha on the pixels below
        // reads the true opacity.
        const QImage image = dialog->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!image.isNull());
        int seeThrough = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                seeThrough += qAlpha(image.pixel(x, y)) < 255;
        }
        // A single pixel with alpha below 255 fails the row, and the count in the message tells a
        // stray corner from a whole missing face.
        QCOMPARE(seeThrough, 0);
        // A light face under the dark text, not black.
        QVERIFY2(qGray(image.pixel(image.width() / 2, image.height() - 5)) > 128,
                 qPrintable(QColor(image.pixel(image.width() / 2, image.height() - 5)).name()));
    }

    void dialogPictures()
    {
        // Pictures of the frameless dialogs for a look by eye, beside the test.
        aboutDialog about;
        about.show();
        QVERIFY(about.grab().save(QCoreApplication::applicationDirPath() + "/about.png"));
        ControllerDialog chooser;
        chooser.selector()->setCurrentType(1);
        chooser.show();
        QVERIFY(chooser.grab().save(QCoreApplication::applicationDirPath() + "/controllers.png"));
    }

    void safeFileName_data()
    {
        QTest::addColumn<QString>("opcode");
        QTest::addColumn<QString>("name");
        // Each forbidden character becomes an underscore and its own digit, so names that differ
        // only in such a character stay distinct: the colon gives _1 and the slash _2, hence "a:b"
        // becomes a_1b while "a/b" would become a_2b.
        QTest::newRow("colon") << "a:b" << "a_1b";
        QTest::newRow("slash") << "x/y" << "x_2y";
        QTest::newRow("all") << "\\*|<>" << "_3_4_5_6_7";
        QTest::newRow("plain") << "motor_run" << "motor_run";
    }

    void safeFileName()
    {
        QFETCH(QString, opcode);
        QTEST(ToolsDialog::safeFileName(opcode), "name");
    }

    void blockImageProgress()
    {
        // Integer division gives 3333, so three full steps end at 9999, not 10000.
        const int step = 10000 / 3;
        for (int d = 1; d < 5; ++d)
            QCOMPARE(ToolsDialog::blockImageProgress(0, d, 5, step), 0);
        // Progress moves only when a set is complete: 1 to 4 of 5 leave it at 0, 5 of 5 adds one
        // step, and index 2 complete gives 3 * 3333 = 9999.
        QCOMPARE(ToolsDialog::blockImageProgress(0, 5, 5, step), 3333);
        QCOMPARE(ToolsDialog::blockImageProgress(2, 5, 5, step), 9999);
    }

    void servoIdPayload()
    {
        QCOMPARE(ToolsDialog::servoIdPayload(1, 2), QByteArray::fromHex("0c000102"));
        // Only the low eight bits of the first argument are sent: 0x1ff becomes ff in the third
        // byte, and the bytes beside it are unaffected.
        QCOMPARE(ToolsDialog::servoIdPayload(0x1ff, 0), QByteArray::fromHex("0c00ff00"));
    }

    void firmwareTargetName_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "1.2.3" << "/fw/DX4404-v1.2.3.bin";
        QTest::newRow("letters") << "V2.0_rc-1" << "/fw/DX4404-vV2.0_rc-1.bin";
        // The version becomes part of a file name, so a separator must give an empty result and
        // not a path outside the folder.
        QTest::newRow("slash") << "1.0/../../evil" << QString();
        QTest::newRow("backslash") << "1.0\\x" << QString();
        QTest::newRow("empty") << "" << QString();
        QTest::newRow("space") << "1 2" << QString();
        // In a regular expression "$" also matches just before a final line break, so a check
        // anchored that way would accept this text.
        QTest::newRow("trailing line break") << "1.2\n" << QString();
    }

    void firmwareTargetName()
    {
        QFETCH(QString, version);
        QTEST(ToolsDialog::firmwareTargetName("/fw", "DX4404", version), "name");
    }

    void firmwareSeries()
    {
        QTemporaryDir dir;
        QStringList requested;
        ToolsDialog tools;
        // Calls p_done before returning, so the whole series has run by the time
        // startFirmwareSeries returns and the results can be checked without waiting.
        tools.setFirmwareFetcher([&](const QString &p_id, const QString &p_target, QObject *,
                                     upgrade_commands::FetchDone p_done) {
            requested << p_id;
            QFile file(p_target);
            file.open(QIODevice::WriteOnly);
            file.write("fw");
            file.close();
            p_done(0, QString(), p_id == "DY4404" ? "../../x" : "1.0.0");
        });
        tools.startFirmwareSeries(dir.path());
        // A version text that would leave the folder stops the series at that code.
        QCOMPARE(requested.first(), QString("DX4404"));
        // DY4404 got the bad version, and its being the last request shows that no further code
        // was asked for.
        QCOMPARE(requested.last(), QString("DY4404"));
        QVERIFY(QFile::exists(dir.path() + "/DX4404-v1.0.0.bin"));
        QVERIFY(!QFile::exists(dir.path() + "/DY4404-v../../x.bin"));

        requested.clear();
        tools.setFirmwareFetcher([&](const QString &p_id, const QString &, QObject *,
                                     upgrade_commands::FetchDone p_done) {
            requested << p_id;
            p_done(0, QString(), "1.0.0");
        });
        tools.startFirmwareSeries(dir.path());
        QCOMPARE(requested.size(), 18);
        QCOMPARE(tools.progressBar()->value(), 18);
        // Drops the lambda, which refers to locals of this test.
        tools.setFirmwareFetcher(nullptr);
        delete NotificationWidget::current();
    }

    void rollback()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("p.zvj");
        const QByteArray program = QJsonDocument(versionThreeProject()).toJson();
        QVERIFY(ProjectIO::zipProject(path, program, "{}"));

        QString target;
        QCOMPARE(ToolsDialog::rollbackProject(path, &target), ToolsDialog::RollbackResult::Done);
        QCOMPARE(target, dir.filePath("p-old.zvj"));
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        file.close();
        // "PK" opens a zip archive; the rolled-back project is plain JSON text although its source
        // was zipped.
        QVERIFY(!text.startsWith("PK"));
        const QJsonObject root = QJsonDocument::fromJson(text).object();
        QCOMPARE(root.value("Version").toString(), QString("2"));
        QVERIFY(!text.contains(QByteArray(32, 'a')));
        QVERIFY(!text.contains(QByteArray(32, 'b')));
        // The one-block sub-stack loses its id too.
        QVERIFY(!text.contains(QByteArray(32, 'c')));
        // Follows the fixture: script 0 is [10, 20, blocks], index 2 is the block list, and its
        // index 1 is the repeat block.
        const QJsonArray loop = root.value("Scripts").toArray().at(0).toArray().at(2).toArray().at(1).toArray();
        QCOMPARE(loop.at(0).toString(), QString("repeat"));
        QCOMPARE(loop.at(1).toArray().at(0).toString(), QString("add"));
        // The comment was [id, 5, 6, "note"]; with the id gone, 5 comes first.
        QCOMPARE(root.value("scriptComments").toArray().at(0).toArray().at(0).toInt(), 5);

        // An earlier "-old" file is never overwritten.
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Opening for writing emptied the file, so "keep" is now its whole content and any
        // overwrite would show.
        file.write("keep");
        file.close();
        QCOMPARE(ToolsDialog::rollbackProject(path), ToolsDialog::RollbackResult::TargetExists);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("keep"));
        file.close();

        // A version-2 project is left alone.
        QJsonObject two = versionThreeProject();
        // Only the version differs from the first project and the ids are still there, so the
        // result depends on the version alone.
        two.insert("Version", "2");
        const QString second = dir.filePath("q.zvj");
        QVERIFY(ProjectIO::zipProject(second, QJsonDocument(two).toJson(), "{}"));
        QCOMPARE(ToolsDialog::rollbackProject(second), ToolsDialog::RollbackResult::NotApplicable);
        QVERIFY(!QFile::exists(dir.filePath("q-old.zvj")));
    }

    void rollbackWriteFailureReported()
    {
        // The "-old" name is longer than a file name may be, so the write fails (for any user).
        QTemporaryDir dir;
        // 248 letters plus ".zvj" make 252 characters, within the usual limit of 255; "-old"
        // brings it to 256, just over.
        const QString path = dir.filePath(QString(248, 'p') + ".zvj");
        QVERIFY(ProjectIO::zipProject(path, QJsonDocument(versionThreeProject()).toJson(), "{}"));
        QCOMPARE(ToolsDialog::rollbackProject(path), ToolsDialog::RollbackResult::WriteFailed);
    }

    void toolsDialogForm()
    {
        ToolsDialog tools;
        QCOMPARE(tools.danceSlotBox()->value(), 3);
        QCOMPARE(tools.danceSlotBox()->maximum(), 4);
        QVERIFY(tools.hotfixUrlEdit()->text().startsWith("http://127.0.0.1:8960/"));
        QCOMPARE(tools.translationVersionLabel()->text(), TRText::instance()->text("k_trans_version"));
    }

    // As it opens, every group of the tools dialog shows its rows whole, in any language.
    void toolsDialogGroupsShowTheirRows_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("zh_CN") << 1;
        QTest::newRow("en") << 2;
        QTest::newRow("fr") << 4;
        QTest::newRow("ko") << 5;
    }
    void toolsDialogGroupsShowTheirRows()
    {
        QFETCH(int, language);
        // Loaded before the dialog is built, so its texts and its opening size come from this
        // language.
        Language::instance()->loadTranslator(language);
        ToolsDialog tools;
        tools.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tools));
        // Set back before the size checks, because a failing QVERIFY leaves the function at once
        // and would pass this row's language on to later tests.
        Language::instance()->loadTranslator(2);
        QVERIFY(tools.width() >= 582 && tools.height() >= 479);
        const QList<QGroupBox *> groups = tools.findChildren<QGroupBox *>();
        // Without a fixed count, the loop below would pass on a dialog where no groups were found.
        QCOMPARE(groups.size(), 5);
        for (QGroupBox *group : groups) {
            QVERIFY2(group->height() >= group->layout()->minimumSize().height(), qPrintable(group->title()));
            // Direct children only: their geometry is in the group's coordinates, as contentsRect
            // is, while the parts inside a compound control are placed relative to that control.
            for (QWidget *control : group->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
                const QString what = group->title() + " / " + control->metaObject()->className();
                QVERIFY2(control->height() >= control->minimumSizeHint().height(), qPrintable(what));
                QVERIFY2(group->contentsRect().contains(control->geometry()), qPrintable(what));
            }
        }
    }
};

int main(int argc, char **argv)
{
    // Widgets need an application object, so it is created before the test object and, being
    // declared first, is destroyed after it.
    Application app(argc, argv);
    TestDialogs test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dialogs.moc"
