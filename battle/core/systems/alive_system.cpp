/*
 * Turns hit point changes, heals and kills into stored state, triggers, counts and messages. Both
 * kill paths, at once and delayed, first mark the actor dead, then pass through AliveDeadCommand
 * for the counts and kill triggers and ProcessDead for listeners and deathrattle. The presentation
 * then receives a callback, and FinishActorDead removes the actor when that callback runs. Because
 * time can pass between these stages, later ones look actors up by serial again and compare the
 * address before touching the object.
 */
#include "battle/core/systems/alive_system.h"

#include <cmath>

#include "battle/core/components/owner_component.h"
#include "battle/core/components/status_component.h"
#include "battle/core/entities/boss_monster_entity.h"
#include "battle/core/entities/character_entity.h"
#include "battle/core/play_time/play_time_info.h"
#include "battle/core/presentation/headless_battle_presentation.h"
#include "battle/core/systems/action_system.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/buff_system.h"
#include "battle/core/systems/entity_system.h"
#include "battle/core/systems/event_system.h"
#include "battle/core/systems/hp_ratio_system.h"
#include "battle/core/systems/owner_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/play_result_system.h"
#include "battle/core/systems/status_system.h"
#include "battle/core/systems/summon_system.h"
#include "battle/core/world/manual_system_group.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_actor_params.h"

namespace QARVO::Play::GSystem {

// The headless presentation exists for the whole life of the system, so _presentation has a valid
// fallback from the start and Presentation() can return a reference.
AliveSystem::AliveSystem() : _headless(std::make_unique<HeadlessBattlePresentation>()), _presentation(_headless.get()) {}
AliveSystem::~AliveSystem() = default;

void AliveSystem::OnCreate() {
    _cache = &Group().GetSystem<ManagerCacheSystem>();
    // These systems may be absent from the group, so each pointer is tested before the work that
    // depends on it.
    _actorSystem = Group().FindSystem<ActorSystem>();
    _entitySystem = Group().FindSystem<EntitySystem>();
    _actionSystem = Group().FindSystem<ActionSystem>();
    _buffSystem = Group().FindSystem<BuffSystem>();
    _playResultSystem = Group().FindSystem<PlayResultSystem>();
    _summonSystem = Group().FindSystem<SummonSystem>();
    _hpRatioSystem = Group().FindSystem<HpRatioSystem>();
}

void AliveSystem::InitComponent(Entities::IEntity& entity) {
    Components::HasAliveComponent& typed = Typed(entity);
    if (AliveComponent* component = GetComponent(typed)) SetContext(typed, *component);
    ComponentSystem::InitComponent(entity);
}

void AliveSystem::SetContext(Components::HasAliveComponent& entity, AliveComponent& component) {
    // The status component is optional: without a cache or a status system the context carries
    // null in its place.
    GSystem::StatusSystem* statusSystem = _cache != nullptr ? _cache->StatusSystem() : nullptr;
    component.SetContext({&entity, statusSystem != nullptr ? statusSystem->GetComponent(entity) : nullptr, _cache});
}

void AliveSystem::SetPresentation(IBattlePresentation* presentation) {
    _presentation = presentation != nullptr ? presentation : _headless.get();
}

void AliveSystem::SetHp(Components::HasAliveComponent& entity, AliveComponent& component, float value) {
    // Clamping comes before the comparison, so a further blow to an actor at 0 changes nothing.
    // With Hp 30 and 50 damage the value -20 becomes 0 and is stored; a second such blow gives 0
    // again and returns without telling the ratio system.
    if (value < 0) value = 0;
    if (value == component.Hp) return;
    const float previous = component.Hp;
    component.SetHp(value);
    // Passes the hit points read back from the component, not the requested value, since storing
    // may have limited it.
    if (_hpRatioSystem != nullptr) _hpRatioSystem->OnHpChanged(entity, component.Hp, previous, component.MaxHp);
}

void AliveSystem::OfferHealTriggers(Entities::IEntity* healer, ActorEntity& entity) {
    EventSystem* events = _cache->EventSystem();
    if (events == nullptr) return;
    Entities::IEntity* healed = &entity;
    if (healer != nullptr) {
        const OwnerComponent* own = _cache->OwnerSystem() != nullptr ? _cache->OwnerSystem()->GetComponent(healer->Serial()) : nullptr;
        // A healer without an owner acts for itself.
        Entities::IEntity* acting = own != nullptr && own->Owner() != nullptr ? own->Owner() : healer;
        events->TryTrigger(healed, healer, EventTriggerType::GiveHealEventTrigger);
        // The serial comparison keeps a healer that is its own acting owner from giving the same
        // trigger twice.
        if (acting->Serial() != healer->Serial()) events->TryTrigger(healed, acting, EventTriggerType::GiveHealEventTrigger);
    }
    // Offered even when the healer is null, so a heal without a source still reaches the healed
    // actor's triggers.
    events->TryTrigger(healer, &entity, EventTriggerType::GotHealEventTrigger);
}

void AliveSystem::Heal(Entities::IEntity* healer, ActorEntity& entity, float value, HealReasonType /*reason*/) {
    AliveComponent* component = GetComponent(entity);
    if (component == nullptr || component->IsDead) return;
    // The serial must still lead to this very object; an actor that has left the battle is not
    // healed.
    if (_actorSystem == nullptr || _actorSystem->Get(entity.Serial()) != &entity) return;
    // A healer no longer registered becomes null here, which leaves only the got-heal trigger.
    Entities::IEntity* healing = healer != nullptr && _entitySystem != nullptr ? _entitySystem->Get(healer->Serial()) : nullptr;
    // Triggers run before the missing amount is measured, so a change of hit points they cause is
    // taken into account.
    OfferHealTriggers(healing, entity);
    const float missing = component->MaxHp - component->Hp;
    // With Hp 80 of 100 a heal of 50 gives 20, and the message below reports 20. If the difference
    // is not a number, as with infinite Hp and MaxHp, the full value is used instead.
    const float amount = std::isnan(missing) ? value : std::min(value, missing);
    SetHp(entity, *component, component->Hp + amount);

    auto param = std::make_shared<EventDisp::OnHealParam>();
    param->TargetActor = &entity;
    param->Amount = amount;
    param->HpRatio = component->HpRatio();
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::ActorHeal, param);
}

void AliveSystem::MarkDead(ActorEntity& defender, AliveComponent& component) {
    // The dead mark comes first, so that a kill or heal set off by the detaching buffs finds the
    // actor dead and returns. Hit points are brought to 0 later, in ProcessDead.
    component.ProcessDead();
    if (_buffSystem != nullptr) _buffSystem->DetachBuff(defender, std::nullopt);
    if (_entitySystem != nullptr) _entitySystem->AliveDeadCommand(defender);
}

void AliveSystem::OnAliveDead(ActorEntity& defender, ActorEntity* attackOwner, Entities::IEntity* attacker, FinishReasonType reason) {
    AliveComponent* component = GetComponent(defender);
    // An actor already marked dead is skipped, which keeps one death from being counted or
    // announced twice.
    if (!defender.IsValid || component == nullptr || component->IsDead) return;
    MarkDead(defender, *component);
    Entities::IEntity* carrier = CarryingEvents(attacker);
    AliveDeadCommand(defender, carrier, attackOwner, reason, carrier != nullptr);
}

platform::FrameRoutine AliveSystem::OnReserveAliveDead(ActorEntity& defender, ActorEntity* attackOwner, Entities::IEntity* attacker,
                                                       FinishReasonType reason) {
    // Everything is looked up again after each wait: the world, the defender, the striker and its
    // owner may all have gone or changed in between.
    const std::weak_ptr<int32_t> alive = _alive;
    ActorEntity* const target = &defender;
    // Serials are kept for the lookups after the wait; the raw target pointer is only compared
    // until a lookup has confirmed it.
    const int32_t serial = defender.Serial();
    const int32_t ownerSerial = attackOwner != nullptr ? attackOwner->Serial() : 0;
    const int32_t attackerSerial = attacker != nullptr ? attacker->Serial() : 0;
    // Noted before the wait, because the striker may be gone by the time the kill is credited.
    const bool struckByCarrier = CarryingEvents(attacker) != nullptr;
    const auto stillAlive = [this, &alive, target, serial]() -> AliveComponent* {
        // The order matters: the watch is tested before any member of this system is read, and the
        // address is matched before the target is dereferenced.
        if (alive.expired() || _actorSystem == nullptr || _actorSystem->Get(serial) != target || !target->IsValid) return nullptr;
        AliveComponent* component = GetComponent(*target);
        return component != nullptr && !component->IsDead ? component : nullptr;
    };

    co_yield platform::WaitNextFrame{};
    // Several blows in one frame can each start a routine for the same defender. The first to
    // resume marks it dead, and the others end here.
    AliveComponent* component = stillAlive();
    if (component == nullptr) co_return;
    MarkDead(*target, *component);
    if (dynamic_cast<BossMonsterEntity*>(target) != nullptr) {
        if (EventSystem* events = _cache->EventSystem()) events->RemoveAllEvent(*target);
        PlayTimeInfo::TweenTimeScale(0.1f, 0.8f);
        // Ends the normal monsters before the wait, so their deaths begin ahead of the rest of the
        // boss's own.
        BossDeathEndsMonsters();
        co_yield platform::WaitSeconds{0.2};
        // stillAlive would not do here: this routine has already marked the boss dead, so only its
        // presence and validity are tested.
        if (alive.expired() || _actorSystem->Get(serial) != target || !target->IsValid) co_return;
    }
    // Serial 0 stands for no owner and no striker.
    ActorEntity* owner = ownerSerial != 0 ? _actorSystem->Get(ownerSerial) : nullptr;
    Entities::IEntity* striker = attackerSerial != 0 && _entitySystem != nullptr ? _entitySystem->Get(attackerSerial) : nullptr;
    // If a projectile has vanished meanwhile, the striker is null but struckByCarrier stays true:
    // the owner's kill count rises while no kill trigger is offered.
    AliveDeadCommand(*target, CarryingEvents(striker), owner, reason, struckByCarrier);
}

Entities::IEntity* AliveSystem::CarryingEvents(Entities::IEntity* attacker) {
    // A null attacker casts to null, so callers need no test of their own.
    return dynamic_cast<Components::HasEventComponent*>(attacker) != nullptr ? attacker : nullptr;
}

void AliveSystem::BossDeathEndsMonsters() {
    // Copied first, because a death can lead to the removal of the monster from the map being
    // walked.
    std::vector<MonsterEntity*> snapshot;
    for (const auto& [serial, monster] : _actorSystem->AllNormalMonsters()) snapshot.push_back(monster);
    for (MonsterEntity* monster : snapshot) OnAliveDead(*monster, nullptr, nullptr, FinishReasonType::ForceDone);
}

void AliveSystem::AliveDeadCommand(ActorEntity& defender, Entities::IEntity* attacker, ActorEntity* attackOwner, FinishReasonType reason,
                                   bool struckByCarrier) {
    if (!defender.IsValid) return;
    if (defender.ActorType() == ::ActorType::Monster) {
        _monsterDeadCount.GetOrAdd(defender.Id) += 1;
        // A suicide counts among the dead monsters but is not reported to the play result.
        if (reason != FinishReasonType::Suicide && _playResultSystem != nullptr) {
            _playResultSystem->OnMonsterDead(static_cast<MonsterEntity&>(defender));
        }
    }
    EventSystem* events = _cache->EventSystem();
    Entities::IEntity* killed = &defender;
    if (attacker != nullptr && events != nullptr) events->TryTrigger(killed, attacker, EventTriggerType::KillEventTrigger);
    if (struckByCarrier && attackOwner != nullptr && _playResultSystem != nullptr) _playResultSystem->OnAddKillCount(attackOwner, &defender);
    // An area with serial 40 owned by actor 7 offers the trigger for both; an actor that strikes
    // in person has equal serials and offers it once.
    if (attacker != nullptr && events != nullptr && attackOwner != nullptr && attackOwner->Serial() != attacker->Serial()) {
        events->TryTrigger(killed, attackOwner, EventTriggerType::KillEventTrigger);
    }
    ProcessDead(defender, attacker, reason);
}

void AliveSystem::ProcessDead(ActorEntity& dead, Entities::IEntity* attacker, FinishReasonType reason) {
    AliveComponent* component = GetComponent(dead);
    if (component == nullptr) return;
    // Goes through SetHp so that the ratio system also hears of the drop to 0.
    if (component->Hp != 0) SetHp(dead, *component, 0);
    if (!component->IsDead) component->ProcessDead();
    // A snapshot: a listener may leave (or another join) while the death is told.
    std::vector<AliveDeadCallback> listeners;
    for (const auto& [key, listener] : AliveDeadEvent) listeners.push_back(listener);
    for (const AliveDeadCallback& listener : listeners) listener(dead);
    if (_actionSystem != nullptr && _actionSystem->GetComponent(dead.Serial()) != nullptr) _actionSystem->StopAllActions(dead);
    OfferDeathrattle(dead, attacker);

    auto param = std::make_shared<EventDisp::OnActorDeadParam>();
    param->ActorEntity = &dead;
    param->Reason = reason;
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::TryActorDead, param);

    const std::weak_ptr<int32_t> alive = _alive;
    const int32_t serial = dead.Serial();
    _presentation->TryActorDead(dead, reason, [this, alive, &dead, serial, reason] {
        // The callback may run long after this call, so it tests the watch before using the system
        // and hands on the serial for a fresh lookup.
        if (!alive.expired()) FinishActorDead(dead, serial, reason);
    });
}

void AliveSystem::OfferDeathrattle(ActorEntity& dead, Entities::IEntity* attacker) {
    EventSystem* events = _cache->EventSystem();
    if (events == nullptr) return;
    // A striker that is not an actor, such as an area, is replaced by its owner if it has one.
    Entities::IEntity* killer = dynamic_cast<ActorEntity*>(attacker);
    if (killer == nullptr && attacker != nullptr && _cache->OwnerSystem() != nullptr) {
        const OwnerComponent* own = _cache->OwnerSystem()->GetComponent(attacker->Serial());
        killer = own != nullptr ? own->Owner() : nullptr;
    }
    if (killer != nullptr) {
        events->TryTrigger(killer, &dead, EventTriggerType::DeathrattleEventTrigger);
    } else {
        events->TryTrigger(&dead, EventTriggerType::DeathrattleEventTrigger);
    }
}

void AliveSystem::FinishActorDead(ActorEntity& dead, int32_t serial, FinishReasonType reason) {
    // A callback that arrives after the actor was removed, or a second one, finds no match and
    // does nothing.
    if (_actorSystem == nullptr || _actorSystem->Get(serial) != &dead) return;
    if (_summonSystem != nullptr) _summonSystem->ReturnObject(dead);
    auto param = std::make_shared<EventDisp::OnActorDeadParam>();
    param->ActorEntity = &dead;
    param->Reason = reason;
    EventDisp::EventDispatcher::Instance().SendMessage(EventDisp::EventDpType::ActorDead, param);
    if (EventSystem* events = _cache->EventSystem()) events->RemoveAllEvent(dead);
    // Removal comes last, so listeners to ActorDead can still find the actor by its serial.
    _actorSystem->TryRemove(serial);
}

int32_t AliveSystem::GetMonsterDeadCount(const std::string& id) const {
    // With counts of 3 and 2 for two ids, an empty id gives 5.
    if (id.empty()) {
        int32_t sum = 0;
        for (const auto& [monsterId, count] : _monsterDeadCount) sum += count;
        return sum;
    }
    const int32_t* count = _monsterDeadCount.Find(id);
    return count != nullptr ? *count : 0;
}

void AliveSystem::ChangeCharacterHp(ActorEntity& character, float damage) {
    // Negative damage raises the hit points. No triggers, heal message or death handling run from
    // here.
    if (AliveComponent* component = GetComponent(character)) SetHp(character, *component, component->Hp - damage);
}

}  // namespace QARVO::Play::GSystem
