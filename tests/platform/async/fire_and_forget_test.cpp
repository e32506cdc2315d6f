/*
 * Hands tasks to FireAndForget and looks at the log, where a failure must leave one error and the
 * other outcomes nothing. The table completes the task after the hand-over; the last test hands
 * over a task that has already failed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/core/log.h"
#include "platform/async/task.h"

using namespace platform;

namespace {

struct ForgetCase {
    std::string name;
    std::function<void(TaskCompletionSource<int>&)> complete;
    bool logsError;
};

class FireAndForgetLogging : public ::testing::TestWithParam<ForgetCase> {};

TEST_P(FireAndForgetLogging, OnlyAFailureIsLoggedWhenItCompletesLater) {
    ScopedLogCapture log;
    TaskCompletionSource<int> source;
    FireAndForget(source.GetTask(), "uploading the ranking");
    EXPECT_EQ(log.Entries().size(), 0u);

    GetParam().complete(source);
    // Nothing is drained in between, so the entry has to be written while the source is being
    // completed.
    EXPECT_EQ(log.Count(LogLevel::Error), GetParam().logsError ? 1u : 0u);
    // Counting entries of any level makes sure that a success or a cancellation does not leave a
    // milder message either.
    EXPECT_EQ(log.Entries().size(), GetParam().logsError ? 1u : 0u);
    if (GetParam().logsError) {
        // The entry must carry both the caller's description and the exception's own text.
        EXPECT_TRUE(log.Contains("uploading the ranking"));
        EXPECT_TRUE(log.Contains("server refused the score"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, FireAndForgetLogging,
    ::testing::Values(
        ForgetCase{"Success", [](auto& source) { source.SetResult(1); }, false},
        ForgetCase{"Cancel", [](auto& source) { source.SetCanceled(); }, false},
        ForgetCase{"Failure",
                   [](auto& source) {
                       source.SetException(std::make_exception_ptr(std::runtime_error("server refused the score")));
                   },
                   true}),
    [](const auto& info) { return info.param.name; });

TEST(FireAndForget, AnAlreadyFailedTaskIsLoggedAtOnce) {
    ScopedLogCapture log;
    auto failing = []() -> Task<> {
        // The co_return after this line is never reached, but it makes the lambda a coroutine.
        // Without it the exception would fly straight out of the call instead of being stored in
        // the task.
        throw std::runtime_error("no such mail");
        co_return;
    };
    FireAndForget(failing(), "claiming mail");
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("claiming mail"));
    EXPECT_TRUE(log.Contains("no such mail"));
}

}  // namespace
