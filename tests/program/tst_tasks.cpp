/*
 * Checks the rules that link task hats, blocks with opcodes such as sub_task_5, to function names,
 * a task count and the next hat to hand out. Each method ending in _data fills a table, and Qt
 * Test runs the method of the same name once per row, where QFETCH reads the columns by name and
 * type. The rows share no state, so one can be added or moved without touching the others.
 */
#include "taskrules.h"

#include <QtTest>

class TestTasks : public QObject
{
    Q_OBJECT

private slots:
    void functionNames_data();
    void functionNames();
    void taskCount_data();
    void taskCount();
    void nextFreeHat_data();
    void nextFreeHat();
    void usedTaskNames_data();
    void usedTaskNames();
};

void TestTasks::functionNames_data()
{
    QTest::addColumn<QString>("opcode");
    QTest::addColumn<QString>("function");
    QTest::newRow("first") << "sub_task_1" << "user_task1";
    QTest::newRow("seventh") << "sub_task_7" << "user_task7";
    QTest::newRow("last hat") << "sub_task_15" << "user_task15";
    // Hat numbers end at 15, so 16 gives an empty name just as 0 does.
    QTest::newRow("past the hats") << "sub_task_16" << "";
    QTest::newRow("zero") << "sub_task_0" << "";
    // 01 is refused rather than read as 1, so it cannot share user_task1 with sub_task_1.
    QTest::newRow("leading zero") << "sub_task_01" << "";
    QTest::newRow("palette's generic hat") << "sub_task" << "";
    QTest::newRow("main") << "main" << "";
}

void TestTasks::functionNames()
{
    QFETCH(QString, opcode);
    QFETCH(QString, function);
    QCOMPARE(TaskRules::taskFunctionName(opcode), function);
    // An opcode is a hat exactly when it has a function name, so one column serves both checks.
    QCOMPARE(TaskRules::isTaskHat(opcode), !function.isEmpty());
}

void TestTasks::taskCount_data()
{
    QTest::addColumn<QStringList>("tops");
    QTest::addColumn<bool>("eventScript");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("ordered");
    // The count is the highest hat number, not how many hats there are: 5 and 2 give 5. The list
    // comes back sorted and without main.
    QTest::newRow("two hats") << QStringList{"main", "sub_task_5", "sub_task_2"} << false << 5
                              << QStringList{"sub_task_2", "sub_task_5"};
    // Hat 12 stays in the list while the count is held at 8.
    QTest::newRow("older project's hat 12") << QStringList{"sub_task_12"} << false << 8 << QStringList{"sub_task_12"};
    QTest::newRow("same hat twice") << QStringList{"sub_task_3", "sub_task_3"} << false << 3
                                    << QStringList{"sub_task_3"};
    // An event script brings the count to 1 even without a hat, and its top block is not listed as
    // one.
    QTest::newRow("event script only") << QStringList{"main", "event_sensor_touch"} << true << 1 << QStringList{};
    QTest::newRow("main alone") << QStringList{"main"} << false << 0 << QStringList{};
    QTest::newRow("nothing") << QStringList{} << false << 0 << QStringList{};
}

void TestTasks::taskCount()
{
    QFETCH(QStringList, tops);
    QFETCH(bool, eventScript);
    QFETCH(int, count);
    QFETCH(QStringList, ordered);
    QCOMPARE(TaskRules::taskCount(tops, eventScript), count);
    QCOMPARE(TaskRules::taskHats(tops), ordered);
}

void TestTasks::nextFreeHat_data()
{
    QTest::addColumn<QStringList>("tops");
    QTest::addColumn<QString>("next");
    QTest::newRow("empty canvas") << QStringList{"main"} << "sub_task_2";
    QTest::newRow("gap filled first") << QStringList{"sub_task_2", "sub_task_5"} << "sub_task_3";
    // Six hats are in use, one short of the limit of seven, so the lowest free number from 2 up is
    // still offered.
    QTest::newRow("older hats count") << QStringList{"sub_task_1", "sub_task_9", "sub_task_10", "sub_task_11",
                                                     "sub_task_12", "sub_task_13"}
                                      << "sub_task_2";
    QTest::newRow("seven hats") << QStringList{"sub_task_2", "sub_task_3", "sub_task_4", "sub_task_5", "sub_task_6",
                                               "sub_task_7", "sub_task_8"}
                                << "";
    // Numbers 2 to 8 are all free here, but the seven hats already on the canvas use up the limit,
    // so the answer is empty.
    QTest::newRow("seven with older ones") << QStringList{"sub_task_1", "sub_task_9", "sub_task_10", "sub_task_11",
                                                          "sub_task_12", "sub_task_13", "sub_task_14"}
                                           << "";
}

void TestTasks::nextFreeHat()
{
    QFETCH(QStringList, tops);
    QFETCH(QString, next);
    QCOMPARE(TaskRules::nextFreeHat(tops), next);
}

void TestTasks::usedTaskNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::newRow("three and two") << "void user_task3() {}\nvoid user_task2() {}\n" << 3;
    QTest::newRow("twelve is clamped") << "void user_task12() {}" << 8;
    QTest::newRow("not a whole word") << "void my_user_task5x() {}" << 0;
    // 16 is ignored, not clamped like 12 above, so the result is 0 and not 8.
    QTest::newRow("past the hats") << "user_task16();" << 0;
    QTest::newRow("none") << "int main() {}" << 0;
}

void TestTasks::usedTaskNames()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QCOMPARE(TaskRules::usedTaskNames(text), count);
}

QTEST_GUILESS_MAIN(TestTasks)
#include "tst_tasks.moc"
