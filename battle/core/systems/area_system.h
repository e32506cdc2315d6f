#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/abilities/spawn/spawn_systems.h"
#include "battle/core/component_managers/arche_type.h"
#include "battle/core/entities/actor_type.h"
#include "battle/core/systems/battle_spawn_cache.h"
#include "battle/core/systems/entity_pool.h"
#include "battle/core/world/base_system.h"
#include "data/collections/insertion_ordered_map.h"

namespace platform {
class SceneObject;
}

class AreaEntity;

namespace QARVO::Play::GSystem {

class EntitySystem;
class GeneratorSystem;
class ManagerCacheSystem;
class OwnerSystem;

// The areas of the battle: made from an area template for the actor (or generator) that asks, at
// most 300 alive; each ends in two steps, its destroy timing (once per life: generators are told,
// AreaDestroy is sent, its object is hidden) and its removal from the tables at the next update.
//
// Lifetime: areas and their scene objects are pooled and live as long as the world.
class AreaSystem : public BaseSystem, public Action::Utility::IAreaSystem {
public:
    AreaSystem();
    ~AreaSystem() override;

    static constexpr int32_t MaxAreaCount = 300;

    const InsertionOrderedMap<int32_t, AreaEntity*>& Areas() const { return _areas; }

    // The new area, or nullptr when the creator has no owner actor, 300 areas are alive or the
    // template's area has no record.
    AreaEntity* InternalCreate(int32_t serial, int32_t creatorSerial, const Action::Property::AreaTemplate& areaTemplate,
                               Vector2 position, int32_t angle, Action::ICommandOwner* commandOwner, ::DamageType damageType) override;
    void OnDestroyTiming(AreaEntity& areaEntity);
    void ReserveDestroy(int32_t serial) { _destroyReserved.push_back(serial); }
    // Throws std::logic_error "Already removed! {area}" for an area registered but no longer listed.
    void DestroyImmediate(int32_t serial);
    void DestroyAllImmediate();

    AreaEntity* Get(int32_t serial) const;
    std::vector<int32_t> GetAllAreas(TeamType team) const;

protected:
    void OnCreate() override;
    void OnReady() override;
    void OnUpdate(float dt) override;

private:
    void AttachRuntixObject(AreaEntity& area, Vector2 position);
    platform::SceneObject& Root();

    EntityPool<AreaEntity> _entityPool;
    InsertionOrderedMap<int32_t, AreaEntity*> _areas;
    ManagerCacheSystem* _cache = nullptr;
    EntitySystem* _entitySystem = nullptr;
    OwnerSystem* _ownerSystem = nullptr;
    GeneratorSystem* _generatorSystem = nullptr;
    std::unique_ptr<ArcheType> _areaArcheType;
    std::map<std::string, std::vector<platform::SceneObject*>> _prefabInstanceCache;
    platform::SceneObject* _root = nullptr;
    std::vector<int32_t> _destroyReserved;
    std::unique_ptr<BattleSpawnCache> _spawnCache;
};

}  // namespace QARVO::Play::GSystem
