/*
 * Checks AnimationCurve between, on and outside its keys, and with no keys at all.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/anim/animation_curve.h"

namespace {

using platform::AnimationCurve;

TEST(AnimationCurve, HoldsTheEndsAndRunsThroughItsKeys) {
    const AnimationCurve flatKeys{{{0, 0, 0, 0}, {1, 2, 0, 0}}};
    const AnimationCurve slopes{{{0, 0, 1, 1}, {1, 1, 1, 1}}};
    struct Case {
        const char* what;
        const AnimationCurve& curve;
        float time;
        float value;
    };
    // With both tangents 0 the curve follows 3t² - 2t³: at t = 0.25 that is 0.1875 - 0.03125 =
    // 0.15625, times the rise of 2. Slopes of 1 cancel the easing.
    const std::vector<Case> cases = {
        {"before the first key", flatKeys, -1, 0},   {"on the first key", flatKeys, 0, 0},
        {"after the last key", flatKeys, 5, 2},      {"flat tangents ease: half way is half", flatKeys, 0.5f, 1},
        {"flat tangents ease in", flatKeys, 0.25f, 2 * 0.15625f},
        {"matching slopes make a line", slopes, 0.25f, 0.25f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-5) << c.what;
    EXPECT_EQ(AnimationCurve{}.Evaluate(1), 0.0f);
    EXPECT_EQ(flatKeys.Length(), 1.0f);
}

}  // namespace
