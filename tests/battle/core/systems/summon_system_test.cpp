/*
 * Drives spawn requests of a battle world from the reservation to the placed actor. A test asks
 * for characters or monsters, lets frames run so that the template loads can finish, and reads the
 * outcome back through the actor, move, owner, status and invincible systems. The world, its
 * cache, the map and the template source come from the fixture. Checks made between a reservation
 * and the frames see counts without actors; checks made after the frames see the actors
 * themselves, or the withdrawn reservations.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/core/components/invincible_component.h"
#include "battle/core/components/move_component.h"
#include "battle/core/components/owner_component.h"
#include "battle/core/entities/character_entity.h"
#include "battle/core/entities/monster_entity.h"
#include "battle/core/systems/invincible_system.h"
#include "battle/core/systems/move_system.h"
#include "battle/core/systems/owner_system.h"
#include "battle/core/systems/registry_world_fixture.h"
#include "battle/core/systems/status_system.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace {

// std::fmod keeps the sign of its first argument, so a negative remainder is lifted by one full
// turn: -90 becomes 270, and 450 becomes 90. Without this, equal turns could compare as different
// numbers.
float ModelTurn(const ActorEntity& actor) {
    float degrees = std::fmod(actor.ModelTrans()->LocalRotation(), 360.0f);
    return degrees < 0 ? degrees + 360 : degrees;
}

class SummonSystemTest : public RegistryWorldTest {};

TEST_F(SummonSystemTest, ThePartySpawnsOnSpawnPointsZeroToTwoFacingAlongThePath) {
    // Spawn points lie on tiles 0, 2 and 5 of the loop; the walk runs +x along the bottom row and -x
    // along the top row, and a model turns to its facing plus 90 degrees.
    struct Case {
        const char* id;
        SpawnPosType position;
        int32_t tile;
        int32_t next;
        platform::Vector3 at;
        float modelTurn;
    };
    // Tile 2 lies at (2, 0) on the bottom row. Tile 5 lies at (4, 1), already on the top row,
    // where the walk goes the other way, so its model turn is 90 and not 270. The two turns differ
    // by 180 degrees, as opposite directions do.
    const std::vector<Case> cases{{"c_a", SpawnPosType::Zero, 0, 1, {0, 0, 0}, 270},
                                  {"c_b", SpawnPosType::OneQuarter, 2, 3, {2, 0, 0}, 270},
                                  {"c_c", SpawnPosType::TwoQuarter, 5, 6, {4, 1, 0}, 90}};
    std::vector<int32_t> serials;
    for (const Case& c : cases) serials.push_back(SpawnCharacter(c.id, c.position));

    // The exact numbers hold only if nothing in the world took a serial before these three spawns.
    EXPECT_EQ(serials, (std::vector<int32_t>{1, 2, 3}));
    ASSERT_EQ(cache->ActorSystem()->AllCharacters().Size(), 3u);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].id);
        CharacterEntity* character = cache->ActorSystem()->GetCharacter(serials[i]);
        // The lines below dereference the character, so a failed lookup has to end the test here.
        ASSERT_NE(character, nullptr);
        EXPECT_TRUE(character->IsValid);
        const MoveComponent& move = *cache->MoveSystem()->GetComponent(*character);
        EXPECT_EQ(move.CurTileIdx, cases[i].tile);
        EXPECT_EQ(move.NextTileIdx, cases[i].next);
        EXPECT_FALSE(move.IsReverse);
        EXPECT_FALSE(move.Stopped());
        EXPECT_FLOAT_EQ(move.Position().x, cases[i].at.x);
        EXPECT_FLOAT_EQ(move.Position().y, cases[i].at.y);
        EXPECT_FLOAT_EQ(ModelTurn(*character), cases[i].modelTurn);
        EXPECT_FLOAT_EQ(character->ModelTrans()->LocalScale().x, 1.1f);
        // Spawned by the system itself, a character is its own owner.
        EXPECT_EQ(cache->OwnerSystem()->GetComponent(*character)->Owner(), character);
    }
    // A finished spawn gives its reservation back, so neither count may keep a remainder.
    EXPECT_EQ(cache->SummonSystem()->SummonReservedCount(), 0);
    EXPECT_EQ(cache->ActorSystem()->ReserveActorCount, 0);
}

TEST_F(SummonSystemTest, WaveSpawnsCountAsMonstersWhileTheirTemplatesLoad) {
    EntityEventLog events;
    for (int i = 0; i < 3; ++i) {
        cache->SummonSystem()->ReserveSpawnWave("m_a", TeamType::Monster, SpawnPosType::ThreeQuarter, SummonReasonType::Wave, 2, 3, 1, 1,
                                                1, false, -1);
    }
    // MonsterCount includes reserved spawns: it is 3 while AllMonsters is still empty. After the
    // frames it is 3 again, because each reservation turned into an actor and was not counted a
    // second time.
    EXPECT_EQ(cache->ActorSystem()->MonsterCount(), 3);
    EXPECT_EQ(cache->SummonSystem()->SummonReservedCount(), 3);
    EXPECT_TRUE(cache->ActorSystem()->AllMonsters().Empty());

    Frames(kSpawnFrames);
    EXPECT_EQ(cache->ActorSystem()->MonsterCount(), 3);
    EXPECT_EQ(cache->ActorSystem()->AllNormalMonsters().Size(), 3u);
    EXPECT_EQ(cache->SummonSystem()->SummonReservedCount(), 0);
    EXPECT_EQ(events.Count("ActorSpawn"), 3);
    // One template, loaded once for the three spawns that waited on it.
    EXPECT_EQ(templates->requests, std::vector<std::string>{"Monster_m_a"});

    MonsterEntity& monster = *cache->ActorSystem()->AllMonsters().begin()->second;
    EXPECT_FLOAT_EQ(monster.ModelTrans()->LocalScale().x, 2 * 1.5f);
    EXPECT_FLOAT_EQ(cache->StatusSystem()->GetComponent(monster)->GetFloat(StatusType::MaxHp), 30);
    // A wave monster is not made invincible.
    EXPECT_FALSE(cache->InvincibleSystem()->GetComponent(monster)->IsInvincible(world->TurnCount()));
}

TEST_F(SummonSystemTest, AFailedTemplateLoadLeavesTheMonsterCountAtTheTrueCount) {
    // The list has to be filled before the boss is requested, since it decides which template
    // loads fail.
    templates->missing = {"Monster_m_boss"};
    SpawnMonster("m_a");
    cache->SummonSystem()->ReserveSpawnWave("m_boss", TeamType::Monster, SpawnPosType::Zero, SummonReasonType::Wave, 1, 1, 1, 1, 1, false,
                                            -1);
    cache->SummonSystem()->ReserveSpawnWave("m_boss", TeamType::Monster, SpawnPosType::Zero, SummonReasonType::Wave, 1, 1, 1, 1, 1, false,
                                            -1);
    // One m_a already in the world plus two reserved bosses make 3.
    EXPECT_EQ(cache->ActorSystem()->MonsterCount(), 3);

    Frames(kSpawnFrames);
    // Both failed loads took their reservations out of the count again: 3 - 2 = 1, the m_a that
    // did spawn.
    EXPECT_EQ(cache->ActorSystem()->MonsterCount(), 1);
    EXPECT_EQ(cache->ActorSystem()->ReserveActorCount, 0);
    EXPECT_EQ(cache->SummonSystem()->SummonReservedCount(), 0);
    EXPECT_TRUE(cache->ActorSystem()->AllBossMonsters().Empty());

    // The boss actor went back to its pool: a later boss spawn with its template succeeds.
    templates->missing.clear();
    SpawnMonster("m_boss");
    EXPECT_EQ(cache->ActorSystem()->AllBossMonsters().Size(), 1u);
    // The m_a from the start of the test and the boss that now spawned.
    EXPECT_EQ(cache->ActorSystem()->MonsterCount(), 2);
}

// The two requests differ in their spawn point only, so it is the character id that makes the
// second one a duplicate.
TEST_F(SummonSystemTest, ASecondRequestOfOneCharacterGetsASerialThatNamesNothing) {
    const int32_t first = SpawnCharacter("c_a", SpawnPosType::Zero);
    const int32_t second = SpawnCharacter("c_a", SpawnPosType::OneQuarter);
    // The refused request still returns a serial of its own. Were it the first one's serial, the
    // caller would reach the existing character and take it for a new spawn.
    EXPECT_NE(first, second);
    EXPECT_NE(cache->ActorSystem()->Get(first), nullptr);
    EXPECT_EQ(cache->ActorSystem()->Get(second), nullptr);
    EXPECT_EQ(cache->ActorSystem()->AllCharacters().Size(), 1u);
    EXPECT_EQ(cache->ActorSystem()->MonsterCount(), 0);
}

TEST_F(SummonSystemTest, PlacementFollowsTheMapKindTheSpawnTileAndTheMonsterKind) {
    struct Case {
        const char* name;
        bool backAndForth;
        const char* id;
        int32_t tile;
        // What the request asks for, whereas `reverse` below is what the move component holds
        // after placement. The two can differ, as the first two cases show.
        bool isReverse;
        int32_t next;
        bool reverse;
        Vector2 at;
    };
    // On the line, tile 9 is the end, so the next tile is 8 and IsReverse becomes true although
    // the request said false. On the loop, a reverse request at tile 0 wraps round to 9, and
    // IsReverse stays false. The raid monster gets tile 2 and next tile 3 like a walker, but its
    // position is (0, 0).
    const std::vector<Case> cases{
        {"last tile of a line walks back", true, "m_a", 9, false, 8, true, {9, 0}},
        {"reverse spawn on a loop steps back past tile 0", false, "m_a", 0, true, 9, false, {0, 0}},
        {"raid stands at the origin", false, "m_raid", 2, false, 3, false, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The map changes before the request, because the request passes a tile taken from it, and
        // SetData is called again so that the map system works on the same tiles.
        map = c.backAndForth ? MapFixtures::BackAndForth() : MapFixtures::Looping();
        cache->MapSystem()->SetData(&map);
        platform::Task<void> spawn = cache->SummonSystem()->ReserveSpawnMonster(c.id, TeamType::Monster, c.tile, map.Tiles[c.tile],
                                                                                SummonReasonType::Wave, 1, 1, 1, 1, 1, c.isReverse, -1);
        Frames(kSpawnFrames);
        // The task must have finished, or the last monster read below would belong to an earlier
        // case.
        ASSERT_TRUE(spawn.IsCompletedSuccessfully());
        // Monsters of earlier cases stay in this world, so the newest one is taken from the end of
        // the collection.
        const ActorEntity& monster = *(cache->ActorSystem()->AllMonsters().end() - 1)->second;
        const MoveComponent& move = *cache->MoveSystem()->GetComponent(monster);
        EXPECT_EQ(move.CurTileIdx, c.tile);
        EXPECT_EQ(move.NextTileIdx, c.next);
        EXPECT_EQ(move.IsReverse, c.reverse);
        EXPECT_FLOAT_EQ(move.Position().x, c.at.x);
        EXPECT_FLOAT_EQ(move.Position().y, c.at.y);
        // The id is a const char*; making a string of it compares the text and not the pointers.
        if (std::string(c.id) == "m_raid") {
            EXPECT_FLOAT_EQ(ModelTurn(monster), 90);
        }
    }
}

TEST_F(SummonSystemTest, ABossIsAnnouncedAfterItsSpawnAndAnEventSummonIsInvincible) {
    EntityEventLog events;
    SpawnMonster("m_boss");
    // The order counts here, not just the presence: ActorSpawn has to come before AddBoss.
    EXPECT_EQ(events.names, (std::vector<std::string>{"ActorSpawn", "AddBoss"}));

    // The same m_a record spawned by a wave is not invincible, so the summon reason is what makes
    // the difference.
    platform::Task<void> summon = cache->SummonSystem()->ReserveSpawnMonster("m_a", TeamType::Monster, 0, map.Tiles[0],
                                                                             SummonReasonType::EventAction, 1, 1, 1, 1, 1, false, -1);
    Frames(kSpawnFrames);
    ASSERT_TRUE(summon.IsCompletedSuccessfully());
    const ActorEntity& summoned = *(cache->ActorSystem()->AllMonsters().end() - 1)->second;
    EXPECT_TRUE(cache->InvincibleSystem()->GetComponent(summoned)->IsInvincible(world->TurnCount()));
}

TEST_F(SummonSystemTest, ASpawnThatResumesAfterTheWorldHasGoneDoesNothing) {
    cache->SummonSystem()->ReserveSpawnWave("m_a", TeamType::Monster, SpawnPosType::Zero, SummonReasonType::Wave, 1, 1, 1, 1, 1, false, -1);
    // The reservation is still waiting for its template when the world is destroyed. The frames
    // that follow let the load finish and the spawn resume with no world behind it.
    world.reset();
    Frames(kSpawnFrames);
    // Getting here is the whole check: there is no world left to ask, and a resumed spawn that
    // touched it would be using destroyed objects.
    SUCCEED();
}

}  // namespace
