/*
 * Queues a callable on the application object's event loop; without that object the call is
 * dropped.
 */
#include "posttomainthread.h"

#include <QCoreApplication>
#include <QMetaObject>

void postToMainThread(const std::function<void()> &p_call)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, p_call, Qt::QueuedConnection);
}
