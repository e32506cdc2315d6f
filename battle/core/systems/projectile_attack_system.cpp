/*
 * Forwards a projectile hit to the attack system, with the projectile as the striking entity and
 * its resolved owner as the one credited; if no attack system was found, the hit does nothing.
 */
#include "battle/core/systems/projectile_attack_system.h"

#include "battle/core/entities/projectile_entity.h"
#include "battle/core/systems/attack_system.h"
#include "battle/core/world/manual_system_group.h"

namespace QARVO::Play::GSystem {

void ProjectileAttackSystem::OnCreate() { _attackSystem = Group().FindSystem<AttackSystem>(); }

void ProjectileAttackSystem::TryAttack(ProjectileEntity& attacker, ActorEntity& defender) {
    if (_attackSystem != nullptr) _attackSystem->Strike(attacker, _attackSystem->AttackOwnerOf(&attacker), defender, attacker.DamageType, attacker.DamageRate);
}

}  // namespace QARVO::Play::GSystem
