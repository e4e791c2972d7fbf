/*
 * Runs the main window with controller type 20 and drives its motion-editor page as a user would,
 * by a tool bar click and by F4. One window, made in initTestCase, serves both tests. They depend
 * on their order: Qt Test runs slots as declared, and the first one needs an editor page that has
 * not been shown yet. Projects are written to a temporary folder and unpacked again, so the action
 * data in the archive is checked as well as the widgets.
 */
#include "../common/testhome.h"
#include "application.h"
#include "commonhelper.h"
#include "editactionstoolbar.h"
#include "editactionwindow.h"
#include "humaneditor.h"
#include "mainwindow.h"
#include "projectio.h"
#include "scriptspane.h"
#include "startup.h"
#include "zwtoolbar.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

// The humanoid editor as the motion-editor page of the main window (type 20).
class TestHumanoidPage : public QObject
{
    Q_OBJECT

    MainWindow *m_window = nullptr;
    QTemporaryDir m_dir;

    // Null when the page is of another class, so the check in initTestCase also proves that type
    // 20 got the humanoid editor.
    HumanEditor *editor() { return qobject_cast<HumanEditor *>(m_window->actionEditorPage()); }

private slots:
    void initTestCase()
    {
        m_window = startup::createMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QVERIFY(editor());
    }
    void cleanupTestCase() { delete m_window; }

    // The editor's widgets wait until the page is first shown; until then a save
    // writes what the shown new editor writes.
    void editorBuiltWhenFirstShown()
    {
        QVERIFY(!editor()->findChild<editActionWindow *>());
        const QString before = m_dir.filePath(QStringLiteral("before.zvj"));
        QVERIFY(m_window->writeProjectFile(before));

        QTest::mouseClick(m_window->page().toolBar()->actionEditorButton(), Qt::LeftButton);
        QTRY_VERIFY(editor()->isVisible());
        auto *form = editor()->findChild<editActionWindow *>();
        QVERIFY(form);
        QVERIFY(form->tableWidget_page->isVisible());
        QCOMPARE(form->tableWidget_page->rowCount(), 1);
        QCOMPARE(editor()->model()->pages.size(), 1);
        // F4 leaves the page, so the second save is made with the editor hidden like the first and
        // differs only in the widgets having been built.
        QTest::keyClick(editor(), Qt::Key_F4);
        QTRY_VERIFY(!editor()->isVisible());

        const QString after = m_dir.filePath(QStringLiteral("after.zvj"));
        QVERIFY(m_window->writeProjectFile(after));
        QByteArray program;
        QByteArray unbuilt;
        QByteArray built;
        QVERIFY(ProjectIO::unzipProject(before, program, unbuilt));
        QVERIFY(ProjectIO::unzipProject(after, program, built));
        // Guards the comparison below: two empty entries would be equal too.
        QVERIFY(unbuilt.contains("\"actions\""));
        QCOMPARE(unbuilt, built);
    }

    void editorReachedFromTheToolBarAndBack()
    {
        QPushButton *button = m_window->page().toolBar()->actionEditorButton();
        QVERIFY(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(editor()->isVisible());
        QCOMPARE(m_window->centralWidget(), static_cast<QWidget *>(editor()));

        QTest::mouseClick(editor()->findChild<editActionWindow *>()->btn_add_page, Qt::LeftButton);
        QCOMPARE(editor()->findChild<editActionWindow *>()->tableWidget_page->rowCount(), 2);
        QTRY_VERIFY(ProjectCommands::isModified());
        // A picture of the page for a look by eye (docs/pictures/take takes it for the README).
        QVERIFY(m_window->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/humanoid.png")));

        // Saved under a folder whose name has a blank, and read back.
        QDir(m_dir.path()).mkdir(QStringLiteral("my robots"));
        const QString path = m_dir.filePath(QStringLiteral("my robots/walk.zvj"));
        QVERIFY(m_window->writeProjectFile(path));
        // Writing the project has to clear the editor's own modified mark as well.
        QVERIFY(!editor()->isModified());
        QByteArray program;
        QByteArray actions;
        QVERIFY(ProjectIO::unzipProject(path, program, actions));
        QVERIFY(actions.contains("\"actions\""));
        // Emptied first, so the two pages found after reading can only come from the file.
        editor()->clear();
        QVERIFY(m_window->readProjectFile(path));
        QCOMPARE(editor()->findChild<editActionWindow *>()->tableWidget_page->rowCount(), 2);
        QCOMPARE(editor()->model()->pages.size(), 2);

        QTest::keyClick(editor(), Qt::Key_F4);
        QTRY_VERIFY(!editor()->isVisible());
        QVERIFY(m_window->page().canvas()->isVisible());
    }
};

int main(int argc, char **argv)
{
    TestHome home;
    Application app(argc, argv);
    startup::setApplicationIdentity();
    CommonHelper::instance()->setControllerType(20, false);
    startup::initServices();
    CommonHelper::instance()->setControllerType(20, false);
    TestHumanoidPage test;
    const int result = QTest::qExec(&test, argc, argv);
    // The window is already gone here, since cleanupTestCase runs within qExec; the services must
    // outlive it.
    startup::releaseServices();
    return result;
}

#include "tst_humanoidpage.moc"
