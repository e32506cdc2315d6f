#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "battle/abilities/spawn/spawn_systems.h"
#include "data/battle_records/templates/area_template.h"
#include "data/battle_records/templates/placement_attributes.h"
#include "data/battle_records/templates/projectile_template.h"
#include "foundation/math/vector2.h"

namespace QARVO::Play::Action::Utility {

// What an area is made from: the systems that make it, its template and the entity that asks for it.
struct CreateAreaContext {
    IAreaSystem* AreaSystem = nullptr;
    ISerialSystem* SerialSystem = nullptr;
    std::shared_ptr<const Property::AreaTemplate> AreaTemplate;
    int32_t CreatorSerial = 0;

    CreateAreaContext(IAreaSystem* areaSystem, ISerialSystem* serialSystem, std::shared_ptr<const Property::AreaTemplate> areaTemplate,
                      int32_t creatorSerial)
        : AreaSystem(areaSystem), SerialSystem(serialSystem), AreaTemplate(std::move(areaTemplate)), CreatorSerial(creatorSerial) {}
    CreateAreaContext(ISpawnCache& cache, std::shared_ptr<const Property::AreaTemplate> areaTemplate, int32_t creatorSerial)
        : CreateAreaContext(&cache.AreaSystem(), &cache.SerialSystem(), std::move(areaTemplate), creatorSerial) {}
};

// What a projectile is made from. The owner is given by its serial.
struct CreateProjectileContext {
    std::shared_ptr<const Property::ProjectileTemplate> ProjectileTemplate;
    Property::ProjectileAttribute ProjectileAttribute;
    ISpawnCache* Cache = nullptr;
    int32_t OwnerSerial = 0;
    Vector2 Position;
    int32_t Angle = 0;
};

class Area {
public:
    // Issues the next serial and asks the area system for the area; none when it refuses.
    static AreaEntity* CreateArea(const CreateAreaContext& context, Vector2 position, int32_t direction, ICommandOwner* commandOwner,
                                  ::DamageType damageType);
};

class Projectile {
public:
    // Placed from the owner (no gap) for the departure Owner; the zero position and angle 0 otherwise.
    static std::pair<Vector2, int32_t> GetPositionAndAngle(ISpawnCache& cache, Vector2 position, int32_t baseAngle,
                                                           DepartureType departureType, const Property::ProjectileAttribute& attribute,
                                                           int32_t shotCount);
    // The placement of one shot: the random spread, the attribute's angle (times the shot number with
    // AddAngle) and the base angle when local; then the gap along the side of the base direction and the
    // attribute's offset turned to the final angle.
    static std::pair<Vector2, int32_t> GetPositionAndAngle(ISpawnCache& cache, Vector2 basePosition, int32_t baseAngle,
                                                           const Property::ProjectileAttribute& attribute, float projectileGap,
                                                           int32_t shotCount);
    // Asks the projectile system for the projectile of the template's record, owned by
    // `overrideOwnerSerial` when it is not 0, else by the context's owner; the issued serial, also when
    // the system refused. A template whose record is missing creates nothing and gives 0.
    static int32_t CreateProjectile(ICommandOwner* commandOwner, const CreateProjectileContext& context, Vector2 position, int32_t angle,
                                    ::DamageType damageType, int32_t overrideOwnerSerial);
    // The same, for the per-entity projectile generator.
    static int32_t CreateDestinationProjectile(ICommandOwner* commandOwner, const CreateProjectileContext& context, Vector2 position,
                                               int32_t angle, ::DamageType damageType, int32_t overrideOwnerSerial);
};

}  // namespace QARVO::Play::Action::Utility
