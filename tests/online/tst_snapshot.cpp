/*
 * Programs are written here as compact JSON, read into a Program and passed to
 * ScriptSnapshot::build, which returns the linked ScriptBlock copy that bleCommThread runs. The
 * tests check two things: the shape of the copy (next, subStack1, args, procedures) and the value
 * of x after running it. The catalogue and the primitives have to be set up once before any of
 * this. Variable values are read through static calls and so outlive a thread object, which is why
 * each run is preceded by resetGlobals.
 */
#include "onlinefixture.h"

#include "argvalidator.h"
#include "blockcatalog.h"
#include "blockids.h"
#include "program.h"
#include "programjson.h"
#include "scriptrunner.h"
#include "scriptsnapshot.h"
#include "trtext.h"

#include <QJsonArray>

// The run reads a copy of the program: what the user does to the blocks while
// scripts run cannot reach the interpreter threads.
class TestSnapshot : public QObject
{
    Q_OBJECT

private:
    // The items of p_rest are appended one by one, so they become the block's arguments; an item
    // that is itself an array stays nested and reads as a block or a body. block(504, "sum", {"1",
    // "1.5"}) gives [opcode of 504, "sum", "1", "1.5"].
    static QJsonArray block(int p_id, const QString &p_blockId, const QJsonArray &p_rest = {})
    {
        QJsonArray array{blockOpcode(p_id), p_blockId};
        for (const QJsonValue &value : p_rest)
            array.append(value);
        return array;
    }

    static ProgramScript script(const QJsonArray &p_stack)
    {
        ProgramScript script;
        script.blocks = ProgramJson::readStack(p_stack, 3);
        return script;
    }

private slots:
    void initTestCase()
    {
        TRText::instance()->init();
        ArgValidator::registerAll();
        BlockCatalog::init();
        primitives::initPrimitives();
    }

    void copiesTheScriptsTheRunNeeds()
    {
        // main: repeat 3 { change x by (1 + 1.5) }; plus a loose block and a procedure definition.
        const QJsonArray sum = block(504, "sum", {"1", "1.5"});
        const QJsonArray change = block(802, "change", {"x", sum});
        // Built by append because braces around a single QJsonArray may copy that array instead of
        // nesting it, depending on the compiler. A body must be a list of blocks even when it
        // holds only one.
        QJsonArray body;
        body.append(change);
        const QJsonArray repeat = block(301, "repeat", {"3", body});
        QJsonArray main;
        main.append(block(0, "hat"));
        main.append(repeat);
        QJsonArray loose;
        loose.append(block(305, "loose", {"1"}));
        Program source;
        source.scripts = {script(main), script(loose)};

        // Two scripts go in and one top comes out: the loose block has no start hat above it, so
        // it is not copied.
        const auto program = ScriptSnapshot::build(source, ScriptRunner::startHatIds(1));
        QCOMPARE(program->tops().size(), 1);
        const ScriptBlock *top = program->tops().first();
        QCOMPARE(top->id, 0);
        QCOMPARE(top->source, QStringLiteral("hat"));
        const ScriptBlock *loop = top->next;
        QVERIFY(loop && loop->id == 301);
        QCOMPARE(loop->args.size(), 1);
        QCOMPARE(loop->args.first().literal, 3.0f);
        const ScriptBlock *inner = loop->subStack1;
        QVERIFY(inner && inner->id == 802 && !inner->next);
        QCOMPARE(inner->args.first().value.toString(), QStringLiteral("x"));
        QVERIFY(inner->args.first().isSlot);
        // An argument given as an array arrives as a linked block, while its slot keeps the token
        // %n.
        const ScriptBlock *nested = inner->args.at(1).block;
        QVERIFY(nested && nested->id == 504);
        QCOMPARE(inner->args.at(1).token, QStringLiteral("%n"));
        QCOMPARE(nested->source, QStringLiteral("sum"));

        // The user edits and then deletes the script; the copy runs as it was.
        source.scripts[0].blocks[1].elements[0].value = QStringLiteral("100");
        // By now the repeat count in the source reads 100 and the script is gone. A copy that
        // still pointed into the source would run 100 times or read freed blocks.
        source.scripts.clear();
        bleCommThread::resetGlobals();
        bleCommThread thread;
        thread.useProgram(program);
        // The run starts below the hat. Three passes of 1 + 1.5 added to an x of 0 give 7.5.
        thread.runBlocks(top->next);
        QCOMPARE(bleCommThread::variable("x"), 7.5f);
    }

    // The older variable form is saved as the catalogue's set block; it runs as that
    // block, its value a number, not as a text slot that reads 0.
    void olderVariableFormRunsItsValue()
    {
        QJsonArray main;
        main.append(block(0, "hat"));
        main.append(QJsonArray{"changeVariable", "set", "x", "setVar:to:", "3"});
        // The fourth element picks the block: setVar:to: becomes 801 and changeVar:by: becomes
        // 802. It is not kept as an argument, so two remain, the name and the value.
        main.append(QJsonArray{"changeVariable", "change", "x", "changeVar:by:", block(504, "sum", {"1", "0.5"})});
        Program source;
        source.scripts = {script(main)};
        const auto program = ScriptSnapshot::build(source, ScriptRunner::startHatIds(1));
        // value(0) gives a null pointer for an empty list, so a missing script fails the check
        // below instead of crashing.
        const ScriptBlock *set = program->tops().value(0) ? program->tops().first()->next : nullptr;
        QVERIFY(set && set->id == 801 && set->next && set->next->id == 802);
        QCOMPARE(set->args.size(), 2);
        QCOMPARE(set->args.at(1).token, QStringLiteral("%n"));
        bleCommThread::resetGlobals();
        bleCommThread thread;
        thread.useProgram(program);
        // The run follows next from set to change: x becomes 3, then 3 + (1 + 0.5) = 4.5.
        thread.runBlocks(set);
        QCOMPARE(bleCommThread::variable("x"), 4.5f);
    }

    // A definition has no start hat, yet it must be in the copy so that calls can find it; it is
    // listed under procedures().
    void procedureDefinitionsComeAlong()
    {
        QJsonArray stack;
        stack.append(QJsonArray{"procDef", "def", "jump %n", QJsonArray{"height"}, QJsonArray{"1"}, false});
        Program source;
        source.scripts = {script(stack)};
        const auto program = ScriptSnapshot::build(source, ScriptRunner::startHatIds(1));
        QCOMPARE(program->procedures().size(), 1);
        QCOMPARE(program->procedures().first()->paramNames, QStringList{"height"});
        QCOMPARE(program->procedures().first()->spec, QStringLiteral("jump %n"));
    }
};

// The Q_OBJECT class is defined in this .cpp, so the moc output has to be included after it.
QTEST_MAIN(TestSnapshot)
#include "tst_snapshot.moc"
