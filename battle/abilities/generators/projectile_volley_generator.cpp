/*
 * Fires main projectiles from the generator's place and reacts when they end. FireShot settles
 * position and angle at once but queues the creation with NextFrame; ApplyGenerator records the
 * serial of a projectile built from the main template, and EntityRemoved answers only to recorded
 * serials, leaving the destroy area and destroy projectiles at the spot. SetVolley has to come
 * before any shot, because FireShot does nothing without a main template.
 */
#include "battle/abilities/generators/projectile_volley_generator.h"

#include <algorithm>

#include "battle/abilities/spawn/spawn_helpers.h"
#include "battle/core/components/move_component.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/entities/area_entity.h"
#include "battle/core/entities/projectile_entity.h"
#include "battle/core/systems/battle_spawn_cache.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/move_system.h"
#include "battle/core/world/manual_system_group.h"

namespace QARVO::Play::Generator {

namespace {

// Null stays null, so a part the record lacks leaves its member empty and the later null checks
// skip it.
template <class T>
std::shared_ptr<T> CopyOf(const T* source) {
    return source != nullptr ? source->Clone() : nullptr;
}

}  // namespace

void ProjectileVolleyGenerator::SetVolley(const Action::Property::ProjectileTemplate* projectileTemplate,
                                          const Action::Property::AreaTemplate* destroyAreaTemplate,
                                          const Action::Property::ProjectileTemplate* destroyProjectileTemplate,
                                          const std::vector<Action::Property::ProjectileAttribute>* destroyProjectileAttributes) {
    _projectileTemplate = CopyOf(projectileTemplate);
    _destroyAreaTemplate = CopyOf(destroyAreaTemplate);
    _destroyProjectileTemplate = CopyOf(destroyProjectileTemplate);
    // The list stays the caller's: it must live until OnReturn clears the pointer or another
    // SetVolley replaces it.
    _destroyProjectileAttributes = destroyProjectileAttributes;
}

void ProjectileVolleyGenerator::FireShot(const Action::Property::ProjectileAttribute& attribute, int32_t shotCount) {
    if (Cache() == nullptr || _projectileTemplate == nullptr) return;
    Vector2 base;
    ScenePosition(base);
    GSystem::BattleSpawnCache spawnCache(Cache()->Group());
    // The random angle is drawn and the place fixed now, so a generator that moves or turns before
    // the next frame does not shift the shot.
    const auto [position, angle] =
        Action::Utility::Projectile::GetPositionAndAngle(spawnCache, base, Angle(), DepartureType::Owner, attribute, shotCount);
    ActorEntity* owner = Owner();
    const int32_t ownerSerial = owner != nullptr ? owner->Serial() : 0;
    // Template and attribute are captured by value, so the queued shot keeps them even if the
    // members are reset before it runs.
    NextFrame([this, templateCopy = _projectileTemplate, attribute, ownerSerial, position, angle] {
        if (Cache() == nullptr) return;
        // The spawn cache above is a local of the finished call, so the queued shot builds its
        // own.
        GSystem::BattleSpawnCache cache(Cache()->Group());
        const Action::Utility::CreateProjectileContext context{templateCopy, attribute, &cache, ownerSerial, position, angle};
        // The generator's serial goes in as the owner override: unless it is 0, the projectile
        // belongs to the generator and ownerSerial is not used.
        Action::Utility::Projectile::CreateProjectile(this, context, position, angle, DamageType(), Serial());
    });
}

void ProjectileVolleyGenerator::FireAll(const std::vector<Action::Property::ProjectileAttribute>& attributes) {
    for (const Action::Property::ProjectileAttribute& attribute : attributes) {
        if (attribute.OneShotCount <= 0) {
            FireShot(attribute, 0);
        } else {
            // The shot number matters for attributes with AddAngle, whose angle is multiplied by
            // it, so numbering from 0 leaves the first shot unturned and fans out the rest.
            for (int32_t shot = 0; shot < attribute.OneShotCount; ++shot) FireShot(attribute, shot);
        }
    }
}

void ProjectileVolleyGenerator::EntityRemoved(int32_t serial) {
    if (std::find(_projectiles.begin(), _projectiles.end(), serial) == _projectiles.end()) return;
    if (Cache() == nullptr || Cache()->MoveSystem() == nullptr) return;
    // Place and direction come from the ended projectile's move component, which must still be
    // found here; without it neither the area nor the destroy projectiles appear.
    const MoveComponent* move = Cache()->MoveSystem()->GetComponent(serial);
    if (move == nullptr) return;
    const Vector2 at = move->Position();
    const int32_t moveDirection = move->MoveDirection();

    if (_destroyAreaTemplate != nullptr && !_destroyAreaTemplate->AreaId.empty()) {
        // The serial is taken now in both cases; a deferred area is created a frame later under
        // this same number.
        const int32_t areaSerial = IssueSerial();
        if (DefersDestroyArea()) {
            NextFrame([this, areaTemplate = _destroyAreaTemplate, areaSerial, at] { CreateArea(areaSerial, *areaTemplate, at, 0); });
        } else {
            CreateArea(areaSerial, *_destroyAreaTemplate, at, 0);
        }
    }
    if (_destroyProjectileTemplate == nullptr || _destroyProjectileTemplate->ProjectileId.empty() || _destroyProjectileAttributes == nullptr) {
        return;
    }
    ActorEntity* owner = Owner();
    const int32_t ownerSerial = owner != nullptr ? owner->Serial() : 0;
    // One projectile per attribute: OneShotCount, the random range and the offset play no part
    // here, unlike in FireShot.
    for (const Action::Property::ProjectileAttribute& attribute : *_destroyProjectileAttributes) {
        // A local attribute turns with the ended projectile: Angle 30 and a move direction of 90
        // give 120, while a non-local one stays at 30.
        const int32_t angle = static_cast<int32_t>(attribute.Angle) + (attribute.IsLocal ? moveDirection : 0);
        NextFrame([this, templateCopy = _destroyProjectileTemplate, attribute, ownerSerial, at, angle] {
            if (Cache() == nullptr) return;
            GSystem::BattleSpawnCache cache(Cache()->Group());
            const Action::Utility::CreateProjectileContext context{templateCopy, attribute, &cache, ownerSerial, at, angle};
            // Override 0 makes the generator's owner the owner of these projectiles, where main
            // projectiles get the generator itself.
            Action::Utility::Projectile::CreateProjectile(this, context, at, angle, DamageType(), 0);
        });
    }
}

void ProjectileVolleyGenerator::ApplyGenerator(AreaEntity& area, const Action::Property::AreaTemplate& areaTemplate) {
    area.ApplyTemplate(areaTemplate);
}

void ProjectileVolleyGenerator::ApplyGenerator(ProjectileEntity& projectile, const Action::Property::ProjectileTemplate& projectileTemplate) {
    // A destroy projectile also receives the main template, before its own is applied.
    if (_projectileTemplate != nullptr) projectile.ApplyTemplate(*_projectileTemplate);
    projectile.ApplyTemplate(projectileTemplate);
    // Addresses are compared, not contents, so only projectiles made from the held main template
    // are recorded. Destroy projectiles are not, and their own end therefore sets off nothing
    // further.
    if (&projectileTemplate == _projectileTemplate.get()) _projectiles.push_back(projectile.Serial());
}

void ProjectileVolleyGenerator::OnReturn() {
    AbstractGenerator::OnReturn();
    _projectiles.clear();
    _projectileTemplate.reset();
    _destroyAreaTemplate.reset();
    _destroyProjectileTemplate.reset();
    _destroyProjectileAttributes = nullptr;
}

}  // namespace QARVO::Play::Generator
