/*
 * Pins the rounding, wrapping, tolerance and angle rules of the math helpers through tables of
 * exact cases. Directions built from a degree start at straight down, while GetOffset2 turns the
 * vector it is given; both turn counter-clockwise. The 3D angles take their sign from an axis
 * passed by the caller.
 */
#include "foundation/math/math_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using platform::Vector3;

struct RoundCase {
    float value;
    int32_t expected;
};

void PrintTo(const RoundCase& c, std::ostream* out) { *out << c.value; }

class RoundToIntTest : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundToIntTest, RoundsHalvesToTheEvenNeighbour) {
    EXPECT_EQ(MathUtil::RoundToInt(GetParam().value), GetParam().expected);
}

// Halves go to the even side: 2.5 gives 2 and 3.5 gives 4, while 2.4999 and 2.5001 round as usual.
// 16777216 is 2^24, the end of the range in which a float holds all integers exactly. NaN and 3e9,
// which is above the int32 maximum of 2147483647, must both give INT32_MIN.
INSTANTIATE_TEST_SUITE_P(Values, RoundToIntTest,
                         testing::Values(RoundCase{0.5f, 0}, RoundCase{1.5f, 2}, RoundCase{2.5f, 2}, RoundCase{3.5f, 4},
                                         RoundCase{-0.5f, 0}, RoundCase{-1.5f, -2}, RoundCase{-2.5f, -2},
                                         RoundCase{2.4999f, 2}, RoundCase{2.5001f, 3}, RoundCase{-7.6f, -8},
                                         RoundCase{16777216.0f, 16777216},
                                         RoundCase{std::numeric_limits<float>::quiet_NaN(), INT32_MIN},
                                         RoundCase{3e9f, INT32_MIN}));

struct DirectionCase {
    int32_t degree;
    float x;
    float y;
};

void PrintTo(const DirectionCase& c, std::ostream* out) { *out << c.degree; }

class DegreeToVector2Test : public testing::TestWithParam<DirectionCase> {};

// The direction is (sin d, -cos d), so 90 gives (1, 0). The comparison has a tolerance because the
// sine and cosine of such angles are not exactly 0 in floating point.
TEST_P(DegreeToVector2Test, ZeroPointsDownAndAnglesTurnTowardsTheRight) {
    const Vector2 direction = MathUtil::DegreeToVector2(GetParam().degree);
    EXPECT_NEAR(direction.x, GetParam().x, 1e-6);
    EXPECT_NEAR(direction.y, GetParam().y, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Degrees, DegreeToVector2Test,
                         testing::Values(DirectionCase{0, 0, -1}, DirectionCase{90, 1, 0}, DirectionCase{180, 0, 1},
                                         DirectionCase{270, -1, 0}, DirectionCase{-90, -1, 0}));

// The y part of the offset runs along the direction and the x part to its right. Facing (1, 0),
// the offset (1, 2) becomes 2 * (1, 0) + 1 * (0, -1) = (2, -1). A direction given as a vector is
// not normalised: with (0, 2) the offset (1, 0) comes out as (2, 0).
TEST(MathUtilTest, OffsetsRunAlongTheDirection) {
    const Vector2 down = MathUtil::GetOffset(0, {1, 2});
    EXPECT_NEAR(down.x, -1, 1e-6);
    EXPECT_NEAR(down.y, -2, 1e-6);
    const Vector2 right = MathUtil::GetOffset(90, {1, 2});
    EXPECT_NEAR(right.x, 2, 1e-6);
    EXPECT_NEAR(right.y, -1, 1e-6);
    const Vector2 scaled = MathUtil::GetOffset(Vector2{0, 2}, {1, 0});
    EXPECT_EQ(scaled, (Vector2{2, 0}));
}

TEST(MathUtilTest, GetOffset2RotatesCounterClockwise) {
    const Vector2 turned = MathUtil::GetOffset2(90, {1, 0});
    EXPECT_NEAR(turned.x, 0, 1e-6);
    EXPECT_NEAR(turned.y, 1, 1e-6);
}

struct DeltaCase {
    float current;
    float target;
    float expected;
};

void PrintTo(const DeltaCase& c, std::ostream* out) { *out << c.current << " to " << c.target; }

class DeltaAngleTest : public testing::TestWithParam<DeltaCase> {};

TEST_P(DeltaAngleTest, GivesTheShortestSignedTurn) {
    EXPECT_FLOAT_EQ(MathUtil::DeltaAngle(GetParam().current, GetParam().target), GetParam().expected);
}

// Results lie above -180 and up to +180: 190 becomes 190 - 360 = -170, and a half turn either way
// comes out as +180. From 350 to 10 the short way crosses zero, giving 20.
INSTANTIATE_TEST_SUITE_P(Angles, DeltaAngleTest,
                         testing::Values(DeltaCase{0, 190, -170}, DeltaCase{0, 180, 180}, DeltaCase{10, 10, 0},
                                         DeltaCase{350, 10, 20}, DeltaCase{10, 350, -20}, DeltaCase{0, 720, 0},
                                         DeltaCase{0, -180, 180}));

// The result is at least 0 and below the length. -10 becomes 350, where std::fmod would keep the
// minus sign, and the length itself wraps to 0.
TEST(MathUtilTest, RepeatWrapsIntoTheLength) {
    EXPECT_FLOAT_EQ(MathUtil::Repeat(370, 360), 10);
    EXPECT_FLOAT_EQ(MathUtil::Repeat(-10, 360), 350);
    EXPECT_FLOAT_EQ(MathUtil::Repeat(360, 360), 0);
}

struct LongClampCase {
    int64_t value;
    int64_t expected;
};

void PrintTo(const LongClampCase& c, std::ostream* out) { *out << c.value; }

class LongClampTest : public testing::TestWithParam<LongClampCase> {};

// The bounds are spelled as int64_t so that all three arguments have the same type.
TEST_P(LongClampTest, LimitsToTheRange) { EXPECT_EQ(MathUtil::Clamp(GetParam().value, int64_t{1}, int64_t{5}), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(Values, LongClampTest,
                         testing::Values(LongClampCase{5, 5}, LongClampCase{7, 5}, LongClampCase{0, 1}, LongClampCase{3, 3}));

// A gap of 0.5 passes at one million, though it is eight float steps there, while 0.00001 fails
// next to 1. Two zeros must pass even though a purely relative tolerance shrinks to nothing.
TEST(MathUtilTest, ApproximatelyScalesItsToleranceWithTheValues) {
    EXPECT_TRUE(MathUtil::Approximately(1000000.0f, 1000000.5f));
    EXPECT_FALSE(MathUtil::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(MathUtil::Approximately(0.0f, 0.0f));
}

// x to y is +90 around z and the reverse is -90. Around x itself the sign is 0, because the cross
// product of x and y is perpendicular to x, and so the whole result becomes 0.
TEST(MathUtilTest, ThreeDimensionalAnglesTakeTheirSignFromTheAxis) {
    const Vector3 x{1, 0, 0};
    const Vector3 y{0, 1, 0};
    const Vector3 z{0, 0, 1};
    EXPECT_FLOAT_EQ(MathUtil::Angle(x, y), 90);
    EXPECT_FLOAT_EQ(MathUtil::SignedAngle(x, y, z), 90);
    EXPECT_FLOAT_EQ(MathUtil::SignedAngle(y, x, z), -90);
    EXPECT_FLOAT_EQ(MathUtil::SignedAngle(x, y, x), 0);
    EXPECT_FLOAT_EQ(MathUtil::Angle(Vector3{}, y), 0);
}

}  // namespace
