#include "../common/testhome.h"
#include "buildfixture.h"
#include "codeedittoolbar.h"
#include "codeeditor.h"
#include "codeeditview.h"
#include "commandlist.h"
#include "commonhelper.h"
#include "config.h"
#include "zoombuttons.h"
#include "functiontree.h"
#include "mainwindowhooks.h"
#include "programnamefield.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMessageBox>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTextCodec>
#include <QtTest>

#include <unistd.h>

using namespace build_test;

namespace {

// The hidden main window the editors go back to and end the studio through.
class FakeMainWindow : public QWidget, public MainWindowHooks
{
public:
    int closeRequests = 0;
    bool refuseClose = false;

    void updateBlockPalette() override {}
    void requestRestart() override {}
    void switchCentralWidget(int) override {}
    QWidget *dialogParent() override { return this; }

protected:
    void closeEvent(QCloseEvent *p_event) override
    {
        ++closeRequests;
        p_event->setAccepted(!refuseClose);
    }
};

// The C window with the download dialog's road run without its modal loop.
class TestCWindow : public codeEditView
{
public:
    QString builtName;

protected:
    QStringList buildAndDownload(const QString &p_name, const QString &p_code, int p_taskCount) override
    {
        builtName = p_name;
        buildDialog dialog;
        dialog.startBuild(p_name, p_code, p_taskCount);
        if (!QTest::qWaitFor([&] { return dialog.outcome() != buildDialog::Outcome::Pending; }, 120000))
            return {QStringLiteral("timed out")};
        return dialog.compileErrors();
    }
};

// Answers the next message box by the text of one of its buttons.
void answerNextBox(const QString &p_button, QString *p_text = nullptr)
{
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, p_button, p_text] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        timer->stop();
        timer->deleteLater();
        if (p_text)
            *p_text = box->text();
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == p_button) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        box->reject();
    });
    timer->start(10);
}

} // namespace

// The C editor window as the user drives it: keys, clicks, files and the build.
class TestCodeEdit : public QObject
{
    Q_OBJECT

    TestHome m_home;
    QTemporaryDir m_dir{QDir::tempPath() + "/code editor XXXXXX"};
    QTemporaryDir m_data;
    FakeMainWindow m_main;

    std::unique_ptr<TestCWindow> newWindow()
    {
        auto window = std::make_unique<TestCWindow>();
        window->initialize();
        window->resize(1000, 700);
        window->show();
        window->activateWindow();
        return window;
    }

private slots:
    void initTestCase()
    {
        Config::init();
        CommonHelper::instance()->setControllerType(1, false);
        CommonHelper::setMainWindow(&m_main);
    }

    void cleanupTestCase() { CommonHelper::setMainWindow(nullptr); }

    void readsUtf8AndGb18030_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QString text = "// 前进\nmove(move_forward,40);\n";
        QTest::newRow("UTF-8") << text.toUtf8();
        QTest::newRow("GB18030") << QTextCodec::codecForName("GB18030")->fromUnicode(text);
    }

    void readsUtf8AndGb18030()
    {
        QFETCH(QByteArray, bytes);
        const QString path = m_dir.filePath("read.zqc");
        QVERIFY(writeFile(path, bytes));
        auto window = newWindow();
        window->openFile(path);
        QCOMPARE(window->editor()->text(), QString("// 前进\nmove(move_forward,40);\n"));
        QVERIFY(!window->isWindowModified());
        QVERIFY(window->windowTitle().contains("read.zqc"));
    }

    void typingMarksAndSavingClears()
    {
        const QString path = m_dir.filePath("save me.zqc");
        QVERIFY(writeFile(path, "old\n"));
        auto window = newWindow();
        window->openFile(path);
        window->editor()->setFocus();
        // The tool bar's buttons are what the mouse meets at their place in the window.
        QPushButton *save = window->toolBar()->button("k_save");
        QCOMPARE(window->childAt(save->mapTo(window.get(), save->rect().center())), save);
        QTest::keyClicks(window->editor(), "x"); // a loaded file puts the cursor at its start
        QVERIFY(window->isWindowModified());
        QVERIFY(window->editor()->isUndoAvailable());
        QTest::mouseClick(window->toolBar()->button("k_save"), Qt::LeftButton);
        QCOMPARE(readFile(path), QByteArray("xold\n"));
        QVERIFY(!window->isWindowModified());
        QVERIFY(!window->editor()->isUndoAvailable()); // the history ends at the save
    }

    // A save that cannot be written says so and keeps the text and its changes.
    void failedSaveKeepsTheWork()
    {
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders");
        QTemporaryDir locked(m_dir.filePath("locked XXXXXX"));
        const QString path = locked.filePath("prog.zqc");
        QVERIFY(writeFile(path, "kept\n"));
        auto window = newWindow();
        window->openFile(path);
        QTest::keyClicks(window->editor(), "y");
        QVERIFY(QFile::setPermissions(locked.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
        QString message;
        answerNextBox("OK", &message);
        QVERIFY(!window->saveFile(path));
        QFile::setPermissions(locked.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(message.contains(path));
        QCOMPARE(readFile(path), QByteArray("kept\n"));
        QVERIFY(window->isWindowModified());
        QCOMPARE(window->editor()->text(), QString("ykept\n"));
    }

    void openAsksFirstAndCancelKeeps()
    {
        const QString other = m_dir.filePath("other.zqc");
        QVERIFY(writeFile(other, "other\n"));
        auto window = newWindow();
        window->setCode("mine\n");
        QTest::keyClicks(window->editor(), "z");
        answerNextBox("取消");
        window->openFile(other);
        QVERIFY(window->editor()->text().contains("mine"));
        answerNextBox("否");
        window->openFile(other);
        QCOMPARE(window->editor()->text(), QString("other\n"));
    }

    // The close command asks about the text, then ends the studio through the main
    // window's own close; a refused main-window close keeps the editor open.
    void closeGoesThroughTheMainWindow()
    {
        m_main.hide();
        auto window = newWindow();
        QTest::keyClicks(window->editor(), "edit");
        m_main.refuseClose = true;
        answerNextBox("否");
        QAction *close = window->toolBar()->fileMenu()->actions().last();
        close->trigger();
        QCOMPARE(m_main.closeRequests, 1);
        QVERIFY(window->isVisible());

        m_main.refuseClose = false;
        answerNextBox("否");
        close->trigger();
        QCOMPARE(m_main.closeRequests, 2);
        QVERIFY(!window->isVisible());

        auto second = newWindow();
        QTest::keyClicks(second->editor(), "edit");
        answerNextBox("取消");
        second->close();
        QCOMPARE(m_main.closeRequests, 2);
        QVERIFY(second->isVisible());
    }

    void findWrapsAndReplaceAllIsOnePass()
    {
        searchDialog::resetSearchStarted();
        auto window = newWindow();
        window->setCode("ab x ab\nab\n");
        window->editor()->setCursorPosition(1, 2);
        QTest::mouseClick(window->toolBar()->button("k_find"), Qt::LeftButton);
        searchDialog *find = window->findDialog();
        QVERIFY(find && find->isVisible());
        QTest::keyClicks(find->lineEdit, "ab");
        QTest::mouseClick(find->btn_findnext, Qt::LeftButton);
        int line = -1, index = -1, toLine = -1, toIndex = -1;
        window->editor()->getSelection(&line, &index, &toLine, &toIndex);
        QCOMPARE(line, 0); // wrapped to the start
        QCOMPARE(index, 0);
        QTest::mouseClick(find->btn_findnext, Qt::LeftButton);
        window->editor()->getSelection(&line, &index, &toLine, &toIndex);
        QCOMPARE(index, 5);

        window->editor()->setCursorPosition(0, 3);
        QTest::mouseClick(window->toolBar()->button("k_replace"), Qt::LeftButton);
        replaceDialog *replace = window->replacePopup();
        QTest::keyClicks(replace->lineEdit_old, "ab");
        QTest::keyClicks(replace->lineEdit_new, "abab");
        QTest::mouseClick(replace->btn_replaceAll, Qt::LeftButton);
        QCOMPARE(window->editor()->text(), QString("abab x abab\nabab\n"));
        window->editor()->undo();
        QCOMPARE(window->editor()->text(), QString("ab x ab\nab\n"));
    }

    void helpTreeInsertsTheExample()
    {
        auto window = newWindow();
        window->setCode("a\nbc\n");
        window->editor()->setCursorPosition(1, 1);
        FunctionTree *tree = window->apiTree();
        auto *model = qobject_cast<QStandardItemModel *>(tree->model());
        const QModelIndex motion = model->index(0, 0);
        tree->expand(motion);
        const QModelIndex stop = model->index(2, 0, motion);
        QCOMPARE(stop.data().toString(), QString("stop_move"));
        QTRY_VERIFY(tree->visualRect(stop).isValid());
        const QPoint at = tree->visualRect(stop).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(window->editor()->text(), QString("a\nbstop_move();\nc\n"));
        int line = 0, index = 0;
        window->editor()->getCursorPosition(&line, &index);
        QCOMPARE(line, 2);
        QCOMPARE(index, 0);
    }

    void gotoSelectsTheLine()
    {
        auto window = newWindow();
        window->setCode("one\ntwo\nthree\n");
        QTest::mouseClick(window->toolBar()->button("k_jump"), Qt::LeftButton);
        gotoDialog *jump = window->gotoPopup();
        QTest::keyClicks(jump->lineEdit, "2");
        QTest::mouseClick(jump->btn_ok, Qt::LeftButton);
        QCOMPARE(window->editor()->selectedText(), QString("two"));
        QVERIFY(!jump->isVisible());
    }

    void zoomIsKeptPerKey()
    {
        Config::setString("fontsize.code_editor", "abc");
        CodeEditor editor;
        editor.SendScintilla(QsciScintillaBase::SCI_SETZOOM, 5);
        editor.setZoomConfigKey("fontsize.code_editor");
        QCOMPARE(editor.zoomLevel(), 0); // not a number: zoom 0
        for (int i = 0; i < 25; ++i)
            emit editor.zoomButtons()->zoomButtonClicked(1);
        QCOMPARE(editor.zoomLevel(), 20);
        QCOMPARE(Config::getString("fontsize.code_editor"), QString("20"));
        emit editor.zoomButtons()->zoomButtonClicked(3);
        QCOMPARE(Config::getString("fontsize.code_editor"), QString("0"));
        emit editor.zoomButtons()->zoomButtonClicked(2);
        QCOMPARE(Config::getString("fontsize.code_editor"), QString("-1"));

        CodeEditor preview;
        preview.setZoomConfigKey("fontsize.code_preview"); // absent: the default zoom
        QCOMPARE(preview.zoomLevel(), 0);
        CodeEditor again;
        again.setZoomConfigKey("fontsize.code_editor");
        QCOMPARE(again.zoomLevel(), -1);
    }

    void watermarkSitsBottomRight()
    {
        CodeEditor editor;
        editor.resize(500, 400);
        QPixmap wide(600, 100);
        editor.setWatermark(wide);
        QCOMPARE(editor.watermarkLabel()->geometry(), QRect(500 - 400 - 40, 400 - 66 - 40, 400, 66));
        QPixmap small(50, 20);
        editor.setWatermark(small);
        QCOMPARE(editor.watermarkLabel()->geometry(), QRect(500 - 50 - 40, 400 - 20 - 40, 50, 20));
    }

    void undoingEveryEditClearsTheMark()
    {
        auto window = newWindow();
        window->setCode("generated\n");
        QVERIFY(!window->isWindowModified());
        QTest::keyClicks(window->editor(), "a");
        QVERIFY(window->isWindowModified());
        QTest::mouseClick(window->toolBar()->button("k_revoke"), Qt::LeftButton);
        QCOMPARE(window->editor()->text(), QString("generated\n"));
        QVERIFY(!window->isWindowModified());
        QTest::mouseClick(window->toolBar()->button("k_revoke"), Qt::LeftButton); // nothing left to undo
        QCOMPARE(window->editor()->text(), QString("generated\n"));
    }

    void taskCount()
    {
        QCOMPARE(codeEditView::taskCount("void user_task3(){}\nuser_task1();"), 3);
        QCOMPARE(codeEditView::taskCount("user_task12 user_task2x"), 0);
        QCOMPARE(codeEditView::taskCount("none"), 0);
    }

    // Errors of the real ARM compiler are listed and a double click selects their line;
    // a good program says so and reaches the simulated controller.
    void buildListsErrorsAndJumps()
    {
        if (QStandardPaths::findExecutable("arm-none-eabi-gcc").isEmpty() || QStandardPaths::findExecutable("make").isEmpty())
            QSKIP("the ARM tool chain or make is not installed");
        const QString tree = qEnvironmentVariable("TF_SOURCE_DIR") + "/buildtree";
        BuildPaths::setBuildTreeRoot(tree);
        BuildPaths::setUserDataFolder(m_data.path());
        BuildPaths::setWritableCheck([tree](const QString &p_folder) { return !p_folder.startsWith(tree); });
        buildDialog::setDefaultTimings(fastTimings());
        CommonHelper::instance()->setControllerType(5, false);
        CommandList::instance()->setType(5);
        SimController sim;
        sim.device()->setModelCode("RK4400");

        auto window = newWindow();
        window->setCode("#include \"zelvorine.h\"\nvoid user_main(void)\n{\n    set_motor(A, 40)\n    wait(1);\n}\n");
        QTest::keyClicks(window->toolBar()->nameEdit()->findChild<QLineEdit *>(), "demo");
        QTest::mouseClick(window->toolBar()->button("k_download"), Qt::LeftButton);
        auto *table = qobject_cast<QTableWidget *>(window->outputPane());
        QVERIFY(table->rowCount() > 0);
        // The compiler's "In function" line comes first and names no line.
        QTableWidgetItem *first = nullptr;
        for (int row = 0; row < table->rowCount() && !first; ++row) {
            if (table->item(row, 0)->text().at(0).isDigit())
                first = table->item(row, 0);
        }
        QVERIFY(first);
        QVERIFY2(first->text().startsWith("4:") || first->text().startsWith("5:"), qPrintable(first->text()));
        const int line = first->text().section(':', 0, 0).toInt();
        const QPoint at = table->visualItemRect(first).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
        int fromLine = -1, fromIndex = -1, toLine = -1, toIndex = -1;
        window->editor()->getSelection(&fromLine, &fromIndex, &toLine, &toIndex);
        QCOMPARE(fromLine, line - 1);
        QVERIFY(sim.storedFiles().isEmpty());

        window->setCode("#include \"zelvorine.h\"\nvoid user_main(void)\n{\n    set_motor(A, 40);\n}\n");
        QTest::mouseClick(window->toolBar()->button("k_download"), Qt::LeftButton);
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 0)->text(), QString("编译成功！"));
        QTRY_VERIFY_WITH_TIMEOUT(!sim.storedFiles().isEmpty(), 10000);
    }
};

QTEST_MAIN(TestCodeEdit)
#include "tst_codeedit.moc"
