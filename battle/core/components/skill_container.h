#pragma once

#include <cstdint>

#include "battle/abilities/actions/cool_time_calculator.h"
#include "data/battle_records/events/skill_modify_type.h"
#include "platform/core/enum_reflection.h"

namespace QARVO::Play::Components {
class HasSkillComponent;
}
namespace QARVO::Play::GSystem {
class ManagerCacheSystem;
}


struct SkillComponentContext {
    QARVO::Play::Components::HasSkillComponent* Entity = nullptr;
    QARVO::Play::GSystem::ManagerCacheSystem* Cache = nullptr;
};

// One skill slot: it starts charged, is emptied when its skill starts and charges again over time.
class SkillContainer {
public:
    SkillContainer(float coolTime, SkillComponentContext context);

    QARVO::Play::Action::Property::ChargeRatio Charge() const { return _coolTimeCalculator.ChargeRatioPair(); }
    float CoolTime() const { return _coolTime; }
    const QARVO::Play::Action::Property::CoolTimeCalculator& Calculator() const { return _coolTimeCalculator; }

    // Shortens the cool time by `rate` times the designed time, within its floor; changes add up.
    void ChangeCoolTime(float rate);
    void ChangePassedTime(SkillModifyType type, float value);
    void AddPassedTime(float delta) { _coolTimeCalculator.AddPassedTime(delta); }
    void Flush() { _coolTimeCalculator.Clear(); }
    void ClearCoolTime() { _coolTimeCalculator.Clear(); }
    void Simulation(float dt) { _coolTimeCalculator.Simulation(dt); }

private:
    QARVO::Play::Action::Property::CoolTimeCalculator _coolTimeCalculator;
    float _coolTime = 0;
    SkillComponentContext _context;
};
