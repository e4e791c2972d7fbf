/*
 * Shows one servo's angle in four places (table cell, large dial, text field and a small dial on
 * the board) and keeps them in step. Input from these controls ends in setAngle, which acts on the
 * servo in currentIndex, so a slot that changes servo must set currentIndex first. The number
 * behind each table cell, kept under Qt::UserRole, is what the other controls are compared with or
 * loaded from. setData loads a whole step with the table's change slot disconnected, while
 * setRobotInfo fills only the read-back column. Changes leave as signals that carry a servo index
 * counted from zero.
 */
#include "servegroupwidget.h"

#include "delegate2.h"
#include "duojiwidget.h"
#include "humanoidresources.h"
#include "motortableitem.h"
#include "scrollbarstyle.h"
#include "actionchannel.h"
#include "zwdial.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QtDebug>

namespace {

// Table rows, lock boxes and small dials all come in this number and share one index: index 0 is
// servo 1, index 19 is servo 20.
constexpr int kRows = 20;
// resizeEvent places the small dials 78 pixels apart across and 116 down, which leaves gaps of 30
// and 20 around this size. Change them together.
constexpr int kDialWidth = 48;
constexpr int kDialHeight = 96;

// Turns hundredths into text with two decimals: 1234 gives "12.34" and 5 gives "0.05".
// QString::number ignores the locale, so textCenti can read the result back.
QString angleText(int p_centi)
{
    return QString::number(p_centi / 100.0, 'f', 2);
}

// Rounds instead of truncating, because a float such as 12.34 is not exact and could otherwise
// lose a hundredth. Text that is not a number, such as an empty field, gives 0.
int textCenti(const QString &p_text)
{
    return qRound(p_text.toFloat() * 100);
}

// Texts of the editor's form context.
QString trForm(const char *p_text)
{
    // The context has to match the one in the QT_TRANSLATE_NOOP marks of retranslate, or the
    // lookup falls back to the source text.
    return QCoreApplication::translate("editActionWindow", p_text);
}

}  // namespace

// Creates the controls, fills the table and the dial board, and connects the slots last. The fixed
// positions are starting values, many of which resizeEvent replaces.
ServeGroupWidget::ServeGroupWidget(QWidget *p_parent) : ServeGroupBase(p_parent)
{
    initHumanoidResources();
    groupBox_4 = new QGroupBox(this);
    groupBox_4->setObjectName(QStringLiteral("groupBox_4"));
    // Only the width of 340 lasts. resizeEvent moves the box to the right edge and gives it the
    // panel's full height.
    groupBox_4->setGeometry(990, 34, 340, 781);
    groupBox_4->setStyleSheet(QStringLiteral("QGroupBox#groupBox_4{background-color: rgb(255, 255, 255);border: "
                                             "2px;border-radius: 8px;font: 16px;}QGroupBox#groupBox_4:title{top: "
                                             "10px;}"));
    tableWidget_motor = new QTableWidget(groupBox_4);
    tableWidget_motor->setObjectName(QStringLiteral("tableWidget_motor"));
    tableWidget_motor->setGeometry(10, 40, 315, 371);
    groupBox_5 = new QGroupBox(groupBox_4);
    groupBox_5->setObjectName(QStringLiteral("groupBox_5"));
    groupBox_5->setGeometry(20, 580, 351, 200);
    btn_addAngle = new QPushButton(groupBox_5);
    btn_addAngle->setObjectName(QStringLiteral("btn_addAngle"));
    btn_addAngle->setGeometry(182, 140, 20, 24);
    lineEdit_Angle = new QLineEdit(groupBox_5);
    lineEdit_Angle->setObjectName(QStringLiteral("lineEdit_Angle"));
    lineEdit_Angle->setGeometry(87, 140, 88, 24);
    lineEdit_Angle->setAlignment(Qt::AlignCenter);
    // Two alternatives, each with an optional minus: up to 149.99 with at most two decimals, or
    // exactly 150. So 149.99 passes and 150.01 does not, which matches the limits set by OnBtnMin
    // and OnBtnMax.
    lineEdit_Angle->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^-?((1[0-4][0-9])|(\\d{1,2}))((\\.\\d{1,2})?)|(-?150)$")),
        lineEdit_Angle));
    btn_reduceAngle = new QPushButton(groupBox_5);
    btn_reduceAngle->setObjectName(QStringLiteral("btn_reduceAngle"));
    btn_reduceAngle->setGeometry(60, 140, 20, 24);
    checkBox_torque = new QCheckBox(groupBox_5);
    checkBox_torque->setObjectName(QStringLiteral("checkBox_torque"));
    checkBox_torque->setGeometry(242, 20, 71, 24);
    checkBox_untorque = new QCheckBox(groupBox_5);
    checkBox_untorque->setObjectName(QStringLiteral("checkBox_untorque"));
    checkBox_untorque->setGeometry(242, 44, 71, 24);
    btn_min = new QPushButton(groupBox_5);
    btn_min->setObjectName(QStringLiteral("btn_min"));
    btn_min->setGeometry(242, 80, 56, 24);
    btn_zero = new QPushButton(groupBox_5);
    btn_zero->setObjectName(QStringLiteral("btn_zero"));
    btn_zero->setGeometry(242, 110, 56, 24);
    btn_max = new QPushButton(groupBox_5);
    btn_max->setObjectName(QStringLiteral("btn_max"));
    btn_max->setGeometry(242, 140, 56, 24);
    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setGeometry(680, 40, 161, 641);
    // resizeEvent works out the size of the contents itself, so the scroll area must not stretch
    // them.
    scrollArea->setWidgetResizable(false);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setStyleSheet(QStringLiteral("QScrollArea#scrollArea{background-color: #e2f3f6;border: 2px;"
                                             "border-radius: 8px;font: 16px;}"));
    // Created without a parent because setWidget hands it over to the scroll area.
    scrollAreaWidgetContents = new QWidget;
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(0, 0, 153, 633);
    scrollArea->setWidget(scrollAreaWidgetContents);
    scrollArea->verticalScrollBar()->setStyleSheet(thinScrollBarStyle());
    // The exclusive group makes the two check boxes behave like radio buttons: checking one clears
    // the other.
    buttonGroup = new QButtonGroup(this);
    buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    buttonGroup->addButton(checkBox_torque);
    buttonGroup->addButton(checkBox_untorque);
    buttonGroup->setExclusive(true);
    dial = new ZWDial(groupBox_5);
    dial->setGeometry(58, 0, 132, 132);

    const QString buttonStyle = QStringLiteral(
        "QPushButton{border-image:url(:/button56x24.png);color:white;}"
        "QPushButton:hover{border-image:url(:/button-hover-56x24.png);}"
        "QPushButton:pressed{border-image:url(:/button-pre-56x24.png);}");
    for (QPushButton *button : {btn_min, btn_zero, btn_max})
        button->setStyleSheet(buttonStyle);
    btn_addAngle->setStyleSheet(QStringLiteral(
        "QPushButton{border-image:url(:/action/add_nol_20x24.png);background:transparent;border:none;}"
        "QPushButton:pressed{border-image:url(:/action/add_pre_20x24.png);}"));
    btn_reduceAngle->setStyleSheet(QStringLiteral(
        "QPushButton{border-image:url(:/action/reduce_nol_20x24.png);background:transparent;border:none;}"
        "QPushButton:pressed{border-image:url(:/action/reduce_pre_20x24.png);}"));
    checkBox_torque->setStyleSheet(QStringLiteral(
        "QCheckBox::indicator{width:56px;height:24px;}"
        "QCheckBox::indicator:unchecked{image:url(:/action/torque_nol_56x24);}"
        "QCheckBox::indicator:checked{image:url(:/action/torque_pre_56x24.png);}"
        "QCheckBox::indicator:disabled{image:url(:/action/dakainiuju_btn_dis_56x24.png);}"));
    checkBox_untorque->setStyleSheet(QStringLiteral(
        "QCheckBox::indicator{width:56px;height:24px;}"
        "QCheckBox::indicator:unchecked{image:url(:/action/untorque_nol_56x24);}"
        "QCheckBox::indicator:checked{image:url(:/action/untorque_pre_56x24.png);}"
        "QCheckBox::indicator:disabled{image:url(:/action/guanbiniuju_btn_dis_56x24.png);}"));

    buildTable();
    for (int i = 0; i < kRows; ++i) {
        auto *widget = new duojiWidget(scrollAreaWidgetContents);
        widget->setServoNumber(i + 1);
        widget->resize(kDialWidth, kDialHeight);
        m_vDials.append(widget);
    }
    // Selects the row that matches the initial currentIndex of 0; the highlight on the first small
    // dial agrees with it.
    tableWidget_motor->setCurrentCell(0, 2);
    m_vDials.first()->setHighlighted(true);
    retranslate();

    // Connected only now, so that filling the table, selecting the first row and setting the texts
    // above do not run the slots or emit change signals.
    connect(dial, &QDial::valueChanged, this, &ServeGroupWidget::OnDialValueChanged);
    connect(lineEdit_Angle, &QLineEdit::editingFinished, this, &ServeGroupWidget::OnEditAngle);
    connect(btn_addAngle, &QPushButton::clicked, this, &ServeGroupWidget::OnAddAngle);
    connect(btn_reduceAngle, &QPushButton::clicked, this, &ServeGroupWidget::OnReduceAngle);
    connect(tableWidget_motor, &QTableWidget::currentCellChanged, this, &ServeGroupWidget::OnMotorWidgetSelChged);
    connect(tableWidget_motor, &QTableWidget::cellChanged, this, &ServeGroupWidget::OnMotorItemDataChged);
    connect(tableWidget_motor->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &ServeGroupWidget::OnSelectAll);
    connect(btn_max, &QPushButton::clicked, this, &ServeGroupWidget::OnBtnMax);
    connect(btn_min, &QPushButton::clicked, this, &ServeGroupWidget::OnBtnMin);
    connect(btn_zero, &QPushButton::clicked, this, &ServeGroupWidget::OnBtnZero);
    // clicked is emitted for user clicks but not for setChecked. That lets setEnabled, setData and
    // reset change the boxes without sending torque or lock signals.
    connect(checkBox_torque, &QCheckBox::clicked, this, &ServeGroupBase::enableTorque);
    connect(checkBox_untorque, &QCheckBox::clicked, this, &ServeGroupBase::disableTorque);
    for (QCheckBox *box : qAsConst(lockBoxes))
        connect(box, &QCheckBox::clicked, this, &ServeGroupWidget::OnCheckBoxCheck);
    for (duojiWidget *widget : qAsConst(m_vDials))
        connect(widget, &duojiWidget::duojiValueChanged, this, &ServeGroupWidget::OnDuojiValueChanged);
}

// Gives every row a lock box and items in columns 1 to 3. Other methods use the items of columns 2
// and 3 without a null check, so no row may be left unfilled.
void ServeGroupWidget::buildTable()
{
    QTableWidget *table = tableWidget_motor;
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->verticalScrollBar()->setStyleSheet(thinScrollBarStyle());
    table->setColumnCount(4);
    table->setRowCount(kRows);
    const int widths[] = {40, 88, 90, 100};
    for (int column = 0; column < 4; ++column)
        table->setColumnWidth(column, widths[column]);
    // Whole rows are selected, so every title would always be bold; drawn plain, the lock
    // column's title fits its narrow section.
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView::section{height:48px;border:none;background-color:#666666;color:white;}"
        "QHeaderView::section:first{background-color:#808080;}"
        "QHeaderView::section:middle{background-color:#00afcc;}"
        "QHeaderView::section:last{background-color:#fd7541;}"));
    table->setStyleSheet(QStringLiteral("QTableWidget{border:1px;}QTableWidget::item:selected{background-color:"
                                        "#0098b3;color:white;}QTableWidget::item:selected:!active{background-"
                                        "color:#0098b3;color:white;}"));
    table->setItemDelegateForColumn(2, new delegate2(table));
    const QString lockStyle = QStringLiteral(
        "QCheckBox{spacing:5px;}QCheckBox::indicator{width:14px;height:14px;}"
        "QCheckBox::indicator:unchecked{image:url(:/action/checkbox_nol_14x14.png);}"
        "QCheckBox::indicator:unchecked:pressed{image:url(:/action/checkbox_pre_14x14.png);}"
        "QCheckBox::indicator:checked{image:url(:/action/checkbox_checked_nol_14x14.png);}");
    for (int row = 0; row < kRows; ++row) {
        // A cell widget is stretched to fill its cell. The plain holder takes that stretching, so
        // the box inside can keep its own offset.
        auto *holder = new QWidget(table);
        auto *box = new QCheckBox(holder);
        box->move(13, 8);
        box->setChecked(true);
        box->setStyleSheet(lockStyle);
        // Appended in row order, because OnCheckBoxCheck and lockedServes take the position in
        // this list as the servo index.
        lockBoxes.append(box);
        table->setCellWidget(row, 0, holder);

        auto *id = new QTableWidgetItem(QStringLiteral("ID%1").arg(row + 1));
        id->setTextAlignment(Qt::AlignCenter);
        // Without ItemIsEditable the servo number cannot be typed over; the read-back column below
        // is set up the same way.
        id->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        id->setBackground(QColor(204, 204, 204));
        table->setItem(row, 1, id);

        auto *angle = new motorTableItem(QStringLiteral("0.00"));
        angle->setTextAlignment(Qt::AlignCenter);
        angle->setBackground(QColor(181, 229, 238));
        // The angle as a whole number of hundredths, so that comparisons do not depend on how the
        // text is formatted.
        angle->setData(Qt::UserRole, 0);
        table->setItem(row, 2, angle);

        auto *real = new QTableWidgetItem(QString());
        real->setTextAlignment(Qt::AlignCenter);
        real->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        real->setBackground(QColor(255, 241, 236));
        table->setItem(row, 3, real);
    }
}

// Also puts 0 into the angle field without touching the stored angles, which suits the
// constructor, where they are all zero.
void ServeGroupWidget::retranslate()
{
    // The column titles are looked up in this class's own translation context, the texts below in
    // the form's context through trForm.
    tableWidget_motor->setHorizontalHeaderLabels(
        {tr("锁定"), tr("舵机\nID"), tr("3D机器人\n角度"), tr("实际机器人\n角度")});
    groupBox_4->setTitle(trForm(QT_TRANSLATE_NOOP("editActionWindow", "机器人姿态")));
    groupBox_5->setTitle(QString());
    lineEdit_Angle->setText(QStringLiteral("0"));
    checkBox_torque->setToolTip(trForm(QT_TRANSLATE_NOOP("editActionWindow", "打开扭矩")));
    checkBox_untorque->setToolTip(trForm(QT_TRANSLATE_NOOP("editActionWindow", "关闭扭矩")));
    btn_min->setToolTip(trForm(QT_TRANSLATE_NOOP("editActionWindow", "设置最小值")));
    btn_zero->setToolTip(trForm(QT_TRANSLATE_NOOP("editActionWindow", "设置0")));
    btn_max->setToolTip(trForm(QT_TRANSLATE_NOOP("editActionWindow", "设置最大值")));
    btn_min->setText(trForm(QT_TRANSLATE_NOOP("editActionWindow", "最小")));
    btn_zero->setText(trForm(QT_TRANSLATE_NOOP("editActionWindow", "归零")));
    btn_max->setText(trForm(QT_TRANSLATE_NOOP("editActionWindow", "最大")));
}

// A row outside the table has no item and gives 0.
int ServeGroupWidget::storedAngle(int p_row) const
{
    QTableWidgetItem *item = tableWidget_motor->item(p_row, 2);
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

// The row must exist. While cellChanged is connected, the new text can run OnMotorItemDataChged,
// which parses it and stores the same hundredths before the line below does.
void ServeGroupWidget::writeAngleCell(int p_row, int p_centi)
{
    QTableWidgetItem *item = tableWidget_motor->item(p_row, 2);
    item->setText(angleText(p_centi));
    item->setData(Qt::UserRole, p_centi);
}

void ServeGroupWidget::highlightCurrent()
{
    for (int i = 0; i < m_vDials.size(); ++i)
        m_vDials[i]->setHighlighted(i == currentIndex);
}

// Moves a small dial without treating it as user input. If its signal reached OnDuojiValueChanged,
// that servo would become the current one and setAngle would run again. Other receivers of the
// signal stay connected.
void ServeGroupWidget::setDuojiQuietly(int p_index, int p_centi)
{
    duojiWidget *widget = m_vDials[p_index];
    disconnect(widget, &duojiWidget::duojiValueChanged, this, &ServeGroupWidget::OnDuojiValueChanged);
    widget->setDialValue(p_centi);
    connect(widget, &duojiWidget::duojiValueChanged, this, &ServeGroupWidget::OnDuojiValueChanged);
}

// Applies one angle to the current servo everywhere and then reports it. Updating the dial or the
// cell can call this method again through their slots; the comparisons end that recursion once the
// controls agree.
void ServeGroupWidget::setAngle(int p_centi)
{
    // Compared as numbers, so a typed "12.5" stays as it is when the angle is 1250 and is not
    // rewritten to "12.50" under the user.
    if (textCenti(lineEdit_Angle->text()) != p_centi)
        lineEdit_Angle->setText(angleText(p_centi));
    // A changed dial value runs OnDialValueChanged and so a nested setAngle, which completes the
    // remaining steps before this call goes on.
    if (dial->value() != p_centi)
        dial->setValue(p_centi);
    // With no current row the index is -1: the field and the dial have moved, but there is no
    // servo to store or report.
    if (currentIndex < 0 || currentIndex >= kRows)
        return;
    qDebug() << "tableWidget_motor m_vDials " << currentIndex << p_centi;
    setDuojiQuietly(currentIndex, p_centi);
    highlightCurrent();
    // An edit typed into the table arrives with its number already stored, so this branch is
    // skipped and the user's text is left alone.
    if (storedAngle(currentIndex) != p_centi) {
        qDebug() << "tableWidget_motor " << currentIndex << p_centi;
        writeAngleCell(currentIndex, p_centi);
        // After a small dial was turned, the selection may still be on another row. currentIndex
        // is already set, so OnMotorWidgetSelChged returns at once.
        tableWidget_motor->setCurrentCell(currentIndex, 2);
    }
    // Kept outside the branch above, since a table edit would otherwise go unreported. The value
    // is in degrees, read from the cell: 1234 is sent as 12.34.
    emit motorValueChange(currentIndex, tableWidget_motor->item(currentIndex, 2)->text().toDouble());
}

// Loads a step into the table, then refreshes the other controls from the stored angles and makes
// the first servo current. Rows for which the step has no entry keep their earlier angle and lock
// state; if a number occurs twice, the later entry wins.
void ServeGroupWidget::setData(const actions::ActionModel::ActionStep_t &p_step)
{
    qDebug() << "setData";
    // Each cell written below would otherwise run OnMotorItemDataChged, which passes the value to
    // setAngle and so to the current servo, whichever row it was meant for.
    disconnect(tableWidget_motor, &QTableWidget::cellChanged, this, &ServeGroupWidget::OnMotorItemDataChged);
    // Entries are placed by their servo number, whatever their order; numbers
    // outside the table are left out.
    for (const actions::ActionModel::Serve_t &serve : p_step.serves) {
        const int row = serve.Id - 1;
        if (row < 0 || row >= kRows)
            continue;
        // A value of 12.34 degrees is stored as 1234.
        const int centi = qRound(serve.Value * 100);
        qDebug() << "setData tableWidget_motor->item " << row << centi;
        writeAngleCell(row, centi);
        lockBoxes[row]->setChecked(serve.enabled);
    }
    tableWidget_motor->setCurrentCell(0, 2);
    currentIndex = 0;
    connect(tableWidget_motor, &QTableWidget::cellChanged, this, &ServeGroupWidget::OnMotorItemDataChged);
    for (int i = 0; i < kRows; ++i)
        setDuojiQuietly(i, storedAngle(i));
    highlightCurrent();
    dial->setValue(storedAngle(0));
    // Set directly because the dial emits nothing when it already has this value, and then
    // setAngle would not refresh the field.
    lineEdit_Angle->setText(tableWidget_motor->item(0, 2)->text());
}

void ServeGroupWidget::reset()
{
    for (int row = 0; row < kRows; ++row) {
        tableWidget_motor->item(row, 2)->setText(QStringLiteral("0"));
        tableWidget_motor->item(row, 2)->setData(Qt::UserRole, 0);
        tableWidget_motor->item(row, 3)->setText(QString());
        lockBoxes[row]->setChecked(false);
    }
    for (duojiWidget *widget : qAsConst(m_vDials))
        widget->setDialValue(0);
}

void ServeGroupWidget::setRobotInfo(const actions::RobotInfo_t &p_info)
{
    // Only the read-back column changes: the stored angles are the step's, and
    // nothing here may flow back into the document.
    const QSignalBlocker blockTable(tableWidget_motor);
    // The map is keyed by servo number, so key 5 fills row 4. Servos that are not in it keep their
    // last reading until clearRobotValues runs.
    for (auto it = p_info.positions.cbegin(); it != p_info.positions.cend(); ++it) {
        const int row = it.key() - 1;
        if (row < 0 || row >= kRows)
            continue;
        int status = 0;
        const float angle = actions::ActionChannel::positionToAngle(it.value(), status);
        // The blocker silences only the table widget's own signals. Its model still tells the view
        // to repaint, so the new text appears.
        tableWidget_motor->item(row, 3)->setText(QString::asprintf("%.02f", double(angle)));
    }
}

// Needs no blocker: cellChanged reports column 3 here, and OnMotorItemDataChged ignores every
// column but 2.
void ServeGroupWidget::clearRobotValues()
{
    for (int row = 0; row < kRows; ++row)
        tableWidget_motor->item(row, 3)->setText(QString());
}

// Switches only the buttons and torque boxes listed here; the table, the dials and the angle field
// stay as they are.
void ServeGroupWidget::setEnabled(bool p_on)
{
    // The element type is spelled out because the list mixes push buttons and check boxes, from
    // which no common type is deduced.
    for (QWidget *widget : std::initializer_list<QWidget *>{btn_min, btn_max, checkBox_torque, checkBox_untorque,
                                                            btn_zero, btn_addAngle, btn_reduceAngle})
        widget->setEnabled(p_on);
    // Done for both values of p_on. The exclusive group clears the other box, and enableTorque is
    // not emitted.
    checkBox_torque->setChecked(true);
}

int ServeGroupWidget::currentServe()
{
    return currentIndex;
}

// Returns indices counted from zero in ascending order; the servo number is one higher.
QList<int> ServeGroupWidget::lockedServes()
{
    QList<int> locked;
    for (int i = 0; i < lockBoxes.size(); ++i) {
        if (lockBoxes[i]->isChecked())
            locked.append(i);
    }
    return locked;
}

void ServeGroupWidget::OnDialValueChanged(int p_value)
{
    setAngle(p_value);
}

void ServeGroupWidget::OnEditAngle()
{
    setAngle(textCenti(lineEdit_Angle->text()));
}

// Steps by one degree. A step that would pass the dial's maximum is dropped, not shortened: with a
// maximum of 15000, a dial at 14950 stays there.
void ServeGroupWidget::OnAddAngle()
{
    if (dial->maximum() >= dial->value() + 100)
        setAngle(dial->value() + 100);
}

void ServeGroupWidget::OnReduceAngle()
{
    if (dial->value() - 100 >= dial->minimum())
        setAngle(dial->value() - 100);
}

void ServeGroupWidget::OnBtnMax()
{
    setAngle(15000);
}

void ServeGroupWidget::OnBtnZero()
{
    setAngle(0);
}

void ServeGroupWidget::OnBtnMin()
{
    setAngle(-15000);
}

// Finds the servo by the position of the sending dial in m_vDials. Called without a signal,
// sender() is null, the index is -1 and nothing happens.
void ServeGroupWidget::OnDuojiValueChanged(int p_value)
{
    const int index = m_vDials.indexOf(qobject_cast<duojiWidget *>(sender()));
    if (index < 0)
        return;
    // Must come before setAngle, which would otherwise write the value to the servo that was
    // current until now.
    currentIndex = index;
    setAngle(p_value);
}

// Takes over an angle typed into the table. p_row is used only to read the cell; setAngle then
// works on currentIndex, which is the edited row when the user types.
void ServeGroupWidget::OnMotorItemDataChged(int p_row, int p_col)
{
    if (p_col != 2)
        return;
    QTableWidgetItem *item = tableWidget_motor->item(p_row, 2);
    if (!item)
        return;
    const int centi = qRound(item->text().toDouble() * 100);
    // Storing the number can raise cellChanged once more; the comparison stops the second pass
    // from storing again.
    if (centi != item->data(Qt::UserRole).toInt())
        item->setData(Qt::UserRole, centi);
    setAngle(centi);
}

void ServeGroupWidget::OnMotorWidgetSelChged(int, int, int, int)
{
    const int row = tableWidget_motor->currentRow();
    if (row == currentIndex)
        return;
    // Changed before the dial moves. In the opposite order, the dial's slot would write the new
    // row's angle into the servo that was just left.
    currentIndex = row;
    highlightCurrent();
    if (currentIndex >= 0 && currentIndex < kRows && dial->value() != storedAngle(currentIndex))
        dial->setValue(storedAngle(currentIndex));
}

void ServeGroupWidget::OnCheckBoxCheck()
{
    const int index = lockBoxes.indexOf(qobject_cast<QCheckBox *>(sender()));
    if (index >= 0 && index < tableWidget_motor->rowCount())
        emit motorEnableChange(index, lockBoxes[index]->isChecked());
}

// Pressing the title of the lock column checks all boxes if at least one is unchecked, otherwise
// it clears them all. With 19 of 20 checked, the first press checks the last one and the next
// press clears all 20.
void ServeGroupWidget::OnSelectAll(int p_logicalIndex)
{
    if (p_logicalIndex != 0)
        return;
    bool anyUnchecked = false;
    for (QCheckBox *box : qAsConst(lockBoxes))
        anyUnchecked = anyUnchecked || !box->isChecked();
    for (int i = 0; i < lockBoxes.size(); ++i) {
        lockBoxes[i]->setChecked(anyUnchecked);
        // Emitted by hand because setChecked does not raise clicked. Boxes that already had this
        // state are reported too.
        emit motorEnableChange(i, anyUnchecked);
    }
}

// Lays the panel out from right to left. The steps build on each other: the lower box needs the
// new height of groupBox_4, and the table needs the new position of the lower box.
void ServeGroupWidget::resizeEvent(QResizeEvent *p_event)
{
    ServeGroupBase::resizeEvent(p_event);
    groupBox_4->setGeometry(width() - groupBox_4->width(), 0, groupBox_4->width(), height());
    groupBox_5->move(groupBox_5->x(), groupBox_4->height() - groupBox_5->height() - 10);
    // 66 is the table's top of 40 plus a gap of 26. In a panel 800 high the lower box starts at
    // 590, so the table is 524 high and ends at 564.
    tableWidget_motor->resize(tableWidget_motor->width(), qMin(590, groupBox_5->y() - 66));
    scrollArea->setGeometry(0, 0, width() - groupBox_4->width() - 20, height());
    if (scrollArea->width() <= 67) {
        scrollArea->hide();
        return;
    }
    scrollArea->show();
    // A panel 1000 wide leaves 640 for the board: 620 / 78 gives 7 columns. A narrow board could
    // give 0, and the minimum of 1 prevents a division by zero below.
    const int columns = qMax(1, (scrollArea->width() - 20) / 78);
    for (int i = 0; i < m_vDials.size(); ++i)
        m_vDials[i]->move(10 + (i % columns) * 78, 10 + (i / columns) * 116);
    const duojiWidget *last = m_vDials.last();
    // The last dial decides the scroll height. With 7 columns, index 19 is in the third row at y
    // 242, so the contents are 242 + 96 + 10 = 348 high.
    scrollAreaWidgetContents->resize(scrollArea->width(), last->y() + last->height() + 10);
}
