/*
 * Checks how program variables are named, renamed, deleted, pasted and saved, and how the blocks
 * on the canvas follow. The cases go through the shared Variables instance, whose list belongs to
 * the open canvas, so nearly every case builds a PaletteFixture before adding names. Programs are
 * written as JSON in which withIds() makes "@1" an id that byId(1) finds, and results are compared
 * as program text. Cases that change the list through commands also step the canvas's undo stack
 * back and forth, since the variable and its blocks must move together.
 */
#include "palettetestsupport.h"

#include "blockmenus.h"
#include "makevariable.h"
#include "undocommandgroup.h"
#include "varblocksremovecommand.h"
#include "vardeletecommand.h"

#include <QLabel>
#include <QLineEdit>

// QtTest runs each private slot as a case, apart from initTestCase() and init(). A slot ending in
// _data fills the table for the slot of the same name, and QFETCH finds a column by its
// addColumn() name and type, so both must match.
class TestVariables : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initPaletteForTest(); }
    // Runs before each case and each data row, so before the case has built its own fixture.
    void init() { Variables::instance()->clear(); }
    void names_data();
    void names();
    void cNames_data();
    void cNames();
    void renameKeepsCNameAndRenamesBlocks();
    void removeClosesGapAtOwnLink_data();
    void removeClosesGapAtOwnLink();
    void removeNestedUsersDoesNotCrash();
    void undoDeleteRestoresBlocks_data();
    void undoDeleteRestoresBlocks();
    void pasteAddsMissingVariablesInItsStep();
    void dialogRefusesAndCreates();
    void renameClearsUndoHistory();
    void pasteThroughClipboardAddsVariables();
    void roundTripThroughSaveAndLoad();
    void withoutACanvasNothingIsKept();
};

void TestVariables::names_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("error");
    // An empty name and one of blanks only share one message, while a blank inside or before other
    // characters gets another. So a leading blank is refused and not trimmed away.
    QTest::newRow("empty") << QStringList() << "" << "变量名不能为空";
    QTest::newRow("blanks only") << QStringList() << "   " << "变量名不能为空";
    QTest::newRow("leading blank") << QStringList() << " a" << "不能包含空白字符";
    QTest::newRow("inner blank") << QStringList() << "a b" << "不能包含空白字符";
    QTest::newRow("tab") << QStringList() << "a\tb" << "不能包含空白字符";
    QTest::newRow("same name") << QStringList{"count"} << "count" << "变量名已存在,请重新输入";
    // The C name of "速度" is var_ plus the hex of its UTF-8 bytes, e9809fe5baa6. A variable typed
    // as those very letters and digits would get the same C name, so it is refused although the
    // two names differ.
    QTest::newRow("hex of existing") << QStringList{"速度"} << "e9809fe5baa6" << "变量名已存在,请重新输入";
    // "a_b" becomes var_615f62, the C name "615f62" already has.
    QTest::newRow("same C name") << QStringList{"615f62"} << "a_b" << "变量名已存在,请重新输入";
    QTest::newRow("plain") << QStringList{"speed"} << "count1" << "";
    QTest::newRow("chinese") << QStringList() << "速度" << "";
}

void TestVariables::names()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, name);
    QFETCH(QString, error);
    PaletteFixture f;
    Variables *variables = Variables::instance();
    for (const QString &n : existing)
        QVERIFY(variables->addVariable(n));
    // Read back from the list, so that the checks below cover order as well: an accepted name goes
    // at the end, and a refused one leaves the list as it was.
    const QStringList before = variables->variableNames();
    QCOMPARE(variables->addVariable(name), error.isEmpty());
    if (error.isEmpty()) {
        QCOMPARE(variables->variableNames(), before + QStringList{name});
    } else {
        QCOMPARE(variables->lastError(), error);
        QCOMPARE(variables->variableNames(), before);
    }
}

void TestVariables::cNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cName");
    // Names of ASCII letters and digits go into the C name unchanged.
    QTest::newRow("letters") << "count" << "var_count";
    QTest::newRow("digits") << "count1" << "var_count1";
    // One underscore is enough to turn the whole name into hex, not just that character: m, y, _,
    // v, a, r give 6d 79 5f 76 61 72.
    QTest::newRow("underscore") << "my_var" << "var_6d795f766172";
    QTest::newRow("underscore digit") << "x_1" << "var_785f31";
    QTest::newRow("chinese") << "速度" << "var_e9809fe5baa6";
}

void TestVariables::cNames()
{
    QFETCH(QString, name);
    QFETCH(QString, cName);
    PaletteFixture f;
    QCOMPARE(Variables::makeCName(name), cName);
    QVERIFY(Variables::instance()->addVariable(name));
    QCOMPARE(Variables::instance()->cName(name), cName);
    // An unknown name gives an empty string.
    QCOMPARE(Variables::instance()->cName(QStringLiteral("missing")), QString());
}

void TestVariables::renameKeepsCNameAndRenamesBlocks()
{
    PaletteFixture f;
    Variables *variables = Variables::instance();
    QVERIFY(variables->addVariable(QStringLiteral("a")));
    // Uses the variable in both ways a block can: setVar:to: has the name as an argument, and the
    // readVariable reporter shows it as its spec. The rename has to reach both, including the
    // reporter nested in a slot.
    f.placeJson(withIds(R"([["setVar:to:","@1","a","5"],["controlWait","@2",["readVariable","@3","a"]]])"));
    QVERIFY(variables->renameVariable(QStringLiteral("a"), QStringLiteral("b")));
    QCOMPARE(variables->variableNames(), QStringList{"b"});
    // The C name is fixed when the variable is created, so it still comes from the old name "a".
    QCOMPARE(variables->cName(QStringLiteral("b")), QStringLiteral("var_a"));
    QCOMPARE(Variables::variableOf(byId(1)), QStringLiteral("b"));
    QCOMPARE(byId(3)->spec(), QStringLiteral("b"));
    // "a" is gone from the list, but its C name would be var_a, which "b" still holds.
    QVERIFY(!variables->addVariable(QStringLiteral("a")));
    // Renaming a variable to its own name counts as a duplicate.
    QVERIFY(!variables->renameVariable(QStringLiteral("b"), QStringLiteral("b")));
    QCOMPARE(variables->lastError(), QStringLiteral("变量名已存在,请重新输入"));
}

void TestVariables::removeClosesGapAtOwnLink_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("middle of a stack") << R"([["controlWait","@1","1"],["setVar:to:","@2","v","5"],["controlWait","@3","2"]])"
                                       << R"([["controlWait","@1","1"],["controlWait","@3","2"]])";
    // The slot does not stay empty when its reporter goes: it reads "10" afterwards.
    QTest::newRow("reporter in a slot") << R"([["controlWait","@1",["readVariable","@2","v"]]])"
                                        << R"([["controlWait","@1","10"]])";
    // Below an empty loop: the follower stays below it, not in its mouth.
    QTest::newRow("below an empty C block")
        << R"([["controlFor","@1","5",[]],["setVar:to:","@2","v","5"],["controlWait","@3","2"]])"
        << R"([["controlFor","@1","5",[]],["controlWait","@3","2"]])";
    // In the else mouth: the follower stays there, not in the empty first mouth.
    QTest::newRow("else mouth")
        << R"([["controlIfElse","@1",false,[],[["setVar:to:","@2","v","5"],["controlWait","@3","2"]]]])"
        << R"([["controlIfElse","@1",false,[],[["controlWait","@3","2"]]]])";
}

void TestVariables::removeClosesGapAtOwnLink()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    PaletteFixture f;
    QVERIFY(Variables::instance()->addVariable(QStringLiteral("v")));
    ZVBlockBase *top = f.placeJson(withIds(before));
    QVERIFY(top);
    Variables::instance()->removeVariable(QStringLiteral("v"));
    QVERIFY(Variables::instance()->variableNames().isEmpty());
    // The text includes the ids, so the remaining blocks must keep theirs as well as their order
    // and nesting.
    QCOMPARE(f.program(), withIds(after));
}

void TestVariables::removeNestedUsersDoesNotCrash()
{
    PaletteFixture f;
    QVERIFY(Variables::instance()->addVariable(QStringLiteral("v")));
    // The reporter is a user too, inside a user that goes first.
    ZVBlockBase *top = f.placeJson(
        withIds(R"([["controlWait","@1","1"],["setVar:to:","@2","v",["readVariable","@3","v"]],["controlWait","@4","2"]])"));
    // Taken before the removal, because the top block must not move when the gap below it closes.
    const QPointF at = top->scenePos();
    // As the first block of its script, the rest stays where the script was.
    f.placeJson(withIds(R"([["changeVar:by:","@5","v","1"],["controlWait","@6","3"]])"), QPointF(600, 100));
    // This is the place of @6 itself and not of the removed @5, so the remaining block must not
    // jump up into the gap.
    const QPointF restAt = byId(6)->scenePos();
    // The users are @2, @3 and @5. Removing @2 takes @3 along in its value slot, so the removal
    // must not touch @3 again afterwards.
    Variables::instance()->removeVariable(QStringLiteral("v"));
    QVERIFY(!byId(2) && !byId(3) && !byId(5));
    QCOMPARE(byId(1)->nextBlock(), byId(4));
    QCOMPARE(byId(1)->scenePos(), at);
    QCOMPARE(byId(6)->scenePos(), restAt);
    // With @5 gone, @6 must be the top of its own script and no longer the child item of another
    // block.
    QVERIFY(!dynamic_cast<ZVBlockBase *>(byId(6)->parentItem()));
}

void TestVariables::undoDeleteRestoresBlocks_data()
{
    QTest::addColumn<QString>("stacks");
    // One script per line, split at the newline by the test. Together they cover a removal from
    // the middle, from a slot, from the second mouth, and two users at the top of a script, the
    // first with a reporter inside.
    QTest::newRow("middle, reporter, else mouth, script top") << QStringLiteral(
        R"([["controlWait","@1","1"],["setVar:to:","@2","v","5"],["controlWait","@3",["readVariable","@4","v"]]])"
        "\n"
        R"([["controlIfElse","@5",false,[],[["changeVar:by:","@6","v","1"],["controlWait","@7","2"]]]])"
        "\n"
        R"([["setVar:to:","@8","v",["readVariable","@9","v"]],["setVar:to:","@10","v","2"],["controlWait","@11","2"]])");
    // The two removed blocks are neighbours, so each one's place depends on the other. Undo has to
    // bring them back in the right order, and below the loop rather than in its empty mouth.
    QTest::newRow("two in a row below a loop") << QStringLiteral(
        R"([["controlFor","@1","5",[]],["setVar:to:","@2","v","5"],["changeVar:by:","@3","v","1"],["controlWait","@4","2"]])");
}

void TestVariables::undoDeleteRestoresBlocks()
{
    QFETCH(QString, stacks);
    PaletteFixture f;
    QVERIFY(Variables::instance()->addVariable(QStringLiteral("v")));
    QVERIFY(Variables::instance()->addVariable(QStringLiteral("w")));
    int row = 0;
    // Scripts stand 300 apart, at x 100, 400 and 700, so that they stay separate.
    for (const QString &stack : stacks.split(QLatin1Char('\n')))
        QVERIFY(f.placeJson(withIds(stack), QPointF(100 + 300 * row++, 100)));
    const QString before = f.program();

    // The group the variable menu pushes.
    auto *group = new UndoCommandGroup(f.pane);
    // The block removals go in before the variable's own command. Children of an undo command are
    // undone in reverse, so the variable is back before the blocks that use it.
    addVariableBlockRemovals(f.pane, QStringLiteral("v"), group);
    new VarDeleteCommand(f.pane->document(), QStringLiteral("v"), group);
    // push() runs the group's redo() at once, which carries out the deletion, and the stack owns
    // the group from here on.
    f.pane->undoStack()->push(group);
    QCOMPARE(Variables::instance()->variableNames(), QStringList{"w"});
    // The quotes make this match the name as a whole JSON string and not a letter v inside an
    // opcode such as setVar:to:.
    QVERIFY(!f.program().contains(QStringLiteral("\"v\"")));
    const QString deleted = f.program();

    f.pane->undoStack()->undo();
    // "v" was created first but comes back last: undo adds it at the end of the list and does not
    // restore its old position.
    QCOMPARE(Variables::instance()->variableNames(), (QStringList{"w", "v"}));
    QCOMPARE(f.program(), before);
    // A second round shows that the commands can be replayed: the restored blocks must be found
    // and removed again with the same result.
    f.pane->undoStack()->redo();
    QCOMPARE(f.program(), deleted);
    f.pane->undoStack()->undo();
    QCOMPARE(f.program(), before);
}

void TestVariables::pasteAddsMissingVariablesInItsStep()
{
    PaletteFixture f;
    QVERIFY(Variables::instance()->addVariable(QStringLiteral("known")));
    // The stack names "speed" twice, "known" once and "a b" once. Only "speed" is both missing and
    // valid, and it must be added a single time.
    ZVBlockBase *pasted = blockStackFromJsonText(withIds(
        R"([["setVar:to:","@1","speed","5"],["controlWait","@2",["readVariable","@3","known"]],["changeVar:by:","@4","a b","1"],["controlWait","@5",["readVariable","@6","speed"]]])"));
    QVERIFY(pasted);
    // The paste's group: variables first, so that they go last on undo.
    auto *group = new BaseUndoCommand(QStringLiteral("base"), -1);
    // collectAllBlocks() also has to deliver the reporters inside slots, as they name variables
    // too.
    addMissingVariables(ZVBlockBase::collectAllBlocks({pasted}), group);
    f.pane->attachItem(pasted);
    f.pane->undoStack()->push(group);
    // "a b" breaks the naming rules and is not added.
    QCOMPARE(Variables::instance()->variableNames(), (QStringList{"known", "speed"}));
    // The added variable shares the paste's single undo step and makes none of its own.
    QCOMPARE(f.pane->undoStack()->count(), 1);
    f.pane->undoStack()->undo();
    // Undo takes back only what the paste added, so "known" stays.
    QCOMPARE(Variables::instance()->variableNames(), QStringList{"known"});
    f.pane->undoStack()->redo();
    QCOMPARE(Variables::instance()->variableNames(), (QStringList{"known", "speed"}));
}

void TestVariables::dialogRefusesAndCreates()
{
    PaletteFixture f;
    QVERIFY(Variables::instance()->addVariable(QStringLiteral("count")));
    MakeVariable dialog;
    dialog.show();
    dialog.nameEdit()->setText(QStringLiteral("count"));
    dialog.onButtonClicked();
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.toolTipLabel() && dialog.toolTipLabel()->isVisible());
    QCOMPARE(dialog.toolTipLabel()->text(), QStringLiteral("变量名已存在,请重新输入"));
    // QRect::bottom() is the last row inside the rectangle, one less than top plus height, so 1 is
    // added to get the edge: a bottom of 69 gives 70.
    QCOMPARE(dialog.toolTipLabel()->geometry().bottom() + 1, 70);
    // The dialog stays open after a refusal and takes the corrected name.
    dialog.nameEdit()->setText(QStringLiteral("speed"));
    dialog.onButtonClicked();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(Variables::instance()->variableNames(), (QStringList{"count", "speed"}));
    // Only the accepted name is on the stack, as the refused attempt pushed nothing.
    QCOMPARE(f.pane->undoStack()->count(), 1);
    f.pane->undoStack()->undo();
    QCOMPARE(Variables::instance()->variableNames(), QStringList{"count"});
}

void TestVariables::renameClearsUndoHistory()
{
    PaletteFixture f;
    QVERIFY(Variables::instance()->addVariable(QStringLiteral("a")));
    f.placeJson(withIds(R"([["setVar:to:","@1","a","5"]])"));
    // An empty group is enough to give the history an entry that the rename must clear.
    f.pane->undoStack()->push(new UndoCommandGroup(f.pane));
    // Reset after the setup, so that the modified flag checked at the end can only come from the
    // rename.
    f.pane->document()->setModified(false);
    MakeVariable dialog;
    // Switches the dialog from creating to renaming and fills in the current name.
    dialog.setRenameName(QStringLiteral("a"));
    QCOMPARE(dialog.nameEdit()->text(), QStringLiteral("a"));
    dialog.nameEdit()->setText(QStringLiteral("b"));
    dialog.onButtonClicked();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(Variables::variableOf(byId(1)), QStringLiteral("b"));
    // Older commands name the variable by its old name: they are gone.
    QCOMPARE(f.pane->undoStack()->count(), 0);
    // Not on the undo stack, yet the project is modified.
    QVERIFY(f.pane->document()->isModified());
}

void TestVariables::pasteThroughClipboardAddsVariables()
{
    PaletteFixture f;
    QVERIFY(Variables::instance()->addVariable(QStringLiteral("speed")));
    ZVBlockBase *top = f.placeJson(
        withIds(R"([["setVar:to:","@1","speed","5"],["controlWait","@2",["readVariable","@3","speed"]]])"));
    BlockMenus::copyBlocks(f.pane, top);
    // Another project without the variable.
    f.pane->clear();
    // The list and the history are emptied too, so that the name can only return through the
    // clipboard and the count below covers the paste alone.
    Variables::instance()->clear();
    f.pane->undoStack()->clear();
    QVERIFY(BlockMenus::pasteBlocks(f.pane, QPointF(200, 200)));
    QCOMPARE(Variables::instance()->variableNames(), QStringList{"speed"});
    QCOMPARE(f.pane->undoStack()->count(), 1);
    QVERIFY(f.program().contains(QStringLiteral("setVar:to:")));
    f.pane->undoStack()->undo();
    QVERIFY(Variables::instance()->variableNames().isEmpty());
    // One undo takes away the pasted blocks and the variable together.
    QCOMPARE(f.program(), QString());
    f.pane->undoStack()->redo();
    QCOMPARE(Variables::instance()->variableNames(), QStringList{"speed"});
    QVERIFY(f.program().contains(QStringLiteral("readVariable")));
}

void TestVariables::roundTripThroughSaveAndLoad()
{
    QByteArray bytes;
    {
        // The inner scope destroys the first fixture before the second one is built, so nothing
        // but the saved bytes connects the two.
        PaletteFixture f;
        for (const QString &name : {QStringLiteral("速度"), QStringLiteral("count"), QStringLiteral("my_var")})
            QVERIFY(Variables::instance()->addVariable(name));
        // Only one of the three variables is used by a block. The other two must be saved as well.
        f.placeJson(withIds(R"([["setVar:to:","@1","速度","5"]])"));
        QVERIFY(f.pane->saveProject(bytes));
    }
    PaletteFixture g;
    QVERIFY(Variables::instance()->variableNames().isEmpty());
    QVERIFY(g.pane->loadProject(bytes));
    // Loading keeps the order in which the variables were created.
    QCOMPARE(Variables::instance()->variableNames(), (QStringList{"速度", "count", "my_var"}));
    QCOMPARE(Variables::instance()->cName(QStringLiteral("my_var")), QStringLiteral("var_6d795f766172"));
}

// The list is the open document's: with no canvas there is none to keep a name in.
void TestVariables::withoutACanvasNothingIsKept()
{
    // This case builds no fixture on purpose.
    QVERIFY(!Variables::instance()->canvas());
    // The name itself is valid, as validateName() confirms below, so the refusal comes from the
    // missing canvas.
    QVERIFY(!Variables::instance()->addVariable(QStringLiteral("speed")));
    QVERIFY(Variables::instance()->variableNames().isEmpty());
    QString cleaned;
    QVERIFY(Variables::instance()->validateName(QStringLiteral("speed"), cleaned));
    QCOMPARE(cleaned, QStringLiteral("speed"));
}

QTEST_MAIN(TestVariables)
#include "tst_variables.moc"
