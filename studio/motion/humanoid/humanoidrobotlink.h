#pragma once

#include "actionmodel.h"

#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSet>

#include <memory>

class HumanEditor;
class HumanoidActionTables;
class QEvent;
class QTimer;
class QUndoStack;
class ServeGroupBase;
class editActionWindow;

// The humanoid editor's link to the robot over HID: one queue of commands sent at least
// 100 ms apart, the 500 ms sync of the selected step, the read-back of positions and
// sensors, fetching a pose into new steps, teaching by hand and fault solving.
class HumanoidRobotLink : public QObject
{
    Q_OBJECT
public:
    // Replies are posted to p_editor, which hands them to takeReply; the timers fire its
    // slots and fetched poses are undo commands on it.
    HumanoidRobotLink(HumanEditor *p_editor, editActionWindow *p_form, HumanoidActionTables &p_tables,
                      actions::ActionModel *p_model, QUndoStack &p_undoStack, ServeGroupBase *p_serveGroup);
    ~HumanoidRobotLink() override;

    bool syncing() const;
    // Playback started from the tool bar drives the robot; the link then leaves it alone.
    bool playing() const { return m_playing; }
    void setPlaying(bool p_playing) { m_playing = p_playing; }
    int pendingCommands() const { return m_commandQueue.size() + (m_inFlight ? 1 : 0); }
    const QMap<int, bool> &servoEnableMap() const { return m_servoEnableMap; }
    const QList<int> &lastServoValues() const { return m_lastServoValues; }
    const QList<actions::SensorInfo_t> &sensors() const { return m_sensors; }

    // After the tool bar opened the link: drop what is queued and start syncing.
    void connected();
    void startSync();
    void stopSync();
    void syncTick();
    void syncSelectedStep();
    void sendTimerFired();
    void takeReply(QEvent *p_event);

    // A step was selected while not playing.
    void stepSelected();
    // A step was added to the current page: all servos on, and its pose fetched once.
    void stepAdded();
    // Controller type 20: the servo enable panel switched servo number p_motor.
    void teachServo(int p_motor, bool p_enabled);
    void solveFaults();
    void sendStepPayload();
    void sendDownloadPrelude();

signals:
    // Robot values were shown beside the step; the model did not change.
    void shown();
    // A taught position went into the model.
    void edited();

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
    // Where the HID thread posts replies; the link detaches the target when it goes.
    struct ReplySink {
        QMutex lock;
        QObject *target = nullptr;
    };

    void enqueueCommand(int p_kind, const QByteArray &p_payload, int p_spacingMs, void *p_context);
    void sendNextCommand();
    void handleReply(Command_t *p_command, const QByteArray &p_reply);
    void dropCommand(Command_t *p_command);
    void syncServeValue(const QMap<int, bool> &p_map);
    void fetchServeValue();
    void OnRecvDataSignal(const QByteArray &p_data, int p_page, int p_step);
    void onReadServeResponse(const QByteArray &p_data, int p_page, int p_step);
    void restoreFaultServes(const QList<int> &p_faulty);
    bool hidConnected() const;

    HumanEditor *m_editor;
    editActionWindow *ui;
    HumanoidActionTables &m_tables;
    actions::ActionModel *m_model;
    QUndoStack &m_undoStack;
    ServeGroupBase *m_serveGroup;
    QTimer *syncTimer;
    QTimer *sendTimer;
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
    bool m_playing = false;
};
