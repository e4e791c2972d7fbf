/*
 * Drives the servo editing widgets of a humanoid robot editor with mouse and key events and
 * compares texts, geometry and signals with fixed expectations. Each slot builds its own objects,
 * feeds them a step, a robot reading or typed input, and looks at the result through accessors or
 * a QSignalSpy. Two numberings meet here: Serve_t ids start at 1, while motorValueChange and the
 * table's motorEnableChange carry zero-based indexes; ServeEnableWidget reports servo numbers.
 * Angles are limited to -150 to 150 degrees, and the dials hold them in hundredths. Slots ending
 * in _data supply the rows for the slot of the same name.
 */
#include "celleditors.h"
#include "duojiwidget.h"
#include "editactionstoolbar.h"
#include "fittedheadertitles.h"
#include "humanservegroup.h"
#include "propertieswidget.h"
#include "serveedit.h"
#include "serveenablewidget.h"
#include "servegroupwidget.h"
#include "zwdial.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

using actions::ActionModel;

namespace {

// Entries keep the order of p_values and their ids aren't checked, so a test can pass ids such as
// 0 or 25 to see how a panel treats a servo it has no place for. p_enabled applies to the whole
// step.
ActionModel::ActionStep_t stepOf(const QList<QPair<int, double>> &p_values, bool p_enabled = true)
{
    ActionModel::ActionStep_t step;
    for (const auto &value : p_values) {
        ActionModel::Serve_t serve;
        serve.Id = value.first;
        serve.Value = value.second;
        serve.enabled = p_enabled;
        step.serves.append(serve);
    }
    return step;
}

// Covers servos 1 to 20, each at an angle that gives its id away: fullStep(10) puts servo 3 at
// 13.0, so a value that lands in the wrong row shows at once.
ActionModel::ActionStep_t fullStep(double p_base)
{
    QList<QPair<int, double>> values;
    for (int id = 1; id <= 20; ++id)
        values.append({id, p_base + id});
    return stepOf(values);
}

}  // namespace

class TestPanels : public QObject
{
    Q_OBJECT

private slots:
    // Setting the value the edit already holds must stay silent; otherwise merely refreshing an
    // edit would look like a change of angle.
    void serveEditReportsOnlyChanges()
    {
        ServeEdit edit;
        edit.setId(7);
        QCOMPARE(edit.idLabel()->text(), QStringLiteral("07"));
        QVERIFY(!edit.buttonsHorizontal());
        // Set before the spy is attached, so the step from the initial value isn't counted.
        edit.setValue(20.0);
        QSignalSpy spy(&edit, &ServeEdit::motorValueChange);
        edit.setValue(20.0);
        QCOMPARE(spy.count(), 0);
        edit.setValue(21.0);
        QCOMPARE(edit.lineEdit()->text(), QStringLiteral("21.00"));
        QCOMPARE(spy.count(), 1);
        // The signal carries id - 1, so servo 7 reports 6.
        QCOMPARE(spy.first().at(0).toInt(), 6);
        QCOMPARE(spy.first().at(1).toDouble(), 21.0);
        // The buttons' orientation follows the id and is worked out again on setId: the same
        // widget has them horizontal as servo 17 but not as servo 7.
        edit.setId(17);
        QVERIFY(edit.buttonsHorizontal());
    }

    void serveEditLimitsTypedText()
    {
        ServeEdit edit;
        edit.setId(3);
        edit.show();
        QSignalSpy spy(&edit, &ServeEdit::motorValueChange);
        // With the old text selected, the first key replaces it. The keys arrive one by one, so
        // the limit has to take effect while typing, without Return or a loss of focus.
        edit.lineEdit()->selectAll();
        QTest::keyClicks(edit.lineEdit(), QStringLiteral("160"));
        QCOMPARE(edit.lineEdit()->text(), QStringLiteral("150.00"));
        // The reports sent on the way are checked too, not just the last: a 160 emitted before the
        // text was corrected would already have reached the listeners.
        for (const QList<QVariant> &call : qAsConst(spy))
            QVERIFY(call.at(1).toDouble() <= 150.0);
        QCOMPARE(spy.last().at(1).toDouble(), 150.0);
    }

    // Three key presses, but each count stays at 1: Ctrl+Shift+Z must count neither as undo nor as
    // redo.
    void serveEditUndoKeys()
    {
        ServeEdit edit;
        edit.show();
        QSignalSpy undo(&edit, &ServeEdit::undo);
        QSignalSpy redo(&edit, &ServeEdit::redo);
        QTest::keyClick(edit.lineEdit(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(edit.lineEdit(), Qt::Key_Y, Qt::ControlModifier);
        QTest::keyClick(edit.lineEdit(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(undo.count(), 1);
        QCOMPARE(redo.count(), 1);
    }

    // The status decides the text, and the angle is shown for status 0: 33.0 with status 1 still
    // gives dashes. The trailing space is part of the expected text.
    void serveEditReadBack_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("valid") << 12.5 << 0 << QStringLiteral("12.50 ");
        QTest::newRow("none") << 33.0 << 1 << QStringLiteral("--- ");
        QTest::newRow("fault") << 0.0 << 2 << QStringLiteral("舵机故障 ");
    }
    void serveEditReadBack()
    {
        QFETCH(double, angle);
        QFETCH(int, status);
        QFETCH(QString, text);
        ServeEdit edit;
        edit.setRealValue(angle, status);
        QCOMPARE(edit.realValueLabel()->text(), text);
    }

    // Disabling overrides the colour's frame without forgetting it: enabling again brings green
    // back with no further setColor.
    void serveEditFrameFollowsEnabled()
    {
        ServeEdit edit;
        edit.setColor(QColor(146, 213, 11));
        QCOMPARE(edit.currentFrame(), QStringLiteral(":/action/serve_edit_frame_green.svg"));
        edit.setEnabled(false);
        QCOMPARE(edit.currentFrame(), QStringLiteral(":/action/serve_edit_frame_gray.svg"));
        edit.setEnabled(true);
        QCOMPARE(edit.currentFrame(), QStringLiteral(":/action/serve_edit_frame_green.svg"));
    }

    // The group check at index 4 stands for servos 1, 3, 5, 7 and 9. It becomes checked with the
    // last of the five, and a click on it then switches them off together.
    void enablePanelClicks()
    {
        ServeEnableWidget panel;
        panel.resize(300, 600);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QSignalSpy spy(&panel, &ServeEnableWidget::motorEnableChange);
        QCheckBox *legGroup = panel.groupChecks().at(4);
        for (int id : {9, 7, 5, 3}) {
            QCheckBox *box = panel.serveBox(id);
            // Clicks near the left edge to hit the box itself. The default point is the widget's
            // centre, which can lie beyond the indicator and label, where a QCheckBox ignores
            // clicks.
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
            QVERIFY(!legGroup->isChecked());
        }
        QCheckBox *last = panel.serveBox(1);
        QTest::mouseClick(last, Qt::LeftButton, {}, QPoint(5, last->height() / 2));
        QVERIFY(legGroup->isChecked());
        // Five clicks on servo boxes give five signals; the group check that turned on by itself
        // adds none.
        QCOMPARE(spy.count(), 5);
        QCOMPARE(spy.at(2).at(0).toInt(), 5);  // a servo number, not an index
        QVERIFY(spy.at(2).at(1).toBool());
        QVERIFY(!panel.serveBox(17)->isEnabled());
        QVERIFY(!panel.groupChecks().at(0)->isEnabled());

        // The group is on, so this click turns its servos off with one signal per servo: 5 + 5 =
        // 10. The first new one, at index 5, names servo 9.
        QTest::mouseClick(legGroup, Qt::LeftButton, {}, QPoint(5, legGroup->height() / 2));
        QCOMPARE(spy.count(), 10);
        QCOMPARE(spy.at(5).at(0).toInt(), 9);
        QVERIFY(!spy.at(5).at(1).toBool());
        QVERIFY(!panel.serveBox(5)->isChecked());
    }

    // Rows are matched by key: a repeated key updates its row, a new key adds one, and keys absent
    // from a later list keep theirs.
    void propertiesKeepOneRowPerKey()
    {
        PropertiesWidget form;
        actions::SensorInfo_t laser{QStringLiteral("LASER"), QStringLiteral("激光测距 :"), QStringLiteral("%d mm"), 120};
        actions::SensorInfo_t mic{QStringLiteral("MIC"), QStringLiteral("麦克风 :"), QString(), 12};
        form.setProperties({laser, mic});
        QCOMPARE(form.valueText(QStringLiteral("LASER")), QStringLiteral("120 mm"));
        QCOMPARE(form.valueText(QStringLiteral("MIC")), QStringLiteral("12"));
        laser.value = 80;
        form.setProperties({laser, mic});
        QCOMPARE(form.rowCount(), 2);
        QCOMPARE(form.valueText(QStringLiteral("LASER")), QStringLiteral("80 mm"));
        // An invalid QVariant stands for a value not read yet. It must show as empty text, since
        // putting it through %d could give a believable 0 °.
        actions::SensorInfo_t unknown{QStringLiteral("ACC_X"), QStringLiteral("x"), QStringLiteral("%d °"), QVariant()};
        form.setProperties({unknown});
        // LASER and MIC aren't in this list, yet their rows stay: 2 + 1 = 3.
        QCOMPARE(form.rowCount(), 3);
        QCOMPARE(form.valueText(QStringLiteral("ACC_X")), QString());
    }

    // Column 2 holds the step's angle and column 3 the angle read from the robot. A reading must
    // not touch the stored angle or the dial, nor emit a change, or it would overwrite the step
    // being edited.
    void tablePanelReadBackLeavesStoredAngles()
    {
        ServeGroupWidget panel;
        panel.setData(fullStep(10));
        QSignalSpy values(&panel, &ServeGroupBase::motorValueChange);
        actions::RobotInfo_t info;
        info.positions = {{3, 600}, {5, 512}};
        panel.setRobotInfo(info);
        QCOMPARE(values.count(), 0);
        QCOMPARE(panel.tableWidget_motor->item(2, 2)->text(), QStringLiteral("13.00"));
        QCOMPARE(panel.tableWidget_motor->item(2, 2)->data(Qt::UserRole).toInt(), 1300);
        // Position 512 is the middle and 888 counts span 300 degrees, so 600 gives 88 * 300 / 888
        // = 29.73.
        QCOMPARE(panel.tableWidget_motor->item(2, 3)->text(), QStringLiteral("29.73"));
        QCOMPARE(panel.tableWidget_motor->item(4, 3)->text(), QStringLiteral("0.00"));
        QCOMPARE(panel.m_vDials.at(2)->dialValue(), 1300);
        // Servo 1 isn't in info.positions, so its cell stays empty instead of showing 0.00, which
        // is a real angle.
        QCOMPARE(panel.tableWidget_motor->item(0, 3)->text(), QString());
        panel.clearRobotValues();
        QCOMPARE(panel.tableWidget_motor->item(2, 3)->text(), QString());
    }

    // Rows are found by id - 1, not by place in the list: servo 5 comes first here but goes to row
    // 4. Ids 0 and 25 have no row among the twenty.
    void tablePanelPlacesEntriesById()
    {
        ServeGroupWidget panel;
        panel.setData(stepOf({{5, 12.5}, {2, -30}, {0, 99}, {25, 40}}, false));
        QCOMPARE(panel.tableWidget_motor->item(4, 2)->text(), QStringLiteral("12.50"));
        QCOMPARE(panel.tableWidget_motor->item(1, 2)->text(), QStringLiteral("-30.00"));
        QVERIFY(!panel.lockBoxes.at(4)->isChecked());
        // Row 0 is servo 1, which the step doesn't name; its lock stays on although the entry with
        // id 0 is disabled.
        QVERIFY(panel.lockBoxes.at(0)->isChecked());
        QCOMPARE(panel.m_vDials.at(4)->dialValue(), 1250);
    }

    // No row is picked first, so the buttons act on row 0, as the signal's index and the last
    // table check show.
    void tablePanelButtons()
    {
        ServeGroupWidget panel;
        panel.setData(fullStep(0));
        panel.show();
        QSignalSpy values(&panel, &ServeGroupBase::motorValueChange);
        QTest::mouseClick(panel.btn_max, Qt::LeftButton);
        QCOMPARE(panel.dial->value(), 15000);
        QCOMPARE(panel.lineEdit_Angle->text(), QStringLiteral("150.00"));
        QCOMPARE(values.last().at(0).toInt(), 0);
        QCOMPARE(values.last().at(1).toDouble(), 150.0);
        QTest::mouseClick(panel.btn_min, Qt::LeftButton);
        QCOMPARE(panel.lineEdit_Angle->text(), QStringLiteral("-150.00"));
        // setText alone doesn't commit the angle; the Return key does. 149.5 becomes 14950 on the
        // dial.
        panel.lineEdit_Angle->setText(QStringLiteral("149.5"));
        QTest::keyClick(panel.lineEdit_Angle, Qt::Key_Return);
        QCOMPARE(panel.dial->value(), 14950);
        // One press is worth 100 hundredths. 14950 + 100 would pass 15000, so the dial stays where
        // it is instead of moving to the limit; the reduce button then gives 14850.
        QTest::mouseClick(panel.btn_addAngle, Qt::LeftButton);
        QCOMPARE(panel.dial->value(), 14950);
        QTest::mouseClick(panel.btn_reduceAngle, Qt::LeftButton);
        QCOMPARE(panel.dial->value(), 14850);
        QCOMPARE(panel.tableWidget_motor->item(0, 2)->text(), QStringLiteral("148.50"));
    }

    // A click on the first header section switches all twenty locks together. They start locked,
    // so the first click releases them.
    void tablePanelSelectAll()
    {
        ServeGroupWidget panel;
        panel.show();
        QSignalSpy enables(&panel, &ServeGroupBase::motorEnableChange);
        QHeaderView *header = panel.tableWidget_motor->horizontalHeader();
        // A header receives its mouse events through its viewport, so the point is worked out in
        // viewport coordinates.
        const QPoint lockHeader(header->sectionViewportPosition(0) + 5, header->height() / 2);
        QTest::mousePress(header->viewport(), Qt::LeftButton, {}, lockHeader);
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, lockHeader);
        QCOMPARE(enables.count(), 20);
        QCOMPARE(enables.at(19).at(0).toInt(), 19);
        QVERIFY(!enables.at(0).at(1).toBool());
        QVERIFY(panel.lockedServes().isEmpty());
        panel.lockBoxes.at(3)->click();
        QCOMPARE(enables.last().at(0).toInt(), 3);  // a row index
        // One lock of twenty is on, and a mixed state goes to all locked. Row 3 is reported again
        // although it was locked already: 20 + 1 + 20 = 41.
        QTest::mousePress(header->viewport(), Qt::LeftButton, {}, lockHeader);
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, lockHeader);
        QCOMPARE(enables.count(), 41);
        QVERIFY(enables.last().at(1).toBool());
        QCOMPARE(panel.lockedServes().size(), 20);
    }

    // The dial board takes the width the table leaves. A panel 536 wide gives it 176 pixels; with
    // 60 left it hides instead of squeezing its dials.
    void tablePanelBoard()
    {
        ServeGroupWidget panel;
        panel.resize(340 + 20 + 176, 800);
        panel.show();
        QCOMPARE(panel.scrollArea->width(), 176);
        QCOMPARE(panel.m_vDials.last()->pos(), QPoint(10 + 78, 1054));
        // Taller than the 800-pixel panel, so the lower dials are reached by scrolling.
        QCOMPARE(panel.scrollAreaWidgetContents->height(), 1160);
        panel.resize(340 + 20 + 60, 800);
        QVERIFY(panel.scrollArea->isHidden());
    }

    // Pins the geometry at one size, 880 by 580, because the picture, the marker lines and the
    // edits have to line up with one another.
    void bodyLayout()
    {
        HumanServeGroup group;
        group.resize(880, 580);
        group.show();
        QCOMPARE(group.imageRect(), QRect(40, 40, 800, 499));
        const int spread[] = {48, 102, 156, 259, 313, 367, 421, 475, 529};
        // The rows are 54 pixels apart, except for the 103 between the third and the fourth.
        for (int i = 0; i < 9; ++i)
            QCOMPARE(group.leftMarkers().at(i).lines.first().y1(), spread[i]);
        // The two sides mirror each other around the picture's middle at x = 440: 440 - 26 and 440
        // + 26.
        QCOMPARE(group.leftMarkers().at(0).lines.first().x1(), 414);
        QCOMPARE(group.rightMarkers().at(0).lines.first().x1(), 466);
        QCOMPARE(group.leftMarkers().at(1).lines.first().x1(), 242);
        // An edit is centred on its marker's height, hence 102 - 25 for a height of 50, and
        // touches the line's end: 82 + 160 = 242. Servo 11 mirrors it from 880 - 242 = 638.
        QCOMPARE(group.edit(12)->geometry(), QRect(82, 102 - 25, 160, 50));
        QCOMPARE(group.edit(11)->geometry(), QRect(638, 102 - 25, 160, 50));
    }

    // Steps and readings handed in by the program stay silent; typing in an edit is what reports.
    void bodyShowsWithoutReporting()
    {
        HumanServeGroup group;
        group.resize(880, 580);
        group.show();
        QSignalSpy values(&group, &ServeGroupBase::motorValueChange);
        group.setData(stepOf({{5, 30}, {19, 40}}));
        QCOMPARE(group.edit(5)->value(), 30.0);
        QCOMPARE(values.count(), 0);
        actions::RobotInfo_t info;
        // One position of each kind: 0 for no reading, 5000 for a fault and 512 for the middle,
        // which is 0.00 degrees.
        info.positions = {{5, 0}, {6, 5000}, {7, 512}};
        group.setRobotInfo(info);
        QCOMPARE(values.count(), 0);
        QCOMPARE(group.edit(5)->realValueLabel()->text(), QStringLiteral("--- "));
        QCOMPARE(group.edit(6)->readStatus(), 2);
        QCOMPARE(group.edit(7)->realValueLabel()->text(), QStringLiteral("0.00 "));
        QVERIFY(group.properties()->isVisible());

        // Typing 45 can report 4 on the way, so the last signal is the one checked. Servo 9
        // arrives as index 8.
        group.edit(9)->lineEdit()->selectAll();
        QTest::keyClicks(group.edit(9)->lineEdit(), QStringLiteral("45"));
        QCOMPARE(values.last().at(0).toInt(), 8);
        QCOMPARE(values.last().at(1).toDouble(), 45.0);
    }

    // The first column picks the pattern: 0 for page names, 1 for page numbers, 2 for angles. The
    // rows sit around the limits: page 128 passes and 129 doesn't, -150 passes and -151 doesn't,
    // and a third decimal is refused.
    void cellPatterns_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("name 11 cjk") << 0 << QStringLiteral("一二三四五六七八九十一") << false;
        QTest::newRow("name 21 letters") << 0 << QString(21, QLatin1Char('a')) << false;
        QTest::newRow("name mixed") << 0 << QStringLiteral("walk_2") << true;
        QTest::newRow("name 2 cjk") << 0 << QStringLiteral("行走") << true;
        QTest::newRow("page 129") << 1 << QStringLiteral("129") << false;
        QTest::newRow("page 128") << 1 << QStringLiteral("128") << true;
        QTest::newRow("page 0") << 1 << QStringLiteral("0") << true;
        QTest::newRow("angle -150") << 2 << QStringLiteral("-150") << true;
        QTest::newRow("angle 149.99") << 2 << QStringLiteral("149.99") << true;
        QTest::newRow("angle 0.5") << 2 << QStringLiteral("0.5") << true;
        QTest::newRow("angle 150.5") << 2 << QStringLiteral("150.5") << false;
        QTest::newRow("angle -151") << 2 << QStringLiteral("-151") << false;
        QTest::newRow("angle 1.234") << 2 << QStringLiteral("1.234") << false;
    }
    void cellPatterns()
    {
        QFETCH(int, which);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        // The order here must match the numbers in the "which" column.
        const QRegularExpression patterns[] = {celleditors::pageNamePattern(), celleditors::pageNumberPattern(),
                                               celleditors::anglePattern()};
        // Anchored, the pattern has to cover the whole text; otherwise 150.5 could pass on its 150
        // alone.
        const QRegularExpression whole(QRegularExpression::anchoredPattern(patterns[which].pattern()));
        QCOMPARE(whole.match(text).hasMatch(), accepted);
    }

    // A title too wide for its room goes on two lines at the break that leaves the narrower
    // lines; one without a break, or already on lines of its own, stays as it is.
    void headerTitleBreaks_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("roomOf");  // the room is this text's width; empty: a pixel less than the title's
        QTest::addColumn<QString>("shown");
        QTest::newRow("fits") << QStringLiteral("Exit page") << QStringLiteral("Exit page") << QStringLiteral("Exit page");
        // A break after "Page" would leave "de sortie", which is wider than either line of the
        // break after "de".
        QTest::newRow("narrower lines") << QStringLiteral("Page de sortie") << QString() << QStringLiteral("Page de\nsortie");
        // The apostrophe isn't a place to break, even though "Durée d'" over "exécution" would
        // leave narrower lines.
        QTest::newRow("apostrophe holds") << QStringLiteral("Durée d'exécution") << QString()
                                          << QStringLiteral("Durée\nd'exécution");
        QTest::newRow("between ideographs") << QStringLiteral("执行时间") << QString() << QStringLiteral("执行\n时间");
        // The room is three letters wide, but a word without a break is left whole rather than
        // cut.
        QTest::newRow("no break") << QStringLiteral("Verrou") << QStringLiteral("Ver") << QStringLiteral("Verrou");
        QTest::newRow("own lines") << QStringLiteral("Servo\nID") << QStringLiteral("S") << QStringLiteral("Servo\nID");
    }
    void headerTitleBreaks()
    {
        QFETCH(QString, title);
        QFETCH(QString, roomOf);
        QFETCH(QString, shown);
        // Widths are measured with the font at hand, so the rows need no pixel numbers that would
        // hold for one font alone.
        const QFontMetrics metrics(QApplication::font());
        const int room = roomOf.isEmpty() ? metrics.horizontalAdvance(title) - 1 : metrics.horizontalAdvance(roomOf);
        QCOMPARE(FittedHeaderTitles::fitted(title, metrics, room), shown);
    }

    // The titles refit as the sections change width, and the header takes a line more while one is broken.
    void headerTitlesRefitOnResize()
    {
        QTableWidget table(0, 2);
        table.verticalHeader()->hide();
        QHeaderView *header = table.horizontalHeader();
        // The two stretched sections share the table's inner width, and the vertical header is
        // hidden so that it takes none of it. That lets the test choose a section's width through
        // resize.
        header->setSectionResizeMode(QHeaderView::Stretch);
        header->setHighlightSections(false);
        FittedHeaderTitles::set(&table, {QStringLiteral("Index"), QStringLiteral("Execution time")});
        table.resize(400, 200);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        // A refit may come in a later pass of the event loop, so texts and heights are waited for.
        // The height is noted once the title is whole, as the measure for the checks below.
        QTRY_COMPARE(table.horizontalHeaderItem(1)->text(), QStringLiteral("Execution time"));
        const int oneLine = header->height();
        const QFontMetrics metrics(header->font());
        // Room for "Execution" but not for the whole title.
        const int section = (metrics.horizontalAdvance(QStringLiteral("Execution"))
                             + metrics.horizontalAdvance(QStringLiteral("Execution time")))
                            / 2;
        // Two sections plus the frame on both sides give each section the width just worked out.
        table.resize(2 * section + 2 * table.frameWidth(), 200);
        QTRY_COMPARE(table.horizontalHeaderItem(1)->text(), QStringLiteral("Execution\ntime"));
        QCOMPARE(table.horizontalHeaderItem(0)->text(), QStringLiteral("Index"));
        QTRY_VERIFY(header->height() >= oneLine + metrics.lineSpacing());
        // Going wide again must put the space back in the title and give up the extra line
        // completely.
        table.resize(400, 200);
        QTRY_COMPARE(table.horizontalHeaderItem(1)->text(), QStringLiteral("Execution time"));
        QTRY_COMPARE(header->height(), oneLine);
    }

    // The play button works as a switch: the first click sends true, the second false, and after
    // the pair the tool tip offers to play again.
    void toolBarPlayToggle()
    {
        editactionstoolbar bar;
        bar.resize(900, 34);
        bar.show();
        QCOMPARE(bar.moreButton()->x(), 900 - 78);
        QVERIFY(!bar.playButton()->isEnabled());
        // The button starts disabled and a disabled button ignores clicks, so the test enables it
        // itself.
        bar.playButton()->setEnabled(true);
        QSignalSpy spy(&bar, &editactionstoolbar::runOnlineSignal);
        QTest::mouseClick(bar.playButton(), Qt::LeftButton);
        QTest::mouseClick(bar.playButton(), Qt::LeftButton);
        QCOMPARE(spy.count(), 2);
        QVERIFY(spy.at(0).at(0).toBool());
        QVERIFY(!spy.at(1).at(0).toBool());
        QCOMPARE(bar.playButton()->toolTip(), QStringLiteral("播放"));
        // The button keeps its 78 pixels from the right edge when the bar changes width.
        bar.resize(600, 34);
        QCOMPARE(bar.moreButton()->x(), 600 - 78);
    }
};

QTEST_MAIN(TestPanels)
#include "tst_panels.moc"
