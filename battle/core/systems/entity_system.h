#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "battle/core/entities/actor_type.h"
#include "battle/core/entities/entity.h"
#include "battle/core/world/base_system.h"
#include "data/collections/insertion_ordered_map.h"

class ActorEntity;

namespace QARVO::Play::GSystem {

class ActorSystem;
class AreaSystem;
class GeneratorSystem;
class OwnerSystem;
class ProjectileSystem;
class SerialSystem;
class TrapSystem;

// Every live entity of the battle (actors, areas, projectiles, traps, generators, buffs) by its
// serial, with the listeners told of each addition and removal, and the removal of the entities
// whose life is bound to an actor.
//
// Lifetime: entities are borrowed from their managers, which keep them until the world goes.
class EntitySystem : public BaseSystem {
public:
    using EntityCallback = std::function<void(int32_t serial, Entities::IEntity* entity)>;

    // Told after each addition and removal, in list order. A listener may add or remove entities;
    // the listeners of one call are those listed when it began.
    std::vector<EntityCallback> EntityAddedEvent;
    std::vector<EntityCallback> EntityRemovedEvent;

    const InsertionOrderedMap<int32_t, Entities::IEntity*>& Entities() const { return _entities; }

    // A serial registered twice is refused with std::logic_error: serials are issued once a battle.
    void Add(int32_t serial, Entities::IEntity& entity);
    void Remove(int32_t serial);
    Entities::IEntity* Get(int32_t serial) const;

    // Destroys at once every entity bound to the dead actor's life, then forgets the list.
    void AliveDeadCommand(ActorEntity& actor);
    // Destroys at once each projectile, area or trap of the serials, in order; others are skipped.
    void OnRemoveEntitiesCommand(const std::vector<int32_t>& serials);
    // Who acts for an entity: the actor of the serial, else the owner in that entity's owner
    // component, else the owner of the generator of the serial. False and _Undefined without one.
    bool TryGetEntityCommandContext(int32_t invokerSerial, ActorEntity*& ownerActor, TeamType& team) const;

protected:
    void OnCreate() override;

private:
    InsertionOrderedMap<int32_t, Entities::IEntity*> _entities;
    ActorSystem* _actorSystem = nullptr;
    OwnerSystem* _ownerSystem = nullptr;
    GeneratorSystem* _generatorSystem = nullptr;
    ProjectileSystem* _projectileSystem = nullptr;
    AreaSystem* _areaSystem = nullptr;
    TrapSystem* _trapSystem = nullptr;
    SerialSystem* _serialSystem = nullptr;
};

}  // namespace QARVO::Play::GSystem
