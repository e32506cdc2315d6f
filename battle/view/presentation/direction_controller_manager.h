#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_actor_params.h"
#include "foundation/pool/pool.h"
#include "platform/scene/component.h"

namespace QARVO::Play::Actor {
class WorldHpBar;
class IViewActorController;
}  // namespace QARVO::Play::Actor

namespace QARVO::Play::Manager {

// Hears the battle's actor events and turns them into calls on the actors' view controllers: spawn,
// hit, attack effect, heal, self-destruction and removal; keeps the pool of hp bars (30 made at the
// start, under its own object). Deaths come through the battle's presentation (TakeHpBar, then the
// controller's Dead). One per battle scene; main thread only.
class DirectionControllerManager : public platform::Component, public EventDisp::EventSubscriber {
public:
    static constexpr int32_t kReservedBars = 30;

    static DirectionControllerManager* Instance() { return _instance; }
    // The view controller of an actor's object; nullptr for an actor shown by another kind.
    static Actor::IViewActorController* ControllerOf(const ::ActorEntity* actor);

    void Awake() override;
    void OnDestroy() override;
    const EventDisp::EventHandlerList& Handlers() const override;

    Actor::WorldHpBar* CreateHpBar();
    // A bar from the pool for a spawning actor.
    Actor::WorldHpBar* TakeHpBar() { return _hpBarPool->Get(); }
    void ReturnHpBar(Actor::WorldHpBar* hpBar);
    bool IsActorRemoved(int32_t serial) const;
    int32_t BarsMade() const { return _count; }

    void ActorSpawn(const std::shared_ptr<EventDisp::OnActorSpawnParam>& param);
    void ActorGotDamage(const std::shared_ptr<EventDisp::GotDamageParam>& param);
    void ActorAttack(const std::shared_ptr<EventDisp::OnActorAttackEffectParam>& param);
    void ActorSuicide(const std::shared_ptr<EventDisp::OnActorParam>& param);
    void ActorRemove(const std::shared_ptr<EventDisp::OnActorParam>& param);
    void Heal(const std::shared_ptr<EventDisp::OnHealParam>& param);

private:
    inline static DirectionControllerManager* _instance = nullptr;
    std::map<int32_t, bool> _actorRemoved;
    std::unique_ptr<Pool<Actor::WorldHpBar*>> _hpBarPool;
    int32_t _count = 0;
    bool _registered = false;
};

}  // namespace QARVO::Play::Manager
