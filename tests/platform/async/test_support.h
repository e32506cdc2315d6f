#pragma once

#include <chrono>
#include <functional>

#include "platform/async/main_thread.h"

namespace platform::testing {

// Drains the main-thread queue until `done` holds; the limit only keeps a broken test from hanging.
inline bool DrainUntilDone(std::function<bool()> done) {
    return MainThread::DrainUntil(std::move(done), std::chrono::seconds(10));
}

// Drains until nothing is left, including what the drained work posts in turn.
inline void DrainAll() {
    while (MainThread::Drain() > 0) {
    }
}

}  // namespace platform::testing
