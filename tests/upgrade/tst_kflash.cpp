#include "commonhelper.h"
#include "kflashdialog.h"
#include "kflashreader.h"
#include "notificationwidget.h"
#include "pythonscript.h"
#include "trtext.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtGui/private/qzipwriter_p.h>
#include <QtTest>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

// A null p_flashList leaves flash-list.json out of the archive, while an empty but non-null one
// would add an empty member. The folder is made first, as the zip writer needs it to exist.
void writePackage(const QString &p_path, const QByteArray &p_flashList)
{
    QDir().mkpath(QFileInfo(p_path).absolutePath());
    QZipWriter zip(p_path);
    zip.addFile("firmware.bin", QByteArray(300, 'f'));
    if (!p_flashList.isNull())
        zip.addFile("flash-list.json", p_flashList);
    zip.close();
}

// Joins the texts of the labels in the current toast with '|'. With no toast the result is empty,
// so a contains() check on it fails instead of crashing.
QString toastText()
{
    NotificationWidget *toast = NotificationWidget::current();
    QStringList texts;
    if (toast)
        for (QLabel *label : toast->findChildren<QLabel *>())
            texts << label->text();
    return texts.join('|');
}

}

// The vision module's flashing dialog: packages and their versions, the checks
// before a run, and runs of a flashing script through the embedded interpreter.
class TestKFlash : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir{QDir::tempPath() + "/tf kflash XXXXXX"};
    // The port list the dialogs see. Tests that change it must restore these two names, since
    // later tests count on them.
    QStringList m_ports{"ttyUSB0", "ttyUSB1"};
    // A terminal device that exists, for runs: the bridge passes only devices to the script.
    int m_terminal = -1;
    // ptsname() gives the path of the terminal's other end, which is the device name the script
    // receives as its port.
    QString terminalPath() const { return QString::fromLocal8Bit(ptsname(m_terminal)); }

    QString package(const QString &p_kind) const
    {
        return CommonHelper::firmwarePath(controllerTypeOfCode(p_kind));
    }
    // p_body becomes the body of kFlash_process, so each of its lines must be indented by four
    // spaces and end with a newline.
    void writeScript(const QByteArray &p_body)
    {
        QDir().mkpath(m_dir.path() + "/python");
        QFile file(m_dir.path() + "/python/kflashwrapper.py");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("from kflashprogress import KFlashProgress\n"
                   "def kFlash_process(port, baud, board, package):\n"
                   + p_body);
    }

private slots:
    void initTestCase()
    {
        TRText::instance()->init();
        // O_NOCTTY keeps the new terminal from becoming the controlling terminal of the test.
        // grantpt() and unlockpt() are required before the other end can be opened.
        m_terminal = posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(m_terminal >= 0 && grantpt(m_terminal) == 0 && unlockpt(m_terminal) == 0);
        PythonScript::setApplicationFolder(m_dir.path());
        PythonScript::createInstance();
        // The interpreter has to be ready although kflashwrapper.py does not exist yet.
        // flashingRun() writes a new one for each row, so the script must be picked up when a run
        // starts.
        QVERIFY(PythonScript::instance()->isReady());
        // The lambda reads m_ports on each call, so a later change of the list reaches dialogs
        // without installing a new lister.
        KFlashDialog::portLister() = [this] { return m_ports; };
        // Three states of a package: with a version, with a list but no version, and with no list.
        // K210_LANE gets no file at all and serves as the missing one.
        writePackage(package("K210_FACE"), R"({"version":"1.4.2","files":[]})");
        writePackage(package("K210_LEARN"), R"({"files":[]})");
        writePackage(package("K210_CARD"), QByteArray());
    }
    void cleanupTestCase()
    {
        if (m_terminal >= 0)
            ::close(m_terminal);
        PythonScript::destroyInstance();
        // The packages were written under the test program's own folder, not in m_dir, so they
        // have to be removed by hand.
        QDir(QCoreApplication::applicationDirPath() + "/firmwares").removeRecursively();
    }

    void readerFindsTheVersion_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("version");
        QTest::newRow("with version") << "K210_FACE" << true << "1.4.2";
        // A list without a version is still a readable package: read() succeeds and the version
        // stays empty. Only a missing list or a missing archive makes it fail.
        QTest::newRow("without version") << "K210_LEARN" << true << "";
        QTest::newRow("no flash list") << "K210_CARD" << false << "";
        QTest::newRow("missing package") << "K210_LANE" << false << "";
    }
    void readerFindsTheVersion()
    {
        QFETCH(QString, kind);
        KFlashReader reader;
        QTEST(reader.read(package(kind)), "read");
        QTEST(reader.version, "version");
    }

    void notAZipIsUnreadable()
    {
        const QString path = m_dir.path() + "/plain.kfpkg";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a zip archive at all");
        file.close();
        KFlashReader reader;
        QVERIFY(!reader.read(path));
    }

    void headerFollowsTheKind()
    {
        KFlashDialog dialog;
        dialog.show();
        // A new dialog starts on the first kind, whose package carries version 1.4.2.
        QCOMPARE(KFlashDialog::headerText, QString("人脸识别 固件升级新版本：1.4.2"));
        dialog.kindBox()->setFocus();
        QTest::keyClick(dialog.kindBox(), Qt::Key_Down);
        // The label for the new version stays with nothing behind it when the list has no version;
        // for the next kind, with no list at all, the label itself goes too.
        QCOMPARE(KFlashDialog::headerText, QString("学习识别 固件升级新版本："));
        QVERIFY(dialog.log()->toPlainText().contains("学习识别"));
        QTest::keyClick(dialog.kindBox(), Qt::Key_Down);
        QCOMPARE(KFlashDialog::headerText, QString("卡片识别 固件升级"));
    }

    void checksBeforeARun()
    {
        KFlashDialog dialog;
        dialog.show();
        // Index 3 is the kind without a package. The click must end in a toast, with the progress
        // row still hidden because no run was started.
        dialog.kindBox()->setCurrentIndex(3);
        QTest::mouseClick(dialog.downloadButton(), Qt::LeftButton);
        QVERIFY(toastText().contains("文件不存在"));
        QVERIFY(dialog.progressRow()->isHidden());

        // The list is emptied before the second dialog is built, so that one opens with no port to
        // choose.
        m_ports.clear();
        KFlashDialog empty;
        empty.show();
        QTest::mouseClick(empty.downloadButton(), Qt::LeftButton);
        QVERIFY(toastText().contains("请选择一个串口"));
        m_ports = QStringList{"ttyUSB0", "ttyUSB1"};
    }

    // While the script runs: both buttons off, the dialog stays; afterwards the result.
    void flashingRun_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<bool>("ok");
        // The script checks its own arguments: a wrong port, baud rate, board or package raises an
        // AssertionError, which ends the run as failed and so fails this row. terminalPath() works
        // here because initTestCase() runs before the data functions.
        QTest::newRow("success") << QByteArray("    KFlashProgress.callback('fw', 100, 200, '')\n"
                                               "    KFlashProgress.callback('fw', 200, 200, '')\n"
                                               "    assert port == '" + terminalPath().toUtf8()
                                                   + "' and baud == 1500000 and board == 'bit_mic'\n"
                                               "    assert package.endswith('K210_FACE/UPDATE.kfpkg')\n")
                                 << true;
        // Progress is reported once before the error, so the checks made during a run have
        // something to work on in this row too.
        QTest::newRow("raises") << QByteArray("    KFlashProgress.callback('fw', 1, 4, '')\n"
                                              "    raise IOError('no answer from the module')\n")
                                << false;
    }
    void flashingRun()
    {
        QFETCH(QByteArray, script);
        QFETCH(bool, ok);
        writeScript(script);
        m_ports = QStringList{"ttyUSB0", terminalPath()};
        // The guard restores the list even when a QVERIFY below returns early.
        auto restore = qScopeGuard([this] { m_ports = QStringList{"ttyUSB0", "ttyUSB1"}; });
        KFlashDialog dialog;
        dialog.show();
        dialog.portBox()->setCurrentIndex(1);
        // Holds true for each violation seen: a button that was enabled, or a dialog that let
        // itself be closed. A good run leaves only false in it.
        QList<bool> buttonsDuringRun;
        QMetaObject::Connection probe = connect(PythonScript::instance(), &PythonScript::kFlashProgress, this, [&] {
            buttonsDuringRun << (dialog.downloadButton()->isEnabled() || dialog.cancelButton()->isEnabled());
            dialog.close();
            buttonsDuringRun << !dialog.isVisible();
        });
        // The click returns only when the run is over, so the probe fires inside this call and the
        // results can be checked right after it.
        QTest::mouseClick(dialog.downloadButton(), Qt::LeftButton);
        // The probe refers to locals of this function but is bound to the test object, which lives
        // longer, so it must not stay connected.
        disconnect(probe);
        // Without this check, a run that never reported progress would pass the next line with an
        // empty list.
        QVERIFY(!buttonsDuringRun.isEmpty());
        QVERIFY(!buttonsDuringRun.contains(true));
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.downloadButton()->isEnabled());
        QVERIFY(!dialog.progressRow()->isHidden());
        QCOMPARE(KFlashDialog::lastPort, terminalPath());
        const QString html = dialog.log()->toHtml();
        QVERIFY(dialog.log()->toPlainText().contains(ok ? "下载完成" : "下载失败！"));
        // The log marks success in blue and failure in red.
        QVERIFY(html.contains(ok ? "#0000ff" : "#ff0000"));
        if (ok)
            QCOMPARE(dialog.progressBar()->value(), 100);
    }

    void rememberedPortStaysWhileListed()
    {
        // lastPort is static: a new dialog picks the port of the previous run if it is still
        // listed.
        KFlashDialog::lastPort = "ttyUSB1";
        KFlashDialog dialog;
        QCOMPARE(dialog.portBox()->currentText(), QString("ttyUSB1"));
        m_ports << "ttyACM0";
        // The list is changed before the slot is called, so a dialog that asks the lister again
        // finds the new state.
        dialog.onPortAdded("ttyACM0");
        QCOMPARE(dialog.portBox()->currentText(), QString("ttyUSB1"));
        m_ports.removeAll("ttyUSB0");
        dialog.onPortRemoved("ttyUSB0");
        QCOMPARE(dialog.portBox()->currentText(), QString("ttyUSB1"));
        // With ttyUSB0 gone, ttyUSB1 moves from index 1 to index 0. The selection has to follow
        // the name; keeping the index would have switched to ttyACM0.
        QCOMPARE(dialog.portBox()->currentIndex(), 0);
        m_ports = QStringList{"ttyUSB0", "ttyUSB1"};
    }
};

QTEST_MAIN(TestKFlash)
#include "tst_kflash.moc"
