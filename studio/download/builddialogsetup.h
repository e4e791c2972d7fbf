#pragma once

#include "buildportcheck.h"
#include "upgrade.h"

#include <QObject>
#include <QPointer>

// What a download dialog works with: the waits of its controller checks and what the
// shell plugs in (the serial-port list and chooser, its toasts, the window that checks
// firmware updates). Empty hooks stand for the plain defaults. The shell sets the
// standard setup once at start; dialogs made without a setup of their own take it.
struct BuildDialogSetup
{
    // Waits and retry counts of the controller checks; tests shorten them.
    struct Timings
    {
        int pollInterval = 1000;
        int pollTries = 60;
        int typeQueryMs = 2000;
        int versionQueryMs = Upgrade::kVersionTimeoutMs;
        int probeMs = 500;
        int serialOpenMs = 500;
        int soundPollInterval = 100;
        int soundPollTries = 60;
        int progressTickMs = 250;
    };

    Timings timings;
    BuildPortCheck::Lister portLister;
    BuildPortCheck::Chooser portChooser;
    // Short notices ("提示" toasts).
    BuildPortCheck::Toast toast;
    QPointer<QObject> firmwareCheckTarget;

    static BuildDialogSetup standard();
    static void setStandard(const BuildDialogSetup &p_setup);
};
