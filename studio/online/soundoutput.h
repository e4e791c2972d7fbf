#pragma once

#include <QUrl>

#include <functional>

namespace online {

// Where blocks that play a sound on the PC send it. The shell installs its
// media player here; without one, sound blocks end at once.
class SoundOutput
{
public:
    virtual ~SoundOutput() = default;
    virtual void play(const QUrl &p_url) = 0;
    // Blocks the calling script thread until the sound ends, p_timeoutMs passes
    // (0: no limit) or p_cancel returns true.
    virtual void waitForFinished(int p_timeoutMs, const std::function<bool()> &p_cancel) = 0;
    virtual void stop() = 0;

    static void install(SoundOutput *p_output);
    static SoundOutput *installed();
};

}  // namespace online
