/*
 * Checks single moves without a world or a move system around them. Tests feed a move its
 * position, facing, speed and step length through Initialize, then ask for a velocity or a
 * position, and in the longer runs hand that position back for the next step. Linear and push
 * moves answer with a velocity; path, point and pull moves answer with a position. Where a move
 * ends by itself, a loop counts the steps until IsEnded, so the exact step of the ending is part
 * of the check. Those loops use steps of 0.125 s, which add up exactly in floating point.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "battle/core/moves/linear_move.h"
#include "battle/core/moves/path_move.h"
#include "battle/core/moves/path_move_helper.h"
#include "battle/core/moves/point_linear_move.h"
#include "battle/core/moves/pull_path_move.h"
#include "battle/core/moves/push_move.h"
#include "battle/core/systems/map_system.h"
#include "battle/support/map_fixtures.h"

namespace {

using QARVO::Play::GSystem::MapSystem;

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

TEST(LinearMoveTest, FliesAlongItsFacingAtItsSpeed) {
    struct Case {
        int32_t facing;
        Vector2 velocity;
    };
    // The velocity is minus the cosine and sine of the facing, times the speed: 0 looks towards
    // -x, and 90 at speed 2 gives (0, -2).
    for (const Case& c : std::vector<Case>{{0, {-2, 0}}, {90, {0, -2}}, {180, {2, 0}}, {270, {0, 2}}}) {
        LinearMove move;
        move.Initialize({5, 5}, c.facing, 2, 0.02f);
        EXPECT_TRUE(move.UseVelocity());
        EXPECT_EQ(move.CurrentAngle(), c.facing);
        ExpectNear(move.CalculateVelocity(), c.velocity);
        EXPECT_FALSE(move.IsEnded());
    }
    LinearMove move;
    // A linear move works by velocity alone, so asking it for a position is a caller's mistake and
    // throws. A path move is the reverse and throws for a velocity.
    EXPECT_THROW(move.CalculatePosition(), std::logic_error);
}

TEST(PathMoveTest, StepsTowardsTheNextTileAndLandsOnItWhenCloseEnough) {
    MapData data = MapFixtures::Looping();
    MapSystem map;
    map.SetData(&data);
    struct Case {
        Vector2 from;
        float speed;
        float delta;
        Vector2 to;
    };
    // A step at speed 5 covers 0.5. From 0.7 the tile at 1 is only 0.3 away, so the walker lands
    // on it instead of overshooting to 1.2; from 0 it gets halfway; at speed 0 on the tile it
    // stays put.
    const std::vector<Case> cases = {
        {{0.7f, 0}, 5, 0.1f, {1, 0}},
        {{0, 0}, 5, 0.1f, {0.5f, 0}},
        {{1, 0}, 0, 0.1f, {1, 0}},
    };
    for (const Case& c : cases) {
        PathMove move;
        move.Initialize(&map);
        // The facing of 123 must not show in the result, because the angle comes from the two
        // tiles set next.
        move.Initialize(c.from, 123, c.speed, c.delta);
        move.SetTile(0, 1);
        EXPECT_FLOAT_EQ(move.CalculateAngle(), 180) << "faces +x, along the walk";
        ExpectNear(move.CalculatePosition(), c.to);
    }
    PathMove move;
    EXPECT_THROW(move.CalculateVelocity(), std::logic_error);
}

// These are plain vector angles with 0 along +x, half a turn away from the facings that moves use.
// A zero vector has no direction and gives 0.
TEST(PathMoveHelperTest, AVectorTooShortHasNoAngle) {
    EXPECT_FLOAT_EQ(PathMoveHelper::CalculateAngle({0, 0, 0}), 0);
    EXPECT_FLOAT_EQ(PathMoveHelper::CalculateAngle({0, 1, 0}), 90);
    EXPECT_FLOAT_EQ(PathMoveHelper::CalculateAngle({-1, 0, 0}), 180);
}

TEST(PointLinearMoveTest, FacesItsDestination) {
    struct Case {
        Vector2 destination;
        int32_t angle;
    };
    // A destination straight up gives -90, not 270, so code that compares these angles must allow
    // for negative ones.
    for (const Case& c : std::vector<Case>{{{0, 10}, -90}, {{0, -10}, 90}, {{-5, 0}, 0}, {{5, 0}, 180}}) {
        PointLinearMove move;
        move.Init({0, 0}, 0);
        move.SetDestination(c.destination);
        EXPECT_EQ(move.CurrentAngle(), c.angle) << c.destination.x << "," << c.destination.y;
        EXPECT_FLOAT_EQ(move.T(), 0);
    }
}

TEST(PointLinearMoveTest, EndsInTheStepAfterReachingItsDestinationAndIsPlacedOnIt) {
    PointLinearMove move;
    move.Init({0, 0}, 0);
    move.SetDestination({-1, 0});
    Vector2 position{0, 0};
    int steps = 0;
    while (!move.IsEnded() && steps < 100) {
        // Each round follows the order of a real step: the last position goes in, Simulate decides
        // whether the flight is over, and only then is the new position read.
        move.Initialize(position, 0, 3, 0.125f);
        move.Simulate(nullptr, 0.125f, true);
        position = move.CalculatePosition();
        ++steps;
    }
    // 0.375 per step: 0.375, 0.75, 1.125 (past), then placed on -1 and ended.
    EXPECT_EQ(steps, 4);
    EXPECT_TRUE(move.IsArrive());
    ExpectNear(position, {-1, 0});
}

TEST(PointLinearMoveTest, AFlightOfNoLengthHasArrived) {
    PointLinearMove move;
    move.Init({2, 2}, 0);
    move.SetDestination({2, 2});
    // At speed 1 this step would carry the move 0.02 away if a flight without length did not count
    // as arrived at once.
    move.Initialize({2, 2}, 0, 1, 0.02f);
    move.Simulate(nullptr, 0.02f, true);
    EXPECT_TRUE(move.IsEnded());
    ExpectNear(move.CalculatePosition(), {2, 2});
}

TEST(PushMoveTest, KnocksBackAlongTheGivenDirectionUntilTheDistanceIsCovered) {
    struct Case {
        int32_t direction;
        Vector2 velocity;
    };
    // Push directions have their own scale: 0 is towards -y and 90 towards +x. Covering 1 in 0.5 s
    // gives the speed of 2.
    for (const Case& c : std::vector<Case>{{0, {0, -2}}, {90, {2, 0}}, {180, {0, 2}}}) {
        PushMove move;
        move.Set(1, c.direction, 0.5f);
        EXPECT_EQ(move.CurrentAngle(), c.direction + 180);
        int steps = 0;
        Vector2 velocity;
        while (!move.IsEnded() && steps < 100) {
            // The speed passed in is 0, so the velocity can only come from the push's own distance
            // and time.
            move.Initialize({}, 0, 0, 0.125f);
            velocity = move.CalculateVelocity();
            ++steps;
        }
        // 0.25 covered per step: exactly 1 after four steps is not yet past the distance.
        EXPECT_EQ(steps, 5);
        ExpectNear(velocity, c.velocity);
    }
}

TEST(PushMoveTest, CoversNothingInStepsWithoutVelocity) {
    PushMove move;
    move.Set(1, 0, 0.5f);
    // These steps add up to 1.25 s, well over the push's 0.5 s, and it still has not ended:
    // distance is counted when the velocity is asked for, not by elapsed time.
    for (int i = 0; i < 10; ++i) move.Initialize({}, 0, 0, 0.125f);
    EXPECT_FALSE(move.IsEnded());
}

class PullPathMoveTest : public ::testing::Test {
protected:
    PullPathMoveTest() { map.SetData(&data); }
    MapData data = MapFixtures::Looping();
    MapSystem map;
};

TEST_F(PullPathMoveTest, WithATimeLimitItStaysUntilTheTimeIsUpEvenAtItsEndPoint) {
    PullPathMove move;
    move.Initialize(&map);
    move.Set({3, 0}, {2, 0}, 4, 3, false);
    move.SetTile(3, 2);
    Vector2 position{3, 0};
    int steps = 0;
    int reachedAt = 0;
    while (!move.IsEnded() && steps < 1000) {
        move.Initialize(position, 0, 0, 0.125f);
        move.Simulate(nullptr, 0.125f, true);
        move.CalculateAngle();
        position = move.CalculatePosition();
        ++steps;
        // Being on the end point and having ended are separate states here; with a time limit the
        // first comes long before the second.
        if (reachedAt == 0 && move.IsMoveEnd()) reachedAt = steps;
    }
    EXPECT_EQ(reachedAt, 3) << "0.5 per step from 3: on the point from the third step's start";
    EXPECT_EQ(steps, 25) << "3 s in 0.125 s steps, ended once more than 3 s went by";
    ExpectNear(position, {2, 0});
}

TEST_F(PullPathMoveTest, WithoutATimeLimitItEndsNearItsPointOrOnTheTileBeforeIt) {
    PullPathMove near;
    near.Initialize(&map);
    near.Set({1.4f, 0}, {1, 0}, 4, 0, false);
    // The walker is 0.4 from its point, while tiles 5 and 4 lie far past the point's tile 1, so
    // only nearness can end this pull.
    near.SetTile(5, 4);
    EXPECT_TRUE(near.IsEnded());

    PullPathMove threshold;
    threshold.Initialize(&map);
    // The start is more than 2 away from the point, so nearness cannot end this one; only the
    // change of tile does.
    threshold.Set({4, 1}, {2, 0}, 4, 0, false);
    threshold.SetTile(4, 3);
    EXPECT_FALSE(threshold.IsEnded());
    threshold.SetTile(1, 0);
    EXPECT_TRUE(threshold.IsEnded()) << "tile 1 comes before tile 2, the point's tile";
}

TEST_F(PullPathMoveTest, APulledWalkerFacesAwayFromThePull) {
    PullPathMove move;
    move.Initialize(&map);
    // The end point is at y 1, yet the step of 0.4 stays on y 0: the pull goes towards the next
    // tile, not straight to its end.
    move.Set({4, 0}, {0, 1}, 4, 0, false);
    move.Initialize({4, 0}, 0, 0, 0.1f);
    move.SetTile(4, 3);
    // The pull drags it towards -x; tile 4 minus tile 3 points +x, at 0 degrees, plus 180.
    EXPECT_FLOAT_EQ(move.CalculateAngle(), 180);
    ExpectNear(move.CalculatePosition(), {3.6f, 0});
}

}  // namespace
