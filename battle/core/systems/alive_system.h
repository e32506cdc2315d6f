#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/component_managers/component_system.h"
#include "battle/core/components/alive_component.h"
#include "battle/core/components/component_markers.h"
#include "battle/core/components/heal_reason_type.h"
#include "data/collections/insertion_ordered_map.h"
#include "foundation/event_disp/params/finish_reason_type.h"
#include "platform/scene/frame_routine.h"

class ActorEntity;

namespace QARVO::Play {
class IBattlePresentation;
}

namespace QARVO::Play::GSystem {

class ActorSystem;
class ActionSystem;
class BuffSystem;
class EntitySystem;
class HpRatioSystem;
class ManagerCacheSystem;
class PlayResultSystem;
class SummonSystem;

// Holds hit points and decides life and death: every change of hit points, healing, killing at once
// or one frame after the blow, and the death bookkeeping. A dead actor stays registered, marked dead,
// until the presentation has played its death and it is removed.
//
// Lifetime: the presentation is borrowed and must outlive the world (the battle context owns it);
// the delayed deaths watch this system and do nothing once the world has gone.
class AliveSystem : public ComponentSystem<AliveComponent, Components::HasAliveComponent> {
public:
    using AliveDeadCallback = std::function<void(Entities::IEntity& deadEntity)>;

    // Told of every death with the dead entity, in the order the listeners joined; each listener is
    // kept under a key of its own (a buff under its serial) so that it can leave again.
    InsertionOrderedMap<int32_t, AliveDeadCallback> AliveDeadEvent;

    AliveSystem();
    ~AliveSystem() override;

    void InitComponent(Entities::IEntity& entity) override;
    using ComponentSystem::SetContext;
    void SetContext(Components::HasAliveComponent& entity, AliveComponent& component) override;
    // nullptr goes back to the presentation that shows nothing.
    void SetPresentation(IBattlePresentation* presentation);
    IBattlePresentation& Presentation() const { return *_presentation; }

    // A value below 0 becomes 0; a changed value is stored within 0 .. MaxHp.
    void SetHp(Components::HasAliveComponent& entity, AliveComponent& component, float value);
    // Heals a living actor by at most its missing hit points and announces it.
    void Heal(Entities::IEntity* healer, ActorEntity& entity, float value, HealReasonType reason);
    // The actor dies at once.
    void OnAliveDead(ActorEntity& defender, ActorEntity* attackOwner, Entities::IEntity* attacker, FinishReasonType reason);
    // The routine that kills the defender one frame later; the caller starts it on the persistent
    // routine host. A boss's death also ends every normal monster.
    platform::FrameRoutine OnReserveAliveDead(ActorEntity& defender, ActorEntity* attackOwner, Entities::IEntity* attacker,
                                              FinishReasonType reason);

    // With an empty id the sum over all ids; 0 for an unknown id.
    int32_t GetMonsterDeadCount(const std::string& id) const;
    void ClearMonsterDeadCount() { _monsterDeadCount.Clear(); }
    void ChangeCharacterHp(ActorEntity& character, float damage);

protected:
    void OnCreate() override;

private:
    // Marks the actor dead, detaches its buffs and destroys what is bound to its life.
    void MarkDead(ActorEntity& defender, AliveComponent& component);
    // `struckByCarrier` says whether the blow came from an attacker that carried events: the kill is
    // the owner's even when that striker (a projectile, an area) has gone by the time the defender dies,
    // while `attacker` is the striker only as long as it is still in the battle.
    void AliveDeadCommand(ActorEntity& defender, Entities::IEntity* attacker, ActorEntity* attackOwner, FinishReasonType reason,
                          bool struckByCarrier);
    void ProcessDead(ActorEntity& dead, Entities::IEntity* attacker, FinishReasonType reason);
    // The healer's (and its acting owner's) give-heal triggers, then the healed actor's got-heal triggers.
    void OfferHealTriggers(Entities::IEntity* healer, ActorEntity& entity);
    // With the killer when it is an actor, else its valid owner actor, else without a parameter.
    void OfferDeathrattle(ActorEntity& dead, Entities::IEntity* attacker);
    // After the death presentation: the object goes back, ActorDead is sent and the actor leaves.
    void FinishActorDead(ActorEntity& dead, int32_t serial, FinishReasonType reason);
    void BossDeathEndsMonsters();
    // The death bookkeeping hears only of attackers that carry events.
    static Entities::IEntity* CarryingEvents(Entities::IEntity* attacker);

    ManagerCacheSystem* _cache = nullptr;
    ActorSystem* _actorSystem = nullptr;
    EntitySystem* _entitySystem = nullptr;
    ActionSystem* _actionSystem = nullptr;
    BuffSystem* _buffSystem = nullptr;
    PlayResultSystem* _playResultSystem = nullptr;
    SummonSystem* _summonSystem = nullptr;
    HpRatioSystem* _hpRatioSystem = nullptr;
    InsertionOrderedMap<std::string, int32_t> _monsterDeadCount;
    std::unique_ptr<IBattlePresentation> _headless;
    IBattlePresentation* _presentation = nullptr;
    // Watched by the delayed deaths: once the world (and this system) has gone they stop.
    std::shared_ptr<int32_t> _alive = std::make_shared<int32_t>(0);
};

}  // namespace QARVO::Play::GSystem
