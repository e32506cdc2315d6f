#pragma once

#include <coroutine>

#include "platform/async/task_state.h"

namespace platform::detail {

// Suspends `frame` until `state` completes, then resumes it on the main thread through
// MainThread::Post, never on the thread that completed the state. Returns false, leaving the
// frame running, when the state completed in the meantime.
//
// The state is kept alive from its completion until the frame has resumed; before that the
// caller's handles keep it. `ownsFrame` says that nothing but this wait will ever resume or
// destroy the frame (a Task coroutine's). Such a frame is destroyed, on a later main-thread
// drain, if the state dies without ever completing, so an abandoned wait does not leak it;
// any other frame is left to its owner.
bool SuspendUntilCompleted(TaskStateBase& state, std::coroutine_handle<> frame, bool ownsFrame);

}  // namespace platform::detail
