#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/core/entities/entity.h"
#include "battle/view/manager/effect_list_owner.h"
#include "data/collections/insertion_ordered_map.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/battle_actor_params.h"
#include "platform/scene/component.h"

namespace QARVO::Play::Manager {

// Keeps, per battle entity, the effects started for it, and tells each visual part when its entity
// has left the battle. One per battle scene, reached through Instance while it lives; it hears the
// battle's deaths on the event bus. Main thread only.
class EffectControllerManager : public platform::Component, public EventDisp::EventSubscriber, public IEffectListOwner {
public:
    static EffectControllerManager* Instance() { return _instance; }

    void Awake() override;
    void OnDestroy() override;
    const EventDisp::EventHandlerList& Handlers() const override;

    void AddEffectList(Entities::ICommonEntity* entity, int32_t serial);
    void RemoveEffectList(Entities::ICommonEntity* entity, int32_t serial) override;
    // Each recorded visual part learns that its entity is gone; then the entity's list is dropped.
    void EntityRemoved(Entities::ICommonEntity* entity);
    // The serials recorded under an entity, in start order; none for an entity without a list.
    std::vector<int32_t> EffectsOf(Entities::ICommonEntity* entity) const;

    // The throttle of projectile hit effects: a target shows at most one within HitEffectDuplicateTime.
    bool IsHitDuplicated(int32_t defenderSerial, float time) const;
    void SetHitTime(int32_t defenderSerial, float time) { _hitTime[defenderSerial] = time; }

    void ActorDead(const std::shared_ptr<EventDisp::OnActorDeadParam>& param);

private:
    inline static EffectControllerManager* _instance = nullptr;
    std::map<int32_t, float> _hitTime;
    InsertionOrderedMap<Entities::ICommonEntity*, std::vector<int32_t>> _entityEffects;
    bool _registered = false;
};

}  // namespace QARVO::Play::Manager
