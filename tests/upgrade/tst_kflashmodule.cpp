/*
 * Flashes packages from the build into a simulated vision module in a child process, using the
 * dialog, the embedded interpreter and the shipped script together. init() puts fresh packages
 * where the application looks for them and empties the module's folder, so cases do not affect
 * each other. A case starts the module, makes its port the only listed one, clicks download and
 * then compares the log, the progress, the stored files and the events the module reported.
 * expectedImages() and storedImages() build maps with the same keys, so one comparison covers
 * names and contents.
 */
#include "commonhelper.h"
#include "kflashdialog.h"
#include "pythonscript.h"
#include "trtext.h"
#include "visionmoduleprocess.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtGui/private/qzipreader_p.h>
#include <QtGui/private/qzipwriter_p.h>
#include <QtTest>

namespace {

// A file that cannot be opened gives an empty result, which compares equal to the content of an
// empty file.
QByteArray readFile(const QString &p_path)
{
    QFile file(p_path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns true only if the whole array was accepted, so a short write counts as a failure.
bool writeFile(const QString &p_path, const QByteArray &p_bytes)
{
    QDir().mkpath(QFileInfo(p_path).absolutePath());
    QFile file(p_path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(p_bytes) == p_bytes.size();
}

// What a package asks to be written: its member bytes by "<kind>-<address>.bin".
QMap<QString, QByteArray> expectedImages(const QString &p_package)
{
    QZipReader zip(p_package);
    const QJsonObject list = QJsonDocument::fromJson(zip.fileData("flash-list.json")).object();
    QMap<QString, QByteArray> images;
    for (const QJsonValue &entry : list.value("files").toArray()) {
        const QJsonObject file = entry.toObject();
        // The address is written as eight hex digits padded with zeros: kind K210_FACE at address
        // 65536 gives "K210_FACE-00010000.bin". This must match the names the module gives its
        // stored files.
        const QString name = QStringLiteral("%1-%2.bin")
                                 .arg(list.value("kind").toString())
                                 .arg(file.value("address").toInt(), 8, 16, QLatin1Char('0'));
        images.insert(name, zip.fileData(file.value("bin").toString()));
    }
    return images;
}

// Only *.bin files count, so anything else in the folder does not disturb the comparison.
QMap<QString, QByteArray> storedImages(const QString &p_folder)
{
    QMap<QString, QByteArray> images;
    for (const QFileInfo &info : QDir(p_folder).entryInfoList({"*.bin"}, QDir::Files))
        images.insert(info.fileName(), readFile(info.filePath()));
    return images;
}

// Members are stored uncompressed so that their bytes stand in the archive as they are; the
// damaged package in flashFails_data() is made by searching for them.
QByteArray zipOf(const QList<QPair<QString, QByteArray>> &p_members)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QZipWriter zip(&buffer);
    zip.setCompressionPolicy(QZipWriter::NeverCompress);
    for (const auto &member : p_members)
        zip.addFile(member.first, member.second);
    // close() writes the zip directory at the end of the archive, so the buffer is complete only
    // after it.
    zip.close();
    return buffer.data();
}

}

// The flashing dialog against the simulated vision module in its own process, through
// the embedded interpreter and the flashing script the studio ships.
class TestKFlashModule : public QObject
{
    Q_OBJECT

    QTemporaryDir m_stored{QDir::tempPath() + "/tf vision module XXXXXX"};

    QString package(const QString &p_kind) const
    {
        return CommonHelper::firmwarePath(controllerTypeOfCode(p_kind));
    }
    // The package as the build made it. Tests work on the copy at package(), which they may
    // overwrite.
    QString builtPackage(const QString &p_kind) const
    {
        return QStringLiteral(TF_KFPKG_DIR "/%1/UPDATE.kfpkg").arg(p_kind);
    }

    void clearStored()
    {
        for (const QString &name : QDir(m_stored.path()).entryList(QDir::Files))
            QFile::remove(m_stored.filePath(name));
    }

    // Shows the dialog, which lists only the module's port, and picks the kind with the keyboard.
    void openOnPort(KFlashDialog &p_dialog, const QString &p_port, int p_kind)
    {
        p_dialog.show();
        // Key clicks need a window that is really shown, so this waits for exposure before setting
        // the focus.
        QVERIFY(QTest::qWaitForWindowExposed(&p_dialog));
        p_dialog.kindBox()->setFocus();
        // Home goes to the first kind, whatever the dialog opened with; p_kind presses of Down
        // then reach the wanted index.
        QTest::keyClick(p_dialog.kindBox(), Qt::Key_Home);
        for (int i = 0; i < p_kind; ++i)
            QTest::keyClick(p_dialog.kindBox(), Qt::Key_Down);
        // A failing check returns from this helper only, not from the test that called it. Callers
        // therefore have to ask currentTestFailed() afterwards.
        QCOMPARE(p_dialog.kindBox()->currentIndex(), p_kind);
        QCOMPARE(p_dialog.portBox()->currentText(), p_port);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_stored.isValid());
        TRText::instance()->init();
        // The interpreter is pointed at the application's folder, so the real kflashwrapper.py
        // runs here; the check below makes sure it is there.
        PythonScript::setApplicationFolder(QStringLiteral(TF_APP_FOLDER));
        PythonScript::createInstance();
        QVERIFY(PythonScript::instance()->isReady());
        QVERIFY(QFile::exists(QStringLiteral(TF_APP_FOLDER "/python/kflashwrapper.py")));
    }
    void init()
    {
        // Each case starts from the packages made by the build.
        for (const QString &kind : KFlashDialog::k210Kinds) {
            // QFile::copy() refuses to overwrite, so the old package goes first. flashFails()
            // replaces the K210_LANE package, and without this step the damage would reach the
            // next case.
            QFile::remove(package(kind));
            QDir().mkpath(QFileInfo(package(kind)).absolutePath());
            QVERIFY(QFile::copy(builtPackage(kind), package(kind)));
        }
        clearStored();
    }
    void cleanupTestCase()
    {
        // The last case's lister still names a module that is gone; an empty list takes its place.
        KFlashDialog::portLister() = [] { return QStringList(); };
        PythonScript::destroyInstance();
        QDir(QCoreApplication::applicationDirPath() + "/firmwares").removeRecursively();
    }

    // Every kind lands in the module byte for byte, each file at its address.
    void flashesEachKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("moduleArgs");
        QTest::newRow("face") << 0 << QStringList();
        QTest::newRow("learn") << 1 << QStringList();
        QTest::newRow("card") << 2 << QStringList();
        QTest::newRow("lane") << 3 << QStringList();
        // The fault rows expect the same result as a clean run: the script has to recover by
        // itself, and the stored images must show no trace of the repeated exchange.
        QTest::newRow("a damaged packet is sent again") << 2 << QStringList{"--fault", "checksum@2"};
        QTest::newRow("a lost answer is asked again") << 0 << QStringList{"--fault", "silence@3"};
    }
    void flashesEachKind()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, moduleArgs);
        VisionModuleProcess module;
        QVERIFY(module.start(m_stored.path(), moduleArgs));
        // The PythonScript instance outlives the test cases, so the spy is made anew here and sees
        // only this run's progress.
        QSignalSpy progress(PythonScript::instance(), &PythonScript::kFlashProgress);

        const QString port = module.serialPath();
        // The port is captured by value because the lister stays installed after this function has
        // returned.
        KFlashDialog::portLister() = [port] { return QStringList{port}; };
        KFlashDialog dialog;
        openOnPort(dialog, port, kind);
        // openOnPort() may have failed and returned early; clicking on would start a run with the
        // wrong kind or port.
        if (QTest::currentTestFailed())
            return;
        // The run ends before the click returns.
        QTest::mouseClick(dialog.downloadButton(), Qt::LeftButton);

        QVERIFY2(dialog.log()->toPlainText().contains("下载完成"), qPrintable(dialog.log()->toPlainText()));
        QVERIFY(dialog.log()->toHtml().contains("#0000ff"));
        QCOMPARE(dialog.progressBar()->value(), 100);
        QCOMPARE(KFlashDialog::lastPort, port);
        // Progress may repeat a value but not fall back: 40, 40, 100 passes, 40, 30 does not. If
        // no signal came, last stays 0 and the comparison with 100 fails.
        int last = 0;
        for (const QList<QVariant> &args : progress) {
            QVERIFY(args.at(0).toInt() >= last);
            last = args.at(0).toInt();
        }
        QCOMPARE(last, 100);
        const QString kindCode = KFlashDialog::k210Kinds.at(kind);
        const QMap<QString, QByteArray> expected = expectedImages(package(kindCode));
        // Checked before the images are compared, because an unreadable package would give an
        // empty map, equal to an empty folder.
        QCOMPARE(expected.size(), 2);
        QCOMPARE(storedImages(m_stored.path()), expected);
        // The module's events come from another process and may arrive after the click has
        // returned, hence the retry.
        QTRY_COMPARE(module.events().filter("stored ").size(), 2);
    }

    // "下载失败！" for a package the module cannot take, a port that is gone or a module
    // that never answers or drops out; nothing half-written is kept.
    void flashFails_data()
    {
        QTest::addColumn<QStringList>("moduleArgs");
        QTest::addColumn<QByteArray>("packageBytes");
        QTest::addColumn<bool>("portGone");
        // The event the module must have reported. Empty means that it must not have seen a
        // header, except when the port is gone and there is no module left to ask.
        QTest::addColumn<QString>("moduleSaw");

        const QByteArray image(6000, 'i');
        const auto list = [](const QByteArray &p_kind) {
            return "{\"version\":\"1.0\",\"kind\":\"" + p_kind + "\",\"files\":[{\"address\":0,\"bin\":\"a.bin\"}]}";
        };
        // The module gets the first header but never answers it, so the run can end only by the
        // script giving up.
        QTest::newRow("silent module") << QStringList{"--fault", "silence"} << QByteArray() << false
                                       << "header K210_LANE bit_mic 00000000 12000";
        QTest::newRow("module drops out") << QStringList{"--fault", "disconnect@3"} << QByteArray() << false
                                          << "dropped out at packet 3";
        QTest::newRow("port gone") << QStringList() << QByteArray() << true << "";
        // This row, the next two and the damaged one must be turned down before the first header
        // goes out; the module is not to be touched for a package that cannot be flashed whole.
        QTest::newRow("not a package") << QStringList() << QByteArray("MZ not a zip archive") << false << "";
        QTest::newRow("no flash list") << QStringList() << zipOf({{"a.bin", image}}) << false << "";
        QTest::newRow("listed file missing") << QStringList() << zipOf({{"flash-list.json", list("K210_LANE")}})
                                             << false << "";
        // The package itself is sound, so the script sends it and the refusal comes from the
        // module.
        QTest::newRow("kind the module does not know")
            << QStringList() << zipOf({{"flash-list.json", list("K230_FACE")}, {"a.bin", image}}) << false
            << "refused unknown kind";
        QByteArray damaged = zipOf({{"flash-list.json", list("K210_LANE")}, {"a.bin", image}});
        // Stored, not deflated, a run of 'i's: flip one in the middle of the member's data.
        damaged[damaged.indexOf(QByteArray(100, 'i')) + 50] = 'j';
        QTest::newRow("damaged member") << QStringList() << damaged << false << "";
    }
    void flashFails()
    {
        QFETCH(QStringList, moduleArgs);
        QFETCH(QByteArray, packageBytes);
        QFETCH(bool, portGone);
        QFETCH(QString, moduleSaw);
        // Null bytes mean that the row uses the package init() has copied.
        if (!packageBytes.isNull())
            QVERIFY(writeFile(package("K210_LANE"), packageBytes));
        VisionModuleProcess module;
        QVERIFY(module.start(m_stored.path(), moduleArgs));
        const QString port = module.serialPath();
        if (portGone) {
            // The port must have vanished before the click, or the script could still open it. The
            // lister goes on naming it, as with a module unplugged just after the list was read.
            module.kill();
            QTRY_VERIFY(!QFile::exists(port));
        }
        KFlashDialog::portLister() = [port] { return QStringList{port}; };
        KFlashDialog dialog;
        openOnPort(dialog, port, 3);
        if (QTest::currentTestFailed())
            return;
        // The window keeps handling events while the script waits on the module.
        bool timerFired = false;
        QTimer::singleShot(300, &dialog, [&] { timerFired = true; }); // goes with the dialog, not later
        QTest::mouseClick(dialog.downloadButton(), Qt::LeftButton);

        QVERIFY2(dialog.log()->toPlainText().contains("下载失败！"), qPrintable(dialog.log()->toPlainText()));
        QVERIFY(dialog.log()->toPlainText().contains("巡路巡线 固件升级"));
        QVERIFY(dialog.log()->toHtml().contains("#ff0000"));
        QVERIFY(!dialog.progressRow()->isHidden());
        QVERIFY(dialog.downloadButton()->isEnabled());
        // Rows that fail after some packets were taken, such as the dropout, must leave no image
        // behind either.
        QVERIFY(storedImages(m_stored.path()).isEmpty());
        if (!moduleSaw.isEmpty())
            QTRY_VERIFY2(module.events().contains(moduleSaw), qPrintable(module.events().join('\n')));
        else if (!portGone)
            QVERIFY2(module.events().filter("header").isEmpty(), qPrintable(module.events().join('\n')));
        // QStringList::contains() compares whole entries, so this picks the module that never
        // answers. Only there is the run sure to outlast the 300 ms timer; a package refused at
        // once may be done before it fires.
        if (moduleArgs.contains("silence"))
            QVERIFY(timerFired);
        // Packets before the third got through, so the bar has to stop somewhere between the ends
        // and not jump to 0 or 100.
        if (moduleArgs.contains("disconnect@3")) {
            QVERIFY(dialog.progressBar()->value() > 0);
            QVERIFY(dialog.progressBar()->value() < 100);
        }
    }
};

QTEST_MAIN(TestKFlashModule)
#include "tst_kflashmodule.moc"
