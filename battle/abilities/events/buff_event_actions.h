#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/abilities/events/abstract_event_action.h"
#include "data/battle_records/events/event_action_kinds.h"

// The event actions that attach buffs through the buff system, which applies the stacking rules.
namespace QARVO::Play::EventAction {

// Buffs the other party of the moment (its owner when invoked plainly) while the condition holds.
class AttachBuffToTargetEventAction : public AbstractEventAction, public IParamEventAction<Entities::IEntity*> {
public:
    int32_t OwnerSerial = 0;
    std::shared_ptr<std::vector<std::string>> BuffIds;
    std::shared_ptr<TargetHpRatioEventActionConditionInfo> InvokeCondition;

    void Init(int32_t ownerSerial, const AttachBuffToTargetEventActionInfo& info);
    int32_t Serial() const override { return OwnerSerial; }
    void Invoke() override;
    void Invoke(Entities::IEntity* param) override;
};

class AttachBuffToSelfEventAction : public AbstractEventAction {
public:
    int32_t OwnerSerial = 0;
    std::string BuffId;

    void Init(int32_t ownerSerial, const AttachBuffToSelfEventActionInfo& info);
    int32_t Serial() const override { return OwnerSerial; }
    void Invoke() override;
};

class AttachBuffsToSelfEventAction : public AbstractEventAction {
public:
    int32_t OwnerSerial = 0;
    std::shared_ptr<std::vector<std::string>> BuffIds;

    void Init(int32_t ownerSerial, const AttachBuffsToSelfEventActionInfo& info);
    int32_t Serial() const override { return OwnerSerial; }
    void Invoke() override;
};

// Buffs the chosen characters on every invocation: this kind has no gate.
class AttachBuffsToCharacterEventAction : public AbstractEventAction {
public:
    int32_t OwnerSerial = 0;
    ::CharacterTargetType CharacterTargetType = ::CharacterTargetType::AllCharacter;
    int32_t RandomCount = 1;
    std::shared_ptr<std::vector<std::string>> BuffIds;

    void Init(int32_t ownerSerial, const AttachBuffsToCharacterEventActionInfo& info);
    int32_t Serial() const override { return OwnerSerial; }
    void Invoke() override;
};

}  // namespace QARVO::Play::EventAction
