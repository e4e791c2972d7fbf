/*
 * Raises the soft stack limit towards what the deepest allowed block nesting needs, and converts
 * the current limit back into a permitted depth. reserve should run before maxNesting is asked,
 * since maxNesting reads the limit as it stands.
 */
#include "mainthreadstack.h"

#include <QtGlobal>

#include <algorithm>

#include <sys/resource.h>

namespace {

// 2097152 + 100000 * 1200 = 122097152 bytes.
constexpr std::size_t kWantedBytes = MainThreadStack::kBaseBytes
                                     + std::size_t(MainThreadStack::kMaxNesting) * MainThreadStack::kBytesPerLevel;

} // namespace

void MainThreadStack::reserve()
{
    rlimit limits{};
    if (getrlimit(RLIMIT_STACK, &limits) != 0)
        return;
    if (limits.rlim_cur == RLIM_INFINITY || limits.rlim_cur >= kWantedBytes)
        return;
    // Only the soft limit moves, and no further than the hard one.
    const rlim_t wanted = limits.rlim_max == RLIM_INFINITY ? rlim_t(kWantedBytes)
                                                             : std::min<rlim_t>(kWantedBytes, limits.rlim_max);
    if (wanted <= limits.rlim_cur)
        return;
    limits.rlim_cur = wanted;
    if (setrlimit(RLIMIT_STACK, &limits) != 0)
        qWarning("the main thread's stack could not be raised to %zu bytes", std::size_t(wanted));
}

std::size_t MainThreadStack::limit()
{
    rlimit limits{};
    if (getrlimit(RLIMIT_STACK, &limits) != 0)
        return 8u << 20; // the usual default
    // An unlimited stack is reported as the wanted size, which maxNesting turns into exactly
    // kMaxNesting.
    if (limits.rlim_cur == RLIM_INFINITY)
        return kWantedBytes;
    return std::size_t(limits.rlim_cur);
}

int MainThreadStack::maxNesting()
{
    const std::size_t bytes = limit();
    // The sizes are unsigned, so the subtraction below would wrap for a smaller limit. With 8 MiB,
    // (8388608 - 2097152) / 1200 allows 5242 levels.
    if (bytes <= kBaseBytes)
        return 0;
    return int(std::min<std::size_t>(kMaxNesting, (bytes - kBaseBytes) / kBytesPerLevel));
}
