/*
 * Checks LerpValue on plain floats, byte channels, vectors and colours, and which types satisfy
 * Tweenable. Two tables feed the parameterised tests; the other tests compare whole structs or
 * assert at compile time.
 */
#include "platform/tween/tween_value.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/render/color.h"
#include "platform/render/vector2.h"
#include "platform/scene/vector3.h"

using namespace platform;

namespace {

// A colour kept in bytes, as a design record might hold one.
struct ByteColour {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    // EXPECT_EQ needs this to compare two whole colours.
    friend bool operator==(ByteColour, ByteColour) = default;
};

struct NumberCase {
    float from, to, t, expected;
};

class FloatLerp : public testing::TestWithParam<NumberCase> {};

TEST_P(FloatLerp, FollowsTheProgressAndOvershootsWithIt) {
    const NumberCase& c = GetParam();
    EXPECT_NEAR(LerpValue(c.from, c.to, c.t), c.expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Table, FloatLerp,
                         testing::Values(NumberCase{0, 10, 0, 0}, NumberCase{0, 10, 0.25f, 2.5f}, NumberCase{0, 10, 1, 10},
                                         NumberCase{10, -10, 0.5f, 0}, NumberCase{0, 10, 1.1f, 11},
                                         NumberCase{1, 0, -0.5f, 1.5f}));

struct ByteCase {
    uint8_t from, to;
    float t;
    uint8_t expected;
};

class ByteLerp : public testing::TestWithParam<ByteCase> {};

TEST_P(ByteLerp, RoundsAndStaysInsideTheByte) {
    const ByteCase& c = GetParam();
    // The same byte goes into all four channels, so one that was skipped or handled differently
    // would fail the comparison.
    const ByteColour from{c.from, c.from, c.from, c.from};
    const ByteColour to{c.to, c.to, c.to, c.to};
    const ByteColour expected{c.expected, c.expected, c.expected, c.expected};
    EXPECT_EQ(LerpValue(from, to, c.t), expected);
}

// 255 * 0.5 = 127.5 rounds to 128, and 14.4 rounds down to 14. Overshoot stops at the ends of the
// byte instead of wrapping: 306 becomes 255, and 200 - 250 = -50 becomes 0.
INSTANTIATE_TEST_SUITE_P(Table, ByteLerp,
                         testing::Values(ByteCase{0, 255, 0.5f, 128}, ByteCase{0, 255, 0.1f, 26}, ByteCase{10, 20, 0.44f, 14},
                                         ByteCase{0, 255, 1.2f, 255}, ByteCase{200, 100, 2.5f, 0}));

TEST(TweenValue, EveryMemberOfAVectorOrColourMovesTogether) {
    EXPECT_EQ(LerpValue(Vector2{0, 100}, Vector2{10, 0}, 0.5f), (Vector2{5, 50}));
    EXPECT_EQ(LerpValue(Vector3{0, 0, 1}, Vector3{2, 4, 3}, 0.5f), (Vector3{1, 2, 2}));
    EXPECT_EQ(LerpValue(Color{1, 1, 1, 0}, Color{0, 0.5f, 1, 1}, 0.5f), (Color{0.5f, 0.75f, 1, 0.5f}));
}

TEST(TweenValue, TheTweenableKindsAreKnownAtCompileTime) {
    static_assert(Tweenable<float>);
    static_assert(Tweenable<int>);
    static_assert(Tweenable<Vector2>);
    static_assert(Tweenable<Vector3>);
    static_assert(Tweenable<Color>);
    // This type is local to the test and nothing registers it, so the concept must accept it by
    // its form.
    static_assert(Tweenable<ByteColour>);
    static_assert(!Tweenable<const char*>);
    SUCCEED();
}

}  // namespace
