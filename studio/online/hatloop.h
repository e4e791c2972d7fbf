#pragma once

#include <functional>

class bleCommThread;
struct ScriptBlock;

namespace primitives {

// A sensor event hat of the model families: polls the sensor until the script
// stops and runs the blocks below the hat whenever the result is above 0.5.
// A hat with nothing below it returns at once. With a log label, each polled
// value goes to the debug log after it.
double hatLoop(const ScriptBlock *p_hat, bleCommThread *p_thread, const std::function<double()> &p_poll,
               const char *p_logLabel = nullptr);

}  // namespace primitives
