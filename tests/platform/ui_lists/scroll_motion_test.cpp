/*
 * Checks the scroll motion functions on plain numbers, with no scene or scroll view: the
 * resistance to an overpull, the spring back to the edge and the decay of a glide. The last two
 * are stepped by feeding each result into the next call, 60 steps of 1/60 second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/scroll_motion.h"

namespace {

using platform::DecayVelocity;
using platform::ElasticOvershoot;
using platform::SpringBack;
using platform::SpringState;

TEST(ScrollMotionTest, ElasticOvershootGivesLessTheFurtherItIsPulled) {
    EXPECT_NEAR(ElasticOvershoot(1, 600), 0.55f, 0.01f);
    EXPECT_LT(ElasticOvershoot(600, 600), 300);
    EXPECT_LT(ElasticOvershoot(1e7f, 600), 600);
    EXPECT_FLOAT_EQ(ElasticOvershoot(-200, 600), -ElasticOvershoot(200, 600));
    EXPECT_EQ(ElasticOvershoot(200, 0), 0);
}

TEST(ScrollMotionTest, SpringBackReturnsWithoutBouncingAndComesToRest) {
    SpringState state{100, 0};
    float previous = state.displacement;
    for (int frame = 0; frame < 60; ++frame) {
        state = SpringBack(state, 0.1f, 1.0f / 60);
        EXPECT_GE(state.displacement, 0) << "frame " << frame;
        EXPECT_LE(state.displacement, previous) << "frame " << frame;
        previous = state.displacement;
    }
    // An exact zero, not a near one: a spring that only approached its rest position would fail
    // here, and its caller would never see it stop.
    EXPECT_EQ(state.displacement, 0);
    EXPECT_EQ(state.velocity, 0);
    EXPECT_EQ(SpringBack({100, 50}, 0, 0.01f).displacement, 0) << "no smoothing time puts it back at once";
}

TEST(ScrollMotionTest, DecayVelocityKeepsTheRateLeftAfterASecond) {
    float velocity = 1000;
    for (int frame = 0; frame < 60; ++frame) velocity = DecayVelocity(velocity, 0.135f, 1.0f / 60);
    // The rate is the share kept per second, not per step: 1000 * 0.135 = 135 after 60 small
    // steps.
    EXPECT_NEAR(velocity, 135, 0.5f);
    EXPECT_EQ(DecayVelocity(1000, 0, 0.1f), 0);
    // A rate of 1 loses nothing by itself, so the zero comes from the cut-off for low speeds.
    EXPECT_EQ(DecayVelocity(0.5f, 1, 0.1f), 0) << "a crawl stops";
}

}  // namespace
