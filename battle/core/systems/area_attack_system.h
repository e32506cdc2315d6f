#pragma once

#include "battle/core/world/base_system.h"

class ActorEntity;
class AreaEntity;

namespace QARVO::Play::GSystem {

class AttackSystem;

// Deals the damage of area hits, for the area's owner, times the area's damage rate.
class AreaAttackSystem : public BaseSystem {
public:
    void TryAttack(AreaEntity& attacker, ActorEntity& defender);

protected:
    void OnCreate() override;

private:
    AttackSystem* _attackSystem = nullptr;
};

}  // namespace QARVO::Play::GSystem
