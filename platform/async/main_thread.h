#pragma once

#include <chrono>
#include <cstddef>
#include <functional>

namespace platform {

// The queue of work that must run on the game's main thread, drained once per frame.
// Any thread may post; only the main thread drains. The main thread is the one that calls
// BindToCurrentThread, or else the first one that drains.
//
// A drain runs only what was queued before it started: work posted while it runs (including
// work posted by the work it runs) waits for the next drain, so one frame can never spin forever.
// Work that throws is logged as an error and the drain goes on with the rest.
class MainThread {
public:
    // Thread-safe. Throws std::invalid_argument for empty work.
    static void Post(std::function<void()> work);

    // Runs the work queued so far and returns how many items ran.
    // Throws std::logic_error when called from a thread other than the main thread.
    static size_t Drain();

    static bool IsMainThread();
    static void BindToCurrentThread();

    // For tests and tools outside the frame loop: drains repeatedly, sleeping briefly while idle,
    // until done() holds or the limit passes. Returns done().
    static bool DrainUntil(std::function<bool()> done, std::chrono::milliseconds limit);

    // Work queued and not yet run.
    static size_t PendingCount();
};

}  // namespace platform
