/*
 * Drives the two kinds of colour picker through real presses on the canvas: the full colour field
 * and the button palettes. Each case loads a program with one block, clicks its colour slot, finds
 * the open picker through the static openPickers() list and picks a point or button. The field
 * writes its colour on the press, while a palette writes it from a timer shortly after. In both,
 * the value goes straight into the slot, so the document becomes modified but the undo stack does
 * not grow.
 */
#include "pickertestsupport.h"

#include "coloritem.h"
#include "colorpicker.h"
#include "colorwidget.h"
#include "commonhelper.h"
#include "d4colorpicker.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLayout>
#include <QUndoStack>

namespace {

// The block gets id 2 and the colour is its argument 1, hence argOf(2, 1) in the tests. Argument 0
// is the "2" that appears as P2 in the generated C.
QByteArray fullColorProgram(const QString &p_value)
{
    return oneBlockProgram(pickerBlock(QStringLiteral("action_color_led"), 2, {"2", p_value}));
}

// Returns null when no picker or more than one is open, so a single QVERIFY on the result covers
// both. It is also null if the one listed picker has been destroyed.
template <typename T>
T *onlyOpen(const QList<QPointer<T>> &p_list)
{
    return p_list.size() == 1 ? p_list.first().data() : nullptr;
}

// Scene point of a colour button of an open palette picker.
QPointF buttonPoint(color_picker::Led9ColorPicker *p_picker, int p_id)
{
    // Forces the pending layout to run now. Without it the button may not have its final geometry
    // yet and the computed point would miss it.
    p_picker->m_widget->layout()->activate();
    QAbstractButton *button = p_picker->m_widget->m_buttons->button(p_id);
    // The button's centre is first taken in the widget's coordinates, which then serve as the
    // picker's item coordinates.
    return p_picker->mapToScene(QPointF(button->mapTo(p_picker->m_widget, button->rect().center())));
}

} // namespace

class TestColorPickers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initPickersForTest(); }
    void fullColorPress_data();
    void fullColorPress();
    void fullColorMarksCurrentValue();
    void palettePick_data();
    void palettePick();
    void clearBeforePaletteTimer();
};

void TestColorPickers::fullColorPress_data()
{
    QTest::addColumn<QPoint>("fieldPoint");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("code");
    // The field is 280 by 250, so y 249 is its last row, where saturation is 0. Brightness is
    // fixed at 200, which is C8 in hex, so the hue at x 140 no longer matters.
    QTest::newRow("bottom row is grey") << QPoint(140, 249) << "#C8C8C8" << "    set_RGB(P2,200,200,200);\n";
    // Hue runs from right to left: x 279 is hue 0 and x 0 is hue 359. The top row has full
    // saturation, so this gives 200,0,0.
    QTest::newRow("right edge is hue 0") << QPoint(279, 0) << "#C80000" << "    set_RGB(P2,200,0,0);\n";
    // An empty code column skips the check of the generated C for this row.
    QTest::newRow("left edge is hue 359")
        << QPoint(0, 0) << CommonHelper::colorToHex(QColor::fromHsv(359, 255, 200)) << "";
}

void TestColorPickers::fullColorPress()
{
    QFETCH(QPoint, fieldPoint);
    QFETCH(QString, value);
    QFETCH(QString, code);
    PickerFixture f;
    QVERIFY(f.pane->loadProject(fullColorProgram(QStringLiteral("#00FF00"))));
    QUndoStack *stack = f.pane->undoStack();
    const int before = stack->count();
    // Cleared after loading, so that only the pick can set it again.
    f.pane->document()->setModified(false);
    clickSlot(f, argOf(2, 1));
    ColorPicker *picker = onlyOpen(ColorPicker::openPickers());
    QVERIFY(picker);
    QCOMPARE(picker->boundingRect(), QRectF(0, 0, 300, 300));
    BlockArgBase *arg = argOf(2, 1);
    // The picker opens at the slot's left edge, one block height below the slot's top.
    QCOMPARE(picker->scenePos(), arg->scenePos() + QPointF(0, arg->block()->boundingRect().height()));
    QCOMPARE(picker->m_colorField->boundingRect(), QRectF(0, 0, 280, 250));

    // The press picks at once; the release closes nothing else.
    const QPointF at = picker->m_colorField->mapToScene(QPointF(fieldPoint));
    f.press(at);
    f.release(at);
    QCOMPARE(argText(2, 1), value);
    QVERIFY(ColorPicker::openPickers().isEmpty());
    if (!code.isEmpty())
        QVERIFY2(generatedC(f.pane).contains(code), qPrintable(generatedC(f.pane)));
    // Written straight into the slot: the program changed, the undo history did not.
    QVERIFY(f.pane->document()->isModified());
    QCOMPARE(stack->count(), before);
    // Undo has no command for the pick, so the picked colour stays.
    stack->undo();
    QCOMPARE(argText(2, 1), value);
}

void TestColorPickers::fullColorMarksCurrentValue()
{
    PickerFixture f;
    QVERIFY(f.pane->loadProject(fullColorProgram(QStringLiteral("#FF0000"))));
    clickSlot(f, argOf(2, 1));
    ColorPicker *picker = onlyOpen(ColorPicker::openPickers());
    QVERIFY(picker);
    QCOMPARE(picker->m_colorField->m_hue, 0);
    QCOMPARE(picker->m_colorField->m_saturation, 255);
    // The reverse of the picking rule: hue 0 with saturation 255 belongs to the right end of the
    // top row.
    QCOMPARE(picker->m_colorField->markerPos(), QPoint(279, 0));
    // Any release on the canvas closes it without a change.
    const int before = f.pane->undoStack()->count();
    // A point far from both the block and the picker.
    f.press(QPointF(1300, 900));
    f.release(QPointF(1300, 900));
    QVERIFY(ColorPicker::openPickers().isEmpty());
    QCOMPARE(f.pane->undoStack()->count(), before);
}

void TestColorPickers::palettePick_data()
{
    QTest::addColumn<QString>("opcode");
    QTest::addColumn<QJsonArray>("args");
    QTest::addColumn<int>("argIndex");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("code");
    // Button ids belong to their own picker: 8 is black in the nine-colour palette and orange in
    // the d4 one.
    QTest::newRow("9color red") << "action_light_9_color_pro" << QJsonArray{"2", "#FFFFFF"} << 1 << QSizeF(350, 170)
                                << 5 << "#FF0000" << "    set_RGB_color(P2,color_red);\n";
    QTest::newRow("9color black") << "action_light_9_color_pro" << QJsonArray{"2", "#FFFFFF"} << 1
                                  << QSizeF(350, 170) << 8 << "#000000" << "    set_RGB_color(P2,color_black);\n";
    QTest::newRow("d4 orange") << "action_main_light_d4" << QJsonArray{"#FFFFFF"} << 0 << QSizeF(260, 260) << 8
                               << "#FFA500" << "    set_control_light_d4(color_orange);\n";
}

void TestColorPickers::palettePick()
{
    QFETCH(QString, opcode);
    QFETCH(QJsonArray, args);
    QFETCH(int, argIndex);
    QFETCH(QSizeF, size);
    QFETCH(int, button);
    QFETCH(QString, value);
    QFETCH(QString, code);
    PickerFixture f;
    QVERIFY(f.pane->loadProject(oneBlockProgram(pickerBlock(opcode, 2, args))));
    const int before = f.pane->undoStack()->count();
    f.pane->document()->setModified(false);
    clickSlot(f, argOf(2, argIndex));
    color_picker::Led9ColorPicker *picker = onlyOpen(color_picker::Led9ColorPicker::openPickers());
    QVERIFY(picker);
    QCOMPARE(picker->boundingRect().size(), size);
    // The d4 picker derives from Led9ColorPicker and is listed with it, so the cast tells which
    // one the slot opened.
    QCOMPARE(bool(qobject_cast<color_picker::d4ColorPicker *>(picker)), opcode == QLatin1String("action_main_light_d4"));

    const QPointF at = buttonPoint(picker, button);
    f.press(at);
    f.release(at);
    // The release selects the button at once, while the picker is still open and the slot still
    // has its old value.
    QCOMPARE(picker->m_widget->m_selectedId, button);
    QCOMPARE(argText(2, argIndex), args.at(argIndex).toString()); // not yet: the pick lands 100 ms later
    // Keeps the event loop running until the timer has fired and the value has arrived.
    QTRY_COMPARE(argText(2, argIndex), value);
    QVERIFY(color_picker::Led9ColorPicker::openPickers().isEmpty());
    QVERIFY2(generatedC(f.pane).contains(code), qPrintable(generatedC(f.pane)));
    QVERIFY(f.pane->document()->isModified());
    QCOMPARE(f.pane->undoStack()->count(), before);
    f.pane->undoStack()->undo();
    QCOMPARE(argText(2, argIndex), value);
}

void TestColorPickers::clearBeforePaletteTimer()
{
    PickerFixture f;
    QVERIFY(f.pane->loadProject(
        oneBlockProgram(pickerBlock(QStringLiteral("action_light_9_color_pro"), 2, {"2", "#FFFFFF"}))));
    clickSlot(f, argOf(2, 1));
    // A QPointer becomes null when its object is destroyed, which is what the check after clear()
    // relies on.
    QPointer<color_picker::Led9ColorPicker> picker = onlyOpen(color_picker::Led9ColorPicker::openPickers());
    QVERIFY(picker);
    const QPointF at = buttonPoint(picker, 5);
    f.press(at);
    f.release(at);
    // Clears the canvas while the pick is still waiting for its 100 ms timer. The picker must be
    // destroyed within this call, not later from the event loop.
    f.pane->clear();
    QVERIFY(!picker);
    QVERIFY(color_picker::Led9ColorPicker::openPickers().isEmpty());
    // Waits twice the timer's delay, so a pick that was still pending would have fired by now.
    QTest::qWait(200); // the pick's timer went with the picker
    QCOMPARE(f.pane->undoStack()->count(), 0);
}

QTEST_MAIN(TestColorPickers)
#include "tst_colorpickers.moc"
