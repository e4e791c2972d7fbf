/*
 * Shows one fixed, translated toast over the widget it is given.
 */
#include "featurenotice.h"

#include "notificationwidget.h"

void FeatureNotice::notAvailable(QWidget *p_parent)
{
    NotificationWidget::showMessage(tr("提示"), tr("该功能暂不可用"), 1, p_parent);
}
