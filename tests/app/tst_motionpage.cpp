#include "../common/testhome.h"

#include "actioneditor.h"
#include "actionmodel.h"
#include "application.h"
#include "commonhelper.h"
#include "mainwidget.h"
#include "mainwindow.h"
#include "programdocument.h"
#include "projectio.h"
#include "scriptspane.h"
#include "servepalette.h"
#include "serveview.h"
#include "startup.h"
#include "stepview.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// The motion editor page of the main window for controller type 20, as a teacher reaches
// it: the tool bar button, a servo dragged into a step, the editor's own save, back to the
// blocks, and the project opened again.
class TestMotionPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void editSaveAndReopen();

private:
    static QByteArray actionEntry(const QString &p_path);

    MainWindow *m_window = nullptr;
    QTemporaryDir m_dir;
    QString m_saveName;
};

QByteArray TestMotionPage::actionEntry(const QString &p_path)
{
    QByteArray program;
    QByteArray actions;
    return ProjectIO::unzipProject(p_path, program, actions) ? actions : QByteArray();
}

void TestMotionPage::initTestCase()
{
    // Type 20 has the humanoid editor; the multi-servo editor serves the other types.
    CommonHelper::instance()->setControllerType(2, false);
    MainWindow::Prompts &prompts = ProjectCommands::prompts();
    prompts.saveFileName = [this](const QString &) { return m_saveName; };
    prompts.saveQuestion = [] { return int(MainWindow::AnswerNo); };
    prompts.critical = [](const QString &, const QString &p_text) { QFAIL(qPrintable(p_text)); };
    m_window = startup::createMainWindow();
    m_window->showNormal();
    m_window->setGeometry(0, 0, 1600, 1000);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestMotionPage::cleanupTestCase()
{
    delete m_window;
}

void TestMotionPage::editSaveAndReopen()
{
    CommonHelper::switchMainPage(2);
    auto *editor = m_window->findChild<actions::MainWidget *>();
    QVERIFY(editor);
    QTRY_VERIFY(editor->isVisible());
    QCOMPARE(m_window->centralWidget(), static_cast<QWidget *>(editor));

    // Servo 3 dragged below the (empty) page's steps becomes its first step.
    actions::ActionEditor *steps = editor->stepEditor();
    actions::ServeView *servo3 = steps->palette()->cards().at(2);
    QWindow *window = m_window->windowHandle();
    const QPoint from = servo3->mapTo(m_window, QPoint(38, 50));
    const QPoint to = steps->content()->mapTo(m_window, QPoint(60, 80));
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    // The drag starts where the pointer first moves: still on the servo.
    QTest::mouseMove(window, from + QPoint(3, 2));
    for (int i = 1; i <= 4; ++i)
        QTest::mouseMove(window, from + (to - from) * i / 4);
    QCoreApplication::processEvents();
    QTest::mouseMove(window, to);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);
    QCoreApplication::processEvents();
    QCOMPARE(steps->stepViews().size(), 1);
    QTRY_VERIFY(ProjectCommands::isModified());

    m_saveName = m_dir.filePath(QStringLiteral("with motions/wave one.zvj"));
    QVERIFY(QDir().mkpath(QFileInfo(m_saveName).path()));
    QTest::mouseClick(editor->button(QStringLiteral("ZWToolBar_Save")), Qt::LeftButton);
    const QByteArray saved = actionEntry(m_saveName);
    actions::ActionModel read;
    QVERIFY2(read.read(saved), saved.constData());
    QCOMPARE(read.pages.size(), 1);
    QCOMPARE(read.pages.first()->steps.size(), 1);
    QCOMPARE(read.pages.first()->steps.first().duration, 500);
    QCOMPARE(read.pages.first()->steps.first().serves.first().Id, 3);
    // The program document holds what was saved.
    QCOMPARE(m_window->page().canvas()->document()->actions(), saved);
    // Writing the document leaves the page on show.
    QCOMPARE(steps->stepViews().size(), 1);

    // Back to the blocks.
    QTest::mouseClick(editor->button(QStringLiteral("actionToolBar_tessera")), Qt::LeftButton);
    QTRY_VERIFY(!editor->isVisible());
    QVERIFY(m_window->centralWidget() != editor);

    // Opened again, the page shows its step, and a save without edits keeps the bytes.
    m_window->newFile();
    QVERIFY(steps->stepViews().isEmpty());
    m_window->openScript(m_saveName, false);
    QCoreApplication::processEvents();
    QCOMPARE(steps->stepViews().size(), 1);
    QCOMPARE(steps->stepViews().first()->serveViews().first()->serveId(), 3);
    QCOMPARE(m_window->saveScriptView(), int(MainWindow::Saved));
    QCOMPARE(actionEntry(m_saveName), saved);
}

int main(int argc, char **argv)
{
    TestHome home;
    Application app(argc, argv);
    startup::setApplicationIdentity();
    startup::initServices();
    TestMotionPage test;
    const int result = QTest::qExec(&test, argc, argv);
    startup::releaseServices();
    return result;
}

#include "tst_motionpage.moc"
