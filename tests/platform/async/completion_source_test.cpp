/*
 * Completes tasks by hand through a completion source and checks what the task and its awaiters
 * see. A source and the tasks it gives out share one outcome, which can be set a single time as a
 * result, a failure or a cancellation. Awaiting coroutines go on when the main thread's queue is
 * drained, whereas status and result can be read directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/async/task.h"
#include "test_support.h"

using namespace platform;
using platform::testing::DrainAll;

namespace {

struct CompletionCase {
    std::string name;
    std::function<void(TaskCompletionSource<int>&)> complete;
    TaskStatus expected;
};

class CompletionSourceOutcome : public ::testing::TestWithParam<CompletionCase> {};

TEST_P(CompletionSourceOutcome, TaskTakesTheOutcomeOnceAndRefusesASecond) {
    TaskCompletionSource<int> source;
    Task<int> task = source.GetTask();
    EXPECT_EQ(task.Status(), TaskStatus::Pending);

    GetParam().complete(source);
    EXPECT_EQ(task.Status(), GetParam().expected);

    // The Try forms report a second outcome by returning false, while the Set forms throw; neither
    // may change the status, which is checked again at the end.
    EXPECT_FALSE(source.TrySetResult(1));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_FALSE(source.TrySetException(std::make_exception_ptr(std::runtime_error("late"))));
    EXPECT_THROW(source.SetResult(1), std::logic_error);
    EXPECT_THROW(source.SetCanceled(), std::logic_error);
    EXPECT_EQ(task.Status(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, CompletionSourceOutcome,
    ::testing::Values(
        CompletionCase{"Result", [](auto& source) { source.SetResult(5); }, TaskStatus::Succeeded},
        CompletionCase{"Failure",
                       [](auto& source) { source.SetException(std::make_exception_ptr(std::runtime_error("no network"))); },
                       TaskStatus::Faulted},
        CompletionCase{"Cancel", [](auto& source) { source.SetCanceled(); }, TaskStatus::Canceled}),
    [](const auto& info) { return info.param.name; });

TEST(CompletionSource, ResultAndFailureReachTheAwaiter) {
    MainThread::BindToCurrentThread();
    TaskCompletionSource<std::string> loaded;
    TaskCompletionSource<> saved;
    std::string seen;
    // The coroutine reaches its captures through this lambda object, so `flow` has to outlive the
    // running task.
    auto flow = [&]() -> Task<> {
        seen = co_await loaded.GetTask();
        try {
            co_await saved.GetTask();
        } catch (const std::runtime_error& error) {
            seen += std::string(" / ") + error.what();
        }
    };
    Task<> task = flow();
    loaded.SetResult("profile");
    // Lets the flow take "profile" and move on to wait for `saved`; the second drain then delivers
    // the failure.
    DrainAll();
    saved.SetException(std::make_exception_ptr(std::runtime_error("disk full")));
    DrainAll();
    // The flow catches the failure itself, so its own task still ends in success.
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(seen, "profile / disk full");
}

TEST(CompletionSource, CompletingFromAnotherThreadIsSafe) {
    TaskCompletionSource<int> source;
    // The thread works on a copy of the source; reading the result through the original shows that
    // copies share their state.
    std::thread completer([source]() mutable { source.SetResult(9); });
    completer.join();
    EXPECT_EQ(source.GetTask().Result(), 9);
}

TEST(CompletionSource, NullFailureIsRefused) {
    TaskCompletionSource<> source;
    EXPECT_THROW(source.SetException(nullptr), std::invalid_argument);
    // The refused call must leave the task pending, not completed with an empty failure.
    EXPECT_FALSE(source.GetTask().IsCompleted());
}

}  // namespace
