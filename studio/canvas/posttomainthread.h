#pragma once

#include <functional>

// Runs the callable later on the GUI thread, after the current event.
void postToMainThread(const std::function<void()> &p_call);
