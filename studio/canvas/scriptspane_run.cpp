#include "scriptspane.h"

#include "blockargbase.h"
#include "blockids.h"
#include "posttomainthread.h"
#include "chartbar.h"
#include "commonhelper.h"
#include "debugview.h"
#include "monitorpanel.h"
#include "notificationcenter.h"
#include "onlineevents.h"
#include "runcontroller.h"
#include "toolbox.h"
#include "zvblockbase.h"

#include <QPointer>
#include <QWidget>
#include <QtDebug>

namespace {

constexpr int kDebuggerId = 2000;
constexpr int kChartId = 2001;

// Device notifications and the hats whose scripts listen for them.
const QStringList kShakeHats = {QStringLiteral("event_device_shake")};
const QStringList kVolumeHats = {QStringLiteral("event_device_volume")};
const QStringList kLeanHats = {QStringLiteral("event_device_lean"), QStringLiteral("event_device_lean_ex")};

} // namespace

void ScriptsPane::createMonitorPanels()
{
    auto *debugView = new DebugView(this);
    auto *chartBar = new ChartBar(this);
    connect(this, &ScriptsPane::runStatusChanged, chartBar, &ChartBar::onRunStatusChanged);
    const QPointer<ChartBar> bar = chartBar;
    m_toolBox->setChartItemLocator([bar](QWidget *p_view) { return bar ? bar->itemGlobalPos(p_view) : QPoint(); });
    m_debugView = debugView;
    m_chartBar = chartBar;
    debugView->hide();
    m_toolBox->setDebugPanel(debugView, QStringLiteral(":/bug.svg"));
    chartBar->hide();
    m_toolBox->setChartPanel(chartBar, QStringLiteral(":/bar-chart-line.svg"));
}

void ScriptsPane::runScripts()
{
    m_run->run(m_document.program(), CommonHelper::instance()->controllerType());
}

void ScriptsPane::stopRun()
{
    if (m_run)
        m_run->stop();
}

bool ScriptsPane::isRunning() const
{
    return m_run && m_run->isRunning();
}

ScriptRunner *ScriptsPane::runner() const
{
    return m_run ? m_run->runner() : nullptr;
}

ZVBlockBase *ScriptsPane::liveRunBlock(const QString &p_id) const
{
    if (!m_run || !m_run->ran(p_id))
        return nullptr;
    ZVBlockBase *block = ZVBlockBase::blockById(p_id);
    return block && containsBlock(block) ? block : nullptr;
}

bool ScriptsPane::event(QEvent *p_event)
{
    if (p_event->type() == QEvent::Type(online::kShowValueEvent)) {
        const auto &value = static_cast<online::ShowValueEvent *>(p_event)->value();
        if (ZVBlockBase *block = liveRunBlock(std::get<0>(value)); block && m_debugView)
            m_debugView->addValue(block, std::get<1>(value));
        return true;
    }
    if (p_event->type() == QEvent::Type(online::kChartValueEvent)) {
        const auto &value = static_cast<online::ChartValueEvent *>(p_event)->value();
        if (ZVBlockBase *block = liveRunBlock(std::get<0>(value)); block && m_chartBar)
            m_chartBar->addValue(block, std::get<1>(value));
        return true;
    }
    return QGraphicsView::event(p_event);
}

ZVBlockBase *ScriptsPane::scriptUnder(const QStringList &p_opcodes)
{
    for (ZVBlockBase *top : scripts())
        if (p_opcodes.contains(top->opcode()))
            return top;
    return nullptr;
}

void ScriptsPane::onDeviceRotationChanged(float p_x, float p_y, float p_z)
{
    if (!scriptUnder(kLeanHats))
        return;
    notification::Event event(notification::sDeviceLeanEventId);
    event.m_params.insert(QStringLiteral("x"), p_x);
    event.m_params.insert(QStringLiteral("y"), p_y);
    event.m_params.insert(QStringLiteral("z"), p_z);
    notification::NotificationCenter::instance()->post(event);
}

void ScriptsPane::DoVolumChangSignal(float p_f)
{
    if (!scriptUnder(kVolumeHats))
        return;
    notification::Event event(notification::sDeviceVolumeEventId);
    event.m_params.insert(QStringLiteral("value"), p_f);
    notification::NotificationCenter::instance()->post(event);
}

void ScriptsPane::DoShakeSignal()
{
    if (!scriptUnder(kShakeHats))
        return;
    notification::NotificationCenter::instance()->post(notification::Event(notification::sDeviceShakeEventId));
}

void ScriptsPane::setupDebugListener(ZVBlockBase *p_block)
{
    if (!p_block)
        return;
    const int id = blockId(p_block->opcode());
    if (id != kDebuggerId && id != kChartId)
        return;
    if (id == kDebuggerId)
        qDebug() << "setupDebugListener ==== " << p_block;
    MonitorPanel *panel = id == kDebuggerId ? m_debugView : m_chartBar;
    int &counter = id == kDebuggerId ? m_debugKeyCounter : m_chartNameCounter;
    if (!panel || panel->contains(p_block))
        return;

    BlockArgBase *first = p_block->argAt(0);
    QString name = first ? first->value().toString() : QString();
    if (panel->hasName(name, p_block)) {
        do
            name = QString::number(++counter);
        while (panel->hasName(name, p_block));
        p_block->setArgValue(0, name);
    }
    panel->setItemName(p_block, name);

    if (!panel->wasShown()) {
        panel->showFirstTime();
        if (QWidget *widget = panel->widget())
            widget->move(m_toolBox->panelPosition(widget));
    }
    disconnect(p_block, &ZVBlockBase::blockDestroyed, this, &ScriptsPane::onBlockDestroyed);
    connect(p_block, &ZVBlockBase::blockDestroyed, this, &ScriptsPane::onBlockDestroyed);
    disconnect(p_block, &ZVBlockBase::argChanged, this, &ScriptsPane::onBlockargChanged);
    connect(p_block, &ZVBlockBase::argChanged, this, &ScriptsPane::onBlockargChanged);
}

void ScriptsPane::refreshMonitorPanels()
{
    if (!m_debugView && !m_chartBar)
        return;
    refreshItemLists();
    listenToMonitorBlocks();
}

void ScriptsPane::listenToMonitorBlocks()
{
    if (!m_debugView && !m_chartBar)
        return;
    for (ZVBlockBase *block : ZVBlockBase::collectAllBlocks(m_scriptList))
        setupDebugListener(block);
}

void ScriptsPane::onBlockDestroyed(ZVBlockBase *p_block)
{
    if (!p_block)
        return;
    // Emitted from the block's destructor: only its base fields are still there.
    const int id = blockId(p_block->opcode());
    if (id == kDebuggerId && m_debugView)
        m_debugView->removeItem(p_block);
    else if (id == kChartId && m_chartBar)
        m_chartBar->removeItem(p_block);
}

void ScriptsPane::onBlockargChanged(BlockArgBase *p_arg, int p_index)
{
    qDebug() << "ScriptsPane::onBlockargChanged";
    auto *block = qobject_cast<ZVBlockBase *>(sender());
    if (!block || !p_arg || p_index != 0)
        return;
    const int id = blockId(block->opcode());
    const QString name = p_arg->value().toString();
    if (id == kDebuggerId && m_debugView)
        m_debugView->setItemName(block, name);
    else if (id == kChartId && m_chartBar)
        m_chartBar->setItemName(block, name);
}
