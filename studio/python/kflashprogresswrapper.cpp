/*
 * Passes progress from Python to one process-wide listener, and creates and frees the objects the
 * script holds. The listener is a bare pointer that is not owned here: it must be cleared before
 * it is destroyed, and progress that arrives without one is dropped.
 */
#include "kflashprogresswrapper.h"

namespace {
KFlashProgressWrapper::Listener *g_listener = nullptr;
}

KFlashProgressWrapper::KFlashProgressWrapper(QObject *p_parent)
    : QObject(p_parent)
{
}

KFlashProgressWrapper::Listener *KFlashProgressWrapper::listener()
{
    return g_listener;
}

void KFlashProgressWrapper::setListener(Listener *p_listener)
{
    g_listener = p_listener;
}

KFlashProgressWrapper *KFlashProgressWrapper::shared()
{
    static KFlashProgressWrapper wrapper;
    return &wrapper;
}

KFlashProgress *KFlashProgressWrapper::new_KFlashProgress()
{
    return new KFlashProgress;
}

void KFlashProgressWrapper::delete_KFlashProgress(KFlashProgress *p_object)
{
    delete p_object;
}

void KFlashProgressWrapper::static_KFlashProgress_callback(const QString &p_fileTypeStr, int p_iteration,
                                                           int p_total, const QString &p_suffix)
{
    // The script gives the iteration before the total, while onProgress() takes the total first.
    Q_UNUSED(p_fileTypeStr)
    Q_UNUSED(p_suffix)
    if (g_listener)
        g_listener->onProgress(p_total, p_iteration);
}
