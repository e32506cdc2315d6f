/*
 * Turns dispatched battle events into lines of text. One handler list, built on first use and
 * shared by every log, covers the event types that Logged accepts. A received event goes to
 * OnEvent, which gets its values from Details and passes the text to Add, where the turn count is
 * put in front. Values are written as ids, serials, names and fixed-precision numbers, not as
 * addresses, which would differ between runs.
 */
#include "battle/core/scene/battle_event_log.h"

#include <cstdio>
#include <memory>

#include "battle/core/entities/monster_entity.h"
#include "battle/core/world/system_cache.h"
#include "data/battle_records/actors/character_data.h"
#include "data/battle_records/maps/wave_data.h"
#include "data/static_data/map_detail_info.h"
#include "foundation/event_disp/params/battle_actor_params.h"
#include "foundation/event_disp/params/battle_flow_params.h"
#include "platform/core/enum_reflection.h"

namespace QARVO::Play {
namespace {

using EventDisp::EventDpType;

// Always two decimals, so 31.4 gives "31.40". snprintf keeps at most 31 characters, so a huge
// value loses its tail instead of overrunning the buffer.
std::string Fixed(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

// Id "m1" with serial 7 gives "m1#7"; a null actor gives "-", which keeps its place in the line.
std::string Actor(const ::ActorEntity* actor) {
    return actor == nullptr ? "-" : actor->Id + "#" + std::to_string(actor->Serial());
}

// The values worth a line of the events that carry some.
std::string Details(const EventDisp::EventRecord* param) {
    // The first cast that matches decides the text. A dynamic_cast of null gives null, so an event
    // sent without a param falls through every test to the empty string at the end.
    if (const auto* countDown = dynamic_cast<const EventDisp::OnUpdateWaveCountDownParam*>(param)) {
        return Fixed(countDown->Time) + " " + Fixed(countDown->RemainTime);
    }
    if (const auto* waves = dynamic_cast<const EventDisp::OnWaveInitializedParam*>(param)) {
        return waves->WaveData == nullptr ? "-" : waves->WaveData->Id.value_or("");
    }
    if (const auto* start = dynamic_cast<const EventDisp::StartGameParam*>(param)) {
        return start->MapDetailInfo == nullptr ? "-" : start->MapDetailInfo->Id.value_or("");
    }
    if (const auto* actor = dynamic_cast<const EventDisp::OnActorParam*>(param)) return Actor(actor->ActorEntity);
    if (const auto* spawn = dynamic_cast<const EventDisp::OnActorSpawnParam*>(param)) return Actor(spawn->ActorEntity);
    if (const auto* boss = dynamic_cast<const EventDisp::OnAddBossParam*>(param)) return Actor(boss->MonsterEntity);
    if (const auto* score = dynamic_cast<const EventDisp::UpdateChallengeScoreParma*>(param)) return std::to_string(score->Score);
    if (const auto* top = dynamic_cast<const EventDisp::OnUpdateCharacterTopDamageParam*>(param)) return top->TopDamageCharacterId;
    if (const auto* drop = dynamic_cast<const EventDisp::UpdateIngameReward*>(param)) {
        return Actor(drop->DeadMonsterEntity) + " " + (drop->DropRewardInfo ? drop->DropRewardInfo->ToString() : "-");
    }
    if (const auto* result = dynamic_cast<const EventDisp::GameResultParam*>(param)) return result->IsClear ? "clear" : "loss";
    if (const auto* skill = dynamic_cast<const EventDisp::UseAutoSkillParam*>(param)) {
        return skill->CharacterId + " " + platform::EnumToString(skill->ActionType);
    }
    if (const auto* option = dynamic_cast<const EventDisp::OnOptionApplied*>(param)) {
        // The entity is cast at run time: one that is not an actor is written as "-", just like a
        // missing one.
        return option->OptionId + " " + Actor(dynamic_cast<const ::ActorEntity*>(option->ActorEntity));
    }
    if (const auto* cutIn = dynamic_cast<const EventDisp::ShowCutSceneParam*>(param)) {
        return cutIn->CharacterInfo == nullptr ? "-" : cutIn->CharacterInfo->Id.value_or("");
    }
    return {};
}

// The battle's own events: its course (StartGame to ShowCutScene) and its entities (AreaCreated to
// GotDamage), not the stage preload. Fever and presentation events, some of which carry plain values,
// are left out.
bool Logged(EventDpType type) {
    // Both tests go by the enum's numeric order, ends included. A new event type numbered between
    // the bounds is logged without a change here, and renumbering the bounds changes what is
    // logged.
    const auto value = static_cast<int32_t>(type);
    const bool course = value >= static_cast<int32_t>(EventDpType::StartGame) && value <= static_cast<int32_t>(EventDpType::ShowCutScene);
    const bool entities = value >= static_cast<int32_t>(EventDpType::AreaCreated) && value <= static_cast<int32_t>(EventDpType::GotDamage);
    return (course || entities) && type != EventDpType::PreloadStageEffect;
}

}  // namespace

BattleEventLog::BattleEventLog() { EventDisp::EventDispatcher::Instance().Register(*this); }

BattleEventLog::~BattleEventLog() { EventDisp::EventDispatcher::Instance().Unregister(*this); }

const EventDisp::EventHandlerList& BattleEventLog::Handlers() const {
    static const EventDisp::EventHandlerList handlers = [] {
        EventDisp::EventHandlerList list;
        for (const auto& member : platform::EnumMembers<EventDpType>()) {
            const EventDpType type = member.value;
            if (!Logged(type)) continue;
            // The handler receives only the log and the param, so the type is captured by value.
            // The log comes in as `self` and is not captured, which lets one static list serve
            // every instance.
            list.On(type, [type](BattleEventLog& self, std::shared_ptr<EventDisp::EventRecord> param) { self.OnEvent(type, param.get()); });
        }
        return list;
    }();
    return handlers;
}

void BattleEventLog::Add(const std::string& text) {
    // Without a published world the count is 0, so a line added before the world exists starts
    // with "0 ".
    const GSystem::ManualSystemGroup* world = GSystem::SystemCache::Group();
    lines_.push_back(std::to_string(world == nullptr ? 0 : world->TurnCount()) + " " + text);
}

// The param is read only during the call; the line keeps copied text and no pointer to the event.
// With empty details the line ends at the event name, without a trailing space.
void BattleEventLog::OnEvent(EventDpType type, const EventDisp::EventRecord* param) {
    const std::string details = Details(param);
    Add(platform::EnumToString(type) + (details.empty() ? "" : " " + details));
}

}  // namespace QARVO::Play
