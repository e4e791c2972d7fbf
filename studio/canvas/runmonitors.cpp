/*
 * Connects debugger and chart blocks with the panel that lists them. listen() enters a block under
 * a free name and subscribes to its signals, which later rename or remove the entry. Values from a
 * run arrive as events in takeRunValue(), which finds the block by id and hands the value to the
 * panel. The panels are held by guarded pointers, since they belong to the canvas and may go
 * before this object, so each use checks for null.
 */
#include "runmonitors.h"

#include "blockargbase.h"
#include "blockids.h"
#include "chartbar.h"
#include "debugview.h"
#include "monitorpanel.h"
#include "onlineevents.h"
#include "runcontroller.h"
#include "toolbox.h"
#include "zvblockbase.h"

#include <QGraphicsView>
#include <QtDebug>

namespace {

// What blockId() returns for the two kinds of block listed here; an opcode with another id is
// ignored.
constexpr int kDebuggerId = 2000;
constexpr int kChartId = 2001;

} // namespace

RunMonitors::RunMonitors(QGraphicsView *p_canvas, ToolBox *p_toolBox)
    : QObject(p_canvas), m_canvas(p_canvas), m_toolBox(p_toolBox)
{
    m_debugView = new DebugView(p_canvas);
    m_chartBar = new ChartBar(p_canvas);
    // The tool box keeps the callback, so it captures a guarded pointer: once the chart bar is
    // gone the callback returns a null point.
    const QPointer<ChartBar> bar = m_chartBar;
    m_toolBox->setChartItemLocator([bar](QWidget *p_view) { return bar ? bar->itemGlobalPos(p_view) : QPoint(); });
    m_debugView->hide();
    m_toolBox->setDebugPanel(m_debugView, QStringLiteral(":/bug.svg"));
    m_chartBar->hide();
    m_toolBox->setChartPanel(m_chartBar, QStringLiteral(":/bar-chart-line.svg"));
}

MonitorPanel *RunMonitors::debugView() const
{
    return m_debugView.data();
}

MonitorPanel *RunMonitors::chartBar() const
{
    return m_chartBar.data();
}

BlockKeyView *RunMonitors::debugViewKeys() const
{
    return m_debugView.data();
}

BlockKeyView *RunMonitors::chartBarNames() const
{
    return m_chartBar.data();
}

void RunMonitors::runStatusChanged(bool p_isRunning)
{
    if (m_chartBar)
        m_chartBar->onRunStatusChanged(p_isRunning);
}

ZVBlockBase *RunMonitors::liveRunBlock(const QString &p_id, const RunController *p_run) const
{
    if (!p_run || !p_run->ran(p_id))
        return nullptr;
    // The block may have been deleted or taken off the canvas since the run started, so the id
    // alone is not enough.
    ZVBlockBase *block = ZVBlockBase::blockById(p_id);
    return block && block->scene() == m_canvas->scene() ? block : nullptr;
}

bool RunMonitors::takeRunValue(QEvent *p_event, const RunController *p_run)
{
    if (p_event->type() == QEvent::Type(online::kShowValueEvent)) {
        const auto &value = static_cast<online::ShowValueEvent *>(p_event)->value();
        // The event type checked above is what makes the cast valid. The value holds the block id
        // first, then what to show.
        if (ZVBlockBase *block = liveRunBlock(std::get<0>(value), p_run); block && m_debugView)
            m_debugView->addValue(block, std::get<1>(value));
        // Also true when the value was dropped: the event was of this kind and needs no other
        // handler.
        return true;
    }
    if (p_event->type() == QEvent::Type(online::kChartValueEvent)) {
        const auto &value = static_cast<online::ChartValueEvent *>(p_event)->value();
        if (ZVBlockBase *block = liveRunBlock(std::get<0>(value), p_run); block && m_chartBar)
            m_chartBar->addValue(block, std::get<1>(value));
        return true;
    }
    return false;
}

void RunMonitors::listen(ZVBlockBase *p_block)
{
    if (!p_block)
        return;
    const int id = blockId(p_block->opcode());
    if (id != kDebuggerId && id != kChartId)
        return;
    if (id == kDebuggerId)
        qDebug() << "setupDebugListener ==== " << p_block;
    MonitorPanel *panel = id == kDebuggerId ? debugView() : chartBar();
    int &counter = id == kDebuggerId ? m_debugKeyCounter : m_chartNameCounter;
    // A block already listed keeps its name and connections, so listenAll() can be repeated over
    // the same scripts.
    if (!panel || panel->contains(p_block))
        return;

    BlockArgBase *first = p_block->argAt(0);
    QString name = first ? first->value().toString() : QString();
    // A taken name is replaced by the next free number. With "1" and "2" listed and the counter at
    // 0, a block named "1" tries 1, 2 and 3 and becomes "3"; the next clash starts at 4. The
    // counter never goes back, and each panel has its own.
    if (panel->hasName(name, p_block)) {
        do
            name = QString::number(++counter);
        while (panel->hasName(name, p_block));
        // Written back into the block so that its first argument and its panel entry agree.
        p_block->setArgValue(0, name);
    }
    panel->setItemName(p_block, name);

    // Only the first showing places the panel; later entries leave it where it is.
    if (!panel->wasShown()) {
        panel->showFirstTime();
        if (QWidget *widget = panel->widget())
            widget->move(m_toolBox->panelPosition(widget));
    }
    // A block can leave a panel and be listened to again with its connections intact, as after
    // forgetScene(). Disconnecting first keeps each signal connected once.
    disconnect(p_block, &ZVBlockBase::blockDestroyed, this, &RunMonitors::blockDestroyed);
    connect(p_block, &ZVBlockBase::blockDestroyed, this, &RunMonitors::blockDestroyed);
    disconnect(p_block, &ZVBlockBase::argChanged, this, &RunMonitors::onArgChanged);
    connect(p_block, &ZVBlockBase::argChanged, this, &RunMonitors::onArgChanged);
}

void RunMonitors::listenAll(const QList<ZVBlockBase *> &p_scripts)
{
    if (!m_debugView && !m_chartBar)
        return;
    for (ZVBlockBase *block : ZVBlockBase::collectAllBlocks(p_scripts))
        listen(block);
}

void RunMonitors::forgetScene(const QGraphicsScene *p_scene)
{
    for (MonitorPanel *panel : {debugView(), chartBar()}) {
        if (!panel)
            continue;
        for (ZVBlockBase *block : panel->blocks())
            if (block->scene() == p_scene)
                panel->removeItem(block);
    }
}

void RunMonitors::blockDestroyed(ZVBlockBase *p_block)
{
    if (!p_block)
        return;
    // The opcode alone tells which panel held the block.
    const int id = blockId(p_block->opcode());
    if (id == kDebuggerId && m_debugView)
        m_debugView->removeItem(p_block);
    else if (id == kChartId && m_chartBar)
        m_chartBar->removeItem(p_block);
}

void RunMonitors::onArgChanged(BlockArgBase *p_arg, int p_index)
{
    // sender() is set only while a signal is being delivered; a null result is turned away by
    // nameChanged().
    nameChanged(qobject_cast<ZVBlockBase *>(sender()), p_arg, p_index);
}

void RunMonitors::nameChanged(ZVBlockBase *p_block, BlockArgBase *p_arg, int p_index)
{
    qDebug() << "ScriptsPane::onBlockargChanged";
    // Argument 0 is the name, the same one listen() reads; changes to other arguments don't
    // concern the panels.
    if (!p_block || !p_arg || p_index != 0)
        return;
    const int id = blockId(p_block->opcode());
    const QString name = p_arg->value().toString();
    if (id == kDebuggerId && m_debugView)
        m_debugView->setItemName(p_block, name);
    else if (id == kChartId && m_chartBar)
        m_chartBar->setItemName(p_block, name);
}
