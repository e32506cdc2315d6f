/*
 * Checks how WhenAll joins tasks into one: the joined task waits for its last input, a failure
 * outranks a cancellation, and of several failures the first by argument position wins, whatever
 * their order in time. A table of cases drives three parameterized tests, one for each form of
 * call (separate tasks, a vector, tasks without results), by completing three sources in the order
 * a case gives. Further tests cover mixed result types and empty input.
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "platform/async/task.h"

using namespace platform;

namespace {

enum class Ends { Succeeds, Fails, IsCanceled };

// `ends` is indexed by argument position, while `completionOrder` lists positions in order of
// time: {2, 0, 1} completes the third task first. `expectedFailure` is compared only when
// `expected` is Faulted.
struct JoinCase {
    std::string name;
    std::array<Ends, 3> ends;
    std::array<int, 3> completionOrder;
    TaskStatus expected;
    std::string expectedFailure;
};

// The position in the text lets a test tell whose failure was kept.
std::string FailureOf(int position) { return "task " + std::to_string(position) + " failed"; }

std::string MessageOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    }
}

// Completes three sources in the case's order of time; a succeeding one yields its position.
void CompleteInOrder(const JoinCase& join, std::array<TaskCompletionSource<int>, 3>& sources) {
    // The order must name each position once; a position left out would keep the joined task
    // pending.
    for (int position : join.completionOrder) {
        auto& source = sources[position];
        switch (join.ends[position]) {
            case Ends::Succeeds: source.SetResult(position); break;
            case Ends::Fails: source.SetException(std::make_exception_ptr(std::runtime_error(FailureOf(position)))); break;
            case Ends::IsCanceled: source.SetCanceled(); break;
        }
    }
}

template <class T>
void ExpectOutcome(const Task<T>& joined, const JoinCase& join) {
    // A failed ASSERT leaves only this helper and the calling test goes on, which is why callers
    // check for success again before they read Result.
    ASSERT_EQ(joined.Status(), join.expected);
    if (join.expected == TaskStatus::Faulted) {
        EXPECT_EQ(MessageOf(joined.Exception()), join.expectedFailure);
    }
}

class WhenAllOutcome : public ::testing::TestWithParam<JoinCase> {};

TEST_P(WhenAllOutcome, TupleOfResults) {
    std::array<TaskCompletionSource<int>, 3> sources;
    auto joined = WhenAll(sources[0].GetTask(), sources[1].GetTask(), sources[2].GetTask());
    EXPECT_FALSE(joined.IsCompleted());
    CompleteInOrder(GetParam(), sources);
    // No main-thread drain comes in between: the joined task is complete as soon as the last
    // source is.
    ExpectOutcome(joined, GetParam());
    if (joined.IsCompletedSuccessfully()) {
        // Each source yields its own position, so (0, 1, 2) proves argument order even when they
        // completed as 2, 0, 1.
        EXPECT_EQ(joined.Result(), std::make_tuple(0, 1, 2));
    }
}

TEST_P(WhenAllOutcome, VectorOfResults) {
    std::array<TaskCompletionSource<int>, 3> sources;
    auto joined = WhenAll(std::vector<Task<int>>{sources[0].GetTask(), sources[1].GetTask(), sources[2].GetTask()});
    CompleteInOrder(GetParam(), sources);
    ExpectOutcome(joined, GetParam());
    if (joined.IsCompletedSuccessfully()) {
        EXPECT_EQ(joined.Result(), (std::vector<int>{0, 1, 2}));
    }
}

TEST_P(WhenAllOutcome, TasksWithoutResults) {
    std::array<TaskCompletionSource<int>, 3> sources;
    // The conversions drop the result type, which selects the form of WhenAll that returns a plain
    // Task<>.
    Task<> joined = WhenAll(Task<>(sources[0].GetTask()), Task<>(sources[1].GetTask()), Task<>(sources[2].GetTask()));
    CompleteInOrder(GetParam(), sources);
    ExpectOutcome(joined, GetParam());
}

using enum Ends;
// In the second case task 1 fails first and task 0 last, yet "task 0 failed" is expected. In the
// fourth, task 0 is canceled before task 2 fails, and the failure still wins. The names become
// part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, WhenAllOutcome,
    ::testing::Values(
        JoinCase{"AllSucceedInAnyOrder", {Succeeds, Succeeds, Succeeds}, {2, 0, 1}, TaskStatus::Succeeded, ""},
        JoinCase{"EarlierArgumentFailingLaterInTimeWins", {Fails, Fails, Succeeds}, {1, 2, 0}, TaskStatus::Faulted, FailureOf(0)},
        JoinCase{"MiddleFailureBeatsAnEarlierFailureInTimeOfTheLast", {Succeeds, Fails, Fails}, {2, 0, 1}, TaskStatus::Faulted, FailureOf(1)},
        JoinCase{"FailureBeatsAnEarlierCancel", {IsCanceled, Succeeds, Fails}, {0, 1, 2}, TaskStatus::Faulted, FailureOf(2)},
        JoinCase{"CancelWithoutFailure", {Succeeds, IsCanceled, Succeeds}, {1, 0, 2}, TaskStatus::Canceled, ""}),
    [](const auto& info) { return info.param.name; });

TEST(WhenAll, WaitsForEveryTaskEvenAfterAFailure) {
    TaskCompletionSource<int> first;
    TaskCompletionSource<std::string> second;
    auto joined = WhenAll(first.GetTask(), second.GetTask());
    first.SetException(std::make_exception_ptr(std::runtime_error("first")));
    // The outcome is already settled as a failure, but the second task is still pending.
    EXPECT_FALSE(joined.IsCompleted());
    second.SetResult("done");
    EXPECT_TRUE(joined.IsFaulted());
}

TEST(WhenAll, HeterogeneousResultsKeepArgumentOrder) {
    auto joined = WhenAll(Task<int>::FromResult(3), Task<std::string>::FromResult("stage"), Task<double>::FromResult(0.5));
    ASSERT_TRUE(joined.IsCompletedSuccessfully());
    EXPECT_EQ(joined.Result(), std::make_tuple(3, std::string("stage"), 0.5));
}

TEST(WhenAll, NothingToWaitForSucceedsAtOnce) {
    // With no input there is no later completion to trigger the join, so it has to be complete on
    // return.
    EXPECT_TRUE(WhenAll(std::vector<Task<int>>{}).IsCompletedSuccessfully());
    EXPECT_TRUE(WhenAll(std::vector<Task<>>{}).IsCompletedSuccessfully());
}

}  // namespace
