#pragma once

#include "battle/core/world/base_system.h"

class ActorEntity;
class ProjectileEntity;

namespace QARVO::Play::GSystem {

class AttackSystem;

// Deals the damage of projectile hits, for the projectile's owner, times its damage rate.
class ProjectileAttackSystem : public BaseSystem {
public:
    void TryAttack(ProjectileEntity& attacker, ActorEntity& defender);

protected:
    void OnCreate() override;

private:
    AttackSystem* _attackSystem = nullptr;
};

}  // namespace QARVO::Play::GSystem
