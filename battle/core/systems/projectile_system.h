#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "battle/abilities/spawn/spawn_systems.h"
#include "battle/core/entities/actor_type.h"
#include "battle/core/systems/pooled_entity_system.h"
#include "data/collections/insertion_ordered_map.h"

class ProjectileEntity;

namespace QARVO::Play::GSystem {

// The projectiles of the battle, the twin of the areas: made for an owner actor or a generator, at
// most 300 alive, ended by a destroy timing that runs once per life and removed at the next update.
//
// Lifetime: projectiles and their scene objects are pooled and live as long as the world.
class ProjectileSystem : public PooledEntitySystem<ProjectileEntity>, public Action::Utility::IProjectileSystem {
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

    const InsertionOrderedMap<int32_t, ProjectileEntity*>& Projectiles() const { return Alive(); }

    // The new projectile, or nullptr when 300 are alive or the creator has no owner actor.
    ProjectileEntity* InternalCreate(Action::ICommandOwner* commandOwner, int32_t serial, int32_t creatorSerial,
                                     const Action::Property::ProjectileTemplate& projectileTemplate, const ::ProjectileInfo& info,
                                     Vector2 position, int32_t angle, float waitTime, ::DamageType damageType) override;
    // Tells the generators, hides the projectile's object, then sends ProjectileDestroy.
    void OnDestroyTiming(ProjectileEntity& projectile) override;

    std::vector<int32_t> GetAllProjectiles(TeamType team) const;
    int32_t GetAllProjectilesNonAlloc(TeamType team, const std::function<bool(int32_t)>& predicate, std::vector<int32_t>& list) const;
    int32_t GetProjectilesInCircleNonAlloc(Vector2 center, float radius, TeamType team, std::vector<ProjectileNearby>& list) const;

private:
    void AttachRuntixObject(ProjectileEntity& projectile);
    TeamType SideOf(const ProjectileEntity& projectile) const;
};

}  // namespace QARVO::Play::GSystem
