#pragma once

#include "actionmodel.h"

class HumanEditor;
class QObject;
class editActionWindow;

// The page table, the step table and the page fields of the humanoid editor over the
// editor's action model: their rows, the selected page and step, and the cut of the
// tables' cell-edit handling while the editor writes cells itself.
class HumanoidActionTables
{
public:
    HumanoidActionTables(editActionWindow *p_form, actions::ActionModel *p_model, HumanEditor *p_cellReceiver);

    // Styles, texts and column widths; p_keyFilter watches both tables' keys.
    void setUp(QObject *p_keyFilter);
    void setPageCellHandling(bool p_on);
    void setStepCellHandling(bool p_on);
    // Removes every row of both tables; the page table's cell handling stays cut.
    void removeAllRows();

    void addPageRow(int p_row);
    // Rewrites cells 1 to 3 where their text differs from the page.
    void writePageRow(int p_row, const actions::ActionModel::ActionPage_t &p_page);
    void fillStepRow(int p_row, const actions::ActionModel::ActionStep_t &p_step, bool p_twoDecimals);
    void renumberPages();
    void renumberSteps();

    void showPage(const actions::ActionModel::ActionPage_t &p_page);
    void showRepeatAndRate(const actions::ActionModel::ActionPage_t &p_page);
    // The page fields go back into the page they showed only when the user changed them.
    void keepRepeatAndRate(actions::ActionModel::ActionPage_t &p_page) const;
    void setShownRepeat(int p_value) { m_shownRepeat = p_value; }
    void setShownRate(double p_value) { m_shownRate = p_value; }
    void removeStepRows();

    int currentPage() const;
    int currentStep() const;
    actions::ActionModel::ActionPage_t *page(int p_page) const;
    actions::ActionModel::ActionStep_t *step(int p_page, int p_step) const;
    static actions::ActionModel::Serve_t *serveById(actions::ActionModel::ActionStep_t &p_step, int p_id);
    void selectPage(int p_page);
    void selectStep(int p_step);
    void setActionLocation(int p_page, int p_step);

private:
    editActionWindow *m_form;
    actions::ActionModel *m_model;
    HumanEditor *m_cellReceiver;
    double m_shownRate = 1.0;
    int m_shownRepeat = 1;
};
