/*
 * Runs the pooled life of areas and projectiles. A kind takes an entity and a scene object, adds
 * components and calls Join, which makes the entity findable by serial. Its end has two stages:
 * the destroy timing marks it and reserves its serial, then the next update strips the components,
 * unlists it and returns both objects to their pools. _alive and the entity system hold the same
 * serials in between, and DestroyImmediate relies on that.
 */
#include "battle/core/systems/pooled_entity_system.h"

#include <stdexcept>

#include "battle/core/components/owner_component.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/entities/area_entity.h"
#include "battle/core/entities/entity_component_lists.h"
#include "battle/core/entities/projectile_entity.h"
#include "battle/core/entities/trigger_delegate.h"
#include "battle/core/systems/entity_system.h"
#include "battle/core/systems/generator_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/owner_system.h"
#include "battle/core/systems/trigger_object_templates.h"
#include "battle/core/world/battle_physics_layers.h"
#include "battle/core/world/manual_system_group.h"
#include "platform/scene/scene_object.h"

namespace QARVO::Play::GSystem {

template <class Entity>
PooledEntitySystem<Entity>::PooledEntitySystem(Kind kind) : _kind(kind) {}

template <class Entity>
PooledEntitySystem<Entity>::~PooledEntitySystem() = default;

template <class Entity>
void PooledEntitySystem<Entity>::OnCreate() {
    _cache = Group().template FindSystem<ManagerCacheSystem>();
    _entitySystem = Group().template FindSystem<EntitySystem>();
    _ownerSystem = Group().template FindSystem<OwnerSystem>();
    _generatorSystem = Group().template FindSystem<GeneratorSystem>();
    _spawnCache = std::make_unique<BattleSpawnCache>(Group());
}

template <class Entity>
void PooledEntitySystem<Entity>::OnReady() {
    // Without a cache system no archetype is built, and adding and removing components are then
    // both skipped.
    if (_cache != nullptr) {
        _archeType = std::make_unique<ArcheType>(EntityComponentLists::CreateArcheType(*_cache, _kind.components()));
    }
}

template <class Entity>
platform::SceneObject& PooledEntitySystem<Entity>::Root() {
    if (_root == nullptr) _root = &CreateSceneObject(std::string(_kind.rootName));
    return *_root;
}

// Idle objects are kept per entity id and the last one returned is reused first. The template path
// matters only when that id has no idle object, so one id should keep to one template.
template <class Entity>
platform::SceneObject& PooledEntitySystem<Entity>::TakeSceneObject(const std::string& id, const std::string& templatePath) {
    std::vector<platform::SceneObject*>& idle = _prefabInstanceCache[id];
    platform::SceneObject* object = nullptr;
    if (!idle.empty()) {
        object = idle.back();
        idle.pop_back();
    } else {
        object = &TriggerObjectTemplates::Instantiate(templatePath, Root());
        // The trigger delegate and the physics layer are set once, when the object is made; a
        // recycled object still has them.
        object->AddComponent<::TriggerDelegate>();
        BattlePhysicsLayers::PutOn(*object, _kind.physicsLayer);
    }
    // Needed for recycled objects, which were switched off when their entity ended.
    object->SetActive(true);
    return *object;
}

template <class Entity>
void PooledEntitySystem<Entity>::AddComponents(Entity& entity) {
    if (_archeType) _archeType->AddComponents(entity);
}

// Call it after AddComponents, since the owner is written into the entity's own owner component.
// The entity system must exist; ProjectileSystem checks that before it takes an entity from the
// pool.
template <class Entity>
void PooledEntitySystem<Entity>::Join(Entity& entity, ActorEntity* owner, int32_t creatorSerial, bool removeWithOwner) {
    const int32_t serial = entity.Serial();
    if (OwnerComponent* ownerComponent = _ownerSystem != nullptr ? _ownerSystem->GetComponent(entity) : nullptr) {
        ownerComponent->SetOwner(owner);
        const bool byGenerator = _generatorSystem != nullptr && _generatorSystem->Get(creatorSerial) != nullptr;
        // A creator serial is recorded only if it belongs to a generator; otherwise 0 is stored.
        ownerComponent->SetOwnerGenerator(byGenerator ? creatorSerial : 0);
    }
    if (removeWithOwner && owner != nullptr && _ownerSystem != nullptr) {
        // The serial goes into the owner's component, not the new entity's, so the owner knows
        // what ends with it.
        if (OwnerComponent* ownerOfOwner = _ownerSystem->GetComponent(*owner)) ownerOfOwner->AddSlaveEntitySerial(serial);
    }
    _entitySystem->Add(serial, entity);
    _alive.Add(serial, &entity);
}

template <class Entity>
bool PooledEntitySystem<Entity>::BeginDestroyTiming(Entity& entity) {
    // The mark is set before the generators are told, so a nested call for the same entity stops
    // here instead of running the timing twice.
    if (entity.DestroyProcessed) return false;
    entity.DestroyProcessed = true;
    if (_generatorSystem != nullptr) _generatorSystem->OnDestroyTiming(entity);
    return true;
}

template <class Entity>
void PooledEntitySystem<Entity>::OnUpdate(float /*dt*/) {
    if (_destroyReserved.empty()) return;
    // The list is taken out before the loop because destroying an entity can reserve more serials.
    // Those land in the emptied member and wait for the next update, leaving this loop's vector
    // untouched.
    const std::vector<int32_t> reserved = std::move(_destroyReserved);
    _destroyReserved.clear();
    for (int32_t serial : reserved) DestroyImmediate(serial);
}

// Safe to call twice for one serial: the second call finds no entity and returns. An entity
// destroyed directly gets its destroy timing here first, while its components and table entries
// still exist.
template <class Entity>
void PooledEntitySystem<Entity>::DestroyImmediate(int32_t serial) {
    if (_entitySystem == nullptr) return;
    auto* entity = dynamic_cast<Entity*>(_entitySystem->Get(serial));
    if (entity == nullptr) return;
    OnDestroyTiming(*entity);
    if (_archeType) _archeType->RemoveComponents(*entity);
    _entitySystem->Remove(serial);
    if (!_alive.Remove(serial)) throw std::logic_error("Already removed! " + entity->ToString());
    if (platform::SceneObject* object = entity->RuntixObject()) {
        object->SetActive(false);
        // Filed under the entity's id, so this has to happen before the entity goes back to its
        // pool.
        _prefabInstanceCache[entity->Id].push_back(object);
    }
    _entityPool.Return(*entity);
}

template <class Entity>
void PooledEntitySystem<Entity>::DestroyAllImmediate() {
    // Serials are copied first because each DestroyImmediate removes an entry from _alive.
    std::vector<int32_t> serials;
    for (const auto& [serial, entity] : _alive) serials.push_back(serial);
    for (int32_t serial : serials) DestroyImmediate(serial);
}

template <class Entity>
Entity* PooledEntitySystem<Entity>::Get(int32_t serial) const {
    Entity* const* found = _alive.Find(serial);
    return found != nullptr ? *found : nullptr;
}

// The member definitions live in this source file, so another entity kind needs its own line here
// or it will not link.
template class PooledEntitySystem<AreaEntity>;
template class PooledEntitySystem<ProjectileEntity>;

}  // namespace QARVO::Play::GSystem
