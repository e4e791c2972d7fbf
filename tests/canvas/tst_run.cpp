/*
 * Checks how a script canvas runs its programs: which scripts start threads, how canvas items are
 * copied into the program a run uses, how values sent back as events land in debug rows and
 * charts, and how device signals turn into notifications. A typical test builds a JSON project
 * from the small helpers, loads it through a Fixture and finds the items again by the numbers it
 * gave them. Block ids tie the layers together: a copied block names its item through source, and
 * value events carry an id instead of a pointer. The controller type and the notification
 * observers outlive a Fixture, so the tests that touch them put them back.
 */
#include "canvastestsupport.h"

#include "blockargbase.h"
#include "blockdeletecommand.h"
#include "blockids.h"
#include "commonhelper.h"
#include "chartbar.h"
#include "chartview.h"
#include "debugview.h"
#include "notificationcenter.h"
#include "onlineevents.h"
#include "primitivetable.h"
#include "qgraphicstextfield.h"
#include "runcontroller.h"
#include "runmonitors.h"
#include "scriptblock.h"
#include "scriptprogram.h"
#include "scriptrunner.h"
#include "scriptsnapshot.h"
#include "toolbox.h"
#include "trtext.h"
#include "zvbutton.h"

#include <QSignalSpy>
#include <QWidget>

namespace {

// A saved block is one flat array of opcode, id and arguments in slot order: block("actionMotor",
// 3, {"A", "40"}) gives four elements, the last two being "A" and "40".
QJsonArray block(const QString &p_opcode, int p_id, const QJsonArray &p_rest = {})
{
    QJsonArray array{p_opcode, testId(p_id)};
    // Appended one at a time, because appending p_rest as a whole would nest it as a single array
    // element.
    for (const QJsonValue &value : p_rest)
        array.append(value);
    return array;
}

// p_stack is an array of blocks even when there is just one, which is why callers with a single
// block wrap it first.
QJsonArray script(int p_x, int p_y, const QJsonArray &p_stack)
{
    return QJsonArray{p_x, p_y, p_stack};
}

// Looks the item up afresh on each call, so it gives null while a block is deleted and the rebuilt
// item after an undo. A pointer kept across a delete does neither.
ZVBlockBase *blockWithId(int p_id)
{
    return ZVBlockBase::blockById(testId(p_id));
}

QStringList topOpcodes(ScriptsPane *p_pane)
{
    QStringList opcodes;
    for (ZVBlockBase *top : p_pane->scripts())
        opcodes << top->opcode();
    return opcodes;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for its
// namesake. The compare helpers stand in the plain private section so that they are not run as
// tests themselves.
class TestRun : public QObject
{
    Q_OBJECT

private:
    // The canvas with the debug view and the chart bar it builds itself.
    struct Fixture
    {
        // The canvas has to be built first, since both views are reached through the RunMonitors
        // child of its pane. A view of another type would leave a null pointer here, which
        // monitorNamesStayUnique checks for.
        Fixture()
        {
            canvas = std::make_unique<CanvasFixture>();
            debug = dynamic_cast<DebugView *>(canvas->pane->findChild<RunMonitors *>()->debugView());
            chart = dynamic_cast<ChartBar *>(canvas->pane->findChild<RunMonitors *>()->chartBar());
        }
        // Runs before the members are destroyed, so the pane still exists while the run is stopped
        // and the event loop turns until the runner's lingering count is zero. Dropping the wait
        // would let the canvas go while that count is still above zero.
        ~Fixture()
        {
            canvas->pane->stopRun();
            QTRY_VERIFY(canvas->pane->runController().runner()->lingeringCount() == 0);
        }
        ScriptsPane *pane() const { return canvas->pane; }
        bool load(const QJsonArray &p_scripts)
        {
            return canvas->pane->loadProject(projectDocument(p_scripts));
        }

        // An empty result means either no row or a row with an empty key. Where the difference
        // matters, look at rowOrder() or contains() as well.
        QString keyOf(const ZVBlockBase *p_block) const
        {
            const DebugView::ItemView *row = debug->rowOf(p_block);
            return row ? row->key : QString();
        }
        QString valueOf(const ZVBlockBase *p_block) const
        {
            const DebugView::ItemView *row = debug->rowOf(p_block);
            return row ? row->value : QString();
        }
        QString chartName(ZVBlockBase *p_block) const { return chart->items().value(p_block).name; }

        // Both views are found through the canvas and not deleted here, so use them only while the
        // canvas lives.
        DebugView *debug = nullptr;
        ChartBar *chart = nullptr;
        std::unique_ptr<CanvasFixture> canvas;
    };

    // Walks the copy and the canvas items in step, one link at a time. A copy that is too short
    // fails inside the loop with the opcode of the first item lacking a partner; one that is too
    // long fails at the check after it.
    static void compareStacks(const ScriptBlock *p_copy, ZVBlockBase *p_item, int &p_compared)
    {
        for (; p_item; p_item = p_item->nextBlock(), p_copy = p_copy->next) {
            QVERIFY2(p_copy, qPrintable(p_item->opcode()));
            compareBlocks(p_copy, p_item, p_compared);
            // QVERIFY2 returns only from the function it stands in, so a mismatch found by
            // compareBlocks has to be picked up here to end the walk.
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(!p_copy);
    }

    // Compares one block with its item and descends into reporters and sub-stacks. It and
    // compareStacks call each other, so nesting of any depth is covered, and p_compared counts
    // every block visited, nested ones included.
    static void compareBlocks(const ScriptBlock *p_copy, ZVBlockBase *p_item, int &p_compared)
    {
        ++p_compared;
        const QByteArray where = p_item->opcode().toUtf8() + " " + p_item->spec().toUtf8();
        QVERIFY2(p_copy->opcode == p_item->opcode(), where);
        QVERIFY2(p_copy->spec == p_item->spec(), where + " / " + p_copy->spec.toUtf8());
        QVERIFY2(p_copy->source == p_item->id(), where);
        // Must hold before the loop, which uses the same index on both argument lists.
        QVERIFY2(p_copy->args.size() == p_item->args().size(), where);
        for (int i = 0; i < p_copy->args.size(); ++i) {
            const ScriptArg &arg = p_copy->args.at(i);
            const QByteArray at = where + " arg " + QByteArray::number(i);
            QVERIFY2(arg.token == p_item->argValueText(i), at + " token " + arg.token.toUtf8());
            // A reporter sitting in the slot is compared as a block of its own. The kind, menu and
            // value checks below apply to plain slots, so they are skipped for it.
            if (auto *reporter = dynamic_cast<ZVBlockBase *>(p_item->args().at(i))) {
                QVERIFY2(arg.block, at);
                compareBlocks(arg.block, reporter, p_compared);
                continue;
            }
            BlockArgBase *slot = p_item->argAt(i);
            QVERIFY2(slot && arg.isSlot, at);
            QVERIFY2(arg.kind == slot->kind(), at + " kind " + arg.kind.toUtf8());
            QVERIFY2(arg.menuName == slot->menuName(), at + " menu " + arg.menuName.toUtf8());
            QVERIFY2(arg.value.toString() == slot->value().toString(), at + " value " + arg.value.toString().toUtf8());
        }
        if (p_item->subStack1())
            compareStacks(p_copy->subStack1, p_item->subStack1(), p_compared);
        if (p_item->subStack2())
            compareStacks(p_copy->subStack2, p_item->subStack2(), p_compared);
    }

private slots:
    // Qt Test calls this once before the first test, so every Fixture can count on both setups.
    void initTestCase()
    {
        initCanvasForTest();
        primitives::initPrimitives();
    }

    // Each entry in hats becomes a script of its own, and threads is the number expected to start.
    // The two press start rows differ only in controller type and expect 1 and 0; in the last row
    // the shake hat counts and the loose loop does not.
    void startHats_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("hats");
        QTest::addColumn<int>("threads");
        QTest::newRow("two main scripts") << 1 << QStringList{"main", "main"} << 2;
        QTest::newRow("press start on type 19") << 19 << QStringList{"event_press_start"} << 1;
        QTest::newRow("press start elsewhere") << 1 << QStringList{"event_press_start"} << 0;
        QTest::newRow("loose stack") << 1 << QStringList{"controlWait"} << 0;
        QTest::newRow("shake hat and a loose loop") << 1 << QStringList{"event_device_shake", "controlForever"} << 1;
    }

    void startHats()
    {
        QFETCH(int, type);
        QFETCH(QStringList, hats);
        QFETCH(int, threads);
        Fixture f;
        QJsonArray scripts;
        int id = 1;
        for (const QString &hat : hats) {
            // The id also sets the height, so the scripts lie apart: the first at y 100, the
            // second at y 200.
            scripts.append(script(50, 100 * id, one(block(hat, id))));
            ++id;
        }
        QVERIFY(f.load(scripts));
        // The start hat the canvas was built with, unless the document brought its own: out of the way here.
        if (ZVBlockBase *hat = f.pane()->startHat(); hat && !hat->id().startsWith(QLatin1String("00000000"))) {
            // Reached only for a hat whose id lacks the eight leading zeros that the check takes
            // as the mark of the document's own blocks. The pane's pointer is cleared right after
            // the delete, so that startHat() cannot hand out a dead item.
            delete hat;
            f.pane()->setStartHat(nullptr);
        }
        // Makes sure that only the row's own scripts are left, so the thread count below comes
        // from them alone.
        QCOMPARE(topOpcodes(f.pane()), hats);
        // Has to be set before runScripts(), because the type decides whether the press start hat
        // runs.
        CommonHelper::instance()->setControllerType(type, false);
        QSignalSpy status(f.pane(), &ScriptsPane::runStatusChanged);
        f.pane()->runScripts();
        // Read straight after the start, before the waiting loop below lets events run and the
        // threads end.
        QCOMPARE(f.pane()->runController().runner()->threadCount(), threads);
        // Without a link every script ends at once.
        QTRY_VERIFY(!f.pane()->runController().isRunning());
        // The status belongs to the run and not to its threads: two threads still give one true
        // and one false, and a run that starts no thread reports nothing.
        QCOMPARE(status.count(), threads > 0 ? 2 : 0);
        if (threads > 0) {
            QCOMPARE(status.first().first().toBool(), true);
            QCOMPARE(status.last().first().toBool(), false);
        }
        // The type is held by a singleton that outlasts this Fixture, so it goes back to 1 for the
        // tests that follow.
        CommonHelper::instance()->setControllerType(1, false);
    }

    // The run copies the program as the canvas shows it, typed text included.
    void snapshotTakesWhatTheCanvasShows()
    {
        Fixture f;
        const QJsonArray stack{block("main", 1), block("controlWait", 2, {"1"}), block("actionMotor", 3, {"A", "40"})};
        QVERIFY(f.load(one(script(50, 50, stack))));
        // The two edits take different routes, one through the text field as typing does and one
        // through setArgValue(). The "1" and "A" from the document must not turn up in the copy.
        blockWithId(2)->argAt(0)->textField()->setPlainText(QStringLiteral("2.5"));
        blockWithId(3)->setArgValue(0, QStringLiteral("B"));
        const auto program = ScriptSnapshot::build(f.pane()->document()->program(), ScriptRunner::startHatIds(1));
        const ScriptBlock *hat = nullptr;
        // Picked by id, so the test does not depend on the order of the tops.
        for (const ScriptBlock *top : program->tops())
            if (top->source == blockWithId(1)->id())
                hat = top;
        QVERIFY(hat);
        const ScriptBlock *wait = hat->next;
        QVERIFY(wait);
        QCOMPARE(wait->source, blockWithId(2)->id());
        // The copy carries the slot's text as a number, here the typed 2.5 and not the loaded 1.
        QCOMPARE(wait->args.value(0).literal, 2.5f);
        const ScriptBlock *motor = wait->next;
        QVERIFY(motor);
        QCOMPARE(motor->source, blockWithId(3)->id());
        // A menu choice is also carried as an index, and "B" is expected at 1. The untouched "40"
        // arrives as 40.
        QCOMPARE(motor->args.value(0).menuIndex, 1);
        QCOMPARE(motor->args.value(1).literal, 40.0f);
    }

    // The run copies the program, not the items; each slot must still reach the run as
    // the canvas built it: kind, menu, value and label token, for every block of the
    // catalogue and the forms whose slots follow another slot's choice. (The older
    // variable form is left out: it runs as the block it is saved as.)
    void snapshotMatchesTheCanvasForEveryBlock()
    {
        Fixture f;
        QJsonArray stack = one(block("main", 1));
        // Incremented before each use, so the catalogue blocks get ids from 11 upwards, clear of
        // the hat's id 1.
        int n = 10;
        for (const BlockSpec &record : BlockSpecTable::specs()) {
            // value() gives an empty string past the end of a record, so this is fine even before
            // the size is checked.
            const QString opcode = record.value(spec_field::Opcode);
            if (record.size() < 4 || opcode.isEmpty() || record.value(spec_field::Type) == QLatin1String("h"))
                continue;
            // Icon blocks open only under their own style (online.hori runs them there).
            if (record.value(0).startsWith(QLatin1Char('{')))
                continue;
            // The record's own defaults become the arguments. mid() gives an empty list when there
            // are none, which makes a block without arguments.
            stack.append(block(opcode, ++n, QJsonArray::fromStringList(record.mid(spec_field::FirstDefault))));
        }
        stack.append(block(blockOpcode(907), ++n, {"k_animal"}));
        stack.append(block(blockOpcode(2479), ++n, {"k_vehicle", "k_vehicle"}));
        stack.append(block(blockOpcode(2503), ++n, {"k_crosswalk_1", "1", "7"}));
        stack.append(block("readVariable", ++n, {"v"}));
        stack.append(block("call", ++n, {"jump %n", "4"}));
        // An opcode that names no block still has to load, and its copy has to match whatever item
        // the canvas made for it.
        stack.append(block("no such block", ++n, {"1", "2"}));
        QVERIFY(f.load(one(script(50, 50, stack))));

        const auto program = ScriptSnapshot::build(f.pane()->document()->program(), ScriptRunner::startHatIds(1));
        // Everything hangs in one stack under the hat, so a single compareStacks call covers it
        // all. The check also guards the first() below.
        QCOMPARE(program->tops().size(), 1);
        int compared = 0;
        compareStacks(program->tops().first(), blockWithId(1), compared);
        // The walk must have visited at least as many blocks as the stack has entries. If loading
        // cut the chain short, copy and canvas would still agree with each other, and only this
        // count would show it.
        QVERIFY(compared > stack.size() - 1);
    }

    void monitorNamesStayUnique()
    {
        Fixture f;
        QVERIFY(f.debug && f.chart);
        QCOMPARE(f.pane()->toolBox()->panelCount(), 2);
        // Keys "a", "a" and "1": the second "a" takes the first free counter value, the
        // "1" that follows finds it taken and moves on.
        const QJsonArray stack{block("main", 1), block("debugger", 2, {"a", "0"}), block("debugger", 3, {"a", "0"}),
                               block("debugger", 4, {"1", "0"}), block("chart", 5, {"a", "0"})};
        QVERIFY(f.load(one(script(50, 50, stack))));
        QCOMPARE(f.keyOf(blockWithId(2)), QStringLiteral("a"));
        QCOMPARE(f.keyOf(blockWithId(3)), QStringLiteral("1"));
        QCOMPARE(f.keyOf(blockWithId(4)), QStringLiteral("2"));
        // The new key is written back into the slot, so block 3, loaded with "a", now holds the
        // same "1" as its row.
        QCOMPARE(blockWithId(3)->argAt(0)->value().toString(), QStringLiteral("1"));
        QCOMPARE(blockWithId(4)->argAt(0)->value().toString(), QStringLiteral("2"));
        // The chart bar has names of its own.
        QCOMPARE(f.chartName(blockWithId(5)), QStringLiteral("a"));
        QVERIFY(f.debug->wasShown());
        QVERIFY(f.chart->wasShown());

        // Registering again changes nothing; a renamed key follows the argument.
        f.pane()->refreshMonitorPanels();
        // Still one row for each of the three debugger blocks, with no duplicates from the second
        // registration.
        QCOMPARE(f.debug->rowOrder().size(), 3);
        blockWithId(2)->setArgValue(0, QStringLiteral("speed"));
        QCOMPARE(f.keyOf(blockWithId(2)), QStringLiteral("speed"));
        // The argument rules ask the canvas's own views.
        ArgValidator *keyRule = ArgValidator::get(QStringLiteral("debugger"), 0);
        // The answer depends on the block that asks. "speed" is block 2's key, so block 4 is
        // refused while block 2 may keep it, and "a" is free again since the rename.
        QVERIFY(!keyRule->validate(QStringLiteral("speed"), blockWithId(4), &f.pane()->hooks()));
        QVERIFY(keyRule->validate(QStringLiteral("speed"), blockWithId(2), &f.pane()->hooks()));
        QVERIFY(keyRule->validate(QStringLiteral("a"), blockWithId(4), &f.pane()->hooks()));
        ArgValidator *nameRule = ArgValidator::get(QStringLiteral("chart"), 0);
        QVERIFY(nameRule->validate(QStringLiteral("a"), blockWithId(5), &f.pane()->hooks()));
        // A slot reaches them through its scene.
        QString error;
        // Only the text is passed in. On refusal the slot fills error with the rule's own message,
        // as the next comparison shows.
        QVERIFY(!blockWithId(4)->argAt(0)->validateText(QStringLiteral("speed"), &error));
        QCOMPARE(error, keyRule->error());
        QVERIFY(blockWithId(4)->argAt(0)->validateText(QStringLiteral("b"), &error));

        // Deleted blocks take their entries along.
        ZVBlockBase *rest = blockWithId(3);
        // Unlinked before the delete so that block 2 keeps no pointer to a dead item. Blocks 4 and
        // 5 hang below block 3 and go with it, which leaves one row and no chart.
        blockWithId(2)->setNextBlock(nullptr);
        delete rest;
        QCOMPARE(f.debug->rowOrder(), QList<ZVBlockBase *>{blockWithId(2)});
        QVERIFY(f.chart->items().isEmpty());
        f.pane()->clear();
        QVERIFY(f.debug->rowOrder().isEmpty());
    }

    void valuesReachOnlyLiveBlocks()
    {
        Fixture f;
        const QJsonArray stack{block("main", 1), block("debugger", 2, {"a", "0"}), block("chart", 3, {"c", "0"}),
                               block("debugger", 4, {"b", "0"})};
        QVERIFY(f.load(one(script(50, 50, stack))));
        // The run starts while all three monitor blocks exist, so the one deleted below is a block
        // the run knew.
        f.pane()->runScripts();
        ZVBlockBase *debugger = blockWithId(2);
        ZVBlockBase *chart = blockWithId(3);
        ZVBlockBase *gone = blockWithId(4);
        // The ids are copied out while the items live, as the events need them after the items are
        // gone.
        const QString debuggerId = debugger->id();
        const QString chartId = chart->id();
        const QString goneId = gone->id();
        blockWithId(3)->setNextBlock(nullptr);
        delete gone;

        // sendEvent() handles the event before it returns and leaves ownership with the caller, so
        // the effect can be checked at once and the event is deleted here. The pane is expected to
        // return true even for an id that matches no block.
        auto post = [&](QEvent *p_event) {
            QCOMPARE(QCoreApplication::sendEvent(f.pane(), p_event), true);
            delete p_event;
        };
        post(new online::ShowValueEvent(online::kShowValueEvent, std::make_tuple(debuggerId, QStringLiteral("7.00"))));
        post(new online::ChartValueEvent(online::kChartValueEvent, std::make_tuple(chartId, 2.5f)));
        // A block deleted since the run started, and an id the run never had.
        post(new online::ShowValueEvent(online::kShowValueEvent, std::make_tuple(goneId, QStringLiteral("x"))));
        post(new online::ChartValueEvent(online::kChartValueEvent, std::make_tuple(QStringLiteral("stranger"), 1.0f)));

        QCOMPARE(f.valueOf(debugger), QStringLiteral("7.00"));
        QCOMPARE(f.debug->rowOrder().size(), 1);
        const ChartView *view = f.chart->chartOf(chart);
        QVERIFY(view);
        QCOMPARE(view->samples().size(), 1);
        QCOMPARE(view->samples().first().value, 2.5f);
        // The pointer is dangling by now and serves only as a key to look up. Do not dereference
        // it.
        QVERIFY(!f.debug->contains(gone));

        // Deleted and brought back by undo: a new item under the same id takes the values.
        f.pane()->undoStack()->push(new BlockDeleteCommand(f.pane(), testId(1), QString()));
        // Pushing a command on a QUndoStack executes it at once, so the hat and the blocks below
        // it are already gone.
        QVERIFY(!blockWithId(2));
        // With the item away, the event is still accepted but must not bring a row into being.
        post(new online::ShowValueEvent(online::kShowValueEvent, std::make_tuple(debuggerId, QStringLiteral("8.00"))));
        QVERIFY(f.debug->rowOrder().isEmpty());
        f.pane()->undoStack()->undo();
        // The earlier debugger pointer is stale, so the item is fetched again by id. Its row
        // returns under the key "a", taken from the restored argument.
        ZVBlockBase *rebuilt = blockWithId(2);
        QVERIFY(rebuilt);
        QCOMPARE(f.keyOf(rebuilt), QStringLiteral("a"));
        post(new online::ShowValueEvent(online::kShowValueEvent, std::make_tuple(debuggerId, QStringLiteral("9.00"))));
        QCOMPARE(f.valueOf(rebuilt), QStringLiteral("9.00"));
        QCOMPARE(f.debug->rowOrder(), QList<ZVBlockBase *>{rebuilt});
    }

    // The keys typed into the debugger and chart blocks' first slots name their entries;
    // a key another entry has is refused and the entry keeps its own.
    void typedKeysRenameTheEntries()
    {
        Fixture f;
        const QJsonArray stack{block("main", 1), block("debugger", 2, {"a", "0"}), block("debugger", 3, {"b", "0"}),
                               block("chart", 4, {"c", "0"})};
        QVERIFY(f.load(one(script(50, 50, stack))));
        // Types as a user would: click the middle of the slot, send the special keys, then the
        // text. All keys go to the viewport, which passes them to the item that has the focus.
        auto typeInto = [&](int p_block, const QList<int> &p_keys, const QString &p_text) {
            BlockArgBase *slot = blockWithId(p_block)->argAt(0);
            const QPointF onSlot = slot->mapToScene(slot->boundingRect().center());
            f.canvas->press(onSlot);
            f.canvas->release(onSlot);
            // Without this wait, the first keys could arrive before the text field has the focus
            // and be lost.
            QTRY_COMPARE(f.pane()->scene()->focusItem(), static_cast<QGraphicsItem *>(slot->textField()));
            for (int key : p_keys)
                QTest::keyClick(f.pane()->viewport(), Qt::Key(key));
            QTest::keyClicks(f.pane()->viewport(), p_text);
            QCoreApplication::processEvents();
        };
        // End puts the caret behind the old text wherever the click landed, so "b" and "x" make
        // "bx" and not "xb".
        typeInto(3, {Qt::Key_End}, QStringLiteral("x"));
        QCOMPARE(f.keyOf(blockWithId(3)), QStringLiteral("bx"));
        typeInto(4, {Qt::Key_End}, QStringLiteral("d"));
        QCOMPARE(f.chartName(blockWithId(4)), QStringLiteral("cd"));
        // The chart's button shows the name behind a translated prefix and has to follow the
        // rename too.
        QCOMPARE(f.chart->items().value(blockWithId(4)).button->text(),
                 TRText::instance()->text(QStringLiteral("k_chart")) + QStringLiteral("cd"));
        // "a" is block 2's key: the slot refuses it, and the row keeps what the slot holds.
        typeInto(3, {Qt::Key_End, Qt::Key_Backspace, Qt::Key_Backspace}, QStringLiteral("a"));
        // Gives the event loop 20 ms, so that a delayed reaction to the refused text would show in
        // the checks below.
        QTest::qWait(20);
        // The two backspaces had already removed "bx" when "a" was refused, so the slot holds
        // empty text, and the row's key is empty with it.
        QCOMPARE(blockWithId(3)->argAt(0)->value().toString(), QString());
        QCOMPARE(f.keyOf(blockWithId(3)), QString());
        QCOMPARE(f.keyOf(blockWithId(2)), QStringLiteral("a"));
        // Undoing the edit brings the key back with the text.
        QTest::keyClick(f.pane()->viewport(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.keyOf(blockWithId(3)), QStringLiteral("bx"));
    }

    // The next run clears the charts and their ranges; the debugger rows keep their last values.
    void restartClearsChartsNotRows()
    {
        Fixture f;
        const QJsonArray stack{block("main", 1), block("debugger", 2, {"a", "0"}), block("chart", 3, {"c", "0"})};
        QVERIFY(f.load(one(script(50, 50, stack))));
        QSignalSpy status(f.pane(), &ScriptsPane::runStatusChanged);
        f.pane()->runScripts();
        // The same view is used through both runs, so a restart has to clear it in place and not
        // replace it.
        ChartView *view = f.chart->chartOf(blockWithId(3));
        QVERIFY(view && view->isRunning());
        QTRY_VERIFY(!f.pane()->runController().isRunning());
        QVERIFY(!view->isRunning());
        auto post = [&](QEvent *p_event) {
            QCOMPARE(QCoreApplication::sendEvent(f.pane(), p_event), true);
            delete p_event;
        };
        post(new online::ShowValueEvent(online::kShowValueEvent,
                                        std::make_tuple(blockWithId(2)->id(), QStringLiteral("7.00"))));
        // Values are still taken after the run has ended. 250 lies above the 100 at which a
        // cleared range ends, so it stretches the maximum.
        post(new online::ChartValueEvent(online::kChartValueEvent, std::make_tuple(blockWithId(3)->id(), 250.0f)));
        QCOMPARE(view->samples().size(), 1);
        QCOMPARE(view->yMaximum(), 250.0f);

        f.pane()->runScripts();
        // The first run gave signals 0 (true) and 1 (false), so index 2 is the start of the
        // second.
        QCOMPARE(status.at(2).first().toBool(), true);
        // Checked with no turn of the event loop in between, so the clearing must happen inside
        // runScripts() itself.
        QVERIFY(view->samples().isEmpty());
        QCOMPARE(view->yMaximum(), 100.0f);
        QCOMPARE(f.valueOf(blockWithId(2)), QStringLiteral("7.00"));
        QTRY_VERIFY(!f.pane()->runController().isRunning());
    }

    // The expected text is the event name followed by the parameters it carries, and an empty text
    // means that nothing may be posted. Two shake hats still give one post, while a signal with no
    // matching hat gives none.
    void deviceEvents_data()
    {
        QTest::addColumn<QStringList>("hats");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two shake hats post once") << QStringList{"event_device_shake", "event_device_shake"}
                                                  << "shake" << "com.DeviceEvent.DeviceShake";
        QTest::newRow("no shake hat") << QStringList{"main", "event_device_volume"} << "shake" << "";
        QTest::newRow("volume") << QStringList{"event_device_volume"} << "volume"
                                << "com.DeviceEvent.DeviceVolume value=42";
        QTest::newRow("lean ex") << QStringList{"main", "event_device_lean_ex"} << "lean"
                                 << "com.DeviceEvent.DeviceLean x=1 y=-2 z=3";
        QTest::newRow("lean without hat") << QStringList{"event_device_shake"} << "lean" << "";
    }

    void deviceEvents()
    {
        QFETCH(QStringList, hats);
        QFETCH(QString, signal);
        QFETCH(QString, expected);
        Fixture f;
        QJsonArray scripts;
        int id = 1;
        for (const QString &hat : hats) {
            scripts.append(script(50, 100 * id, one(block(hat, id))));
            ++id;
        }
        // No run is started in this test: the hats on the canvas alone decide whether a signal is
        // posted.
        QVERIFY(f.load(scripts));

        QStringList posted;
        auto *bus = notification::NotificationCenter::instance();
        QList<notification::Observer *> observers;
        // All three names are watched for each signal, so a post under the wrong name would show
        // up as well.
        for (const QString &name : {notification::sDeviceShakeEventId, notification::sDeviceVolumeEventId,
                                    notification::sDeviceLeanEventId}) {
            observers << bus->addObserver(name, [&posted](const notification::Event &p_event) {
                QStringList parts{p_event.m_name};
                // The keys are tried in a fixed order, so the text does not depend on how the
                // parameters are stored. A lean of 1, -2 and 3 always reads "x=1 y=-2 z=3".
                for (const QString &key : {QStringLiteral("value"), QStringLiteral("x"), QStringLiteral("y"),
                                           QStringLiteral("z")})
                    if (p_event.m_params.contains(key))
                        parts << key + QLatin1Char('=') + QString::number(p_event.m_params.value(key).toFloat());
                posted << parts.join(QLatin1Char(' '));
            });
        }
        if (signal == QLatin1String("shake"))
            f.pane()->DoShakeSignal();
        else if (signal == QLatin1String("volume"))
            f.pane()->DoVolumChangSignal(42.0f);
        else
            f.pane()->onDeviceRotationChanged(1.0f, -2.0f, 3.0f);
        // Must come before the comparison, which returns from the function on failure. The
        // observers hold a reference to the local list and would otherwise outlive it.
        for (notification::Observer *observer : observers)
            bus->removeObserver(observer);
        // Nothing waits for delivery, so the observers have to be called within the signal call.
        QCOMPARE(posted, expected.isEmpty() ? QStringList() : QStringList{expected});
    }
};

// Supplies main() with an application object and runs the class. The moc output is included below
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestRun)
#include "tst_run.moc"
