/*
 * Checks how a departure type is turned into a position and an angle, using an owner's movement,
 * an optional offset record and the map or a target. The owner stands on tile 8 but is moved off
 * it to (1, 1) facing 90, so results taken from its position and from its tile can be told apart.
 * The main test also pins how many random draws a call uses, by comparing the world's random state
 * with that of a twin.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include "battle/core/components/character_trigger_component.h"
#include "battle/core/placement/calc_helper.h"
#include "battle/core/systems/character_trigger_system.h"
#include "battle/core/systems/team_system.h"
#include "battle/support/map_fixtures.h"
#include "battle/support/walker_fixture.h"

namespace {

using QARVO::Play::Action::Property::AttributeOffset;

class CalcHelperTest : public WalkerWorldTest {
protected:
    void SetUp() override {
        WalkerWorldTest::SetUp();
        cache->MapSystem()->SetData(&map);
        ownerMove = &SpawnMonster(owner, 2, 8);
        ownerMove->SetPosition(1, 1);
        ownerMove->SetMoveDirection(90);
    }
    CalculateContext Context(bool isLocal, const AttributeOffset* offset) { return {cache, isLocal, offset, ownerMove, &owner}; }
    // The world's state after `draws` more draws from where it is now, on a copy of its seed.
    uint32_t StateAfter(int draws) {
        // The seed must be the one the fixture's world was created with, or the twin never meets
        // the world's state and gives up after 100000 draws. Drawing on a twin leaves the world's
        // own sequence untouched.
        auto twin = QARVO::Play::GSystem::Bootstrap().SetRandomSeed(7).Create();
        for (int i = 0; i < 100000 && twin->CurrentRandomState() != world->CurrentRandomState(); ++i) twin->NextInt(0, 1);
        for (int i = 0; i < draws; ++i) twin->NextInt(0, 1);
        return twin->CurrentRandomState();
    }

    MapData map = MapFixtures::Looping();
    MonsterEntity owner;
    MoveComponent* ownerMove = nullptr;
};

TEST_F(CalcHelperTest, DepartureTypesPlaceAndTurnAsTheirRulesSay) {
    AttributeOffset turned;
    turned.OffsetAngle = 30;
    AttributeOffset ahead;
    ahead.OffsetTile = 2;
    ahead.OffsetAngle = 10;
    AttributeOffset shifted;
    shifted.OffsetPos = {1, 0};
    shifted.OffsetAngle = 90;
    struct Case {
        const char* name;
        DepartureType type;
        bool isLocal;
        const AttributeOffset* offset;
        Vector2 position;
        int32_t angle;
        int draws;
    };
    // Local rows add the owner's 90, so an offset of 10 gives 100; the others use the offset angle
    // alone. In the third row (1, 0) turned by 90 becomes (0, -1), which takes (1, 1) to (1, 0).
    // The path row goes one tile further than its OffsetTile of 2: 8 + 3 = 11 wraps to tile 1 on
    // ten tiles. Owner and path rows cost one draw even without a random range, while the last two
    // cost none and ignore the offset.
    const std::vector<Case> cases = {
        {"owner without offset", DepartureType::Owner, true, nullptr, {1, 1}, 90, 1},
        {"owner, not local, offset angle", DepartureType::Owner, false, &turned, {1, 1}, 30, 1},
        {"owner, offset turned by the final angle", DepartureType::Owner, false, &shifted, {1, 0}, 90, 1},
        {"path tile three ahead of tile 8", DepartureType::PathTile, true, &ahead, {1, 0}, 100, 1},
        {"target point", DepartureType::TargetPoint, true, &turned, {7, 7}, 45, 0},
        {"undefined", DepartureType::Undefined, true, &turned, {0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        // The expected state is worked out before the call, because it counts from where the world
        // stands now.
        const uint32_t expectedState = StateAfter(c.draws);
        const auto [position, angle] = CalcHelper::GetPositionAndDirection(Context(c.isLocal, c.offset), c.type, std::nullopt, {7, 7}, 45);
        EXPECT_NEAR(position.x, c.position.x, 1e-5f) << c.name;
        EXPECT_NEAR(position.y, c.position.y, 1e-5f) << c.name;
        EXPECT_EQ(angle, c.angle) << c.name;
        EXPECT_EQ(world->CurrentRandomState(), expectedState) << c.name;
    }
}

TEST_F(CalcHelperTest, ARandomAngleIsDrawnWithinItsRange) {
    AttributeOffset spread;
    spread.MinRandomAngle = -20;
    spread.MaxRandomAngle = 20;
    for (int i = 0; i < 50; ++i) {
        // The context is not local, so the owner's 90 stays out and the bare draw is seen. The
        // lower bound can come up, the upper one cannot.
        const int32_t angle = CalcHelper::GetAttributePositionAndDirection(Context(false, &spread)).second;
        EXPECT_GE(angle, -20);
        EXPECT_LT(angle, 20);
    }
    const auto [tile, angle] = CalcHelper::RandomTile(Context(true, nullptr));
    EXPECT_EQ(angle, 90);
    const auto& tiles = map.Tiles;
    EXPECT_NE(std::find(tiles.begin(), tiles.end(), platform::Vector3{tile.x, tile.y, 0}), tiles.end());
}

TEST_F(CalcHelperTest, AGoneTargetFallsBackToTheGivenPointOrTheOwner) {
    MonsterEntity target;
    SpawnMonster(target, 3, 4);
    // The target is looked up through its team, so joining makes it findable and leaving, further
    // down, makes it gone. The 3 given to SetTarget matches the 3 it was spawned with.
    cache->TeamSystem()->Team(TeamType::Monster).Add(target);
    CharacterEntity hero;
    SpawnCharacter(hero, 0);
    cache->CharacterTriggerSystem()->GetComponent(hero)->SetTarget(3);
    // The hero does the targeting, but the movement is the owner's, which is why the last fallback
    // is (1, 1) facing 90 and not the hero's place.
    CalculateContext context{cache, true, nullptr, ownerMove, &hero};
    EXPECT_EQ(CalcHelper::TargetActor(context, std::nullopt).first, (Vector2{4, 0}));

    cache->TeamSystem()->Team(TeamType::Monster).Remove(target);
    EXPECT_EQ(CalcHelper::TargetActor(context, Vector2{5, 5}), (CalcHelper::Placement{{5, 5}, 90}));
    EXPECT_EQ(CalcHelper::TargetActor(context, std::nullopt), (CalcHelper::Placement{{1, 1}, 90}));
}

// Owner placement accepts a missing offset; a path tile cannot do without the tile count in it and
// throws.
TEST_F(CalcHelperTest, APathTileNeedsAnOffsetRecord) {
    EXPECT_THROW(CalcHelper::PathTile(Context(true, nullptr)), std::invalid_argument);
}

}  // namespace
