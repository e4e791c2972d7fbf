/*
 * Tests argument slots and the blocks that hold them, from spec text to undo commands. A spec such
 * as "%n + %n" is split into labels and slots, and the tests then type into slots, set values from
 * code, swap reporters in and out, or move blocks within a stack. Tests that need a scene, tool
 * tips or a command log use FakeCanvas. Several compare pictures to prove that text fields and
 * documents made on demand look the same before and after. Ownership matters throughout: a block
 * belongs to its parent or scene, or else to the test.
 */
#include "itemtestsupport.h"

#include "blockarg.h"
#include "blockids.h"
#include "blocklabel.h"
#include "qgraphicslabel.h"
#include "qgraphicstextfield.h"
#include "denyblockvalidator.h"
#include "regexpvalidator.h"
#include "scenehelpers.h"
#include "slotclicktable.h"
#include "zvblock.h"
#include "ledmatrixdrawer.h"
#include "zvblockshape.h"
#include "zvledshape.h"
#include "zvtooltipbox.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextDocument>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTranslator>

namespace {
const QColor kGreen(0x30, 0xA0, 0x60);

// Makes a block without a parent, so the caller must own it or hand it over. The default type " "
// is a plain command block. The opcode has no linkage between its slots, so the behaviour seen
// comes from the spec alone.
ZVBlock *makeBlock(const QString &p_spec, const QString &p_type = QStringLiteral(" "),
                   const QStringList &p_defaults = {})
{
    return ZVBlock::create(p_spec, p_type, kGreen, QStringLiteral("test_block"), p_defaults, nullptr);
}

void typeInto(BlockArgBase *p_slot, const QString &p_text)
{
    // textField() makes the field if the slot has none yet. Setting its text takes the same path
    // as a user's edit, with validation and signals, unlike BlockArgBase::setValue.
    p_slot->textField()->setPlainText(p_text);
}
} // namespace

class TestSlots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void slotKinds_data();
    void slotKinds();
    void typedNumberKind_data();
    void typedNumberKind();
    void refusedTextIsRestored();
    void typedChangeBecomesCommand();
    void setValueIsQuietAndIdempotent();
    void nullMenuIsGrey();
    void haloGrowsAndHides();
    void fieldKeys_data();
    void fieldKeys();
    void toolTipBoxGeometry();
    void fieldLooksTheSameBeforeItsDocument_data();
    void fieldLooksTheSameBeforeItsDocument();
    void slotLooksTheSameBeforeItsField_data();
    void slotLooksTheSameBeforeItsField();
    void labelLooksLikeItsBase_data();
    void labelLooksLikeItsBase();
    void clickDispatch_data();
    void clickDispatch();
    void pickersWaitForTheirModules();

    void specTokens();
    void definitionTextsFollowTheLanguage();
    void reporterInAndOutRestoresSlot();
    void freshSlotForCopiedReporter();
    void detachAndReattach();
    void nextBlockIntoCMouth();
    void nextBlockBelowStack();
    void putAboveAndWrapIn();
    void putAboveKeepsTargetPlace_data();
    void putAboveKeepsTargetPlace();
    void updateSpecDropsReporterBeside();
    void renameVariable();
    void grownSlotIsFoundWhereItNowReaches();
    void applyValues();
    void dragOrigins();
    void crosswalkLinkage();
    void ledValues();
    void focusEventFocusesField();
    void refusedBlockShowsError();
};

void TestSlots::initTestCase()
{
    initItemsForTest();
}

void TestSlots::slotKinds_data()
{
    // The columns name what the token alone decides. numberKind is 2 for a whole number and 0 for
    // slots that hold no number. Number slots start at "10", a boolean at false, and colour and
    // LED slots without a value.
    QTest::addColumn<QString>("token");
    QTest::addColumn<int>("outlineKind");
    QTest::addColumn<bool>("hasField");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<bool>("arrow");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("numberKind");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("boolean") << "%b" << 2 << false << false << false << "" << 0 << QVariant(false);
    QTest::newRow("colour") << "%c.fullcolor" << 1 << false << false << false << "fullcolor" << 0 << QVariant();
    QTest::newRow("numeric menu") << "%d.ports" << 3 << true << true << true << "ports" << 2
                                  << QVariant(QStringLiteral("10"));
    QTest::newRow("menu") << "%m.motor" << 1 << true << false << true << "motor" << 0 << QVariant(QString());
    QTest::newRow("number") << "%n" << 3 << true << true << false << "" << 2 << QVariant(QStringLiteral("10"));
    QTest::newRow("text") << "%s" << 1 << true << true << false << "" << 0 << QVariant(QString());
    QTest::newRow("led") << "%l.symbol" << 12 << false << false << false << "symbol" << 0 << QVariant();
}

void TestSlots::slotKinds()
{
    QFETCH(QString, token);
    QFETCH(int, outlineKind);
    QFETCH(bool, hasField);
    QFETCH(bool, editable);
    QFETCH(bool, arrow);
    QFETCH(QString, menu);
    QFETCH(int, numberKind);
    QFETCH(QVariant, value);

    QScopedPointer<ZVBlock> block(makeBlock(token));
    BlockArgBase *slot = block->argAt(0);
    QVERIFY(slot);
    QCOMPARE(block->partKinds(), QStringList{token});
    QCOMPARE(slot->outline()->kind(), outlineKind);
    // True although no field object may exist yet: it says whether the slot has text, not whether
    // the field was made.
    QCOMPARE(slot->hasTextField(), hasField);
    QCOMPARE(slot->isEditable(), editable);
    QCOMPARE(slot->menuArrow() != nullptr, arrow);
    QCOMPARE(slot->menuName(), menu);
    QCOMPARE(slot->numberKind(), numberKind);
    QCOMPARE(slot->value(), value);
    // Slots with text have a least width of 34, so an empty one can still be seen and clicked.
    if (hasField)
        QVERIFY(slot->boundingRect().width() >= 34);
    // Editable slots are white. The others take the block's colour, 1.26 times lighter, except LED
    // slots, whose look comes from their matrix. rgb() leaves alpha out of the comparison.
    if (editable)
        QCOMPARE(slot->outline()->fillColor(), QColor(Qt::white));
    else if (outlineKind != 12)
        QCOMPARE(slot->outline()->fillColor().rgb(), scaleLightness(kGreen, 1.26).rgb());
}

void TestSlots::typedNumberKind_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("numberKind");
    // Whole numbers give 2, signs and leading zeros included. All else gives 1: decimals, but also
    // text that is not a number yet, such as "-", "5." or an empty field, which a user passes
    // through while typing.
    QTest::newRow("decimal") << "3.5" << 1;
    QTest::newRow("integer") << "12" << 2;
    QTest::newRow("empty") << "" << 1;
    QTest::newRow("minus") << "-" << 1;
    QTest::newRow("letters") << "abc" << 1;
    QTest::newRow("negative") << "-7" << 2;
    QTest::newRow("zero") << "0" << 2;
    QTest::newRow("leading zeros") << "007" << 2;
    QTest::newRow("ten digits") << "1234567890" << 2;
    QTest::newRow("trailing point") << "5." << 1;
}

void TestSlots::typedNumberKind()
{
    QFETCH(QString, text);
    QFETCH(int, numberKind);
    QScopedPointer<ZVBlock> block(makeBlock(QStringLiteral("%n")));
    BlockArgBase *slot = block->argAt(0);
    typeInto(slot, text);
    QCOMPARE(slot->numberKind(), numberKind);
    // The text is kept as typed, so "007" does not turn into 7.
    QCOMPARE(slot->value().toString(), text);
}

void TestSlots::refusedTextIsRestored()
{
    FakeCanvas canvas;
    // Rules are looked up by name and slot index, and the validator is then set by hand, because
    // the test block's opcode has no rule of its own. The pattern also accepts an empty text.
    ArgValidator::registerRule(QStringLiteral("test_digits"), 0,
                               std::make_unique<RegExpValidator>(QStringLiteral("^[0-9]*$"), QStringLiteral("digits only")));
    QScopedPointer<ZVBlock> block(makeBlock(QStringLiteral("%n")));
    canvas.scene.addItem(block.data());
    BlockArgBase *slot = block->argAt(0);
    slot->setValidator(ArgValidator::get(QStringLiteral("test_digits"), 0));
    QVERIFY(slot->validator());
    QSignalSpy changed(slot, &BlockArgBase::valueChanged);

    typeInto(slot, QStringLiteral("1a"));
    // The refused text never becomes the value: the old "10" stays, the rule's message is shown
    // and no change is reported.
    QCOMPARE(slot->value().toString(), QStringLiteral("10"));
    QCOMPARE(canvas.toolTips, QStringList{QStringLiteral("digits only")});
    QCOMPARE(changed.count(), 0);
    // The field gets its old text back on a later turn of the event loop, so this has to wait. The
    // count is checked again because putting the text back must not look like an edit.
    QTRY_COMPARE(slot->fieldText(), QStringLiteral("10"));
    QCOMPARE(changed.count(), 0);
    // addItem gave the block to the scene. Taking it out leaves the scoped pointer as sole owner.
    canvas.scene.removeItem(block.data());
}

void TestSlots::typedChangeBecomesCommand()
{
    FakeCanvas canvas;
    QScopedPointer<ZVBlock> block(makeBlock(QStringLiteral("%n + %n")));
    canvas.scene.addItem(block.data());
    typeInto(block->argAt(1), QStringLiteral("12"));
    // The entry reads slot index, old text and new text. One edit makes one step on the undo
    // stack.
    QCOMPARE(canvas.commands.log, QStringList{QStringLiteral("text 1 10->12")});
    QCOMPARE(canvas.stack.count(), 1);
}

void TestSlots::setValueIsQuietAndIdempotent()
{
    FakeCanvas canvas;
    QScopedPointer<ZVBlock> block(makeBlock(QStringLiteral("%m.motor")));
    BlockArgBase *slot = block->argAt(0);
    QSignalSpy changed(slot, &BlockArgBase::valueChanged);
    QSignalSpy text(slot, &BlockArgBase::textFiledChanged);

    // A menu slot keeps a key as its value and shows a separate text. Setting it from code changes
    // the field, which textFiledChanged reports, but is no user edit: no valueChanged and no
    // command.
    slot->setValue(QStringLiteral("k_all"), QStringLiteral("All"));
    QCOMPARE(slot->value(), QVariant(QStringLiteral("k_all")));
    QCOMPARE(slot->fieldText(), QStringLiteral("All"));
    QCOMPARE(changed.count(), 0);
    const int texts = text.count();
    QVERIFY(texts > 0);
    // The key alone decides whether anything changes. With the same key the new text is ignored,
    // so the field still shows "All".
    slot->setValue(QStringLiteral("k_all"), QStringLiteral("Other"));
    QCOMPARE(text.count(), texts);
    QCOMPARE(slot->fieldText(), QStringLiteral("All"));
    QVERIFY(canvas.commands.log.isEmpty());
}

void TestSlots::nullMenuIsGrey()
{
    QScopedPointer<ZVBlock> block(makeBlock(QStringLiteral("%m.null")));
    BlockArgBase *slot = block->argAt(0);
    // A slot with the null menu is a placeholder: its text is grey, cannot be edited, and
    // startEditing leaves it without a halo.
    QCOMPARE(slot->textField()->defaultTextColor(), QColor(150, 150, 150, 220));
    QCOMPARE(slot->textField()->textInteractionFlags() & Qt::TextEditable, Qt::TextInteractionFlags());
    slot->startEditing(-1);
    QVERIFY(!slot->editOutline());
}

void TestSlots::haloGrowsAndHides()
{
    FakeCanvas canvas;
    QScopedPointer<ZVBlock> block(makeBlock(QStringLiteral("%n")));
    canvas.scene.addItem(block.data());
    BlockArgBase *slot = block->argAt(0);
    // Starting with -1 selects the whole text, so the first key typed replaces the old value.
    slot->startEditing(-1);
    QVERIFY(slot->editOutline() && slot->editOutline()->isVisible());
    // A light halo without a border.
    QCOMPARE(slot->editOutline()->fillColor(), QColor(255, 255, 255, 200));
    QCOMPARE(slot->editOutline()->borderColor(), QColor(255, 255, 255, 0));
    QVERIFY(hasSelection(slot->textField()));
    const QSizeF base = slot->editOutlineBaseSize();
    // The halo grows on a timer. After three ticks it stands 3 out on each side, hence the
    // position of -3 and a size 6 larger. The extra wait proves that the timer has stopped rather
    // than just being slow.
    QTRY_COMPARE(slot->animationTicks(), 3);
    QTest::qWait(60);
    QCOMPARE(slot->animationTicks(), 3);
    QCOMPARE(slot->editOutline()->pos(), QPointF(-3, -3));
    QCOMPARE(QSizeF(slot->editOutline()->width(), slot->editOutline()->height()), base + QSizeF(6, 6));
    slot->onTextFieldFocusout(slot->textField(), false);
    QVERIFY(!slot->editOutline()->isVisible());
    canvas.scene.removeItem(block.data());
}

void TestSlots::fieldKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("signal");

    // Return and Enter act like Tab without Shift. Undo and redo leave the field as signals, so
    // that they can act on blocks instead of on the text inside the field.
    QTest::newRow("return") << int(Qt::Key_Return) << 0 << "tab false";
    QTest::newRow("enter") << int(Qt::Key_Enter) << 0 << "tab false";
    QTest::newRow("ctrl z") << int(Qt::Key_Z) << int(Qt::ControlModifier) << "undo";
    // The platform's Redo key here.
    QTest::newRow("ctrl shift z") << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::ShiftModifier) << "redo";
    QTest::newRow("ctrl y") << int(Qt::Key_Y) << int(Qt::ControlModifier) << "redo";
}

void TestSlots::fieldKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, signal);

    QGraphicsScene scene;
    auto *field = new QGraphicsTextField();
    scene.addItem(field);
    field->setPlainText(QStringLiteral("12"));
    setTextEditable(field, true);
    QStringList seen;
    connect(field, &QGraphicsTextField::tabKeyPress, [&](bool p_shift) {
        seen << (p_shift ? QStringLiteral("tab true") : QStringLiteral("tab false"));
    });
    connect(field, &QGraphicsTextField::undo, [&]() { seen << QStringLiteral("undo"); });
    connect(field, &QGraphicsTextField::redo, [&]() { seen << QStringLiteral("redo"); });
    scene.setFocusItem(field);
    // Sent to the scene, which passes keys to its focus item. The field therefore needs the focus
    // first, and must be editable.
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
    QCoreApplication::sendEvent(&scene, &press);
    QCOMPARE(seen, QStringList{signal});
    // The keys are used up as signals: neither a line break nor an undo inside the field may
    // change the text.
    QCOMPARE(field->toPlainText(), QStringLiteral("12"));
}

void TestSlots::fieldLooksTheSameBeforeItsDocument_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("number") << "10";
    QTest::newRow("words") << "left motor";
    // Glyphs the default font may lack, tabs and line breaks are the cases where drawing without a
    // document could most easily measure differently.
    QTest::newRow("wide glyphs") << "超声波传感器";
    QTest::newRow("tab") << "a\tb";
    QTest::newRow("two lines") << "one\ntwo";
}

void TestSlots::fieldLooksTheSameBeforeItsDocument()
{
    QFETCH(QString, text);
    // At the canvas's own scale, zoomed in and out, and off the pixel grid.
    auto render = [](QGraphicsTextField &p_field) {
        QGraphicsScene scene;
        scene.addItem(&p_field);
        QList<QImage> images;
        // The source is 200 by 60 each time, so the targets mean scale 1, 1.25 and 0.8. The last
        // two also start between pixels, where a small error in placing the text would show.
        for (const QRectF &target : {QRectF(0, 0, 200, 60), QRectF(0.5, 0.25, 250, 75), QRectF(3.3, 1.7, 160, 48)}) {
            QImage image(260, 80, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            scene.render(&painter, target, QRectF(0, 0, 200, 60));
            painter.end();
            images << image;
        }
        // The field lives on the test's stack. Left in the scene, it would be deleted twice.
        scene.removeItem(&p_field);
        return images;
    };
    QGraphicsTextField light;
    light.setDefaultTextColor(Qt::darkRed);
    light.setPlainText(text);
    QGraphicsTextField full;
    full.setDefaultTextColor(Qt::darkRed);
    // Made before the text is set, so this field goes through its document from the start, while
    // the light one has to manage without.
    full.ensureDocument();
    full.setPlainText(text);
    QVERIFY(!light.hasDocument());
    QCOMPARE(light.boundingRect(), full.boundingRect());
    QCOMPARE(render(light), render(full));

    // Making the document keeps the text and the signal.
    QSignalSpy changed(&light, &QGraphicsTextField::textChanged);
    QCOMPARE(cursorPosition(&light), 0);
    light.ensureDocument();
    QCOMPARE(light.toPlainText(), text);
    QCOMPARE(light.defaultTextColor(), QColor(Qt::darkRed));
    // Undo inside the document is off, because the field hands undo on as a signal.
    QCOMPARE(light.document()->isUndoRedoEnabled(), false);
    light.setPlainText(QStringLiteral("x"));
    QCOMPARE(changed.count(), 1);
}

void TestSlots::slotLooksTheSameBeforeItsField_data()
{
    QTest::addColumn<QString>("spec");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("number") << "move %n steps" << QStringList{QStringLiteral("25")};
    QTest::newRow("text, wide glyphs") << "say %s" << QStringList{QStringLiteral("超声波传感器")};
    QTest::newRow("menu with arrow") << "port %d.port" << QStringList{QStringLiteral("3")};
    QTest::newRow("null menu, grey") << "pick %m.null" << QStringList();
    QTest::newRow("two slots") << "%n and %s" << QStringList{QStringLiteral("7"), QStringLiteral("ab")};
}

void TestSlots::slotLooksTheSameBeforeItsField()
{
    QFETCH(QString, spec);
    QFETCH(QStringList, values);
    QGraphicsScene scene;
    ZVBlock *block = makeBlock(spec, QStringLiteral(" "), values);
    scene.addItem(block);
    // A half pixel offset, so the picture comparison also covers text that does not start on a
    // whole pixel.
    block->setPos(10.5, 7);
    auto render = [&scene]() {
        QImage image(400, 60, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        scene.render(&painter, QRectF(0, 0, 400, 60), QRectF(0, 0, 400, 60));
        return image;
    };
    // Taken before textField() is called anywhere, since that call makes the field.
    // hasTextField(), fieldText() and value() below read the slot without asking for it.
    const QImage before = render();
    QStringList texts;
    QList<QVariant> slotValues;
    for (QGraphicsItem *item : block->args()) {
        // The cast holds because no reporter was inserted, so the arguments are all slots.
        auto *slot = static_cast<BlockArgBase *>(item);
        QVERIFY(slot->hasTextField());
        texts << slot->fieldText();
        slotValues << slot->value();
    }
    QSignalSpy changed(block->argAt(0), &BlockArgBase::valueChanged);

    // Making the field keeps the slot's text, value, colour and picture.
    for (int i = 0; i < block->args().size(); ++i) {
        BlockArgBase *slot = block->argAt(i);
        const QColor color = slot->fieldTextColor();
        // The first call makes the field as a child of the slot, and the second must return the
        // same one. Text, value and colour pass over unchanged, and valueChanged stays silent on
        // the first slot.
        QGraphicsTextField *field = slot->textField();
        QVERIFY(field && field->parentItem() == slot);
        QCOMPARE(slot->textField(), field);
        QCOMPARE(field->toPlainText(), texts[i]);
        QCOMPARE(slot->fieldText(), texts[i]);
        QCOMPARE(slot->value(), slotValues[i]);
        QCOMPARE(field->defaultTextColor(), color);
    }
    QCOMPARE(changed.count(), 0);
    QCOMPARE(render(), before);
}

void TestSlots::labelLooksLikeItsBase_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("word") << "motor";
    QTest::newRow("wide glyphs") << "超声波传感器";
    QTest::newRow("two lines") << "one\ntwo";
}

void TestSlots::labelLooksLikeItsBase()
{
    QFETCH(QString, text);
    // At the canvas's own scale, zoomed in and out, and off the pixel grid.
    const QList<QRectF> targets = {QRectF(0, 0, 200, 60), QRectF(0.5, 0.25, 250, 75), QRectF(3.3, 1.7, 160, 48)};
    auto render = [](QGraphicsItem *p_item, const QRectF &p_target) {
        QGraphicsScene scene;
        scene.addItem(p_item);
        QImage image(260, 80, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::darkBlue);
        QPainter painter(&image);
        scene.render(&painter, p_target, QRectF(0, 0, 200, 60));
        painter.end();
        scene.removeItem(p_item);
        return image;
    };
    // Built with another text and then changed, so that a size measured for "first" and not
    // refreshed would show.
    QGraphicsLabel label(QStringLiteral("first"));
    label.setText(text);
    QGraphicsSimpleTextItem plain(text);
    // The labels paint in white without being told to. The plain item needs the brush set to match
    // them.
    plain.setBrush(Qt::white);
    QCOMPARE(label.text(), text);
    QCOMPARE(label.boundingRect(), plain.boundingRect());
    // A block's own label too, its text set once or changed after it was measured.
    BlockLabel part(QStringLiteral("first"));
    // Measuring here makes the label work out its size once. The longer or wider text set next
    // must replace that size.
    QCOMPARE(part.boundingRect(), QGraphicsSimpleTextItem(QStringLiteral("first")).boundingRect());
    part.setText(text);
    QCOMPARE(part.text(), text);
    QCOMPARE(part.boundingRect(), plain.boundingRect());
    for (const QRectF &target : targets) {
        QCOMPARE(render(&label, target), render(&plain, target));
        QCOMPARE(render(&part, target), render(&plain, target));
    }

    // Text set through the base class wins.
    static_cast<QGraphicsSimpleTextItem &>(label).setText(QStringLiteral("base"));
    QCOMPARE(label.text(), QStringLiteral("base"));
    label.setText(QStringLiteral("again"));
    QCOMPARE(label.QGraphicsSimpleTextItem::text(), QStringLiteral("again"));
}

void TestSlots::toolTipBoxGeometry()
{
    zvToolTipBox box;
    const QString text = QStringLiteral("range 0-100");
    box.showText(QPoint(100, 50), text);
    const QSize textSize = QFontMetrics(box.font()).size(Qt::TextSingleLine, text);
    // The box leaves 5 around the text on each side, hence 10 in both directions.
    const QSize size = textSize + QSize(10, 10);
    QCOMPARE(box.size(), size);
    // Centred over the point, with its bottom edge on it. The half width is cut towards zero: a
    // width of 81 gives int(-40.5) = -40, so x is 60.
    QCOMPARE(box.pos(), QPoint(100 + int(-size.width() / 2.0), 50 - size.height()));
    QVERIFY(box.hideTimer()->isActive());
    box.setAutoHide(false);
    // The timer still runs from the first showText. Stopping it by hand means the last check sees
    // just what the second call does.
    box.hideTimer()->stop();
    box.showText(QPoint(10, 10), text);
    QVERIFY(!box.hideTimer()->isActive());
}

void TestSlots::clickDispatch_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("action");

    // Kind and menu name together choose the action. For colours and LED slots the menu name picks
    // the editor, and a colour menu not known here does nothing instead of opening some default.
    // Both menu kinds open a menu whatever its name.
    QTest::newRow("menu") << "m" << "motor" << int(SlotClickTable::OpenMenu);
    QTest::newRow("numeric menu") << "d" << "ports" << int(SlotClickTable::OpenMenu);
    QTest::newRow("9 colours") << "c" << "9color" << int(SlotClickTable::Led9ColorPicker);
    QTest::newRow("full colour") << "c" << "fullcolor" << int(SlotClickTable::FullColorPicker);
    QTest::newRow("d4 colour") << "c" << "d4color" << int(SlotClickTable::D4ColorPicker);
    QTest::newRow("led colour") << "c" << "led_color" << int(SlotClickTable::LedColorDropdown);
    QTest::newRow("other colour") << "c" << "x" << int(SlotClickTable::Nothing);
    QTest::newRow("custom led") << "l" << "custom" << int(SlotClickTable::LedMatrixEditor);
    QTest::newRow("emoticon") << "l" << "emoticon" << int(SlotClickTable::EmotionPicker);
    QTest::newRow("symbol") << "l" << "symbol" << int(SlotClickTable::SymbolPicker);
    QTest::newRow("number") << "n" << "" << int(SlotClickTable::StartEditing);
}

void TestSlots::clickDispatch()
{
    QFETCH(QString, kind);
    QFETCH(QString, menu);
    QFETCH(int, action);
    QCOMPARE(int(SlotClickTable::actionFor(kind, menu)), action);
}

void TestSlots::pickersWaitForTheirModules()
{
    FakeCanvas canvas;
    QScopedPointer<ZVBlock> block(makeBlock(QStringLiteral("%c.fullcolor %l.custom %n")));
    // The block is in no scene yet. Clicking its slots must then be harmless and leave no command
    // behind.
    SlotClickTable::open(block->argAt(0));
    SlotClickTable::open(block->argAt(1));
    QVERIFY(canvas.commands.log.isEmpty());

    QList<BlockArgBase *> opened;
    canvas.scene.addItem(block.data());
    // Records which slot asked for which editor. Once the block is in the scene, a click reaches
    // the canvas's hook with the slot itself, so the editor knows where to put the result.
    canvas.pickerOpened = [&](ScriptCanvasHooks::Picker p_picker, BlockArgBase *p_slot) {
        if (p_picker == ScriptCanvasHooks::Picker::FullColor || p_picker == ScriptCanvasHooks::Picker::LedMatrix)
            opened << p_slot;
    };
    SlotClickTable::open(block->argAt(0));
    SlotClickTable::open(block->argAt(1));
    QCOMPARE(opened, (QList<BlockArgBase *>{block->argAt(0), block->argAt(1)}));
    // The callback refers to the local list, so it is dropped once the list has been checked.
    canvas.pickerOpened = nullptr;

    SlotClickTable::open(block->argAt(2));
    QVERIFY(block->argAt(2)->editOutline() && block->argAt(2)->editOutline()->isVisible());
    canvas.scene.removeItem(block.data());
}

void TestSlots::specTokens()
{
    QScopedPointer<ZVBlock> sum(makeBlock(QStringLiteral("%n + %n")));
    QCOMPARE(sum->partKinds(), QStringList({"%n", "label", "%n"}));
    QCOMPARE(sum->args().size(), 2);
    QScopedPointer<ZVBlock> menus(makeBlock(QStringLiteral("%m.mathOp %n")));
    QCOMPARE(menus->argAt(0)->menuName(), QStringLiteral("mathOp"));
    QCOMPARE(menus->argAt(1)->kind(), QStringLiteral("n"));
    // Anything that is no known slot token becomes a label: a bare %, a lone @, and unknown
    // letters with or without a menu name.
    QScopedPointer<ZVBlock> labels(makeBlock(QStringLiteral("% @ %x %q.y")));
    QCOMPARE(labels->partKinds(), QStringList({"label", "label", "label", "label"}));
    QVERIFY(labels->args().isEmpty());
    // Indices out of range, below zero or past the end, give an empty text or null and do not
    // fail. For a slot without a reporter the text is its token, "%n", not its value "10".
    QCOMPARE(labels->argValueText(0), QString());
    QCOMPARE(sum->argValueText(1), QStringLiteral("%n"));
    QCOMPARE(sum->argValueText(-1), QString());
    QCOMPARE(sum->argAt(5), nullptr);

    // "R" is turned into the "r" used for reporters, while the hat's "H" is kept as it is.
    QScopedPointer<ZVBlock> reporter(makeBlock(QStringLiteral("x"), QStringLiteral("R")));
    QCOMPARE(reporter->blockType(), QStringLiteral("r"));
    QVERIFY(reporter->isReporter());
    QScopedPointer<ZVBlock> hat(makeBlock(QStringLiteral("x"), QStringLiteral("H")));
    QCOMPARE(hat->blockType(), QStringLiteral("H"));
    QVERIFY(hat->isHat());
}

namespace {
// Another language for one text.
class OneTextTranslator : public QTranslator
{
public:
    QString translate(const char *p_context, const char *p_source, const char *, int) const override
    {
        return qstrcmp(p_context, "TRText") == 0 && qstrcmp(p_source, "Artisan") == 0 ? QStringLiteral("Artisane")
                                                                                        : QString();
    }
    // No translation file is loaded, so the base class would call itself empty, and
    // installTranslator returns false for an empty translator.
    bool isEmpty() const override { return false; }
};
} // namespace

void TestSlots::definitionTextsFollowTheLanguage()
{
    // Definitions are worked out once: texts taken anew must reach the blocks made after.
    const QString spec = QStringLiteral("k_artisan %n");
    QScopedPointer<ZVBlock> before(makeBlock(spec));
    QCOMPARE(static_cast<BlockLabel *>(before->parts()[0])->text(), QStringLiteral("Artisan"));
    OneTextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // Installing a translator does not change texts already looked up. init() takes them anew, and
    // definitions worked out from the old ones must not be used any more.
    TRText::instance()->init();
    QScopedPointer<ZVBlock> after(makeBlock(spec));
    // The language is put back before anything is checked, because a failing QCOMPARE leaves the
    // function at once and the later tests would then run with the other text.
    QCoreApplication::removeTranslator(&translator);
    TRText::instance()->init();
    QCOMPARE(static_cast<BlockLabel *>(after->parts()[0])->text(), QStringLiteral("Artisane"));
    QCOMPARE(after->partKinds(), QStringList({"label", "%n"}));
    // A third block from the same spec shows that the way back works too, and that the translated
    // definition was not kept.
    QScopedPointer<ZVBlock> again(makeBlock(spec));
    QCOMPARE(static_cast<BlockLabel *>(again->parts()[0])->text(), QStringLiteral("Artisan"));
}

void TestSlots::reporterInAndOutRestoresSlot()
{
    QScopedPointer<ZVBlock> sum(makeBlock(QStringLiteral("%n + %n"), QStringLiteral(" "),
                                          {QStringLiteral("1"), QStringLiteral("7")}));
    BlockArgBase *slot = sum->argAt(1);
    ZVBlock *reporter = makeBlock(QStringLiteral("x"), QStringLiteral("r"));
    // The reporter takes the slot's place in the argument list and in the parts, where index 2 is
    // the second slot after the label. The slot itself is hidden and kept under its argument
    // index, value and all.
    sum->insertReporter(1, reporter);
    QCOMPARE(sum->args()[1], reporter);
    QCOMPARE(sum->parts()[2], reporter);
    QCOMPARE(sum->hiddenSlots().value(1), slot);
    QVERIFY(!slot->isVisible());
    sum->fixLayoutUpward();

    // Removal brings back the same slot object, so the "7" set before the reporter came is still
    // there. The reporter is left without a parent and belongs to the test again.
    sum->removeBlock(reporter);
    QCOMPARE(sum->argAt(1), slot);
    QVERIFY(slot->isVisible());
    QCOMPARE(slot->value().toString(), QStringLiteral("7"));
    QVERIFY(sum->hiddenSlots().isEmpty());
    QVERIFY(!reporter->parentItem());
    delete reporter;
}

void TestSlots::freshSlotForCopiedReporter()
{
    QScopedPointer<ZVBlock> sum(makeBlock(QStringLiteral("%n + %n")));
    ZVBlock *reporter = makeBlock(QStringLiteral("x"), QStringLiteral("r"));
    sum->insertReporter(0, reporter);
    // Leaves the block with a reporter but no hidden slot behind it. Removal then has to build a
    // new slot from the spec token, with the default value "10", since the old value is gone.
    delete sum->hiddenSlots().take(0);
    sum->removeBlock(reporter);
    BlockArgBase *fresh = sum->argAt(0);
    QVERIFY(fresh);
    QCOMPARE(fresh->kind(), QStringLiteral("n"));
    QCOMPARE(fresh->value().toString(), QStringLiteral("10"));
    delete reporter;
}

void TestSlots::detachAndReattach()
{
    FakeCanvas canvas;
    ZVBlock *sum = makeBlock(QStringLiteral("%n + %n"), QStringLiteral(" "), {QStringLiteral("1"), QStringLiteral("2")});
    canvas.scene.addItem(sum);
    sum->setPos(100, 100);
    BlockArgBase *slot = sum->argAt(1);
    ZVBlock *reporter = makeBlock(QStringLiteral("x"), QStringLiteral("r"));
    // The first argument is what sits in the place now, the second what comes in. Here the slot
    // goes out and is stored as a hidden slot. It is not handed to the canvas, as the single entry
    // in attached shows later.
    sum->detachReporter(slot, reporter, &canvas.view);
    QCOMPARE(sum->args()[1], reporter);
    QCOMPARE(sum->hiddenSlots().value(1), slot);

    // The same call the other way round. A reporter that goes out is a block of its own, so it is
    // attached to the canvas and set down 5 to the right of the block.
    sum->detachReporter(reporter, slot, &canvas.view);
    QCOMPARE(sum->argAt(1), slot);
    QCOMPARE(slot->value().toString(), QStringLiteral("2"));
    QVERIFY(sum->hiddenSlots().isEmpty());
    QCOMPARE(canvas.attached, QList<QGraphicsItem *>{reporter});
    const QRectF besideRect = sum->sceneBoundingRect();
    QCOMPARE(reporter->scenePos().x(), besideRect.left() + sum->boundingRect().width() + 5);
    delete sum;
    delete reporter;
}

void TestSlots::nextBlockIntoCMouth()
{
    QScopedPointer<ZVBlock> top(makeBlock(QStringLiteral("a")));
    ZVBlock *old = makeBlock(QStringLiteral("b"));
    top->setNextBlock(old);
    ZVBlock *loop = makeBlock(QStringLiteral("loop"), QStringLiteral("c"));
    // Inserting a C block between two others wraps the lower one: it moves into the mouth and does
    // not follow after the loop.
    top->setNextBlock(loop);
    QCOMPARE(top->nextBlock(), loop);
    QCOMPARE(loop->subStack1(), old);
    QCOMPARE(old->parentItem(), loop);
    // 15 is the width of the spine, so the block stands at the left edge of the mouth.
    QCOMPARE(old->pos(), QPointF(15, loop->outline()->mouthTop()));
}

void TestSlots::nextBlockBelowStack()
{
    QScopedPointer<ZVBlock> top(makeBlock(QStringLiteral("a")));
    ZVBlock *old = makeBlock(QStringLiteral("b"));
    top->setNextBlock(old);
    // The letters here are label texts. Both blocks have the default type and are plain commands,
    // so nothing goes into a mouth.
    ZVBlock *first = makeBlock(QStringLiteral("c"));
    ZVBlock *second = makeBlock(QStringLiteral("d"));
    first->setNextBlock(second);
    // Inserting a stack keeps it whole: the old follower goes below its last block, not below its
    // first.
    top->setNextBlock(first);
    QCOMPARE(second->nextBlock(), old);
    QCOMPARE(top->bottomBlock(), old);
    QCOMPARE(old->topBlock(), top.data());
}

void TestSlots::putAboveAndWrapIn()
{
    // Stands in for the canvas's parent item. It is on the stack and deletes the blocks below it,
    // so they need no deletion here.
    QGraphicsRectItem root;
    ZVBlock *lower = makeBlock(QStringLiteral("lower"));
    lower->setParentItem(&root);
    lower->setPos(100, 200);
    ZVBlock *upper = makeBlock(QStringLiteral("upper"));
    // The height of about 33.1 includes the tab and a slight curve overshoot. Placing by it would
    // leave a gap, which is why the position below uses nextBlockY, 28, and gives 200 - 28 = 172.
    const qreal h = upper->boundingRect().height();
    QVERIFY(qAbs(h - 33.1) < 0.2);
    lower->putAbove(upper);
    QCOMPARE(upper->parentItem(), &root);
    QCOMPARE(upper->nextBlock(), lower);
    // The target keeps its place exactly; the stack above it sits one joint higher.
    QCOMPARE(lower->scenePos(), QPointF(100, 200));
    QCOMPARE(upper->pos(), QPointF(100, 200 - upper->outline()->nextBlockY()));

    ZVBlock *single = makeBlock(QStringLiteral("inner"));
    single->setParentItem(&root);
    single->setPos(100, 300);
    ZVBlock *loop = makeBlock(QStringLiteral("loop"), QStringLiteral("c"));
    QCOMPARE(loop->outline()->mouthTop(), 28);
    // The wrapped block stays where it is and the loop is placed around it: 100 - 15 = 85 for the
    // spine and 300 - 28 = 272 for the header.
    single->wrapIn(loop);
    QCOMPARE(loop->pos(), QPointF(85, 272));
    QCOMPARE(loop->parentItem(), &root);
    QCOMPARE(loop->subStack1(), single);
    QCOMPARE(single->scenePos(), QPointF(100, 300));
}

void TestSlots::putAboveKeepsTargetPlace_data()
{
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QPointF>("place");
    // Quarter and half pixel places are exact in binary, so a shift from rounding to whole pixels
    // would show in the comparison.
    QTest::newRow("one block") << QStringList{" "} << QPointF(100.5, 200.25);
    QTest::newRow("three-block stack") << QStringList{" ", " ", " "} << QPointF(100, 200);
    QTest::newRow("stack under a loop") << QStringList{"c", " "} << QPointF(30, 400.75);
}

void TestSlots::putAboveKeepsTargetPlace()
{
    QFETCH(QStringList, types);
    QFETCH(QPointF, place);
    QGraphicsRectItem root;
    ZVBlock *target = makeBlock(QStringLiteral("target"));
    target->setParentItem(&root);
    target->setPos(place);
    ZVBlock *top = nullptr;
    ZVBlock *previous = nullptr;
    for (const QString &type : types) {
        ZVBlock *block = makeBlock(QStringLiteral("part"), type);
        if (previous)
            previous->setNextBlock(block);
        else
            top = block;
        previous = block;
    }
    // Given the top of the stack, putAbove hangs the target below the last block and moves the
    // whole stack up by its height. The scene position is compared because the target now has a
    // block as its parent.
    target->putAbove(top);
    QCOMPARE(target->scenePos(), place);
    QCOMPARE(top->parentItem(), &root);
    QCOMPARE(top->bottomBlock(), target);
    QCOMPARE(target->topBlock(), top);
}

void TestSlots::updateSpecDropsReporterBeside()
{
    FakeCanvas canvas;
    ZVBlock *call = makeBlock(QStringLiteral("go %n %n"), QStringLiteral(" "), {QStringLiteral("5"), QStringLiteral("6")});
    canvas.scene.addItem(call);
    call->setPos(50, 50);
    ZVBlock *reporter = makeBlock(QStringLiteral("x"), QStringLiteral("r"));
    call->insertReporter(1, reporter);
    call->fixArgLayout();

    // With no new defaults, the slot that is still in the spec keeps its "5". The second place is
    // gone, so its reporter must not be deleted with it but is handed to the canvas.
    call->updateSpec(QStringLiteral("go %n"), {});
    QCOMPARE(call->args().size(), 1);
    QCOMPARE(call->argAt(0)->value().toString(), QStringLiteral("5"));
    QCOMPARE(canvas.attached, QList<QGraphicsItem *>{reporter});
    // Set down 5 to the right of the block at its new, narrower width, and centred on its height.
    QCOMPARE(reporter->scenePos().x(), 50 + call->boundingRect().width() + 5);
    QCOMPARE(reporter->scenePos().y(),
             50 + (call->boundingRect().height() - reporter->boundingRect().height()) / 2);
    delete call;
    delete reporter;
}

void TestSlots::renameVariable()
{
    // The opcode makes this a variable reader, whose whole spec is the variable's name. Renaming
    // replaces the spec and the label together.
    QScopedPointer<ZVBlock> read(ZVBlock::create(QStringLiteral("old"), QStringLiteral("r"),
                                                 QColor::fromRgba(BlockCatalog::kVariableRgb),
                                                 QStringLiteral("readVariable"), {}, nullptr));
    read->renameVariable(QStringLiteral("speed"));
    QCOMPARE(read->spec(), QStringLiteral("speed"));
    QCOMPARE(static_cast<BlockLabel *>(read->parts()[0])->text(), QStringLiteral("speed"));

    QScopedPointer<ZVBlock> other(makeBlock(QStringLiteral("old %n")));
    // Any other block stays as it was, even though its label contains the word "old".
    other->renameVariable(QStringLiteral("speed"));
    QCOMPARE(other->spec(), QStringLiteral("old %n"));
    QCOMPARE(other->argAt(0)->value().toString(), QStringLiteral("10"));
}

// A slot paints its own outline; the scene must still find the slot over all of
// it once a longer text has widened it, and the block's labels must follow.
void TestSlots::grownSlotIsFoundWhereItNowReaches()
{
    QGraphicsScene scene;
    ZVBlock *block = makeBlock(QStringLiteral("wait %n secs"));
    scene.addItem(block);
    BlockArgBase *slot = block->argAt(0);
    QVERIFY(slot);
    const qreal before = slot->sceneBoundingRect().right();
    // The scene indexes its items on a later turn; a stale entry would then be kept.
    QCoreApplication::processEvents();
    QVERIFY(scene.items(slot->sceneBoundingRect().center()).contains(slot));

    block->setArgValue(0, QStringLiteral("123456789012345"));
    const QRectF grown = slot->sceneBoundingRect();
    QVERIFY(grown.right() > before + 40);
    // Just inside the new right end, a place the slot did not cover before it grew.
    const QPointF nearEnd(grown.right() - 3, grown.center().y());
    QVERIFY(scene.items(nearEnd).contains(slot));
    // The first item returned is the topmost, so a click there reaches the slot and not the block
    // behind it.
    QCOMPARE(scene.items(nearEnd).first(), static_cast<QGraphicsItem *>(slot));
    // The label after the slot stands beyond it, and the block reaches past both.
    QGraphicsItem *label = block->parts().last();
    // The label's x counts from the block, so the slot's edge is moved from scene to block
    // coordinates before they are compared.
    QVERIFY(label->x() > grown.right() - block->scenePos().x());
    QVERIFY(block->boundingRect().right() >= label->x() + label->boundingRect().width());
}

void TestSlots::applyValues()
{
    QScopedPointer<ZVBlock> sound(makeBlock(QStringLiteral("%m.soundType %m.k_hello")));
    // Choosing a sound type changes the second slot as well: it gets the menu of that name and
    // that menu's first entry, since its old value may not exist there.
    sound->setArgValue(0, QStringLiteral("k_animal"));
    QCOMPARE(sound->argAt(1)->menuName(), QStringLiteral("k_animal"));
    QCOMPARE(sound->argAt(1)->value().toString(), BlockMenuTable::entries(QStringLiteral("k_animal")).first());

    // Declared before the block, and therefore destroyed after it, because the block is given its
    // address.
    FakeSlotValues values;
    values.names = []() { return QStringList{"a", "b"}; };
    QScopedPointer<ZVBlock> variable(makeBlock(QStringLiteral("%m.var")));
    variable->setSlotValues(&values);
    // An empty variable name is replaced by the first name on offer, here "a".
    variable->setArgValue(0, QString());
    QCOMPARE(variable->argAt(0)->value().toString(), QStringLiteral("a"));

    QScopedPointer<ZVBlock> colour(makeBlock(QStringLiteral("%c.fullcolor %c.led_color")));
    // A colour slot shows its value as the fill but keeps the text it was given. The LED colour
    // slot takes a key and finds the colour in a table.
    colour->setArgValue(0, QStringLiteral("#FF0000"));
    QCOMPARE(colour->argAt(0)->outline()->fillColor(), QColor(255, 0, 0));
    QCOMPARE(colour->argAt(0)->value().toString(), QStringLiteral("#FF0000"));
    colour->setArgValue(1, QStringLiteral("color_green"));
    QCOMPARE(colour->argAt(1)->outline()->fillColor(), LedColorTable::color(QStringLiteral("color_green")));

    // The block has two slots. Setting a value or a menu past the end is ignored and must not
    // crash.
    colour->setArgValue(7, QStringLiteral("ignored"));
    colour->setArgMenu(QStringLiteral("motor"), 9);
}

void TestSlots::dragOrigins()
{
    QGraphicsRectItem root;
    ZVBlock *top = makeBlock(QStringLiteral("top"), QStringLiteral("e"));
    top->setParentItem(&root);
    ZVBlock *next = makeBlock(QStringLiteral("n"));
    ZVBlock *first = makeBlock(QStringLiteral("f"));
    ZVBlock *second = makeBlock(QStringLiteral("s"));
    top->setNextBlock(next);
    top->setSubStack1(first);
    top->setSubStack2(second);
    ZVBlock *cond = makeBlock(QStringLiteral("%b"), QStringLiteral(" "));
    ZVBlock *reporter = makeBlock(QStringLiteral("r"), QStringLiteral("b"));
    cond->insertReporter(0, reporter);

    // The origin records how a block hangs before a drag: 0 without a parent, 1 directly under an
    // item that is no block, 2 in an argument, 3 below another block, 4 and 5 in the first and
    // second mouth.
    QScopedPointer<ZVBlock> loose(makeBlock(QStringLiteral("l")));
    loose->saveDragOrigin();
    QCOMPARE(loose->dragOrigin().kind(), 0);
    top->saveDragOrigin();
    QCOMPARE(top->dragOrigin().kind(), 1);
    reporter->saveDragOrigin();
    QCOMPARE(reporter->dragOrigin().kind(), 2);
    QCOMPARE(reporter->dragOrigin().argIndex(), 0);
    next->saveDragOrigin();
    QCOMPARE(next->dragOrigin().kind(), 3);
    first->saveDragOrigin();
    QCOMPARE(first->dragOrigin().kind(), 4);
    second->saveDragOrigin();
    QCOMPARE(second->dragOrigin().kind(), 5);
    QCOMPARE(second->dragOrigin().scenePos(), second->scenePos());
    // Each block comes before those it holds. The mouths go before the next block, so top is
    // followed by first, second and then next.
    QCOMPARE(ZVBlockBase::collectAllBlocks({top, cond}),
             (QList<ZVBlockBase *>{top, first, second, next, cond, reporter}));
    // Neither cond nor its reporter hangs under root, so they are deleted here. The reporter goes
    // with its parent.
    delete cond;
}

void TestSlots::crosswalkLinkage()
{
    const QString opcode = blockOpcode(2503);
    QScopedPointer<ZVBlock> block(ZVBlock::createByOpcode(opcode));
    QVERIFY(block);
    BlockArgBase *number = block->argAt(2);
    QVERIFY(number && number->kind() == QLatin1String("n"));
    block->setArgValue(2, QStringLiteral("7"));

    // This choice needs no number, so argument 2 is swapped for a placeholder with the null menu.
    // The number slot is hidden and keeps its "7" for later.
    block->setArgValue(0, QStringLiteral("k_crosswalk_1"));
    BlockArgBase *placeholder = block->argAt(2);
    QVERIFY(placeholder != number);
    QCOMPARE(placeholder->menuName(), QStringLiteral("null"));
    QVERIFY(placeholder->isVisible());
    QCOMPARE(block->hiddenSlots().value(2), number);

    // The same choice again must not swap again. Otherwise the placeholder itself would be stored
    // as the hidden slot and the number lost.
    block->setArgValue(0, QStringLiteral("k_crosswalk_1"));
    QCOMPARE(block->argAt(2), placeholder);

    // The two slots change places: the number comes back with its value, and the placeholder is
    // kept hidden for the next time.
    block->setArgValue(0, QStringLiteral("k_crosswalk_2"));
    QCOMPARE(block->argAt(2), number);
    QCOMPARE(number->value().toString(), QStringLiteral("7"));
    QCOMPARE(block->hiddenSlots().value(2), placeholder);

    QScopedPointer<ZVBlock> plain(makeBlock(QStringLiteral("%m.motor %n")));
    QVERIFY(!plain->argAt(0)->linkage());
    // Linkage depends on opcode and argument index together. create() returns null for any pair
    // without one, and an object the caller must delete for the others, hence the scoped pointer
    // below.
    QVERIFY(!ArgLinkage::create(QStringLiteral("test_block"), 0));
    QVERIFY(QScopedPointer<ArgLinkage>(ArgLinkage::create(blockOpcode(2333), 0)));
    QVERIFY(!ArgLinkage::create(blockOpcode(2333), 1));
}

void TestSlots::ledValues()
{
    const QString eye = QStringLiteral("0x80,0x0,0x0,0x0,0x0,0x0,0x0,0x1");
    FakeSlotValues values;
    values.emoticonEyes = [eye](const QString &p_key) {
        return p_key == QLatin1String("k_emoticon_eye") ? QStringList{eye, eye} : QStringList();
    };
    values.symbolRows = [](const QString &p_id) {
        return p_id == QLatin1String("3") ? QStringLiteral("0xff,0,0,0,0,0,0,0") : QString();
    };
    QScopedPointer<ZVBlock> block(makeBlock(QStringLiteral("%l.emoticon %l.symbol %l.custom")));
    // Set before the values, because the emoticon and symbol keys are turned into rows through
    // this source. It is declared before the block and so outlives it.
    block->setSlotValues(&values);
    block->setArgValues({QStringLiteral("k_emoticon_eye"), QStringLiteral("3"),
                         QStringLiteral("0x0,0x0,0x0,0x18,0x0,0x0,0x0,0x0")});
    auto *eyes = static_cast<ZVLedShape *>(block->argAt(0)->outline());
    // An emoticon has two matrices, one per eye. A symbol fills one, and its slot value stays the
    // key "3" rather than the rows found for it.
    QCOMPARE(eyes->drawers().size(), 2);
    QCOMPARE(eyes->drawers()[1]->toText(), eye);
    auto *symbol = static_cast<ZVLedShape *>(block->argAt(1)->outline());
    QCOMPARE(symbol->drawers()[0]->toText(), QStringLiteral("0xff,0x0,0x0,0x0,0x0,0x0,0x0,0x0"));
    QCOMPARE(block->argAt(1)->value().toString(), QStringLiteral("3"));
    auto *custom = static_cast<ZVLedShape *>(block->argAt(2)->outline());
    // A custom slot takes the row text itself. 0x18 in row 3 sets the two middle bits, which are
    // columns 3 and 4.
    QVERIFY(custom->drawers()[0]->isLit(3, 3));
}

void TestSlots::focusEventFocusesField()
{
    FakeCanvas canvas;
    ZVBlock *block = makeBlock(QStringLiteral("%n %b"));
    canvas.scene.addItem(block);
    // The scene is shown in no window here, so it is told that it is active. Otherwise it would
    // not give an item the focus.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&canvas.scene, &activate);
    BlockArgBase *slot = block->argAt(0);
    slot->startEditing(-1);
    canvas.scene.clearFocus();
    // The event is posted and not handled at once, so the result has to be waited for. The focus
    // was cleared before, which makes the field's focus the work of this event.
    slot->postFocusEvent();
    QTRY_COMPARE(canvas.scene.focusItem(), static_cast<QGraphicsItem *>(slot->textField()));
    // A boolean slot has no field to take the focus, so the focus is removed from the field that
    // had it.
    block->argAt(1)->postFocusEvent();
    QTRY_COMPARE(canvas.scene.focusItem(), nullptr);
    delete block;
}

void TestSlots::refusedBlockShowsError()
{
    FakeCanvas canvas;
    ArgValidator::registerRule(QStringLiteral("test_noblocks"), 0,
                               std::make_unique<DenyBlockValidator>());
    ZVBlock *block = makeBlock(QStringLiteral("%n"));
    canvas.scene.addItem(block);
    BlockArgBase *slot = block->argAt(0);
    QScopedPointer<ZVBlock> reporter(makeBlock(QStringLiteral("r"), QStringLiteral("r")));
    // Without a validator any reporter is accepted, and no message is shown: the one tool tip
    // counted below comes from the refusal.
    QVERIFY(slot->acceptsBlock(reporter.data()));
    slot->setValidator(ArgValidator::get(QStringLiteral("test_noblocks"), 0));
    // The check itself shows the validator's error text. The reporter is not inserted in either
    // case, so it stays with its scoped pointer.
    QVERIFY(!slot->acceptsBlock(reporter.data()));
    QCOMPARE(canvas.toolTips.size(), 1);
    QCOMPARE(canvas.toolTips.first(), slot->validator()->error());
    delete block;
}

QTEST_MAIN(TestSlots)
#include "tst_slots.moc"
