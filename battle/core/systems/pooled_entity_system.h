#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/core/component_managers/arche_type.h"
#include "battle/core/systems/battle_spawn_cache.h"
#include "battle/core/systems/entity_pool.h"
#include "battle/core/world/base_system.h"
#include "data/collections/insertion_ordered_map.h"

namespace platform {
class SceneObject;
}

class ActorEntity;

namespace QARVO::Play::GSystem {

class EntitySystem;
class GeneratorSystem;
class ManagerCacheSystem;
class OwnerSystem;

// The life cycle shared by the short-lived, pooled entity kinds of a battle (areas, projectiles): an
// entity is taken from its pool with a recycled scene object, joined to the tables under its owner,
// ended once by its destroy timing and given back to the pool at the next update. The kind sets,
// starts and ends its entities; this keeps the pools and the tables.
//
// Lifetime: the entities and their scene objects are pooled and live as long as the world, so a
// pointer from Get or Alive stays a valid object that long, though it is another life once its serial
// is destroyed.
template <class Entity>
class PooledEntitySystem : public BaseSystem {
public:
    ~PooledEntitySystem() override;

    // Runs once per life (see BeginDestroyTiming): hides the entity and reserves its removal for the
    // next update.
    virtual void OnDestroyTiming(Entity& entity) = 0;
    void ReserveDestroy(int32_t serial) { _destroyReserved.push_back(serial); }
    // Throws std::logic_error "Already removed! {entity}" for one registered but no longer listed.
    void DestroyImmediate(int32_t serial);
    void DestroyAllImmediate();
    Entity* Get(int32_t serial) const;

protected:
    // What tells one kind from another: the root of its scene objects, their physics layer and the
    // components of its entities.
    struct Kind {
        std::string_view rootName;
        std::string_view physicsLayer;
        const ArcheType::ComponentTypeList& (*components)();
    };

    explicit PooledEntitySystem(Kind kind);

    void OnCreate() override;
    void OnReady() override;
    void OnUpdate(float dt) override;

    const InsertionOrderedMap<int32_t, Entity*>& Alive() const { return _alive; }
    Entity& TakeFromPool() { return _entityPool.Get(); }
    // An idle, active scene object made from the template for entities of that id, or a new one.
    platform::SceneObject& TakeSceneObject(const std::string& id, const std::string& templatePath);
    void AddComponents(Entity& entity);
    // Makes the owner (and the generator among the creator's serials) the entity's owner, ties the
    // entity's end to the owner's when asked, and lists it.
    void Join(Entity& entity, ActorEntity* owner, int32_t creatorSerial, bool removeWithOwner);
    // False when the entity's destroy timing already ran in this life; else marks it and tells the
    // generators.
    bool BeginDestroyTiming(Entity& entity);

    EntitySystem* Entities() const { return _entitySystem; }
    OwnerSystem* Owners() const { return _ownerSystem; }
    BattleSpawnCache& SpawnCache() { return *_spawnCache; }

private:
    platform::SceneObject& Root();

    Kind _kind;
    EntityPool<Entity> _entityPool;
    InsertionOrderedMap<int32_t, Entity*> _alive;
    ManagerCacheSystem* _cache = nullptr;
    EntitySystem* _entitySystem = nullptr;
    OwnerSystem* _ownerSystem = nullptr;
    GeneratorSystem* _generatorSystem = nullptr;
    std::unique_ptr<ArcheType> _archeType;
    std::map<std::string, std::vector<platform::SceneObject*>> _prefabInstanceCache;
    platform::SceneObject* _root = nullptr;
    std::vector<int32_t> _destroyReserved;
    std::unique_ptr<BattleSpawnCache> _spawnCache;
};

}  // namespace QARVO::Play::GSystem
