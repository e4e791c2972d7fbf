/*
 * Tests the editor for 8 by 8 LED images, both opened from a block's slot and as a bare drawing
 * widget. The editor is modal, so clickSlot() returns only once it has closed. The steps to
 * perform inside it are therefore queued with whenEditorOpens() before the click. OK writes the
 * image to the slot as one undoable edit, Cancel writes nothing, and copy and paste go through the
 * system clipboard under the LED image's own mime type.
 */
#include "pickertestsupport.h"

#include "clipboard.h"
#include "ledmatrixdrawer.h"
#include "ledmatrixeditor.h"
#include "ledmatrixwidget.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QClipboard>
#include <QPushButton>
#include <QUndoStack>

#include <functional>

namespace {

// The image text has one hex number per row, top row first, without zero padding. The leftmost
// column is the highest bit, so a row with only column 0 lit is 0x80 and one with only column 7
// lit is 0x1.
const QString kDark = QStringLiteral("0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0");

QByteArray customProgram(const QString &p_rows)
{
    return oneBlockProgram(pickerBlock(QStringLiteral("action_led_custom_pro"), 2, {p_rows, "2"}));
}

// Centre of the cell (column, row) on the editor canvas: hot squares start at 3 + 40 k.
QPoint cellCentre(int p_column, int p_row)
{
    // Cell (2, 3), for example, gives x 3 + 80 + 17 = 100 and y 3 + 120 + 17 = 140.
    return QPoint(3 + 40 * p_column + 17, 3 + 40 * p_row + 17);
}

// Runs p_steps on the editor once the click on the slot has opened it modally.
void whenEditorOpens(const std::function<void(LedMatrixEditor *)> &p_steps)
{
    // The timer fires inside the dialog's own event loop. The steps are captured by copy, because
    // this function has returned long before they run.
    QTimer::singleShot(0, [p_steps] {
        auto *editor = qobject_cast<LedMatrixEditor *>(QApplication::activeModalWidget());
        // A failing check in here leaves only the lambda and not the test function, which goes on
        // after clickSlot().
        QVERIFY(editor);
        p_steps(editor);
        // If the steps stopped early or did not close the editor, it is closed here. Otherwise its
        // modal loop would go on and clickSlot() would not return.
        if (editor->isVisible())
            editor->reject();
    });
}

void clickButton(LedMatrixEditor *p_editor, const char *p_name)
{
    // The button is looked up by object name, so callers must pass the name exactly as the editor
    // spells it.
    auto *button = p_editor->findChild<QPushButton *>(QLatin1String(p_name));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

class TestLedMatrixEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initPickersForTest(); }
    void clickOkRecordsOneEdit();
    void cancelAfterPasteChangesNothing();
    void copyPasteAcrossEditors();
    void mousePainting();
    void gapClickChangesNothing();
};

void TestLedMatrixEditor::clickOkRecordsOneEdit()
{
    PickerFixture f;
    QVERIFY(f.pane->loadProject(customProgram(kDark)));
    QUndoStack *stack = f.pane->undoStack();
    const int before = stack->count();
    whenEditorOpens([](LedMatrixEditor *p_editor) {
        QTest::mouseClick(p_editor->m_canvas, Qt::LeftButton, Qt::NoModifier, cellCentre(0, 0));
        QTest::mouseClick(p_editor->m_canvas, Qt::LeftButton, Qt::NoModifier, cellCentre(7, 7));
        clickButton(p_editor, "LME_comfirm");
    });
    clickSlot(f, argOf(2, 0));
    // Cell (0, 0) sets the highest bit of the first row, 0x80, and cell (7, 7) the lowest bit of
    // the last row, 0x1.
    const QString lit = QStringLiteral("0x80,0x0,0x0,0x0,0x0,0x0,0x0,0x1");
    QCOMPARE(argText(2, 0), lit);
    QCOMPARE(stack->count(), before + 1);
    QVERIFY(generatedC(f.pane).contains(
        QStringLiteral("    display_custom(P2,(LedMaritx){{0x80,0x0,0x0,0x0,0x0,0x0,0x0,0x1}});\n")));
    // Both painted cells go back in one step, since the edit is recorded on OK and not for each
    // click.
    stack->undo();
    QCOMPARE(argText(2, 0), kDark);
    stack->redo();
    QCOMPARE(argText(2, 0), lit);

    // OK without a change still records one edit.
    whenEditorOpens([](LedMatrixEditor *p_editor) { clickButton(p_editor, "LME_comfirm"); });
    clickSlot(f, argOf(2, 0));
    QCOMPARE(stack->count(), before + 2);
    QCOMPARE(argText(2, 0), lit);
}

void TestLedMatrixEditor::cancelAfterPasteChangesNothing()
{
    PickerFixture f;
    QVERIFY(f.pane->loadProject(customProgram(QStringLiteral("0x3c,0x0,0x0,0x0,0x0,0x0,0x0,0x0"))));
    const int before = f.pane->undoStack()->count();
    QString pasted;
    // Capturing by reference is fine here, because clickSlot() blocks until the steps have run and
    // pasted is still alive.
    whenEditorOpens([&pasted](LedMatrixEditor *p_editor) {
        p_editor->onCopy();
        // Darkens the image between copy and paste, so that the row 0x3c can only return from the
        // clipboard.
        p_editor->m_canvas->m_drawer->clearRows();
        p_editor->onPaste();
        pasted = p_editor->m_canvas->m_drawer->toText();
        QApplication::clipboard()->clear();
        p_editor->onPaste(); // nothing under the LED key: ignored
        QCOMPARE(p_editor->m_canvas->m_drawer->toText(), pasted);
        clickButton(p_editor, "LME_cnacel");
    });
    clickSlot(f, argOf(2, 0));
    QCOMPARE(pasted, QStringLiteral("0x3c,0x0,0x0,0x0,0x0,0x0,0x0,0x0"));
    // The pastes changed only the editor's own drawing, and cancelling drops that without a
    // command.
    QCOMPARE(f.pane->undoStack()->count(), before);
}

// Ctrl+C in one editor and Ctrl+V in the next carry the image; the menu offers
// paste only while the clipboard holds an LED image.
void TestLedMatrixEditor::copyPasteAcrossEditors()
{
    PickerFixture f;
    // An X across the matrix: 0x81 lights both ends of a row and 0x18 the two middle cells. With
    // every row in use, a lost or shifted row would show.
    const QString cross = QStringLiteral("0x81,0x42,0x24,0x18,0x18,0x24,0x42,0x81");
    QVERIFY(f.pane->loadProject(oneBlockProgram(pickerBlock(QStringLiteral("action_led_custom_pro"), 2,
                                                            {cross, "2"}))));
    QApplication::clipboard()->clear();
    auto pasteEnabled = [](LedMatrixEditor *p_editor) {
        // The event is sent straight to the editor, whose handler sets the state of the paste
        // action. It returns with the menu still open, so the menu is hidden again before the next
        // step.
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(20, 20), p_editor->mapToGlobal(QPoint(20, 20)));
        QCoreApplication::sendEvent(p_editor, &request);
        const bool enabled = p_editor->m_pasteAction->isEnabled();
        p_editor->m_menu->hide();
        return enabled;
    };
    whenEditorOpens([&](LedMatrixEditor *p_editor) {
        QVERIFY(!pasteEnabled(p_editor));
        QVERIFY(QTest::qWaitForWindowActive(p_editor));
        QTest::keyClick(p_editor, Qt::Key_C, Qt::ControlModifier);
        // The clipboard has the same text as the slot.
        QCOMPARE(QString::fromUtf8(QApplication::clipboard()->mimeData()->data(ledMatrixMimeType)), cross);
        QVERIFY(pasteEnabled(p_editor));
        // Cancelling closes this editor, but the copied image stays on the clipboard for the later
        // ones.
        clickButton(p_editor, "LME_cnacel");
    });
    clickSlot(f, argOf(2, 0));

    // Clear the slot with one editor, then paste the copied image in another.
    whenEditorOpens([](LedMatrixEditor *p_editor) {
        p_editor->m_canvas->m_drawer->clearRows();
        clickButton(p_editor, "LME_comfirm");
    });
    clickSlot(f, argOf(2, 0));
    QCOMPARE(argText(2, 0), kDark);
    whenEditorOpens([](LedMatrixEditor *p_editor) {
        QVERIFY(QTest::qWaitForWindowActive(p_editor)); // the shortcuts work in the active window
        QTest::keyClick(p_editor, Qt::Key_V, Qt::ControlModifier);
        clickButton(p_editor, "LME_comfirm");
    });
    clickSlot(f, argOf(2, 0));
    QCOMPARE(argText(2, 0), cross);

    // A text under the LED key without eight items pastes as an all-dark image.
    auto *seven = new QMimeData();
    // Seven items instead of eight. The slot still has the cross at this point, so a dark result
    // proves that the paste replaced the image and was not ignored.
    seven->setData(ledMatrixMimeType, QByteArray("0x1,0x1,0x1,0x1,0x1,0x1,0x1"));
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(seven);
    whenEditorOpens([](LedMatrixEditor *p_editor) {
        QVERIFY(QTest::qWaitForWindowActive(p_editor)); // the shortcuts work in the active window
        QTest::keyClick(p_editor, Qt::Key_V, Qt::ControlModifier);
        clickButton(p_editor, "LME_comfirm");
    });
    clickSlot(f, argOf(2, 0));
    QCOMPARE(argText(2, 0), kDark);
}

void TestLedMatrixEditor::mousePainting()
{
    LedMatrixWidget canvas;
    // Works on the bare widget without an editor or a canvas, so the drawer can be read after each
    // step.
    canvas.resize(320, 320);
    LedMatrixDrawer *drawer = canvas.m_drawer;
    // A click inverts the cell, so the second click on the same cell turns it off again.
    QTest::mouseClick(&canvas, Qt::LeftButton, Qt::NoModifier, cellCentre(2, 3));
    QVERIFY(drawer->isLit(2, 3));
    QTest::mouseClick(&canvas, Qt::LeftButton, Qt::NoModifier, cellCentre(2, 3));
    QVERIFY(!drawer->isLit(2, 3));

    // A one-pixel drag lights the cell under the pointer; the release inverts nothing.
    QTest::mousePress(&canvas, Qt::LeftButton, Qt::NoModifier, cellCentre(4, 4));
    // Built by hand so that the event carries the held left button, which the widget needs to
    // treat the move as a drag.
    QMouseEvent move(QEvent::MouseMove, cellCentre(4, 4) + QPoint(1, 0), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas, &move);
    // Press and release are in the same cell, but the move between them makes this a drag. If the
    // release also inverted as a click does, the cell would be dark again.
    QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::NoModifier, cellCentre(4, 4) + QPoint(1, 0));
    QVERIFY(drawer->isLit(4, 4));

    // Dragging with Shift darkens what it passes over.
    QTest::mousePress(&canvas, Qt::LeftButton, Qt::NoModifier, cellCentre(3, 4));
    // The drag starts on the dark cell (3, 4) and ends on (4, 4), lit by the drag before.
    QMouseEvent shiftMove(QEvent::MouseMove, cellCentre(4, 4), Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    QCoreApplication::sendEvent(&canvas, &shiftMove);
    QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::ShiftModifier, cellCentre(4, 4));
    QVERIFY(!drawer->isLit(4, 4));

    // The right button paints nothing.
    QTest::mousePress(&canvas, Qt::RightButton, Qt::NoModifier, cellCentre(5, 5));
    QMouseEvent rightMove(QEvent::MouseMove, cellCentre(6, 5), Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas, &rightMove);
    QTest::mouseRelease(&canvas, Qt::RightButton, Qt::NoModifier, cellCentre(6, 5));
    // Covers the whole matrix: besides the right button's cells, the start cell of the Shift drag
    // must have stayed dark too.
    QCOMPARE(drawer->toText(), kDark);
}

void TestLedMatrixEditor::gapClickChangesNothing()
{
    LedMatrixWidget canvas;
    canvas.resize(320, 320);
    // Slightly smaller than the widget: the last square starts at 3 + 40 * 7 = 283 and the drawing
    // ends at 318.
    QCOMPARE(canvas.m_drawer->size(), QSize(318, 318));
    // Column 1 starts at x 43, so x 39 belongs to neither column, while y 20 is the middle of row
    // 0.
    QTest::mouseClick(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(39, 20)); // between columns 0 and 1
    // Lies in the margin before the first square, which starts at 3.
    QTest::mouseClick(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    QCOMPARE(canvas.m_drawer->toText(), kDark);
    // The first pixel of cell (0, 0) already counts, so a square includes its left and top edges.
    QTest::mouseClick(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QVERIFY(canvas.m_drawer->isLit(0, 0));
}

QTEST_MAIN(TestLedMatrixEditor)
#include "tst_ledmatrixeditor.moc"
