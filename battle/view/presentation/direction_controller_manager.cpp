/*
 * Carries battle events over to the view controllers of the actors they concern. Handlers that
 * play something find the controller through ControllerOf and drop the event when there is none. A
 * spawn binds the controller to its entity with a health bar; damage, attack, suicide and heal
 * then play on that controller. Spawn and removal also keep a mark per serial, which Heal checks
 * so that a late heal does not play on a removed actor.
 */
#include "battle/view/presentation/direction_controller_manager.h"

#include <cmath>
#include <string>

#include "battle/core/components/animation_component.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/entities/character_entity.h"
#include "battle/core/entities/monster_entity.h"
#include "battle/view/actor/view_actor_controllers.h"
#include "battle/view/hud_world/world_hp_bar.h"
#include "data/battle_records/actors/actor_data.h"
#include "platform/scene/scene_object.h"

namespace QARVO::Play::Manager {

// Null covers three cases at once: no actor, no controller, or a controller that is not a view
// controller.
Actor::IViewActorController* DirectionControllerManager::ControllerOf(const ::ActorEntity* actor) {
    return actor != nullptr ? dynamic_cast<Actor::IViewActorController*>(actor->ActorController()) : nullptr;
}

void DirectionControllerManager::Awake() {
    _instance = this;
    EventDisp::EventDispatcher::Instance().Register(*this);
    _registered = true;
    // The pool gets one function that makes a bar and one that calls Return on it; the reserve
    // then makes bars ahead of the first spawns.
    _hpBarPool = std::make_unique<Pool<Actor::WorldHpBar*>>([this] { return CreateHpBar(); },
                                                             [this](Actor::WorldHpBar* bar) { bar->Return(); });
    _hpBarPool->Reserve(kReservedBars);
}

void DirectionControllerManager::OnDestroy() {
    if (_registered) EventDisp::EventDispatcher::Instance().Unregister(*this);
    _registered = false;
    // The instance is cleared only if it is still this one, so a manager that woke later keeps its
    // place.
    if (_instance == this) _instance = nullptr;
}

const EventDisp::EventHandlerList& DirectionControllerManager::Handlers() const {
    using EventDisp::EventDpType;
    static const EventDisp::EventHandlerList handlers = EventDisp::EventHandlerList()
                                                            .On(EventDpType::ActorSpawn, &DirectionControllerManager::ActorSpawn)
                                                            .On(EventDpType::GotDamage, &DirectionControllerManager::ActorGotDamage)
                                                            .On(EventDpType::ActorAttack, &DirectionControllerManager::ActorAttack)
                                                            .On(EventDpType::ActorSuicide, &DirectionControllerManager::ActorSuicide)
                                                            .On(EventDpType::ActorRemove, &DirectionControllerManager::ActorRemove)
                                                            .On(EventDpType::ActorHeal, &DirectionControllerManager::Heal);
    return handlers;
}

Actor::WorldHpBar* DirectionControllerManager::CreateHpBar() {
    ++_count;
    // The bar is made as a child of this object, named by a running number, and the pool holds
    // only a plain pointer to it.
    platform::SceneObject& object = Owner().CreateChild(std::to_string(_count));
    auto& bar = object.AddComponent<Actor::WorldHpBar>();
    bar.Build();
    object.SetActive(false);
    return &bar;
}

void DirectionControllerManager::ReturnHpBar(Actor::WorldHpBar* hpBar) {
    if (hpBar != nullptr && _hpBarPool) _hpBarPool->Return(hpBar);
}

bool DirectionControllerManager::IsActorRemoved(int32_t serial) const {
    auto found = _actorRemoved.find(serial);
    return found != _actorRemoved.end() && found->second;
}

void DirectionControllerManager::ActorSpawn(const std::shared_ptr<EventDisp::OnActorSpawnParam>& param) {
    if (!param || param->ActorEntity == nullptr) return;
    Actor::IViewActorController* controller = ControllerOf(param->ActorEntity);
    if (controller == nullptr) return;
    // Init hands over the entity, cache and bar before the direction calls, so Summon and Alive
    // run on a bound controller.
    controller->Init(*param->ActorEntity, param->Cache, TakeHpBar());
    controller->Direction().Summon();
    controller->Direction().Alive();
    // Clears an earlier removal, so a serial that is used again can show heals.
    _actorRemoved[param->ActorEntity->Serial()] = false;
}

void DirectionControllerManager::ActorGotDamage(const std::shared_ptr<EventDisp::GotDamageParam>& param) {
    if (!param || param->Defender == nullptr) return;
    Actor::IViewActorController* controller = ControllerOf(param->Defender);
    if (controller == nullptr) return;
    controller->GotDamage(*param);
    // Only monsters get the hit flag in their animation; the controller hears of damage to other
    // actors too.
    if (param->Defender->ActorType() == ::ActorType::Monster && param->DefenderAniComponent != nullptr) param->DefenderAniComponent->SetHit();
}

void DirectionControllerManager::ActorAttack(const std::shared_ptr<EventDisp::OnActorAttackEffectParam>& param) {
    if (!param || param->Defender == nullptr || param->Attacker == nullptr) return;
    if (param->Defender->ActorType() != ::ActorType::Monster) return;
    Actor::IViewActorController* controller = ControllerOf(param->Defender);
    const ::ActorData* attacker = param->Attacker->ActorInfo;
    if (controller == nullptr || attacker == nullptr) return;
    const ActorEffectInfo& effects = attacker->ActorEffectInfo;
    // The effect comes from the attacker's data but plays on the defender's controller. An
    // attacker without an attack effect gives null here, with the scale still passed.
    controller->Direction().Attack(effects.Attack ? &*effects.Attack : nullptr, effects.Scale);
}

void DirectionControllerManager::ActorSuicide(const std::shared_ptr<EventDisp::OnActorParam>& param) {
    if (!param) return;
    if (Actor::IViewActorController* controller = ControllerOf(param->ActorEntity)) controller->Direction().Suicide();
}

void DirectionControllerManager::ActorRemove(const std::shared_ptr<EventDisp::OnActorParam>& param) {
    // The serial is marked, not erased, because an absent entry reads as not removed.
    if (param && param->ActorEntity != nullptr) _actorRemoved[param->ActorEntity->Serial()] = true;
}

void DirectionControllerManager::Heal(const std::shared_ptr<EventDisp::OnHealParam>& param) {
    if (!param || param->TargetActor == nullptr || IsActorRemoved(param->TargetActor->Serial())) return;
    Actor::IViewActorController* controller = ControllerOf(param->TargetActor);
    if (controller == nullptr) return;
    controller->Direction().Heal();
    if (Actor::WorldHpBar* bar = controller->Direction().HpBar) {
        // The amount loses its fraction toward zero, so a heal of 12.9 reaches the bar as 12.
        bar->SetHeal(static_cast<int64_t>(std::trunc(param->Amount)), param->HpRatio, DamageFontType::Heal);
    }
}

}  // namespace QARVO::Play::Manager
