/*
 * Drives sensor event hats on the script thread; the loop checks for a stop once per pass and adds
 * no pause, so the poll sets its pace.
 */
#include "hatloop.h"

#include "blecommthread.h"
#include "scriptblock.h"

#include <QDebug>

namespace primitives {

double hatLoop(const ScriptBlock *p_hat, bleCommThread *p_thread, const std::function<double()> &p_poll,
               const char *p_logLabel)
{
    if (!p_hat->next)
        return 0.0;
    while (!p_thread->stopRequested()) {
        const double value = p_poll();
        if (p_logLabel)
            qDebug() << p_logLabel << value;
        if (value > 0.5)
            p_thread->runBlocks(p_hat->next);
    }
    return 0.0;
}

}  // namespace primitives
