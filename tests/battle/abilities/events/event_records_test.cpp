/*
 * Follows event records from JSON text to usable events: rows are read into concrete trigger and
 * action types, compared with the text, cloned, and built into events on a monster. SetUp collects
 * the row ids, and the tests fetch the records by id through BattleRecords. The ids carry meaning
 * here, since the part after the prefix must be the name of the type that was read. Defaults are
 * tested on fresh records, without the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/abilities/events/event_factory.h"
#include "battle/core/systems/registry_world_fixture.h"
#include "data/battle_records/common/record_lookup.h"
#include "data/battle_records/events/event_action_kinds.h"
#include "data/battle_records/events/event_trigger_info.h"
#include "data/battle_records/events/events_data.h"
#include "data/json/json_writer.h"
#include "foundation/type_name.h"

namespace {

// One events record per trigger kind and per event action kind (fixtures/EventsDataInfo.asset), loaded as
// the design data store loads the events data set.
class EventRecordsTest : public RegistryWorldTest {
protected:
    void SetUp() override {
        std::ifstream in(std::filesystem::path(QARVO_TEST_DIR) / "fixtures" / "EventsDataInfo.asset");
        // A fatal failure here leaves SetUp at once, and the test body is then skipped, so a
        // missing file is reported before anything is parsed.
        ASSERT_TRUE(in);
        // ordered_json keeps the keys in the order of the text, where plain json would sort them.
        const auto set = nlohmann::ordered_json::parse(in);
        for (const auto& row : set["Datas"]) {
            ids.push_back(row["Id"].get<std::string>());
            // Rows are added before the base SetUp runs, as the buffs are in EventActionTest.
            Add("EventsDataInfo", row);
        }
        RegistryWorldTest::SetUp();
    }

    std::vector<std::string> ids;
};

// Returns the text after the first underscore: "trigger_KillEventTriggerInfo" gives
// "KillEventTriggerInfo". Without an underscore, npos + 1 wraps to 0 and the whole id comes back.
std::string KindOf(const std::string& id) { return id.substr(id.find('_') + 1); }

TEST_F(EventRecordsTest, EveryKindReadsAsItself) {
    // The sum has to change with the fixture. Without it, a shortened or empty set would pass the
    // loop unnoticed.
    ASSERT_EQ(ids.size(), 23u + 19u);
    for (const std::string& id : ids) {
        const EventsData* record = BattleRecords::Event(id);
        ASSERT_TRUE(record && record->EventInfo) << id;
        const EventInfo& event = *record->EventInfo;
        const bool trigger = id.starts_with("trigger_");
        // typeid is applied to the object, not the pointer, so it yields the concrete type that
        // was read. The id prefix decides which half of the event is checked.
        const std::string kind = trigger ? QARVO::TypeName(typeid(*event.EventTriggerInfo)) : QARVO::TypeName(typeid(*event.EventActionInfo));
        EXPECT_EQ(kind, KindOf(id)) << id;
    }
}

TEST_F(EventRecordsTest, TheFieldsAreThoseOfTheText) {
    const auto* attack = dynamic_cast<const AttackEventTriggerInfo*>(BattleRecords::Event("trigger_AttackEventTriggerInfo")->EventInfo->EventTriggerInfo.get());
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->AttackCount, 3);
    EXPECT_EQ(attack->AttackCoolTime, 0.5f);
    EXPECT_EQ(attack->MaxCount, -1);
    const auto* target =
        dynamic_cast<const AttachBuffToTargetEventActionInfo*>(BattleRecords::Event("action_AttachBuffToTargetEventActionInfo")->EventInfo->EventActionInfo.get());
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->InvokeCondition->isBigger);
    EXPECT_EQ(target->InvokeCondition->HpRatio, 0.3f);
    EXPECT_EQ(*target->BuffIds, std::vector<std::string>{"buff_mark"});
    const auto* monsterSkill =
        dynamic_cast<const MonsterIntervalEventTriggerInfo*>(BattleRecords::Event("trigger_MonsterIntervalEventTriggerInfo")->EventInfo->EventTriggerInfo.get());
    ASSERT_NE(monsterSkill, nullptr);
    EXPECT_EQ(monsterSkill->ShakeIdx, -1);
    EXPECT_TRUE(monsterSkill->CanMove);
}

TEST(EventRecordDefaults, NewRecordsHoldTheirDefaults) {
    EXPECT_TRUE(EventInfo{}.IsActive);
    EXPECT_EQ(KillEventTriggerInfo{}.KillCount, 1);
    EXPECT_EQ(GotHitEventTriggerInfo{}.HitCount, 1);
    EXPECT_EQ(InvokeActionEventTriggerInfo{}.ActionType, ActionType::Skill_1);
    EXPECT_EQ(InvokeActionEventTriggerInfo{}.Count, 1);
    // The list is null by default, not empty, so code that reads it has to allow for null.
    EXPECT_EQ(CreateGeneratorsEventActionInfo{}.GeneratorIds, nullptr);
    EXPECT_EQ(CreateTrapEventActionInfo{}.LifeTime, 20);
    EXPECT_EQ(AttachBuffsToCharacterEventActionInfo{}.RandomCount, 1);
    EXPECT_EQ(PassedCoolTimeControlEventActionInfo{}.CharacterTargetType, CharacterTargetType::Owner);
}

// A clone writes the same text as its source, and shares its lists.
TEST_F(EventRecordsTest, ACloneEqualsItsSource) {
    for (const std::string& id : ids) {
        const EventInfo& event = *BattleRecords::Event(id)->EventInfo;
        const auto trigger = event.EventTriggerInfo->Clone();
        const auto action = event.EventActionInfo->Clone();
        // Comparing the written text covers every field the writer puts out, so no kind needs a
        // comparison of its own.
        EXPECT_EQ(JsonWriter<EventTriggerInfo>::Serialize(trigger.get()), JsonWriter<EventTriggerInfo>::Serialize(event.EventTriggerInfo.get())) << id;
        EXPECT_EQ(JsonWriter<EventActionInfo>::Serialize(action.get()), JsonWriter<EventActionInfo>::Serialize(event.EventActionInfo.get())) << id;
    }
    const auto* source = dynamic_cast<const AttachBuffsToSelfEventActionInfo*>(BattleRecords::Event("action_AttachBuffsToSelfEventActionInfo")->EventInfo->EventActionInfo.get());
    const auto clone = source->Clone();
    // Equal text cannot tell a shared list from a copied one, so the pointers are compared.
    // Changing a list through a clone therefore changes the source as well.
    EXPECT_EQ(static_cast<AttachBuffsToSelfEventActionInfo&>(*clone).BuffIds, source->BuffIds);
}

TEST_F(EventRecordsTest, AMonsterCarriesEveryKind) {
    ActorEntity* monster = SpawnMonster("m_a");
    ASSERT_NE(monster, nullptr);
    for (const std::string& id : ids) {
        // Just the EventInfo is handed over, so the id compared below must come from inside it.
        const EventData data = QARVO::Play::EventAction::EventFactory::CreateEventDefault(*monster, *BattleRecords::Event(id)->EventInfo);
        EXPECT_TRUE(data.IsComplete()) << id;
        if (data.IsComplete()) {
            EXPECT_EQ(data.Id, id);
        }
    }
}

TEST_F(EventRecordsTest, GetEventsSkipsEmptyAndUnknownIdsAndKeepsTheOrder) {
    // Four ids go in and two records come out. The empty and the unknown id are dropped without
    // leaving null entries, so positions in the result need not match those in the input.
    const auto events = EventsData::GetEvents({"trigger_KillEventTriggerInfo", "", "nothing", "action_HealMySelfEventActionInfo"});
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]->Id, "trigger_KillEventTriggerInfo");
    EXPECT_EQ(events[1]->Id, "action_HealMySelfEventActionInfo");
}

}  // namespace
