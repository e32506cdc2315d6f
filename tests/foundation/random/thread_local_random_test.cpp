/*
 * Checks random draws that are separate for each thread, and the counter that hands threads their
 * seeds. The counter tests build their own instance with a known start, so they can expect exact
 * seeds. ThreadLocalRandom is checked by bounds, by the elements chosen and by comparing the draws
 * of two threads.
 */
#include "foundation/random/thread_local_random.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "foundation/random/thread_seed_counter.h"

namespace {

using QARVO::Utill::RandomLib::ThreadLocalRandom;
using QARVO::Utill::RandomLib::ThreadSeedCounter;

TEST(ThreadLocalRandomTest, RangeGivesTheBoundWhenBoundsAreEqualAndRefusesReversedOnes) {
    EXPECT_EQ(ThreadLocalRandom::Range(7, 7), 7);
    EXPECT_THROW(ThreadLocalRandom::Range(8, 7), std::out_of_range);
}

TEST(ThreadLocalRandomTest, RangesStayWithinTheirBounds) {
    for (int draw = 0; draw < 500; ++draw) {
        const int32_t whole = ThreadLocalRandom::Range(-3, 4);
        ASSERT_GE(whole, -3);
        ASSERT_LT(whole, 4);
        const double fraction = ThreadLocalRandom::Range(2.5, 3.5);
        ASSERT_GE(fraction, 2.5);
        ASSERT_LT(fraction, 3.5);
        ASSERT_GE(ThreadLocalRandom::Rand(), 0);
    }
}

TEST(ThreadLocalRandomTest, ChoosingFromAListGivesOneOfItsElements) {
    const std::vector<std::string> one{"only"};
    EXPECT_EQ(ThreadLocalRandom::Choose(one), "only");
    const std::vector<int> several{4, 5, 6};
    std::set<int> seen;
    // Missing one of three equally likely elements in 200 draws has a chance of about (2/3)^200,
    // so the set check is stable.
    for (int draw = 0; draw < 200; ++draw) seen.insert(ThreadLocalRandom::Choose(several));
    EXPECT_EQ(seen, (std::set<int>{4, 5, 6}));
}

TEST(ThreadLocalRandomTest, ChoosingFromAnEmptyListFails) {
    EXPECT_THROW(ThreadLocalRandom::Choose(std::vector<int>{}), std::out_of_range);
}

TEST(ThreadSeedCounterTest, ThreadsDrawingForTheFirstTimeGetConsecutiveSeeds) {
    ThreadSeedCounter seeds(1000);
    int32_t first = 0;
    int32_t second = 0;
    std::thread one([&] { first = seeds.Next(); });
    // Joining before the second thread starts fixes the order. The start value itself is not
    // handed out: 1000 gives 1001, then 1002.
    one.join();
    std::thread two([&] { second = seeds.Next(); });
    two.join();
    EXPECT_EQ(first, 1001);
    EXPECT_EQ(second, 1002);
}

TEST(ThreadSeedCounterTest, ConcurrentThreadsNeverShareASeed) {
    ThreadSeedCounter seeds(-5);
    std::vector<int32_t> taken(16);
    std::vector<std::thread> threads;
    // The vector already has its full size and each thread writes to its own element, so the
    // writes need no lock. The index is captured by value because the loop goes on changing it.
    for (size_t index = 0; index < taken.size(); ++index) threads.emplace_back([&, index] { taken[index] = seeds.Next(); });
    for (auto& thread : threads) thread.join();
    const std::set<int32_t> distinct(taken.begin(), taken.end());
    EXPECT_EQ(distinct.size(), taken.size());
    // Sixteen distinct seeds from -5 + 1 = -4 to -5 + 16 = 11 leave no gap.
    EXPECT_EQ(*distinct.begin(), -4);
    EXPECT_EQ(*distinct.rbegin(), 11);
}

TEST(ThreadLocalRandomTest, EachThreadDrawsItsOwnSequence) {
    const auto firstDraws = [] {
        std::vector<int32_t> draws;
        std::thread worker([&] {
            for (int draw = 0; draw < 8; ++draw) draws.push_back(ThreadLocalRandom::Rand());
        });
        // The join makes the worker's writes visible before draws is returned.
        worker.join();
        return draws;
    };
    // Each call starts a new thread, so equal lists would mean that both threads began from the
    // same state.
    EXPECT_NE(firstDraws(), firstDraws());
}

}  // namespace
