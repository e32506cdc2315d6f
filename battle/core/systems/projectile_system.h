#pragma once

#include <cstdint>
#include <functional>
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

class ProjectileEntity;

namespace QARVO::Play::GSystem {

class EntitySystem;
class GeneratorSystem;
class ManagerCacheSystem;
class OwnerSystem;

// The projectiles of the battle, the twin of the areas: made for an owner actor or a generator, at
// most 300 alive, ended by a destroy timing that runs once per life and removed at the next update.
//
// Lifetime: projectiles and their scene objects are pooled and live as long as the world.
class ProjectileSystem : public BaseSystem, public Action::Utility::IProjectileSystem {
public:
    ProjectileSystem();
    ~ProjectileSystem() override;

    static constexpr int32_t MaxProjectileCount = 300;

    // A projectile of a side near a point: its serial, where it is and where it heads.
    struct ProjectileNearby {
        int32_t Serial = 0;
        Vector2 Position;
        int32_t MoveDirection = 0;
    };

    const InsertionOrderedMap<int32_t, ProjectileEntity*>& Projectiles() const { return _projectiles; }

    // The new projectile, or nullptr when 300 are alive or the creator has no owner actor.
    ProjectileEntity* InternalCreate(Action::ICommandOwner* commandOwner, int32_t serial, int32_t creatorSerial,
                                     const Action::Property::ProjectileTemplate& projectileTemplate, const ::ProjectileInfo& info,
                                     Vector2 position, int32_t angle, float waitTime, ::DamageType damageType) override;
    void OnDestroyTiming(ProjectileEntity& projectile);
    void ReserveDestroy(int32_t serial) { _destoryReserved.push_back(serial); }
    // Throws std::logic_error "Already removed! {projectile}" for one registered but no longer listed.
    void DestroyImmediate(int32_t serial);
    void DestroyAllImmediate();
    ProjectileEntity* Get(int32_t serial) const;

    std::vector<int32_t> GetAllProjectiles(TeamType team) const;
    int32_t GetAllProjectilesNonAlloc(TeamType team, const std::function<bool(int32_t)>& predicate, std::vector<int32_t>& list) const;
    int32_t GetProjectilesInCircleNonAlloc(Vector2 center, float radius, TeamType team, std::vector<ProjectileNearby>& list) const;

protected:
    void OnCreate() override;
    void OnReady() override;
    void OnUpdate(float dt) override;

private:
    void AttachRuntixObject(ProjectileEntity& projectile);
    platform::SceneObject& Root();
    TeamType SideOf(const ProjectileEntity& projectile) const;

    InsertionOrderedMap<int32_t, ProjectileEntity*> _projectiles;
    EntityPool<ProjectileEntity> _entityPool;
    ManagerCacheSystem* _cache = nullptr;
    EntitySystem* _entitySystem = nullptr;
    OwnerSystem* _ownerSystem = nullptr;
    GeneratorSystem* _generatorSystem = nullptr;
    std::unique_ptr<ArcheType> _projectileArcheType;
    std::map<std::string, std::vector<platform::SceneObject*>> _prefabInstanceCache;
    platform::SceneObject* _root = nullptr;
    std::vector<int32_t> _destoryReserved;
    std::unique_ptr<BattleSpawnCache> _spawnCache;
};

}  // namespace QARVO::Play::GSystem
