/*
 * Keeps the battle's table from serial to entity and tells listeners when it changes. Destruction
 * requests are routed by entity type to the system concerned, each of which is optional and
 * skipped when absent. The same table helps to find the actor on whose behalf an entity acts,
 * together with the owner and generator systems.
 */
#include "battle/core/systems/entity_system.h"

#include <stdexcept>
#include <string>

#include "battle/core/entities/actor_entity.h"
#include "battle/core/entities/area_entity.h"
#include "battle/core/entities/projectile_entity.h"
#include "battle/core/entities/trap_entity.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/area_system.h"
#include "battle/core/systems/generator_system.h"
#include "battle/core/systems/owner_system.h"
#include "battle/core/systems/projectile_system.h"
#include "battle/core/systems/serial_system.h"
#include "battle/core/systems/trap_system.h"
#include "battle/core/world/manual_system_group.h"

namespace QARVO::Play::GSystem {

void EntitySystem::OnCreate() {
    _actorSystem = Group().FindSystem<ActorSystem>();
    _ownerSystem = Group().FindSystem<OwnerSystem>();
    _generatorSystem = Group().FindSystem<GeneratorSystem>();
    _projectileSystem = Group().FindSystem<ProjectileSystem>();
    _areaSystem = Group().FindSystem<AreaSystem>();
    _trapSystem = Group().FindSystem<TrapSystem>();
    _serialSystem = Group().FindSystem<SerialSystem>();
}

void EntitySystem::Add(int32_t serial, Entities::IEntity& entity) {
    // The serial is marked before the duplicate check, so a refused registration has marked it as
    // well.
    if (_serialSystem != nullptr) _serialSystem->MarkUsed(serial);
    if (!_entities.Add(serial, &entity)) throw std::logic_error("serial " + std::to_string(serial) + " is registered twice");
    // Iterating over a copy lets a listener change the event's list without invalidating this
    // loop. The entity is already in the table when the listeners run.
    const std::vector<EntityCallback> listeners = EntityAddedEvent;
    for (const EntityCallback& listener : listeners) listener(serial, &entity);
}

void EntitySystem::Remove(int32_t serial) {
    // The pointer is fetched before the entry goes, as listeners still receive the entity. For an
    // unknown serial they are called too, with null.
    Entities::IEntity* entity = Get(serial);
    _entities.Remove(serial);
    const std::vector<EntityCallback> listeners = EntityRemovedEvent;
    for (const EntityCallback& listener : listeners) listener(serial, entity);
}

Entities::IEntity* EntitySystem::Get(int32_t serial) const {
    Entities::IEntity* const* found = _entities.Find(serial);
    return found != nullptr ? *found : nullptr;
}

void EntitySystem::AliveDeadCommand(ActorEntity& actor) {
    OwnerComponent* owner = _ownerSystem != nullptr ? _ownerSystem->GetComponent(actor) : nullptr;
    if (owner == nullptr) return;
    if (!owner->SlaveEntitySerials().empty()) {
        // The copy keeps the loop's list steady should a destruction alter the owner's own list.
        const std::vector<int32_t> bound = owner->SlaveEntitySerials();
        OnRemoveEntitiesCommand(bound);
    }
    owner->ClearSlaveEntitySerial();
}

void EntitySystem::OnRemoveEntitiesCommand(const std::vector<int32_t>& serials) {
    for (int32_t serial : serials) {
        // Each serial is looked up when its turn comes, because destroying an earlier entity may
        // already have removed a later one.
        Entities::IEntity* entity = Get(serial);
        if (entity == nullptr) continue;
        if (dynamic_cast<ProjectileEntity*>(entity) != nullptr) {
            if (_projectileSystem != nullptr) _projectileSystem->DestroyImmediate(serial);
        } else if (dynamic_cast<AreaEntity*>(entity) != nullptr) {
            if (_areaSystem != nullptr) _areaSystem->DestroyImmediate(serial);
        } else if (dynamic_cast<TrapEntity*>(entity) != nullptr) {
            if (_trapSystem != nullptr) _trapSystem->DestroyImmediate(serial);
        }
    }
}

bool EntitySystem::TryGetEntityCommandContext(int32_t invokerSerial, ActorEntity*& ownerActor, TeamType& team) const {
    ownerActor = _actorSystem != nullptr ? _actorSystem->Get(invokerSerial) : nullptr;
    // The owner component counts only while the serial is registered. For a projectile's serial,
    // for example, the actor lookup finds nothing and the owner in its component is taken; the
    // generator lookup below has no such condition.
    if (ownerActor == nullptr && _ownerSystem != nullptr && Get(invokerSerial) != nullptr) {
        if (const OwnerComponent* owner = _ownerSystem->GetComponent(invokerSerial)) ownerActor = owner->Owner();
    }
    if (ownerActor == nullptr && _generatorSystem != nullptr) ownerActor = _generatorSystem->GetGeneratorOwner(invokerSerial);
    if (ownerActor == nullptr) {
        // Both outputs are written on failure too, so no value from an earlier call survives in
        // them.
        team = TeamType::_Undefined;
        return false;
    }
    team = ownerActor->Team();
    return true;
}

}  // namespace QARVO::Play::GSystem
