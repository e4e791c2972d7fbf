/*
 * Plays one long session in a window of fixed size: a block is dragged under the main hat, its
 * slot is edited, undone and redone, then the program is saved, cleared and reopened. The steps
 * are one test because each starts from the state the last one left; the undo count, the C preview
 * and the modified mark are checked along the way. File names come from two members that the
 * prompts read when asked, so no dialog opens. The screenshot test follows and needs the preview
 * that the session left open.
 */
#include "../common/paletteblocks.h"
#include "../common/testhome.h"

#include "application.h"
#include "blockarg.h"
#include "blockcode.h"
#include "blockjson.h"
#include "blockpalette.h"
#include "commandlist.h"
#include "commonhelper.h"
#include "codeeditor.h"
#include "codepreview.h"
#include "config.h"
#include "mainwindow.h"
#include "scriptspane.h"
#include "startup.h"
#include "zvblockbase.h"
#include "zoombuttons.h"
#include "zvblockwidget.h"
#include "zwtoolbar.h"

#include <Qsci/qsciscintilla.h>

#include <QFileInfo>
#include <QGraphicsScene>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QWindow>
#include <QtTest>

namespace {

// Each script as JSON text, sorted, so that two canvases with the same scripts compare equal in
// whatever order they list them.
QStringList scriptTexts(ScriptsPane *p_canvas)
{
    QStringList texts;
    for (ZVBlockBase *top : p_canvas->scripts())
        texts << blockStackToJsonText(top);
    texts.sort();
    return texts;
}

// Generates the C afresh from the canvas's document, past the preview, so that the preview's text
// can be checked against it.
QString generatedC(ScriptsPane *p_canvas)
{
    blockCode generator;
    return generator.genProgram(p_canvas->document()->program(), p_canvas->document()->variables());
}

} // namespace

// A teacher's first session, driven through the widgets as a user would: category,
// drag from the palette, code preview, slot edit, undo/redo, save, new, reopen.
class TestFlow : public QObject
{
    Q_OBJECT

private:
    MainWindow *m_window = nullptr;
    QTemporaryDir m_dir;
    // The prompts read this and m_openName at the moment they are asked, so a test sets them just
    // before the click. Until then they answer with an empty name.
    QString m_saveName;
    QString m_openName;

    QPushButton *toolButton(const char *p_name) const
    {
        return m_window->page().toolBar()->findChild<QPushButton *>(QLatin1String(p_name));
    }
    // Finds an action by its place in the button's menu, so reordering the menu breaks the
    // callers. A missing button, a button without a menu or an index past the end gives null.
    QAction *menuAction(const char *p_button, int p_index) const
    {
        QPushButton *button = toolButton(p_button);
        return button && button->menu() ? button->menu()->actions().value(p_index) : nullptr;
    }
    // The drag is sent to the native window, so positions within a widget have to be turned into
    // window coordinates first.
    QPoint inWindow(QWidget *p_widget, const QPoint &p_pos) const { return p_widget->mapTo(m_window, p_pos); }

private slots:
    void initTestCase()
    {
        MainWindow::Prompts &prompts = ProjectCommands::prompts();
        prompts.saveFileName = [this](const QString &) { return m_saveName; };
        prompts.openFileName = [this] { return m_openName; };
        prompts.saveQuestion = [] { return int(MainWindow::AnswerNo); };
        // QFAIL marks the test as failed but returns only from this lambda, so the session runs on
        // after the message.
        prompts.critical = [](const QString &, const QString &p_text) { QFAIL(qPrintable(p_text)); };
        m_window = startup::createMainWindow();
        // The fixed size matters later: the session clicks at a fixed place on the canvas, and the
        // screenshot test compares the size. The window system may resize late, hence the wait for
        // the width.
        m_window->showNormal();
        m_window->setGeometry(0, 0, 1600, 900);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QTRY_COMPARE(m_window->width(), 1600);
    }

    void cleanupTestCase() { delete m_window; }

    void teacherSession()
    {
        ScriptsPane *canvas = m_window->page().canvas();
        BlockPalette *palette = m_window->page().blockPalette();
        QVERIFY(canvas && palette && m_window->page().categoryColumn());
        ZVBlockBase *hat = canvas->startHat();
        QVERIFY(hat);
        QCOMPARE(canvas->scripts().size(), 1);
        // The base for the counts that follow: 1 after the drop and 2 after the slot edit.
        QCOMPARE(canvas->undoStack()->count(), 0);

        // The first category button opens the palette on that category, over the canvas.
        const QList<QToolButton *> buttons = m_window->page().categoryColumn()->findChildren<QToolButton *>();
        QCOMPARE(buttons.size(), CommandList::instance()->categories().size());
        QTest::mouseClick(buttons.first(), Qt::LeftButton);
        QVERIFY(buttons.first()->isChecked());
        QVERIFY(palette->isVisible());
        QCOMPARE(palette->categoryId(), CommandList::instance()->categories().first().id);
        // Both positions are in the page's coordinates, so equality means that the palette's
        // corner lies on the canvas's.
        QCOMPARE(palette->pos(), canvas->mapTo(m_window->page().widget(), QPoint(0, 0)));
        const QList<ZVBlockBase *> blocks = paletteBlocks(palette);
        QVERIFY(!blocks.isEmpty());
        ZVBlockBase *source = blocks.first();
        const QStringList listed = CommandList::instance()->categories().first().blocks;
        QVERIFY(listed.contains(source->opcode()));

        // Drag the first block out and drop it right under the main hat.
        const QPoint start = palette->mapFromScene(source->scenePos() + QPointF(10, 8));
        const QPointF under = hat->mapToScene(QPointF(0, hat->boundingRect().bottom()));
        // The same 10 and 8 are added again, plus 4 each way. At equal scale the block's corner
        // thus lands 4 pixels off the hat's lower left corner, close to the joint without meeting
        // it exactly.
        const QPoint drop = canvas->mapFromScene(under + QPointF(10 + 4, 8 + 4));
        QWindow *handle = m_window->windowHandle();
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, inWindow(palette->viewport(), start));
        QTest::mouseMove(handle, inWindow(palette->viewport(), start + QPoint(1, 1)));
        const QPoint dropInWindow = inWindow(canvas->viewport(), drop);
        const QPoint startInWindow = inWindow(palette->viewport(), start);
        // Eight steps instead of one jump, so the drag passes over the palette and the canvas as a
        // hand's would. At i = 8 the position is exactly the drop point.
        for (int i = 1; i <= 8; ++i)
            QTest::mouseMove(handle, startInWindow + (dropInWindow - startInWindow) * i / 8);
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, dropInWindow);
        QTRY_VERIFY(hat->nextBlock());
        ZVBlockBase *added = hat->nextBlock();
        QCOMPARE(added->opcode(), source->opcode());
        QCOMPARE(canvas->scripts().size(), 1);
        // The whole drag is one undo step, however many moves it took.
        QCOMPARE(canvas->undoStack()->count(), 1);
        QTRY_VERIFY(m_window->isWindowModified());
        QVERIFY(m_window->page().toolBar()->undoButton()->isEnabled());

        // The code preview, opened from the tool bar, shows the C of the script.
        QAction *showC = menuAction("ZWToolBar_Code", 0);
        QVERIFY(showC);
        showC->trigger();
        QVERIFY(!m_window->isCodeViewCollapsed());
        QVERIFY(m_window->page().codeView()->editor()->isVisible());
        const QString withBlock = generatedC(canvas);
        // The preview may catch up after the change, so the comparison is repeated until it holds
        // or times out.
        QTRY_COMPARE(m_window->page().codeView()->text(), withBlock);

        // The preview's own zoom buttons, at its top right: its level is kept apart
        // from the code editors'.
        CodeEditor *preview = m_window->page().codeView()->editor();
        QVERIFY(preview->zoomButtons()->isVisible());
        // 40 from the right edge with a width of 30 leaves a margin of 10, the same as at the top:
        // in a preview 400 wide the buttons reach from 360 to 390.
        QCOMPARE(preview->zoomButtons()->geometry(), QRect(preview->width() - 40, 10, 30, 90));
        const QList<QPushButton *> zoom = preview->zoomButtons()->findChildren<QPushButton *>();
        QCOMPARE(zoom.size(), 3);
        // Noted before the clicks, to show afterwards that zooming the preview left the editors'
        // own setting alone.
        const QString editorsZoom = Config::getString(QStringLiteral("fontsize.code_editor"));
        const int level = preview->zoomLevel();
        QTest::mouseClick(zoom.at(0), Qt::LeftButton);
        QCOMPARE(preview->zoomLevel(), level + 1);
        QCOMPARE(Config::getString(QStringLiteral("fontsize.code_preview")), QString::number(level + 1));
        // The second button resets: whatever the level was, it goes to 0 and not one step down.
        QTest::mouseClick(zoom.at(1), Qt::LeftButton);
        QCOMPARE(preview->zoomLevel(), 0);
        QCOMPARE(Config::getString(QStringLiteral("fontsize.code_preview")), QStringLiteral("0"));
        QCOMPARE(Config::getString(QStringLiteral("fontsize.code_editor")), editorsZoom);

        // Type a new value into the first editable number slot.
        BlockArgBase *slot = nullptr;
        // Ends at the first number slot that can be edited, or when argAt gives null after the
        // last argument; then slot stays null and the check below fails.
        for (int i = 0; !slot && added->argAt(i); ++i)
            if (added->argAt(i)->isNumberSlot() && added->argAt(i)->isEditable())
                slot = added->argAt(i);
        QVERIFY(slot);
        const QString oldValue = slot->value().toString();
        // The palette lies over the canvas and could take the click that is meant for the slot.
        m_window->showBlockPalette(false);
        const QPoint onSlot = canvas->mapFromScene(slot->mapToScene(slot->boundingRect().center()));
        QTest::mouseClick(canvas->viewport(), Qt::LeftButton, Qt::NoModifier, onSlot);
        // Keys sent to the viewport go to the scene's focus item, so typing has to wait until the
        // slot's editor has the focus.
        QTRY_VERIFY(canvas->scene()->focusItem());
        // Selects the old value, so that 77 replaces it instead of being added to it.
        QTest::keyClick(canvas->viewport(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(canvas->viewport(), QStringLiteral("77"));
        // A click elsewhere on the canvas ends the edit and so hands the typed value to the slot.
        QTest::mouseClick(canvas->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(900, 700));
        QTRY_COMPARE(slot->value().toString(), QStringLiteral("77"));
        // Two typed digits, but one undo step for the whole edit.
        QCOMPARE(canvas->undoStack()->count(), 2);
        QTRY_VERIFY(m_window->page().codeView()->text().contains(QStringLiteral("77")));

        // Undo and redo from the tool bar.
        QTRY_VERIFY(m_window->page().toolBar()->undoButton()->isEnabled());
        QTest::mouseClick(m_window->page().toolBar()->undoButton(), Qt::LeftButton);
        QCOMPARE(slot->value().toString(), oldValue);
        QTRY_VERIFY(m_window->page().toolBar()->redoButton()->isEnabled());
        QTest::mouseClick(m_window->page().toolBar()->redoButton(), Qt::LeftButton);
        QCOMPARE(slot->value().toString(), QStringLiteral("77"));
        QTRY_VERIFY(m_window->page().codeView()->text().contains(QStringLiteral("77")));
        // Taken after the redo, so it holds the value 77; the reopened file is compared with it.
        const QStringList saved = scriptTexts(canvas);

        // Save to a new file: the title names it, without the modified mark.
        m_saveName = m_dir.filePath(QStringLiteral("lesson.zvj"));
        QTest::mouseClick(toolButton("ZWToolBar_Save"), Qt::LeftButton);
        QVERIFY(QFileInfo(m_saveName).isFile());
        QCOMPARE(m_window->findChild<ProjectCommands *>()->currentFilePath(), m_saveName);
        QTRY_VERIFY(!m_window->isWindowModified());
        QCOMPARE(m_window->windowTitle(), CommonHelper::windowTitle(m_saveName, false));

        // New project: only the main hat again, untitled.
        QAction *newFile = menuAction("ZWToolBar_File", 0);
        QVERIFY(newFile);
        newFile->trigger();
        QCOMPARE(canvas->scripts().size(), 1);
        QVERIFY(!canvas->scripts().first()->nextBlock());
        QVERIFY(m_window->findChild<ProjectCommands *>()->currentFilePath().isEmpty());
        QTRY_VERIFY(!m_window->isWindowModified());
        // The value has to leave the preview here, or finding 77 again after the reopening would
        // prove nothing.
        QTRY_VERIFY(!m_window->page().codeView()->text().contains(QStringLiteral("77")));

        // Reopen: the same scripts, the path in the title, not modified.
        m_openName = m_saveName;
        QAction *open = menuAction("ZWToolBar_File", 1);
        QVERIFY(open);
        open->trigger();
        QCOMPARE(m_window->findChild<ProjectCommands *>()->currentFilePath(), m_saveName);
        // Compares the whole scripts as text, including the typed slot value, and not just their
        // number.
        QCOMPARE(scriptTexts(canvas), saved);
        QCOMPARE(m_window->windowTitle(), CommonHelper::windowTitle(m_saveName, false));
        QTRY_VERIFY(m_window->page().codeView()->text().contains(QStringLiteral("77")));
        QVERIFY(!m_window->isWindowModified());
        QVERIFY(!ProjectCommands::isModified());
    }

    // Runs after teacherSession and relies on the code preview that it opened. The picture is
    // written beside the test program.
    void screenshot()
    {
        // The whole block-editor page at 1600 x 900: tool bar, column, palette, canvas, preview.
        QToolButton *second = m_window->page().categoryColumn()->findChildren<QToolButton *>().value(1);
        QVERIFY(second);
        QTest::mouseClick(second, Qt::LeftButton);
        QVERIFY(m_window->page().blockPalette()->isVisible());
        QVERIFY(!m_window->isCodeViewCollapsed());
        QCOMPARE(m_window->size(), QSize(1600, 900));
        const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/flow.png");
        QVERIFY(m_window->grab().save(path));
        qInfo() << "screenshot" << path;
    }
};

// The services start after the application exists and before any test makes the window. They are
// released after qExec, when cleanupTestCase has deleted the window.
int main(int argc, char **argv)
{
    TestHome home;
    Application app(argc, argv);
    startup::setApplicationIdentity();
    startup::initServices();
    TestFlow test;
    const int result = QTest::qExec(&test, argc, argv);
    startup::releaseServices();
    return result;
}

#include "tst_flow.moc"
