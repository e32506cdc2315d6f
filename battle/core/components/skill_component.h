#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "battle/core/components/icomponent.h"
#include "battle/core/components/skill_container.h"

class ActionComponent;
class AliveComponent;
class Status;

// The two skill slots of an actor (1 the skill, 2 the ultimate), charged every frame with the play-time
// delta; charging pauses while StopCoolTime runs down, and the slots' cool times follow the
// CoolDownRate and UltCoolDownRate stats.
//
// Lifetime: the components and stats it looks up belong to the same actor in the battle world.
class SkillComponent : public QARVO::Play::GSystem::IComponent {
public:
    // Seconds during which charging is paused.
    float StopCoolTime = 0;

    void Init(QARVO::Play::Components::HasSkillComponent& entity, QARVO::Play::GSystem::ManagerCacheSystem& cache);
    void InitContext(QARVO::Play::Components::HasSkillComponent& entity, QARVO::Play::GSystem::ManagerCacheSystem& cache);
    void InitComponent() {}
    // The actor has joined the battle, after its actions were made: one charged slot per container,
    // of the container's cool time (0 without one), shortened by the actor's cool-down-rate stats.
    void ActorInit();
    void Update(float dt);

    // A missing slot counts as charged.
    QARVO::Play::Action::Property::ChargeRatio IsCharged(int32_t containerIdx) const;
    bool IsComplete(int32_t containerIdx) const { return IsCharged(containerIdx).charged; }
    // Empties a charged slot, so that its cool time counts from now; an uncharged slot is left.
    void ActiveSkill(int32_t containerIdx);
    void ChangeCoolTime(int32_t containerIdx, float value);
    void ChangePassedTime(int32_t containerIdx, SkillModifyType skillModifyType, float value);
    // Adds each slot's cool time to its charge.
    void ForceFullCharge();
    void SetStopCoolTime(float value) { StopCoolTime = value; }
    void SetUsingSkill(bool value) { _usingSkil = value; }
    // A skill action of the actor is running.
    bool UsingSkill() const { return _usingSkil; }
    void OnDead() {}
    void OnReturn();
    int32_t OwnerSerial() const;
    // nullptr when the slot was not made.
    const SkillContainer* Slot(int32_t containerIdx) const;

private:
    SkillContainer* FindSlot(int32_t containerIdx);
    void MakeSlot(int32_t containerIdx, Status* rateStatus);

    SkillComponentContext _context;
    ActionComponent* _actionComponent = nullptr;
    AliveComponent* _aliveComponent = nullptr;
    Status* _coolTimeRateStatus = nullptr;
    Status* _ultCoolTimeRateStatus = nullptr;
    std::map<int32_t, std::unique_ptr<SkillContainer>> _skills;
    bool _usingSkil = false;
};
