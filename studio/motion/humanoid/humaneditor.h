#pragma once

#include "actionedittarget.h"
#include "actionmodel.h"

#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QUndoStack>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>

class QSplitter;
class QTimer;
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
// edit is an undo command whose redo and undo call back into the slots below; while
// a controller is linked over HID the robot follows the selected step.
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
    // Replaces the content from an action document. A refused document is shown to
    // the user and its bytes are kept, so that saving before any edit writes them back.
    bool load(const QByteArray &p_bytes);
    void save(QByteArray &p_bytes);
    void clear();
    bool isModified() const { return m_modified; }
    QString errorString() const { return m_errorString; }

    QUndoStack *undoStack() { return &m_undoStack; }
    editActionWindow *form() const { return ui; }
    editactionstoolbar *toolBar() const { return m_toolBar; }
    ServeGroupBase *serveGroup() const { return m_serveGroup; }
    bool playing() const { return isPlaying; }
    const QMap<int, bool> &servoEnableMap() const { return m_servoEnableMap; }
    const QList<int> &lastServoValues() const { return m_lastServoValues; }
    const QList<actions::SensorInfo_t> &sensors() const { return m_sensors; }
    bool syncing() const;
    int pendingCommands() const { return m_commandQueue.size() + (m_inFlight ? 1 : 0); }

    static actions::ActionModel::ActionPage_t defaultPage();
    static actions::ActionModel::ActionStep_t defaultStep();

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
    bool eventFilter(QObject *p_watched, QEvent *p_event) override;
    void closeEvent(QCloseEvent *p_event) override;

private:
    // The page and step a robot command was built for.
    struct ActionPath {
        int page = -1;
        int step = -1;
    };
    // One queued robot command; kind 1 sync, 2 fetch, 3 fault release, 4 fault restore.
    struct Command_t {
        int kind = 0;
        QByteArray payload;
        int spacingMs = 100;
        ActionPath path;
        QList<int> faulty;
    };
    // Where the HID thread posts replies; the editor detaches itself when it goes.
    struct ReplySink {
        QMutex lock;
        QObject *target = nullptr;
    };

    void initTables();
    void connectSignals();
    void resetState();
    void addPageRow(int p_row);
    void writePageRow(int p_row, const actions::ActionModel::ActionPage_t &p_page);
    void fillStepRow(int p_row, const actions::ActionModel::ActionStep_t &p_step, bool p_twoDecimals);
    void renumberPages();
    void renumberSteps();
    void setPageCellHandling(bool p_on);
    void setStepCellHandling(bool p_on);
    void showRepeatAndRate(const actions::ActionModel::ActionPage_t &p_page);
    void modelChanged();

    int currentPage() const;
    int currentStep() const;
    actions::ActionModel::ActionPage_t *page(int p_page) const;
    actions::ActionModel::ActionStep_t *step(int p_page, int p_step) const;
    static actions::ActionModel::Serve_t *serveById(actions::ActionModel::ActionStep_t &p_step, int p_id);
    void selectPage(int p_page);
    void selectStep(int p_step);

    // Robot link.
    void initSensors();
    void enqueueCommand(int p_kind, const QByteArray &p_payload, int p_spacingMs, void *p_context);
    void sendNextCommand();
    void handleReply(Command_t *p_command, const QByteArray &p_reply);
    void dropCommand(Command_t *p_command);
    void syncServeValue(const QMap<int, bool> &p_map);
    void fetchServeValue();
    void OnRecvDataSignal(const QByteArray &p_data, int p_page, int p_step);
    void onReadServeResponse(const QByteArray &p_data, int p_page, int p_step);
    void restoreFaultServes(const QList<int> &p_faulty);
    void stepSelectedOnRobot();
    void sendStepPayload();
    bool hidConnected() const;

    QSplitter *splitter;
    editActionWindow *ui;
    ServeGroupBase *m_serveGroup;
    editactionstoolbar *m_toolBar;
    actions::ActionModel *m_model;
    actions::ActionPlayer *player;
    delegate *m_stepDelegate;
    delegate1 *m_pageDelegate;
    bool isPlaying = false;
    bool m_modified = false;
    // Keeps a refused document's bytes until the first edit.
    actions::ActionDocument *m_document;
    QString m_errorString;
    double m_shownRate = 1.0;
    int m_shownRepeat = 1;
    QTimer *syncTimer;
    QTimer *sendTimer;
    QList<actions::ActionModel::ActionStep_t> stepClipboard;
    QList<actions::ActionModel::ActionPage_t> pageClipboard;
    QUndoStack m_undoStack;
    QElapsedTimer sendClock;
    qint64 lastSendMs = 0;
    QList<actions::SensorInfo_t> m_sensors;

    QList<Command_t *> m_commandQueue;
    Command_t *m_inFlight = nullptr;
    QSet<Command_t *> m_liveCommands;
    std::shared_ptr<ReplySink> m_replySink;
    QList<int> m_lastServoValues;
    int lastValuesPage = -1;
    int lastValuesStep = -1;
    QMap<int, bool> m_servoEnableMap;
};
