// The edit slots of the humanoid editor hand their work to its edit operations.
#include "humaneditor.h"

#include "commonhelper.h"
#include "humanoidactionedits.h"
#include "humanoidrobotlink.h"

using actions::ActionModel;

// The push made by addPage() runs the command at once, so insertPage() below is entered before
// this slot returns. The same round trip holds for the other slots that build commands.
void HumanEditor::OnAddPage()
{
    m_edits->addPage();
}

void HumanEditor::OnDelPage()
{
    m_edits->deletePage();
}

void HumanEditor::OnAddAction()
{
    // The link hears of a new step only when one was made. With no page selected, or with
    // kMaxSteps steps on the page, addStep() returns false and the link is left alone.
    if (m_edits->addStep())
        m_link->stepAdded();
}

void HumanEditor::OnRemoveAction()
{
    m_edits->removeCurrentStep();
}

void HumanEditor::OnUpAction()
{
    m_edits->moveStepUp();
}

void HumanEditor::OnbtndownAction()
{
    m_edits->moveStepDown();
}

void HumanEditor::OnPageItemDataChged(int p_row, int p_col)
{
    m_edits->editPageCell(p_row, p_col);
}

void HumanEditor::OnActionItemDataChged(int p_row, int p_col)
{
    m_edits->editStepCell(p_row, p_col);
}

// Repeat and rate go straight into the current page, without an undo command.
void HumanEditor::OnSpinRepeatChanged(int p_value)
{
    m_edits->setRepeat(p_value);
}

void HumanEditor::OnSpinRateChanged(double p_value)
{
    m_edits->setRate(p_value);
}

// p_motor counts from 0 here, while the step's entries are looked up by p_motor + 1.
void HumanEditor::onMotorValueChange(int p_motor, double p_angleVal)
{
    m_edits->editServoValue(p_motor, p_angleVal);
}

// For type 20 the toggle goes to the robot link and no enable command is pushed from here. For the
// other types index 0 becomes servo number 1 in the edits.
void HumanEditor::onMotorEnableChange(int p_motor, bool p_enabled)
{
    // Type 20 reports servo numbers from the enable panel, the others entry indexes.
    if (CommonHelper::instance()->controllerType() == 20)
        m_link->teachServo(p_motor, p_enabled);
    else
        m_edits->editServoEnable(p_motor, p_enabled);
}

void HumanEditor::OnCheckBoxtorque() {}

void HumanEditor::OnCheckBoxUntorque() {}

void HumanEditor::onSwitchingButtonClicked()
{
    m_edits->mirrorStep();
}

void HumanEditor::insertPage(int p_page, const ActionModel::ActionPage_t &p_value)
{
    m_edits->insertPage(p_page, p_value);
}

void HumanEditor::removePage(int p_page)
{
    m_edits->removePage(p_page);
}

void HumanEditor::updatePage(int p_page, const QVariant &p_value)
{
    m_edits->updatePage(p_page, p_value);
}

void HumanEditor::updatePageProperties(int p_page, int p_porpertyId, const QVariant &p_value)
{
    m_edits->updatePageProperties(p_page, p_porpertyId, p_value);
}

void HumanEditor::insertStep(int p_page, int p_step, const ActionModel::ActionStep_t &p_value)
{
    m_edits->insertStep(p_page, p_step, p_value);
}

void HumanEditor::removeStep(int p_page, int p_step)
{
    m_edits->removeStep(p_page, p_step);
}

void HumanEditor::stepMoveUp(int p_page, int p_step)
{
    m_edits->stepMoveUp(p_page, p_step);
}

void HumanEditor::stepMoveDown(int p_page, int p_step)
{
    m_edits->stepMoveDown(p_page, p_step);
}

void HumanEditor::updateStepProperties(int p_page, int p_step, int p_porpertyId, const QVariant &p_value)
{
    m_edits->updateStepProperties(p_page, p_step, p_porpertyId, p_value);
}

void HumanEditor::setServeValue(int p_page, int p_step, const ActionModel::Serve_t &p_serve)
{
    m_edits->setServeValue(p_page, p_step, p_serve);
}

// p_serveId is the servo number, already one higher than the panel's entry index, so nothing may
// be added to it here.
void HumanEditor::setServeEnable(int p_page, int p_step, int p_serveId, bool p_enable)
{
    m_edits->setServeEnable(p_page, p_step, p_serveId, p_enable);
}

// This slot is not part of ActionEditTarget, so a step stored through it gets no undo entry.
void HumanEditor::setServeRealValue(int p_page, int p_step, const ActionModel::ActionStep_t &p_value,
                                    const actions::RobotInfo_t &p_realValue, bool p_hasRealValue)
{
    m_edits->setServeRealValue(p_page, p_step, p_value, p_realValue, p_hasRealValue);
}

void HumanEditor::setAllServeValue(int p_page, int p_step, const ActionModel::ActionStep_t &p_value)
{
    m_edits->setAllServeValue(p_page, p_step, p_value);
}
