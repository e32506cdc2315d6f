/*
 * Plays four shipped stages headless and checks that every trigger kind except the null one, and
 * every event action kind, was at work in an event that fired. The fixture loads the design data
 * and owns a witness subscribed to the battle's messages; each battle adds text signs to the
 * witness's one set, which is not cleared between stages. After the last battle a table ties each
 * event to the sign its action leaves, and the kinds of the events whose sign was seen are
 * compared with the registered type tables. A newly registered kind therefore fails the test until
 * a shipped event with a row in the table uses it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

#include "battle/abilities/buffs/ibuff.h"
#include "battle/abilities/generators/abstract_generator.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/entities/trap_entity.h"
#include "battle/core/scene/headless_battle_run.h"
#include "data/battle_records/common/record_lookup.h"
#include "data/battle_records/events/event_action_info.h"
#include "data/battle_records/events/event_trigger_info.h"
#include "data/battle_records/events/events_data.h"
#include "data/store/static_info.h"
#include "foundation/asset/addressable_asset_service.h"
#include "foundation/asset/asset_manager.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_actor_params.h"
#include "foundation/event_disp/params/battle_effect_params.h"
#include "foundation/event_disp/params/battle_flow_params.h"
#include "platform/assets/asset_store.h"
#include "platform/scene/component.h"
#include "platform/scene/game_loop.h"
#include "player/db/character.h"
#include "player/my_info/my_info.h"
#include "shipped_design_data.h"
#include "support/test_settings.h"

namespace {

using QARVO::EventDisp::EventDpType;

// What the battle's own messages show of its events firing: the effects sent, the buffs attached, the
// generators created, the traps laid, the actors healed and the speech lines shown.
class EventWitness : public QARVO::EventDisp::EventSubscriber {
public:
    // The dispatcher is shared by the whole process while a witness lives for one test, so the
    // destructor has to undo this registration or later messages would go to a destroyed object.
    EventWitness() { QARVO::EventDisp::EventDispatcher::Instance().Register(*this); }
    ~EventWitness() override { QARVO::EventDisp::EventDispatcher::Instance().Unregister(*this); }

    const QARVO::EventDisp::EventHandlerList& Handlers() const override {
        namespace Disp = QARVO::EventDisp;
        // Built once and shared by all witnesses, which is why the handlers receive the witness as
        // an argument and capture nothing.
        static const Disp::EventHandlerList handlers = [] {
            Disp::EventHandlerList list;
            list.On(EventDpType::AttachManually, [](EventWitness& self, std::shared_ptr<Disp::AttachManuallyParam> param) {
                // A sign is a word for the kind of message plus an id, such as "effect
                // EV_Tailwind". It must match the text in kSigns letter for letter.
                if (param) self.seen.insert("effect " + param->EffectId);
            });
            list.On(EventDpType::AttachBuff, [](EventWitness& self, std::shared_ptr<Disp::AttachBuffParam> param) {
                // Both the message and the object it carries are checked; a message without a buff
                // leaves no sign at all.
                if (param && param->Buff) self.seen.insert("buff " + param->Buff->GetBuffId());
            });
            list.On(EventDpType::GeneratorCreated, [](EventWitness& self, std::shared_ptr<Disp::GeneratorParam> param) {
                if (param && param->GeneratorEntity) self.seen.insert("generator " + param->GeneratorEntity->Id());
            });
            list.On(EventDpType::TrapSpawn, [](EventWitness& self, std::shared_ptr<Disp::OnTrapParam> param) {
                // A trap is known here by its effect id, not by an id of the entity itself.
                if (param && param->TrapEntity) self.seen.insert("trap " + param->TrapEntity->EffectId);
            });
            list.On(EventDpType::ActorHeal, [](EventWitness& self, std::shared_ptr<Disp::OnHealParam> param) {
                // The sign names the healed actor and not the event, so any heal of mon_golem
                // counts for evt_golem_mend.
                if (param && param->TargetActor) self.seen.insert("heal " + param->TargetActor->Id);
            });
            list.On(EventDpType::ShowTriggerMessage, [](EventWitness& self, std::shared_ptr<Disp::OnShowTriggerMessageParam> param) {
                // The message is recorded as it arrives; the table expects keys such as
                // Data_EventsData_evt_chest_bolt_Message here, not a sentence for display.
                if (param) self.seen.insert("speech " + param->Message);
            });
            return list;
        }();
        return handlers;
    }

    // Being a set, it tells that something happened, but not how often, in what order or in which
    // stage.
    std::set<std::string> seen;
};

// Each shipped event and what shows that it fired and its action ran. The storm shows by the tailwind
// it wakes, which nothing else wakes.
struct EventSign {
    const char* EventId;
    const char* Sign;
};
// A sign seen in any one of the battles satisfies its row. The first two rows share a sign, so
// they pass or fail together.
constexpr EventSign kSigns[] = {
    {"evt_gale_storm", "effect EV_Tailwind"},
    {"evt_gale_tailwind", "effect EV_Tailwind"},
    {"evt_thorn_bramble", "trap EV_ThornTrap"},
    {"evt_thorn_burst", "effect EV_ThornBurst"},
    {"evt_thorn_sting", "buff buff_thorn_focus"},
    {"evt_ember_brand", "buff buff_last_word"},
    {"evt_ember_cinders", "effect EV_EmberCinders"},
    {"evt_ember_pyre", "effect EV_EmberPyre"},
    {"evt_frost_focus", "effect EV_FrostFocus"},
    {"evt_frost_shards", "generator gen_frost_shards"},
    {"evt_frost_charge", "effect EV_FrostCharge"},
    {"evt_slime_split", "effect EV_SlimeSplit"},
    {"evt_beetle_shell", "buff buff_beetle_shell"},
    {"evt_bat_screech", "effect EV_BatScreech"},
    {"evt_chest_bolt", "speech Data_EventsData_evt_chest_bolt_Message"},
    {"evt_wisp_fade", "speech Data_EventsData_evt_wisp_fade_Message"},
    {"evt_golem_mend", "heal mon_golem"},
    {"evt_golem_glow", "buff buff_golem_glow"},
    {"evt_golem_calm", "effect EV_GolemCalm"},
    {"evt_chief_call", "effect EV_ChiefCall"},
    {"evt_frost_wolf_howl", "effect EV_FrostWolfHowl"},
    {"evt_titan_slam", "effect EV_TitanSlam"},
    {"evt_titan_rubble", "generator gen_titan_rubble"},
    {"evt_drake_scorch", "buff buff_drake_scorch"},
};

// A stage played with a party of the shipped heroes.
struct Battle {
    const char* Stage;
    std::vector<std::string> Party;
};

// The shipped content, loaded as start-up loads it; its stages played headless with automatic play.
class ShippedEvents : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no stage is played without
        // its data.
        ASSERT_TRUE(LoadShippedDesignData(loop_)) << "the shipped design data did not load within three minutes";
    }

    // Play leaves its party in MyInfo, which outlives the fixture; emptying it keeps the heroes
    // out of later tests in the same process.
    void TearDown() override { MyInfo::SetCharacters({}); }

    void Play(const Battle& battle) {
        MyInfo::Docs<QARVO::Model::DB::Character> party;
        for (const std::string& id : battle.Party) {
            auto character = std::make_shared<QARVO::Model::DB::Character>();
            character->Id = id;
            // The size is read before the push, so slots count from 1 in party order: {"1", "4",
            // "5"} puts "1" in slot 1, "4" in slot 2 and "5" in slot 3.
            character->EquippedSlot = static_cast<uint8_t>(party.size() + 1);
            party.push_back(character);
        }
        MyInfo::SetCharacters(party);
        QARVO::Play::HeadlessBattleOptions options;
        options.Request.MapDetailId = battle.Stage;
        // A fixed seed, so that a battle's random draws do not change from run to run.
        options.Request.RandomSeed = 1;
        options.AutoPlay = true;
        const QARVO::Play::HeadlessBattleOutcome outcome = QARVO::Play::PlayHeadlessBattle(options);
        // Not fatal: the remaining stages are still played and the missing signs still reported.
        EXPECT_TRUE(outcome.Ended) << battle.Stage << " did not end";
    }

    platform::GameLoop loop_;
    // Constructed with the fixture, before SetUp, so it is already listening when the first battle
    // starts.
    EventWitness witness_;
};

// Names the record's kind by its dynamic type, as the type table spells it. A null record or an
// unregistered type gets a placeholder word, which leaves the real kind unmarked in the checks
// that use these names.
template <class Base>
std::string KindOf(const Base* record) {
    if (record == nullptr) return "none";
    const auto* entry = PolyFamily<Base>::Table().FindByType(std::type_index(typeid(*record)));
    return entry == nullptr ? "unlisted" : entry->TypeReference;
}

// Every trigger kind but the one that never fires, and every event action kind, fires in a shipped
// battle, each event's action leaving its sign.
TEST_F(ShippedEvents, EveryTriggerAndActionKindFiresInTheShippedStages) {
    const Battle battles[] = {
        {"Chapter_15", {"1", "4", "5"}},              // titan, goblin chief, big slimes
        {"Chapter_10", {"2", "3", "4"}},  // bats, titan
        {"Chapter2_15", {"6", "1", "4"}},              // beetles, wisps, frost wolf, drake
        {"Dungeon1_3", {"4", "5", "1"}},              // golems
    };
    // All stages are played before anything is checked, because the signs only add up to the full
    // table across them.
    for (const Battle& battle : battles) Play(battle);

    std::set<std::string> triggers;
    std::set<std::string> actions;
    for (const EventSign& sign : kSigns) {
        const EventsData* record = BattleRecords::Event(sign.EventId);
        // Fatal, since the record and its EventInfo are dereferenced below.
        ASSERT_TRUE(record != nullptr && record->EventInfo) << sign.EventId << " is not in the shipped events";
        EXPECT_TRUE(witness_.seen.contains(sign.Sign)) << sign.EventId << " never fired: no " << sign.Sign;
        // An event that left no sign proves nothing about its kinds. If no other fired event has
        // the same trigger or action, the loops below report that kind as well.
        if (!witness_.seen.contains(sign.Sign)) continue;
        triggers.insert(KindOf(record->EventInfo->EventTriggerInfo.get()));
        actions.insert(KindOf(record->EventInfo->EventActionInfo.get()));
    }
    for (const auto& entry : PolyFamily<EventTriggerInfo>::Table().Entries()) {
        // The null trigger is the one exception; the action loop below has none, so each
        // registered action kind needs an event that fired.
        if (entry.Type == std::type_index(typeid(NullEventTriggerInfo))) continue;
        EXPECT_TRUE(triggers.contains(entry.TypeReference)) << "no shipped event fired with the trigger " << entry.TypeReference;
    }
    for (const auto& entry : PolyFamily<EventActionInfo>::Table().Entries()) {
        EXPECT_TRUE(actions.contains(entry.TypeReference)) << "no shipped event fired with the action " << entry.TypeReference;
    }
}

}  // namespace
