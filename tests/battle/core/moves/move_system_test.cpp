/*
 * Drives the move system through whole fixed steps on a looping map and checks what becomes of a
 * walker's position, facing, body velocity and stack of moves. A monster is spawned on a tile with
 * its path move as the base; tests put a further move on top, step, and watch it steer until it
 * ends and the path takes over. Some moves place the walker and others give its body a velocity,
 * so the checks look at both. The expected numbers rest on a step of 0.02 s and a speed of 2,
 * which make 0.04 per step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/core/components/status_component.h"
#include "battle/core/moves/linear_move.h"
#include "battle/core/moves/point_linear_move.h"
#include "battle/core/moves/pull_path_move.h"
#include "battle/core/moves/push_move.h"
#include "battle/core/moves/target_follow_move.h"
#include "battle/core/stats/status.h"
#include "battle/core/systems/status_system.h"
#include "battle/support/map_fixtures.h"
#include "battle/support/walker_fixture.h"
#include "data/battle_records/moves/move_info.h"

namespace {

using QARVO::Play::GSystem::MoveSystem;

class MoveSystemTest : public WalkerWorldTest {
protected:
    void SetUp() override {
        WalkerWorldTest::SetUp();
        // The map goes in before a test spawns anything, since walkers start on its tiles. The
        // system gets the address of a fixture member, which stays in place for the whole test.
        cache->MapSystem()->SetData(&map);
    }
    MoveSystem& Moves() { return *cache->MoveSystem(); }
    platform::Rigidbody2D& Body(const MonsterEntity& actor) { return *actor.RuntixObject()->GetComponent<platform::Rigidbody2D>(); }

    MapData map = MapFixtures::Looping();
    MonsterEntity monster;
};

// Spawning on tile 3 gives position (3, 0), and one step along the path adds 0.04 to x. A facing
// of 0 looks towards -x, so walking towards +x is 180 and the model ends at 270.
TEST_F(MoveSystemTest, AComponentIsBoundToItsObjectAndTheMonstersSpeedStat) {
    MoveComponent& move = SpawnMonster(monster, 2, 3);
    EXPECT_EQ(move.Position(), (Vector2{3, 0}));
    ASSERT_NE(move.SpeedStatus(), nullptr);
    EXPECT_FLOAT_EQ(move.Speed(), 2);
    EXPECT_EQ(move.Moves().size(), 1u);
    EXPECT_NE(move.AngleDelegate(), nullptr);
    FixedStep();
    EXPECT_FLOAT_EQ(move.Position().x, 3.04f);
    EXPECT_EQ(move.LookDirection(), 180);
    EXPECT_FLOAT_EQ(monster.ModelTrans()->LocalRotation(), 270) << "the model turns to the facing + 90";
}

TEST_F(MoveSystemTest, SpeedIsTheStatWithinZeroToFiftyAndZeroWhileHeld) {
    MoveComponent& move = SpawnMonster(monster, 2, 0);
    struct Case {
        float stat;
        bool stopped;
        bool booster;
        float speed;
    };
    // The first two rows leave the range on either side: 70 comes down to 50 and -3 up to 0. The
    // last row clears both holds on the same component and must give the plain stat of 4 again.
    for (const Case& c : std::vector<Case>{{70, false, false, 50}, {-3, false, false, 0}, {4, true, false, 0}, {4, false, true, 0}, {4, false, false, 4}}) {
        move.SpeedStatus()->SetBaseValue(c.stat);
        move.SetStop(c.stopped);
        move.SetBoosterOn(c.booster);
        EXPECT_FLOAT_EQ(move.Speed(), c.speed) << c.stat << " stopped " << c.stopped << " booster " << c.booster;
        EXPECT_EQ(move.Available(), !c.stopped && !c.booster);
    }
    move.SetFixed(true);
    move.SetStop(false);
    EXPECT_TRUE(move.Stopped()) << "a fixed entity stays stopped";
}

TEST_F(MoveSystemTest, RemovingAllButTheBaseMoveLeavesOnlyTheBase) {
    MoveComponent& move = SpawnMonster(monster, 2, 0);
    IMove* base = move.BaseMove();
    // One component serves all rounds, so each round starts from the lone base move that the round
    // before left behind.
    for (int above : {1, 3, 4}) {
        for (int i = 0; i < above; ++i) move.AddMove(std::make_shared<LinearMove>());
        move.RemoveExceptForBaseMove();
        ASSERT_EQ(move.Moves().size(), 1u) << above << " moves above the base";
        EXPECT_EQ(move.CurrentMove(), base);
    }
}

TEST_F(MoveSystemTest, AFinishedPointMoveLeavesInItsStepAndThePathResumesNext) {
    MoveComponent& move = SpawnMonster(monster, 2, 0);
    auto point = std::make_shared<PointLinearMove>();
    Moves().AddMove(monster, point);
    point->Init({0, 0}, 0);
    // The flight stands at y -0.04 after one step and -0.08 after two. Passing the destination
    // does not end it yet; the third step sets it back to -0.05 and drops the move, and the fourth
    // is the first to walk the path.
    point->SetDestination({0, -0.05f});
    FixedStep();
    FixedStep();
    EXPECT_EQ(move.Moves().size(), 2u);
    EXPECT_FLOAT_EQ(move.Position().y, -0.08f) << "0.04 a step flies past the destination";
    FixedStep();
    EXPECT_EQ(move.Moves().size(), 1u) << "ended in the step that put it on its destination";
    EXPECT_FLOAT_EQ(move.Position().y, -0.05f);
    FixedStep();
    EXPECT_EQ(move.CurrentMove(), move.BaseMove());
    EXPECT_GT(move.Position().x, 0) << "walking the path again";
}

TEST_F(MoveSystemTest, AWaitingEntityNeitherMovesNorAdvancesItsPull) {
    MoveComponent& move = SpawnMonster(monster, 2, 4);
    auto pull = std::make_shared<PullPathMove>();
    Moves().AddMove(monster, pull);
    pull->Set(move.Position(), {0, 0}, 5, 0.05f, false);
    // Four steps use 0.08 s of the 0.1 s wait. The fifth must already count as pulling, since the
    // last two alone would give 0.04 s, short of the 0.05 s limit. The end point is 4 away and a
    // step at speed 5 covers 0.1, so only the time limit can end this pull.
    move.SetWaitTime(0.1f);
    for (int i = 0; i < 4; ++i) FixedStep();
    EXPECT_EQ(move.Position(), (Vector2{4, 0}));
    EXPECT_EQ(move.Moves().size(), 2u) << "the time limit has not run";
    FixedStep();
    FixedStep();
    FixedStep();
    EXPECT_EQ(move.Moves().size(), 1u) << "0.06 s of pulling passes the 0.05 s limit";
}

TEST_F(MoveSystemTest, AVelocityMoveDrivesTheBodyOnlyWhileTheComponentIsAvailable) {
    MoveComponent& move = SpawnMonster(monster, 2, 0);
    auto linear = std::make_shared<LinearMove>();
    Moves().AddMove(monster, linear);
    move.SetMoveDirection(0);
    FixedStep();
    EXPECT_EQ(Body(monster).LinearVelocity(), (platform::Vec2{-2, 0}));
    move.SetBoosterOn(true);
    FixedStep();
    EXPECT_EQ(Body(monster).LinearVelocity(), (platform::Vec2{0, 0}));
}

// The physics step carries a body by its velocity; a walker placed on the path each step that still
// had its knock-back's velocity would drift off the field for good.
TEST_F(MoveSystemTest, AKnockBackThatEndsLeavesTheBodyStillWhileThePathPlacesTheWalker) {
    MoveComponent& move = SpawnMonster(monster, 2, 2);
    auto push = std::make_shared<PushMove>();
    // A distance of 0.1 in 0.05 s is a speed of 2, or 0.04 per step, so three steps cover 0.12 and
    // pass the end. The cap of ten steps in the loop below keeps a push that never ends from
    // hanging the test.
    push->Set(0.1f, 90, 0.05f);
    Moves().AddMove(monster, push);
    FixedStep();
    EXPECT_NE(Body(monster).LinearVelocity(), (platform::Vec2{0, 0})) << "the knock-back drives the body";
    for (int step = 0; step < 10 && move.Moves().size() > 1; ++step) FixedStep();
    ASSERT_EQ(move.CurrentMove(), move.BaseMove()) << "the knock-back ended";
    // This step runs with the path in charge, so the check sees the velocity after a placing move
    // has had its turn.
    FixedStep();
    EXPECT_EQ(Body(monster).LinearVelocity(), (platform::Vec2{0, 0}));
    move.SetStop(true);
    // A velocity set by hand shows that the step actively stills a stopped walker's body, rather
    // than merely giving it no new velocity.
    Body(monster).SetLinearVelocity({1, 1});
    FixedStep();
    EXPECT_EQ(Body(monster).LinearVelocity(), (platform::Vec2{0, 0})) << "a stopped walker stays where it is";
}

TEST_F(MoveSystemTest, HeldActorsAndStoppedPlayTimeDoNotMove) {
    MoveComponent& move = SpawnMonster(monster, 2, 0);
    move.SetWaitTime(1);
    monster.SetStopMove(true);
    FixedStep();
    EXPECT_FLOAT_EQ(move.WaitTime(), 1) << "a held actor's wait does not run down";
    monster.SetStopMove(false);
    move.SetWaitTime(0);
    // The hold and the wait are cleared first, so only the zero step length can keep the walker in
    // place.
    FixedStep(0);
    EXPECT_EQ(move.Position(), (Vector2{0, 0}));
}

TEST_F(MoveSystemTest, APointMoveWithEqualRandomCornersStartsExactlyThere) {
    MoveComponent& move = SpawnMonster(monster, 2, 0);
    PointLinearMoveInfo info;
    info.UseRandomPos = true;
    // Both corners are the same point, so the random pick has one possible outcome and can be
    // compared exactly.
    info.StartPos = {1, 2};
    info.RandomStartPos = {1, 2};
    info.DestinationPos = {5, 2};
    info.RandomDestinationPos = {5, 2};
    auto point = Moves().InstantiateMove(MoveType::PointLinearMove, &monster);
    Moves().AddMove(monster, point);
    move.SetStop(true);
    // The {9, 9} handed in must give way to the record's start, and initialising must lift the
    // stop set just before. The flight from (1, 2) to (5, 2) runs towards +x, hence 180.
    Moves().InitializeMove(*point, move, &info, &monster, {9, 9});
    EXPECT_EQ(move.Position(), (Vector2{1, 2}));
    EXPECT_EQ(dynamic_cast<PointLinearMove&>(*point).Destination(), (Vector2{5, 2}));
    EXPECT_EQ(move.MoveDirection(), 180);
    EXPECT_FALSE(move.Stopped());
}

TEST_F(MoveSystemTest, AFollowerSitsOnItsTargetsModel) {
    MonsterEntity leader;
    SpawnMonster(leader, 3, 2);
    MoveComponent& move = SpawnMonster(monster, 2, 0);
    TargetFollowMoveInfo info;
    auto follow = Moves().InstantiateMove(MoveType::TargetFollowMove, &monster);
    Moves().AddMove(monster, follow);
    // No step follows: initialising alone must put the follower on its leader, which stands on
    // tile 2.
    Moves().InitializeMove(*follow, move, &info, &leader, {});
    EXPECT_EQ(move.Position(), (Vector2{2, 0}));
    EXPECT_NE(dynamic_cast<TargetFollowMove*>(Moves().InstantiateMove(MoveType::TargetFollowMove, nullptr).get()), nullptr);
    EXPECT_NE(dynamic_cast<LinearMove*>(Moves().InstantiateMove(MoveType::None, nullptr).get()), nullptr);
}

TEST_F(MoveSystemTest, AStoppedSystemStopsEveryComponentAndARemovedOneItsBody) {
    MoveComponent& move = SpawnMonster(monster, 2, 0);
    Moves().AddMove(monster, std::make_shared<LinearMove>());
    FixedStep();
    EXPECT_NE(Body(monster).LinearVelocity(), (platform::Vec2{0, 0}));
    Moves().Enabled = false;
    // Switching the system off shows in the next step, which marks the component stopped and
    // zeroes its body's velocity.
    FixedStep();
    EXPECT_TRUE(move.Stopped());
    EXPECT_EQ(Body(monster).LinearVelocity(), (platform::Vec2{0, 0}));
    Moves().Enabled = true;
    move.SetStop(false);
    FixedStep();
    EXPECT_NE(Body(monster).LinearVelocity(), (platform::Vec2{0, 0}));
    // No step follows the removal, so the removal itself has to still the body; otherwise physics
    // would carry it on with nothing left to steer it.
    monsterType->RemoveComponents(monster);
    EXPECT_EQ(Body(monster).LinearVelocity(), (platform::Vec2{0, 0}));
}

}  // namespace
