#pragma once

#include "appdownloader.h"
#include "httprequest.h"
#include "upgradedialog.h"

#include <QWidget>
#include <QtTest>

// Just after start the studio checks for updates; the first network request loads
// Qt's network plug-ins and TLS libraries on the GUI thread, which on a busy machine
// holds the event loop for a second. Cases that time the loop let those checks end.
inline void waitForStartupChecks(QWidget *p_window)
{
    UpgradeDialog *upgrade = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((upgrade = p_window->findChild<UpgradeDialog *>()), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(upgrade->findChildren<AppDownloader *>().isEmpty()
                                 && upgrade->findChildren<HttpRequest *>().isEmpty(),
                             10000);
}
