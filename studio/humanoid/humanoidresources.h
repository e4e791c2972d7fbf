#pragma once

// Registers the humanoid editor's pictures; safe to call more than once.
void initHumanoidResources();
