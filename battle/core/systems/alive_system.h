#pragma once

#include <cstdint>
#include <functional>

#include "battle/core/component_managers/component_system.h"
#include "battle/core/components/alive_component.h"
#include "battle/core/components/component_markers.h"
#include "data/collections/insertion_ordered_map.h"
#include "foundation/event_disp/params/finish_reason_type.h"

class ActorEntity;

namespace QARVO::Play::GSystem {

class ManagerCacheSystem;

// Holds hit points and decides life and death. Once all of an entity's components exist, it binds
// the entity's alive component to the entity, its stats and the world.
class AliveSystem : public ComponentSystem<AliveComponent, Components::HasAliveComponent> {
public:
    using AliveDeadCallback = std::function<void(Entities::IEntity& deadEntity)>;

    // Told of every death with the dead entity, in the order the listeners joined; each listener is
    // kept under a key of its own (a buff under its serial) so that it can leave again.
    InsertionOrderedMap<int32_t, AliveDeadCallback> AliveDeadEvent;

    void InitComponent(Entities::IEntity& entity) override;
    using ComponentSystem::SetContext;
    void SetContext(Components::HasAliveComponent& entity, AliveComponent& component) override;
    // The actor dies (with no attacker for a forced end). The death rules fill this in; until then
    // it marks nothing.
    virtual void OnAliveDead(ActorEntity& /*actor*/, ActorEntity* /*attacker*/, ActorEntity* /*attackOwner*/,
                             FinishReasonType /*reason*/) {}

protected:
    void OnCreate() override;

private:
    ManagerCacheSystem* _cache = nullptr;
};

}  // namespace QARVO::Play::GSystem
