/*
 * Holds one process-wide table of optional features, created on first use and shared by reference,
 * plus a toast for empty slots.
 */
#include "shellfeatures.h"

#include "notificationwidget.h"

#include <QCoreApplication>

ShellFeatures &ShellFeatures::instance()
{
    static ShellFeatures features;
    return features;
}

void ShellFeatures::notAvailable(QWidget *p_parent)
{
    NotificationWidget::showMessage(QCoreApplication::translate("ShellFeatures", "提示"),
                                    QCoreApplication::translate("ShellFeatures", "该功能暂不可用"), 1, p_parent);
}
