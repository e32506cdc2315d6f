/*
 * Turns the timing of the two damage buffs into hits handed to the attack rules through the buff
 * system's hand-off. The amount was fixed when the buff was made, but the caster's actor is looked
 * up again at each hit, so no hit lands once that actor is gone.
 */
#include <cmath>

#include "battle/abilities/buffs/buff_kinds.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/buff_system.h"
#include "battle/core/systems/entity_system.h"
#include "battle/core/systems/manager_cache_system.h"

namespace QARVO::Play::Entities {
namespace {

// Damage reaches the attack rules as a whole number, cut toward zero.
int32_t WholeDamage(float damage) { return static_cast<int32_t>(std::trunc(damage)); }

}  // namespace

void DotDamageBuff::OnTiming(const GSystem::BuffContext& context) {
    if (!context.Cache) return;
    ActorEntity* casterOwner = GetCasterOwner();
    if (!casterOwner) return;
    context.Cache->BuffSystem()->HandOff().OnAttackByBuff(Serial(), casterOwner, GetOwnerSerial(), AttackAttribute, WholeDamage(Damage));
}

void DamageBuff::OnTiming(const GSystem::BuffContext& context) {
    if (!context.Cache || !context.Owner) return;
    const int32_t holder = GetOwnerSerial();
    // A serial match is not enough: the entity registered under it must be the very holder in the
    // context.
    const bool holderRegistered = context.Cache->EntitySystem()->Get(holder) == context.Owner;
    if (!holderRegistered || !context.Cache->AliveSystem()->GetComponent(holder)) return;
    ActorEntity* casterOwner = GetCasterOwner();
    if (!casterOwner) return;
    // Sent after every check, so a hit that cannot land is not announced.
    SendAttach();
    context.Cache->BuffSystem()->HandOff().OnAttackByBuff(Serial(), casterOwner, holder, AttackAttribute, WholeDamage(Damage));
}

}  // namespace QARVO::Play::Entities
