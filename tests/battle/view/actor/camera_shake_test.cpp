#include <gtest/gtest.h>

#include "battle/view/camera/curve_shake.h"

namespace {

using QARVO::Play::View::CurveShakeInstance;

platform::AnimationCurve EndingAt(float end) {
    platform::AnimationCurve curve;
    curve.keys = {{0, 0, 0, 0}, {end / 2, 0.3f, 0, 0}, {end, 0.1f, 0, 0}};
    return curve;
}

TEST(CurveShakeTest, AShakeLastsAsLongAsItsLongestCurveAndShowsItsEndValuesOnce) {
    CurveShakeInstance shake(EndingAt(0.6f), EndingAt(0.8f), EndingAt(0.5f));
    EXPECT_FLOAT_EQ(shake.EndTime(), 0.8f);
    shake.UpdateShake(0.75f);
    EXPECT_FALSE(shake.Inactive());
    const auto [position, rotation] = shake.UpdateShake(0.25f);
    EXPECT_TRUE(shake.Inactive());
    EXPECT_FLOAT_EQ(position.y, 0.1f);
    EXPECT_FLOAT_EQ(rotation.z, 0.1f);
}

TEST(CurveShakeTest, CurvesOfOneKeyEndOnTheFirstUpdate) {
    platform::AnimationCurve single;
    single.keys = {{0, 0.2f, 0, 0}};
    CurveShakeInstance shake(single, single, platform::AnimationCurve{});
    EXPECT_FLOAT_EQ(shake.EndTime(), 0);
    shake.UpdateShake(1.0f / 60);
    EXPECT_TRUE(shake.Inactive());
}

}  // namespace
