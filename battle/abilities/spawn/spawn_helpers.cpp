/*
 * Turns templates and placement attributes into requests to the area and projectile systems.
 * GetPositionAndAngle works out where a shot starts and which way it faces; the caller hands that
 * result to a create function, which issues a serial and passes everything to InternalCreate.
 * Nothing is kept here: random numbers, serials and systems all come from the context or cache.
 */
#include "battle/abilities/spawn/spawn_helpers.h"

#include "data/battle_records/common/needed_record.h"
#include "data/battle_records/projectiles/projectile_data.h"
#include "foundation/math/float2.h"
#include "foundation/math/math_util.h"

namespace QARVO::Play::Action::Utility {

AreaEntity* Area::CreateArea(const CreateAreaContext& context, Vector2 position, int32_t direction, ICommandOwner* commandOwner,
                             ::DamageType damageType) {
    // Checked before a serial is issued, so a call that cannot succeed uses none up.
    if (context.AreaSystem == nullptr || context.SerialSystem == nullptr || context.AreaTemplate == nullptr) return nullptr;
    const int32_t serial = context.SerialSystem->Issue();
    return context.AreaSystem->InternalCreate(serial, context.CreatorSerial, *context.AreaTemplate, position, direction, commandOwner,
                                              damageType);
}

std::pair<Vector2, int32_t> Projectile::GetPositionAndAngle(ISpawnCache& cache, Vector2 position, int32_t baseAngle,
                                                            DepartureType departureType, const Property::ProjectileAttribute& attribute,
                                                            int32_t shotCount) {
    if (departureType != DepartureType::Owner) return {Vector2{}, 0};
    return GetPositionAndAngle(cache, position, baseAngle, attribute, 0, shotCount);
}

std::pair<Vector2, int32_t> Projectile::GetPositionAndAngle(ISpawnCache& cache, Vector2 basePosition, int32_t baseAngle,
                                                            const Property::ProjectileAttribute& attribute, float projectileGap,
                                                            int32_t shotCount) {
    // With AddAngle, Angle 15, no random spread and a local base angle of 90, shot 0 faces 90 and
    // shot 2 faces 2 * 15 + 90 = 120. Without AddAngle every shot gets the 15 once and faces 105.
    const int32_t steps = attribute.AddAngle ? shotCount : 1;
    // Each call draws a random number from the cache, so the order of calls decides which shot
    // gets which spread.
    const int32_t angle = cache.NextInt(attribute.MinRandomAngle, attribute.MaxRandomAngle) +
                          steps * static_cast<int32_t>(attribute.Angle) + (attribute.IsLocal ? baseAngle : 0);
    // The gap runs across the base direction, not the final angle, so random spread does not shift
    // it; the offset below does follow the final angle.
    const Vector2 side = Float2::Rotate(MathUtil::DegreeToVector2(baseAngle), 90);
    const Vector2 offset = MathUtil::GetOffset(angle, attribute.Offset);
    return {basePosition + side * projectileGap + offset, angle};
}

int32_t Projectile::CreateProjectile(ICommandOwner* commandOwner, const CreateProjectileContext& context, Vector2 position,
                                     int32_t angle, ::DamageType damageType, int32_t overrideOwnerSerial) {
    if (context.Cache == nullptr || context.ProjectileTemplate == nullptr) return 0;
    // The record is looked up before the serial is issued, so a missing one costs no serial.
    const ProjectileData* record = BattleRecords::Needed::Projectile(context.ProjectileTemplate->ProjectileId);
    if (record == nullptr) return 0;
    const int32_t ownerSerial = overrideOwnerSerial != 0 ? overrideOwnerSerial : context.OwnerSerial;
    const int32_t serial = context.Cache->SerialSystem().Issue();
    // Position and angle are taken from the parameters; the context's own Position and Angle are
    // not read, and of its attribute only WaitTime is used.
    context.Cache->ProjectileSystem().InternalCreate(commandOwner, serial, ownerSerial, *context.ProjectileTemplate, *record->ProjectileInfo,
                                                     position, angle, context.ProjectileAttribute.WaitTime, damageType);
    return serial;
}

// Forwards unchanged, so the rules for a missing record and for an override of 0 are those of
// CreateProjectile.
int32_t Projectile::CreateDestinationProjectile(ICommandOwner* commandOwner, const CreateProjectileContext& context, Vector2 position,
                                                int32_t angle, ::DamageType damageType, int32_t overrideOwnerSerial) {
    return CreateProjectile(commandOwner, context, position, angle, damageType, overrideOwnerSerial);
}

}  // namespace QARVO::Play::Action::Utility
