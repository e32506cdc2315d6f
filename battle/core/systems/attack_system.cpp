/*
 * Carries a blow from the strike to its consequences. Strike checks the target, has the damage
 * system compute the amount and passes it through ProcessDamage; buff damage enters by
 * OnAttackByBuff; both end in ApplyDamage. There the blow costs super armour or hit points, then
 * event triggers are offered, messages are sent, and only a blow with damage left reaches the
 * statistics and the death check. The striking entity and the actor credited with the blow travel
 * as separate arguments, since an area, projectile or buff strikes on behalf of someone else, and
 * either may be null.
 */
#include "battle/core/systems/attack_system.h"

#include <memory>

#include "battle/abilities/events/monster_skill_triggers.h"
#include "battle/core/components/alive_component.h"
#include "battle/core/components/owner_component.h"
#include "battle/core/components/status_component.h"
#include "battle/core/entities/boss_monster_entity.h"
#include "battle/core/entities/character_entity.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/animation_system.h"
#include "battle/core/systems/damage_system.h"
#include "battle/core/systems/entity_system.h"
#include "battle/core/systems/event_system.h"
#include "battle/core/systems/invincible_system.h"
#include "battle/core/systems/owner_system.h"
#include "battle/core/systems/play_result_system.h"
#include "battle/core/systems/status_system.h"
#include "battle/core/world/manual_system_group.h"
#include "foundation/coroutine_manager.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_actor_params.h"

namespace QARVO::Play::GSystem {

void AttackSystem::OnCreate() {
    _entitySystem = Group().FindSystem<EntitySystem>();
    _aliveSystem = Group().FindSystem<AliveSystem>();
    _invincibleSystem = Group().FindSystem<InvincibleSystem>();
    _ownerSystem = Group().FindSystem<OwnerSystem>();
    _playResultSystem = Group().FindSystem<PlayResultSystem>();
    _actorSystem = Group().FindSystem<ActorSystem>();
    _animationSystem = Group().FindSystem<AnimationSystem>();
    _statusSystem = Group().FindSystem<StatusSystem>();
    _damageSystem = Group().FindSystem<DamageSystem>();
    _eventSystem = Group().FindSystem<EventSystem>();
}

bool AttackSystem::TryAttack(const Entities::IEntity* /*attacker*/, const ActorEntity& defender) const {
    return _invincibleSystem == nullptr || !_invincibleSystem->IsInvincible(defender);
}

// Null stands for every reason not to strike: no alive component, already dead, or invincible. A
// caller needs only this one test and gets the component that ProcessDamage wants.
AliveComponent* AttackSystem::StrikeTarget(const Entities::IEntity* attacker, ActorEntity& defender) const {
    AliveComponent* alive = _aliveSystem != nullptr ? _aliveSystem->GetComponent(defender) : nullptr;
    if (alive == nullptr || alive->IsDead || !TryAttack(attacker, defender)) return nullptr;
    return alive;
}

void AttackSystem::Strike(Entities::IEntity& striker, ActorEntity* acting, ActorEntity& defender, DamageType damageType, float damageRate) {
    AliveComponent* alive = StrikeTarget(&striker, defender);
    if (alive == nullptr || _damageSystem == nullptr) return;
    const auto [damage, attribute] = _damageSystem->MakeDamage(acting, &defender, damageType, 0);
    // The rate scales the finished result of the formula: a computed 80 at a rate of 1.5 lands as
    // 120.
    ProcessDamage(defender, &striker, *alive, attribute, damageType, damage * damageRate);
}

ActorEntity* AttackSystem::AttackOwnerOf(Entities::IEntity* attacker) const {
    if (attacker == nullptr) return nullptr;
    auto* actor = dynamic_cast<ActorEntity*>(attacker);
    const OwnerComponent* own = _ownerSystem != nullptr ? _ownerSystem->GetComponent(attacker->Serial()) : nullptr;
    // An owner component whose Owner() is null counts as no owner: an actor is then credited
    // itself, while an area or projectile yields nullptr.
    if (own != nullptr && own->Owner() != nullptr) return own->Owner();
    return actor;
}

// Adds the credited actor and goes on. Neither death nor invincibility is tested from here on, so
// a caller that cares must ask StrikeTarget first, as Strike does.
void AttackSystem::ProcessDamage(ActorEntity& defender, Entities::IEntity* attacker, AliveComponent& defenderComponent,
                                 AttackAttribute attackAttribute, DamageType /*damageType*/, float damage) {
    ApplyDamage(defender, attacker, AttackOwnerOf(attacker), defenderComponent, attackAttribute, damage);
}

// Finds the defender by serial and does not pass through StrikeTarget, so invincibility plays no
// part in buff damage.
void AttackSystem::OnAttackByBuff(int32_t attackerSerial, ActorEntity* attackerOwner, int32_t defenderSerial,
                                  AttackAttribute attackAttribute, float damage) {
    if (_actorSystem == nullptr || _aliveSystem == nullptr || _damageSystem == nullptr) return;
    ActorEntity* defender = _actorSystem->Get(defenderSerial);
    if (defender == nullptr || (attackerOwner != nullptr && attackerOwner->Serial() == defenderSerial)) return;
    AliveComponent* alive = _aliveSystem->GetComponent(*defender);
    if (alive == nullptr) return;
    // Null when no entity is registered under that serial; the damage still lands, but the
    // triggers that need a striker are left out.
    Entities::IEntity* striker = _entitySystem != nullptr ? _entitySystem->Get(attackerSerial) : nullptr;
    // The buff's caster counts only while it is still in the battle.
    ActorEntity* owner = attackerOwner != nullptr && _actorSystem->Get(attackerOwner->Serial()) == attackerOwner ? attackerOwner : nullptr;
    // The formula is given attackerOwner even when owner is null: a caster that has left still
    // shapes the amount, but gets no credit for the blow.
    const float computed = _damageSystem->MakeDamage(attackerOwner, defender, DamageType::Undefined, damage).first;
    ApplyDamage(*defender, striker, owner, *alive, attackAttribute, computed);
}

// Super armour damage of one blow; 1 when the attacker has no status component or no such status.
int32_t AttackSystem::SuperArmorCrashOf(ActorEntity& attackOwner) const {
    const StatusComponent* stats = _statusSystem != nullptr ? _statusSystem->GetComponent(attackOwner) : nullptr;
    return stats != nullptr && stats->Exist(StatusType::SuperArmorCrash) ? stats->GetInt(StatusType::SuperArmorCrash) : 1;
}

void AttackSystem::ApplyDamage(ActorEntity& defender, Entities::IEntity* attacker, ActorEntity* attackOwner,
                               AliveComponent& defenderComponent, AttackAttribute attackAttribute, float damage) {
    // An invalid defender is left wholly alone: no damage, no triggers and no messages.
    if (!defender.IsValid || _aliveSystem == nullptr) return;
    defenderComponent.OnDamaged();

    float superArmorDamage = 0;
    // Super armour takes the whole blow, however large, but only from a credited attacker and only
    // from 1 upwards. At 0.5, or with attackOwner null, the blow goes straight to the hit points.
    if (attackOwner != nullptr && defenderComponent.SuperArmor >= 1) {
        const int32_t crash = SuperArmorCrashOf(*attackOwner);
        defenderComponent.SetSuperArmor(static_cast<float>(crash));
        superArmorDamage = static_cast<float>(crash);
        // Zeroing the damage also makes the later steps treat the blow as harmless: the monster
        // trigger carries 0, and the statistics and the death check are not reached.
        damage = 0;
    } else {
        _aliveSystem->SetHp(defender, defenderComponent, defenderComponent.Hp - damage);
    }
    // Offered after the armour or hit points have been changed, so whatever the triggers start
    // sees the defender as the blow left it.
    OfferHitTriggers(defender, attacker, attackOwner, attackAttribute);
    if (attacker != nullptr && _eventSystem != nullptr) {
        _eventSystem->TryTrigger(MonsterGotHitEventTriggerParam{attacker, &defender, damage}, &defender, EventTriggerType::MonsterGotHitEventTrigger);
    }

    if (CharacterEntity* character = defender.AsCharacterEntity();
        character != nullptr && _actorSystem != nullptr && _actorSystem->GetPlayerCharacter(character->Id) != nullptr) {
        auto hit = std::make_shared<EventDisp::CharacterHitParam>();
        hit->Character = character;
        EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::CharacterHit, hit);
    }
    DispatchGotDamageEvent(defender, attackAttribute, damage, superArmorDamage, defenderComponent);

    if (damage <= 0) return;
    if (_playResultSystem != nullptr) _playResultSystem->OnGiveDamage(attackOwner, &defender, damage);
    // IsDead is tested because buff damage arrives without StrikeTarget and may hit a defender
    // that is dead already. With 120 hit points, a blow of 150 asks SetHp for -30, and the
    // defender is reserved to die.
    if (defenderComponent.Hp <= 0 && !defenderComponent.IsDead) {
        CoroutineManager::Instance().StartRoutine(
            _aliveSystem->OnReserveAliveDead(defender, attackOwner, attacker, FinishReasonType::Attacked));
    }
}

void AttackSystem::OfferHitTriggers(ActorEntity& defender, Entities::IEntity* attacker, ActorEntity* attackOwner,
                                    AttackAttribute attackAttribute) {
    if (_eventSystem == nullptr) return;
    Entities::IEntity* attacked = &defender;
    const bool critical = HasFlag(attackAttribute, AttackAttribute::Critical);
    // The attack triggers look for their events on the carrier, with the defender as the argument;
    // the boss trigger is offered only for the striker itself, not for an owner standing in.
    const auto offerAttack = [&](Entities::IEntity* carrier, bool withBoss) {
        _eventSystem->TryTrigger(attacked, carrier, EventTriggerType::AttackEventTrigger);
        _eventSystem->TryTrigger(attacked, carrier, EventTriggerType::AttackBuffEventTrigger);
        _eventSystem->TryTrigger(attacked, carrier, EventTriggerType::AttackHpRatioEventTrigger);
        if (withBoss && dynamic_cast<BossMonsterEntity*>(&defender) != nullptr) {
            _eventSystem->TryTrigger(attacked, carrier, EventTriggerType::AttackBossEventTrigger);
        }
        if (critical) _eventSystem->TryTrigger(attacked, carrier, EventTriggerType::CriticalAttackEventTrigger);
    };
    // True when nobody else is behind the blow: there is no credited actor, or it is the striker.
    // A null striker passes too, but the cast below then gives null and nothing is offered.
    const bool ownStrike = attackOwner == nullptr || (attacker != nullptr && attacker->Serial() == attackOwner->Serial());
    if (ownStrike && dynamic_cast<Components::HasEventComponent*>(attacker) != nullptr) {
        offerAttack(attacker, true);
    } else if (const auto* checking = dynamic_cast<const Entities::ICheckTriggerOwnerEntity*>(attacker);
               attackOwner != nullptr && checking != nullptr && checking->AttackTriggerCheckOnwer()) {
        offerAttack(attackOwner, false);
    }
    if (attacker != nullptr) _eventSystem->TryTrigger(&defender, EventTriggerType::GotHitEventTrigger);
}

// In a message from ApplyDamage at most one of the two amounts differs from 0: a blow of 40 on
// super armour with a crash of 3 reports Damage 0 and SuperArmorDamage 3. The entity and component
// pointers in it are borrowed.
void AttackSystem::DispatchGotDamageEvent(ActorEntity& defender, AttackAttribute attackAttribute, float damage, float superArmorDamage,
                                          AliveComponent& defenderComponent) const {
    auto param = std::make_shared<EventDisp::GotDamageParam>();
    param->Defender = &defender;
    param->AttackAttribute = attackAttribute;
    param->Damage = damage;
    param->SuperArmorDamage = superArmorDamage;
    param->DefenderComponent = &defenderComponent;
    param->DefenderAniComponent = _animationSystem != nullptr ? _animationSystem->GetComponent(defender) : nullptr;
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::GotDamage, param);
}

}  // namespace QARVO::Play::GSystem
