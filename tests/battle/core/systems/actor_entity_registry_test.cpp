/*
 * Checks that the actor, team, area and entity tables agree with each other as entities are
 * spawned, removed and looked up. Each test works through the cache of the shared world fixture:
 * it spawns by record id, acts on the serial it gets, then asks several systems about the same
 * entity. Removal is the delicate part, since it announces the entity, clears it from more than
 * one table and hands the object back to a pool, and a listener may start further removals in the
 * middle of it.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "battle/core/components/owner_component.h"
#include "battle/core/entities/area_entity.h"
#include "battle/core/entities/character_entity.h"
#include "battle/core/entities/team_entity.h"
#include "battle/core/systems/area_system.h"
#include "battle/core/systems/entity_system.h"
#include "battle/core/systems/owner_system.h"
#include "battle/core/systems/registry_world_fixture.h"
#include "battle/core/systems/serial_system.h"
#include "battle/core/systems/team_system.h"
#include "data/battle_records/templates/area_template.h"

namespace {

using QARVO::Play::Entities::IEntity;

class ActorEntityRegistryTest : public RegistryWorldTest {};

TEST_F(ActorEntityRegistryTest, MonsterCountAddsSpawnsInProgressOfAnyKindToTheLiveMonsters) {
    platform::Task<int32_t> pending =
        cache->SummonSystem()->ReserveSpawn("c_a", TeamType::Gorix, SpawnPosType::Zero, SummonReasonType::Stage, 1, 1, -1);
    // The reserved spawn is a character for the Gorix team, yet it counts while it is in progress.
    // Once it has landed the count falls to 0, because a finished character is not a monster.
    EXPECT_EQ(cache->ActorSystem()->MonsterCount(), 1);
    Frames(kSpawnFrames);
    EXPECT_EQ(cache->ActorSystem()->MonsterCount(), 0);

    SpawnMonster("m_a");
    SpawnMonster("m_a");
    SpawnMonster("m_boss");
    const auto& actors = *cache->ActorSystem();
    EXPECT_EQ(actors.MonsterCount(), 3);
    EXPECT_EQ(actors.AllMonsters().Size(), 3u);
    // This view leaves out the boss, so it holds two of the three monsters; AllMonsters() and the
    // monster team include it.
    EXPECT_EQ(actors.GetMonstersEnumerator().Size(), 2u);
    for (const auto& [serial, monster] : actors.GetMonstersEnumerator()) EXPECT_FALSE(actors.AllBossMonsters().Contains(serial));
    // Three monsters and the character from the reserved spawn.
    EXPECT_EQ(actors.AllActors().Size(), 4u);
    EXPECT_EQ(actors.GetMonsterCount("m_a"), 2);
    EXPECT_EQ(cache->TeamSystem()->Team(TeamType::Monster).Actors().Size(), 3u);
}

TEST_F(ActorEntityRegistryTest, RandomCharactersGoRoundAndARemovedOneIsNeverGiven) {
    // With no character on the field the result is null, so callers must check before using it.
    EXPECT_EQ(cache->ActorSystem()->GetRandomCharacter(), nullptr);
    const std::vector<int32_t> serials{SpawnCharacter("c_a", SpawnPosType::Zero), SpawnCharacter("c_b", SpawnPosType::OneQuarter),
                                       SpawnCharacter("c_c", SpawnPosType::TwoQuarter)};
    std::set<std::string> seen;
    // Three draws must give three different characters: nobody comes up twice before everyone has
    // had a turn.
    for (int i = 0; i < 3; ++i) seen.insert(cache->ActorSystem()->GetRandomCharacter()->Id);
    EXPECT_EQ(seen, (std::set<std::string>{"c_a", "c_b", "c_c"}));

    cache->ActorSystem()->TryRemove(serials[1]);
    // Six draws go round the two remaining characters several times, so a stale entry for the
    // removed one would show up.
    for (int i = 0; i < 6; ++i) EXPECT_NE(cache->ActorSystem()->GetRandomCharacter()->Id, "c_b");
    EXPECT_FALSE(cache->ActorSystem()->AllCharacterIDs().Contains("c_b"));
}

TEST_F(ActorEntityRegistryTest, RemovingAnActorTwiceAnnouncesItOnceAndReturnsItToItsPool) {
    ActorEntity* monster = SpawnMonster("m_a");
    ASSERT_NE(monster, nullptr);
    // Taken before the removal, because afterwards the object belongs to the pool and may stand
    // for another actor.
    const int32_t serial = monster->Serial();
    EntityEventLog events;
    cache->ActorSystem()->TryRemove(serial);
    cache->ActorSystem()->TryRemove(serial);
    EXPECT_EQ(events.Count("ActorRemove"), 1);
    EXPECT_EQ(cache->ActorSystem()->Get(serial), nullptr);
    EXPECT_EQ(cache->EntitySystem()->Get(serial), nullptr);
    EXPECT_TRUE(cache->TeamSystem()->Team(TeamType::Monster).Actors().Empty());
    // The pointer can still be read here because the pool keeps the object alive; IsValid tells
    // that it no longer stands for a live actor.
    EXPECT_FALSE(monster->IsValid);

    // The pooled object is drawn again for the next monster.
    EXPECT_EQ(SpawnMonster("m_a"), monster);
    EXPECT_TRUE(monster->IsValid);
}

TEST_F(ActorEntityRegistryTest, ListenersMayRemoveEntitiesWhileTheRegistryTellsThemOfARemoval) {
    const int32_t owner = SpawnCharacter("c_a", SpawnPosType::Zero);
    QARVO::Play::Action::Property::AreaTemplate areaTemplate;
    areaTemplate.AreaId = "area_b";
    std::vector<int32_t> areas;
    for (int i = 0; i < 3; ++i) {
        const int32_t serial = cache->SerialSystem()->Issue();
        ASSERT_NE(cache->AreaSystem()->InternalCreate(serial, owner, areaTemplate, {}, 0, nullptr, DamageType::Skill), nullptr);
        areas.push_back(serial);
    }
    // Removing the first area makes a listener remove the other two, and a second listener still hears
    // of every removal.
    std::vector<int32_t> heard;
    cache->EntitySystem()->EntityRemovedEvent.push_back([&](int32_t serial, IEntity*) {
        // Acting on the first serial alone keeps the nested removals from starting more of their
        // own.
        if (serial == areas[0]) {
            cache->AreaSystem()->DestroyImmediate(areas[1]);
            cache->AreaSystem()->DestroyImmediate(areas[2]);
        }
    });
    cache->EntitySystem()->EntityRemovedEvent.push_back([&](int32_t serial, IEntity*) { heard.push_back(serial); });
    cache->AreaSystem()->DestroyImmediate(areas[0]);

    // The nested removals finish first. While areas[0] is being announced, the first listener
    // removes areas[1] and areas[2], and each of those goes through both listeners before the
    // second one hears of areas[0].
    EXPECT_EQ(heard, (std::vector<int32_t>{areas[1], areas[2], areas[0]}));
    EXPECT_TRUE(cache->AreaSystem()->Areas().Empty());
    for (int32_t serial : areas) EXPECT_EQ(cache->EntitySystem()->Get(serial), nullptr);
}

TEST_F(ActorEntityRegistryTest, TheCommandContextComesFromTheActorTheOwnerComponentOrNobody) {
    const int32_t owner = SpawnCharacter("c_a", SpawnPosType::Zero);
    QARVO::Play::Action::Property::AreaTemplate areaTemplate;
    areaTemplate.AreaId = "area_b";
    const int32_t areaSerial = cache->SerialSystem()->Issue();
    cache->AreaSystem()->InternalCreate(areaSerial, owner, areaTemplate, {}, 0, nullptr, DamageType::Skill);

    struct Case {
        int32_t invoker;
        bool found;
    };
    // The character resolves to itself, the area to the character that owns it, and 999 to nobody,
    // as no entity has that serial.
    for (const Case& c : std::vector<Case>{{owner, true}, {areaSerial, true}, {999, false}}) {
        ActorEntity* actor = nullptr;
        // Starts at a team that no row expects, so the check below proves that the call writes the
        // team on failure too.
        TeamType team = TeamType::Monster;
        EXPECT_EQ(cache->EntitySystem()->TryGetEntityCommandContext(c.invoker, actor, team), c.found);
        EXPECT_EQ(team, c.found ? TeamType::Gorix : TeamType::_Undefined);
        EXPECT_EQ(actor, c.found ? cache->ActorSystem()->Get(owner) : nullptr);
    }
    // A serial may be registered only once; adding it again throws instead of replacing the entry.
    EXPECT_THROW(cache->EntitySystem()->Add(areaSerial, *cache->EntitySystem()->Get(areaSerial)), std::logic_error);
}

}  // namespace
