/*
 * Runs the charging of an actor's skill slots, keyed by action container index. InitContext looks
 * up the actor's action, alive and status components, and ActorInit then builds the slots from
 * them, so it has to come second. Update charges the slots over time, IsCharged reports their
 * state and ActiveSkill empties one when its skill starts.
 */
#include "battle/core/components/skill_component.h"

#include "battle/core/components/action_component.h"
#include "battle/core/components/component_markers.h"
#include "battle/core/components/status_component.h"
#include "battle/core/stats/status.h"
#include "battle/core/systems/action_system.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/status_system.h"
#include "data/battle_records/actions/action_container_info.h"

using QARVO::Play::Action::Property::ChargeRatio;

void SkillComponent::Init(QARVO::Play::Components::HasSkillComponent& entity, QARVO::Play::GSystem::ManagerCacheSystem& cache) {
    InitContext(entity, cache);
}

// The components are looked up once by serial, so they must already be in their systems; one that
// is missing stays nullptr and its effect is left out.
void SkillComponent::InitContext(QARVO::Play::Components::HasSkillComponent& entity, QARVO::Play::GSystem::ManagerCacheSystem& cache) {
    _context = {&entity, &cache};
    const int32_t serial = entity.Serial();
    _actionComponent = cache.ActionSystem() != nullptr ? cache.ActionSystem()->GetComponent(serial) : nullptr;
    _aliveComponent = cache.AliveSystem() != nullptr ? cache.AliveSystem()->GetComponent(serial) : nullptr;
    const StatusComponent* status = cache.StatusSystem() != nullptr ? cache.StatusSystem()->GetComponent(serial) : nullptr;
    _coolTimeRateStatus = status != nullptr ? status->GetFloatStatus(StatusType::CoolDownRate) : nullptr;
    _ultCoolTimeRateStatus = status != nullptr ? status->GetFloatStatus(StatusType::UltCoolDownRate) : nullptr;
}

// The slot goes into the map before ChangeCoolTime, which finds it there. Without a container the
// cool time is 0, and without a rate stat the designed time stays.
void SkillComponent::MakeSlot(int32_t containerIdx, Status* rateStatus) {
    const ActionContainerInfo* container = _actionComponent != nullptr ? _actionComponent->GetActionContainer(containerIdx) : nullptr;
    _skills[containerIdx] = std::make_unique<SkillContainer>(container != nullptr ? container->CoolTime : 0, _context);
    ChangeCoolTime(containerIdx, rateStatus != nullptr ? rateStatus->Value() : 0);
}

void SkillComponent::ActorInit() {
    MakeSlot(1, _coolTimeRateStatus);
    MakeSlot(2, _ultCoolTimeRateStatus);
}

void SkillComponent::Update(float dt) {
    // The pause uses up whole steps: with 0.05 left and steps of 0.02, three updates charge
    // nothing and the fourth charges again. Time beyond the end of the pause is not passed on.
    if (StopCoolTime > 0) {
        StopCoolTime -= dt;
        return;
    }
    for (const auto& [containerIdx, slot] : _skills) slot->Simulation(dt);
}

SkillContainer* SkillComponent::FindSlot(int32_t containerIdx) {
    const auto found = _skills.find(containerIdx);
    return found != _skills.end() ? found->second.get() : nullptr;
}

const SkillContainer* SkillComponent::Slot(int32_t containerIdx) const {
    const auto found = _skills.find(containerIdx);
    return found != _skills.end() ? found->second.get() : nullptr;
}

ChargeRatio SkillComponent::IsCharged(int32_t containerIdx) const {
    const SkillContainer* slot = Slot(containerIdx);
    // A container without a slot counts as charged, so actions that have no cool time here are not
    // held back.
    return slot != nullptr ? slot->Charge() : ChargeRatio{true, 0, 0};
}

void SkillComponent::ActiveSkill(int32_t containerIdx) {
    SkillContainer* slot = FindSlot(containerIdx);
    // An uncharged slot keeps the time it has gathered instead of starting over.
    if (slot != nullptr && slot->Charge().charged) slot->Flush();
}

void SkillComponent::ChangeCoolTime(int32_t containerIdx, float value) {
    if (value <= 0) return;
    if (SkillContainer* slot = FindSlot(containerIdx)) slot->ChangeCoolTime(value);
}

void SkillComponent::ChangePassedTime(int32_t containerIdx, SkillModifyType skillModifyType, float value) {
    if (SkillContainer* slot = FindSlot(containerIdx)) slot->ChangePassedTime(skillModifyType, value);
}

void SkillComponent::ForceFullCharge() {
    // Adding a whole cool time fills a slot from any point: one at 4 of 10 gets 10 more.
    for (const auto& [containerIdx, slot] : _skills) slot->AddPassedTime(slot->Calculator().CoolTime());
}

void SkillComponent::OnReturn() {
    _usingSkil = false;
    // The slots go with their charge, so the next user needs ActorInit to make new ones.
    _skills.clear();
}

int32_t SkillComponent::OwnerSerial() const { return _context.Entity != nullptr ? _context.Entity->Serial() : 0; }
