#pragma once

#include <concepts>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/async/task_handle.h"

namespace platform {
namespace detail {

struct TaskOutcome {
    TaskStatus status = TaskStatus::Pending;
    std::exception_ptr failure;
};

// Waits for a fixed number of tasks and calls `finish` once with their combined outcome, on the
// thread that completes the last of them: the failure of the earliest faulted task by position
// (not the first to fail in time), else cancelled if any was cancelled, else success.
class WhenAllJoin {
public:
    using Finish = std::function<void(const TaskOutcome&)>;

    // With no tasks to wait for, `finish` runs at once with success.
    WhenAllJoin(size_t count, Finish finish);
    void Arrive(size_t position, const TaskOutcome& outcome);

private:
    TaskOutcome Combined() const;

    std::mutex mutex_;
    std::vector<TaskOutcome> outcomes_;
    size_t remaining_;
    Finish finish_;
};

// Completes `target` as failed or cancelled when `outcome` is; returns whether it did.
bool ForwardFailure(TaskStateBase& target, const TaskOutcome& outcome);

// Reports `task`'s outcome to `join` at `position`, first handing a result to `keep`.
template <class T, class Keep>
void ReportTo(const Task<T>& task, std::shared_ptr<WhenAllJoin> join, size_t position, Keep keep) {
    task.SharedState()->OnCompleted([join = std::move(join), position, keep = std::move(keep)](TaskStateBase& state) {
        const TaskOutcome outcome{state.Status(), state.Exception()};
        if constexpr (!std::is_void_v<T>) {
            if (outcome.status == TaskStatus::Succeeded) keep(static_cast<TaskState<T>&>(state).Result());
        }
        join->Arrive(position, outcome);
    });
}

}  // namespace detail

// Completes when every task has completed, with their results in argument order. It fails with
// the failure of the earliest faulted task by argument order, else is cancelled if any task was.
template <class... T>
    requires((!std::is_void_v<T>) && ...)
Task<std::tuple<T...>> WhenAll(Task<T>... tasks) {
    auto target = std::make_shared<detail::TaskState<std::tuple<T...>>>();
    auto values = std::make_shared<std::tuple<std::optional<T>...>>();
    auto join = std::make_shared<detail::WhenAllJoin>(sizeof...(T), [target, values](const detail::TaskOutcome& outcome) {
        if (detail::ForwardFailure(*target, outcome)) return;
        target->TrySetResult(std::apply([](auto&... kept) { return std::tuple<T...>(std::move(*kept)...); }, *values));
    });
    [&]<size_t... Position>(std::index_sequence<Position...>) {
        (detail::ReportTo(tasks, join, Position, [values](auto result) { std::get<Position>(*values).emplace(std::move(result)); }), ...);
    }(std::index_sequence_for<T...>{});
    return Task<std::tuple<T...>>(std::move(target));
}

// As above, with the results in the order of `tasks`.
template <class T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    auto target = std::make_shared<detail::TaskState<std::vector<T>>>();
    auto values = std::make_shared<std::vector<std::optional<T>>>(tasks.size());
    auto join = std::make_shared<detail::WhenAllJoin>(tasks.size(), [target, values](const detail::TaskOutcome& outcome) {
        if (detail::ForwardFailure(*target, outcome)) return;
        std::vector<T> results;
        results.reserve(values->size());
        for (auto& kept : *values) results.push_back(std::move(*kept));
        target->TrySetResult(std::move(results));
    });
    for (size_t position = 0; position < tasks.size(); ++position) {
        detail::ReportTo(tasks[position], join, position, [values, position](T result) { (*values)[position].emplace(std::move(result)); });
    }
    return Task<std::vector<T>>(std::move(target));
}

// Tasks without results: the same rule for failure and cancellation.
Task<void> WhenAll(std::vector<Task<void>> tasks);

template <class... Tasks>
    requires(sizeof...(Tasks) > 0 && (std::same_as<Tasks, Task<void>> && ...))
Task<void> WhenAll(const Tasks&... tasks) {
    return WhenAll(std::vector<Task<void>>{tasks...});
}

}  // namespace platform
