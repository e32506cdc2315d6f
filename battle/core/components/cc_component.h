#pragma once

#include "battle/core/components/icomponent.h"

class BuffComponent;
class StatusComponent;

namespace QARVO::Play::Components {
class HasCCComponent;
}
namespace QARVO::Play::GSystem {
class ManagerCacheSystem;
}

struct CCComponentContext {
    QARVO::Play::Components::HasCCComponent* Entity = nullptr;
    QARVO::Play::GSystem::ManagerCacheSystem* Cache = nullptr;
    ::StatusComponent* StatusComponent = nullptr;
    ::BuffComponent* BuffComponent = nullptr;
};

// The crowd-control times of an entity: slowed, armour reduced, attack speed reduced. No entity
// carries it yet and nothing sets the times, so every question answers false.
class CCComponent : public QARVO::Play::GSystem::IComponent {
public:
    void SetContext(const CCComponentContext& context) { _context = context; }
    const CCComponentContext& Context() const { return _context; }

    bool IsSlow() const { return _slowRemainSeconds > 0; }
    bool IsArmorReduces() const { return _armorReducesRemainSeconds > 0; }
    bool IsAttackSpeedReduces() const { return _attackSpeedReducesRemainSeconds > 0; }
    void Update(float /*deltaTime*/) {}

private:
    float _slowRemainSeconds = 0;
    float _armorReducesRemainSeconds = 0;
    float _attackSpeedReducesRemainSeconds = 0;
    CCComponentContext _context;
};
