/*
 * Checks a ball box by its contents and by how many random draws its operations consume. Draws are
 * measured with DrawsTaken, which takes one more value from the used generator and searches a
 * fresh generator of the same seed for it. A counting test must therefore seed with kSeed and do
 * its counting after the last box operation. Tests that expect an exact order fill the box through
 * BoxOf, which pushes without a generator.
 */
#include "foundation/random/random_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/crypto/random.h"
#include "tests/foundation/random/draw_counting.h"

namespace {

using QARVO::Utill::Lib::RandomBox;

constexpr int32_t kSeed = 20240305;

// The balls keep the order of the list because no generator is passed. The pop and remove tests
// compare exact orders and rest on this.
RandomBox<std::string> BoxOf(const std::vector<std::string>& balls) {
    RandomBox<std::string> box;
    for (const auto& ball : balls) box.PushBall(ball);
    return box;
}

// One box receives the pushes in counts one after another. expectedDraws adds up the box size
// after each push that put something in: {2, 0, 3} gives 2 + 5 = 7, while a reshuffle on the zero
// push would have made it 9.
struct PushCase {
    std::vector<int32_t> counts;
    int expectedBalls;
    int expectedDraws;
};

void PrintTo(const PushCase& c, std::ostream* out) { *out << c.expectedBalls << " balls"; }

class RandomBoxPushTest : public testing::TestWithParam<PushCase> {};

// Each counted push reshuffles the whole box with one draw per ball.
TEST_P(RandomBoxPushTest, EachCountedPushReshufflesTheWholeBox) {
    const auto& param = GetParam();
    platform::Random random(kSeed);
    RandomBox<int> box;
    for (int32_t count : param.counts) box.PushBall(random, count, 9);
    EXPECT_EQ(box.TotalCount(), param.expectedBalls);
    EXPECT_EQ(DrawsTaken(random, kSeed), param.expectedDraws);
    EXPECT_TRUE(std::all_of(box.Balls().begin(), box.Balls().end(), [](int ball) { return ball == 9; }));
}

// A count of zero or below adds no ball and leaves the generator untouched, without an error.
INSTANTIATE_TEST_SUITE_P(Counts, RandomBoxPushTest,
                         testing::Values(PushCase{{0}, 0, 0}, PushCase{{-1}, 0, 0}, PushCase{{3}, 3, 3},
                                         PushCase{{1, 1, 1, 1}, 4, 1 + 2 + 3 + 4}, PushCase{{2, 0, 3}, 5, 2 + 5}));

TEST(RandomBoxTest, AWorldBoxOfAHundredSinglePushesTakesOneDrawPerBallPerPush) {
    platform::Random random(kSeed);
    RandomBox<float> box;
    for (int ball = 0; ball < 100; ++ball) box.PushBall(random, 1, static_cast<float>(ball));
    // The box holds 1, 2, ... 100 balls at the successive reshuffles, which makes 5050 draws. That
    // stays below the default limit of 10000, past which DrawsTaken gives -1.
    EXPECT_EQ(DrawsTaken(random, kSeed), 100 * 101 / 2);
}

TEST(RandomBoxTest, TheSameSeedGivesTheSameOrder) {
    const auto fill = [] {
        platform::Random random(kSeed);
        RandomBox<int> box;
        for (int ball = 0; ball < 20; ++ball) box.PushBall(random, 1, ball);
        return box.Balls();
    };
    const auto order = fill();
    EXPECT_EQ(order, fill());
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    // Sorting a copy back to 0..19 shows that shuffling neither lost nor duplicated a ball.
    for (int ball = 0; ball < 20; ++ball) EXPECT_EQ(sorted[static_cast<size_t>(ball)], ball);
}

TEST(RandomBoxTest, PoppingAnEmptyBoxGivesFalseAndTheDefault) {
    RandomBox<int> numbers;
    // Starts away from the default, as does the pointer below, so the checks prove that a failed
    // pop overwrites its output.
    int number = 5;
    EXPECT_FALSE(numbers.PopBall(number));
    EXPECT_EQ(number, 0);
    RandomBox<const std::string*> pointers;
    const std::string text = "x";
    const std::string* pointer = &text;
    EXPECT_FALSE(pointers.PopAndPushBall(pointer));
    EXPECT_EQ(pointer, nullptr);
    platform::Random random(kSeed);
    EXPECT_FALSE(pointers.PopAndPushBall(random, pointer));
    // A failed pop must not advance the generator, or later draws of the same seed would shift.
    EXPECT_EQ(DrawsTaken(random, kSeed), 0);
}

TEST(RandomBoxTest, PopBallTakesTheFrontBallOut) {
    auto box = BoxOf({"a", "b", "c"});
    std::string ball;
    ASSERT_TRUE(box.PopBall(ball));
    EXPECT_EQ(ball, "a");
    EXPECT_EQ(box.Balls(), (std::vector<std::string>{"b", "c"}));
}

TEST(RandomBoxTest, PopAndPushBallMovesTheFrontBallToTheEnd) {
    auto box = BoxOf({"a", "b", "c"});
    std::string ball;
    ASSERT_TRUE(box.PopAndPushBall(ball));
    EXPECT_EQ(ball, "a");
    EXPECT_EQ(box.Balls(), (std::vector<std::string>{"b", "c", "a"}));
}

TEST(RandomBoxTest, PopAndPushBallWithAGeneratorSwapsTheFrontWithADrawnPlace) {
    auto box = BoxOf({"a", "b", "c", "d"});
    platform::Random random(kSeed);
    // A second generator of the same seed foretells the place, one of 0 to 3 for four balls. If it
    // is 0, the ball stays in front, and the check still holds.
    const auto place = static_cast<size_t>(platform::Random(kSeed).Next(0, 4));
    std::string ball;
    ASSERT_TRUE(box.PopAndPushBall(random, ball));
    EXPECT_EQ(ball, "a");
    EXPECT_EQ(box.Balls()[place], "a");
    EXPECT_EQ(DrawsTaken(random, kSeed), 1);
}

// The result tells whether the full count was removed, not whether anything was. Asking for 2 with
// one "x" present gives false, yet that "x" is gone; asking for 0 gives true. Matches go from the
// front: {"x", "a", "x", "x"} less 2 leaves {"a", "x"}.
struct RemoveCase {
    std::vector<std::string> balls;
    int32_t count;
    bool expectedResult;
    std::vector<std::string> expectedBalls;
};

void PrintTo(const RemoveCase& c, std::ostream* out) { *out << c.balls.size() << " balls, remove " << c.count; }

class RandomBoxRemoveTest : public testing::TestWithParam<RemoveCase> {};

TEST_P(RandomBoxRemoveTest, RemovesUpToCountMatchingBalls) {
    const auto& param = GetParam();
    auto box = BoxOf(param.balls);
    EXPECT_EQ(box.RemoveBall([](const std::string& ball) { return ball == "x"; }, param.count), param.expectedResult);
    EXPECT_EQ(box.Balls(), param.expectedBalls);
}

INSTANTIATE_TEST_SUITE_P(Counts, RandomBoxRemoveTest,
                         testing::Values(RemoveCase{{"a", "x", "b"}, 2, false, {"a", "b"}},
                                         RemoveCase{{"a", "x", "b"}, 0, true, {"a", "x", "b"}},
                                         RemoveCase{{"x", "a", "x", "x"}, 2, true, {"a", "x"}},
                                         RemoveCase{{"a"}, 1, false, {"a"}}));

TEST(RandomBoxTest, ClearEmptiesTheBox) {
    auto box = BoxOf({"a", "b"});
    box.Clear();
    EXPECT_TRUE(box.IsEmpty());
    EXPECT_EQ(box.TotalCount(), 0);
}

}  // namespace
