/*
 * Exercises ProcedureSpecEditor, the dialog that builds a procedure's spec such as "move %n steps
 * %b" together with parameter names and default values. The dialog holds a list of parts, the
 * first being the name and the rest labels or slots, and specString, argNames and argDefaults are
 * derived from it. Confirming either accepts the dialog or leaves it open with a message. The
 * earlier tests call the editor's methods directly, two use a canvas to check the effect on
 * definitions, calls and saved projects, and the last ones repeat the work with real mouse and key
 * events.
 */
#include "palettetestsupport.h"

#include "blockarg.h"
#include "procedurespeceditor.h"
#include "qgraphicstextfield.h"
#include "undocommandgroup.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QApplication>
#include <QPushButton>

namespace {

using Editor = ProcedureSpecEditor;

// A hidden label counts as no message, so text left in it is not mistaken for a new one. The
// editor must be shown first, since a child of a hidden window is never visible.
QString messageOf(Editor &p_editor)
{
    QLabel *label = p_editor.messageLabel();
    return label && label->isVisible() ? label->text() : QString();
}

} // namespace

class TestCustomBlocks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initPaletteForTest(); }
    void uniqueName_data();
    void uniqueName();
    void resultsOfNewBlock();
    void secondNumberParameterGetsNewName();
    void confirmChecks_data();
    void confirmChecks();
    void whitespaceIsRewrittenThenPasses();
    void editModeKeepsOwnName();
    void nameAndLabelReopenAsOneField();
    void unknownKindsAreDropped();
    void deleteButton();
    void editUpdatesDefinitionAndCalls();
    void roundTripThroughSaveAndLoad();
    void builtWithMouseAndKeys();
    void typedNameIsCheckedOnConfirm_data();
    void typedNameIsCheckedOnConfirm();
    void deletedByMouse();
};

// The trailing number is raised until the name is free, and a name without one starts at 1. "x007"
// gives "x7" and not "x8": the zeros are lost when the number is written again, and "x7" is not in
// the list.
void TestCustomBlocks::uniqueName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QString>("unique");
    QTest::newRow("free") << "speed" << QStringList{"number1"} << "speed";
    QTest::newRow("number1") << "number1" << QStringList{"number1"} << "number2";
    QTest::newRow("no digits") << "abc" << QStringList{"abc"} << "abc1";
    QTest::newRow("leading zeros") << "x007" << QStringList{"x007"} << "x7";
    QTest::newRow("skips taken") << "n1" << QStringList{"n1", "n2", "n3"} << "n4";
}

void TestCustomBlocks::uniqueName()
{
    QFETCH(QString, name);
    QFETCH(QStringList, list);
    QFETCH(QString, unique);
    QCOMPARE(Editor::uniqueName(name, list), unique);
}

void TestCustomBlocks::resultsOfNewBlock()
{
    // Braces are needed: with round brackets this line would declare a function.
    Editor editor{QString(), QStringList()};
    QCOMPARE(editor.parts().size(), 1);
    Editor::setPartText(editor.parts()[0], QStringLiteral("move"));
    // The option numbers used in this test are 1 for %n, 2 for %s, 3 for %b and 4 for a label.
    editor.addOption(1);
    editor.addOption(4);
    // The parts are now the name, the number slot and the label, so the label is at index 2.
    Editor::setPartText(editor.parts()[2], QStringLiteral("steps"));
    editor.addOption(3);
    QCOMPARE(editor.specString(), QStringLiteral("move %n steps %b"));
    // Only slots have a name and a default; the label "steps" adds neither. The extra brackets
    // keep the macro from splitting the list at its commas.
    QCOMPARE(editor.argNames(), (QStringList{"number1", "boolean1"}));
    QCOMPARE(editor.argDefaults(), (QStringList{"1", "0"}));
    editor.addOption(2);
    QCOMPARE(editor.specString(), QStringLiteral("move %n steps %b %s"));
    // Defaults follow the kind of slot: "1" for a number, "0" for a boolean and an empty text for
    // %s.
    QCOMPARE(editor.argDefaults(), (QStringList{"1", "0", ""}));
}

void TestCustomBlocks::secondNumberParameterGetsNewName()
{
    Editor editor(QStringLiteral("f"), QStringList());
    editor.show();
    editor.addOption(1);
    editor.addOption(1);
    QCOMPARE(editor.argNames(), (QStringList{"number1", "number2"}));
    auto *second = dynamic_cast<BlockArg *>(editor.parts()[2]);
    QVERIFY(second);
    // Calls the focus handler directly. If the slot's own name counted as taken, number2 would
    // become number3 here.
    editor.onBlockArgFocusEvent(second->textField(), false);
    QCOMPARE(Editor::partText(second), QStringLiteral("number2"));
}

// An empty message means that the editor accepts the input. Messages are compared whole, so a
// change of wording in the editor has to be made here as well.
void TestCustomBlocks::confirmChecks_data()
{
    QTest::addColumn<QString>("spec");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty name") << "" << QStringList() << "函数名不能为空";
    QTest::newRow("digit first") << "3d" << QStringList() << "函数名首字母不能是数字";
    QTest::newRow("chinese") << "跳跃" << QStringList() << "函数名只能包含字母，数字，下划线";
    QTest::newRow("taken") << "jump" << QStringList() << "函数名以存在,不能重复定义";
    // No names are given for the %n, so its slot opens with an empty name.
    QTest::newRow("empty parameter") << "go %n" << QStringList() << "参数名不能为空";
    QTest::newRow("parameter digit first") << "go %n" << QStringList{"1x"} << "参数名首字母不能是数字";
    QTest::newRow("parameter symbol") << "go %b" << QStringList{"a-b"} << "参数名只能包含字母，数字，下划线";
    // The limit to letters, digits and underscores holds for the procedure name and the parameter
    // names, not for labels further on.
    QTest::newRow("label with symbol") << "go %n a-b" << QStringList{"n"} << "";
    QTest::newRow("valid") << "go_2 %n times %s" << QStringList{"count", "what"} << "";
}

void TestCustomBlocks::confirmChecks()
{
    QFETCH(QString, spec);
    QFETCH(QStringList, names);
    QFETCH(QString, message);
    Editor editor(spec, names);
    editor.setTakenNames({QStringLiteral("jump")});
    editor.show();
    editor.onComfirmBtnClicked();
    if (message.isEmpty()) {
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        return;
    }
    // The comparison is retried while events are processed, so the message need not be there as
    // soon as the click handler returns.
    QTRY_COMPARE(messageOf(editor), message);
    QVERIFY(editor.isVisible());
    // A dialog that was never closed does not report Accepted either, so the visibility check
    // above is what shows that it stayed open.
    QVERIFY(editor.result() != QDialog::Accepted);
}

// The first confirm refuses the name but also repairs it: blanks at the ends go and each inner run
// becomes one underscore, so " my  func " turns into "my_func". The second confirm then passes.
void TestCustomBlocks::whitespaceIsRewrittenThenPasses()
{
    Editor editor{QString(), QStringList()};
    editor.show();
    Editor::setPartText(editor.parts()[0], QStringLiteral(" my  func "));
    editor.onComfirmBtnClicked();
    QTRY_COMPARE(messageOf(editor), QStringLiteral("不能包含空白字符"));
    QCOMPARE(Editor::partText(editor.parts()[0]), QStringLiteral("my_func"));
    editor.onComfirmBtnClicked();
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    QCOMPARE(editor.specString(), QStringLiteral("my_func"));

    // An empty label is refused.
    Editor labels(QStringLiteral("go"), QStringList());
    labels.show();
    // Option 4 adds a label without text, which confirm must refuse although the name is valid.
    labels.addOption(4);
    labels.onComfirmBtnClicked();
    QTRY_COMPARE(messageOf(labels), QStringLiteral("文本不能为空"));
}

// Without edit mode, confirming an unchanged procedure would fail because its own name is already
// taken. Edit mode drops "jump" from the list and keeps "run".
void TestCustomBlocks::editModeKeepsOwnName()
{
    Editor editor(QStringLiteral("jump %n"), {QStringLiteral("height")});
    editor.setTakenNames({QStringLiteral("jump"), QStringLiteral("run")});
    editor.setEditMode(true);
    QCOMPARE(editor.takenNames(), QStringList{"run"});
    editor.show();
    editor.onComfirmBtnClicked();
    QCOMPARE(editor.result(), int(QDialog::Accepted));
}

// A spec is plain text and does not mark where the name ends and a label begins, so "foo bar"
// opens as one name part. Confirming it then treats the blank like one typed into the name.
void TestCustomBlocks::nameAndLabelReopenAsOneField()
{
    Editor editor(QStringLiteral("foo bar"), QStringList());
    QCOMPARE(editor.parts().size(), 1);
    QCOMPARE(Editor::partText(editor.parts()[0]), QStringLiteral("foo bar"));
    editor.show();
    editor.onComfirmBtnClicked();
    QTRY_COMPARE(messageOf(editor), QStringLiteral("不能包含空白字符"));
    QCOMPARE(Editor::partText(editor.parts()[0]), QStringLiteral("foo_bar"));
}

void TestCustomBlocks::unknownKindsAreDropped()
{
    // The dropped %x must not use up a parameter name: "a" goes to the %n that follows.
    Editor editor(QStringLiteral("go %x %n"), {QStringLiteral("a")});
    QCOMPARE(editor.parts().size(), 2);
    QCOMPARE(editor.argNames(), QStringList{"a"});
    QCOMPARE(editor.specString(), QStringLiteral("go %n"));
}

// The parts are "go", slot a, "to" and slot b. The name at index 0 can't be deleted, so its button
// stays hidden; removing index 2 leaves two slots side by side.
void TestCustomBlocks::deleteButton()
{
    Editor editor(QStringLiteral("go %n to %n"), {QStringLiteral("a"), QStringLiteral("b")});
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.selectPart(0);
    QVERIFY(!editor.deleteButton()->isVisible());
    editor.selectPart(2);
    QVERIFY(editor.deleteButton()->isVisible());
    editor.onDeleteItem();
    QCOMPARE(editor.parts().size(), 3);
    QCOMPARE(editor.specString(), QStringLiteral("go %n %n"));
    // The focus moves to the part before the deleted one.
    QTRY_VERIFY(editor.view()->scene()->focusItem()
                == dynamic_cast<BlockArg *>(editor.parts()[1])->textField());

    Editor single(QStringLiteral("go"), QStringList());
    single.show();
    single.selectPart(0);
    QVERIFY(!single.deleteButton()->isVisible());
}

// Confirming in edit mode rewrites the definition and the calls with the same spec on the canvas.
// Call @2 must follow the change, while @3 calls another procedure and must stay as it is.
void TestCustomBlocks::editUpdatesDefinitionAndCalls()
{
    PaletteFixture f;
    ZVBlockBase *definition = f.pane->addProcedureDefinition(QStringLiteral("jump %n"), {QStringLiteral("x")},
                                                             {QStringLiteral("1")}, false);
    QVERIFY(definition);
    f.placeJson(withIds(R"([["main","@1"],["call","@2","jump %n","7"],["call","@3","other %n","7"]])"), QPointF(600, 50));
    // Puts a command on the undo stack so that the count of 0 at the end proves it was cleared.
    f.pane->undoStack()->push(new UndoCommandGroup(f.pane));
    // Clears the modified flag left by the set-up, so that the last check sees the effect of the
    // edit alone.
    f.pane->document()->setModified(false);

    // The edited block is set through a static call before the editor exists. It is a call here,
    // not the definition, yet the definition has to change too.
    Editor::setEditedBlock(byId(2));
    Editor editor(definition->spec(), definition->procedure().paramNames());
    editor.setTakenNames(f.pane->procedureNames());
    editor.setCanvas(f.pane);
    editor.setEditMode(true);
    editor.show();
    editor.addOption(4);
    // The parts are "jump", slot x and the new label, hence index 2.
    Editor::setPartText(editor.parts()[2], QStringLiteral("high"));
    editor.addOption(3);
    editor.onComfirmBtnClicked();
    QCOMPARE(editor.result(), int(QDialog::Accepted));

    QCOMPARE(definition->spec(), QStringLiteral("jump %n high %b"));
    QCOMPARE(definition->procedure().paramNames(), (QStringList{"x", "boolean1"}));
    // The existing parameter keeps its default "1" and the added boolean gets "0".
    QCOMPARE(definition->defaultArgs(), (QStringList{"1", "0"}));
    QCOMPARE(byId(2)->spec(), QStringLiteral("jump %n high %b"));
    QCOMPARE(byId(3)->spec(), QStringLiteral("other %n"));
    // The edit is not undoable; older commands describe the blocks before it.
    QCOMPARE(f.pane->undoStack()->count(), 0);
    QVERIFY(f.pane->document()->isModified());
}

void TestCustomBlocks::roundTripThroughSaveAndLoad()
{
    // Declared outside the inner block because the saved bytes must outlive the first canvas. That
    // canvas is destroyed before the second one loads them, so whatever is found afterwards comes
    // from the bytes.
    QByteArray bytes;
    {
        PaletteFixture f;
        f.pane->addProcedureDefinition(QStringLiteral("move %n steps %b"), {QStringLiteral("number1"),
                                       QStringLiteral("boolean1")}, {QStringLiteral("1"), QStringLiteral("0")}, false);
        f.placeJson(withIds(R"([["main","@1"],["call","@2","move %n steps %b","5",false]])"), QPointF(600, 50));
        QVERIFY(f.pane->saveProject(bytes));
    }
    PaletteFixture g;
    QVERIFY(g.pane->loadProject(bytes));
    const QList<ZVBlockBase *> definitions = g.pane->procedureDefinitions();
    QCOMPARE(definitions.size(), 1);
    QCOMPARE(definitions.first()->spec(), QStringLiteral("move %n steps %b"));
    QCOMPARE(definitions.first()->procedure().paramNames(), (QStringList{"number1", "boolean1"}));
    QCOMPARE(definitions.first()->defaultArgs(), (QStringList{"1", "0"}));
    // procedureNames gives only the name "move", while calls are looked up by the whole spec.
    QCOMPARE(g.pane->procedureNames(), QStringList{"move"});
    QCOMPARE(g.pane->callBlocksOf(QStringLiteral("move %n steps %b"), false).size(), 1);
}

namespace {

// Gives the centre of a part in viewport coordinates, which is why the clicks are sent to
// view()->viewport(). Ask for it again before each click, as parts can move when others are added
// or deleted.
QPoint partPoint(Editor &p_editor, QGraphicsItem *p_part)
{
    return p_editor.view()->mapFromScene(p_part->sceneBoundingRect().center());
}

// Typed keys reach a field in the scene only while the window is active, so the tests with real
// events wait for that before sending any.
void showActive(Editor &p_editor)
{
    p_editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p_editor));
    QApplication::setActiveWindow(&p_editor);
    QTRY_VERIFY(p_editor.isActiveWindow());
}

// Typed as a keyboard would, also for characters that have no key of their own.
void typeText(QWidget *p_widget, const QString &p_text)
{
    // QTest::keyClicks looks up a key for each character and can't do so for Chinese text. Here
    // the key is left unknown and the event's text carries the character.
    for (const QChar c : p_text)
        QTest::sendKeyEvent(QTest::Click, p_widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Found by object name, so the string must match the one set in the editor exactly, spelling
// included.
QPushButton *okButton(Editor &p_editor)
{
    return p_editor.findChild<QPushButton *>(QStringLiteral("PSE_comfirmBtn"));
}

} // namespace

// The user's way: type the name into the focused field, add parts with the option
// buttons, type a label, click OK.
void TestCustomBlocks::builtWithMouseAndKeys()
{
    Editor editor{QString(), QStringList()};
    showActive(editor);
    // Nothing is clicked before typing: the name field must have the focus as soon as the editor
    // is shown.
    QTest::keyClicks(editor.view(), QStringLiteral("move"));
    QCOMPARE(Editor::partText(editor.parts()[0]), QStringLiteral("move"));
    QCOMPARE(editor.optionButtons().size(), 3);
    // The buttons are not in the order of the addOption numbers: index 0 adds a number slot, 1 a
    // boolean slot and 2 a label.
    QTest::mouseClick(editor.optionButtons()[0], Qt::LeftButton);
    QTest::mouseClick(editor.optionButtons()[0], Qt::LeftButton);
    QTest::mouseClick(editor.optionButtons()[2], Qt::LeftButton);
    QCOMPARE(editor.parts().size(), 4);
    // The new label takes the focus, so the text lands there without a click.
    QTest::keyClicks(editor.view(), QStringLiteral("far"));
    QTest::mouseClick(editor.optionButtons()[1], Qt::LeftButton);
    // A new slot's name is selected: typing replaces it.
    QTest::keyClicks(editor.view(), QStringLiteral("fast"));
    QCOMPARE(Editor::partText(editor.parts()[4]), QStringLiteral("fast"));
    // The click takes the focus from "fast" into the second number slot. Neither leaving one slot
    // nor entering the other may change a name that is already unique.
    QTest::mouseClick(editor.view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      partPoint(editor, editor.parts()[2]));
    QCOMPARE(Editor::partText(editor.parts()[2]), QStringLiteral("number2"));
    QTest::mouseClick(okButton(editor), Qt::LeftButton);
    QCOMPARE(editor.result(), int(QDialog::Accepted));
    QCOMPARE(editor.specString(), QStringLiteral("move %n %n far %b"));
    QCOMPARE(editor.argNames(), (QStringList{"number1", "number2", "fast"}));
    QCOMPARE(editor.argDefaults(), (QStringList{"1", "1", "0"}));
}

void TestCustomBlocks::typedNameIsCheckedOnConfirm_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // For an accepted name this is the resulting spec; for a refused one it is the text left in
    // the name field.
    QTest::addColumn<QString>("shown");
    // Leaving the field for the OK button already rewrites the name, so the click confirms it.
    QTest::newRow("blank inside") << " my func" << "" << "my_func";
    QTest::newRow("digit first") << "3d" << "函数名首字母不能是数字" << "3d";
    QTest::newRow("chinese") << "前进" << "函数名只能包含字母，数字，下划线" << "前进";
    QTest::newRow("taken") << "jump" << "函数名以存在,不能重复定义" << "jump";
}

void TestCustomBlocks::typedNameIsCheckedOnConfirm()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, shown);
    Editor editor{QString(), QStringList()};
    editor.setTakenNames({QStringLiteral("jump")});
    showActive(editor);
    typeText(editor.view(), typed);
    // The mouse press moves the focus off the name before the button's click is handled, so the
    // rewriting on leaving the field comes first and confirm sees the new text.
    QTest::mouseClick(okButton(editor), Qt::LeftButton);
    if (message.isEmpty()) {
        QCOMPARE(editor.result(), int(QDialog::Accepted));
        QCOMPARE(editor.specString(), shown);
        return;
    }
    QTRY_COMPARE(messageOf(editor), message);
    // A refused name stays as typed, so the user can correct it.
    QCOMPARE(Editor::partText(editor.parts()[0]), shown);
    QVERIFY(editor.isVisible());
    QVERIFY(editor.result() != QDialog::Accepted);
    // The focus is back on the name, so typing goes on there.
    QTRY_COMPARE(editor.view()->scene()->focusItem(), static_cast<QGraphicsItem *>(editor.parts()[0]));
}

// Click a part, then its delete button: the part goes and the focus moves to the one before.
void TestCustomBlocks::deletedByMouse()
{
    Editor editor(QStringLiteral("go %n to %n"), {QStringLiteral("a"), QStringLiteral("b")});
    showActive(editor);
    // Clicking the name selects it but must not offer the delete button.
    QTest::mouseClick(editor.view()->viewport(), Qt::LeftButton, Qt::NoModifier, partPoint(editor, editor.parts()[0]));
    QVERIFY(!editor.deleteButton()->isVisible());
    QTest::mouseClick(editor.view()->viewport(), Qt::LeftButton, Qt::NoModifier, partPoint(editor, editor.parts()[2]));
    QTRY_VERIFY(editor.deleteButton()->isVisible());
    QTest::mouseClick(editor.deleteButton(), Qt::LeftButton);
    QCOMPARE(editor.parts().size(), 3);
    QCOMPARE(editor.specString(), QStringLiteral("go %n %n"));
    // In a parameter slot the focus is held by the inner text field, not by the part itself, hence
    // the cast to BlockArg.
    QTRY_VERIFY(editor.view()->scene()->focusItem()
                == dynamic_cast<BlockArg *>(editor.parts()[1])->textField());
    // A parameter slot clicked and deleted the same way.
    QTest::mouseClick(editor.view()->viewport(), Qt::LeftButton, Qt::NoModifier, partPoint(editor, editor.parts()[2]));
    QTRY_VERIFY(editor.deleteButton()->isVisible());
    // After the first deletion the parts are "go", a and b, so index 2 is now slot b. Its name has
    // to go with it, leaving just "a".
    QTest::mouseClick(editor.deleteButton(), Qt::LeftButton);
    QCOMPARE(editor.specString(), QStringLiteral("go %n"));
    QCOMPARE(editor.argNames(), QStringList{"a"});
    // No canvas was set on this editor, so the deletions changed only its own parts, and
    // cancelling ends it with Rejected.
    QTest::mouseClick(editor.findChild<QPushButton *>(QStringLiteral("PSE_cancelBtn")), Qt::LeftButton);
    QCOMPARE(editor.result(), int(QDialog::Rejected));
}

QTEST_MAIN(TestCustomBlocks)
#include "tst_customblocks.moc"
