#pragma once

#include <cstdint>

#include "battle/core/entities/entity.h"
#include "battle/core/world/base_system.h"
#include "data/battle_records/common/damage_type.h"
#include "foundation/event_disp/params/attack_attribute.h"

class ActorEntity;
class AliveComponent;

namespace QARVO::Play::GSystem {

class ActorSystem;
class AliveSystem;
class AnimationSystem;
class DamageSystem;
class EntitySystem;
class EventSystem;
class InvincibleSystem;
class OwnerSystem;
class PlayResultSystem;
class StatusSystem;

// Applies every blow of the battle: a computed damage comes off the defender's super armour or hit
// points, presentation and statistics hear of it, and a defender left at 0 hit points dies one
// frame later, so the rest of the current contact processing still finds it registered.
class AttackSystem : public BaseSystem {
public:
    // False when the defender is invincible now; the attacker is not looked at.
    bool TryAttack(const Entities::IEntity* attacker, const ActorEntity& defender) const;
    // `attacker` is the striking entity (an actor, area, projectile or buff), or nullptr.
    void ProcessDamage(ActorEntity& defender, Entities::IEntity* attacker, AliveComponent& defenderComponent,
                       AttackAttribute attackAttribute, DamageType damageType, float damage);
    // The damage of a buff of `attackerOwner`'s on the actor `defenderSerial`; a buff never damages
    // its own caster. A damage of 0 falls back to the caster's attack.
    void OnAttackByBuff(int32_t attackerSerial, ActorEntity* attackerOwner, int32_t defenderSerial, AttackAttribute attackAttribute,
                        float damage);
    // Who a blow of `attacker` counts for: its recorded owner, else the attacker itself when it is an
    // actor; nullptr for an area or projectile without owner.
    ActorEntity* AttackOwnerOf(Entities::IEntity* attacker) const;
    // The defender's alive component when a strike on it may land: it lives and is not invincible.
    AliveComponent* StrikeTarget(const Entities::IEntity* attacker, ActorEntity& defender) const;
    // A strike of `acting` (the striker itself for a character, its owner for an area or projectile):
    // the formula's damage times `damageRate`, applied as a blow of `striker`.
    void Strike(Entities::IEntity& striker, ActorEntity* acting, ActorEntity& defender, DamageType damageType, float damageRate);
    void DispatchGotDamageEvent(ActorEntity& defender, AttackAttribute attackAttribute, float damage, float superArmorDamage,
                                AliveComponent& defenderComponent) const;

protected:
    void OnCreate() override;

private:
    void ApplyDamage(ActorEntity& defender, Entities::IEntity* attacker, ActorEntity* attackOwner, AliveComponent& defenderComponent,
                     AttackAttribute attackAttribute, float damage);
    int32_t SuperArmorCrashOf(ActorEntity& attackOwner) const;
    // The striker's (or, for an area that checks its owner, the owner's) attack triggers, then the
    // defender's hit trigger.
    void OfferHitTriggers(ActorEntity& defender, Entities::IEntity* attacker, ActorEntity* attackOwner, AttackAttribute attackAttribute);

    EntitySystem* _entitySystem = nullptr;
    AliveSystem* _aliveSystem = nullptr;
    InvincibleSystem* _invincibleSystem = nullptr;
    OwnerSystem* _ownerSystem = nullptr;
    PlayResultSystem* _playResultSystem = nullptr;
    ActorSystem* _actorSystem = nullptr;
    AnimationSystem* _animationSystem = nullptr;
    StatusSystem* _statusSystem = nullptr;
    DamageSystem* _damageSystem = nullptr;
    EventSystem* _eventSystem = nullptr;
};

}  // namespace QARVO::Play::GSystem
