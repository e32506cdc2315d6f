#pragma once

#include <cstdint>

#include "battle/core/world/base_system.h"
#include "foundation/event_disp/params/attack_attribute.h"

class ActorEntity;

namespace QARVO::Play::GSystem {

// Resolves one attack of an actor on another.
class AttackSystem : public BaseSystem {
public:
    // A buff's hit: the buff (attackerSerial) of the caster actor strikes the entity of defenderSerial
    // with the buff's damage and attribute.
    void OnAttackByBuff(int32_t /*attackerSerial*/, ActorEntity* /*attackerOwner*/, int32_t /*defenderSerial*/,
                        ::AttackAttribute /*attackAttribute*/, int32_t /*damage*/) {}
};

}  // namespace QARVO::Play::GSystem
