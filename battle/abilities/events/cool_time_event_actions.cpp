/*
 * Changes the cool times of skills: the time already passed, the cool time itself, or a stop of
 * its running. Each Do receives its owner as a pointer, checks it and the gate, and applies the
 * change through the skill component. Two kinds work on characters picked by ChooseCharacters, the
 * other on the owner alone. SetCoolTime(0) restarts the action's own cool time, which is separate
 * from those of the skills.
 */
#include "battle/abilities/events/cool_time_event_actions.h"

#include "battle/abilities/events/character_targets.h"
#include "battle/core/components/skill_component.h"
#include "battle/core/entities/character_entity.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/skill_system.h"

namespace QARVO::Play::EventAction {
namespace {

// Null when the cache or the skill system is missing, so callers need to test only the result.
SkillComponent* SkillsOf(const EventContext& context, int32_t serial) {
    return context.Cache != nullptr && context.Cache->SkillSystem() != nullptr ? context.Cache->SkillSystem()->GetComponent(serial) : nullptr;
}

}  // namespace

void PassedCoolTimeControlEventAction::Init(int32_t ownerSerial, const PassedCoolTimeControlEventActionInfo& info) {
    InitBase(info);
    OwnerSerial = ownerSerial;
    ActionType = info.ActionType;
    SkillModifyType = info.SkillModifyType;
    Value = info.Value;
    CharacterTargetType = info.CharacterTargetType;
    RandomCount = info.RandomCount;
    EffectId = info.EffectId;
}

void PassedCoolTimeControlEventAction::Do(ActorEntity* owner) {
    if (owner == nullptr || !CanInvoke(0)) return;
    // The owner's serial matters only for the Owner and TeamCharacter choices, and RandomCount
    // only for Random.
    for (CharacterEntity* character : ChooseCharacters(*context.Cache, CharacterTargetType, RandomCount, owner->Serial())) {
        if (SkillComponent* skills = SkillsOf(context, character->Serial())) {
            skills->ChangePassedTime(static_cast<int32_t>(ActionType), SkillModifyType, Value);
        }
        // Sent to every chosen character, including one without a skill component, whose passed
        // time stays as it was.
        SendEffect(character, EffectId);
    }
    SetCoolTime(0);
}

void CoolTimeControlEventAction::Init(int32_t ownerSerial, const CoolTimeControlEventActionInfo& info) {
    InitBase(info);
    OwnerSerial = ownerSerial;
    ActionType = info.ActionType;
    Value = info.Value;
    EffectId = info.EffectId;
}

void CoolTimeControlEventAction::Do(ActorEntity* owner) {
    if (owner == nullptr || !CanInvoke(0)) return;
    SkillComponent* skills = SkillsOf(context, owner->Serial());
    // Without a skill component there is nothing to change, so the call ends with no effect sent
    // and no cool time restarted, unlike the kinds that work on chosen characters.
    if (skills == nullptr) return;
    skills->ChangeCoolTime(static_cast<int32_t>(ActionType), Value);
    SetCoolTime(0);
    SendEffect(owner, EffectId);
}

void StopCoolTimeEventAction::Init(int32_t ownerSerial, const StopCoolTimeEventActionInfo& info) {
    InitBase(info);
    OwnerSerial = ownerSerial;
    StopTime = info.StopTime;
    CharacterTargetType = info.CharacterTargetType;
    RandomCount = info.RandomCount;
    EffectId = info.EffectId;
}

void StopCoolTimeEventAction::Do(ActorEntity* owner) {
    if (owner == nullptr || !CanInvoke(0)) return;
    for (CharacterEntity* character : ChooseCharacters(*context.Cache, CharacterTargetType, RandomCount, owner->Serial())) {
        if (SkillComponent* skills = SkillsOf(context, character->Serial())) skills->SetStopCoolTime(StopTime);
        SendEffect(character, EffectId);
    }
    // Restarted once after the loop, however many characters were chosen, even none.
    SetCoolTime(0);
}

}  // namespace QARVO::Play::EventAction
