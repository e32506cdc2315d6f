/*
 * Samples tracks built in place from time and value keys, and compares the channels that come
 * back. The table reads the first channel before, between, on and after the keys, and a separate
 * test checks the blend across four channels.
 */
#include <gtest/gtest.h>

#include "platform/anim/clip_track.h"

using namespace platform;

namespace {

struct SampleCase {
    AnimatedProperty property;
    float seconds;
    float expected;
};

class TrackSamples : public testing::TestWithParam<SampleCase> {};

// Keys at 0.2 (value 0) and 0.6 (value 1); and for Active at 0.2 (off) and 0.6 (on).
TEST_P(TrackSamples, HoldOutsideTheKeysBlendBetweenAndStepActive) {
    const SampleCase& c = GetParam();
    // Alpha blends linearly: at 0.3 it is (0.3 - 0.2) / (0.6 - 0.2) = 0.25. Active keeps the
    // earlier key's value until the next key's time, so 0.59 still gives 0 and 0.6 gives 1.
    const ClipTrack track{"", c.property, {{0.2f, {0, 0, 0, 0}}, {0.6f, {1, 0, 0, 0}}}};
    EXPECT_NEAR(track.Sample(c.seconds)[0], c.expected, 1e-6f) << EnumToString(c.property) << " at " << c.seconds;
}

INSTANTIATE_TEST_SUITE_P(Table, TrackSamples,
                         testing::Values(SampleCase{AnimatedProperty::Alpha, 0, 0}, SampleCase{AnimatedProperty::Alpha, 0.3f, 0.25f},
                                         SampleCase{AnimatedProperty::Alpha, 0.5f, 0.75f},
                                         SampleCase{AnimatedProperty::Alpha, 0.6f, 1}, SampleCase{AnimatedProperty::Alpha, 9, 1},
                                         SampleCase{AnimatedProperty::Active, 0.59f, 0}, SampleCase{AnimatedProperty::Active, 0.6f, 1},
                                         SampleCase{AnimatedProperty::Active, 0.1f, 0}));

TEST(ClipTrack, BlendsEveryChannel) {
    const ClipTrack track{"", AnimatedProperty::Color, {{0, {1, 0, 0, 0}}, {1, {0, 1, 0, 1}}}};
    const TrackValue middle = track.Sample(0.5f);
    // Exact comparison works here because 0.5 and the key values have exact binary forms; the
    // table's tenths do not, hence its tolerance.
    EXPECT_EQ(middle, (TrackValue{0.5f, 0.5f, 0, 0.5f}));
}

}  // namespace
