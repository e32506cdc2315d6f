#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/abilities/events/abstract_event_action.h"

class ActiveEventEventActionInfo;
class ActorEntity;
class CreateTrapEventActionInfo;
class DeadEntityEventActionInfo;
class HealMySelfEventActionInfo;
class NullEventActionInfo;
class SuicideEntityEventActionInfo;
class SummonActorEventActionInfo;

namespace QARVO::Play::Action::Property {
class AreaTemplate;
}

// The event actions that act on their owner alone.
namespace QARVO::Play::EventAction {

// Plays its effect on the owner; records no cool time of its own.
class NullEventAction : public AbstractEventAction {
public:
    ActorEntity* Owner = nullptr;
    std::string EffectId;

    void Init(ActorEntity& owner, const NullEventActionInfo& info);
    int32_t Serial() const override { return 0; }
    void Invoke() override;
};

// Summons a monster Count times, one every Interval seconds, while its monster owner lives.
class SummonActorEventAction : public AbstractEventAction {
public:
    ActorEntity* Owner = nullptr;
    std::string EffectId;
    std::string ActorId;
    int32_t Count = 1;
    float Interval = 0;
    bool RandomPos = false;

    void Init(ActorEntity& owner, const SummonActorEventActionInfo& info);
    int32_t Serial() const override;
    void Invoke() override;
};

// Heals the owner by HealPerMaxHp of its maximum hit points.
class HealMySelfEventAction : public AbstractEventAction {
public:
    int32_t OwnerSerial = 0;
    float HealPerMaxHp = 0;

    void Init(int32_t ownerSerial, const HealMySelfEventActionInfo& info);
    int32_t Serial() const override { return OwnerSerial; }
    void Invoke() override;
};

// Lays a trap where the owner stands, facing its look direction.
class CreateTrapEventAction : public AbstractEventAction {
public:
    int32_t OwnerSerial = 0;
    float LifeTime = 20;
    std::string TrapEffectId;
    float EffectScale = 1;
    std::shared_ptr<Action::Property::AreaTemplate> DestroyAreaTemplate;

    void Init(int32_t ownerSerial, const CreateTrapEventActionInfo& info);
    int32_t Serial() const override { return OwnerSerial; }
    void Invoke() override;
};

// From the next frame switches the owner's EventIds on and InactiveEventIds off for EventActiveTime
// seconds, then back.
class ActiveEventEventAction : public AbstractEventAction {
public:
    int32_t OwnerSerial = 0;
    float EventActiveTime = 5;
    std::shared_ptr<std::vector<std::string>> EventIds;
    std::shared_ptr<std::vector<std::string>> InactiveEventIds;

    void Init(int32_t ownerSerial, const ActiveEventEventActionInfo& info);
    int32_t Serial() const override { return OwnerSerial; }
    void Invoke() override;
};

// Kills its owner one frame later; no gate.
class DeadEntityEventAction : public AbstractEventAction {
public:
    int32_t OwnerSerial = 0;

    void Init(int32_t ownerSerial, const DeadEntityEventActionInfo& info);
    int32_t Serial() const override { return OwnerSerial; }
    void Invoke() override;
};

// Starts its monster owner's suicide attack on the next frame; no gate.
class SuicideEntityEventAction : public AbstractEventAction {
public:
    int32_t OwnerSerial = 0;

    void Init(int32_t ownerSerial, const SuicideEntityEventActionInfo& info);
    int32_t Serial() const override { return OwnerSerial; }
    void Invoke() override;
};

}  // namespace QARVO::Play::EventAction
