/*
 * Polls tasks once a frame, and raises the error that WaitAll's coroutine turns into a failed
 * task.
 */
#include "foundation/task_utility.h"

// Positions count from 1, so a missing second argument gives "task2 is absent".
void TaskUtility::RequirePresent(bool present, size_t position) {
    if (!present) throw std::invalid_argument("task" + std::to_string(position) + " is absent");
}

platform::FrameRoutine TaskUtility::MakeEnumerator(platform::Task<> task) {
    while (!task.IsCompleted()) co_yield platform::WaitNextFrame{};
}

platform::FrameRoutine TaskUtility::WaitAnyEnumerator(std::optional<std::vector<platform::Task<>>> tasks) {
    if (!tasks || tasks->empty()) co_return;
    while (true) {
        for (const platform::Task<>& task : *tasks) {
            if (task.IsCompleted()) co_return;
        }
        co_yield platform::WaitNextFrame{};
    }
}
