#include "onlinefixture.h"

#include "arglinkage.h"
#include "argvalidator.h"
#include "blockcatalog.h"
#include "scriptrunner.h"
#include "scriptsnapshot.h"
#include "trtext.h"
#include "zvblock.h"

// The run reads a copy of the canvas: what the user does to the blocks while
// scripts run cannot reach the interpreter threads.
class TestSnapshot : public QObject
{
    Q_OBJECT

private:
    ZVBlock *make(int p_id, const QStringList &p_values = {})
    {
        ZVBlock *block = ZVBlock::createByOpcode(blockOpcode(p_id));
        for (int index = 0; index < p_values.size(); ++index)
            block->setArgValue(index, p_values.at(index));
        return block;
    }

private slots:
    void initTestCase()
    {
        TRText::instance()->init();
        ArgValidator::registerAll();
        BlockCatalog::init();
        ArgLinkage::initRegistry();
        primitives::initPrimitives();
    }

    void copiesTheScriptsTheRunNeeds()
    {
        // main: repeat 3 { change x by (1 + 1.5) }; plus a loose block and a procedure definition.
        ZVBlock *hat = make(0);
        ZVBlock *repeat = make(301, {"3"});
        ZVBlock *change = make(802, {"x", "0"});
        ZVBlock *sum = make(504, {"1", "1.5"});
        change->insertReporter(1, sum);
        repeat->setSubStack1(change);
        hat->setNextBlock(repeat);
        ZVBlock *loose = make(305, {"1"});

        const auto program = ScriptSnapshot::build({hat, loose}, ScriptRunner::startHatIds(1));
        QCOMPARE(program->tops().size(), 1);
        const ScriptBlock *top = program->tops().first();
        QCOMPARE(top->id, 0);
        QCOMPARE(top->source, static_cast<ZVBlockBase *>(hat));
        const ScriptBlock *loop = top->next;
        QVERIFY(loop && loop->id == 301);
        QCOMPARE(loop->args.size(), 1);
        QCOMPARE(loop->args.first().literal, 3.0f);
        const ScriptBlock *body = loop->subStack1;
        QVERIFY(body && body->id == 802 && !body->next);
        QCOMPARE(body->args.first().value.toString(), QStringLiteral("x"));
        QVERIFY(body->args.first().isSlot);
        const ScriptBlock *nested = body->args.at(1).block;
        QVERIFY(nested && nested->id == 504);
        QCOMPARE(body->args.at(1).token, QStringLiteral("%n"));
        QCOMPARE(nested->source, static_cast<ZVBlockBase *>(sum));

        // The user edits and then deletes the script; the copy runs as it was.
        repeat->setArgValue(0, "100");
        delete hat;
        delete loose;
        bleCommThread::resetGlobals();
        bleCommThread thread;
        thread.useProgram(program);
        thread.runBlocks(top->next);
        QCOMPARE(bleCommThread::variable("x"), 7.5f);
    }

    void procedureDefinitionsComeAlong()
    {
        ZVBlockBase *definition = ZVBlock::create("jump %n", "p", BlockCatalog::defaultCategoryColor(),
                                                  "procDef", {}, nullptr);
        definition->m_paramNames = QStringList{"height"};
        const auto program = ScriptSnapshot::build({definition}, ScriptRunner::startHatIds(1));
        QCOMPARE(program->procedures().size(), 1);
        QCOMPARE(program->procedures().first()->paramNames, QStringList{"height"});
        QCOMPARE(program->procedures().first()->spec, QStringLiteral("jump %n"));
        delete definition;
    }
};

QTEST_MAIN(TestSnapshot)
#include "tst_snapshot.moc"
