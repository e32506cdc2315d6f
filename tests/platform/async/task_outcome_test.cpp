/*
 * Pins down how a task goes from pending to success, failure or cancellation, and how that outcome
 * reaches its awaiter. A coroutine runs at once up to its first suspension; when a completion
 * source finishes later, the coroutine resumes through the main-thread queue, whereas awaiting a
 * finished task goes on inline. The fixture therefore binds the main thread before each test and
 * drains what is left afterwards.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/async/task.h"
#include "test_support.h"

using namespace platform;
using platform::testing::DrainAll;

namespace {

// A failed or canceled `input` makes co_await throw, so its outcome becomes that of the returned
// task too.
Task<int> Twice(Task<int> input) { co_return 2 * co_await input; }

Task<int> Throws(const std::string& message) {
    throw std::runtime_error(message);
    // Never reached, but it makes the function a coroutine: the exception is stored in the task
    // instead of reaching the caller.
    co_return 0;
}

Task<> CancelsItself() {
    throw TaskCanceledError("player left the lobby");
    co_return;
}

// Needs a non-null pointer, so callers first assert that the task is faulted.
std::string FailureMessage(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    }
}

class TaskOutcome : public ::testing::Test {
protected:
    void SetUp() override { MainThread::BindToCurrentThread(); }
    void TearDown() override { DrainAll(); }
};

TEST_F(TaskOutcome, CoroutineRunsEagerlyToItsFirstSuspension) {
    bool started = false;
    TaskCompletionSource<int> source;
    // The coroutine reaches its captures through the lambda object, which must outlive it; the
    // named variable `body` sees to that.
    auto body = [&]() -> Task<int> {
        started = true;
        co_return co_await source.GetTask() + 1;
    };
    Task<int> task = body();
    EXPECT_TRUE(started);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_THROW(task.Result(), std::logic_error);

    source.SetResult(41);
    EXPECT_FALSE(task.IsCompleted()) << "resumption waits for the main-thread drain";
    // The drain resumes the coroutine with 41, and it returns 41 + 1.
    MainThread::Drain();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), 42);
}

TEST_F(TaskOutcome, AwaitingACompletedTaskContinuesInline) {
    Task<int> task = Twice(Task<int>::FromResult(21));
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), 42);
    // An empty queue shows that no resumption was posted on the way.
    EXPECT_EQ(MainThread::PendingCount(), 0u);
}

TEST_F(TaskOutcome, FailureIsKeptAndRethrownToTheAwaiter) {
    Task<int> failed = Throws("save slot is corrupt");
    ASSERT_TRUE(failed.IsFaulted());
    EXPECT_EQ(FailureMessage(failed.Exception()), "save slot is corrupt");
    EXPECT_THROW(failed.Result(), std::runtime_error);

    Task<int> awaiting = Twice(failed);
    ASSERT_TRUE(awaiting.IsFaulted());
    EXPECT_EQ(FailureMessage(awaiting.Exception()), "save slot is corrupt");
}

TEST_F(TaskOutcome, EscapingCancellationCancelsTheTaskAndItsAwaiters) {
    Task<> task = CancelsItself();
    ASSERT_TRUE(task.IsCanceled());
    // A cancellation is not kept as a failure: Exception is null although Result throws.
    EXPECT_EQ(task.Exception(), nullptr);
    EXPECT_THROW(task.Result(), TaskCanceledError);

    auto awaiter = [](Task<> inner) -> Task<> { co_await inner; };
    EXPECT_TRUE(awaiter(task).IsCanceled());
}

TEST_F(TaskOutcome, ReadyMadeTasksHaveTheirOutcome) {
    const auto failure = std::make_exception_ptr(std::runtime_error("offline"));
    EXPECT_EQ(Task<std::string>::FromResult("ok").Result(), "ok");
    EXPECT_TRUE(Task<>::CompletedTask().IsCompletedSuccessfully());
    EXPECT_TRUE(Task<int>::FromException(failure).IsFaulted());
    EXPECT_TRUE(Task<>::FromException(failure).IsFaulted());
    EXPECT_TRUE(Task<int>::Canceled().IsCanceled());
    EXPECT_TRUE(Task<>::Canceled().IsCanceled());
}

TEST_F(TaskOutcome, EmptyHandleRefusesUse) {
    Task<int> empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_THROW(empty.IsCompleted(), std::logic_error);
    // Converting an empty handle gives another empty handle and does not throw.
    EXPECT_FALSE(Task<>(empty).IsValid());
}

TEST_F(TaskOutcome, ResultTaskIsSeenAsATaskWithoutResult) {
    TaskCompletionSource<int> source;
    Task<> plain = source.GetTask();
    EXPECT_FALSE(plain.IsCompleted());
    source.SetResult(7);
    // The converted handle follows the same completion, and no drain is needed because no
    // coroutine has to resume.
    EXPECT_TRUE(plain.IsCompletedSuccessfully());
}

}  // namespace
