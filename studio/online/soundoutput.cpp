/*
 * Keeps the installed sound output in one atomic pointer, which does not own it.
 */
#include "soundoutput.h"

#include <atomic>

namespace online {

namespace {
std::atomic<SoundOutput *> g_output{nullptr};
}

void SoundOutput::install(SoundOutput *p_output)
{
    g_output.store(p_output);
}

SoundOutput *SoundOutput::installed()
{
    return g_output.load();
}

}  // namespace online
