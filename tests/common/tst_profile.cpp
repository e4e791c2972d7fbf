/*
 * Checks the controller lookup tables and the `CommonHelper` singleton that holds the current
 * controller type, the projects path and a worker thread. The table tests go from type number to
 * names and firmware, and back from a name or model code to a number. The others drive one
 * instance through startup from `Config`, type changes and destruction, or send window requests
 * through a fake. `init` discards the instance and the stored configuration before each run, so
 * the tests don't depend on their order.
 */
#include "commonhelper.h"
#include "config.h"
#include "mainwindowhooks.h"
#include "testhome.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

namespace {

// Writes the requests it receives as text into one list, so a test can compare their kind,
// argument and order in a single step.
class FakeMainWindow : public MainWindowHooks
{
public:
    void updateBlockPalette() override { m_calls << "palette"; }
    void requestRestart() override { m_calls << "restart"; }
    void switchCentralWidget(int p_page) override { m_calls << QString("page %1").arg(p_page); }
    QWidget *dialogParent() override { return nullptr; }

    QStringList m_calls;
};

} // namespace

class TestProfile : public QObject
{
    Q_OBJECT

private:
    // A member, so it exists before the first test and outlasts the last; `lifecycle` expects the
    // projects folder to lie below its path.
    TestHome m_home;

private slots:
    // QtTest calls this before every data row as well as every plain test, so a type set or stored
    // by one row can't leak into the next.
    void init()
    {
        CommonHelper::destroyInstance();
        Config::clear();
    }
    void cleanupTestCase() { CommonHelper::destroyInstance(); }

    void tableSizes()
    {
        // The tables differ in size, so a type may appear in one and be absent from another. Type
        // 9, for example, has a display name and a model code but no type name.
        QCOMPARE(controllerTypeNames.size(), 20);
        QCOMPARE(controllerDisplayNames.size(), 22);
        QCOMPARE(controllerModelCodes.size(), 27);
        QCOMPARE(controllerTypeAliases.size(), 1);
    }

    void typeTable_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("firmware");
        // Firmware path expected for types without an entry of their own; it is also the proper
        // path of type 1.
        const QString fallback = "/firmwares/Brontel_Module4/UPDATE.bin";
        QTest::newRow("0 none") << 0 << "" << "" << "" << fallback;
        QTest::newRow("1") << 1 << "RK 404" << "RK4404" << "Brontel_Module4" << fallback;
        QTest::newRow("2") << 2 << "RK 404s" << "RK4407" << "Brontel_Module7"
                           << "/firmwares/Brontel_Module7/UPDATE.bin";
        QTest::newRow("3 shares code of 1") << 3 << "RK 404" << "RK4404" << "Brontel_Module_Mini"
                                            << "/firmwares/Brontel_Module_Mini/UPDATE.bin";
        // The firmware folder can't be derived from the type name: `Lum_Io` is stored under
        // `Lumio`, and `ZIPPA_4405` below under `artisan`.
        QTest::newRow("7") << 7 << "DX 404" << "DX4404" << "Lum_Io" << "/firmwares/Lumio/UPDATE.bin";
        QTest::newRow("9 has no name") << 9 << "DX 405" << "DX4405" << "" << fallback;
        QTest::newRow("12") << 12 << "VD 405" << "VD4405" << "ZIPPA_4405"
                            << "/firmwares/artisan/UPDATE.bin";
        QTest::newRow("13") << 13 << "TN 404" << "TN4404" << "TN_4404" << fallback;
        QTest::newRow("14 zw1") << 14 << "RK 107" << "RK1407" << "Brontel_Module1407"
                                << "/firmwares/Brontel_Module1407/UPDATE.zw1";
        QTest::newRow("15") << 15 << "TN 407" << "TN4407" << "TN_4407" << fallback;
        QTest::newRow("19") << 19 << "VD 704" << "VD7404" << "ZIPPA_7404"
                            << "/firmwares/Zippa7/UPDATE.bin";
        QTest::newRow("21") << 21 << "PF 405" << "PF4405" << "PF_4405" << fallback;
        // The vision rows have model codes of their own but share the display name `RK 404`, the
        // same one that out-of-range numbers get.
        QTest::newRow("22 vision") << 22 << "RK 404" << "K210" << ""
                                   << "/firmwares/K210/UPDATE.kfpkg";
        QTest::newRow("23 vision") << 23 << "RK 404" << "K210_CARD" << ""
                                   << "/firmwares/K210_CARD/UPDATE.kfpkg";
        QTest::newRow("26 vision") << 26 << "RK 404" << "K210_LEARN" << ""
                                   << "/firmwares/K210_LEARN/UPDATE.kfpkg";
        // Numbers beyond either end are valid input: the display name and the firmware fall back
        // to those of type 1, while code and type name are empty.
        QTest::newRow("27 beyond") << 27 << "RK 404" << "" << "" << fallback;
        QTest::newRow("-1") << -1 << "RK 404" << "" << "" << fallback;
    }
    void typeTable()
    {
        QFETCH(int, type);
        QFETCH(QString, display);
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, firmware);
        QCOMPARE(controllerDisplayName(type), display);
        QCOMPARE(controllerModelCode(type), code);
        QCOMPARE(CommonHelper::controllerTypeName(type), name);
        QCOMPARE(CommonHelper::firmwarePath(type), QCoreApplication::applicationDirPath() + firmware);
    }

    void typeFromName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        // Two names lead to 19, but `controllerTypeName(19)` returns only `ZIPPA_7404`. Reading
        // the alias and writing the name back therefore changes the text.
        QTest::newRow("alias") << "Brontel_Module9" << 19;
        QTest::newRow("own name of 19") << "ZIPPA_7404" << 19;
        QTest::newRow("upper-case name") << "LUM_IO_D7" << 8;
        // Names are matched exactly, and 0 stands for no match, the same number whose table
        // entries are empty.
        QTest::newRow("case-sensitive") << "brontel_module4" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("unknown") << "Brontel_Module99" << 0;
    }
    void typeFromName()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QCOMPARE(CommonHelper::controllerTypeFromName(name), type);
    }

    void typeOfCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("type");
        // Types 1 and 3 share this code, so the lookup is not a true inverse: type 3 gives
        // `RK4404`, which gives 1.
        QTest::newRow("RK4404 is 1, never 3") << "RK4404" << 1;
        QTest::newRow("K210_LANE") << "K210_LANE" << 25;
        QTest::newRow("DX4405") << "DX4405" << 9;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("unknown") << "RK9999" << 0;
    }
    void typeOfCode()
    {
        QFETCH(QString, code);
        QFETCH(int, type);
        QCOMPARE(controllerTypeOfCode(code), type);
    }

    void sharedConstants()
    {
        QCOMPARE(acceptedControllerTypes, QSet<int>({1, 2, 3, 5, 6, 19, 20}));
        QCOMPARE(serialControllerTypes, QSet<int>({16, 19}));
        QCOMPARE(scanModeZeroTypes, QSet<int>({15, 21}));
        QCOMPARE(projectFileSuffix, QString("zvj"));
        QCOMPARE(cFileSuffix, QString("zqc"));
        QCOMPARE(pythonFileSuffix, QString("zqpy"));
        QCOMPARE(unsetSize.width(), INT_MIN);
        QCOMPARE(unsetSize.height(), INT_MIN);
        // 4 is missing from the accepted set above and 20 is in it, so the two checks agree with
        // that set.
        QVERIFY(!CommonHelper::isSupportedController(4));
        QVERIFY(CommonHelper::isSupportedController(20));
    }

    void setControllerType()
    {
        CommonHelper *profile = CommonHelper::instance();
        QSignalSpy spy(profile, &CommonHelper::controllerTypeChanged);
        // A fresh profile already has type 1, so even with the notify flag set nothing changed and
        // no signal goes out.
        profile->setControllerType(1, true);
        QCOMPARE(spy.count(), 0);
        // With the flag false the type changes silently; whoever relies on the signal keeps the
        // old value. The static firmware extension follows at once, since it reads the profile's
        // current type.
        profile->setControllerType(14, false);
        QCOMPARE(profile->controllerType(), 14);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(CommonHelper::firmwareExtension(), QString("zw1"));
        profile->setControllerType(2, true);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 2);
        QCOMPARE(CommonHelper::firmwareExtension(), QString("bin"));
        QCOMPARE(currentModelCode(), QString("RK4407"));
    }

    void startupType_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("emitted");
        // A null string marks the row in which nothing is stored; the test body skips writing the
        // setting for it, which differs from storing an empty text.
        QTest::newRow("absent") << QString() << 1 << 0;
        QTest::newRow("unknown") << "Nope" << 1 << 0;
        // A known name is not enough: a type outside the accepted set also leaves the profile at
        // 1.
        QTest::newRow("outside accepted") << "ZIPPA_4404" << 1 << 0;
        QTest::newRow("type 1 emits nothing") << "Brontel_Module4" << 1 << 0;
        QTest::newRow("accepted") << "Brontel_Module7" << 2 << 1;
        QTest::newRow("alias") << "Brontel_Module9" << 19 << 1;
    }
    void startupType()
    {
        QFETCH(QString, stored);
        QFETCH(int, type);
        QFETCH(int, emitted);
        // The setting has to be in place before `initControllerType` reads it.
        if (!stored.isNull())
            Config::setString(CONFIG_ID_CONTROLLER_TYPE, stored);
        CommonHelper *profile = CommonHelper::instance();
        // Set away from 1 so that the later comparison proves that initialisation resets the
        // style.
        profile->m_blockStyle = 2;
        QSignalSpy spy(profile, &CommonHelper::controllerTypeChanged);
        // An ignored message is also an expected one: QtTest fails the test if it doesn't appear.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^controllerName: "));
        profile->initControllerType();
        QCOMPARE(profile->controllerType(), type);
        QCOMPARE(profile->m_blockStyle, 1);
        QCOMPARE(spy.count(), emitted);
    }

    void lifecycle()
    {
        CommonHelper *profile = CommonHelper::instance();
        QCOMPARE(profile->controllerType(), 1);
        // The projects path stays empty until `initProjectPath` runs, which also makes sure that
        // the folder exists.
        QVERIFY(profile->m_projectsPath.isEmpty());
        QVERIFY(profile->m_workerThread->isRunning());
        QCOMPARE(profile->m_workerThread->objectName(), QString("workerThread"));

        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^projectPath "));
        QTest::ignoreMessage(QtInfoMsg, "exists  true");
        profile->initProjectPath();
        QVERIFY(QDir(profile->m_projectsPath).exists());
        QVERIFY(profile->m_projectsPath.startsWith(m_home.path()));
        QCOMPARE(CommonHelper::projectFilePath("robot"), profile->m_projectsPath + "/robot.zvj");

        // A guarded pointer turns null when its object is deleted, which shows that destroying the
        // profile also deletes its thread and doesn't merely stop it.
        QPointer<QThread> worker = profile->m_workerThread;
        CommonHelper::destroyInstance();
        QVERIFY(worker.isNull());
        // The next call of `instance()` builds a new profile, and the path from the old one is not
        // carried over.
        QCOMPARE(CommonHelper::instance()->m_projectsPath, QString());
    }

    void mainWindowRequests()
    {
        // Before a main window registers, the requests do nothing.
        CommonHelper::refreshPalette();
        CommonHelper::restartApplication();
        CommonHelper::switchMainPage(2);

        FakeMainWindow window;
        CommonHelper::setMainWindow(&window);
        CommonHelper::refreshPalette();
        CommonHelper::switchMainPage(2);
        CommonHelper::switchMainPage(5);
        CommonHelper::restartApplication();
        // Unregisters before `window` goes out of scope, as the helper would otherwise keep a
        // pointer to a dead object. The expected list has just four entries because the three
        // earlier requests had no receiver.
        CommonHelper::setMainWindow(nullptr);
        QCOMPARE(window.m_calls, QStringList({"palette", "page 2", "page 5", "restart"}));
    }
};

QTEST_MAIN(TestProfile)
#include "tst_profile.moc"
