#pragma once

#include <cstdint>
#include <string>

#include "battle/abilities/events/abstract_event_action.h"
#include "data/battle_records/events/event_action_kinds.h"

class ActorEntity;

// The event actions that act on the skill charge of characters through their skill components.
namespace QARVO::Play::EventAction {

// What the three share: the owner actor by serial (or the valid owner of the entity under it).
class CoolTimeEventActionBase : public AbstractEventAction {
public:
    int32_t OwnerSerial = 0;

    int32_t Serial() const override { return OwnerSerial; }
    void Invoke() override { Do(GetOwner()); }
    ActorEntity* GetOwner() const { return OwnerActorOf(OwnerSerial); }
    virtual void Do(ActorEntity* owner) = 0;
};

// Moves the charge of slot ActionType of the chosen characters.
class PassedCoolTimeControlEventAction : public CoolTimeEventActionBase {
public:
    ::ActionType ActionType = ::ActionType::Skill_1;
    ::SkillModifyType SkillModifyType = ::SkillModifyType::Percent;
    float Value = 0;
    ::CharacterTargetType CharacterTargetType = ::CharacterTargetType::Owner;
    int32_t RandomCount = 1;
    std::string EffectId;

    void Init(int32_t ownerSerial, const PassedCoolTimeControlEventActionInfo& info);
    void Do(ActorEntity* owner) override;
};

// Cuts the owner's cool time of slot ActionType by Value of its base cool time.
class CoolTimeControlEventAction : public CoolTimeEventActionBase {
public:
    ::ActionType ActionType = ::ActionType::Skill_1;
    float Value = 0;
    std::string EffectId;

    void Init(int32_t ownerSerial, const CoolTimeControlEventActionInfo& info);
    void Do(ActorEntity* owner) override;
};

// Pauses every skill slot of the chosen characters for StopTime seconds.
class StopCoolTimeEventAction : public CoolTimeEventActionBase {
public:
    float StopTime = 0;
    ::CharacterTargetType CharacterTargetType = ::CharacterTargetType::Owner;
    int32_t RandomCount = 1;
    std::string EffectId;

    void Init(int32_t ownerSerial, const StopCoolTimeEventActionInfo& info);
    void Do(ActorEntity* owner) override;
};

}  // namespace QARVO::Play::EventAction
