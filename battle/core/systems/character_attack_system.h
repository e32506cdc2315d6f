#pragma once

#include "battle/core/world/base_system.h"

class ActorEntity;
class CharacterEntity;

namespace QARVO::Play::GSystem {

class AttackSystem;

// Deals the damage of a character's own normal attack on what it touches.
class CharacterAttackSystem : public BaseSystem {
public:
    void TryAttack(CharacterEntity& attacker, ActorEntity& defender);

protected:
    void OnCreate() override;

private:
    AttackSystem* _attackSystem = nullptr;
};

}  // namespace QARVO::Play::GSystem
