#pragma once

// Asynchronous work for the game: Task<T> coroutines, completion sources, work on the worker pool,
// joining and fire-and-forget.
//
// Where code runs:
// - A coroutine returning Task<T> starts at once on the caller's thread and runs to its first
//   co_await of an incomplete task.
// - `co_await task` on a complete task continues at once, inline. On an incomplete one the
//   coroutine is resumed on the main thread through MainThread::Post, never on a worker and never
//   inside the call that completed the task; so each such await takes one main-thread drain
//   (one frame in the game loop) after the completion.
// - A failure is kept in the task and rethrown to each awaiter; a TaskCanceledError that escapes
//   a Task coroutine leaves it cancelled, and awaiting a cancelled task throws TaskCanceledError.
//
// Lifetime: a Task coroutine's frame belongs to no handle. It frees itself when its body ends;
// while it is suspended it belongs to the wait that will resume it, so dropping every handle
// to its task is safe. If what it awaits can never complete (every handle and completion source
// of that task is gone) the frame is destroyed on the main thread and its own task is cancelled.
// A frame that keeps a handle to the very task it awaits (a named local or parameter, rather than
// a temporary or a moved handle) keeps that task alive itself: if that task is abandoned, the
// two hold each other and are never freed, as with any cycle of shared references.

#include "platform/async/fire_and_forget.h"
#include "platform/async/main_thread.h"
#include "platform/async/run_on_worker.h"
#include "platform/async/task_canceled_error.h"
#include "platform/async/task_completion_source.h"
#include "platform/async/task_handle.h"
#include "platform/async/when_all.h"
#include "platform/async/worker_pool.h"
