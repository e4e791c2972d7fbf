#pragma once

struct ShellFeatures;

// Studio and firmware updates, hot fixes and the controller settings dialogs.
void installUpgradeFeatures(ShellFeatures &p_features);
