// The edit operations of the humanoid editor: user actions become undo commands, and
// the commands' redo and undo land in the slots that change the model and the tables.
#include "humaneditor.h"

#include "commonhelper.h"
#include "deletepagecommand.h"
#include "actionchannel.h"
#include "editactionwindow.h"
#include "insertpagecommand.h"
#include "insertstepcommand.h"
#include "removestepcommand.h"
#include "robotlink.h"
#include "serveenablecommand.h"
#include "serveenablewidget.h"
#include "servegroupbase.h"
#include "stepmovedowncommand.h"
#include "stepmoveupcommand.h"
#include "trtext.h"
#include "updatepagecommand.h"
#include "updatepagepropertiescommand.h"
#include "updateservecommand.h"
#include "updatestepcommand.h"

#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QSpinBox>
#include <QTableWidget>
#include <QtDebug>

using actions::ActionModel;

namespace {

// A cell's seconds as milliseconds, rounded, kept to 16 bits as the robot stores them.
int cellMilliseconds(const QString &p_text)
{
    return int(qint16(quint16(qRound(p_text.toFloat() * 1000.0f))));
}

}  // namespace

void HumanEditor::OnAddPage()
{
    m_undoStack.push(new actions::InsertPageCommand(this, ui->tableWidget_page->rowCount(), defaultPage()));
}

void HumanEditor::OnDelPage()
{
    const int pageIndex = currentPage();
    if (pageIndex < 0)
        return;
    m_undoStack.push(new actions::DeletePageCommand(this, pageIndex, *m_model->pages[pageIndex]));
}

void HumanEditor::OnAddAction()
{
    const int pageIndex = currentPage();
    if (pageIndex < 0 || ui->tableWidget_action->rowCount() >= kMaxSteps)
        return;
    ActionModel::ActionPage_t *target = m_model->pages[pageIndex];
    const ActionModel::ActionStep_t added = target->steps.isEmpty() ? defaultStep() : target->steps.last();
    m_undoStack.push(new actions::InsertStepCommand(this, pageIndex, target->steps.size(), added));
    m_servoEnableMap = humanoid::makeEnableMap(true);
    if (target->valuesRead == 0)
        fetchServeValue();
}

void HumanEditor::OnRemoveAction()
{
    const int pageIndex = currentPage();
    const int stepIndex = currentStep();
    if (ui->tableWidget_action->rowCount() == 0 || pageIndex < 0 || stepIndex < 0)
        return;
    m_undoStack.push(new actions::RemoveStepCommand(this, pageIndex, stepIndex,
                                                    m_model->pages[pageIndex]->steps[stepIndex]));
}

void HumanEditor::OnUpAction()
{
    const int pageIndex = currentPage();
    const int row = ui->tableWidget_action->currentRow();
    if (pageIndex < 0 || row < 1 || row >= ui->tableWidget_action->rowCount())
        return;
    m_undoStack.push(new actions::StepMoveUpCommand(this, pageIndex, row));
}

void HumanEditor::OnbtndownAction()
{
    const int pageIndex = currentPage();
    const int row = ui->tableWidget_action->currentRow();
    if (pageIndex < 0 || row < 0 || row >= ui->tableWidget_action->rowCount() - 1)
        return;
    m_undoStack.push(new actions::StepMoveDownCommand(this, pageIndex, row));
}

void HumanEditor::OnPageItemDataChged(int p_row, int p_col)
{
    ActionModel::ActionPage_t *target = page(p_row);
    QTableWidgetItem *item = ui->tableWidget_page->item(p_row, p_col);
    if (!target || !item)
        return;
    QVariant before;
    QVariant after;
    switch (p_col) {
    case 1:
        before = target->name;
        after = item->text();
        break;
    case 2:
        before = target->nextPage;
        after = item->text().toInt();
        break;
    case 3:
        before = target->exitPage;
        after = item->text().toInt();
        break;
    default:
        return;
    }
    if (before == after)
        return;
    m_undoStack.push(new actions::UpdatePagePropertiesCommand(this, p_row, p_col, before, after));
}

void HumanEditor::OnActionItemDataChged(int p_row, int p_col)
{
    const int pageIndex = currentPage();
    ActionModel::ActionStep_t *target = step(pageIndex, p_row);
    QTableWidgetItem *item = ui->tableWidget_action->item(p_row, p_col);
    if (!target || !item || (p_col != 1 && p_col != 2))
        return;
    const int before = p_col == 1 ? target->duration : target->waitTime;
    const int after = cellMilliseconds(item->text());
    if (before == after)
        return;
    m_undoStack.push(new actions::UpdateStepCommand(this, pageIndex, p_row, p_col, before, after));
}

void HumanEditor::OnSpinRepeatChanged(int p_value)
{
    ActionModel::ActionPage_t *target = page(currentPage());
    if (!target)
        return;
    target->repeatTimes = p_value;
    m_shownRepeat = p_value;
    modelChanged();
}

void HumanEditor::OnSpinRateChanged(double p_value)
{
    ActionModel::ActionPage_t *target = page(currentPage());
    if (!target)
        return;
    target->rate = qRound(p_value * 100);
    m_shownRate = p_value;
    modelChanged();
}

void HumanEditor::onMotorValueChange(int p_motor, double p_angleVal)
{
    const int pageIndex = currentPage();
    const int stepIndex = currentStep();
    ActionModel::ActionStep_t *target = step(pageIndex, stepIndex);
    if (!target)
        return;
    // The panels report the servo index; the entry is found by its number.
    ActionModel::Serve_t *serve = serveById(*target, p_motor + 1);
    // The panels repeat values they only show; those are not edits.
    if (!serve || qFuzzyCompare(serve->Value + 1000.0, p_angleVal + 1000.0))
        return;
    ActionModel::Serve_t changed = *serve;
    changed.Value = p_angleVal;
    m_undoStack.push(new actions::UpdateServeCommand(this, pageIndex, stepIndex, *serve, changed));
}

void HumanEditor::onMotorEnableChange(int p_motor, bool p_enabled)
{
    const int pageIndex = currentPage();
    const int stepIndex = currentStep();
    if (CommonHelper::instance()->controllerType() == 20) {
        // p_motor is a servo number here.
        m_servoEnableMap[p_motor] = p_enabled;
        ActionModel::ActionStep_t *taught = step(lastValuesPage, lastValuesStep);
        if (!p_enabled || !taught || p_motor < 1 || p_motor > m_lastServoValues.size())
            return;
        ActionModel::Serve_t *serve = serveById(*taught, p_motor);
        if (!serve)
            return;
        int status = 0;
        serve->Value = double(actions::ActionChannel::positionToAngle(m_lastServoValues[p_motor - 1], status));
        m_serveGroup->setData(*taught);
        modelChanged();
        return;
    }
    ActionModel::ActionStep_t *target = step(pageIndex, stepIndex);
    if (!target)
        return;
    ActionModel::Serve_t *serve = serveById(*target, p_motor + 1);
    // An unchanged servo gets no command: its undo would flip it.
    if (!serve || serve->enabled == p_enabled)
        return;
    m_undoStack.push(new actions::ServeEnableCommand(this, pageIndex, stepIndex, p_motor + 1, p_enabled));
}

void HumanEditor::OnCheckBoxtorque() {}

void HumanEditor::OnCheckBoxUntorque() {}

void HumanEditor::onSwitchingButtonClicked()
{
    const int pageIndex = currentPage();
    const int stepIndex = currentStep();
    ActionModel::ActionStep_t *target = step(pageIndex, stepIndex);
    if (!target)
        return;
    static const int pairs[][2] = {{16, 15}, {14, 13}, {12, 11}, {10, 9}, {8, 7}, {6, 5}, {4, 3}, {2, 1}};
    ActionModel::ActionStep_t mirrored = *target;
    for (const auto &pair : pairs) {
        ActionModel::Serve_t *a = serveById(mirrored, pair[0]);
        ActionModel::Serve_t *b = serveById(mirrored, pair[1]);
        if (!a || !b)
            continue;
        const double value = a->Value;
        const bool enabled = a->enabled;
        a->Value = -b->Value;
        a->enabled = b->enabled;
        b->Value = -value;
        b->enabled = enabled;
    }
    m_undoStack.push(new actions::UpdateStepCommand(this, pageIndex, stepIndex, 3, QVariant::fromValue(*target),
                                                    QVariant::fromValue(mirrored)));
}

bool HumanEditor::eventFilter(QObject *p_watched, QEvent *p_event)
{
    if (p_event->type() != QEvent::KeyPress
        || (p_watched != ui->tableWidget_page && p_watched != ui->tableWidget_action))
        return QWidget::eventFilter(p_watched, p_event);
    auto *key = static_cast<QKeyEvent *>(p_event);
    if (key->modifiers() != Qt::ControlModifier)
        return QWidget::eventFilter(p_watched, p_event);
    const int pageIndex = currentPage();
    if (p_watched == ui->tableWidget_page && pageIndex >= 0) {
        if (key->key() == Qt::Key_C) {
            pageClipboard.clear();
            pageClipboard.append(*m_model->pages[pageIndex]);
            return true;
        }
        if (key->key() == Qt::Key_V && !pageClipboard.isEmpty()) {
            m_undoStack.push(new actions::UpdatePageCommand(this, pageIndex,
                                                            QVariant::fromValue(*m_model->pages[pageIndex]),
                                                            QVariant::fromValue(pageClipboard.first())));
            return true;
        }
    } else if (p_watched == ui->tableWidget_action && pageIndex >= 0) {
        const int stepIndex = currentStep();
        if (stepIndex < 0)
            return QWidget::eventFilter(p_watched, p_event);
        if (key->key() == Qt::Key_C) {
            stepClipboard.clear();
            stepClipboard.append(m_model->pages[pageIndex]->steps[stepIndex]);
            return true;
        }
        if (key->key() == Qt::Key_V && !stepClipboard.isEmpty()
            && ui->tableWidget_action->rowCount() < kMaxSteps) {
            m_undoStack.push(new actions::InsertStepCommand(this, pageIndex, stepIndex + 1, stepClipboard.first()));
            return true;
        }
    }
    return QWidget::eventFilter(p_watched, p_event);
}

void HumanEditor::insertPage(int p_page, const ActionModel::ActionPage_t &p_value)
{
    if (p_page < 0 || p_page > m_model->pages.size())
        return;
    m_model->pages.insert(p_page, new ActionModel::ActionPage_t(p_value));
    setPageCellHandling(false);
    addPageRow(p_page);
    writePageRow(p_page, p_value);
    renumberPages();
    setPageCellHandling(true);
    ui->tableWidget_page->setCurrentCell(p_page, 0);
    modelChanged();
}

void HumanEditor::removePage(int p_page)
{
    if (!page(p_page))
        return;
    setPageCellHandling(false);
    delete m_model->pages.takeAt(p_page);
    ui->tableWidget_page->removeRow(p_page);
    const int rows = ui->tableWidget_page->rowCount();
    if (rows > 0)
        ui->tableWidget_page->setCurrentCell(qMin(p_page, rows - 1), 0);
    renumberPages();
    setPageCellHandling(true);
    modelChanged();
}

void HumanEditor::updatePage(int p_page, const QVariant &p_value)
{
    ActionModel::ActionPage_t *target = page(p_page);
    if (!target)
        return;
    setPageCellHandling(false);
    *target = p_value.canConvert<ActionModel::ActionPage_t>() ? p_value.value<ActionModel::ActionPage_t>()
                                                              : defaultPage();
    writePageRow(p_page, *target);
    setPageCellHandling(true);
    if (ui->tableWidget_page->currentRow() == p_page)
        showPage(*target);
    else
        selectPage(p_page);
    modelChanged();
}

void HumanEditor::updatePageProperties(int p_page, int p_porpertyId, const QVariant &p_value)
{
    ActionModel::ActionPage_t *target = page(p_page);
    if (!target)
        return;
    selectPage(p_page);
    setPageCellHandling(false);
    switch (p_porpertyId) {
    case 1:
        target->name = p_value.toString();
        break;
    case 2:
        target->nextPage = p_value.toInt();
        break;
    case 3:
        target->exitPage = p_value.toInt();
        break;
    case 4:
        if (target->rate != p_value.toInt()) {
            target->rate = p_value.toInt();
            showRepeatAndRate(*target);
        }
        break;
    case 5:
        if (target->repeatTimes != p_value.toInt()) {
            target->repeatTimes = p_value.toInt();
            showRepeatAndRate(*target);
        }
        break;
    default:
        break;
    }
    writePageRow(p_page, *target);
    setPageCellHandling(true);
    modelChanged();
}

void HumanEditor::insertStep(int p_page, int p_step, const ActionModel::ActionStep_t &p_value)
{
    ActionModel::ActionPage_t *target = page(p_page);
    if (!target || p_step < 0 || p_step > target->steps.size())
        return;
    selectPage(p_page);
    m_serveGroup->setEnabled(true);
    ui->serveEnableWidget->setEnabled(true);
    target->steps.insert(p_step, p_value);
    setStepCellHandling(false);
    ui->tableWidget_action->insertRow(p_step);
    fillStepRow(p_step, p_value, true);
    renumberSteps();
    setStepCellHandling(true);
    ui->tableWidget_action->setCurrentCell(p_step, 0);
    modelChanged();
}

void HumanEditor::removeStep(int p_page, int p_step)
{
    ActionModel::ActionPage_t *target = page(p_page);
    if (!target || p_step < 0 || p_step >= target->steps.size())
        return;
    selectPage(p_page);
    setStepCellHandling(false);
    target->steps.removeAt(p_step);
    ui->tableWidget_action->removeRow(p_step);
    setStepCellHandling(true);
    if (!target->steps.isEmpty()) {
        ui->tableWidget_action->setCurrentCell(qMin(p_step, target->steps.size() - 1), 0);
    } else {
        m_serveGroup->reset();
        target->valuesRead = 0;
    }
    modelChanged();
    renumberSteps();
}

void HumanEditor::stepMoveUp(int p_page, int p_step)
{
    ActionModel::ActionPage_t *target = page(p_page);
    if (!target || p_step <= 0 || p_step >= target->steps.size())
        return;
    selectPage(p_page);
    setStepCellHandling(false);
    QTableWidget *table = ui->tableWidget_action;
    for (int column = 1; column <= 2; ++column) {
        QTableWidgetItem *moving = table->takeItem(p_step, column);
        QTableWidgetItem *other = table->takeItem(p_step - 1, column);
        table->setItem(p_step - 1, column, moving);
        table->setItem(p_step, column, other);
    }
    target->steps.swapItemsAt(p_step, p_step - 1);
    table->setCurrentCell(p_step - 1, 0);
    setStepCellHandling(true);
    modelChanged();
}

void HumanEditor::stepMoveDown(int p_page, int p_step)
{
    ActionModel::ActionPage_t *target = page(p_page);
    if (!target || p_step < 0 || p_step >= target->steps.size() - 1)
        return;
    selectPage(p_page);
    setStepCellHandling(false);
    QTableWidget *table = ui->tableWidget_action;
    for (int column = 1; column <= 2; ++column) {
        QTableWidgetItem *moving = table->takeItem(p_step, column);
        QTableWidgetItem *other = table->takeItem(p_step + 1, column);
        table->setItem(p_step + 1, column, moving);
        table->setItem(p_step, column, other);
    }
    target->steps.swapItemsAt(p_step, p_step + 1);
    table->setCurrentCell(p_step + 1, 0);
    setStepCellHandling(true);
    modelChanged();
}

void HumanEditor::updateStepProperties(int p_page, int p_step, int p_porpertyId, const QVariant &p_value)
{
    ActionModel::ActionStep_t *target = step(p_page, p_step);
    if (!target)
        return;
    selectPage(p_page);
    setStepCellHandling(false);
    if (p_porpertyId == 1 || p_porpertyId == 2) {
        const int ms = p_value.toInt();
        (p_porpertyId == 1 ? target->duration : target->waitTime) = ms;
        QTableWidgetItem *cell = ui->tableWidget_action->item(p_step, p_porpertyId);
        if (cell && cellMilliseconds(cell->text()) != ms)
            cell->setText(QString::asprintf("%.02f", ms / 1000.0));
    } else if (p_porpertyId == 3 && p_value.canConvert<ActionModel::ActionStep_t>()) {
        target->serves = p_value.value<ActionModel::ActionStep_t>().serves;
        m_serveGroup->setData(*target);
    }
    setStepCellHandling(true);
    modelChanged();
}

void HumanEditor::setServeValue(int p_page, int p_step, const ActionModel::Serve_t &p_serve)
{
    ActionModel::ActionStep_t *target = step(p_page, p_step);
    if (!target)
        return;
    setActionLocation(p_page, p_step);
    if (ActionModel::Serve_t *serve = serveById(*target, p_serve.Id))
        *serve = p_serve;
    disconnect(m_serveGroup, &ServeGroupBase::motorValueChange, this, &HumanEditor::onMotorValueChange);
    m_serveGroup->setData(*target);
    connect(m_serveGroup, &ServeGroupBase::motorValueChange, this, &HumanEditor::onMotorValueChange);
    modelChanged();
}

void HumanEditor::setServeEnable(int p_page, int p_step, int p_serveId, bool p_enable)
{
    ActionModel::ActionStep_t *target = step(p_page, p_step);
    if (!target)
        return;
    setActionLocation(p_page, p_step);
    if (ActionModel::Serve_t *serve = serveById(*target, p_serveId))
        serve->enabled = p_enable;
    disconnect(m_serveGroup, &ServeGroupBase::motorValueChange, this, &HumanEditor::onMotorValueChange);
    m_serveGroup->setData(*target);
    connect(m_serveGroup, &ServeGroupBase::motorValueChange, this, &HumanEditor::onMotorValueChange);
    modelChanged();
}

void HumanEditor::setServeRealValue(int p_page, int p_step, const ActionModel::ActionStep_t &p_value,
                                    const actions::RobotInfo_t &p_realValue, bool p_hasRealValue)
{
    ActionModel::ActionStep_t *target = step(p_page, p_step);
    if (!target)
        return;
    setActionLocation(p_page, p_step);
    if (p_hasRealValue) {
        // What the robot reports is shown, not stored: the step stays as edited.
        m_serveGroup->setRobotInfo(p_realValue);
        emit dataChanged();
        return;
    }
    *target = p_value;
    disconnect(m_serveGroup, &ServeGroupBase::motorValueChange, this, &HumanEditor::onMotorValueChange);
    m_serveGroup->setData(p_value);
    connect(m_serveGroup, &ServeGroupBase::motorValueChange, this, &HumanEditor::onMotorValueChange);
    modelChanged();
}

void HumanEditor::setAllServeValue(int p_page, int p_step, const ActionModel::ActionStep_t &p_value)
{
    ActionModel::ActionStep_t *target = step(p_page, p_step);
    if (!target)
        return;
    *target = p_value;
    setActionLocation(p_page, p_step);
    disconnect(m_serveGroup, &ServeGroupBase::motorValueChange, this, &HumanEditor::onMotorValueChange);
    m_serveGroup->setData(p_value);
    connect(m_serveGroup, &ServeGroupBase::motorValueChange, this, &HumanEditor::onMotorValueChange);
    modelChanged();
}
