/*
 * Exercises the static work queue of the main thread: what one drain takes, what becomes of
 * throwing or empty work, and which thread may run it. The tests share that queue, so the fixture
 * makes the running thread the main one and empties the queue before each test. Work goes in
 * through Post, from this or other threads, and runs when the test drains.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/log.h"
#include "platform/async/main_thread.h"
#include "test_support.h"

using namespace platform;
using platform::testing::DrainAll;

namespace {

class MainThreadQueue : public ::testing::Test {
protected:
    void SetUp() override {
        MainThread::BindToCurrentThread();
        // Work left by an earlier test would change the counts checked below. Binding has to come
        // first, since Drain throws on a thread that is not the main one.
        DrainAll();
    }
};

TEST_F(MainThreadQueue, DrainRunsOnlyWhatWasQueuedBeforeItStarted) {
    std::vector<std::string> ran;
    MainThread::Post([&] {
        ran.push_back("first");
        MainThread::Post([&] { ran.push_back("posted during the drain"); });
    });
    MainThread::Post([&] { ran.push_back("second"); });

    // The nested post lands behind "second", yet this drain stops after the two items it started
    // with; the next one runs the third.
    EXPECT_EQ(MainThread::Drain(), 2u);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(MainThread::Drain(), 1u);
    EXPECT_EQ(ran.back(), "posted during the drain");
    EXPECT_EQ(MainThread::Drain(), 0u);
}

TEST_F(MainThreadQueue, SelfRepostingWorkCannotHoldTheFrame) {
    int runs = 0;
    std::function<void()> again = [&] {
        ++runs;
        MainThread::Post(again);
    };
    MainThread::Post(again);
    MainThread::Drain();
    MainThread::Drain();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(MainThread::PendingCount(), 1u);
    // DrainAll ends only when a drain runs nothing, which cannot happen while the work reposts
    // itself. The lambda refers to `again`, so after this change the queued run posts work that
    // posts nothing more. Draining here also matters because the queued work refers to locals of
    // this test.
    again = [&] { ++runs; };
    DrainAll();
}

TEST_F(MainThreadQueue, ThrowingWorkIsLoggedAndTheRestStillRuns) {
    ScopedLogCapture log;
    bool laterRan = false;
    MainThread::Post([] { throw std::runtime_error("bad popup template"); });
    MainThread::Post([&] { laterRan = true; });
    // The throwing item counts as run, hence 2 and not 1.
    EXPECT_EQ(MainThread::Drain(), 2u);
    EXPECT_TRUE(laterRan);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("bad popup template"));
}

TEST_F(MainThreadQueue, WorkPostedFromOtherThreadsRunsOnTheMainThread) {
    constexpr int postersCount = 4;
    constexpr int postsEach = 100;
    int ranOnMain = 0;
    std::vector<std::thread> posters;
    for (int i = 0; i < postersCount; ++i) {
        posters.emplace_back([&] {
            for (int j = 0; j < postsEach; ++j) {
                // A plain int is enough, as the increments happen in the drain on one thread; each
                // adds 1 on the main thread and 0 elsewhere, for 4 * 100 = 400.
                MainThread::Post([&] { ranOnMain += MainThread::IsMainThread(); });
            }
        });
    }
    for (auto& poster : posters) poster.join();
    DrainAll();
    EXPECT_EQ(ranOnMain, postersCount * postsEach);
}

TEST_F(MainThreadQueue, OnlyTheMainThreadMayDrain) {
    bool refused = false;
    bool isMain = true;
    std::thread other([&] {
        isMain = MainThread::IsMainThread();
        // An exception leaving a thread's function would end the program, so it is caught here and
        // passed on as a flag.
        try {
            MainThread::Drain();
        } catch (const std::logic_error&) {
            refused = true;
        }
    });
    other.join();
    EXPECT_FALSE(isMain);
    EXPECT_TRUE(refused);
    EXPECT_TRUE(MainThread::IsMainThread());
}

TEST_F(MainThreadQueue, EmptyWorkIsRefused) {
    EXPECT_THROW(MainThread::Post(nullptr), std::invalid_argument);
}

TEST_F(MainThreadQueue, DrainUntilReportsWhetherTheConditionCameTrue) {
    bool done = false;
    std::thread worker([&] { MainThread::Post([&] { done = true; }); });
    // The worker may post only after this wait has begun, so finding the queue empty must not end
    // it.
    EXPECT_TRUE(platform::testing::DrainUntilDone([&] { return done; }));
    worker.join();

    EXPECT_FALSE(MainThread::DrainUntil([] { return false; }, std::chrono::milliseconds(5)));
}

}  // namespace
