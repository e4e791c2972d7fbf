#pragma once

#include <cstddef>

// The stack of the GUI thread. The view paints, hit-tests and activates a script's
// items with one nested call per block it holds, and each block hangs under the one
// above it: how deep a stack the canvas can show is a matter of this stack's size.
class MainThreadStack
{
public:
    // The deepest nesting of blocks a document may bring, when the stack allows it.
    static constexpr int kMaxNesting = 100000;
    // What one level of nesting takes at most, with a margin: the view's painting
    // takes about 930 bytes a level.
    static constexpr std::size_t kBytesPerLevel = 1200;
    // What the program needs besides those nested calls.
    static constexpr std::size_t kBaseBytes = 2u << 20;

    // Lets the main thread's stack grow to what kMaxNesting needs, as far as the
    // hard limit allows. Call it on the main thread before any window is shown; the
    // kernel reads the limit whenever the stack grows.
    static void reserve();
    // The size the main thread's stack may grow to now.
    static std::size_t limit();
    // The deepest nesting of blocks that limit lets the canvas show, at most kMaxNesting.
    static int maxNesting();
};
