/*
 * Pins the conventions of the 2D helpers: angles in degrees, positive when counter-clockwise, and
 * zero where a vector has no length. The signed and unsigned angle suites share one case type but
 * differ in tolerance and in what sign they expect. The rest covers rotation, the tests on special
 * float values, interpolation, segment crossing and percentages.
 */
#include "foundation/math/float2.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "foundation/math/axis_constant.h"
#include "foundation/math/float.h"
#include "foundation/math/math_helper.h"
#include "foundation/math/math_util.h"

namespace {

// The name becomes the suffix of the generated test, so it must be unique within its suite and
// hold only letters, digits or underscores.
struct AngleCase {
    std::string name;
    Vector2 from;
    Vector2 to;
    float expected;
};

// GoogleTest finds this overload through the argument's namespace and prints the name in place of
// the raw bytes of the struct.
void PrintTo(const AngleCase& c, std::ostream* out) { *out << c.name; }

class SignedAngleTest : public testing::TestWithParam<AngleCase> {};

TEST_P(SignedAngleTest, IsPositiveCounterClockwise) {
    EXPECT_NEAR(Float2::SignedAngle(GetParam().from, GetParam().to), GetParam().expected, 1e-4);
}

// The two axis cases fix where the axis points: a turn of -90 degrees from it reaches (0, 1), so
// it lies along (-1, 0). Opposite vectors give +180, not -180.
INSTANTIATE_TEST_SUITE_P(
    Vectors, SignedAngleTest,
    testing::Values(AngleCase{"QuarterLeft", {1, 0}, {0, 1}, 90}, AngleCase{"QuarterRight", {1, 0}, {0, -1}, -90},
                    AngleCase{"Opposite", {1, 0}, {-1, 0}, 180}, AngleCase{"NoLength", {0, 0}, {1, 0}, 0},
                    AngleCase{"FromTheAxisUp", AxisConstant::Axis, {0, 1}, -90},
                    AngleCase{"FromTheAxisDown", AxisConstant::Axis, {0, -1}, 90},
                    AngleCase{"Diagonal", {1, 0}, {1, 1}, 45}),
    [](const auto& info) { return info.param.name; });

// Compared exactly on purpose. A single-precision cosine one step below 1 would already give about
// 0.02 degrees, and one above 1 would make the arc cosine NaN.
TEST(Float2Test, EqualVectorsMakeNoAngleDespiteRounding) {
    const Vector2 v{0.1f, 0.7f};
    EXPECT_EQ(Float2::Angle(v, v), 0);
    const Vector2 w{123.456f, -0.001f};
    EXPECT_EQ(Float2::Angle(w, w), 0);
    EXPECT_EQ(Float2::Angle(w, w * 3), 0);
}

// Covers 101 x 101 = 10,201 vectors, the zero vector at i = j = 0 among them. ASSERT stops at the
// first bad pair instead of reporting thousands.
TEST(Float2Test, EveryEqualPairOnATenthGridMakesExactlyNoAngle) {
    for (int i = -50; i <= 50; ++i) {
        for (int j = -50; j <= 50; ++j) {
            const Vector2 v{static_cast<float>(i) * 0.1f, static_cast<float>(j) * 0.1f};
            ASSERT_EQ(Float2::Angle(v, v), 0) << v.x << ", " << v.y;
            ASSERT_EQ(Float2::SignedAngle(v, v), 0) << v.x << ", " << v.y;
            const platform::Vector3 w{v.x, v.y, static_cast<float>(i + j) * 0.1f};
            ASSERT_EQ(MathUtil::Angle(w, w), 0) << w.x << ", " << w.y << ", " << w.z;
        }
    }
}

class AngleTest : public testing::TestWithParam<AngleCase> {};

// Within what a single-precision cosine resolves, so the smallest of these stays apart from none.
TEST_P(AngleTest, KeepsSmallAnglesApartFromNone) {
    EXPECT_NEAR(Float2::Angle(GetParam().from, GetParam().to), GetParam().expected, 2e-3);
}

// Expected values follow from arctangents: atan(0.001) is 0.0573 degrees, and the swapped pair
// gives 71.5651 - 18.4349 = 53.1301. That last turn is clockwise, yet the unsigned angle stays
// positive.
INSTANTIATE_TEST_SUITE_P(
    Vectors, AngleTest,
    testing::Values(AngleCase{"Thousandth", {1, 0}, {1, 0.001f}, 0.0573f}, AngleCase{"Hundredth", {1, 0}, {1, 0.01f}, 0.5729f},
                    AngleCase{"Swapped", {0.1f, 0.3f}, {0.3f, 0.1f}, 53.1301f},
                    AngleCase{"NearlyOpposite", {1, 0}, {-1, 0.001f}, 179.9427f}, AngleCase{"Quarter", {2, 0}, {0, 5}, 90},
                    AngleCase{"NoLength", {0, 0}, {0.1f, 0.3f}, 0}),
    [](const auto& info) { return info.param.name; });

TEST(Float2Test, RotateTurnsCounterClockwise) {
    const Vector2 turned = Float2::Rotate({1, 0}, 90);
    EXPECT_NEAR(turned.x, 0, 1e-6);
    EXPECT_NEAR(turned.y, 1, 1e-6);
}

TEST(Float2Test, LengthsAndTests) {
    EXPECT_FLOAT_EQ(Float2::Magnitude({3, 4}), 5);
    EXPECT_FLOAT_EQ(Float2::SqrMagnitude({3, 4}), 25);
    // The smallest positive float still counts as zero with either sign, and twice that, the very
    // next float, does not.
    const float smallest = std::numeric_limits<float>::denorm_min();
    EXPECT_TRUE(Float2::IsZero({smallest, -smallest}));
    EXPECT_FALSE(Float2::IsZero({0, 2 * smallest}));
    EXPECT_TRUE(Float2::IsNan({0, std::numeric_limits<float>::quiet_NaN()}));
    EXPECT_TRUE(Float2::IsPositiveInfinity({std::numeric_limits<float>::infinity(), 0}));
    EXPECT_FALSE(Float2::IsPositiveInfinity({-std::numeric_limits<float>::infinity(), 0}));
    // A factor of 2 is limited to 1 and gives the end point, not (20, 40).
    EXPECT_EQ(Float2::Lerp({0, 0}, {10, 20}, 2), (Vector2{10, 20}));
    EXPECT_EQ(Float2::Lerp({0, 0}, {10, 20}, 0.5f), (Vector2{5, 10}));
    EXPECT_TRUE(Float::EqualValue(1.0f, 1.0f));
    EXPECT_FLOAT_EQ(Float::Clamp01(-2), 0);
}

// The first segment runs from a1 to a2, the second from b1 to b2. The expected point is the origin
// when they do not cross.
struct CrossingCase {
    std::string name;
    Vector2 a1, a2, b1, b2;
    bool crosses;
    Vector2 point;
};

void PrintTo(const CrossingCase& c, std::ostream* out) { *out << c.name; }

class SegmentCrossingTest : public testing::TestWithParam<CrossingCase> {};

TEST_P(SegmentCrossingTest, FindsWhereTwoSegmentsCross) {
    const auto& param = GetParam();
    // Starts at a value that none of the cases expect, which proves that the point is also
    // overwritten, with the origin, when the result is false.
    Vector2 point{9, 9};
    EXPECT_EQ(MathHelper::GetIntersectPoint(param.a1, param.a2, param.b1, param.b2, point), param.crosses);
    EXPECT_EQ(point, param.point);
}

// In TooShort the lines would meet at (1.5, 1.5), beyond the end (1, 1) of the first segment. Two
// segments leaving the same start do not count as crossing, but the end of one touching the middle
// of the other does.
INSTANTIATE_TEST_SUITE_P(Segments, SegmentCrossingTest,
                         testing::Values(CrossingCase{"Cross", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true, {1, 1}},
                                         CrossingCase{"Parallel", {0, 0}, {2, 0}, {0, 1}, {2, 1}, false, {0, 0}},
                                         CrossingCase{"SharedStart", {0, 0}, {1, 0}, {0, 0}, {0, 1}, false, {0, 0}},
                                         CrossingCase{"TooShort", {0, 0}, {1, 1}, {3, 0}, {0, 3}, false, {0, 0}},
                                         CrossingCase{"TouchAtEnd", {0, 0}, {2, 0}, {2, -1}, {2, 1}, true, {2, 0}}),
                         [](const auto& info) { return info.param.name; });

TEST(MathHelperTest, IncreasePercent) {
    // Growth from zero has no percentage, so it is defined as 0.
    EXPECT_EQ(MathHelper::GetIncreasePercent(0, 10), 0);
    EXPECT_FLOAT_EQ(MathHelper::GetIncreasePercent(50, 75), 50);
    // (100 - 200) / 200 gives -50 percent.
    EXPECT_FLOAT_EQ(MathHelper::GetIncreasePercent(int64_t{200}, int64_t{100}), -50);
}

}  // namespace
