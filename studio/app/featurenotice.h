#pragma once

#include <QCoreApplication>

class QWidget;

// The toast for a command whose service is not there: no link to the device, no
// hot-fix service yet, the update window not yet built.
class FeatureNotice
{
    Q_DECLARE_TR_FUNCTIONS(FeatureNotice)
public:
    static void notAvailable(QWidget *p_parent = nullptr);
};
