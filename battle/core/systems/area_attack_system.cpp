/*
 * Passes an area's hit to the attack system with the area as striker, its owner as the one
 * credited, and its own damage type and rate; without an attack system a hit does nothing.
 */
#include "battle/core/systems/area_attack_system.h"

#include "battle/core/entities/area_entity.h"
#include "battle/core/systems/attack_system.h"
#include "battle/core/world/manual_system_group.h"

namespace QARVO::Play::GSystem {

void AreaAttackSystem::OnCreate() { _attackSystem = Group().FindSystem<AttackSystem>(); }

void AreaAttackSystem::TryAttack(AreaEntity& attacker, ActorEntity& defender) {
    if (_attackSystem != nullptr) _attackSystem->Strike(attacker, _attackSystem->AttackOwnerOf(&attacker), defender, attacker.DamageType, attacker.DamageRate);
}

}  // namespace QARVO::Play::GSystem
