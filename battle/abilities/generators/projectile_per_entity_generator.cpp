/*
 * Fires the record's shots once per target, where the targets are characters, monsters, the owner
 * or the owner's current target, as entityCreateType says. Created collects the target positions,
 * works out a departure point and angle for each shot and asks for the projectiles. Each
 * projectile set up through ApplyGenerator leaves its serial in _projectiles, and EntityRemoved
 * uses that list to make the destroy area only for this generator's own projectiles.
 */
#include "battle/abilities/generators/projectile_per_entity_generator.h"

#include <algorithm>
#include <cmath>

#include "battle/abilities/spawn/spawn_helpers.h"
#include "battle/core/components/alive_component.h"
#include "battle/core/components/character_trigger_component.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/entities/area_entity.h"
#include "battle/core/entities/character_entity.h"
#include "battle/core/entities/monster_entity.h"
#include "battle/core/entities/projectile_entity.h"
#include "battle/core/systems/actor_system.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/battle_spawn_cache.h"
#include "battle/core/systems/character_trigger_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/world/manual_system_group.h"
#include "data/battle_records/common/needed_record.h"
#include "data/battle_records/generators/generator_info.h"
#include "platform/scene/scene_object.h"

namespace QARVO::Play::Generator {

namespace {

bool PositionOf(const ActorEntity& actor, Vector2& position) {
    const platform::SceneObject* object = actor.RuntixObject();
    if (object == nullptr) return false;
    const platform::Vector3 at = object->GetTransform().Position();
    position = {at.x, at.y};
    return true;
}

// An actor without an alive component counts as not living, as does everyone when there is no
// alive system.
bool IsLiving(GSystem::ManagerCacheSystem& cache, const ActorEntity& actor) {
    if (cache.AliveSystem() == nullptr) return false;
    const AliveComponent* alive = cache.AliveSystem()->GetComponent(actor.Serial());
    return alive != nullptr && !alive->IsDead;
}

}  // namespace

// Gives the signed angle in whole degrees from the axis (-1, 0) to the line from departure to
// destination. A destination to the left gives 0, one straight up (greater y) gives -90, straight
// down 90 and to the right 180. The cast cuts toward zero, so 45.7 becomes 45 and -45.7 becomes
// -45.
int32_t ProjectilePerEntity::GetDirection(Vector2 destination, Vector2 departure) {
    constexpr Vector2 axis{-1, 0};
    Vector2 v = destination - departure;
    const float squared = v.x * v.x + v.y * v.y;
    if (squared > 1.1754944e-38F) {
        const float length = std::sqrt(squared);
        v = {v.x / length, v.y / length};
    } else {
        // Coinciding points have no direction; using the axis itself gives angle 0 and avoids a
        // division by zero.
        v = axis;
    }
    const float root = std::sqrt((axis.x * axis.x + axis.y * axis.y) * (v.x * v.x + v.y * v.y));
    if (root < 1e-15F) return 0;
    // Rounding can push the ratio just past 1 or -1, where acos would return NaN, so it is clamped
    // first.
    float angle = std::acos(std::clamp((axis.x * v.x + axis.y * v.y) / root, -1.0F, 1.0F)) * 57.29578F;
    if (axis.x * v.y - axis.y * v.x < 0) angle = -angle;
    return static_cast<int32_t>(angle);
}

void ProjectilePerEntity::SetInfo(const ::GeneratorInfo* info) {
    AbstractGenerator::SetInfo(info);
    _perEntityInfo = dynamic_cast<const ::OnceProjectilePerEntityInfo*>(info);
    _projectileTemplate = _perEntityInfo != nullptr && _perEntityInfo->projectileTemplate ? _perEntityInfo->projectileTemplate->Clone() : nullptr;
    _destroyAreaTemplate =
        _perEntityInfo != nullptr && _perEntityInfo->destroyAreaTemplate ? _perEntityInfo->destroyAreaTemplate->Clone() : nullptr;
}

// Needs a cache and a record, both of which Created checks beforehand. Actors without a scene
// object add no position, so the result may be empty and then nothing is fired.
std::vector<Vector2> ProjectilePerEntity::TargetPositions(ActorEntity& owner) const {
    std::vector<Vector2> targets;
    GSystem::ManagerCacheSystem& cache = *Cache();
    GSystem::ActorSystem* actors = cache.ActorSystem();
    if (actors == nullptr) return targets;
    Vector2 at;
    switch (_perEntityInfo->entityCreateType) {
        case EntityCreateType::AllCharacter:
            for (const auto& [serial, character] : actors->AllCharacters()) {
                if (IsLiving(cache, *character) && PositionOf(*character, at)) targets.push_back(at);
            }
            break;
        case EntityCreateType::TargetActor: {
            ActorEntity* target = nullptr;
            if (cache.CharacterTriggerSystem() != nullptr) {
                const CharacterTriggerComponent* trigger = cache.CharacterTriggerSystem()->GetComponent(owner.Serial());
                if (trigger != nullptr && trigger->TargetSerial) target = actors->Get(*trigger->TargetSerial);
            }
            // Falls back to the owner when there is no trigger, no target serial or no actor under
            // that serial. Unlike the two group cases, this one does not ask whether the actor is
            // living.
            if (PositionOf(target != nullptr ? *target : owner, at)) targets.push_back(at);
            break;
        }
        case EntityCreateType::Creator:
            if (PositionOf(owner, at)) targets.push_back(at);
            break;
        case EntityCreateType::AllMonster:
            for (const auto& [serial, monster] : actors->AllMonsters()) {
                if (IsLiving(cache, *monster) && PositionOf(*monster, at)) targets.push_back(at);
            }
            break;
        default:
            break;
    }
    return targets;
}

void ProjectilePerEntity::Created() {
    if (_perEntityInfo == nullptr || _projectileTemplate == nullptr || _projectileTemplate->ProjectileId.empty()) return;
    if (BattleRecords::Needed::Projectile(_projectileTemplate->ProjectileId) == nullptr || Cache() == nullptr) return;
    ActorEntity* owner = Owner();
    if (owner == nullptr) return;
    Vector2 generatorAt;
    ScenePosition(generatorAt);
    // Only AllMonster shots leave from the generator. The other kinds start from the target's own
    // position, so there the offsets alone decide the direction.
    const bool fromGenerator = _perEntityInfo->entityCreateType == EntityCreateType::AllMonster;
    const std::vector<Vector2> targets = TargetPositions(*owner);
    GSystem::BattleSpawnCache spawnCache(Cache()->Group());
    for (const Action::Property::ProjectileAttribute& attribute : _perEntityInfo->projectileAttributes) {
        for (const Vector2 target : targets) {
            // Take a target at (5, 5), a departureOffset of (0, 3) and an attribute offset of (1,
            // 0), outside AllMonster: the departure is (6, 8), the line back to the target is (-1,
            // -3) and the angle comes out as 71.
            const Vector2 departure = (fromGenerator ? generatorAt : target) + _perEntityInfo->departureOffset + attribute.Offset;
            const int32_t angle = GetDirection(target, departure);
            const Action::Utility::CreateProjectileContext context{_projectileTemplate, attribute, &spawnCache, owner->Serial(), departure, angle};
            Action::Utility::Projectile::CreateDestinationProjectile(this, context, departure, angle, DamageType(), 0);
        }
    }
}

// The area is made at once, at the generator's own position and angle. Serials that are not in
// _projectiles are ignored.
void ProjectilePerEntity::EntityRemoved(int32_t serial) {
    if (_destroyAreaTemplate == nullptr || _destroyAreaTemplate->AreaId.empty()) return;
    if (std::find(_projectiles.begin(), _projectiles.end(), serial) == _projectiles.end()) return;
    Vector2 at;
    ScenePosition(at);
    CreateArea(IssueSerial(), *_destroyAreaTemplate, at, Angle());
}

void ProjectilePerEntity::ApplyGenerator(AreaEntity& area, const Action::Property::AreaTemplate& areaTemplate) {
    area.ApplyTemplate(areaTemplate);
}

void ProjectilePerEntity::ApplyGenerator(ProjectileEntity& projectile, const Action::Property::ProjectileTemplate& projectileTemplate) {
    projectile.ApplyTemplate(projectileTemplate);
    // Without this entry EntityRemoved would not recognise the projectile and would make no
    // destroy area for it.
    _projectiles.push_back(projectile.Serial());
}

void ProjectilePerEntity::OnReturn() {
    AbstractGenerator::OnReturn();
    _perEntityInfo = nullptr;
    // Serials must not carry over, or the next life would answer for projectiles of this one.
    _projectiles.clear();
    _projectileTemplate.reset();
    _destroyAreaTemplate.reset();
}

}  // namespace QARVO::Play::Generator
