/*
 * Keeps one shared setup; callers get copies that later changes don't reach.
 */
#include "builddialogsetup.h"

namespace {
BuildDialogSetup g_standard;
}

BuildDialogSetup BuildDialogSetup::standard()
{
    return g_standard;
}

void BuildDialogSetup::setStandard(const BuildDialogSetup &p_setup)
{
    g_standard = p_setup;
}
