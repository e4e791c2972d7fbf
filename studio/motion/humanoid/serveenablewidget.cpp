/*
 * Builds a panel of check boxes, one per servo, under a group box for each body part, and reports
 * the user's clicks as motorEnableChange. A click on a servo box updates the group boxes; a click
 * on a group box sets its servos. Both handlers hang on clicked, which setChecked does not raise,
 * so clearAll and setEnables change the display without emitting anything. Two maps tie it
 * together: servo number to box, and group box to its servo boxes.
 */
#include "serveenablewidget.h"

#include "flowlayout.h"
#include "trtext.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

struct BodyGroup {
    const char *key;
    QList<int> servos;
};

// The order here is the display order, both of the groups and of the servos within each. A servo
// number may appear only once, since serveBoxes keeps one box per number.
const QList<BodyGroup> &bodyGroups()
{
    static const QList<BodyGroup> groups = {
        {"k_head", {18, 17}},
        {"k_left_arm", {16, 14, 12}},
        {"k_right_arm", {15, 13, 11}},
        {"k_left_leg", {10, 8, 6, 4, 2}},
        {"k_right_leg", {9, 7, 5, 3, 1}},
    };
    return groups;
}

}  // namespace

ServeEnableWidget::ServeEnableWidget(QWidget *p_parent) : QWidget(p_parent)
{
    auto *box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    rootGroupBox = new QGroupBox(TRText::instance()->text(QStringLiteral("k_serve_enable_setting")), this);
    rootGroupBox->setObjectName(QStringLiteral("rootGroupBox"));
    rootGroupBox->setStyleSheet(QStringLiteral(
        "QGroupBox#rootGroupBox{background-color: rgb(255, 255, 255);border: 2px;border-radius: 8px;font: 16px;"
        "margin-top: 1ex;}QGroupBox#rootGroupBox:title{top: 10px;}"));
    box->addWidget(rootGroupBox);

    auto *inner = new QVBoxLayout(rootGroupBox);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addSpacing(40);
    auto *scroll = new QScrollArea(rootGroupBox);
    scroll->setObjectName(QStringLiteral("ServeEnableWidget_scrolllArea"));
    scroll->setStyleSheet(QStringLiteral("QScrollArea#ServeEnableWidget_scrolllArea{border:none;}"));
    scroll->viewport()->setObjectName(QStringLiteral("ServeEnableWidget_scrolllArea_vp"));
    scroll->viewport()->setStyleSheet(QStringLiteral("QWidget#ServeEnableWidget_scrolllArea_vp{border: none;}"));
    inner->addWidget(scroll);

    m_rootPanel = new QWidget;
    m_rootPanel->setObjectName(QStringLiteral("ServeEnableWidget_m_rootPanel"));
    m_rootPanel->setStyleSheet(QStringLiteral("QWidget#ServeEnableWidget_m_rootPanel{border: none;}"));
    m_rootPanel->setMinimumHeight(345);
    rootPanelLayout = new QVBoxLayout(m_rootPanel);
    // The scroll area takes ownership of the panel. It is not set to resize its widget, so
    // resizeEvent has to size the panel.
    scroll->setWidget(m_rootPanel);

    for (const BodyGroup &group : bodyGroups()) {
        auto *holder = new QWidget(m_rootPanel);
        rootPanelLayout->addWidget(holder);
        auto *holderBox = new QVBoxLayout(holder);
        holderBox->setContentsMargins(4, 4, 4, 4);
        auto *groupCheck = new QCheckBox(TRText::instance()->text(QLatin1String(group.key)), holder);
        groupCheck->move(0, 0);
        holderBox->addWidget(groupCheck);
        connect(groupCheck, &QCheckBox::clicked, this, &ServeEnableWidget::onServeGroupBoxClicked);
        groupBoxes.insert(groupCheck, {});
        m_groupOrder.append(groupCheck);
        auto *servosBox = new QGroupBox(holder);
        // A plain frame round the servo boxes: no room kept for a title it does not have.
        servosBox->setStyleSheet(QStringLiteral("QGroupBox{margin-top:0px;padding:2px;border:1px solid "
                                                "rgb(210,210,210);border-radius:4px;background:transparent;}"));
        holderBox->addWidget(servosBox, 10);
        auto *flow = new FlowLayout(servosBox, 4, -1, -1);
        for (int serve : group.servos) {
            auto *check = new QCheckBox(QString::asprintf("%02.d", serve), servosBox);
            // The servo number travels with the box, so one slot can serve all of them and read it
            // back from the sender.
            check->setProperty("data", serve);
            connect(check, &QCheckBox::clicked, this, &ServeEnableWidget::onCheckBoxClicked);
            groupBoxes[groupCheck].append(check);
            serveBoxes.insert(serve, check);
            flow->addWidget(check);
            // One row of boxes shows whole, however little height the panel leaves.
            servosBox->setMinimumHeight(check->sizeHint().height() + 2 * 4 + 4);
            // The head servos can't be clicked, alone or through their group, but setEnables can
            // still tick them to show their state.
            if (serve == 17 || serve == 18) {
                check->setEnabled(false);
                groupCheck->setEnabled(false);
            }
        }
    }
}

void ServeEnableWidget::clearAll()
{
    for (QCheckBox *box : qAsConst(serveBoxes))
        box->setChecked(false);
}

// Servos absent from the map keep their state, and numbers without a box, such as 19, are skipped.
// The group boxes are brought into line once, after the last change.
void ServeEnableWidget::setEnables(const QMap<int, bool> &p_enables)
{
    for (auto it = p_enables.cbegin(); it != p_enables.cend(); ++it) {
        if (QCheckBox *box = serveBoxes.value(it.key()))
            box->setChecked(it.value());
    }
    syncGroupBoxes();
}

// A group is ticked only when all its servos are: with 16 and 14 on and 12 off, the left arm box
// is cleared.
void ServeEnableWidget::syncGroupBoxes()
{
    for (auto it = groupBoxes.cbegin(); it != groupBoxes.cend(); ++it) {
        bool all = true;
        for (QCheckBox *box : it.value())
            all = all && box->isChecked();
        it.key()->setChecked(all);
    }
}

void ServeEnableWidget::onCheckBoxClicked(bool p_checked)
{
    // Done before the signal, so a listener already finds the group boxes in step.
    syncGroupBoxes();
    if (auto *box = qobject_cast<QCheckBox *>(sender()))
        emit motorEnableChange(box->property("data").toInt(), p_checked);
}

void ServeEnableWidget::onServeGroupBoxClicked(bool p_checked)
{
    auto *group = qobject_cast<QCheckBox *>(sender());
    const QList<QCheckBox *> boxes = groupBoxes.value(group);
    // All boxes are set before the first signal goes out, so a listener never sees a half-changed
    // group. One signal follows per servo, including those already in that state: the left leg
    // sends five, for 10, 8, 6, 4 and 2.
    for (QCheckBox *box : boxes)
        box->setChecked(p_checked);
    for (QCheckBox *box : boxes)
        emit motorEnableChange(box->property("data").toInt(), p_checked);
}

void ServeEnableWidget::resizeEvent(QResizeEvent *p_event)
{
    QWidget::resizeEvent(p_event);
    // The panel's minimum height of 345 still holds: a widget of 600 by 500 gives 590 by 450, but
    // at a height of 300 the panel gets 345 instead of 250 and the area scrolls.
    m_rootPanel->setGeometry(0, 0, width() - 10, height() - 50);
}
