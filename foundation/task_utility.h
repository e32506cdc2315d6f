#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/async/task.h"
#include "platform/scene/frame_routine.h"

// Bridges tasks and frame routines: routines that wait for tasks without blocking the frame (one
// completion check per watched task per frame), and joins of 2 to 12 tasks with results of
// different types. Nothing here owns a task or reads its outcome for the caller; the caller
// inspects the tasks after the wait. There is no time-out: a task that never completes keeps its
// routine waiting, or its join pending.
class TaskUtility {
public:
    // Ends once `task` has completed in any way (succeeded, failed or cancelled), on its first step
    // when it already has. Never rethrows.
    static platform::FrameRoutine MakeEnumerator(platform::Task<> task);

    // Ends once any of `tasks` has completed; at once when the list is absent or empty.
    static platform::FrameRoutine WaitAnyEnumerator(std::optional<std::vector<platform::Task<>>> tasks);

    // The results of every task, in argument order. The returned task fails with the failure of the
    // earliest failed task by argument order (not the first to fail in time), else is cancelled
    // when one was cancelled. A call never throws: an absent (empty) task handle fails the
    // returned task at once. Awaiting it resumes on the main thread.
    template <class... T>
        requires(sizeof...(T) == 2)
    static platform::Task<std::tuple<T...>> WaitAll2(platform::Task<T>... tasks) {
        return WaitAll(std::move(tasks)...);
    }
    template <class... T>
        requires(sizeof...(T) == 3)
    static platform::Task<std::tuple<T...>> WaitAll3(platform::Task<T>... tasks) {
        return WaitAll(std::move(tasks)...);
    }
    template <class... T>
        requires(sizeof...(T) == 4)
    static platform::Task<std::tuple<T...>> WaitAll4(platform::Task<T>... tasks) {
        return WaitAll(std::move(tasks)...);
    }
    template <class... T>
        requires(sizeof...(T) == 5)
    static platform::Task<std::tuple<T...>> WaitAll5(platform::Task<T>... tasks) {
        return WaitAll(std::move(tasks)...);
    }
    template <class... T>
        requires(sizeof...(T) == 6)
    static platform::Task<std::tuple<T...>> WaitAll6(platform::Task<T>... tasks) {
        return WaitAll(std::move(tasks)...);
    }
    template <class... T>
        requires(sizeof...(T) == 7)
    static platform::Task<std::tuple<T...>> WaitAll7(platform::Task<T>... tasks) {
        return WaitAll(std::move(tasks)...);
    }
    template <class... T>
        requires(sizeof...(T) == 8)
    static platform::Task<std::tuple<T...>> WaitAll8(platform::Task<T>... tasks) {
        return WaitAll(std::move(tasks)...);
    }
    template <class... T>
        requires(sizeof...(T) == 9)
    static platform::Task<std::tuple<T...>> WaitAll9(platform::Task<T>... tasks) {
        return WaitAll(std::move(tasks)...);
    }
    template <class... T>
        requires(sizeof...(T) == 10)
    static platform::Task<std::tuple<T...>> WaitAll10(platform::Task<T>... tasks) {
        return WaitAll(std::move(tasks)...);
    }
    template <class... T>
        requires(sizeof...(T) == 11)
    static platform::Task<std::tuple<T...>> WaitAll11(platform::Task<T>... tasks) {
        return WaitAll(std::move(tasks)...);
    }
    template <class... T>
        requires(sizeof...(T) == 12)
    static platform::Task<std::tuple<T...>> WaitAll12(platform::Task<T>... tasks) {
        return WaitAll(std::move(tasks)...);
    }

private:
    template <class... T>
        requires((!std::is_void_v<T>) && ...)
    static platform::Task<std::tuple<T...>> WaitAll(platform::Task<T>... tasks) {
        size_t position = 0;
        (RequirePresent(tasks.IsValid(), ++position), ...);
        co_return co_await platform::WhenAll(std::move(tasks)...);
    }

    static void RequirePresent(bool present, size_t position);
};
