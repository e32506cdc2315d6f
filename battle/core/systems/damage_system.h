#pragma once

#include <utility>

#include "battle/core/world/base_system.h"
#include "data/battle_records/common/damage_type.h"
#include "foundation/event_disp/params/attack_attribute.h"

class ActorEntity;

namespace QARVO::Play::GSystem {

class StatusSystem;

// Computes the damage of every blow from the attacker's and the defender's stats. A critical hit is
// drawn from the world's float box, and only when both the chance and the rate are above 0, so the
// battle's seed fixes every critical hit.
class DamageSystem : public BaseSystem {
public:
    // The highest damage of the armoured paths.
    static constexpr float kMaxDamage = 2147483648.0f;

    // (damage, attribute) of `attacker` striking `defender`, starting from `originDamage` when it is
    // not 0 and from the attacker's attack otherwise. (0, Normal) without attacker or defender.
    std::pair<float, AttackAttribute> MakeDamage(ActorEntity* attacker, ActorEntity* defender, DamageType damageType,
                                                 float originDamage);

protected:
    void OnCreate() override;

private:
    StatusSystem* _statusSystem = nullptr;
};

}  // namespace QARVO::Play::GSystem
