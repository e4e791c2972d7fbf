#pragma once

#include "actionedittarget.h"
#include "actionmodel.h"

#include <QUndoStack>
#include <QVariant>
#include <QWidget>

#include <memory>

class HumanoidActionEdits;
class HumanoidActionTables;
class HumanoidRobotLink;
class QSplitter;
class ServeGroupBase;
class editActionWindow;
class editactionstoolbar;
class delegate;
class delegate1;
namespace actions {
class ActionDocument;
class ActionPlayer;
}

Q_DECLARE_METATYPE(actions::ActionModel::ActionPage_t)
Q_DECLARE_METATYPE(actions::ActionModel::ActionStep_t)

// The action editor of the humanoid controllers (types 20, 4 and 14): a page table,
// the step table of the selected page and a servo panel for the selected step. Every
// edit is an undo command whose redo and undo call back into the edit slots below; while
// a controller is linked over HID the robot follows the selected step. The tables, the
// edit operations and the robot link are collaborators the editor holds; its slots hand
// their work to them. The form, the tool bar, the servo group, the undo stack, the edits
// and the link are child objects of the editor; all but the undo stack are built when the
// editor is first shown or given a document, and until then it holds a new editor's page.
class HumanEditor : public QWidget, public actions::ActionEditTarget
{
    Q_OBJECT
public:
    // The event type of an HID reply handed to the editor.
    static constexpr int kReplyEvent = 1120;
    static constexpr int kMaxSteps = 8;

    explicit HumanEditor(QWidget *p_parent = nullptr);
    ~HumanEditor() override;

    actions::ActionModel *model() const { return m_model; }
    void setVisible(bool p_visible) override;
    // Replaces the content from an action document. A refused document is shown to
    // the user and its bytes are kept, so that saving before any edit writes them back.
    bool load(const QByteArray &p_bytes);
    void save(QByteArray &p_bytes);
    void clear();
    bool isModified() const { return m_modified; }

    // Undo command targets.
    void insertPage(int p_page, const actions::ActionModel::ActionPage_t &p_value) override;
    void removePage(int p_page) override;
    void updatePage(int p_page, const QVariant &p_value) override;
    void updatePageProperties(int p_page, int p_porpertyId, const QVariant &p_value) override;
    void insertStep(int p_page, int p_step, const actions::ActionModel::ActionStep_t &p_value) override;
    void removeStep(int p_page, int p_step) override;
    void stepMoveUp(int p_page, int p_step) override;
    void stepMoveDown(int p_page, int p_step) override;
    void updateStepProperties(int p_page, int p_step, int p_porpertyId, const QVariant &p_value) override;
    void setServeValue(int p_page, int p_step, const actions::ActionModel::Serve_t &p_serve) override;
    void setServeEnable(int p_page, int p_step, int p_serveId, bool p_enable) override;
    void setAllServeValue(int p_page, int p_step, const actions::ActionModel::ActionStep_t &p_value) override;

signals:
    void fileNew();
    void fileOpen();
    void fileSave();
    void fileSaveAs();
    void download();
    void dataChanged();

public slots:
    void showPage(const actions::ActionModel::ActionPage_t &p_page);
    void setActionLocation(int p_page, int p_step);
    // A read-back shows the robot's positions beside the step; without one the step takes p_value.
    void setServeRealValue(int p_page, int p_step, const actions::ActionModel::ActionStep_t &p_value,
                           const actions::RobotInfo_t &p_realValue, bool p_hasRealValue);

    // Edit operations.
    void OnAddPage();
    void OnDelPage();
    void OnAddAction();
    void OnRemoveAction();
    void OnUpAction();
    void OnbtndownAction();
    void OnPageItemDataChged(int p_row, int p_col);
    void OnActionItemDataChged(int p_row, int p_col);
    void OnSpinRepeatChanged(int p_value);
    void OnSpinRateChanged(double p_value);
    void onMotorValueChange(int p_motor, double p_angleVal);
    void onMotorEnableChange(int p_motor, bool p_enabled);
    void OnCheckBoxtorque();
    void OnCheckBoxUntorque();
    void onSwitchingButtonClicked();

    void OnPageWidgetSelChged(int p_row, int p_col, int p_prevRow, int p_prevCol);
    void OnActionWidgetSelChged(int p_row, int p_col, int p_prevRow, int p_prevCol);
    void OnRunOnlineSignal(bool p_playing);
    void OnToFlowSignal();
    void onPlayerStoped();
    void onPlayerStepChanged(int p_page, int p_step);
    void onDataChanged();

    // Robot link.
    void onSolveFaultButtonClicked();
    void OndownloadSignal();
    void OnconnectSignal();
    void OndisconnectSignal();
    void OngetmotorSignal();
    void OnsetmotorsSignal();
    void onSyncTimeout();
    void onTimeout();

protected:
    bool event(QEvent *p_event) override;
    void closeEvent(QCloseEvent *p_event) override;
    void showEvent(QShowEvent *p_event) override;

private:
    // Builds the widgets and the collaborators; does nothing once they are built.
    void build();
    void connectSignals();

    QSplitter *splitter = nullptr;
    editActionWindow *ui = nullptr;
    ServeGroupBase *m_serveGroup = nullptr;
    editactionstoolbar *m_toolBar = nullptr;
    actions::ActionModel *m_model;
    actions::ActionPlayer *player = nullptr;
    delegate *m_stepDelegate = nullptr;
    delegate1 *m_pageDelegate = nullptr;
    // The servo panel follows the controller type the editor was made for.
    bool m_humanoid20;
    bool m_modified = false;
    // Keeps a refused document's bytes until the first edit.
    actions::ActionDocument *m_document;
    // A child of the editor, as are the edits and the robot link, where tests find them.
    QUndoStack m_undoStack{this};
    std::unique_ptr<HumanoidActionTables> m_tables;
    HumanoidActionEdits *m_edits = nullptr;
    HumanoidRobotLink *m_link = nullptr;
};
