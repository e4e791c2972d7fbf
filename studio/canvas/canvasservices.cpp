/*
 * Holds the one shared set of service slots and queues calls to the application object's thread,
 * dropping them when no application exists.
 */
#include "canvasservices.h"

#include <QCoreApplication>
#include <QMetaObject>

CanvasServices &CanvasServices::instance()
{
    static CanvasServices services;
    return services;
}

void postToMainThread(const std::function<void()> &p_call)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, p_call, Qt::QueuedConnection);
}
