/*
 * Drives the emoticon picker and the symbol picker with simulated presses, moves and wheel steps
 * on a canvas, and checks their layout, the edit they make and when they go away. Each test builds
 * its own fixture, loads a small program, clicks argument 0 of a block and then gets the picker
 * from its class's list of open pickers. An item's scene position changes as the list scrolls, so
 * it has to be looked up again before the item is clicked. The effect of a pick shows in the
 * argument's text, the undo count and the generated C.
 */
#include "pickertestsupport.h"

#include "ledemotionitem.h"
#include "ledemotionpicker.h"
#include "ledmatrixdrawer.h"
#include "ledmatrixitem.h"
#include "ledsymbolitem.h"
#include "ledsymbolpicker.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsRectItem>
#include <QScrollBar>
#include <QUndoStack>

namespace {

// One block with id 2. Argument 0 holds the emoticon; the other two, "1" and "2", come out as P1
// and P2 in the generated call.
QByteArray emoticonProgram()
{
    return oneBlockProgram(pickerBlock(QStringLiteral("action_led_emoticon_so"), 2, {"k_emoticon_eye", "1", "2"}));
}

// Argument 0 is the symbol's number as text, counted from 1, so item 19 of the picker writes "20".
// Argument 1 comes out as P2 in the generated call.
QByteArray symbolProgram()
{
    return oneBlockProgram(pickerBlock(QStringLiteral("action_led_symbol_pro"), 2, {"1", "2"}));
}

// The emoticon block alone, near the bottom right of a 1600 x 1000 canvas.
QByteArray emoticonInTheCorner()
{
    // Appended: braces around one array would copy it (as clang reads them), not nest it.
    QJsonArray stack;
    stack.append(pickerBlock(QStringLiteral("action_led_emoticon_so"), 2, {"k_emoticon_eye", "1", "2"}));
    // The stack starts 150 px from the right edge and 100 px from the bottom, while the emoticon
    // picker measures 277 x 327: right of and below the slot there is no room for it.
    return projectDocument(one(QJsonArray{1450, 900, stack}));
}

// Null when no picker or more than one is listed, and also when the listed one has already been
// destroyed, so one QVERIFY on the result covers all three cases.
template <typename T>
T *onlyOpen(const QList<QPointer<T>> &p_list)
{
    return p_list.size() == 1 ? p_list.first().data() : nullptr;
}

// In scene coordinates and as of this call; once the list scrolls, an earlier result no longer
// points at the item.
QPointF centreOf(QGraphicsItem *p_item)
{
    return p_item->mapToScene(p_item->boundingRect().center());
}

// Delivers one wheel step straight to the viewport. sendEvent() returns after the event has been
// handled, so callers can compare positions at once. p_delta is the vertical angle: -120 is a
// notch that moves the list up, 120 a notch back.
void wheel(CanvasFixture &p_f, const QPointF &p_scene, int p_delta)
{
    const QPoint local = p_f.viewPoint(p_scene);
    QWheelEvent event(local, p_f.pane->viewport()->mapToGlobal(local), QPoint(), QPoint(0, p_delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(p_f.pane->viewport(), &event);
}

} // namespace

class TestLedPickers : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test; everything else a test needs is set up by its
    // own PickerFixture.
    void initTestCase() { initPickersForTest(); }
    void geometry_data();
    void geometry();
    void emoticonPickThroughClicks();
    void emoticonAnimatesUnderPointer();
    void symbolPickThroughClicks();
    void scrolling();
    void releaseOutsideCloses();
    void secondSlotGetsItsOwnPicker();
    void goneTargetClosesWithoutEdit();
    void clearEmptiesLists();
    void pickerStaysInsideTheView();
};

// The numbers follow from a 20 px margin, 5 px gaps and four visible rows. At the end of the
// scroll range the last item stops 20 px above the bottom of the content area.
void TestLedPickers::geometry_data()
{
    QTest::addColumn<bool>("emoticon");
    QTest::addColumn<int>("count");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSizeF>("itemSize");
    QTest::addColumn<QPointF>("lastItem");
    QTest::addColumn<int>("scrollMax");
    QTest::addColumn<QPointF>("scrollBarAt");
    // Two columns: 20 + 116 + 5 = 141. Item 11 is in row 5 counted from 0, so its y is 20 + 5 * 73
    // = 385. It ends at 453 and the content area at 307; 146 plus the 20 px left below gives 166.
    QTest::newRow("emoticon") << true << 12 << QSize(277, 327) << QSizeF(116, 68) << QPointF(141, 385) << 166
                              << QPointF(262, 20);
    // Four columns: item 52 opens row 13, so x is 20 and y is 20 + 13 * 92 = 1216. It ends at 1303
    // and the content area at 383; 920 + 20 = 940.
    QTest::newRow("symbol") << false << 53 << QSize(343, 403) << QSizeF(72, 87) << QPointF(20, 1216) << 940
                            << QPointF(328, 20);
}

// The expected positions are those of a list that has not been scrolled, so nothing here may move
// it before the comparisons.
void TestLedPickers::geometry()
{
    QFETCH(bool, emoticon);
    QFETCH(int, count);
    QFETCH(QSize, size);
    QFETCH(QSizeF, itemSize);
    QFETCH(QPointF, lastItem);
    QFETCH(int, scrollMax);
    QFETCH(QPointF, scrollBarAt);
    PickerFixture f;
    QVERIFY(f.pane->loadProject(emoticon ? emoticonProgram() : symbolProgram()));
    clickSlot(f, argOf(2, 0));
    // Both branches are cast to the common base because the conditional operator needs one type; a
    // null from onlyOpen() stays null and is caught below.
    BasePicker *picker = emoticon ? static_cast<BasePicker *>(onlyOpen(LedEmotionPicker::openPickers()))
                                  : static_cast<BasePicker *>(onlyOpen(LedSymbolPicker::openPickers()));
    QVERIFY(picker);
    QVERIFY(picker->isVisible());
    QCOMPARE(picker->boundingRect().size().toSize(), size);
    QCOMPARE(picker->m_items.size(), count);
    QCOMPARE(picker->m_items.first()->pos(), QPointF(20, 20));
    QCOMPARE(picker->m_items.last()->pos(), lastItem);
    QCOMPARE(picker->m_items.last()->boundingRect().size(), itemSize);
    QCOMPARE(picker->m_content->rect(), QRectF(20, 20, size.width() - 40, size.height() - 40));
    QCOMPARE(picker->m_scrollBar->maximum(), scrollMax);
    QCOMPARE(picker->m_scrollBar->height(), size.height() - 40);
    // The bar stands in the right margin, 15 px from the picker's edge: 277 - 15 = 262 and 343 -
    // 15 = 328.
    QCOMPARE(picker->m_scrollBar->graphicsProxyWidget()->pos(), scrollBarAt);
    // Right of and below the argument, inside the view.
    BlockArgBase *arg = argOf(2, 0);
    // This program leaves enough room, so the picker keeps this position and is not shifted as in
    // pickerStaysInsideTheView().
    const QPointF expected = arg->scenePos() + QPointF(arg->boundingRect().width(), arg->block()->boundingRect().height());
    QCOMPARE(picker->scenePos(), expected);
}

// A click on an item must make a single undoable edit, change the generated call and close the
// picker.
void TestLedPickers::emoticonPickThroughClicks()
{
    PickerFixture f;
    QVERIFY(f.pane->loadProject(emoticonProgram()));
    QUndoStack *stack = f.pane->undoStack();
    // Counted before the slot is clicked, so the check further down also shows that opening the
    // picker adds no undo step.
    const int before = stack->count();
    clickSlot(f, argOf(2, 0));
    QPointer<LedEmotionPicker> picker = onlyOpen(LedEmotionPicker::openPickers());
    QVERIFY(picker);
    QGraphicsObject *smile = picker->m_items.at(1);
    // Guards the fixed index: if the order of the items changes, the test stops here rather than
    // at the picked text.
    QCOMPARE(static_cast<LedEmotionItem *>(smile)->m_emoticon.name, QStringLiteral("k_emoticon_smile"));
    f.press(centreOf(smile));
    f.release(centreOf(smile));
    QCOMPARE(argText(2, 0), QStringLiteral("k_emoticon_smile"));
    QCOMPARE(stack->count(), before + 1);
    // Leaving the list and being destroyed may both need the event loop, so both are polled; the
    // QPointer turns null on destruction.
    QTRY_VERIFY(LedEmotionPicker::openPickers().isEmpty());
    QTRY_VERIFY(!picker);
    QVERIFY(generatedC(f.pane).contains(QStringLiteral("    display_emotion(P1,P2,LED_emoji_smile);\n")));
    stack->undo();
    QCOMPARE(argText(2, 0), QStringLiteral("k_emoticon_eye"));
    stack->redo();
    QCOMPARE(argText(2, 0), QStringLiteral("k_emoticon_smile"));
}

// Dizzy runs frames 2, 3, 4, 1, 2 ... while the pointer rests on it and
// shows its still image (frame 4) again once the pointer leaves.
void TestLedPickers::emoticonAnimatesUnderPointer()
{
    PickerFixture f;
    QVERIFY(f.pane->loadProject(emoticonProgram()));
    clickSlot(f, argOf(2, 0));
    LedEmotionPicker *picker = onlyOpen(LedEmotionPicker::openPickers());
    QVERIFY(picker);
    auto *dizzy = static_cast<LedEmotionItem *>(picker->m_items.at(10));
    QCOMPARE(dizzy->m_emoticon.name, QStringLiteral("k_emoticon_dizzy"));
    const QStringList frames{
        QStringLiteral("0x0,0x38,0x44,0x92,0xaa,0x88,0x70,0x0"), QStringLiteral("0x0,0x30,0x40,0x98,0xa4,0x84,0x44,0x38"),
        QStringLiteral("0x0,0x1c,0x22,0xa2,0x92,0x44,0x38,0x0"), QStringLiteral("0x0,0x38,0x44,0x42,0x4a,0x32,0x4,0x18")};
    // The dizzy item sits in the sixth row: scroll it into the content area first.
    for (int i = 0; i < 25; ++i)
        wheel(f, centreOf(picker), -120);
    // 25 steps of 6 px make 150. The item then spans 235 to 303 and fits into the content area,
    // which ends at 307.
    QCOMPARE(dizzy->y(), 385.0 - 150);
    const QPointF over = centreOf(dizzy);
    QVERIFY(picker->m_content->sceneBoundingRect().contains(over));
    // Reads the drawer anew at each call, as QTRY_COMPARE needs to see the frames change. The
    // captured pointer holds as long as the picker is open.
    auto leftEye = [dizzy] { return dizzy->m_leftEye->m_drawer->toText(); };
    QCOMPARE(leftEye(), frames[3]);

    const QPoint local = f.viewPoint(over);
    // The real cursor is moved along with the event, so code that asks for the cursor position
    // gets the same answer as code that reads the event.
    QCursor::setPos(f.pane->viewport()->mapToGlobal(local));
    QMouseEvent hover(QEvent::MouseMove, local, f.pane->viewport()->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(f.pane->viewport(), &hover);
    // Indices into frames start at 0, so 1, 2, 3, 0, 1 stand for frames 2, 3, 4, 1, 2. The step
    // from 3 to 0 covers the wrap.
    for (int frame : {1, 2, 3, 0, 1})
        QTRY_COMPARE(leftEye(), frames[frame]);

    // After the scrolling item 0 is at y = 20 - 150 = -130, so a point 300 px above its centre is
    // well clear of the picker.
    const QPoint away = f.viewPoint(centreOf(picker->m_items.at(0)) + QPointF(0, -300));
    QCursor::setPos(f.pane->viewport()->mapToGlobal(away));
    QMouseEvent leave(QEvent::MouseMove, away, f.pane->viewport()->mapToGlobal(away), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(f.pane->viewport(), &leave);
    QTRY_COMPARE(leftEye(), frames[3]);
    // Frame 4 also comes up while the animation runs, so the match above could be a passing one.
    // After this wait the still image must be there yet.
    QTest::qWait(450);
    QCOMPARE(leftEye(), frames[3]);
}

// Item 19 starts at y = 20 + 4 * 92 = 388, past the content area's end at 383, so the list has to
// be scrolled before the item can be clicked.
void TestLedPickers::symbolPickThroughClicks()
{
    PickerFixture f;
    QVERIFY(f.pane->loadProject(symbolProgram()));
    const int before = f.pane->undoStack()->count();
    clickSlot(f, argOf(2, 0));
    LedSymbolPicker *picker = onlyOpen(LedSymbolPicker::openPickers());
    QVERIFY(picker);
    QGraphicsObject *letterA = picker->m_items.at(19);
    QCOMPARE(static_cast<LedSymbolItem *>(letterA)->m_entry.character, QStringLiteral("A"));
    // "A" lies in the fifth row, below the four visible ones: drag the list two rows up first.
    const QPointF grip = f.pane->mapToScene(f.viewPoint(centreOf(picker->m_items.at(12))));
    f.press(grip);
    f.moveTo(grip - QPointF(0, 184));
    f.release(grip - QPointF(0, 184));
    // 388 - 184 = 204, with a pixel allowed for rounding.
    QVERIFY(qAbs(letterA->y() - (20 + 4 * 92 - 184)) <= 1);
    f.press(centreOf(letterA));
    f.release(centreOf(letterA));
    QCOMPARE(argText(2, 0), QStringLiteral("20"));
    QCOMPARE(f.pane->undoStack()->count(), before + 1);
    QTRY_VERIFY(LedSymbolPicker::openPickers().isEmpty());
    QVERIFY(generatedC(f.pane).contains(QStringLiteral("    display_symbol(P2,LED_symbol_A);\n")));
}

// Wheel, drag and scroll bar all move one offset: the first item's y is 20 minus the scroll bar's
// value. The checks go back and forth between the two.
void TestLedPickers::scrolling()
{
    PickerFixture f;
    QVERIFY(f.pane->loadProject(emoticonProgram()));
    clickSlot(f, argOf(2, 0));
    LedEmotionPicker *picker = onlyOpen(LedEmotionPicker::openPickers());
    QVERIFY(picker);
    const int before = f.pane->undoStack()->count();
    QGraphicsObject *first = picker->m_items.first();
    const QPointF inside = f.pane->mapToScene(f.viewPoint(centreOf(first)));

    wheel(f, inside, 120); // at the top a step down is refused
    QCOMPARE(first->y(), 20.0);
    wheel(f, inside, -120);
    // One notch is 6 px, so 20 becomes 14 and the scroll bar shows 6.
    QCOMPARE(first->y(), 14.0);
    QCOMPARE(picker->m_scrollBar->value(), 6);
    wheel(f, inside, 120);
    QCOMPARE(first->y(), 20.0);

    // Press on an item, drag 30 px up, release: the list scrolls, nothing is picked.
    f.press(inside);
    f.moveTo(inside - QPointF(0, 30));
    f.release(inside - QPointF(0, 30));
    // Item coordinates of a fractional picker position may truncate the step by a pixel.
    QVERIFY2(qAbs(first->y() + 10) <= 1, qPrintable(QString::number(first->y())));
    // With the first item at -10 the bar stands at 30. Computing it from the real y allows for the
    // pixel that may be lost above.
    QCOMPARE(picker->m_scrollBar->value(), int(20 - first->y()));
    QCOMPARE(f.pane->undoStack()->count(), before);
    QCOMPARE(LedEmotionPicker::openPickers().size(), 1);

    // The scroll bar reaches the bottom and no further.
    picker->m_scrollBar->setValue(166);
    // 385 - 166 = 219, so the item ends at 287, 20 px above the end of the content area.
    QCOMPARE(picker->m_items.last()->y(), 219.0);
    wheel(f, centreOf(picker->m_items.last()), -120);
    QCOMPARE(picker->m_items.last()->y(), 219.0);
}

// With a picker open, a click on the LED slot of another block closes it and
// opens one for that slot, which then picks into that slot only.
void TestLedPickers::secondSlotGetsItsOwnPicker()
{
    PickerFixture f;
    // The two LED slots start with different values, 1 here and 5 in the second stack, so a pick
    // that lands in the wrong slot shows.
    const QJsonArray first{pickerBlock(QStringLiteral("main"), 1, {}),
                           pickerBlock(QStringLiteral("action_led_symbol_pro"), 2, {"1", "2"})};
    const QJsonArray second = one(pickerBlock(QStringLiteral("action_led_symbol_pro"), 3, {"5", "2"}));
    QVERIFY(f.pane->loadProject(projectDocument(QJsonArray{QJsonArray{100, 150, first}, QJsonArray{100, 700, second}})));
    clickSlot(f, argOf(2, 0));
    // A QPointer, because this picker is destroyed while the test still refers to it.
    QPointer<LedSymbolPicker> firstPicker = onlyOpen(LedSymbolPicker::openPickers());
    QVERIFY(firstPicker);
    clickSlot(f, argOf(3, 0));
    QTRY_VERIFY(!firstPicker);
    LedSymbolPicker *picker = onlyOpen(LedSymbolPicker::openPickers());
    QVERIFY(picker);
    QVERIFY(picker->isVisible());
    // Item 9 is in row 2, at y = 20 + 2 * 92 = 204, and so in view without scrolling. Picking it
    // writes 9 + 1 = 10.
    QGraphicsObject *digitZero = picker->m_items.at(9);
    const QPointF at = centreOf(digitZero);
    QVERIFY(picker->m_content->sceneBoundingRect().contains(at));
    f.press(at);
    f.release(at);
    QCOMPARE(argText(3, 0), QStringLiteral("10"));
    QCOMPARE(argText(2, 0), QStringLiteral("1"));
}

// The list is checked without polling: the picker must be off it by the time the release has been
// handled.
void TestLedPickers::releaseOutsideCloses()
{
    PickerFixture f;
    QVERIFY(f.pane->loadProject(emoticonProgram()));
    clickSlot(f, argOf(2, 0));
    QVERIFY(onlyOpen(LedEmotionPicker::openPickers()));
    const int before = f.pane->undoStack()->count();
    f.press(QPointF(1200, 900));
    f.release(QPointF(1200, 900));
    QVERIFY(LedEmotionPicker::openPickers().isEmpty());
    QCOMPARE(argText(2, 0), QStringLiteral("k_emoticon_eye"));
    QCOMPARE(f.pane->undoStack()->count(), before);
}

// The block is deleted while its picker is open. The next click must then close the picker and
// leave the undo stack alone.
void TestLedPickers::goneTargetClosesWithoutEdit()
{
    PickerFixture f;
    QVERIFY(f.pane->loadProject(symbolProgram()));
    clickSlot(f, argOf(2, 0));
    QPointer<LedSymbolPicker> picker = onlyOpen(LedSymbolPicker::openPickers());
    QVERIFY(picker);
    const QPointF at = centreOf(picker->m_items.at(19));
    delete ZVBlockBase::blockById(testId(2));
    // Taken after the deletion, so the comparison measures the click alone.
    const int before = f.pane->undoStack()->count();
    f.press(at);
    f.release(at);
    QCOMPARE(f.pane->undoStack()->count(), before);
    QVERIFY(LedSymbolPicker::openPickers().isEmpty());
    QTRY_VERIFY(!picker);
}

// clear() must destroy the picker before it returns, hence no polling here, unlike after a pick.
void TestLedPickers::clearEmptiesLists()
{
    PickerFixture f;
    QVERIFY(f.pane->loadProject(emoticonProgram()));
    clickSlot(f, argOf(2, 0));
    QPointer<LedEmotionPicker> picker = onlyOpen(LedEmotionPicker::openPickers());
    QVERIFY(picker);
    f.pane->clear();
    QVERIFY(!picker);
    QVERIFY(LedEmotionPicker::openPickers().isEmpty());
    LedEmotionPicker::closeAll(); // nothing left to touch
}

// A picker opened by a slot near the view's edge is moved back inside it, 10 px from
// the right and bottom edges: it is placed before it joins the canvas scene.
void TestLedPickers::pickerStaysInsideTheView()
{
    PickerFixture f;
    QVERIFY(f.pane->loadProject(emoticonInTheCorner()));
    BlockArgBase *arg = argOf(2, 0);
    QVERIFY(arg);
    // Zero margins scroll no further than needed, which leaves the slot close to the view's edge.
    f.pane->ensureVisible(arg, 0, 0);
    clickSlot(f, arg);
    LedEmotionPicker *picker = onlyOpen(LedEmotionPicker::openPickers());
    QVERIFY(picker);
    const QPointF bottomRight = f.pane->mapToScene(QPoint(f.pane->width() - 10, f.pane->height() - 10));
    const QRectF placed = picker->sceneBoundingRect();
    // Half a pixel allows for fractional scene positions; on failure the message gives the
    // rectangle that was reached.
    QVERIFY2(placed.right() <= bottomRight.x() + 0.5 && placed.bottom() <= bottomRight.y() + 0.5,
             qPrintable(QStringLiteral("picker at %1,%2 %3x%4")
                            .arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(placed.height())));
}

// Graphics views need a full application object, which this macro creates. The moc file is
// included after it because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestLedPickers)
#include "tst_ledpickers.moc"
