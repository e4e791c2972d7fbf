/*
 * Sends servo commands to the robot one at a time and turns the replies into shown values or model
 * changes. A command goes from enqueueCommand through the queue to m_inFlight, waits for the send
 * timer and leaves in sendTimerFired; its reply is posted as an event to the editor, comes back
 * through takeReply and lets the next command go. Sync and fetch commands remember the page and
 * step they were built for, and their replies count only while that step is still selected. Step
 * payloads and the download prelude go straight to the device, outside this queue.
 */
#include "humanoidrobotlink.h"

#include "actionchannel.h"
#include "commonhelper.h"
#include "editactionwindow.h"
#include "hidcommuncation.h"
#include "humaneditor.h"
#include "humanoidactiontables.h"
#include "protocol.h"
#include "robotlink.h"
#include "serveenablewidget.h"
#include "servegroupbase.h"
#include "setservevaluecommand.h"
#include "tevent.h"

#include <QCoreApplication>
#include <QTableWidget>
#include <QTimer>
#include <QUndoStack>
#include <QtDebug>

#include <tuple>

using actions::ActionModel;

namespace {

constexpr int kSpacingMs = 100;

// The kind decides what enqueueCommand reads from its context and where handleReply sends the
// answer. The answer to FaultRelease queues FaultRestore, which carries no context and ends the
// chain.
enum Kind { SyncCommand = 1, FetchCommand = 2, FaultRelease = 3, FaultRestore = 4 };

using ReplyValue = std::tuple<QByteArray, void *>;

}  // namespace

HumanoidRobotLink::HumanoidRobotLink(HumanEditor *p_editor, editActionWindow *p_form, HumanoidActionTables &p_tables,
                                     ActionModel *p_model, QUndoStack &p_undoStack, ServeGroupBase *p_serveGroup)
    : QObject(p_editor), m_editor(p_editor), ui(p_form), m_tables(p_tables), m_model(p_model),
      m_undoStack(p_undoStack), m_serveGroup(p_serveGroup)
{
    // lastSendMs starts at 0 on this clock, so the first command is spaced from here as well:
    // queued after 30 ms, it waits another 70.
    sendClock.start();
    m_replySink = std::make_shared<ReplySink>();
    m_replySink->target = p_editor;
    sendTimer = new QTimer(this);
    sendTimer->setSingleShot(true);
    // Commands go at least the spacing apart: a coarse timer may fire up to 5 % early.
    sendTimer->setTimerType(Qt::PreciseTimer);
    connect(sendTimer, &QTimer::timeout, p_editor, &HumanEditor::onTimeout);
    syncTimer = new QTimer(this);
    syncTimer->setInterval(500);
    connect(syncTimer, &QTimer::timeout, p_editor, &HumanEditor::onSyncTimeout);
    m_sensors = humanoid::initialSensors();
}

// Clearing the target under the lock means that a callback has either posted already or will find
// null and post nothing. m_liveCommands holds queued, sent and abandoned commands alike, so
// deleting its content frees them all.
HumanoidRobotLink::~HumanoidRobotLink()
{
    {
        QMutexLocker locker(&m_replySink->lock);
        m_replySink->target = nullptr;
    }
    qDeleteAll(m_liveCommands);
}

bool HumanoidRobotLink::hidConnected() const
{
    hidCommuncation *hid = hidCommuncation::instance();
    return hid && hid->isConnected();
}

bool HumanoidRobotLink::syncing() const
{
    return syncTimer->isActive();
}

// p_context must point to an ActionPath for a sync or fetch and to a QList<int> for a fault
// release; the casts do not check this. The content is copied into the command, which is why
// callers may pass the address of a local variable.
void HumanoidRobotLink::enqueueCommand(int p_kind, const QByteArray &p_payload, int p_spacingMs, void *p_context)
{
    auto *command = new Command_t;
    command->kind = p_kind;
    command->payload = p_payload;
    command->spacingMs = p_spacingMs;
    if (p_context && (p_kind == SyncCommand || p_kind == FetchCommand))
        command->path = *static_cast<ActionPath *>(p_context);
    else if (p_context && p_kind == FaultRelease)
        command->faulty = *static_cast<QList<int> *>(p_context);
    // Registered until dropCommand, so that takeReply can tell a valid pointer from one already
    // freed.
    m_liveCommands.insert(command);
    m_commandQueue.append(command);
    sendNextCommand();
}

// Takes the next command if none is in flight. The command counts as in flight from here on,
// including its wait for the timer, so calling this again meanwhile changes nothing.
void HumanoidRobotLink::sendNextCommand()
{
    if (m_commandQueue.isEmpty() || m_inFlight)
        return;
    m_inFlight = m_commandQueue.takeFirst();
    // With the last send at 1000 and a spacing of 100, a clock of 1040 gives a delay of 60, while
    // 1500 gives -400, which is raised to 0.
    const qint64 delay = qBound<qint64>(0, lastSendMs + m_inFlight->spacingMs - sendClock.elapsed(),
                                        m_inFlight->spacingMs);
    sendTimer->start(int(delay));
}

void HumanoidRobotLink::sendTimerFired()
{
    lastSendMs = sendClock.elapsed();
    if (!m_inFlight || !hidConnected())
        return;
    Command_t *command = m_inFlight;
    // The callback holds a weak pointer to the sink instead of this, because a reply may arrive
    // after the link has been destroyed.
    std::weak_ptr<ReplySink> sink = m_replySink;
    hidCommuncation::instance()->sendCommand(
        reinterpret_cast<const unsigned char *>(command->payload.constData()), command->payload.size(), true,
        [sink](const QByteArray &p_reply, void *p_context) {
            const std::shared_ptr<ReplySink> alive = sink.lock();
            if (!alive)
                return;
            QMutexLocker locker(&alive->lock);
            // Posting while the lock is held keeps the destructor from clearing the target between
            // the check and the post. The event moves the reply from the calling thread to the
            // editor's thread.
            if (alive->target)
                QCoreApplication::postEvent(
                    alive->target, new TEvent<ReplyValue>(HumanEditor::kReplyEvent, ReplyValue(p_reply, p_context)));
        },
        command);
}

// p_event must be the reply event posted by sendTimerFired, as the cast is unchecked. The command
// pointer is only looked up in the set until it is known to be live.
void HumanoidRobotLink::takeReply(QEvent *p_event)
{
    const auto *reply = static_cast<TEvent<ReplyValue> *>(p_event);
    auto *command = static_cast<Command_t *>(std::get<1>(reply->value()));
    // A command freed since (by a new connect) is no longer answered.
    if (m_liveCommands.contains(command))
        handleReply(command, std::get<0>(reply->value()));
}

void HumanoidRobotLink::handleReply(Command_t *p_command, const QByteArray &p_reply)
{
    // A reply can belong to a command that connected() gave up; then a newer command may be in
    // flight and must stay so. Clearing this before the switch lets a handler's own enqueueCommand
    // start at once.
    if (m_inFlight == p_command)
        m_inFlight = nullptr;
    switch (p_command->kind) {
    case SyncCommand:
        OnRecvDataSignal(p_reply, p_command->path.page, p_command->path.step);
        break;
    case FetchCommand:
        onReadServeResponse(p_reply, p_command->path.page, p_command->path.step);
        break;
    case FaultRelease:
        restoreFaultServes(p_command->faulty);
        break;
    default:
        // A fault restore ends here; the queue waits for the next command.
        dropCommand(p_command);
        return;
    }
    sendNextCommand();
    // The command is freed last, since restoreFaultServes reads the faulty list inside it by
    // reference.
    dropCommand(p_command);
}

// The caller must make sure that neither m_inFlight nor a queue that is still in use holds the
// pointer.
void HumanoidRobotLink::dropCommand(Command_t *p_command)
{
    m_liveCommands.remove(p_command);
    delete p_command;
}

// A running sync timer means the link is already up, and the queue is then left as it is.
void HumanoidRobotLink::connected()
{
    if (syncTimer->isActive())
        return;
    // A command still in flight is freed when its reply comes.
    m_inFlight = nullptr;
    for (Command_t *command : qAsConst(m_commandQueue))
        dropCommand(command);
    m_commandQueue.clear();
    syncTimer->start();
}

void HumanoidRobotLink::startSync()
{
    syncTimer->start();
}

void HumanoidRobotLink::stopSync()
{
    syncTimer->stop();
}

void HumanoidRobotLink::syncTick()
{
    if (!hidConnected()) {
        // Stopping the timer also makes syncing() false and lets the next connected() start
        // afresh, as that returns early while the timer runs.
        syncTimer->stop();
        return;
    }
    syncServeValue(m_servoEnableMap);
}

void HumanoidRobotLink::syncSelectedStep()
{
    syncServeValue(m_servoEnableMap);
}

// Queues the selected step's values for the robot, with p_map telling which servos are enabled.
// Without a valid selection, or with an empty payload, nothing is queued.
void HumanoidRobotLink::syncServeValue(const QMap<int, bool> &p_map)
{
    const int pageIndex = m_tables.currentPage();
    const int stepIndex = m_tables.currentStep();
    const ActionModel::ActionStep_t *target = m_tables.step(pageIndex, stepIndex);
    if (!target)
        return;
    // A page whose pose was not yet read from the robot is fetched first instead of being sent.
    // The reply sets valuesRead, and later ticks then sync as usual.
    if (m_model->pages[pageIndex]->valuesRead == 0) {
        fetchServeValue();
        return;
    }
    ActionPath path{pageIndex, stepIndex};
    const QByteArray payload = humanoid::batchServePayload(*target, p_map);
    if (payload.isEmpty())
        return;
    qDebug() << "syncServeValue " << payload.toHex();
    enqueueCommand(SyncCommand, payload, kSpacingMs, &path);
}

// Uses an enable map made with false rather than m_servoEnableMap, and the fetch kind sends the
// reply to onReadServeResponse instead of the display.
void HumanoidRobotLink::fetchServeValue()
{
    const int pageIndex = m_tables.currentPage();
    const int stepIndex = m_tables.currentStep();
    const ActionModel::ActionStep_t *target = m_tables.step(pageIndex, stepIndex);
    if (!target)
        return;
    ActionPath path{pageIndex, stepIndex};
    const QByteArray payload = humanoid::batchServePayload(*target, humanoid::makeEnableMap(false));
    if (payload.isEmpty())
        return;
    qDebug() << "fetchServeValue sendCommand " << payload.toHex();
    enqueueCommand(FetchCommand, payload, kSpacingMs, &path);
}

// Shows a sync reply without changing the model. If the command was built for step 2 and the user
// has moved on to step 3, the reply is dropped.
void HumanoidRobotLink::OnRecvDataSignal(const QByteArray &p_data, int p_page, int p_step)
{
    if (p_data.isEmpty() || p_page != ui->tableWidget_page->currentRow()
        || p_step != ui->tableWidget_action->currentRow() || !m_tables.step(p_page, p_step))
        return;
    qDebug() << "OnRecvDataSignal" << p_page << p_step << p_data.toHex();
    const QList<int> positions = humanoid::readbackPositions(p_data);
    // The page and step are kept with the values so that teachServo later writes to the step they
    // were read for.
    lastValuesPage = p_page;
    lastValuesStep = p_step;
    m_lastServoValues = positions;
    humanoid::updateSensors(p_data, m_sensors);
    actions::RobotInfo_t info;
    info.positions = humanoid::positionsByServo(positions);
    info.sensors = m_sensors;
    m_serveGroup->setRobotInfo(info);
    m_tables.setActionLocation(p_page, p_step);
    emit shown();
}

void HumanoidRobotLink::onReadServeResponse(const QByteArray &p_data, int p_page, int p_step)
{
    if (p_data.isEmpty() || p_page != ui->tableWidget_page->currentRow()
        || p_step != ui->tableWidget_action->currentRow())
        return;
    ActionModel::ActionStep_t *target = m_tables.step(p_page, p_step);
    if (!target)
        return;
    // The mark belongs to the page, not the step, so one answered fetch ends the automatic
    // fetching for all its steps.
    m_model->pages[p_page]->valuesRead = 1;
    const QList<int> positions = humanoid::readbackPositions(p_data);
    qDebug() << "onReadServeResponse" << p_page << p_step << positions;
    // The fetched pose goes into a copy, because the undo command needs the step both before and
    // after.
    ActionModel::ActionStep_t fetched = *target;
    // Each entry takes the position of its own servo number.
    for (ActionModel::Serve_t &serve : fetched.serves) {
        // Servo numbers start at 1 and list indexes at 0: servo 1 takes positions[0]. An entry
        // whose number lies outside the reply keeps its value.
        if (serve.Id < 1 || serve.Id > positions.size())
            continue;
        int status = 0;
        serve.Value = double(actions::ActionChannel::positionToAngle(positions[serve.Id - 1], status));
    }
    // push runs the command's redo at once, so this is where the pose is applied; the stack owns
    // the command from here on.
    m_undoStack.push(new actions::SetServeValueCommand(m_editor, p_page, p_step, *target, fetched));
}

// Treats a last read position above 4095 as a fault. A 5000 at index 4 puts 4 in the list and
// switches servo 5 off in a copy of the enable map. The release goes out first, and its reply
// triggers restoreFaultServes.
void HumanoidRobotLink::solveFaults()
{
    QMap<int, bool> map = m_servoEnableMap;
    QList<int> faulty;
    for (int i = 0; i < m_lastServoValues.size(); ++i) {
        if (m_lastServoValues[i] > 4095) {
            faulty.append(i);
            map[i + 1] = false;
        }
    }
    if (faulty.isEmpty())
        return;
    const QByteArray payload = protocol::makeBatchServoPacket(map, 0, 0, m_lastServoValues);
    enqueueCommand(FaultRelease, payload, kSpacingMs, &faulty);
}

void HumanoidRobotLink::restoreFaultServes(const QList<int> &p_faulty)
{
    QMap<int, bool> map = m_servoEnableMap;
    // The listed servos are switched on whatever m_servoEnableMap says about them; the map itself
    // stays unchanged.
    for (int index : p_faulty)
        map[index + 1] = true;
    enqueueCommand(FaultRestore, protocol::makeBatchServoPacket(map, 0, 0, m_lastServoValues), kSpacingMs,
                   nullptr);
}

// For type 20 nothing is sent here: the enable map and its panel are reset, and the step goes out
// with the sync. Other types get the step directly.
void HumanoidRobotLink::stepSelected()
{
    if (CommonHelper::instance()->controllerType() == 20) {
        m_servoEnableMap = humanoid::makeEnableMap(true);
        ui->serveEnableWidget->setEnables(m_servoEnableMap);
    } else {
        sendStepPayload();
    }
}

void HumanoidRobotLink::stepAdded()
{
    m_servoEnableMap = humanoid::makeEnableMap(true);
    const ActionModel::ActionPage_t *target = m_tables.page(m_tables.currentPage());
    if (target && target->valuesRead == 0)
        fetchServeValue();
}

// Switching a servo off only updates the enable map. Switching it on also stores its last read
// position as the step's angle: servo 5 uses m_lastServoValues[4]. The step is the one the values
// were read for, which need not be the one selected now. The value goes straight into the model
// without an undo command.
void HumanoidRobotLink::teachServo(int p_motor, bool p_enabled)
{
    m_servoEnableMap[p_motor] = p_enabled;
    ActionModel::ActionStep_t *taught = m_tables.step(lastValuesPage, lastValuesStep);
    if (!p_enabled || !taught || p_motor < 1 || p_motor > m_lastServoValues.size())
        return;
    ActionModel::Serve_t *serve = HumanoidActionTables::serveById(*taught, p_motor);
    if (!serve)
        return;
    int status = 0;
    serve->Value = double(actions::ActionChannel::positionToAngle(m_lastServoValues[p_motor - 1], status));
    m_serveGroup->setData(*taught);
    emit edited();
}

// Goes out at once with no reply callback, so neither the command spacing nor m_inFlight applies
// to it.
void HumanoidRobotLink::sendStepPayload()
{
    const ActionModel::ActionStep_t *target = m_tables.step(m_tables.currentPage(), m_tables.currentStep());
    if (!target || !hidConnected())
        return;
    const QByteArray payload = humanoid::stepPayload(*target);
    hidCommuncation::instance()->sendCommand(reinterpret_cast<const unsigned char *>(payload.constData()),
                                             payload.size(), false, nullptr, nullptr);
}

void HumanoidRobotLink::sendDownloadPrelude()
{
    if (hidCommuncation *hid = hidCommuncation::instance()) {
        const QByteArray prelude = humanoid::downloadPrelude();
        hid->sendCommand(reinterpret_cast<const unsigned char *>(prelude.constData()), prelude.size(), false,
                         nullptr, nullptr);
    }
}
