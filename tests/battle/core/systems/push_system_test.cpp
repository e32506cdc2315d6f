/*
 * Checks what a push from an area does to the moves of a monster: knock-backs, path pulls and
 * teleports. The fixture spawns a character to own the areas and a monster to be pushed. Each test
 * places areas that face 30 degrees, calls Push and then inspects the monster's current move. A
 * push puts a move on top of the base move, so tests with several cases clear it between them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/core/components/move_component.h"
#include "battle/core/entities/area_entity.h"
#include "battle/core/moves/path_move.h"
#include "battle/core/moves/pull_path_move.h"
#include "battle/core/moves/push_move.h"
#include "battle/core/systems/area_system.h"
#include "battle/core/systems/move_system.h"
#include "battle/core/systems/push_system.h"
#include "battle/core/systems/registry_world_fixture.h"
#include "battle/core/systems/serial_system.h"
#include "data/battle_records/areas/push_info.h"
#include "data/battle_records/templates/area_template.h"

namespace {

class PushSystemTest : public RegistryWorldTest {
protected:
    void SetUp() override {
        RegistryWorldTest::SetUp();
        owner = SpawnCharacter("c_a", SpawnPosType::OneQuarter);
        target = SpawnMonster("m_a");
        // A fatal failure in SetUp keeps the test body from running, so tests can dereference
        // target without a check.
        ASSERT_NE(target, nullptr);
        push = &world->GetSystem<QARVO::Play::GSystem::PushSystem>();
    }

    // The 30 given as direction matters to the tests: a local manual push adds to it, and a
    // teleported target takes it over.
    AreaEntity& AreaAt(Vector2 position) {
        QARVO::Play::Action::Property::AreaTemplate areaTemplate;
        areaTemplate.AreaId = "area_b";
        return *cache->AreaSystem()->InternalCreate(cache->SerialSystem()->Issue(), owner, areaTemplate, position, 30, nullptr,
                                                    DamageType::Skill);
    }
    MoveComponent& TargetMove() { return *cache->MoveSystem()->GetComponent(*target); }

    int32_t owner = 0;
    ActorEntity* target = nullptr;
    QARVO::Play::GSystem::PushSystem* push = nullptr;
};

TEST_F(PushSystemTest, KnockBacksTakeTheirDirectionFromTheirKind) {
    // The target stands at the origin and the area one unit up (+y, 270 degrees from it).
    struct Case {
        const char* name;
        PushType type;
        bool inverse;
        float distance;
        float duration;
        bool pushed;
        int32_t angle;
    };
    // Angles are compared as they come, so -90 and 270 stay distinct although they point the same
    // way. The area's flip adds 180 to 90, and the local manual angle is 45 + 30 = 75. A pull
    // works with a Distance of 0 but not without a duration; the other kinds tried here need a
    // distance. The angle is ignored where no push is expected.
    const std::vector<Case> cases{
        {"away from the invoker", PushType::TargetDirection, false, 2, 0.5f, true, 90},
        {"away, flipped by the area", PushType::TargetDirection, true, 2, 0.5f, true, 270},
        {"toward the invoker", PushType::InvokerDirection, false, 2, 0.5f, true, -90},
        {"manual, local to the invoker's 30 degrees", PushType::ManualDirection, false, 2, 0.5f, true, 75},
        {"pull onto the invoker", PushType::InvokerDirectionPull, false, 0, 0.5f, true, -90},
        {"pull onto the invoker without a duration", PushType::InvokerDirectionPull, false, 2, 0, false, 0},
        {"no distance", PushType::TargetDirection, false, 0, 0.5f, false, 0},
        {"undefined", PushType::Undefined, false, 2, 0.5f, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AreaEntity& area = AreaAt({0, 1});
        area.InversePushDirection = c.inverse;
        PushInfo info;
        info.Type = c.type;
        info.Distance = c.distance;
        info.Duration = c.duration;
        info.ManualDirection = 45;
        info.IsLocal = true;
        push->Push(area, *target, info);
        // The cast gives null when the current move is of another type, which is how a refused
        // push shows.
        auto* knockBack = dynamic_cast<PushMove*>(TargetMove().CurrentMove());
        EXPECT_EQ(knockBack != nullptr, c.pushed);
        if (knockBack != nullptr) {
            // A push move keeps the opposite angle and runs backwards along it.
            EXPECT_EQ(knockBack->CurrentAngle() - 180, c.angle);
        }
        // A push left in place would make the next case look pushed, and would also keep a new
        // push from taking effect, as the next test shows.
        TargetMove().RemoveExceptForBaseMove();
    }
}

TEST_F(PushSystemTest, OnlyTheFirstOfTwoPushesInOneStepMovesTheTarget) {
    PushInfo info;
    info.Type = PushType::TargetDirection;
    info.Distance = 2;
    info.Duration = 0.5f;
    push->Push(AreaAt({0, 1}), *target, info);
    push->Push(AreaAt({1, 0}), *target, info);
    // The two moves are the base move and the first push. The second area lies along x, so an
    // angle of 90 can only come from the first.
    ASSERT_EQ(TargetMove().Moves().size(), 2u);
    EXPECT_EQ(TargetMove().CurrentMove()->CurrentAngle() - 180, 90);
}

TEST_F(PushSystemTest, APathPullNeedsAnotherTileWithinTheWayPointLimit) {
    // The target is on tile 0; tile 5 lies five tiles away both ways round the loop.
    struct Case {
        const char* name;
        Vector2 invoker;
        uint8_t maxWayPoints;
        bool pulled;
    };
    // The point (4, 1) is tile 5. A limit of 0 means no limit, so five tiles pass with 0 and fail
    // with 3. The first case fails although it has no limit, because there is no other tile to go
    // to.
    for (const Case& c : std::vector<Case>{{"the target's own tile", {0, 0}, 0, false},
                                           {"five tiles with a limit of three", {4, 1}, 3, false},
                                           {"five tiles without a limit", {4, 1}, 0, true}}) {
        SCOPED_TRACE(c.name);
        PushInfo info;
        info.Type = PushType::PathPull;
        info.Speed = 4;
        info.MaxPushWayPoint = c.maxWayPoints;
        push->Push(AreaAt(c.invoker), *target, info);
        EXPECT_EQ(dynamic_cast<PullPathMove*>(TargetMove().CurrentMove()) != nullptr, c.pulled);
        // Back to the base move, so that the cast in the next case cannot find this case's pull.
        TargetMove().RemoveExceptForBaseMove();
    }
}

TEST_F(PushSystemTest, ATeleportPutsAWalkingTargetOnTheInvokersPlace) {
    AreaEntity& area = AreaAt({4, 1});
    PushInfo info;
    info.Type = PushType::Teleport;
    push->Push(area, *target, info);
    const MoveComponent& invoker = *cache->MoveSystem()->GetComponent(area);
    EXPECT_FLOAT_EQ(TargetMove().Position().x, 4);
    EXPECT_FLOAT_EQ(TargetMove().Position().y, 1);
    // Position alone would not do: a walker also needs the tile indices of its new place, or it
    // would head for a tile near the old one.
    EXPECT_EQ(TargetMove().CurTileIdx, invoker.CurTileIdx);
    EXPECT_EQ(TargetMove().NextTileIdx, invoker.NextTileIdx);
    EXPECT_EQ(TargetMove().MoveDirection(), 30);
    // No push move is left on top: walking the path is still the current move after the jump.
    EXPECT_NE(dynamic_cast<PathMove*>(TargetMove().CurrentMove()), nullptr);
}

}  // namespace
