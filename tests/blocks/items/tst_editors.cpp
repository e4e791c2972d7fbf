/*
 * Runs the editors that open over a block's slot, and the comment and free-code items, against a
 * canvas with a real scene and undo stack. The editor tests build a block from a spec, open an
 * editor for its slot, act on it by a call or a simulated click, and compare the slot's value with
 * the log of requested commands. Several delete the block while its editor is open and expect the
 * editor to hide and record nothing. Dropdowns and boolean choosers are cached by menu name beyond
 * a single test, so tests that open them empty the cache before they end.
 */
#include "itemtestsupport.h"

#include "blockarg.h"
#include "booleditor.h"
#include "dropdown.h"
#include "dropdownitem.h"
#include "menu.h"
#include "menuitem.h"
#include "numbereditor.h"
#include "qgraphicstextfield.h"
#include "rawcode.h"
#include "scenehelpers.h"
#include "slotclicktable.h"
#include "svgitem.h"
#include "tesseracomment.h"
#include "zvblock.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSvgItem>
#include <QGraphicsSceneWheelEvent>
#include <QJsonDocument>

namespace {
const QColor kOrange(0xE0, 0x80, 0x20);

ZVBlock *makeBlock(const QString &p_spec, const QString &p_opcode = QStringLiteral("test_block"))
{
    return ZVBlock::create(p_spec, QStringLiteral(" "), kOrange, p_opcode, {}, nullptr);
}

// A click as the scene sees it: press and release both go through the scene, which works out the
// item that gets them. The point is taken once, before the press, so both events land on the same
// spot even if the press moves the item.
void releaseOn(QGraphicsScene &p_scene, QGraphicsItem *p_item)
{
    const QPointF at = p_item->mapToScene(p_item->boundingRect().center());
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setScenePos(at);
    press.setButton(Qt::LeftButton);
    press.setButtons(Qt::LeftButton);
    QCoreApplication::sendEvent(&p_scene, &press);
    QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
    release.setScenePos(at);
    release.setButton(Qt::LeftButton);
    QCoreApplication::sendEvent(&p_scene, &release);
}

NumberEditor::Item *key(NumberEditor *p_editor, const QString &p_text)
{
    for (QGraphicsItem *child : p_editor->childItems()) {
        // The cast relies on the keypad having no children but its keys. The tests find digits by
        // their text and "close", "del", "minus" and "dot" by name; if neither matches, the result
        // is null.
        auto *item = static_cast<NumberEditor::Item *>(child);
        if (item->text().toString() == p_text || item->name() == p_text)
            return item;
    }
    return nullptr;
}
} // namespace

class TestEditors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keypadKeys_data();
    void keypadKeys();
    void keypadRecordsEdits();
    void keypadLayout();
    void keypadHidesWhenSlotIsDeleted();
    void popupPlacement_data();
    void popupPlacement();
    void boolChooser();
    void boolChooserHidesWhenSlotIsDeleted();
    void dropdownGrid();
    void dropdownSharedAndSelects();
    void dropdownHidesWhenSlotIsDeleted();
    void menuShowsAndCloses();
    void menuScrolls();
    void menuSelection();
    void menuWithDeletedTargetNeverCalls();
    void clampIntoViewLimits();
    void commentSizes();
    void commentJson();
    void commentEditsAreCommands();
    void freeCodeHead_data();
    void freeCodeHead();
    void freeCodePanel();
    void svgFitsAndCentres();
};

void TestEditors::initTestCase()
{
    initItemsForTest();
}

// replacing means that the key overwrites the whole text, as if it were selected. A digit has an
// empty name; the other keys are told apart by theirs.
void TestEditors::keypadKeys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("replacing");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("digit");
    QTest::addColumn<QString>("result");

    QTest::newRow("digit replaces") << "10" << true << "" << "5" << "5";
    QTest::newRow("digit appends") << "5" << false << "" << "5" << "55";
    // A dot with no digits before it gets a leading 0, also when it replaces 12; a second dot is
    // ignored, so 3.5 stays 3.5.
    QTest::newRow("dot on empty") << "" << false << "dot" << "." << "0.";
    QTest::newRow("dot on integer") << "3" << false << "dot" << "." << "3.";
    QTest::newRow("second dot") << "3.5" << false << "dot" << "." << "3.5";
    QTest::newRow("dot replaces") << "12" << true << "dot" << "." << "0.";
    QTest::newRow("minus prepends") << "12" << false << "minus" << "-" << "-12";
    QTest::newRow("minus removes") << "-12" << false << "minus" << "-" << "12";
    QTest::newRow("minus replaces") << "12" << true << "minus" << "-" << "-";
    QTest::newRow("del on empty") << "" << false << "del" << "" << "";
    QTest::newRow("del last") << "123" << false << "del" << "" << "12";
    QTest::newRow("del selection") << "123" << true << "del" << "" << "";
}

void TestEditors::keypadKeys()
{
    QFETCH(QString, text);
    QFETCH(bool, replacing);
    QFETCH(QString, name);
    QFETCH(QString, digit);
    QFETCH(QString, result);
    QCOMPARE(NumberEditor::applyKey(text, replacing, name, digit), result);
}

void TestEditors::keypadRecordsEdits()
{
    FakeCanvas canvas;
    ZVBlock *block = makeBlock(QStringLiteral("%n"));
    canvas.scene.addItem(block);
    auto *keypad = new NumberEditor(nullptr, QColor(0, 255, 255), nullptr);
    canvas.scene.addItem(keypad);
    keypad->hide();
    BlockArgBase *slot = block->argAt(0);

    // Opening starts in replacing mode: the first 5 overwrites the default 10 and the second is
    // appended, giving 55. Each press is a command of its own, so one undo goes back to 5.
    keypad->showForArg(slot);
    QVERIFY(keypad->isVisible());
    QCOMPARE(keypad->color(), kOrange);
    releaseOn(canvas.scene, key(keypad, QStringLiteral("5")));
    QCOMPARE(slot->value().toString(), QStringLiteral("5"));
    releaseOn(canvas.scene, key(keypad, QStringLiteral("5")));
    QCOMPARE(slot->value().toString(), QStringLiteral("55"));
    QCOMPARE(canvas.commands.log, QStringList({"text 0 10->5", "text 0 5->55"}));
    canvas.stack.undo();
    QCOMPARE(slot->value().toString(), QStringLiteral("5"));

    releaseOn(canvas.scene, key(keypad, QStringLiteral("close")));
    QVERIFY(!keypad->isVisible());
    QCOMPARE(canvas.commands.log.size(), 2);
}

void TestEditors::keypadLayout()
{
    NumberEditor keypad(nullptr, Qt::cyan, nullptr);
    // Keys sit on a grid with a step of 55 starting at 5: key 3, in column 2 and row 2 counted
    // from 0, is at 5 + 2 * 55 = 115 both ways. Four columns and rows make 5 + 4 * 55 = 225.
    QCOMPARE(keypad.boundingRect(), QRectF(0, 0, 225, 225));
    QCOMPARE(key(&keypad, QStringLiteral("7"))->pos(), QPointF(5, 5));
    QCOMPARE(key(&keypad, QStringLiteral("3"))->pos(), QPointF(115, 115));
    QCOMPARE(key(&keypad, QStringLiteral("minus"))->pos(), QPointF(5, 170));
    QCOMPARE(key(&keypad, QStringLiteral("0"))->pos(), QPointF(60, 170));
    QCOMPARE(key(&keypad, QStringLiteral("dot"))->pos(), QPointF(115, 170));
    QCOMPARE(key(&keypad, QStringLiteral("close"))->pos(), QPointF(170, 5));
    QCOMPARE(key(&keypad, QStringLiteral("del"))->pos(), QPointF(170, 60));
    QCOMPARE(keypad.childItems().size(), 14);
}

void TestEditors::keypadHidesWhenSlotIsDeleted()
{
    FakeCanvas canvas;
    ZVBlock *block = makeBlock(QStringLiteral("%n"));
    canvas.scene.addItem(block);
    auto *keypad = new NumberEditor(nullptr, Qt::cyan, nullptr);
    canvas.scene.addItem(keypad);
    keypad->showForArg(block->argAt(0));
    // An undo of the block's creation deletes the slot under the open keypad.
    delete block;
    // The keypad has to notice the deletion by itself; key presses that still reach it find no
    // target and record nothing.
    QVERIFY(!keypad->target());
    QVERIFY(!keypad->isVisible());
    keypad->pressKey(QString(), QStringLiteral("5"));
    keypad->closeEditor();
    QVERIFY(canvas.commands.log.isEmpty());
}

void TestEditors::popupPlacement_data()
{
    QTest::addColumn<QPointF>("slotPos");
    QTest::addColumn<QPointF>("expected");

    // View 800 x 600 showing scene (0, 0): limits (5, 5) to (782, 572); keypad 225 x 225.
    QTest::newRow("below, kept off the left edge") << QPointF(100, 100) << QPointF(5, 130);
    // The slot's x less 96 centres the keypad, and its y plus 30 puts it below: 300 gives 204. In
    // the row above, 100 would give 4 and is moved to the limit 5. In the last row, 700 gives 604
    // and would end at 829, so it is moved to 782 - 225 = 557.
    QTest::newRow("below, centred") << QPointF(300, 100) << QPointF(204, 130);
    // 500 + 30 + 225 is 755, past the lower limit 572, so the keypad goes beside the slot, at 572
    // - 225 = 347. On the left it starts at 400 - 235 = 165; for the slot at 100 that would be
    // -135, so it goes to the right instead.
    QTest::newRow("near bottom, room on the left") << QPointF(400, 500) << QPointF(165, 347);
    QTest::newRow("near bottom left, goes right") << QPointF(100, 500) << QPointF(144, 347);
    QTest::newRow("near right edge") << QPointF(700, 100) << QPointF(557, 130);
}

void TestEditors::popupPlacement()
{
    QFETCH(QPointF, slotPos);
    QFETCH(QPointF, expected);
    FakeCanvas canvas;
    auto *slot = new BlockArg(QStringLiteral("b"), kOrange, false, QString());
    canvas.scene.addItem(slot);
    slot->setPos(slotPos);
    NumberEditor keypad(nullptr, Qt::cyan, nullptr);
    const QPointF origin = canvas.view.mapToScene(QPoint(0, 0));
    const QPointF placed = popupPosition(slot, &keypad) - origin;
    QCOMPARE(placed, expected);
    delete slot;
}

void TestEditors::boolChooser()
{
    FakeCanvas canvas;
    ZVBlock *block = makeBlock(QStringLiteral("%b"));
    canvas.scene.addItem(block);
    BlockArgBase *slot = block->argAt(0);
    BoolEditor *chooser = BoolEditor::popup(slot, QStringLiteral("bool"), QColor(0x80, 0x66, 0xF9), nullptr);
    QCOMPARE(chooser->boundingRect(), QRectF(0, 0, 115, 60));
    QCOMPARE(chooser->items().size(), 2);
    QCOMPARE(chooser->current(), chooser->items().value(false));
    // The chooser is shared by menu name: asking again, even with another colour, gives the same
    // object.
    QCOMPARE(BoolEditor::popup(slot, QStringLiteral("bool"), Qt::red, nullptr), chooser);

    // Choosing the value the slot already has records nothing. A changed value is recorded and the
    // chooser stays open, unlike a dropdown, which hides on a choice.
    chooser->choose(chooser->items().value(false));
    QVERIFY(canvas.commands.log.isEmpty());
    chooser->choose(chooser->items().value(true));
    QCOMPARE(canvas.commands.log, QStringList{QStringLiteral("bool 0 1")});
    QCOMPARE(slot->value().toBool(), true);
    QVERIFY(chooser->isVisible());

    BoolEditor *empty = BoolEditor::popup(nullptr, QStringLiteral("no_such_menu"), Qt::red, nullptr);
    QVERIFY(empty->items().isEmpty());
    QCOMPARE(empty->boundingRect().size(), QSizeF(115, 60));
    delete empty;
    // The cache outlives the test; without this the next popup for "bool" would be handed a
    // chooser last used on this canvas.
    BoolEditor::clearAll();
}

void TestEditors::boolChooserHidesWhenSlotIsDeleted()
{
    FakeCanvas canvas;
    ZVBlock *block = makeBlock(QStringLiteral("%b"));
    canvas.scene.addItem(block);
    BoolEditor *chooser = BoolEditor::popup(block->argAt(0), QStringLiteral("bool"), Qt::red, nullptr);
    delete block;
    QVERIFY(!chooser->isVisible());
    chooser->choose(chooser->items().value(true));
    QVERIFY(canvas.commands.log.isEmpty());
    BoolEditor::clearAll();
}

void TestEditors::dropdownGrid()
{
    QScopedPointer<ColorDropdown> empty(ColorDropdown::create(nullptr, QString(), Qt::red, 4, nullptr));
    empty->loadMenu(QStringLiteral("no_such_menu"));
    QCOMPARE(empty->rows(), 0);
    QCOMPARE(empty->boundingRect(), QRectF(0, 0, 225, 5));

    const QStringList colours = BlockMenuTable::entries(QStringLiteral("led_color"));
    QScopedPointer<ColorDropdown> dropdown(ColorDropdown::create(nullptr, QString(), Qt::red, 4, nullptr));
    dropdown->loadMenu(QStringLiteral("led_color"));
    const int rows = (colours.size() + 3) / 4;
    QCOMPARE(dropdown->rows(), rows);
    QCOMPARE(dropdown->boundingRect(), QRectF(0, 0, 225, rows * 55 + 5));
    QCOMPARE(dropdown->items().size(), colours.size());
    DropdownItem *last = dropdown->items().value(colours.last());
    const int i = colours.size() - 1;
    // The index runs along the rows: with i = 6 the item is in column 2, row 1, at (115, 60).
    QCOMPARE(last->pos(), QPointF(5 + 55 * (i % 4), 5 + 55 * (i / 4)));
    QCOMPARE(last->boundingRect(), QRectF(0, 0, 50, 50));
}

void TestEditors::dropdownSharedAndSelects()
{
    FakeCanvas canvas;
    ZVBlock *block = makeBlock(QStringLiteral("%c.led_color %c.led_color"));
    canvas.scene.addItem(block);
    block->setArgValue(0, QStringLiteral("color_red"));
    block->setArgValue(1, QStringLiteral("no colour"));
    SlotClickTable::open(block->argAt(0));
    Dropdown *dropdown = Dropdown::cached(QStringLiteral("led_color"));
    QVERIFY(dropdown && dropdown->isVisible());
    QCOMPARE(dropdown->columns(), 4);
    QCOMPARE(dropdown->color(), kOrange);
    QCOMPARE(dropdown->current(), dropdown->items().value(QStringLiteral("color_red")));

    // A second slot with the same menu shares it; an unmatched value keeps the old mark.
    SlotClickTable::open(block->argAt(1));
    QCOMPARE(Dropdown::cached(QStringLiteral("led_color")), dropdown);
    QCOMPARE(dropdown->target(), block->argAt(1));
    QCOMPARE(dropdown->current(), dropdown->items().value(QStringLiteral("color_red")));

    dropdown->select(dropdown->items().value(QStringLiteral("color_blue")));
    QCOMPARE(canvas.commands.log, QStringList{QStringLiteral("arg 1 no colour->color_blue")});
    QVERIFY(!dropdown->isVisible());
    dropdown->showForArg(block->argAt(1));
    dropdown->select(dropdown->items().value(QStringLiteral("color_blue")));
    QCOMPARE(canvas.commands.log.size(), 1);
    QVERIFY(!dropdown->isVisible());
    // The dropdown is still alive after clearAll, so the test deletes it itself, and does so
    // before the canvas is destroyed.
    Dropdown::clearAll();
    delete dropdown;
    delete block;
}

void TestEditors::dropdownHidesWhenSlotIsDeleted()
{
    FakeCanvas canvas;
    ZVBlock *block = makeBlock(QStringLiteral("%c.led_color"));
    canvas.scene.addItem(block);
    SlotClickTable::open(block->argAt(0));
    Dropdown *dropdown = Dropdown::cached(QStringLiteral("led_color"));
    QVERIFY(dropdown->isVisible());
    delete block;
    QVERIFY(!dropdown->isVisible());
    dropdown->select(dropdown->items().first());
    QVERIFY(canvas.commands.log.isEmpty());
    Dropdown::clearAll();
    delete dropdown;
}

void TestEditors::menuShowsAndCloses()
{
    FakeCanvas canvas;
    auto *empty = new Menu(nullptr, QString(), kOrange, 28);
    // A menu without items is not shown and not handed to the scene, so the test still owns it and
    // deletes it.
    empty->showAt(&canvas.view, 10, 10);
    QVERIFY(!empty->scene());
    QVERIFY(Menu::openMenus(&canvas.view).isEmpty());
    delete empty;

    auto *first = new Menu(nullptr, QString(), kOrange, 28);
    first->addItem(QStringLiteral("one"), QString(), true, false);
    first->showAt(&canvas.view, 10, 10);
    QCOMPARE(first->scene(), &canvas.scene);
    QPointer<Menu> firstGuard(first);
    auto *second = new Menu(nullptr, QString(), kOrange, 28);
    second->addItem(QStringLiteral("two"), QString(), true, true);
    second->showAt(&canvas.view, 10, 10);
    // Opening a second menu on the view deletes the first at once, without a turn of the event
    // loop; a plain pointer to it would now be stale.
    QVERIFY(firstGuard.isNull());
    QCOMPARE(Menu::openMenus(&canvas.view), QList<Menu *>{second});
    Menu::closeAll(&canvas.view);
    QVERIFY(Menu::openMenus(&canvas.view).isEmpty());
}

void TestEditors::menuScrolls()
{
    FakeCanvas canvas;
    canvas.view.resize(800, 400);
    auto *menu = new Menu(nullptr, QString(), kOrange, 28);
    menu->setItemHeight(22);
    for (int i = 0; i < 30; ++i)
        menu->addItem(QStringLiteral("item %1").arg(i), QString(), true, false);
    menu->showAt(&canvas.view, 10, 10);
    QCOMPARE(menu->maxVisibleHeight(), 350);
    const int itemHeight = menu->items().first()->itemHeight();
    // Adds the item that is cut off at the lower edge: with items 22 high, 350 / 22 is 15, so 16
    // are shown, 0 to 15. The height is read back from an item because it need not be the one that
    // was set.
    const int shown = 350 / itemHeight + 1;
    QCOMPARE(menu->items()[shown - 1]->parentItem(), menu);
    // An item outside the visible part has no parent, which is how the test tells it apart. An
    // arrow likewise gets its parent only when there is more to see in its direction.
    QVERIFY(!menu->items()[shown]->parentItem());
    QCOMPARE(menu->downArrow()->parentItem(), menu);
    QVERIFY(!menu->upArrow()->parentItem());

    QGraphicsSceneWheelEvent down(QEvent::GraphicsSceneWheel);
    down.setDelta(-120);
    canvas.scene.sendEvent(menu, &down);
    QCOMPARE(menu->firstVisible(), 1);
    QCOMPARE(menu->upArrow()->parentItem(), menu);
    QGraphicsSceneWheelEvent up(QEvent::GraphicsSceneWheel);
    up.setDelta(120);
    canvas.scene.sendEvent(menu, &up);
    QCOMPARE(menu->firstVisible(), 0);
    canvas.scene.sendEvent(menu, &up);
    QCOMPARE(menu->firstVisible(), 0);

    canvas.view.resize(800, 900);
    menu->layoutItems(&canvas.view);
    QCOMPARE(menu->maxVisibleHeight(), 500);
    Menu::closeAll(&canvas.view);
}

void TestEditors::menuSelection()
{
    FakeCanvas canvas;
    QStringList chosen;
    auto *menu = new Menu([&](const QString &p_key) { chosen << p_key; }, QString(), kOrange, 28);
    MenuItem *plain = menu->addItem(QStringLiteral("Text only"), QString(), true, false);
    menu->addItem(QStringLiteral("Off"), QStringLiteral("k_off"), false, false);
    QCOMPARE(plain->key(), QStringLiteral("Text only"));
    menu->showAt(&canvas.view, 100, 100);

    MenuItem *disabled = menu->items()[1];
    disabled->setHighlighted(true);
    // A disabled item keeps the menu's colour when highlighted. A click on it does not call back
    // and leaves the menu open for the next one.
    QCOMPARE(disabled->background()->brush().color(), kOrange);
    releaseOn(canvas.scene, disabled);
    QVERIFY(chosen.isEmpty());

    plain->setHighlighted(true);
    QCOMPARE(plain->background()->brush().color(), scaleLightness(kOrange, 1.25));
    plain->setHighlighted(false);
    releaseOn(canvas.scene, plain);
    QCOMPARE(chosen, QStringList{QStringLiteral("Text only")});
    QCOMPARE(canvas.consumed, 1);
    QVERIFY(Menu::openMenus(&canvas.view).isEmpty());
}

void TestEditors::menuWithDeletedTargetNeverCalls()
{
    FakeCanvas canvas;
    ZVBlock *block = makeBlock(QStringLiteral("%m.motor"));
    canvas.scene.addItem(block);
    BlockArgBase *slot = block->argAt(0);
    int calls = 0;
    // The callback keeps a plain pointer to the slot, which is stale once the block is deleted.
    // watch() ties the menu to the slot, so that the callback is not run after that.
    auto *menu = new Menu([slot, &calls](const QString &p_key) {
        ++calls;
        slot->setValue(p_key, p_key);
    }, QString(), kOrange, 28);
    menu->watch(slot);
    MenuItem *item = menu->addItem(QStringLiteral("A"), QString(), true, false);
    menu->showAt(&canvas.view, 10, 10);
    QPointer<Menu> guard(menu);
    delete block;
    QVERIFY(!menu->isVisible());
    QVERIFY(Menu::openMenus(&canvas.view).isEmpty());
    // The menu is hidden but not yet deleted, so it can still be called here; its deletion waits
    // for the event loop, which QTRY_VERIFY runs.
    menu->selectKey(item->key());
    QCOMPARE(calls, 0);
    QTRY_VERIFY(guard.isNull());
}

void TestEditors::clampIntoViewLimits()
{
    FakeCanvas canvas;
    // Declared after the canvas, so it is destroyed first and leaves the scene before the scene
    // would delete it.
    QGraphicsRectItem item(0, 0, 100, 50);
    canvas.scene.addItem(&item);
    item.setPen(Qt::NoPen);
    item.setPos(760, 580);
    clampIntoView(&item, 18, 28, &canvas.view);
    // In view coordinates the lower right corner is held at (782, 572), which puts the item itself
    // at (682, 522).
    QCOMPARE(item.pos(), canvas.view.mapToScene(QPoint(800 - 18, 600 - 28)) - QPointF(100, 50));
    item.setPos(-400, -400);
    clampIntoView(&item, 18, 28, nullptr);
    QCOMPARE(item.pos(), canvas.view.mapToScene(QPoint(5, 5)));
}

void TestEditors::commentSizes()
{
    FakeCanvas canvas;
    TesseraComment comment(QString(), true, 200, -1);
    QCOMPARE(comment.boundingRect().size(), QSizeF(200, 120));
    comment.textField()->setPlainText(QString(QStringLiteral("line\n")).repeated(12).trimmed());
    const qreal grown = comment.boundingRect().height();
    QVERIFY(grown > 120);
    // The grown height is that of the text, cut to a whole number, plus 22. Below 120 the minimum
    // takes over, so "short" brings the comment back to 120.
    QCOMPARE(int(grown), int(comment.textField()->boundingRect().height()) + 20 + 2);
    comment.textField()->setPlainText(QStringLiteral("short"));
    QCOMPARE(comment.boundingRect().height(), 120.0);

    comment.textField()->setPlainText(QString(QStringLiteral("line\n")).repeated(10).trimmed());
    const QSizeF unfolded = comment.boundingRect().size();
    // Folding leaves a strip 19 high with the first line as title; the unfolded size is remembered
    // and comes back on unfolding.
    comment.setExpanded(false);
    QCOMPARE(comment.boundingRect().size(), QSizeF(200, 19));
    QCOMPARE(comment.title(), QStringLiteral("line"));
    comment.setExpanded(true);
    QCOMPARE(comment.boundingRect().size(), unfolded);

    comment.textField()->setPlainText(QString(80, QLatin1Char('w')));
    comment.setExpanded(false);
    QVERIFY(comment.title().endsWith(QStringLiteral("...")));
    QVERIFY(QFontMetricsF(comment.textField()->font()).horizontalAdvance(comment.title()) <= 181);
}

void TestEditors::commentJson()
{
    FakeCanvas canvas;
    TesseraComment folded(QStringLiteral("note\nmore"), true, 200, -1);
    folded.setPos(12.7, 30.2);
    folded.setExpanded(false);
    const QJsonArray array = folded.toJson();
    // The order is x, y, width, height, expanded, block index, text. The position is cut to whole
    // numbers, and the height is the unfolded 120, not the 19 on screen; otherwise the unfolded
    // size would be lost on saving.
    QCOMPARE(array, (QJsonArray{12, 30, 200, 120, false, -1, QStringLiteral("note\nmore")}));

    QScopedPointer<TesseraComment> loaded(TesseraComment::fromJsonText(folded.toJsonText()));
    QVERIFY(!loaded->isExpanded());
    QCOMPARE(loaded->text(), QStringLiteral("note\nmore"));
    loaded->setExpanded(true);
    QCOMPARE(loaded->boundingRect().size(), QSizeF(200, 120));

    QScopedPointer<TesseraComment> old(
        TesseraComment::fromJson(QJsonArray{0, 0, 180, 19, false, 3, QStringLiteral("x")}));
    old->setExpanded(true);
    QCOMPARE(old->boundingRect().size(), QSizeF(180, 120));
    QCOMPARE(old->blockIndex(), 3);
    old->attachToBlockIndex({});
    QVERIFY(!old->block());

    const QString id = old->commentId();
    QCOMPARE(TesseraComment::commentById(id), old.data());
    // Two comments share an id for a moment. The later claim wins, and destroying the earlier
    // comment must not remove the entry that now belongs to the other.
    loaded->setCommentId(id);
    QCOMPARE(TesseraComment::commentById(id), loaded.data());
    old.reset();
    QCOMPARE(TesseraComment::commentById(id), loaded.data());
}

void TestEditors::commentEditsAreCommands()
{
    FakeCanvas canvas;
    TesseraComment comment(QString(), true, 200, -1);
    canvas.scene.addItem(&comment);
    comment.textField()->setPlainText(QStringLiteral("a"));
    comment.textField()->setPlainText(QStringLiteral("ab"));
    QCOMPARE(canvas.commands.log, QStringList({"comment ->a", "comment a->ab"}));
    // Text set by this call is not recorded, so a command can use it to put text back without
    // causing another command.
    comment.setContentText(QStringLiteral("a"), 1);
    QCOMPARE(canvas.commands.log.size(), 2);
    QCOMPARE(comment.text(), QStringLiteral("a"));

    ZVBlock *block = makeBlock(QStringLiteral("attached"));
    canvas.scene.addItem(block);
    comment.setBlock(block);
    QCOMPARE(comment.parentItem(), block);
    QCOMPARE(comment.pos().x(), block->stackRect().width() + 10);
    QCOMPARE(block->attachedComments(), QList<TesseraComment *>{&comment});
    // The comment lives on the stack, and a deleted graphics item deletes its children, so the
    // comment has to leave the block first.
    comment.setParentItem(nullptr);
    delete block;
}

void TestEditors::freeCodeHead_data()
{
    QTest::addColumn<QString>("spec");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("head");

    // The first word becomes the function name, %n a float and %b a bool parameter, with an
    // underscore put before the names.
    QTest::newRow("number") << "move %n" << QStringList{"speed"} << "void _move(float _speed) {";
    QTest::newRow("none") << "beep" << QStringList() << "void _beep() {";
    QTest::newRow("number and boolean") << "turn %n %b" << QStringList{"angle", "fast"}
                                        << "void _turn(float _angle,bool _fast) {";
    // Each parameter takes the name at its own position; text parameters add nothing.
    QTest::newRow("text first") << "say %s %n" << QStringList{"words", "speed"} << "void _say(float _speed) {";
    QTest::newRow("text between") << "go %n %s %b" << QStringList{"a", "t", "b"} << "void _go(float _a,bool _b) {";
    QTest::newRow("names run out") << "go %n %n" << QStringList{"a"} << "void _go(float _a) {";
}

void TestEditors::freeCodeHead()
{
    QFETCH(QString, spec);
    QFETCH(QStringList, names);
    QFETCH(QString, head);
    QScopedPointer<ZVBlock> def(ZVBlock::create(spec, QStringLiteral("p"), Qt::blue, QStringLiteral("procDef"), {},
                                                nullptr));
    def->procedure().setParamNames(names);
    QCOMPARE(RawCode::signatureOf(def.data()), head);

    ZVBlock *code = ZVBlock::createRawCodeBlock();
    // Free code directly below a definition shows the signature as header and a closing brace as
    // footer. Once another block follows it, both are empty.
    def->setNextBlock(code);
    auto *raw = static_cast<RawCode *>(code->parts().first());
    QCOMPARE(raw->headerText(), head);
    QCOMPARE(raw->footerText(), QStringLiteral("}"));
    code->setNextBlock(makeBlock(QStringLiteral("after")));
    QCOMPARE(raw->headerText(), QString());
    QCOMPARE(raw->footerText(), QString());
}

void TestEditors::freeCodePanel()
{
    FakeCanvas canvas;
    QScopedPointer<ZVBlock> block(ZVBlock::createRawCodeBlock());
    canvas.scene.addItem(block.data());
    auto *raw = static_cast<RawCode *>(block->parts().first());
    raw->codeField()->setPlainText(QString(120, QLatin1Char('x')));
    const qreal wide = raw->size().width();
    // The qualified call asks Qt's text item for its size, past any override in the field. The
    // panel is that width, cut to a whole number, plus 10.
    QCOMPARE(wide, qreal(int(raw->codeField()->QGraphicsTextItem::boundingRect().width()) + 10));
    raw->codeField()->setPlainText(QStringLiteral("a\nb\nc\nd\ne\nf"));
    QCOMPARE(raw->size().width(), 210.0);
    const qreal tall = raw->size().height();
    QVERIFY(tall > 73);
    raw->codeField()->setPlainText(QStringLiteral("a"));
    // The width followed the shorter text back to 210, but the height does not: it stays as tall
    // as six lines made it.
    QCOMPARE(raw->size().height(), tall);
    QCOMPARE(canvas.commands.log.first(), QStringLiteral("code ->") + QString(120, QLatin1Char('x')));

    raw->startResize(QPointF(0, 0));
    raw->resizeByDrag(QPointF(-500, -500));
    QCOMPARE(raw->size(), QSizeF(200, 73));
    raw->emitResized();
    QCOMPARE(canvas.commands.log.last(), QStringLiteral("resize 200x73"));

    QScopedPointer<ZVBlock> loaded(ZVBlock::createRawCodeBlock());
    auto *other = static_cast<RawCode *>(loaded->parts().first());
    // These saved values have no fifth entry for the footer; loading supplies "}", and saving
    // writes it out.
    other->fromJson(QJsonArray{300, 120, QStringLiteral("head"), QStringLiteral("code();")});
    QCOMPARE(other->size(), QSizeF(300, 120));
    QCOMPARE(other->codeText(), QStringLiteral("code();"));
    QCOMPARE(other->footerText(), QStringLiteral("}"));
    QCOMPARE(other->toJson(), (QJsonArray{300, 120, QStringLiteral("head"), QStringLiteral("code();"),
                                          QStringLiteral("}")}));
}

void TestEditors::svgFitsAndCentres()
{
    const QString path = BlockIconTable::path(QStringLiteral("bool_true"));
    QVERIFY(!path.isEmpty());
    SvgItem item(path);
    item.setSize(QSize(40, 20));
    QVERIFY(item.picture());
    const QSize picture = item.picture()->boundingRect().size().toSize();
    // The smaller factor keeps the proportions and fits both ways: a 100 x 25 picture in 40 x 20
    // gets min(0.8, 0.4) = 0.4 and is 10 high, so it starts at y = 10 - 5 = 5.
    const qreal scale = qMin(20.0 / picture.height(), 40.0 / picture.width());
    QCOMPARE(item.picture()->scale(), scale);
    QCOMPARE(item.picture()->pos().y(), 10 - int(picture.height() * scale) / 2.0);
    QCOMPARE(item.boundingRect(), QRectF(0, 0, 40, 20));
    SvgItem missing(QStringLiteral(":/no/such.svg"));
    QVERIFY(!missing.picture());
}

QTEST_MAIN(TestEditors)
#include "tst_editors.moc"
