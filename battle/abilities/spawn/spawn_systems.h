#pragma once

#include <cstdint>

#include "data/battle_records/common/damage_type.h"
#include "data/battle_records/templates/area_template.h"
#include "data/battle_records/templates/projectile_template.h"
#include "foundation/math/vector2.h"

class AreaEntity;
class ProjectileEntity;
class ProjectileInfo;

namespace QARVO::Play::Action {

// Whoever asks for an area or a projectile: a skill action, an event action or a generator.
class ICommandOwner {
public:
    virtual ~ICommandOwner() = default;
};

namespace Utility {

// What spawning needs of the battle world's systems. The battle core implements them; until then tests
// and tools give stand-ins.
class ISerialSystem {
public:
    virtual ~ISerialSystem() = default;
    // The next entity serial.
    virtual int32_t Issue() = 0;
};

class IAreaSystem {
public:
    virtual ~IAreaSystem() = default;
    // The new area, or none when the system refuses (too many areas alive, no area record for the
    // template, no owner for the creator). A command owner that is an area spawner is called back.
    // The area belongs to the battle world.
    virtual AreaEntity* InternalCreate(int32_t serial, int32_t creatorSerial, const Property::AreaTemplate& areaTemplate,
                                       Vector2 position, int32_t angle, ICommandOwner* commandOwner, ::DamageType damageType) = 0;
};

class IProjectileSystem {
public:
    virtual ~IProjectileSystem() = default;
    // The new projectile, or none when the system refuses (too many alive, no owner for the creator).
    // The projectile belongs to the battle world.
    virtual ProjectileEntity* InternalCreate(ICommandOwner* commandOwner, int32_t serial, int32_t creatorSerial,
                                             const Property::ProjectileTemplate& projectileTemplate, const ::ProjectileInfo& info,
                                             Vector2 position, int32_t angle, float waitTime, ::DamageType damageType) = 0;
};

// The world's systems as the spawn helpers find them, and the world's seeded integer source.
class ISpawnCache {
public:
    virtual ~ISpawnCache() = default;
    virtual ISerialSystem& SerialSystem() = 0;
    virtual IAreaSystem& AreaSystem() = 0;
    virtual IProjectileSystem& ProjectileSystem() = 0;
    // A value in [min, max) from the world's seeded source; min when they are equal.
    virtual int32_t NextInt(int32_t min, int32_t max) = 0;
};

}  // namespace Utility
}  // namespace QARVO::Play::Action

namespace QARVO::Play::Action {

// A command owner that applies its template to the area made for it: the area system calls it once,
// right after it made the area.
class IAreaSpawner : public virtual ICommandOwner {
public:
    virtual void Apply(Utility::ISpawnCache& cache, AreaEntity& area, const Property::AreaTemplate& areaTemplate) = 0;
};

// The same for projectiles.
class IProjectileSpawner : public virtual ICommandOwner {
public:
    virtual void Apply(Utility::ISpawnCache& cache, ProjectileEntity& projectile) = 0;
};

}  // namespace QARVO::Play::Action
