/*
 * Hands a character's touch to AttackSystem as a NormalAttack blow, giving the same character for
 * the first two arguments; when the group has no AttackSystem, the call does nothing.
 */
#include "battle/core/systems/character_attack_system.h"

#include "battle/core/entities/character_entity.h"
#include "battle/core/systems/attack_system.h"
#include "battle/core/world/manual_system_group.h"

namespace QARVO::Play::GSystem {

void CharacterAttackSystem::OnCreate() { _attackSystem = Group().FindSystem<AttackSystem>(); }

void CharacterAttackSystem::TryAttack(CharacterEntity& attacker, ActorEntity& defender) {
    if (_attackSystem != nullptr) _attackSystem->Strike(attacker, &attacker, defender, DamageType::NormalAttack, 1);
}

}  // namespace QARVO::Play::GSystem
