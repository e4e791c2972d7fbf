#pragma once

#include "actionmodel.h"

#include <QList>
#include <QObject>

class HumanEditor;
class HumanoidActionTables;
class QEvent;
class QUndoStack;
class ServeGroupBase;
class editActionWindow;

// The edit operations of the humanoid editor: user actions on the tables, the page
// fields and the servo panel become undo commands on the editor, and the editor hands
// the commands' redo and undo back here to change the model, the tables and the servo
// panel.
class HumanoidActionEdits : public QObject
{
    Q_OBJECT
public:
    HumanoidActionEdits(HumanEditor *p_editor, editActionWindow *p_form, HumanoidActionTables &p_tables,
                        actions::ActionModel *p_model, QUndoStack &p_undoStack, ServeGroupBase *p_serveGroup);

    void addPage();
    void deletePage();
    // False when nothing was added (no page selected, or the page is full).
    bool addStep();
    void removeCurrentStep();
    void moveStepUp();
    void moveStepDown();
    void editPageCell(int p_row, int p_col);
    void editStepCell(int p_row, int p_col);
    void setRepeat(int p_value);
    void setRate(double p_value);
    void editServoValue(int p_motor, double p_angleVal);
    // p_motor is the servo table's entry index (controller types other than 20).
    void editServoEnable(int p_motor, bool p_enabled);
    void mirrorStep();
    // Ctrl+C and Ctrl+V on the two tables; true when the key was consumed.
    bool clipboardKey(QObject *p_watched, QEvent *p_event);
    // Back to one default page and an empty undo history, emitting nothing.
    void reset();

    static actions::ActionModel::ActionPage_t defaultPage();
    static actions::ActionModel::ActionStep_t defaultStep();

    void insertPage(int p_page, const actions::ActionModel::ActionPage_t &p_value);
    void removePage(int p_page);
    void updatePage(int p_page, const QVariant &p_value);
    void updatePageProperties(int p_page, int p_porpertyId, const QVariant &p_value);
    void insertStep(int p_page, int p_step, const actions::ActionModel::ActionStep_t &p_value);
    void removeStep(int p_page, int p_step);
    void stepMoveUp(int p_page, int p_step);
    void stepMoveDown(int p_page, int p_step);
    void updateStepProperties(int p_page, int p_step, int p_porpertyId, const QVariant &p_value);
    void setServeValue(int p_page, int p_step, const actions::ActionModel::Serve_t &p_serve);
    void setServeEnable(int p_page, int p_step, int p_serveId, bool p_enable);
    void setAllServeValue(int p_page, int p_step, const actions::ActionModel::ActionStep_t &p_value);
    void setServeRealValue(int p_page, int p_step, const actions::ActionModel::ActionStep_t &p_value,
                           const actions::RobotInfo_t &p_realValue, bool p_hasRealValue);

    // The edits watch both tables' keys.
    bool eventFilter(QObject *p_watched, QEvent *p_event) override;

signals:
    // The model changed under an edit.
    void edited();
    // Robot values were shown beside a step; the model did not change.
    void shown();

private:
    // The servo panel shows the step without reporting the values back as edits.
    void showServes(const actions::ActionModel::ActionStep_t &p_step);

    HumanEditor *m_editor;
    editActionWindow *ui;
    HumanoidActionTables &m_tables;
    actions::ActionModel *m_model;
    QUndoStack &m_undoStack;
    ServeGroupBase *m_serveGroup;
    QList<actions::ActionModel::ActionStep_t> stepClipboard;
    QList<actions::ActionModel::ActionPage_t> pageClipboard;
};
