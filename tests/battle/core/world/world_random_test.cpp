/*
 * Pins the random numbers that a battle world gives for a seed, which have to stay the same for a
 * battle to be repeatable. The golden cases compare generator states and draws with fixed values;
 * the other tests cover the shuffled float box, a world without a seed, the ranges and the
 * separate streams. Draws from one generator share its state, so the order of calls in a test is
 * part of what it expects.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

#include "battle/core/world/manual_system_group.h"

namespace {

using QARVO::Play::GSystem::BattleRandomStream;
using QARVO::Play::GSystem::ManualSystemGroup;
using QARVO::Play::GSystem::XorShiftRandom;

// Comparing bits makes the match exact and tells 0.0 from -0.0, which compare equal as floats. For
// example, 0.5F gives 0x3f000000.
uint32_t Bits(float value) { return std::bit_cast<uint32_t>(value); }

// Values worked out apart from this code, for two seeds.
struct SeedCase {
    uint32_t seed;
    // Read straight after SetRandom, before the test draws anything.
    uint32_t stateAfterSeeding;
    std::vector<uint32_t> firstBoxFloats;
    uint32_t hundredthBoxFloat;
    std::vector<int32_t> intsBelowTen;
    int32_t intFromMinusFiveToFive;
    int32_t intOverTheWholeRange;
    // Follows the five small ints, the draw from -5 to 5, the empty range and the whole range.
    uint32_t stateAfterDraws;
    std::vector<uint32_t> floats;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its seed; without
// it the parameter would be printed as raw bytes.
void PrintTo(const SeedCase& c, std::ostream* out) { *out << "seed " << c.seed; }

class WorldRandomGolden : public testing::TestWithParam<SeedCase> {};

TEST_P(WorldRandomGolden, SeedingAndDrawsFollowTheSeed) {
    const SeedCase& c = GetParam();
    ManualSystemGroup world;
    world.SetRandom(c.seed);

    EXPECT_EQ(world.CurrentRandomState(), c.stateAfterSeeding) << "seeding steps 101 times: once, then 100 box draws";
    std::vector<uint32_t> box;
    for (int32_t draw = 0; draw < ManualSystemGroup::kFloatBoxSize; ++draw) box.push_back(Bits(world.NextBoxFloat()));
    EXPECT_EQ(std::vector<uint32_t>(box.begin(), box.begin() + 3), c.firstBoxFloats);
    EXPECT_EQ(box.back(), c.hundredthBoxFloat);
    // The box is read in a circle. This extra read moves only the position in the box, so the
    // generator state checked next is still the one left by seeding.
    EXPECT_EQ(Bits(world.NextBoxFloat()), box.front()) << "the 101st box draw gives the 1st value again";
    EXPECT_EQ(world.CurrentRandomState(), c.stateAfterSeeding) << "the box does not draw from the generator";

    std::vector<int32_t> ints;
    for (int draw = 0; draw < 5; ++draw) ints.push_back(world.NextInt(0, 10));
    EXPECT_EQ(ints, c.intsBelowTen);
    EXPECT_EQ(world.NextInt(-5, 5), c.intFromMinusFiveToFive);
    const uint32_t before = world.CurrentRandomState();
    EXPECT_EQ(world.NextInt(5, 5), 5);
    EXPECT_NE(world.CurrentRandomState(), before) << "an empty range still takes a draw";
    // The width of this range, 4294967295, does not fit in int32_t, so it shows that the draw does
    // not overflow on the subtraction.
    EXPECT_EQ(world.NextInt(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()), c.intOverTheWholeRange);
    EXPECT_EQ(world.CurrentRandomState(), c.stateAfterDraws);
    // A braced list is evaluated from left to right, so the two draws happen in the order the case
    // lists them. As function arguments they would have no fixed order.
    EXPECT_EQ((std::vector<uint32_t>{Bits(world.NextFloat()), Bits(world.NextFloat())}), c.floats);
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, WorldRandomGolden,
    testing::Values(SeedCase{1, 3715001020u, {0x3f59b322, 0x3ef2db4c, 0x3f34b84a}, 0x3f6026d0, {8, 0, 6, 9, 5}, 2, -466183008,
                             1140722032u, {0x3e87fc10, 0x3f58d94a}},
                    SeedCase{20240304, 2376050730u, {0x3e295808, 0x3df52010, 0x3e852418}, 0x3f5772aa, {5, 4, 4, 2, 3}, -3,
                             189956388, 3049250654u, {0x3f35bfde, 0x3f04d336}}));

TEST(WorldRandom, TheBoxHoldsTheFirstHundredDrawsInShuffledOrder) {
    XorShiftRandom reference;
    reference.Seed(1);
    // A multiset ignores the shuffled order but keeps repeats, so a value lost or held twice in
    // the box would still show.
    std::multiset<uint32_t> drawn;
    for (int draw = 0; draw < ManualSystemGroup::kFloatBoxSize; ++draw) drawn.insert(Bits(reference.NextFloat()));
    ManualSystemGroup world;
    world.SetRandom(1);
    std::multiset<uint32_t> boxed;
    for (int draw = 0; draw < ManualSystemGroup::kFloatBoxSize; ++draw) boxed.insert(Bits(world.NextBoxFloat()));
    EXPECT_EQ(boxed, drawn);
}

TEST(WorldRandom, AnUnseededWorldDrawsZeroesAndAnEmptyBox) {
    ManualSystemGroup world;
    EXPECT_EQ(world.CurrentRandomState(), 0u);
    // Xorshift cannot leave state zero, so each draw is zero and the int falls on the lower bound,
    // 3.
    EXPECT_EQ(world.NextInt(3, 9), 3);
    EXPECT_EQ(world.NextFloat(), 0.0F);
    EXPECT_EQ(world.NextBoxFloat(), 0.0F);
    EXPECT_FALSE(world.SystemRandom.has_value());
}

TEST(WorldRandom, DrawsStayInsideTheirRanges) {
    XorShiftRandom random;
    random.Seed(77);
    for (int draw = 0; draw < 2000; ++draw) {
        const float unit = random.NextFloat();
        EXPECT_GE(unit, 0.0F);
        EXPECT_LT(unit, 1.0F);
        // The upper bound is exclusive: -3 to 4 can give -3 up to 3.
        const int32_t small = random.NextInt(-3, 4);
        EXPECT_GE(small, -3);
        EXPECT_LT(small, 4);
        const double wide = random.NextDouble(-2.0, 6.0);
        EXPECT_GE(wide, -2.0);
        EXPECT_LT(wide, 6.0);
        // The range spans ten thousand million values, more than 32 bits can hold.
        const int64_t large = random.NextLong(-5'000'000'000, 5'000'000'000);
        EXPECT_GE(large, -5'000'000'000);
        EXPECT_LT(large, 5'000'000'000);
    }
}

TEST(WorldRandom, EachPurposeHasItsOwnStreamAndLeavesTheWorldSequenceAlone) {
    ManualSystemGroup plain;
    plain.SetRandom(42);
    ManualSystemGroup streaming;
    streaming.SetRandom(42);
    const int32_t tile = streaming.RandomStream(BattleRandomStream::RandomTile).Next();
    const int32_t drop = streaming.RandomStream(BattleRandomStream::DropRoll).Next();
    EXPECT_NE(tile, drop);
    // This world has already taken two stream draws and the plain one none, so equal results here
    // mean that the streams keep their state apart from the main generator and the box.
    EXPECT_EQ(streaming.NextInt(0, 1000), plain.NextInt(0, 1000));
    EXPECT_EQ(streaming.NextBoxFloat(), plain.NextBoxFloat());

    ManualSystemGroup replay;
    replay.SetRandom(42);
    // A new world with the same seed repeats the stream's first value, while seed 43 below has to
    // give another one.
    EXPECT_EQ(replay.RandomStream(BattleRandomStream::RandomTile).Next(), tile);
    ManualSystemGroup otherSeed;
    otherSeed.SetRandom(43);
    EXPECT_NE(otherSeed.RandomStream(BattleRandomStream::RandomTile).Next(), tile);
}

}  // namespace
