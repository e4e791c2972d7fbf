/*
 * Turns user actions into undo commands and carries out the changes those commands ask for. A user
 * action checks the selection, takes the old value from the model and pushes a command; the push
 * runs it, and the editor passes the call back to the index-based methods in the second half.
 * Those change the model, bring the tables and servo panel into line and emit edited(). Table rows
 * and model lists must keep the same order, because a row number serves as the index into both.
 * Cell handling is switched off while cells are rewritten, so that the rewriting is not taken for
 * typing.
 */
#include "humanoidactionedits.h"

#include "deletepagecommand.h"
#include "editactionwindow.h"
#include "humaneditor.h"
#include "humanoidactiontables.h"
#include "insertpagecommand.h"
#include "insertstepcommand.h"
#include "removestepcommand.h"
#include "robotlink.h"
#include "serveenablecommand.h"
#include "serveenablewidget.h"
#include "servegroupbase.h"
#include "stepmovedowncommand.h"
#include "stepmoveupcommand.h"
#include "updatepagecommand.h"
#include "updatepagepropertiescommand.h"
#include "updateservecommand.h"
#include "updatestepcommand.h"

#include <QKeyEvent>
#include <QTableWidget>
#include <QUndoStack>

using actions::ActionModel;

namespace {

// A cell's seconds as milliseconds, rounded, kept to 16 bits as the robot stores them.
int cellMilliseconds(const QString &p_text)
{
    // "1.5" gives 1500, and text that is no number gives 0. The 16 bits are signed, so values
    // above 32.767 seconds wrap: "40" gives 40000, which becomes -25536.
    return int(qint16(quint16(qRound(p_text.toFloat() * 1000.0f))));
}

}  // namespace

// The editor becomes the QObject parent and so deletes this object. The tables and the undo stack
// are held by reference and must exist for as long as edits are made.
HumanoidActionEdits::HumanoidActionEdits(HumanEditor *p_editor, editActionWindow *p_form,
                                         HumanoidActionTables &p_tables, ActionModel *p_model,
                                         QUndoStack &p_undoStack, ServeGroupBase *p_serveGroup)
    : QObject(p_editor), m_editor(p_editor), ui(p_form), m_tables(p_tables), m_model(p_model),
      m_undoStack(p_undoStack), m_serveGroup(p_serveGroup)
{
}

ActionModel::ActionPage_t HumanoidActionEdits::defaultPage()
{
    return ActionModel::ActionPage_t();
}

ActionModel::ActionStep_t HumanoidActionEdits::defaultStep()
{
    ActionModel::ActionStep_t step;
    // Servo edits look entries up by number and drop the edit when none is found, so a new step
    // needs its entries from the start.
    humanoid::fillDefaultServes(step);
    return step;
}

// Works on the model and the widgets directly, since a command pushed here would leave something
// to undo in a fresh document.
void HumanoidActionEdits::reset()
{
    m_model->clear();
    // Old commands address pages and steps by index, and those indexes mean nothing once the pages
    // are gone.
    m_undoStack.clear();
    // The model holds pages by pointer. The page is appended before row 0 is added and selected,
    // so the row has a page behind it.
    m_model->pages.append(new ActionModel::ActionPage_t(defaultPage()));
    m_tables.removeAllRows();
    m_serveGroup->reset();
    ui->serveEnableWidget->clearAll();
    m_tables.addPageRow(0);
    m_tables.setPageCellHandling(true);
    ui->tableWidget_page->setCurrentCell(0, 1);
}

// Returning true keeps a copy or paste key from reaching the table; other events go on to it as
// usual.
bool HumanoidActionEdits::eventFilter(QObject *p_watched, QEvent *p_event)
{
    if (clipboardKey(p_watched, p_event))
        return true;
    return QObject::eventFilter(p_watched, p_event);
}

void HumanoidActionEdits::addPage()
{
    // The row count is the index just past the last page, so the new page goes to the end whatever
    // is selected.
    m_undoStack.push(
        new actions::InsertPageCommand(m_editor, ui->tableWidget_page->rowCount(), defaultPage()));
}

void HumanoidActionEdits::deletePage()
{
    const int pageIndex = m_tables.currentPage();
    if (pageIndex < 0)
        return;
    // The command is given the page's content now, because removePage() deletes the page object
    // when the command runs.
    m_undoStack.push(new actions::DeletePageCommand(m_editor, pageIndex, *m_model->pages[pageIndex]));
}

bool HumanoidActionEdits::addStep()
{
    const int pageIndex = m_tables.currentPage();
    if (pageIndex < 0 || ui->tableWidget_action->rowCount() >= HumanEditor::kMaxSteps)
        return false;
    ActionModel::ActionPage_t *target = m_model->pages[pageIndex];
    // A further step starts as a copy of the last step, not of the selected one, and is added at
    // the end. On a page with three steps, the copy of step index 2 lands at index 3.
    const ActionModel::ActionStep_t added = target->steps.isEmpty() ? defaultStep()
                                                                    : target->steps.last();
    m_undoStack.push(new actions::InsertStepCommand(m_editor, pageIndex, target->steps.size(), added));
    return true;
}

void HumanoidActionEdits::removeCurrentStep()
{
    const int pageIndex = m_tables.currentPage();
    const int stepIndex = m_tables.currentStep();
    // The row count is checked as well as the indexes, so an empty step table never leads to a
    // read from the step list.
    if (ui->tableWidget_action->rowCount() == 0 || pageIndex < 0 || stepIndex < 0)
        return;
    m_undoStack.push(new actions::RemoveStepCommand(m_editor, pageIndex, stepIndex,
                                                    m_model->pages[pageIndex]->steps[stepIndex]));
}

void HumanoidActionEdits::moveStepUp()
{
    const int pageIndex = m_tables.currentPage();
    const int row = ui->tableWidget_action->currentRow();
    // Row 0 has nothing above it. The row is checked against the table here and against the model
    // again in stepMoveUp().
    if (pageIndex < 0 || row < 1 || row >= ui->tableWidget_action->rowCount())
        return;
    m_undoStack.push(new actions::StepMoveUpCommand(m_editor, pageIndex, row));
}

void HumanoidActionEdits::moveStepDown()
{
    const int pageIndex = m_tables.currentPage();
    const int row = ui->tableWidget_action->currentRow();
    // The last row has nothing below it: with three steps, rows 0 and 1 can move and row 2 cannot.
    if (pageIndex < 0 || row < 0 || row >= ui->tableWidget_action->rowCount() - 1)
        return;
    m_undoStack.push(new actions::StepMoveDownCommand(m_editor, pageIndex, row));
}

// When this runs the cell already shows the new text while the model still has the old value, so
// the two together give the before and after of the command. Text that is no number counts as page
// 0 in columns 2 and 3.
void HumanoidActionEdits::editPageCell(int p_row, int p_col)
{
    ActionModel::ActionPage_t *target = m_tables.page(p_row);
    QTableWidgetItem *item = ui->tableWidget_page->item(p_row, p_col);
    if (!target || !item)
        return;
    QVariant before;
    QVariant after;
    // The column number is passed on as the property id, so these cases must match those in
    // updatePageProperties().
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
    // A cell that was opened and left as it was must not add an empty entry to the undo history.
    if (before == after)
        return;
    m_undoStack.push(new actions::UpdatePagePropertiesCommand(m_editor, p_row, p_col, before, after));
}

void HumanoidActionEdits::editStepCell(int p_row, int p_col)
{
    const int pageIndex = m_tables.currentPage();
    ActionModel::ActionStep_t *target = m_tables.step(pageIndex, p_row);
    QTableWidgetItem *item = ui->tableWidget_action->item(p_row, p_col);
    if (!target || !item || (p_col != 1 && p_col != 2))
        return;
    // Both times are compared in milliseconds. With a stored duration of 200, typing "0.25" gives
    // before 200 and after 250; typing "0.2" gives 200 again and no command.
    const int before = p_col == 1 ? target->duration : target->waitTime;
    const int after = cellMilliseconds(item->text());
    if (before == after)
        return;
    m_undoStack.push(new actions::UpdateStepCommand(m_editor, pageIndex, p_row, p_col, before, after));
}

void HumanoidActionEdits::setRepeat(int p_value)
{
    ActionModel::ActionPage_t *target = m_tables.page(m_tables.currentPage());
    if (!target)
        return;
    // The model is written directly, so each change of the field is at once final and edited() is
    // emitted from here, not from a command's redo.
    target->repeatTimes = p_value;
    m_tables.setShownRepeat(p_value);
    emit edited();
}

void HumanoidActionEdits::setRate(double p_value)
{
    ActionModel::ActionPage_t *target = m_tables.page(m_tables.currentPage());
    if (!target)
        return;
    // The rate is stored in hundredths: 1.25 becomes 125. Rounding matters because 1.15 * 100
    // comes out just under 115 in floating point and would be cut to 114.
    target->rate = qRound(p_value * 100);
    m_tables.setShownRate(p_value);
    emit edited();
}

// The offset of 1000 is there because qFuzzyCompare works relative to the size of its operands and
// is of no use near 0. With it, angles that differ by less than about 0.000000001 count as equal,
// while 0 against 0.0001 is an edit.
void HumanoidActionEdits::editServoValue(int p_motor, double p_angleVal)
{
    const int pageIndex = m_tables.currentPage();
    const int stepIndex = m_tables.currentStep();
    ActionModel::ActionStep_t *target = m_tables.step(pageIndex, stepIndex);
    if (!target)
        return;
    // The panels report the servo index; the entry is found by its number.
    ActionModel::Serve_t *serve = HumanoidActionTables::serveById(*target, p_motor + 1);
    // The panels repeat values they only show; those are not edits.
    if (!serve || qFuzzyCompare(serve->Value + 1000.0, p_angleVal + 1000.0))
        return;
    // Only the value differs in the copy; number and enabled state stay. The model entry itself is
    // left alone until the command calls setServeValue().
    ActionModel::Serve_t changed = *serve;
    changed.Value = p_angleVal;
    m_undoStack.push(new actions::UpdateServeCommand(m_editor, pageIndex, stepIndex, *serve, changed));
}

void HumanoidActionEdits::editServoEnable(int p_motor, bool p_enabled)
{
    const int pageIndex = m_tables.currentPage();
    const int stepIndex = m_tables.currentStep();
    ActionModel::ActionStep_t *target = m_tables.step(pageIndex, stepIndex);
    if (!target)
        return;
    ActionModel::Serve_t *serve = HumanoidActionTables::serveById(*target, p_motor + 1);
    // An unchanged servo gets no command: its undo would flip it.
    if (!serve || serve->enabled == p_enabled)
        return;
    // The command carries the servo number, so entry index 0 is sent as 1, which is what
    // setServeEnable() looks up.
    m_undoStack.push(new actions::ServeEnableCommand(m_editor, pageIndex, stepIndex, p_motor + 1, p_enabled));
}

// Swaps the two servos of each pair and reverses the sign of both angles; the enabled states are
// swapped as they are. With servo 2 at -10 and servo 1 at 30, servo 2 ends at -30 and servo 1 at
// 10. Mirroring twice gives the first pose again, and servos outside the pairs keep their values.
void HumanoidActionEdits::mirrorStep()
{
    const int pageIndex = m_tables.currentPage();
    const int stepIndex = m_tables.currentStep();
    ActionModel::ActionStep_t *target = m_tables.step(pageIndex, stepIndex);
    if (!target)
        return;
    static const int pairs[][2] = {{16, 15}, {14, 13}, {12, 11}, {10, 9}, {8, 7}, {6, 5}, {4, 3}, {2, 1}};
    // The work is done on a copy, so the model's step can still serve as the command's before
    // value.
    ActionModel::ActionStep_t mirrored = *target;
    for (const auto &pair : pairs) {
        ActionModel::Serve_t *a = HumanoidActionTables::serveById(mirrored, pair[0]);
        ActionModel::Serve_t *b = HumanoidActionTables::serveById(mirrored, pair[1]);
        // A pair is swapped as a whole or not at all, so a step that lacks one servo keeps the
        // other unchanged.
        if (!a || !b)
            continue;
        // Both fields of the first servo are saved because the next lines overwrite them before
        // the second servo takes them.
        const double value = a->Value;
        const bool enabled = a->enabled;
        a->Value = -b->Value;
        a->enabled = b->enabled;
        b->Value = -value;
        b->enabled = enabled;
    }
    // Property 3 stands for the servo list as a whole, so one undo takes back the entire
    // mirroring.
    m_undoStack.push(new actions::UpdateStepCommand(m_editor, pageIndex, stepIndex, 3, QVariant::fromValue(*target),
                                                    QVariant::fromValue(mirrored)));
}

bool HumanoidActionEdits::clipboardKey(QObject *p_watched, QEvent *p_event)
{
    if (p_event->type() != QEvent::KeyPress
        || (p_watched != ui->tableWidget_page && p_watched != ui->tableWidget_action))
        return false;
    auto *key = static_cast<QKeyEvent *>(p_event);
    // The modifiers must be Ctrl alone; Ctrl+Shift+C, for example, is left to the table.
    if (key->modifiers() != Qt::ControlModifier)
        return false;
    const int pageIndex = m_tables.currentPage();
    if (p_watched == ui->tableWidget_page && pageIndex >= 0) {
        if (key->key() == Qt::Key_C) {
            // The list is cleared first and so holds at most one page, which is why pasting reads
            // first().
            pageClipboard.clear();
            pageClipboard.append(*m_model->pages[pageIndex]);
            return true;
        }
        if (key->key() == Qt::Key_V && !pageClipboard.isEmpty()) {
            // Pasting a page overwrites the selected page, whereas pasting a step adds a new one.
            // The current content goes along as the value to return to.
            m_undoStack.push(new actions::UpdatePageCommand(m_editor, pageIndex,
                                                            QVariant::fromValue(*m_model->pages[pageIndex]),
                                                            QVariant::fromValue(pageClipboard.first())));
            return true;
        }
    } else if (p_watched == ui->tableWidget_action && pageIndex >= 0) {
        const int stepIndex = m_tables.currentStep();
        // Both step keys need a selected step: copying takes it and pasting goes after it.
        if (stepIndex < 0)
            return false;
        if (key->key() == Qt::Key_C) {
            stepClipboard.clear();
            stepClipboard.append(m_model->pages[pageIndex]->steps[stepIndex]);
            return true;
        }
        // On a full page the paste key is not consumed and falls through to the final return.
        if (key->key() == Qt::Key_V && !stepClipboard.isEmpty()
            && ui->tableWidget_action->rowCount() < HumanEditor::kMaxSteps) {
            // With step 2 selected the copy goes to index 3, and the steps from there on move down
            // by one.
            m_undoStack.push(new actions::InsertStepCommand(m_editor, pageIndex, stepIndex + 1, stepClipboard.first()));
            return true;
        }
    }
    return false;
}

void HumanoidActionEdits::insertPage(int p_page, const ActionModel::ActionPage_t &p_value)
{
    // An index equal to the page count is valid and appends; addPage() relies on this.
    if (p_page < 0 || p_page > m_model->pages.size())
        return;
    m_model->pages.insert(p_page, new ActionModel::ActionPage_t(p_value));
    // Filling the new row changes cells, which must not come back through editPageCell() as
    // further commands.
    m_tables.setPageCellHandling(false);
    m_tables.addPageRow(p_page);
    m_tables.writePageRow(p_page, p_value);
    // The rows after the inserted one have moved down by one and need new numbers.
    m_tables.renumberPages();
    m_tables.setPageCellHandling(true);
    ui->tableWidget_page->setCurrentCell(p_page, 0);
    emit edited();
}

void HumanoidActionEdits::removePage(int p_page)
{
    if (!m_tables.page(p_page))
        return;
    m_tables.setPageCellHandling(false);
    // The model's list holds plain pointers, so taking the page out does not free it. It goes
    // before its row does, so the model is already right if the table changes its selection during
    // the removal.
    delete m_model->pages.takeAt(p_page);
    ui->tableWidget_page->removeRow(p_page);
    const int rows = ui->tableWidget_page->rowCount();
    // The selection stays at the same index or moves to the new last row: removing index 2 of
    // three pages selects index 1. With no page left there is nothing to select.
    if (rows > 0)
        ui->tableWidget_page->setCurrentCell(qMin(p_page, rows - 1), 0);
    m_tables.renumberPages();
    m_tables.setPageCellHandling(true);
    emit edited();
}

void HumanoidActionEdits::updatePage(int p_page, const QVariant &p_value)
{
    ActionModel::ActionPage_t *target = m_tables.page(p_page);
    if (!target)
        return;
    // A value that does not hold a page falls back to the default page, so the target is assigned
    // in either case.
    m_tables.setPageCellHandling(false);
    *target = p_value.canConvert<ActionModel::ActionPage_t>() ? p_value.value<ActionModel::ActionPage_t>()
                                                              : defaultPage();
    m_tables.writePageRow(p_page, *target);
    m_tables.setPageCellHandling(true);
    // Qt reports no change of current cell for a row that is already current, so that page is
    // drawn again directly. Another page is shown by selecting it.
    if (ui->tableWidget_page->currentRow() == p_page)
        m_tables.showPage(*target);
    else
        m_tables.selectPage(p_page);
    emit edited();
}

void HumanoidActionEdits::updatePageProperties(int p_page, int p_porpertyId, const QVariant &p_value)
{
    ActionModel::ActionPage_t *target = m_tables.page(p_page);
    if (!target)
        return;
    // The changed page is brought up first, so an undo made while another page is open shows what
    // it changed.
    m_tables.selectPage(p_page);
    m_tables.setPageCellHandling(false);
    // Ids 1 to 3 are the page table's columns; 4 and 5 are the rate and the repeat count, which
    // have fields of their own. The rate arrives in stored hundredths, so 125 is meant and not
    // 1.25.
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
        // The fields are only drawn again when the number really changes.
        if (target->rate != p_value.toInt()) {
            target->rate = p_value.toInt();
            m_tables.showRepeatAndRate(*target);
        }
        break;
    case 5:
        if (target->repeatTimes != p_value.toInt()) {
            target->repeatTimes = p_value.toInt();
            m_tables.showRepeatAndRate(*target);
        }
        break;
    default:
        break;
    }
    m_tables.writePageRow(p_page, *target);
    m_tables.setPageCellHandling(true);
    emit edited();
}

void HumanoidActionEdits::insertStep(int p_page, int p_step, const ActionModel::ActionStep_t &p_value)
{
    ActionModel::ActionPage_t *target = m_tables.page(p_page);
    // An index equal to the step count is valid and appends; a greater one is ignored.
    if (!target || p_step < 0 || p_step > target->steps.size())
        return;
    // The step table shows one page at a time, so the page has to be selected before a row is
    // inserted, or the row would join another page's steps.
    m_tables.selectPage(p_page);
    m_serveGroup->setEnabled(true);
    ui->serveEnableWidget->setEnabled(true);
    // The step is in the model before its row becomes current, so a lookup for that row finds it.
    target->steps.insert(p_step, p_value);
    m_tables.setStepCellHandling(false);
    ui->tableWidget_action->insertRow(p_step);
    m_tables.fillStepRow(p_step, p_value, true);
    m_tables.renumberSteps();
    m_tables.setStepCellHandling(true);
    ui->tableWidget_action->setCurrentCell(p_step, 0);
    emit edited();
}

void HumanoidActionEdits::removeStep(int p_page, int p_step)
{
    ActionModel::ActionPage_t *target = m_tables.page(p_page);
    if (!target || p_step < 0 || p_step >= target->steps.size())
        return;
    // As with inserting, the row number is only right once this page's steps are the ones on show.
    m_tables.selectPage(p_page);
    m_tables.setStepCellHandling(false);
    target->steps.removeAt(p_step);
    ui->tableWidget_action->removeRow(p_step);
    m_tables.setStepCellHandling(true);
    // The step that moves up into the gap is selected, or the new last one: removing index 3 of
    // four steps selects index 2. When no step is left the servo panel is reset, as it has no step
    // to show.
    if (!target->steps.isEmpty()) {
        ui->tableWidget_action->setCurrentCell(qMin(p_step, target->steps.size() - 1), 0);
    } else {
        m_serveGroup->reset();
        target->valuesRead = 0;
    }
    emit edited();
    m_tables.renumberSteps();
}

void HumanoidActionEdits::stepMoveUp(int p_page, int p_step)
{
    ActionModel::ActionPage_t *target = m_tables.page(p_page);
    if (!target || p_step <= 0 || p_step >= target->steps.size())
        return;
    m_tables.selectPage(p_page);
    m_tables.setStepCellHandling(false);
    QTableWidget *table = ui->tableWidget_action;
    // Only the two time cells change places; column 0 stays with its row. Both items are taken out
    // before either is put back, because setItem() deletes an item it finds in the cell.
    for (int column = 1; column <= 2; ++column) {
        QTableWidgetItem *moving = table->takeItem(p_step, column);
        QTableWidgetItem *other = table->takeItem(p_step - 1, column);
        table->setItem(p_step - 1, column, moving);
        table->setItem(p_step, column, other);
    }
    target->steps.swapItemsAt(p_step, p_step - 1);
    // The selection follows the moved step. It is set after the swap, so the row above already
    // stands for that step in the model.
    table->setCurrentCell(p_step - 1, 0);
    m_tables.setStepCellHandling(true);
    emit edited();
}

void HumanoidActionEdits::stepMoveDown(int p_page, int p_step)
{
    ActionModel::ActionPage_t *target = m_tables.page(p_page);
    // The last step cannot move down; the bound also keeps the row and list index p_step + 1 valid
    // below.
    if (!target || p_step < 0 || p_step >= target->steps.size() - 1)
        return;
    m_tables.selectPage(p_page);
    m_tables.setStepCellHandling(false);
    QTableWidget *table = ui->tableWidget_action;
    // The same exchange as in stepMoveUp(), with the row below: both items leave the table first,
    // so neither is deleted.
    for (int column = 1; column <= 2; ++column) {
        QTableWidgetItem *moving = table->takeItem(p_step, column);
        QTableWidgetItem *other = table->takeItem(p_step + 1, column);
        table->setItem(p_step + 1, column, moving);
        table->setItem(p_step, column, other);
    }
    // The model must end in the same order as the rows, or later edits by row would reach the
    // wrong step.
    target->steps.swapItemsAt(p_step, p_step + 1);
    table->setCurrentCell(p_step + 1, 0);
    m_tables.setStepCellHandling(true);
    emit edited();
}

void HumanoidActionEdits::updateStepProperties(int p_page, int p_step, int p_porpertyId, const QVariant &p_value)
{
    ActionModel::ActionStep_t *target = m_tables.step(p_page, p_step);
    if (!target)
        return;
    m_tables.selectPage(p_page);
    m_tables.setStepCellHandling(false);
    // Ids 1 and 2 are the step table's time columns, with the value in milliseconds.
    if (p_porpertyId == 1 || p_porpertyId == 2) {
        const int ms = p_value.toInt();
        (p_porpertyId == 1 ? target->duration : target->waitTime) = ms;
        QTableWidgetItem *cell = ui->tableWidget_action->item(p_step, p_porpertyId);
        // The text is replaced only if it stands for another time. A typed "0.3" already means 300
        // and stays as typed, while an undo to 200 finds it different and writes "0.20".
        if (cell && cellMilliseconds(cell->text()) != ms)
            cell->setText(QString::asprintf("%.02f", ms / 1000.0));
    } else if (p_porpertyId == 3 && p_value.canConvert<ActionModel::ActionStep_t>()) {
        // Only the servo list is taken from the given step, so its duration and wait time have no
        // effect here.
        target->serves = p_value.value<ActionModel::ActionStep_t>().serves;
        m_serveGroup->setData(*target);
    }
    m_tables.setStepCellHandling(true);
    emit edited();
}

// Only the value signal is cut off while the panel is filled. The two calls must name the same
// signal and slot and both must run: without the second, later changes on the panel would no
// longer reach the editor.
void HumanoidActionEdits::showServes(const ActionModel::ActionStep_t &p_step)
{
    disconnect(m_serveGroup, &ServeGroupBase::motorValueChange, m_editor, &HumanEditor::onMotorValueChange);
    m_serveGroup->setData(p_step);
    connect(m_serveGroup, &ServeGroupBase::motorValueChange, m_editor, &HumanEditor::onMotorValueChange);
}

void HumanoidActionEdits::setServeValue(int p_page, int p_step, const ActionModel::Serve_t &p_serve)
{
    ActionModel::ActionStep_t *target = m_tables.step(p_page, p_step);
    if (!target)
        return;
    m_tables.setActionLocation(p_page, p_step);
    // The whole entry is replaced, enabled state included. A number the step does not have changes
    // nothing, but the panel is still filled again and edited() still emitted.
    if (ActionModel::Serve_t *serve = HumanoidActionTables::serveById(*target, p_serve.Id))
        *serve = p_serve;
    showServes(*target);
    emit edited();
}

void HumanoidActionEdits::setServeEnable(int p_page, int p_step, int p_serveId, bool p_enable)
{
    ActionModel::ActionStep_t *target = m_tables.step(p_page, p_step);
    if (!target)
        return;
    m_tables.setActionLocation(p_page, p_step);
    // The entry is found by servo number, not by its place in the list.
    if (ActionModel::Serve_t *serve = HumanoidActionTables::serveById(*target, p_serveId))
        serve->enabled = p_enable;
    showServes(*target);
    emit edited();
}

void HumanoidActionEdits::setServeRealValue(int p_page, int p_step, const ActionModel::ActionStep_t &p_value,
                                            const actions::RobotInfo_t &p_realValue, bool p_hasRealValue)
{
    ActionModel::ActionStep_t *target = m_tables.step(p_page, p_step);
    if (!target)
        return;
    // The step is made the current one first, so the values that follow appear beside the step
    // they belong to.
    m_tables.setActionLocation(p_page, p_step);
    if (p_hasRealValue) {
        // What the robot reports is shown, not stored: the step stays as edited.
        m_serveGroup->setRobotInfo(p_realValue);
        emit shown();
        return;
    }
    *target = p_value;
    showServes(p_value);
    emit edited();
}

void HumanoidActionEdits::setAllServeValue(int p_page, int p_step, const ActionModel::ActionStep_t &p_value)
{
    ActionModel::ActionStep_t *target = m_tables.step(p_page, p_step);
    if (!target)
        return;
    *target = p_value;
    // The step is stored before the selection moves, so anything drawn because of the move reads
    // the new values. Unlike property 3 of updateStepProperties(), this replaces the times as well
    // as the servos.
    m_tables.setActionLocation(p_page, p_step);
    showServes(p_value);
    emit edited();
}
