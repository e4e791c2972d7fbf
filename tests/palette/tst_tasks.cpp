/*
 * Checks how parallel tasks are recognised, numbered, counted, limited and animated. Most tests
 * place hats named sub_task_N on a fixture's canvas and then ask the shared SubtaskMgr, which
 * answers for the canvas that currently exists. The count is the highest task number in use, with
 * 8 as its ceiling, and not the number of hats. The same rule is tested on three sources: the
 * items on the canvas, the program recorded from it and C text.
 */
#include "palettetestsupport.h"

#include "subtaskmgr.h"

class TestTasks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initPaletteForTest(); }
    void hatsAndNames();
    void taskScripts_data();
    void taskScripts();
    void eventHatCountsOneTask();
    void eventHatOfTheControllersPalette_data();
    void eventHatOfTheControllersPalette();
    void limitOfSevenNewTasks();
    void addTakesFirstFreeNumber();
    void usedTaskNames_data();
    void usedTaskNames();
    void roundTripThroughSaveAndLoad();
    void pulseEndsAtScaleOne();
};

void TestTasks::hatsAndNames()
{
    SubtaskMgr *tasks = SubtaskMgr::instance();
    QVERIFY(tasks->isSubtaskHat(QStringLiteral("sub_task_1")));
    // Numbers above those given to new tasks are still recognised, but the number itself is
    // required.
    QVERIFY(tasks->isSubtaskHat(QStringLiteral("sub_task_15")));
    QVERIFY(!tasks->isSubtaskHat(QStringLiteral("sub_task")));
    QCOMPARE(SubtaskMgr::taskFunctionName(QStringLiteral("sub_task_7")), QStringLiteral("user_task7"));
    QCOMPARE(SubtaskMgr::taskFunctionName(QStringLiteral("main")), QString());
    // No canvas: nothing to count.
    QCOMPARE(tasks->taskCount(), 0);
}

void TestTasks::taskScripts_data()
{
    QTest::addColumn<QStringList>("hats");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QString>("nextFree");
    // Columns are the hats in placing order, the count, the hats sorted by number and the lowest
    // unused number from 2 up. Hats 5 and 2 count 5 because 5 is the highest, and 3 is the first
    // gap.
    QTest::newRow("2 and 5") << QStringList{"sub_task_5", "sub_task_2"} << 5 << QStringList{"sub_task_2", "sub_task_5"}
                             << "sub_task_3";
    // The count stops at 8 even for number 12, and a high number does not use up the low ones, so
    // 2 is still free.
    QTest::newRow("old project 12") << QStringList{"sub_task_12"} << 8 << QStringList{"sub_task_12"} << "sub_task_2";
    // The order is by number. Sorted as text, sub_task_10 would come before sub_task_2.
    QTest::newRow("10 after 9") << QStringList{"sub_task_10", "sub_task_9", "sub_task_2"} << 8
                                << QStringList{"sub_task_2", "sub_task_9", "sub_task_10"} << "sub_task_3";
    QTest::newRow("same hat twice") << QStringList{"sub_task_3", "sub_task_3"} << 3 << QStringList{"sub_task_3"}
                                    << "sub_task_2";
    QTest::newRow("none") << QStringList() << 0 << QStringList() << "sub_task_2";
}

void TestTasks::taskScripts()
{
    QFETCH(QStringList, hats);
    QFETCH(int, count);
    QFETCH(QStringList, order);
    QFETCH(QString, nextFree);
    PaletteFixture f;
    ZVBlockBase *last = nullptr;
    for (int i = 0; i < hats.size(); ++i)
        last = f.place(hats[i], QPointF(100 + 150 * i, 100));
    SubtaskMgr *tasks = SubtaskMgr::instance();
    QCOMPARE(tasks->taskCount(), count);
    // The download counts on the program the canvas records, not on its items.
    QCOMPARE(SubtaskMgr::taskCountOf(f.pane->document()->program()), count);
    QStringList shown;
    for (ZVBlockBase *top : tasks->subtaskScripts())
        shown << top->opcode();
    QCOMPARE(shown, order);
    QCOMPARE(tasks->nextFreeSubtaskName(), nextFree);
    // Of two hats with the same number only one is listed, and it must be the one placed last.
    if (hats.size() == 2 && hats[0] == hats[1])
        QCOMPARE(tasks->subtaskScripts().first(), last);
}

void TestTasks::eventHatCountsOneTask()
{
    PaletteFixture f;
    QCOMPARE(SubtaskMgr::instance()->taskCount(), 0);
    // Makes sure that the opcode belongs to the event category, as the count below rests on that.
    QCOMPARE(BlockCatalog::categoryIdOf(QStringLiteral("event_sensor_touch")), 21);
    f.place(QStringLiteral("event_sensor_touch"));
    // An event hat without any task hat counts as task 1.
    QCOMPARE(SubtaskMgr::instance()->taskCount(), 1);
}

// An event hat starts the event task only where the controller's palette lists it
// among its events.
void TestTasks::eventHatOfTheControllersPalette_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("hat");
    QTest::addColumn<int>("count");
    QTest::newRow("type 2, its touch hat") << 2 << "event_sensor_touch" << 1;
    QTest::newRow("type 5, its touch hat") << 5 << "event_sensor_touch_r0" << 1;
    QTest::newRow("type 5, another type's hat") << 5 << "event_sensor_touch" << 0;
    QTest::newRow("type 3, no event hats") << 3 << "event_sensor_touch" << 0;
    QTest::newRow("type 19, no event category") << 19 << "event_sensor_touch" << 0;
}

void TestTasks::eventHatOfTheControllersPalette()
{
    QFETCH(int, type);
    QFETCH(QString, hat);
    QFETCH(int, count);
    CommonHelper::instance()->setControllerType(type, false);
    // Both singletons must agree on the type before the fixture is built, since the count looks at
    // the lists of that type.
    CommandList::instance()->setType(type);
    {
        // The inner scope destroys the canvas before the type is set back to 1 for the tests that
        // follow.
        PaletteFixture f;
        QVERIFY(f.place(hat));
        QCOMPARE(SubtaskMgr::instance()->taskCount(), count);
        QCOMPARE(SubtaskMgr::taskCountOf(f.pane->document()->program()), count);
        // A task hat still decides on its own.
        f.place(QStringLiteral("sub_task_3"), QPointF(600, 300));
        // The highest number decides, so the event hat adds nothing: the result is 3, not 4.
        QCOMPARE(SubtaskMgr::instance()->taskCount(), 3);
    }
    CommonHelper::instance()->setControllerType(1, false);
    CommandList::instance()->setType(1);
}

void TestTasks::limitOfSevenNewTasks()
{
    PaletteFixture f;
    for (int n = 2; n <= 8; ++n)
        f.place(QStringLiteral("sub_task_%1").arg(n), QPointF(100 * n, 100));
    // With 2 to 8 taken there is no free number, which is reported as an empty name.
    QCOMPARE(SubtaskMgr::instance()->nextFreeSubtaskName(), QString());
    const int scripts = f.pane->scripts().size();
    QString message;
    // Must come before the call below, which opens a modal message and would wait for it to be
    // closed.
    closeNextModal(&message);
    SubtaskMgr::instance()->addSubtaskScript();
    QVERIFY2(message.contains(QStringLiteral("该事件最多只能创建7个")), qPrintable(message));
    QCOMPARE(f.pane->scripts().size(), scripts);
}

void TestTasks::addTakesFirstFreeNumber()
{
    PaletteFixture f;
    f.place(QStringLiteral("sub_task_2"));
    f.place(QStringLiteral("sub_task_4"), QPointF(500, 100));
    SubtaskMgr::instance()->addSubtaskScript();
    ZVBlockBase *added = SubtaskMgr::instance()->subtaskHatScripts().value(QStringLiteral("sub_task_3"));
    QVERIFY(added);
    // The new hat's x is only checked as a range, from 200 up to but not including 400, whereas
    // its y is fixed.
    QVERIFY(added->scenePos().x() >= 200 && added->scenePos().x() < 400);
    QCOMPARE(added->scenePos().y(), 50.0);
}

void TestTasks::usedTaskNames_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("count");
    QTest::newRow("two lines") << "void user_task3(void) {}\nvoid user_task2(void) {}" << 3;
    // The highest number in the text counts, wherever it stands: 1 and 5 give 5.
    QTest::newRow("two on one line") << "xTaskCreate(user_task1); xTaskCreate(user_task5);" << 5;
    QTest::newRow("two digits") << "void user_task12(void) {}" << 8;
    // The digits are read as a whole, so 11 is cut down to 8 and not mistaken for task 1.
    QTest::newRow("eleven is not one") << "void user_task11(void);" << 8;
    // Only complete words count. Extra characters before or after the name rule it out.
    QTest::newRow("part of a longer word") << "my_user_task3 = user_task4x;" << 0;
    QTest::newRow("no task") << "int main(void) { return 0; }" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestTasks::usedTaskNames()
{
    QFETCH(QString, program);
    QFETCH(int, count);
    QCOMPARE(SubtaskMgr::instance()->usedTaskNames(program), count);
}

void TestTasks::roundTripThroughSaveAndLoad()
{
    QByteArray bytes;
    {
        PaletteFixture f;
        f.placeJson(withIds(R"([["sub_task_3","@1"],["controlWait","@2","1"]])"), QPointF(100, 100));
        f.placeJson(withIds(R"([["sub_task_6","@3"]])"), QPointF(400, 100));
        // There are only two hats, but the higher number is 6.
        QCOMPARE(SubtaskMgr::instance()->taskCount(), 6);
        QVERIFY(f.pane->saveProject(bytes));
    }
    // The first canvas is gone by now, so what the second one shows can only come from the saved
    // bytes.
    PaletteFixture g;
    QVERIFY(g.pane->loadProject(bytes));
    QCOMPARE(SubtaskMgr::instance()->taskCount(), 6);
    QStringList shown;
    for (ZVBlockBase *top : SubtaskMgr::instance()->subtaskScripts())
        shown << top->opcode();
    QCOMPARE(shown, (QStringList{"sub_task_3", "sub_task_6"}));
    QCOMPARE(SubtaskMgr::instance()->nextFreeSubtaskName(), QStringLiteral("sub_task_2"));
}

void TestTasks::pulseEndsAtScaleOne()
{
    PaletteFixture f;
    ZVBlockBase *hat = f.place(QStringLiteral("sub_task_2"));
    f.place(QStringLiteral("sub_task_3"), QPointF(500, 100));
    SubtaskMgr::instance()->animateNewScript(QStringLiteral("sub_task_2"));
    // The hat was placed first. Animating it moves it to the end of the scripts.
    QCOMPARE(f.pane->scripts().last(), hat);
    // The growth has to be seen first. The scale is 1 before the animation too, so the next check
    // alone would pass without any pulse.
    QTRY_VERIFY(hat->scale() > 1.0);
    QTRY_COMPARE(hat->scale(), 1.0);
    // No such hat is on the canvas; the call must simply cope with that.
    SubtaskMgr::instance()->animateNewScript(QStringLiteral("sub_task_9"));
}

QTEST_MAIN(TestTasks)
#include "tst_tasks.moc"
