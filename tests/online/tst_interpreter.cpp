/*
 * Builds small block trees in memory and runs them on a bleCommThread, mostly right on the test
 * thread, to pin down how the script interpreter behaves. Results come back through script
 * variables, which live in a store that the interpreter objects share, so a script that counts
 * needs resetGlobals() before it runs; runAndRead() and runTogether() see to that. The primitive
 * table has to be filled before the first script. Tests of stopping and of concurrent changes use
 * extra threads, and the rest read their result as soon as the call returns.
 */
#include "onlinefixture.h"

#include "notificationcenter.h"

#include <QSignalSpy>
#include <QTimer>

#include <cmath>

using fixture::Builder;

namespace {

// Runs two stacks of one program on two threads at once, from cleared variables.
void runTogether(const std::shared_ptr<ScriptProgram> &p_program, const ScriptBlock *p_first,
                 const ScriptBlock *p_second)
{
    // Both interpreters write the same shared store, so it is cleared before either thread exists;
    // a reset after start() could wipe steps already counted.
    bleCommThread::resetGlobals();
    bleCommThread one;
    bleCommThread two;
    one.useProgram(p_program);
    two.useProgram(p_program);
    QThread *a = QThread::create([&] { one.runBlocks(p_first); });
    QThread *b = QThread::create([&] { two.runBlocks(p_second); });
    // QThread::create() leaves a thread idle until start(), so starting the two back to back lets
    // their stacks overlap as much as possible.
    a->start();
    b->start();
    // QVERIFY returns from this helper alone: a run longer than 20 seconds marks the test as
    // failed, but the caller still goes on to its own comparison.
    QVERIFY(a->wait(20000));
    QVERIFY(b->wait(20000));
    delete a;
    delete b;
}

}  // namespace

// QTestLib runs the private slots as tests. A slot whose name ends in _data fills a table, and its
// partner without the suffix runs once for each row, fetching the columns by name.
class TestInterpreter : public QObject
{
    Q_OBJECT

private:
    // Runs a stack on the test thread and returns the variable's value.
    float runAndRead(Builder &p_builder, ScriptBlock *p_first, const QString &p_variable)
    {
        // The reset makes an untouched variable read 0, which is how tests show that a step did
        // not run. The interpreter object is gone when this returns, but the values stay in the
        // shared store, so a caller can go on to read further variables of the same run.
        bleCommThread::resetGlobals();
        bleCommThread thread;
        thread.useProgram(p_builder.program);
        thread.runBlocks(p_first);
        return bleCommThread::variable(p_variable);
    }

    // A definition is a top block that carries the same spec string as the call blocks (id 1)
    // meant for it. Parameter names pair with the call's arguments by position, and blocks with id
    // 2 in the body read them by name. A null body is allowed and gives a procedure with nothing
    // to run.
    ScriptBlock *procedure(Builder &p_builder, const QString &p_spec, const QStringList &p_params,
                           ScriptBlock *p_body)
    {
        ScriptBlock *definition = p_builder.program->newBlock(QStringLiteral("procDef"), -1, p_spec);
        definition->paramNames = p_params;
        definition->next = p_body;
        p_builder.program->addTop(definition);
        return definition;
    }

private slots:
    // QTestLib calls this once before the first test. Procedure calls (1) and parameter reads (2)
    // are entries of the primitive table, so scripts that use them depend on it.
    void initTestCase() { primitives::initPrimitives(); }

    void repeatTruncatesItsCount_data()
    {
        // The count travels as text so that one column can hold a fraction, a value far beyond int
        // and a word that is no number at all.
        QTest::addColumn<QString>("count");
        QTest::addColumn<float>("rounds");
        QTest::newRow("2.9") << "2.9" << 2.0f;
        QTest::newRow("3") << "3" << 3.0f;
        QTest::newRow("0") << "0" << 0.0f;
        QTest::newRow("-1") << "-1" << 0.0f;
        // The -1 is a marker, not an expected result: it tells the test body to build the variant
        // with a break and to expect three rounds.
        QTest::newRow("huge") << "1e30" << -1.0f;
        QTest::newRow("not a number") << "abc" << 0.0f;
    }
    void repeatTruncatesItsCount()
    {
        QFETCH(QString, count);
        QFETCH(float, rounds);
        Builder b;
        // A fraction is cut, not rounded, so 2.9 gives two rounds. A negative count and the text
        // "abc", which reads as 0, give none.
        ScriptBlock *repeat = b.number(b.block(301), count);
        if (rounds < 0) {
            // A count past the int range saturates; the break ends it after three rounds.
            ScriptBlock *check = b.block(300);
            // n > 2.5 is false for 1 and 2 and first true at 3, so the break (304) fires in the
            // third round.
            ScriptBlock *greater = b.block(509);
            b.reporter(greater, b.readVar("n"));
            b.number(greater, 2.5);
            b.reporter(check, greater, "%b");
            check->subStack1 = b.block(304);
            // The change stands before the check, so the round that breaks is counted too and n
            // ends at 3.
            repeat->subStack1 = b.stack({b.changeVar("n", 1), check});
            rounds = 3;
        } else {
            repeat->subStack1 = b.changeVar("n", 1);
        }
        QCOMPARE(runAndRead(b, repeat, "n"), rounds);
    }

    // The break sits in the body of an if, so it has to end that body and the repeat around it,
    // but not the script. Of ten rounds three run, "never" behind the break stays 0, and "after"
    // behind the loop still becomes 1.
    void breakInsideIfEndsTheLoop()
    {
        Builder b;
        ScriptBlock *repeat = b.number(b.block(301), 10);
        ScriptBlock *ifBlock = b.block(300);
        ScriptBlock *atThree = b.block(510);
        b.reporter(atThree, b.readVar("n"));
        b.number(atThree, 3);
        b.reporter(ifBlock, atThree, "%b");
        ifBlock->subStack1 = b.stack({b.block(304), b.changeVar("never", 1)});
        repeat->subStack1 = b.stack({b.changeVar("n", 1), ifBlock});
        ScriptBlock *script = b.stack({repeat, b.changeVar("after", 1)});
        // runAndRead() has to come first: it clears the store and runs the script, and the next
        // two lines read what that run left behind.
        QCOMPARE(runAndRead(b, script, "n"), 3.0f);
        QCOMPARE(bleCommThread::variable("after"), 1.0f);
        QCOMPARE(bleCommThread::variable("never"), 0.0f);
    }

    void breakInAHatListStopsThatList()
    {
        Builder b;
        // With no loop around it the break ends the list it stands in: the first change counts,
        // the second is not reached, and n is 1 instead of 2.
        ScriptBlock *script = b.stack({b.changeVar("n", 1), b.block(304), b.changeVar("n", 1)});
        QCOMPARE(runAndRead(b, script, "n"), 1.0f);
    }

    void conditionThresholds_data()
    {
        QTest::addColumn<int>("blockId");
        QTest::addColumn<float>("condition");
        QTest::addColumn<float>("bodyRuns");
        QTest::newRow("if 0.3") << 300 << 0.3f << 0.0f;
        QTest::newRow("if 0.6") << 300 << 0.6f << 1.0f;
        // NaN counts as false, so a condition computed from an invalid operation does not run the
        // body.
        QTest::newRow("if NaN") << 300 << std::nanf("") << 0.0f;
        // The value 0.5 falls on different sides: a while takes it as false and a repeat-until
        // takes it as met. Both skip the body, but for opposite reasons, so the two limits cannot
        // share one comparison.
        QTest::newRow("while 0.5") << 302 << 0.5f << 0.0f;
        QTest::newRow("repeat-until 0.5") << 308 << 0.5f << 0.0f;
        QTest::newRow("repeat-until 0.4, broken") << 308 << 0.4f << 1.0f;
    }
    void conditionThresholds()
    {
        QFETCH(int, blockId);
        QFETCH(float, condition);
        QFETCH(float, bodyRuns);
        Builder b;
        ScriptBlock *control = b.number(b.block(blockId), condition);
        // The condition is a constant, so a loop that is entered could not end by itself. The
        // break stops it after one round, which makes "runs" a plain 0 or 1.
        control->subStack1 = b.stack({b.changeVar("runs", 1), b.block(304)});
        QCOMPARE(runAndRead(b, control, "runs"), bodyRuns);
    }

    void waitUntilAtHalfEndsAtOnce()
    {
        Builder b;
        bleCommThread thread;
        QElapsedTimer clock;
        clock.start();
        // The condition cannot change while the block waits, so if 0.5 counted as unmet this call
        // would have no way to end. The test thus covers the same limit as the repeat-until.
        thread.execute(b.number(b.block(307), 0.5));
        QVERIFY(clock.elapsed() < 50);
    }

    void waits_data()
    {
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<int>("atLeastMs");
        QTest::addColumn<int>("belowMs");
        // 0.0015 s is 1.5 ms, and elapsed() reports whole milliseconds, so 1 is the highest lower
        // bound that holds here.
        QTest::newRow("0.0015 s") << "0.0015" << 1 << 50;
        QTest::newRow("0.2 s") << "0.2" << 200 << 400;
        QTest::newRow("negative") << "-5" << 0 << 50;
        // A null string, unlike an empty one, tells the body to add no argument at all. The block
        // must then return at once, as it does for a negative time.
        QTest::newRow("no argument") << QString() << 0 << 50;
    }
    void waits()
    {
        QFETCH(QString, seconds);
        QFETCH(int, atLeastMs);
        QFETCH(int, belowMs);
        Builder b;
        ScriptBlock *wait = b.block(305);
        if (!seconds.isNull())
            b.number(wait, seconds);
        bleCommThread thread;
        QElapsedTimer clock;
        clock.start();
        thread.execute(wait);
        QVERIFY(clock.elapsed() >= atLeastMs);
        QVERIFY2(clock.elapsed() < belowMs, qPrintable(QString::number(clock.elapsed())));
    }

    // The waiter thread sits in a 30 second wait while the stop request comes from the test thread
    // after 50 ms. Ending within one second shows that the wait notices the request and does not
    // sleep its time out.
    void stopEndsAWaitFromAnotherThread()
    {
        Builder b;
        bleCommThread thread;
        QElapsedTimer clock;
        clock.start();
        QTimer::singleShot(50, [&thread] { thread.requestStop(); });
        QThread *waiter = QThread::create([&] { thread.execute(b.wait(30)); });
        waiter->start();
        // This macro turns the event loop while it polls. The single-shot timer belongs to this
        // thread and needs that loop to fire, so a plain blocking wait here would hold back the
        // stop.
        QTRY_VERIFY_WITH_TIMEOUT(waiter->isFinished(), 2000);
        QVERIFY(clock.elapsed() < 1000);
        delete waiter;
    }

    void menuLiteralNumbering()
    {
        Builder b;
        // One block gets three menu arguments: a known option at position 0, an unknown one at 1
        // and one from a menu called "null" at 2.
        ScriptBlock *block = b.menu(b.block(9999), "ports", "3");
        b.menu(block, "ports", "nope");
        b.menu(block, "null", "anything");
        bleCommThread thread;
        // Option "3" is worth 3 as a number but has index 2, because menuIndex() counts from 0.
        // Code that sends a port and code that picks from a list need different calls.
        QCOMPARE(thread.argValue(block, 0), 3.0f);
        QCOMPARE(thread.menuIndex(block, 0), 2);
        // An unknown option has the value 0, which could pass for a real one; its index of -1 can
        // be told apart.
        QCOMPARE(thread.argValue(block, 1), 0.0f);
        QCOMPARE(thread.menuIndex(block, 1), -1);
        QCOMPARE(thread.menuIndex(block, 2), 0);
        // The block has three arguments, so position 7 is past the end and must give -1 instead of
        // reading outside the list.
        QCOMPARE(thread.menuIndex(block, 7), -1);
    }

    void literalKinds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<float>("expected");
        QTest::newRow("number") << "n" << QVariant("2.5") << 2.5f;
        QTest::newRow("bad number") << "n" << QVariant("x1") << 0.0f;
        // The kind decides, not the content: "12" would parse as a number, but as text it is worth
        // 0.
        QTest::newRow("text") << "s" << QVariant("12") << 0.0f;
        QTest::newRow("bool true") << "b" << QVariant(true) << 1.0f;
        QTest::newRow("bool text false") << "b" << QVariant("false") << 0.0f;
        QTest::newRow("led") << "l" << QVariant("42") << 42.0f;
        // An led literal is read as an integer, so "4.2" fails to parse and gives 0 instead of 4.
        QTest::newRow("led not int") << "l" << QVariant("4.2") << 0.0f;
        QTest::newRow("colour") << "c" << QVariant("#ff0000") << 0.0f;
    }
    void literalKinds()
    {
        QFETCH(QString, kind);
        QFETCH(QVariant, value);
        QFETCH(float, expected);
        QCOMPARE(ScriptProgram::literalValue(kind, value, {}), expected);
    }

    void variablesAreSharedAndReset()
    {
        Builder b;
        bleCommThread::resetGlobals();
        // Writer and reader are separate interpreters, so the 5 can reach the reader only through
        // the shared store.
        bleCommThread writer;
        writer.execute(b.setVar("x", 5));
        bleCommThread reader;
        QCOMPARE(reader.evalItem(ScriptArg{b.readVar("x")}), 5.0f);
        QCOMPARE(reader.evalItem(ScriptArg{b.readVar("unset")}), 0.0f);
        bleCommThread::resetGlobals();
        QCOMPARE(reader.evalItem(ScriptArg{b.readVar("x")}), 0.0f);
    }

    // Each change is one read-modify-write: two scripts counting at once lose no step.
    void changesFromTwoThreadsAddUp()
    {
        Builder b;
        ScriptBlock *repeat = b.number(b.block(301), 100000);
        repeat->subStack1 = b.changeVar("count", 1);
        // Both threads walk the very same blocks, and markSoleWriters() has not been called for
        // this program. That makes 2 x 100000 steps on one variable.
        runTogether(b.program, repeat, repeat);
        // A float holds whole numbers exactly up to 2^24, about 16.7 million, so at 200000 a
        // difference means a lost step and not rounding.
        QCOMPARE(bleCommThread::variable("count"), 200000.0f);
    }

    // A change skips the atomic add only where no other script (or procedure) writes the variable.
    void soleWriters_data()
    {
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("sole");
        // The column holds a verb and a variable name separated by a space; the test body takes it
        // apart to build the second writer. An empty string means there is none.
        QTest::newRow("one script") << QString() << true;
        QTest::newRow("another script changes it") << "change x" << false;
        QTest::newRow("another script sets it") << "set x" << false;
        QTest::newRow("a procedure changes it") << "procedure x" << false;
        QTest::newRow("another script changes another") << "change y" << true;
    }
    void soleWriters()
    {
        QFETCH(QString, other);
        QFETCH(bool, sole);
        Builder b;
        ScriptBlock *repeat = b.number(b.block(301), 3);
        ScriptBlock *change = b.changeVar("x", 1);
        repeat->subStack1 = change;
        b.hat(repeat);
        if (!other.isEmpty()) {
            // section(' ', 1) takes what follows the first space, so "change x" gives "x". The
            // verb "procedure" falls into the changeVar branch and differs only in where the block
            // is hung.
            const QString name = other.section(' ', 1);
            ScriptBlock *write = other.startsWith("set") ? b.setVar(name, 2) : b.changeVar(name, 1);
            if (other.startsWith("procedure")) {
                // No script calls this procedure, yet its write must still cost the other change
                // its sole-writer mark: what counts is that the program contains the write.
                ScriptBlock *definition = b.program->newBlock("procDef", -1, "jump");
                definition->next = write;
                b.program->addTop(definition);
            } else {
                b.hat(write);
            }
        }
        // Marking comes after the last stack has been added, since it can judge a variable only by
        // the writers the program holds at that moment.
        b.program->markSoleWriters();
        QCOMPARE(change->args.first().soleWriter, sole);
        bleCommThread::resetGlobals();
        bleCommThread thread;
        thread.useProgram(b.program);
        thread.runBlocks(repeat);
        // Only the first script runs, so three rounds give 3 whether the change was marked or not;
        // the mark may alter how the add is done but not its result.
        QCOMPARE(bleCommThread::variable("x"), 3.0f);
    }

    // Two scripts changing one variable at once lose no change.
    void twoScriptsChangingOneVariableAddUp()
    {
        Builder b;
        ScriptBlock *first = b.number(b.block(301), 100000);
        first->subStack1 = b.changeVar("count", 1);
        ScriptBlock *second = b.number(b.block(301), 100000);
        // Unlike the test with one shared stack, each script has its own change block. Marking
        // runs over both hats, so neither change may be taken for the only writer before they run
        // at once.
        second->subStack1 = b.changeVar("count", 1);
        b.hat(first);
        b.hat(second);
        b.program->markSoleWriters();
        runTogether(b.program, first, second);
        QCOMPARE(bleCommThread::variable("count"), 200000.0f);
    }

    // A reset clears the values, not the names: a snapshot built before it still
    // writes the variable that a later snapshot and the monitor read by name.
    void aResetKeepsOlderSnapshotsWorking()
    {
        Builder earlier;
        ScriptBlock *set = earlier.setVar("kept", 3);
        bleCommThread thread;
        thread.useProgram(earlier.program);
        // The set block was built before this reset and runs after it, so whatever ties the block
        // to its variable has to survive the clearing.
        bleCommThread::resetGlobals();
        thread.runBlocks(set);
        QCOMPARE(bleCommThread::variable("kept"), 3.0f);
        bleCommThread::resetGlobals();
        QCOMPARE(bleCommThread::variable("kept"), 0.0f);
        // This program is built after the second reset and finds "kept" by name. Reading 0 first
        // and 3 after the older block has run shows that both programs reach the same variable.
        Builder later;
        const ScriptArg reader{later.readVar("kept")};
        QCOMPARE(thread.evalItem(reader), 0.0f);
        thread.runBlocks(set);
        QCOMPARE(thread.evalItem(reader), 3.0f);
        QCOMPARE(bleCommThread::variable("kept"), 3.0f);
    }

    void setWithAReporterNameDoesNothing()
    {
        Builder b;
        // The name slot of the set block (801) holds a reporter that reads x, where a literal name
        // belongs. There is then no name to write to, so x must stay 0 and not become 4.
        ScriptBlock *set = b.block(801);
        b.reporter(set, b.readVar("x"));
        b.number(set, 4);
        QCOMPARE(runAndRead(b, set, "x"), 0.0f);
    }

    void timerRestarts()
    {
        bleCommThread::resetGlobals();
        QTest::qWait(120);
        QVERIFY(bleCommThread::timerValue() >= 0.1f);
        Builder b;
        bleCommThread thread;
        // At least 0.1 s is on the timer by now. Block 1004 restarts it and returns 0, so block
        // 1003 right after it has to read below 0.05.
        QCOMPARE(thread.execute(b.block(1004)), 0.0);
        QVERIFY(thread.execute(b.block(1003)) < 0.05);
    }

    void procedureBindsNumberAndBoolParameters()
    {
        Builder b;
        // Parameters end with the call, so the body copies them into variables that can be read
        // afterwards.
        ScriptBlock *body = b.stack({b.setVar("n", b.block(2, "n")), b.setVar("flag", b.block(2, "flag")),
                                     b.setVar("label", b.block(2, "label"))});
        procedure(b, "do %n %b %s", {"n", "flag", "label"}, body);
        ScriptBlock *call = b.block(1, "do %n %b %s");
        b.number(call, 7.5);
        b.program->addLiteral(call, "b", true, "null", "%b");
        b.text(call, "hello");
        QCOMPARE(runAndRead(b, call, "n"), 7.5f);
        QCOMPARE(bleCommThread::variable("flag"), 1.0f);
        // A text parameter has no numeric value, so "hello" arrives as 0, while 7.5 and true
        // arrive as 7.5 and 1.
        QCOMPARE(bleCommThread::variable("label"), 0.0f);
    }

    void recursionSeesItsOwnLevel()
    {
        // sum(n): total += n; if n > 0 then sum(n - 1)
        Builder b;
        ScriptBlock *add = b.block(802);
        b.program->addLiteral(add, "m", "total", "var");
        // Every level adds its own n before it decides whether to go deeper.
        b.reporter(add, b.block(2, "n"));
        ScriptBlock *positive = b.block(509);
        b.reporter(positive, b.block(2, "n"));
        b.number(positive, 0);
        ScriptBlock *ifBlock = b.reporter(b.block(300), positive, "%b");
        ScriptBlock *minusOne = b.block(505);
        b.reporter(minusOne, b.block(2, "n"));
        b.number(minusOne, 1);
        // The argument n - 1 must be worked out with the caller's n. Looked up in a new level
        // where n is not bound yet it would read 0, and the sum would end early.
        ifBlock->subStack1 = b.reporter(b.block(1, "sum %n"), minusOne, "%n");
        procedure(b, "sum %n", {"n"}, b.stack({add, ifBlock}));
        // The levels add 4 + 3 + 2 + 1 + 0 = 10. The last one has n = 0, fails n > 0 and ends the
        // recursion.
        QCOMPARE(runAndRead(b, b.number(b.block(1, "sum %n"), 4), "total"), 10.0f);
    }

    void callsThatDoNothing_data()
    {
        QTest::addColumn<int>("arguments");
        QTest::addColumn<bool>("withBody");
        // A surplus argument makes the whole call do nothing; it is not run with the extra value
        // ignored.
        QTest::newRow("three arguments for two parameters") << 3 << true;
        QTest::newRow("empty body") << 2 << false;
    }
    void callsThatDoNothing()
    {
        QFETCH(int, arguments);
        QFETCH(bool, withBody);
        Builder b;
        procedure(b, "two %n %n", {"a", "b"}, withBody ? b.changeVar("ran", 1) : nullptr);
        ScriptBlock *call = b.block(1, "two %n %n");
        for (int index = 0; index < arguments; ++index)
            b.number(call, index);
        QCOMPARE(runAndRead(b, call, "ran"), 0.0f);
    }

    void parameterOutsideACallReadsZero()
    {
        Builder b;
        bleCommThread thread;
        // No call is open here, so there is no level to look "n" up in, and the block has to cope
        // with that by returning 0.
        QCOMPARE(thread.execute(b.block(2, "n")), 0.0);
    }

    // An argument the snapshot gave its kind reads what the same argument told by its block reads.
    void classifiedArgumentsReadAsTheirBlocks_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("stopping");
        QTest::addColumn<float>("expected");
        QTest::newRow("literal") << "literal" << false << 2.5f;
        QTest::newRow("variable") << "variable" << false << 5.0f;
        QTest::newRow("parameter") << "parameter" << false << 4.5f;
        QTest::newRow("parameter while stopping") << "parameter" << true << 0.0f;
        QTest::newRow("unbound parameter") << "unbound" << false << 0.0f;
        QTest::newRow("operator") << "operator" << false << 7.5f;
        QTest::newRow("other reporter") << "reporter" << false << 0.0f;
        QTest::newRow("nothing") << "nothing" << false << 0.0f;
    }
    void classifiedArgumentsReadAsTheirBlocks()
    {
        QFETCH(QString, what);
        QFETCH(bool, stopping);
        QFETCH(float, expected);
        Builder b;
        // The sum block serves as a holder for one argument and is not executed itself; the rows
        // read that argument directly.
        ScriptBlock *holder = b.block(504);
        if (what == "literal")
            b.number(holder, 2.5);
        else if (what == "variable")
            b.reporter(holder, b.readVar("classified"));
        else if (what == "parameter")
            b.reporter(holder, b.block(2, "n"));
        else if (what == "unbound")
            b.reporter(holder, b.block(2, "m"));
        else if (what == "operator")
            b.reporter(holder, b.number(b.number(b.block(506), 2.5), 3));
        else if (what == "reporter")
            b.reporter(holder, b.block(1021));
        else
            b.program->addEmptyArg(holder);
        bleCommThread::resetGlobals();
        VariableStore::store(*VariableStore::shared().slot("classified"), 5.0f);
        bleCommThread thread;
        const QString name = QStringLiteral("n");
        // A level opened by hand stands in for a procedure call: n is bound to 4.5, while the
        // "unbound" row asks for m, which is not there.
        thread.pushFrame(QString());
        thread.setLocal(name, 4.5f, false);
        if (stopping)
            thread.requestStop();
        const ScriptArg &classified = holder->args.first();
        // Even an empty argument has been given a kind by the time it is in the block, so the
        // unclassified path is not what the first comparison takes.
        QVERIFY(classified.eval != ArgEval::Unclassified);
        // Wiping the kind on a copy forces evalItem() to work it out from the block. Both paths
        // must agree, also while stopping, where a bound parameter reads 0 instead of 4.5.
        ScriptArg handMade = classified;
        handMade.eval = ArgEval::Unclassified;
        QCOMPARE(thread.evalItem(classified), expected);
        QCOMPARE(thread.evalItem(handMade), expected);
    }

    void runawayRecursionStopsTheScript()
    {
        Builder b;
        // The count goes up before the call, so it tells how many levels were really entered.
        procedure(b, "forever", {}, b.stack({b.changeVar("depth", 1), b.block(1, "forever")}));
        bleCommThread::resetGlobals();
        bleCommThread thread;
        thread.useProgram(b.program);
        // The spy has to be connected before the run, because the signal is emitted during
        // runBlocks().
        QSignalSpy aborted(&thread, &bleCommThread::scriptAborted);
        thread.runBlocks(b.stack({b.block(1, "forever"), b.changeVar("after", 1)}));
        QCOMPARE(aborted.count(), 1);
        QVERIFY(!aborted.first().first().toString().isEmpty());
        // The call that would exceed the limit is refused before its body starts, so the count
        // ends exactly at kMaxCallDepth.
        QCOMPARE(bleCommThread::variable("depth"), float(bleCommThread::kMaxCallDepth));
        // The abort works as a stop request for the whole script: the outer stack does not go on
        // to "after", and the levels are all closed again, which leaves a call depth of 0.
        QCOMPARE(bleCommThread::variable("after"), 0.0f);
        QVERIFY(thread.stopRequested());
        QCOMPARE(thread.callDepth(), 0);
    }

    void unknownBlocksYieldZero()
    {
        Builder b;
        bleCommThread thread;
        // An id without a handler is no error: it yields 0, so a script with an unknown block
        // keeps running.
        QCOMPARE(thread.execute(b.block(-1)), 0.0);
        QCOMPARE(thread.execute(b.block(1021)), 0.0);
        QCOMPARE(thread.evalItem(ScriptArg()), 0.0f);
    }

    void deviceLeanReadsTheLatestTilt_data()
    {
        QTest::addColumn<float>("y");
        QTest::addColumn<QString>("option");
        QTest::addColumn<double>("expected");
        // The limits include their end points: -3 counts as left, -2.9 does not, and 3 counts as
        // right.
        QTest::newRow("left at -3") << -3.0f << "k_slope_left" << 1.0;
        QTest::newRow("left at -2.9") << -2.9f << "k_slope_left" << 0.0;
        QTest::newRow("right at 3") << 3.0f << "k_slope_right" << 1.0;
    }
    void deviceLeanReadsTheLatestTilt()
    {
        QFETCH(float, y);
        QFETCH(QString, option);
        QFETCH(double, expected);
        Builder b;
        // A hat without a body gives the program a script to prepare without anything that would
        // run.
        b.hat(nullptr);
        bleCommThread thread;
        // The reporter follows the bus once a script has been prepared.
        thread.useProgram(b.program);
        notification::Event lean(notification::sDeviceLeanEventId);
        lean.m_params.insert("x", 0.0f);
        lean.m_params.insert("y", y);
        lean.m_params.insert("z", 0.0f);
        // The block runs right after this with no turn of the event loop between, so the tilt must
        // be stored by the time post() returns.
        notification::NotificationCenter::instance()->post(lean);
        QCOMPARE(thread.execute(b.menu(b.block(1320), "phone_pose", option)), expected);
    }
};

QTEST_GUILESS_MAIN(TestInterpreter)
#include "tst_interpreter.moc"
