// The canvas's side of the online run, as its callers name it: the run controller runs
// the scripts, the run monitors list their values, the device hats hear the tablet.
#include "scriptspane.h"

#include "commonhelper.h"
#include "devicehatevents.h"
#include "runcontroller.h"
#include "runmonitors.h"
#include "zvblockbase.h"

void ScriptsPane::runScripts()
{
    // A run takes the items as they are, even after an edit no change mark saw.
    itemsChanged();
    m_run->run(m_document.program(), CommonHelper::instance()->controllerType());
}

void ScriptsPane::stopRun()
{
    if (m_run)
        m_run->stop();
}

bool ScriptsPane::event(QEvent *p_event)
{
    if (m_monitors && m_monitors->takeRunValue(p_event, m_run.get()))
        return true;
    return QGraphicsView::event(p_event);
}

void ScriptsPane::onDeviceRotationChanged(float p_x, float p_y, float p_z)
{
    DeviceHatEvents::postLean(scripts(), p_x, p_y, p_z);
}

void ScriptsPane::DoVolumChangSignal(float p_f)
{
    DeviceHatEvents::postVolume(scripts(), p_f);
}

void ScriptsPane::DoShakeSignal()
{
    DeviceHatEvents::postShake(scripts());
}

void ScriptsPane::setupDebugListener(ZVBlockBase *p_block)
{
    m_monitors->listen(p_block);
}

void ScriptsPane::refreshMonitorPanels()
{
    m_monitors->listenAll(scripts());
}

void ScriptsPane::onBlockDestroyed(ZVBlockBase *p_block)
{
    m_monitors->blockDestroyed(p_block);
}

void ScriptsPane::onBlockargChanged(BlockArgBase *p_arg, int p_index)
{
    m_monitors->nameChanged(qobject_cast<ZVBlockBase *>(sender()), p_arg, p_index);
}
