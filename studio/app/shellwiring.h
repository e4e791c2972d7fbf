#pragma once

// Fills ShellFeatures with the subsystems built into this studio.
void installShellFeatures();
