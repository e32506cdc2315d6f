/*
 * Checks how events get from data records onto entities and how combat then offers them to
 * triggers. The first tests compare the ids in an entity's event component with those its record
 * names, for a monster, a character's rank and an area. The later ones add events with a recording
 * action at run time, cause a hit, heal or death through the battle systems, and look at the calls
 * the action received.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/abilities/events/event_factory.h"
#include "battle/core/entities/area_entity.h"
#include "battle/core/systems/area_system.h"
#include "battle/core/systems/attack_system.h"
#include "data/battle_records/areas/area_info.h"
#include "event_world_fixture.h"

namespace {

// Ids come out in stored order, so comparing the result checks order as well as presence.
std::vector<std::string> Ids(const EventComponent& events) {
    std::vector<std::string> ids;
    for (const auto& [id, entry] : events.Datas()) ids.push_back(id);
    return ids;
}

// Actors and areas whose records name events, and events their carriers cannot hold.
class EventWiringTest : public EventWorldTest {
protected:
    void AddRecords() override {
        AddEvent("evt_hit", GotHitEventTriggerInfo{}, NullEventActionInfo{});
        AddEvent("evt_kill", KillEventTriggerInfo{}, AttachBuffsToSelfEventActionInfo{});
        // The last argument makes the event inactive: it is still attached, but with Active false.
        AddEvent("evt_idle", GotHitEventTriggerInfo{}, NullEventActionInfo{}, false);
        AddEvent("evt_skill", MonsterIntervalEventTriggerInfo{}, NullEventActionInfo{});
        AddEvent("evt_later", GotHitEventTriggerInfo{}, CreateAreaEventActionInfo{});
        const nlohmann::ordered_json move{{"MoveSpeed", 2}, {"EndRaceCount", 9}};
        // The empty id and "missing" match no event record; they stand between valid ids to show
        // that skipping them neither stops nor reorders the rest.
        Add("MonsterInfo", {{"Id", "eventful"},
                            {"MaxHp", 30},
                            {"MoveType", 0},
                            {"EventIds", {"evt_kill", "", "missing", "evt_hit", "evt_idle", "evt_skill", "evt_later"}},
                            {"MoveInfo", move}});
        // Character events hang on ranks, not on a plain id list; the single entry serves the rank
        // the character is spawned with.
        Add("CharacterInfo", {{"Id", "ranked"},
                              {"Hp", 100},
                              {"RankEvents", {{{"EventIds", {"evt_hit"}}}}},
                              {"MoveInfo", {{"MoveSpeed", 3}, {"EndRaceCount", 9}}}});
        AreaInfo area;
        area.Id = "marked";
        area.LifeTime = 30;
        area.ShapeType = ColliderShapeType::Circle;
        area.ColliderRadius = 1;
        // An area carries its events inside its own record, so this one is not added through
        // AddEvent.
        area.Events.push_back(MakeEventInfo("area_hit", GotHitEventTriggerInfo{}, AttachBuffsToSelfEventActionInfo{}));
        AddObject<AreaInfo>("AreaDataInfo", "marked", "AreaJson", area);
    }
};

// Records that name nothing, and events whose trigger or action the carrier cannot hold, are left out.
TEST_F(EventWiringTest, AMonsterGetsTheEventsItsRecordNamesInOrder) {
    MonsterEntity* monster = SpawnMonster("eventful", SpawnPosType::Zero, false);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(Ids(Events(*monster)), (std::vector<std::string>{"evt_kill", "evt_hit", "evt_idle", "evt_skill", "evt_later"}));
    EXPECT_FALSE(Events(*monster).Datas().Find("evt_idle")->Active);
}

TEST_F(EventWiringTest, ACharacterGetsTheEventsOfItsRankAndAnotherNone) {
    CharacterEntity* ranked = SpawnCharacter("ranked", SpawnPosType::Zero);
    CharacterEntity* plain = SpawnCharacter("duelist", SpawnPosType::Zero);
    ASSERT_TRUE(ranked && plain);
    EXPECT_EQ(Ids(Events(*ranked)), (std::vector<std::string>{"evt_hit"}));
    EXPECT_TRUE(Ids(Events(*plain)).empty());
}

TEST_F(EventWiringTest, AnAreaGetsTheEventsOfItsRecord) {
    CharacterEntity* owner = SpawnCharacter("duelist", SpawnPosType::Zero);
    ASSERT_NE(owner, nullptr);
    AreaEntity* area = CreateArea(*owner, {}, {0, 0}, "marked");
    ASSERT_NE(area, nullptr);
    const EventComponent* events = cache->EventSystem()->GetComponent(*area);
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(Ids(*events), (std::vector<std::string>{"area_hit"}));
}

TEST_F(EventWiringTest, AHitIsOfferedToTheDefendersHitTriggers) {
    CharacterEntity* character = SpawnCharacter("duelist", SpawnPosType::Zero);
    MonsterEntity* monster = SpawnMonster("eventful", SpawnPosType::OneQuarter, false);
    ASSERT_TRUE(character && monster);
    auto watcher = std::make_shared<RecordingEventAction>();
    GotHitEventTriggerInfo record;
    // The trigger comes from EventFactory for this carrier, while the action is the recorder; the
    // assert makes sure that the event was accepted before the hit.
    ASSERT_TRUE(cache->EventSystem()->AddEvent(
        *monster, EventData("watch", QARVO::Play::EventAction::EventFactory::CreateTrigger(*monster, &record), watcher)));
    // Strike is called directly, so the result does not wait on attack timing; one hit must give
    // one call.
    cache->AttackSystem()->Strike(*character, character, *monster, DamageType::NormalAttack, 1);
    EXPECT_EQ(watcher->calls.size(), 1u);
}

// Gives the actor a trigger of the record with a recording action.
template <class TRecord>
std::shared_ptr<RecordingEventAction> Watch(QARVO::Play::GSystem::EventSystem& events, ActorEntity& actor, const std::string& id, TRecord record) {
    // The watcher is shared: the event holds it as its action, and the returned pointer lets the
    // test read its calls afterwards.
    auto watcher = std::make_shared<RecordingEventAction>();
    events.AddEvent(actor, EventData(id, QARVO::Play::EventAction::EventFactory::CreateTrigger(actor, &record), watcher));
    return watcher;
}

TEST_F(EventWiringTest, AHealIsOfferedToTheHealerAndThenToTheHealed) {
    CharacterEntity* healer = SpawnCharacter("duelist", SpawnPosType::Zero);
    CharacterEntity* healed = SpawnCharacter("ranked", SpawnPosType::Zero);
    ASSERT_TRUE(healer && healed);
    auto give = Watch(*cache->EventSystem(), *healer, "give", GiveHealEventTriggerInfo{});
    auto got = Watch(*cache->EventSystem(), *healed, "got", GotHealEventTriggerInfo{});
    // At 40 of 100 hit points the heal of 10 has room to count in full.
    cache->AliveSystem()->SetHp(*healed, Alive(*healed), 40);
    cache->AliveSystem()->Heal(healer, *healed, 10, HealReasonType::Undefined);
    // Each action is handed the other side: the healer's gets the healed actor, the healed one's
    // gets the healer.
    EXPECT_EQ(give->calls, std::vector<int32_t>{healed->Serial()});
    EXPECT_EQ(got->calls, std::vector<int32_t>{healer->Serial()});
}

TEST_F(EventWiringTest, ADeathIsOfferedToTheKillerAndTheDeathrattleOfTheDead) {
    CharacterEntity* killer = SpawnCharacter("duelist", SpawnPosType::Zero);
    MonsterEntity* monster = SpawnMonster("eventful", SpawnPosType::OneQuarter, false);
    ASSERT_TRUE(killer && monster);
    auto kill = Watch(*cache->EventSystem(), *killer, "kill", KillEventTriggerInfo{});
    auto rattle = Watch(*cache->EventSystem(), *monster, "rattle", DeathrattleEventTriggerInfo{});
    // The death is reported by hand, without bringing the hit points to zero first.
    cache->AliveSystem()->OnAliveDead(*monster, killer, killer, FinishReasonType::Attacked);
    EXPECT_EQ(kill->calls, std::vector<int32_t>{monster->Serial()});
    // The dead monster's own trigger still runs, and its action is called with the killer's
    // serial.
    EXPECT_EQ(rattle->calls, std::vector<int32_t>{killer->Serial()});
}

}  // namespace
