/*
 * Drives the block palette, the column of category buttons, the variable menu and the drag picture
 * against a real canvas. PaletteWindow puts these together anew for the tests, on top of the
 * shared fixture. Clicks are sent straight to the palette's viewport, while drags go through the
 * native window so that they can leave the palette and end on the canvas. Results are read back
 * from the canvas scripts, the undo stack and the process-wide variable and command lists. A page
 * is built when its category is set, so variables have to be added before that or be followed by
 * refresh().
 */
#include "../common/paletteblocks.h"
#include "canvascontext.h"
#include "palettetestsupport.h"

#include "blockpalette.h"
#include "dragwidget.h"
#include "makevariable.h"
#include "menu.h"
#include "subtaskmgr.h"
#include "zvblockwidget.h"

#include <QGraphicsProxyWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QMouseEvent>
#include <QPointer>
#include <QToolButton>
#include <QWindow>

namespace {

// Turns a category id into its position in the current controller type's list, which is what
// setCategory() takes. The position depends on the type: id 3 is at 9 for type 1 but at 10 for
// type 2, which has id 17 before it. An id the type lacks gives -1, so callers must ask for one
// that is in the list.
int indexOfCategory(int p_id)
{
    const auto &categories = CommandList::instance()->categories();
    for (int i = 0; i < categories.size(); ++i)
        if (categories[i].id == p_id)
            return i;
    return -1;
}

} // namespace

// The canvas, the palette over its left part and the drag picture, as the main window has them.
struct PaletteWindow : PaletteFixture
{
    PaletteWindow()
    {
        palette = new BlockPalette(window);
        palette->setCanvas(pane);
        drag = new DragWidget(window);
        drag->hide();
        services = std::make_unique<PaletteServices>(pane, drag, nullptr);
        // The context gets a raw pointer while the unique_ptr keeps ownership, so the services
        // must live as long as the canvas may use them.
        pane->context().setPalette(services.get());
        palette->setGeometry(0, 0, 400, 900);
        palette->show();
        // The palette covers the left 400 px of the window. It has to lie above the canvas there,
        // or presses on its blocks would reach the canvas instead.
        palette->raise();
    }

    // Delivers the event directly and synchronously: the viewport's handler has run when this
    // returns, and neither the widget under the pointer nor a mouse grab plays a part. p_button is
    // the button that changed and p_buttons are those still down afterwards, so a left release
    // passes LeftButton and NoButton.
    void send(QEvent::Type p_type, const QPoint &p_viewportPos, Qt::MouseButton p_button, Qt::MouseButtons p_buttons)
    {
        QWidget *viewport = palette->viewport();
        QMouseEvent event(p_type, p_viewportPos, viewport->mapToGlobal(p_viewportPos), p_button, p_buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &event);
    }
    // A point 10 px right of and 8 px below the block's origin, in the viewport coordinates that
    // send() and dragOut() expect.
    QPoint pointOn(ZVBlockBase *p_block) const
    {
        return palette->mapFromScene(p_block->scenePos() + QPointF(10, 8));
    }
    // Press on the block, move out over the canvas in steps, release there, as QTest
    // events on the window: they reach the palette by position and by its mouse grab.
    void dragOut(ZVBlockBase *p_block, const QPoint &p_dropInViewport, int p_moves)
    {
        // windowHandle() is null until the native window has been created, so the fixture's window
        // must exist on screen level before a drag.
        QWindow *handle = window->windowHandle();
        auto inWindow = [this](const QPoint &p_viewportPos) {
            return palette->viewport()->mapTo(window, p_viewportPos);
        };
        const QPoint start = pointOn(p_block);
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, inWindow(start));
        // The first move hands the new block to the canvas, which picks it up there.
        QTest::mouseMove(handle, inWindow(start + QPoint(1, 1)));
        // Step i lies i / p_moves of the way along: 12 moves over 600 px are 50 px apart. The last
        // step, with i equal to p_moves, falls exactly on the drop point. With no moves at all the
        // pointer would never be seen over the canvas before the release.
        for (int i = 1; i <= p_moves; ++i)
            QTest::mouseMove(handle, inWindow(start + (p_dropInViewport - start) * i / p_moves));
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, inWindow(p_dropInViewport));
    }
    int canvasBlocks()
    {
        return ZVBlockBase::collectAllBlocks(pane->scripts()).size();
    }

    BlockPalette *palette = nullptr;
    DragWidget *drag = nullptr;
};

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data fills
// the table for the slot of the same name, which then runs once for each row.
class TestPalette : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initPaletteForTest(); }
    // Runs after every test and every data row, also after a failed one. It is needed because
    // categoriesInOrder() leaves another controller type in the process-wide helper, while the
    // other tests look up categories of type 1.
    void cleanup() { CommonHelper::instance()->setControllerType(1, false); }
    void categoriesInOrder_data();
    void categoriesInOrder();
    void dragOutCreatesOneBlockAndOneStep_data();
    void dragOutCreatesOneBlockAndOneStep();
    void clickCreatesNothing();
    void plainClickOnVariableOpensNoMenu();
    void rightClickOnVariableOpensMenu();
    void longPressOnVariableOpensMenu();
    void variableMenuDeleteIsOneUndoableStep();
    void variableMenuRenameRenamesCanvasBlocks();
    void variablesPageNeedsAVariable();
    void refreshOnlyRebuildsDynamicPages();
    void taskHatLimit();
    void indexPastTheEndLeavesPageEmpty();
    void columnClicks();
    void columnButtonsFitTheirPictures();
    void columnTrash();
    void dragPictureHint();
};

void TestPalette::categoriesInOrder_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("ids");
    // The other rows differ from this list by one id: type 2 has 17 in addition, types 5 and 20
    // lack 6, and type 19 lacks 21. The order counts as much as the ids.
    const QList<int> standard{8, 13, 9, 21, 15, 14, 4, 7, 6, 3, 24};
    QTest::newRow("1") << 1 << standard;
    QTest::newRow("2") << 2 << QList<int>{8, 13, 9, 21, 15, 14, 4, 7, 17, 6, 3, 24};
    QTest::newRow("3") << 3 << standard;
    QTest::newRow("5") << 5 << QList<int>{8, 13, 9, 21, 15, 14, 4, 7, 3, 24};
    QTest::newRow("6") << 6 << standard;
    QTest::newRow("19") << 19 << QList<int>{8, 13, 9, 15, 14, 4, 7, 6, 3, 24};
    QTest::newRow("20") << 20 << QList<int>{8, 13, 9, 21, 15, 14, 4, 7, 3, 24};
}

void TestPalette::categoriesInOrder()
{
    QFETCH(int, type);
    QFETCH(QList<int>, ids);
    QVERIFY(CommonHelper::isSupportedController(type));
    PaletteWindow f;
    CommonHelper::instance()->setControllerType(type, true);
    // The column is made after the type has been set, so its buttons come from the list of that
    // type.
    ZVBlockWidget column(f.window);
    QCOMPARE(column.buttons().size(), ids.size());
    for (int i = 0; i < ids.size(); ++i) {
        f.palette->setCategory(i);
        QCOMPARE(f.palette->categoryId(), ids[i]);
        QCOMPARE(column.buttons()[i]->text(), CommandList::instance()->categories()[i].name);
        // Pages 7 and 3 depend on the variables and procedures of the document and not just on the
        // list, so the comparison below does not hold for them. For these and for 24 only the id
        // and the button are checked.
        if (ids[i] == 3 || ids[i] == 7 || ids[i] == 24)
            continue;
        // Every known opcode of the list is on the page, in list order.
        QStringList expected;
        // Separators and opcodes without a spec stand in the list but put no block on the page, so
        // they must not be expected.
        for (const QString &item : CommandList::instance()->categories()[i].blocks)
            if (!CommonHelper::isSeparatorToken(item) && !BlockCatalog::specOf(item).isEmpty())
                expected << item;
        QStringList shown;
        for (ZVBlockBase *block : paletteBlocks(f.palette))
            shown << block->opcode();
        QCOMPARE(shown, expected);
    }
}

void TestPalette::dragOutCreatesOneBlockAndOneStep_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("moves");
    // One move jumps straight from the block to the drop point. The rows with many moves show that
    // further moves neither create more blocks nor add undo steps.
    QTest::newRow("motion, one move") << 8 << 1;
    QTest::newRow("motion, many moves") << 8 << 12;
    QTest::newRow("loops, many moves") << 15 << 12;
    QTest::newRow("C code") << 24 << 5;
}

void TestPalette::dragOutCreatesOneBlockAndOneStep()
{
    QFETCH(int, category);
    QFETCH(int, moves);
    PaletteWindow f;
    f.palette->setCategory(indexOfCategory(category));
    const QList<ZVBlockBase *> blocks = paletteBlocks(f.palette);
    QVERIFY(!blocks.isEmpty());
    ZVBlockBase *source = blocks.first();
    const int before = f.canvasBlocks();
    const int scripts = f.pane->scripts().size();

    // The drop point is (900, 500) in the window, well right of the 400 px palette and so over the
    // canvas. dragOut() wants viewport coordinates, hence the conversion.
    const QPoint drop = f.palette->viewport()->mapFrom(f.window, QPoint(900, 500));
    f.dragOut(source, drop, moves);
    // Lets work that the release has queued run before anything is counted.
    QCoreApplication::processEvents();

    QCOMPARE(f.pane->scripts().size(), scripts + 1);
    QCOMPARE(f.canvasBlocks(), before + 1);
    // Creating, moving and dropping the block together make one entry, however many moves there
    // were.
    QCOMPARE(f.pane->undoStack()->count(), 1);
    ZVBlockBase *created = f.pane->scripts().last();
    QCOMPARE(created->opcode(), source->opcode());
    // After the drop the block is an ordinary canvas block and no longer marked as a copy just
    // taken from the palette.
    QVERIFY(!created->dragOrigin().isFreshCopy());
    // Dropped under the pointer, right of the palette.
    const QPoint at = f.pane->mapFromScene(created->scenePos());
    // The block was pressed a few pixels inside its corner, so the corner ends up slightly above
    // and left of the pointer at (900, 500). Up to 14 px off in either direction passes, which
    // makes (890, 492) fine.
    QVERIFY2(qAbs(at.x() - 893) < 15 && qAbs(at.y() - 493) < 15, qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
    QVERIFY(f.palette->isVisible());
    QVERIFY(!f.drag->isVisible());
    // The press that began the drag must not leave the wait for a long press running, or a menu
    // could follow the drop.
    QVERIFY(!f.palette->isLongPressActive());
    // Undo takes the new block away again.
    f.pane->undoStack()->undo();
    QCOMPARE(f.canvasBlocks(), before);
}

void TestPalette::clickCreatesNothing()
{
    PaletteWindow f;
    f.palette->setCategory(indexOfCategory(8));
    ZVBlockBase *source = paletteBlocks(f.palette).first();
    const int before = f.canvasBlocks();
    // Press and release at the same point, without a move between them, must not start a drag.
    f.send(QEvent::MouseButtonPress, f.pointOn(source), Qt::LeftButton, Qt::LeftButton);
    f.send(QEvent::MouseButtonRelease, f.pointOn(source), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(f.canvasBlocks(), before);
    QCOMPARE(f.pane->undoStack()->count(), 0);
}

void TestPalette::plainClickOnVariableOpensNoMenu()
{
    PaletteWindow f;
    // The variable has to be there before the category is set, because the page gets its reporters
    // when it is built.
    QVERIFY(Variables::instance()->addVariable(QStringLiteral("speed")));
    f.palette->setCategory(indexOfCategory(7));
    ZVBlockBase *reporter = paletteBlocks(f.palette).first();
    QCOMPARE(reporter->opcode(), QStringLiteral("readVariable"));
    // Events sent by send() do not move the real cursor, so it is put on the block separately.
    QCursor::setPos(f.palette->viewport()->mapToGlobal(f.pointOn(reporter)));
    f.send(QEvent::MouseButtonPress, f.pointOn(reporter), Qt::LeftButton, Qt::LeftButton);
    // A left press on a variable starts the wait for a long press. Without this check the test
    // could pass just because no wait ever began.
    QVERIFY(f.palette->isLongPressActive());
    f.send(QEvent::MouseButtonRelease, f.pointOn(reporter), Qt::LeftButton, Qt::NoButton);
    // The release ends the press: no menu a second later.
    QVERIFY(!f.palette->isLongPressActive());
    // Waits longer than a long press takes, since a wait that was not ended would open the menu
    // only then.
    QTest::qWait(1100);
    QVERIFY(Menu::openMenus(f.palette).isEmpty());
}

void TestPalette::longPressOnVariableOpensMenu()
{
    PaletteWindow f;
    QVERIFY(Variables::instance()->addVariable(QStringLiteral("speed")));
    f.palette->setCategory(indexOfCategory(7));
    ZVBlockBase *reporter = paletteBlocks(f.palette).first();
    QCursor::setPos(f.palette->viewport()->mapToGlobal(f.pointOn(reporter)));
    f.send(QEvent::MouseButtonPress, f.pointOn(reporter), Qt::LeftButton, Qt::LeftButton);
    // No release has been sent yet, so the press counts as held while the event loop runs. The
    // 2000 ms are only an upper limit; the check ends as soon as the menu is there.
    QTRY_COMPARE_WITH_TIMEOUT(Menu::openMenus(f.palette).size(), 1, 2000);
    // The release after a long press leaves the menu open.
    f.send(QEvent::MouseButtonRelease, f.pointOn(reporter), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(Menu::openMenus(f.palette).size(), 1);
}

void TestPalette::rightClickOnVariableOpensMenu()
{
    PaletteWindow f;
    QVERIFY(Variables::instance()->addVariable(QStringLiteral("speed")));
    f.palette->setCategory(indexOfCategory(7));
    const QList<ZVBlockBase *> blocks = paletteBlocks(f.palette);
    ZVBlockBase *other = blocks.last();
    // Makes sure that the last block really is something else than a variable reporter; otherwise
    // the check for no menu would test the wrong block.
    QVERIFY(other->opcode() != QLatin1String("readVariable"));
    f.send(QEvent::MouseButtonPress, f.pointOn(other), Qt::RightButton, Qt::RightButton);
    f.send(QEvent::MouseButtonRelease, f.pointOn(other), Qt::RightButton, Qt::NoButton);
    QVERIFY(Menu::openMenus(f.palette).isEmpty());
    ZVBlockBase *reporter = blocks.first();
    f.send(QEvent::MouseButtonPress, f.pointOn(reporter), Qt::RightButton, Qt::RightButton);
    f.send(QEvent::MouseButtonRelease, f.pointOn(reporter), Qt::RightButton, Qt::NoButton);
    // The menu may open only once the event loop runs again, so the check is repeated until it
    // does.
    QTRY_COMPARE(Menu::openMenus(f.palette).size(), 1);
}

void TestPalette::variableMenuDeleteIsOneUndoableStep()
{
    PaletteWindow f;
    QVERIFY(Variables::instance()->addVariable(QStringLiteral("speed")));
    // withIds() fills in the @n marks so that byId(n) finds the block later. The block that sets
    // the variable is in the middle on purpose: removing it has to join its two neighbours.
    f.placeJson(withIds(R"([["controlWait","@1","1"],["setVar:to:","@2","speed","5"],["controlWait","@3","2"]])"));
    const QString before = f.program();
    f.palette->setCategory(indexOfCategory(7));
    ZVBlockBase *reporter = paletteBlocks(f.palette).first();
    f.send(QEvent::MouseButtonPress, f.pointOn(reporter), Qt::RightButton, Qt::RightButton);
    f.send(QEvent::MouseButtonRelease, f.pointOn(reporter), Qt::RightButton, Qt::NoButton);
    QTRY_COMPARE(Menu::openMenus(f.palette).size(), 1);
    // The entry has taken full effect when this returns, which is why the results are checked
    // without waiting.
    Menu::openMenus(f.palette).first()->selectKey(QStringLiteral("k_delete"));
    QVERIFY(Variables::instance()->variableNames().isEmpty());
    QVERIFY(!byId(2));
    QCOMPARE(byId(1)->nextBlock(), byId(3));
    // Removing the variable, removing its block and closing the gap share one entry, so a single
    // undo brings back both the name and the program.
    QCOMPARE(f.pane->undoStack()->count(), 1);
    f.pane->undoStack()->undo();
    QCOMPARE(Variables::instance()->variableNames(), QStringList{"speed"});
    QCOMPARE(f.program(), before);
}

// The rename dialog, typed into and confirmed with the mouse: the document renames the
// variable (keeping its C name), the canvas renames its blocks and the palette shows it.
void TestPalette::variableMenuRenameRenamesCanvasBlocks()
{
    PaletteWindow f;
    QVERIFY(Variables::instance()->addVariable(QStringLiteral("speed")));
    // The reporter sits inside the block that sets the variable, so the rename must reach nested
    // blocks as well as top ones.
    f.placeJson(withIds(R"([["setVar:to:","@1","speed",["readVariable","@2","speed"]]])"));
    f.palette->setCategory(indexOfCategory(7));
    ZVBlockBase *reporter = paletteBlocks(f.palette).first();
    f.send(QEvent::MouseButtonPress, f.pointOn(reporter), Qt::RightButton, Qt::RightButton);
    f.send(QEvent::MouseButtonRelease, f.pointOn(reporter), Qt::RightButton, Qt::NoButton);
    QTRY_COMPARE(Menu::openMenus(f.palette).size(), 1);
    bool typed = false;
    // The dialog is modal and keeps selectKey() from returning until it is closed. The typing must
    // therefore be queued first; it then runs inside the dialog's own event loop.
    QTimer::singleShot(0, [&typed] {
        auto *dialog = qobject_cast<MakeVariable *>(QApplication::activeModalWidget());
        if (!dialog) {
            // If some other dialog came up it is closed, so that selectKey() can return. The flag
            // stays false and the test fails instead of hanging.
            if (QWidget *other = QApplication::activeModalWidget())
                other->close();
            return;
        }
        // With the text selected, the typed name replaces what is in the field instead of being
        // added to it.
        dialog->nameEdit()->selectAll();
        QTest::keyClicks(dialog->nameEdit(), QStringLiteral("fast"));
        auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("MV_okBtn"));
        QTest::mouseClick(ok, Qt::LeftButton);
        typed = true;
    });
    Menu::openMenus(f.palette).first()->selectKey(QStringLiteral("k_rename"));
    QVERIFY(typed);
    QCOMPARE(Variables::instance()->variableNames(), QStringList{"fast"});
    QCOMPARE(Variables::instance()->cName(QStringLiteral("fast")), QStringLiteral("var_speed"));
    QCOMPARE(Variables::variableOf(byId(1)), QStringLiteral("fast"));
    QCOMPARE(byId(2)->spec(), QStringLiteral("fast"));
    // Without the main window nothing refreshes the page on its own.
    f.palette->refresh();
    QCOMPARE(paletteBlocks(f.palette).first()->spec(), QStringLiteral("fast"));
}

void TestPalette::variablesPageNeedsAVariable()
{
    PaletteWindow f;
    const int index = indexOfCategory(7);
    f.palette->setCategory(index);
    QVERIFY(paletteBlocks(f.palette).isEmpty());
    int buttons = 0;
    for (QGraphicsItem *item : f.palette->scene()->items())
        buttons += dynamic_cast<QGraphicsProxyWidget *>(item) ? 1 : 0;
    // Widgets in a scene are held by proxy items. Without variables the page has exactly one of
    // them and no blocks.
    QCOMPARE(buttons, 1);

    QVERIFY(Variables::instance()->addVariable(QStringLiteral("a")));
    QVERIFY(Variables::instance()->addVariable(QStringLiteral("b")));
    f.palette->refresh();
    QStringList shown;
    // Writes each block as opcode, colon and name, so that order, opcodes and variable names are
    // compared in one list. Only reporters add their spec; the others end with the colon.
    for (ZVBlockBase *block : paletteBlocks(f.palette))
        shown << block->opcode() + QLatin1Char(':') + (block->opcode() == QLatin1String("readVariable") ? block->spec() : QString());
    // One reporter for each variable comes first, in the order they were added here, followed by
    // the blocks of the category's list that have a spec.
    QStringList expected{"readVariable:a", "readVariable:b"};
    for (const QString &item : CommandList::instance()->category(7).blocks)
        if (!BlockCatalog::specOf(item).isEmpty())
            expected << item + QLatin1Char(':');
    QCOMPARE(shown, expected);
}

void TestPalette::refreshOnlyRebuildsDynamicPages()
{
    PaletteWindow f;
    f.palette->setCategory(indexOfCategory(8));
    // A QPointer turns null when its object is deleted. If it is still set after refresh(), the
    // page has kept the very same block and has not built an equal one.
    QPointer<ZVBlockBase> first = paletteBlocks(f.palette).first();
    f.palette->refresh();
    QVERIFY(first);

    f.palette->setCategory(indexOfCategory(3));
    QVERIFY(paletteBlocks(f.palette).isEmpty());
    f.pane->addProcedureDefinition(QStringLiteral("move %n steps"), {QStringLiteral("number1")}, {QStringLiteral("1")},
                                   false);
    // Page 3 shows what the canvas defines, so here refresh() must build it again: one definition
    // gives one call block with the same spec.
    f.palette->refresh();
    const QList<ZVBlockBase *> calls = paletteBlocks(f.palette);
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first()->opcode(), QStringLiteral("call"));
    QCOMPARE(calls.first()->spec(), QStringLiteral("move %n steps"));
}

void TestPalette::taskHatLimit()
{
    PaletteWindow f;
    // Numbers 2 to 8 are the seven that new tasks can take, so after this none is free.
    for (int n = 2; n <= 8; ++n)
        f.place(QStringLiteral("sub_task_%1").arg(n), QPointF(100 * n, 100));
    f.palette->setCategory(indexOfCategory(21));
    ZVBlockBase *hat = nullptr;
    for (ZVBlockBase *block : paletteBlocks(f.palette))
        if (block->opcode() == QLatin1String("sub_task"))
            hat = block;
    QVERIFY(hat);
    const int before = f.canvasBlocks();
    QString message;
    // This has to be set up before the drag, because the warning is modal and would otherwise stay
    // open and block the test. It also stores the text for the check below.
    closeNextModal(&message);
    f.dragOut(hat, f.palette->viewport()->mapFrom(f.window, QPoint(900, 500)), 3);
    QTRY_VERIFY(!message.isEmpty());
    QVERIFY2(message.contains(QStringLiteral("最多只能创建7个并行任务")), qPrintable(message));
    QCOMPARE(f.canvasBlocks(), before);
    // The refused drop leaves no entry. Placing the seven hats through the fixture was not
    // recorded either, so the count is still 0.
    QCOMPARE(f.pane->undoStack()->count(), 0);

    // With a free number the dragged hat takes it.
    delete ZVBlockBase::blockById(SubtaskMgr::instance()->subtaskHatScripts().value(QStringLiteral("sub_task_4"))->id());
    f.dragOut(hat, f.palette->viewport()->mapFrom(f.window, QPoint(900, 500)), 3);
    QVERIFY(SubtaskMgr::instance()->subtaskHatScripts().contains(QStringLiteral("sub_task_4")));
}

void TestPalette::indexPastTheEndLeavesPageEmpty()
{
    PaletteWindow f;
    f.palette->setCategory(indexOfCategory(8));
    const int width = f.palette->pageWidth();
    f.palette->setCategory(CommandList::instance()->categories().size());
    QVERIFY(f.palette->scene()->items().isEmpty());
    // Only the scene is emptied. Index and width stay those of the last valid page.
    QCOMPARE(f.palette->categoryIndex(), indexOfCategory(8));
    QCOMPARE(f.palette->pageWidth(), width);
}

void TestPalette::columnClicks()
{
    PaletteWindow f;
    ZVBlockWidget column(f.window);
    column.setPalette(f.palette);
    QList<int> emitted;
    // Takes the part of the main window here: the column only reports the index, and switching and
    // showing the page is left to whoever listens.
    connect(&column, &ZVBlockWidget::categoryChanged, [&](int p_index) {
        emitted << p_index;
        f.palette->setCategory(p_index);
        f.palette->show();
    });
    // What a click on a button does depends on whether the palette is visible, so the test starts
    // with it hidden.
    f.palette->hide();
    column.buttons()[2]->click();
    QCOMPARE(emitted, QList<int>{2});
    for (int i = 0; i < column.buttons().size(); ++i)
        QCOMPARE(column.buttons()[i]->isChecked(), i == 2);
    // Again while the palette shows: it hides, nothing checked, no signal.
    column.buttons()[2]->click();
    QCOMPARE(emitted, QList<int>{2});
    QVERIFY(!f.palette->isVisible());
    for (QToolButton *button : column.buttons())
        QVERIFY(!button->isChecked());
    // Again while hidden: opens again.
    column.buttons()[2]->click();
    QCOMPARE(emitted, (QList<int>{2, 2}));
    QVERIFY(column.buttons()[2]->isChecked());
    // A type change to the type shown keeps the buttons.
    QToolButton *kept = column.buttons()[0];
    // Type 1 is already shown. Comparing the pointers proves that the buttons were kept and not
    // replaced by similar ones.
    column.onControllerTypeChanged(1);
    QCOMPARE(column.buttons()[0], kept);
}

void TestPalette::columnButtonsFitTheirPictures()
{
    // The text starts 50 px in (38 px when checked): every picture keeps its icon
    // left of that and is the size the buttons take, so no label covers an icon.
    PaletteWindow f;
    ZVBlockWidget column(f.window);
    const auto &categories = CommandList::instance()->categories();
    QCOMPARE(column.buttons().size(), categories.size());
    for (int i = 0; i < categories.size(); ++i) {
        // A picture that cannot be loaded has size 0 x 0, so a missing resource fails this check
        // too.
        const QSize normal = QPixmap(categories[i].normalIcon).size();
        QCOMPARE(normal, QSize(158, 56));
        QCOMPARE(QPixmap(categories[i].pressedIcon).size(), normal);
        QCOMPARE(column.buttons()[i]->minimumSize(), normal);
    }
}

void TestPalette::columnTrash()
{
    PaletteWindow f;
    ZVBlockWidget column(f.window);
    column.show();
    column.showTrash(true);
    const QString open = column.trash()->styleSheet();
    QVERIFY(open.contains(QStringLiteral(":/open.png")));
    // A style sheet only names its picture, and a wrong path in it would not fail the checks
    // above. Loading the pictures shows that the resources exist.
    for (const char *picture : {":/open.png", ":/close.png", ":/new_var_nol.png", ":/new_block_pre_std.png",
                                ":/pe_argtype_text_nol.png"})
        QVERIFY2(!QPixmap(QString::fromLatin1(picture)).isNull(), picture);
    column.showTrash(true);
    QCOMPARE(column.trash()->styleSheet(), open);
    QVERIFY(column.trash()->isVisible());
    // False means the closed picture, not a hidden trash; only hideTrash() takes it off the
    // screen.
    column.showTrash(false);
    QVERIFY(column.trash()->styleSheet().contains(QStringLiteral(":/close.png")));
    column.hideTrash();
    QVERIFY(!column.trash()->isVisible());
}

void TestPalette::dragPictureHint()
{
    PaletteWindow f;
    // A single block with a range text shows it; a stack of two shows none.
    QString opcode;
    // Takes the first opcode that has both a range text and a spec, since one without a spec could
    // not be placed as a block. The loop ends as soon as opcode is set.
    for (auto it = BlockRangeTable::ranges().cbegin(); it != BlockRangeTable::ranges().cend() && opcode.isEmpty(); ++it)
        if (!BlockCatalog::specOf(it.key()).isEmpty())
            opcode = it.key();
    QVERIFY(!opcode.isEmpty());
    ZVBlockBase *block = f.place(opcode);
    f.drag->showFor(block);
    QVERIFY(f.drag->isVisible());
    // While the picture stands for the block the block itself is hidden, and hideDrag() must show
    // it again.
    QVERIFY(!block->isVisible());
    QVERIFY(f.drag->toolTipLabel()->isVisible());
    QCOMPARE(f.drag->toolTipLabel()->text(), BlockRangeTable::text(opcode));
    f.drag->hideDrag();
    QVERIFY(block->isVisible());
    // A second block of the same opcode makes it a stack, so the missing hint can only be due to
    // the number of blocks.
    block->setNextBlock(ZVBlock::createByOpcode(opcode));
    f.drag->showFor(block);
    QVERIFY(!f.drag->toolTipLabel()->isVisible());
    f.drag->hideDrag();
}

QTEST_MAIN(TestPalette)
#include "tst_palette.moc"
