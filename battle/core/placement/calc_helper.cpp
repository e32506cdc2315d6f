/*
 * Works out a start point and a whole-degree angle from a departure type. The owner, path tile and
 * random tile placements add up the base angle, the record's offset angle and one random draw; the
 * target placement uses the owner's when it finds no target. The draws share the world's random
 * source, so adding, dropping or reordering one shifts the results of those that follow. Each
 * placement that draws needs a non-null Cache.
 */
#include "battle/core/placement/calc_helper.h"

#include <stdexcept>

#include "battle/core/components/character_trigger_component.h"
#include "battle/core/components/move_component.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/systems/character_trigger_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/map_system.h"
#include "battle/core/systems/team_system.h"
#include "battle/core/world/manual_system_group.h"
#include "foundation/math/math_util.h"
#include "platform/scene/transform.h"

namespace {

ActorEntity* FindLiveActor(const QARVO::Play::GSystem::ManagerCacheSystem* cache, int32_t serial) {
    const QARVO::Play::GSystem::TeamSystem* teams = cache != nullptr ? cache->TeamSystem() : nullptr;
    // Serial 0 stands for no target, which is how TargetSerialOf reports it, so it is not searched
    // for.
    if (teams == nullptr || serial == 0) return nullptr;
    for (const auto& [type, team] : teams->Teams()) {
        if (ActorEntity* const* actor = team->Actors().Find(serial)) return *actor;
    }
    return nullptr;
}

int32_t TargetSerialOf(const CalculateContext& context) {
    // An owner that is null or has no character trigger, a missing system, a missing component and
    // an unset target all come out as 0.
    auto* character = dynamic_cast<QARVO::Play::Components::HasCharacterTriggerComponent*>(context.OwnerEntity);
    const auto* system = context.Cache != nullptr ? context.Cache->CharacterTriggerSystem() : nullptr;
    if (character == nullptr || system == nullptr) return 0;
    const CharacterTriggerComponent* trigger = system->GetComponent(*character);
    return trigger != nullptr ? trigger->TargetSerial.value_or(0) : 0;
}

}  // namespace

CalcHelper::Placement CalcHelper::GetPositionAndDirection(const CalculateContext& context, DepartureType departureType,
                                                          std::optional<Vector2> position, Vector2 startPos, int32_t startDirection) {
    switch (departureType) {
        case DepartureType::Owner: return GetAttributePositionAndDirection(context);
        case DepartureType::TargetActor: return TargetActor(context, position);
        case DepartureType::PathTile: return PathTile(context);
        // The caller's point and direction pass through unchanged, with no offset and no random
        // draw.
        case DepartureType::TargetPoint: return {startPos, startDirection};
        case DepartureType::RandomPoint: return RandomTile(context);
        // Other departure types start at the origin with angle 0 and draw nothing.
        default: return {{0, 0}, 0};
    }
}

int32_t CalcHelper::BaseAngle(const CalculateContext& context) {
    // Only a local placement starts from the owner's movement direction; others, and owners
    // without a movement component, count from 0.
    return context.IsLocal && context.MoveComponent != nullptr ? context.MoveComponent->MoveDirection() : 0;
}

int32_t CalcHelper::DrawAngle(const CalculateContext& context) {
    const int32_t min = context.Offset != nullptr ? context.Offset->MinRandomAngle : 0;
    const int32_t max = context.Offset != nullptr ? context.Offset->MaxRandomAngle : 0;
    // Without an offset record the draw still happens, from 0 to 0, so the number of draws does
    // not depend on the design data.
    return context.Cache->Group().NextInt(min, max);
}

CalcHelper::Placement CalcHelper::GetAttributePositionAndDirection(const CalculateContext& context) {
    const int32_t base = BaseAngle(context);
    const int32_t offsetAngle = context.Offset != nullptr ? context.Offset->OffsetAngle : 0;
    const Vector2 offsetPos = context.Offset != nullptr ? context.Offset->OffsetPos : Vector2{};
    const int32_t random = DrawAngle(context);
    const Vector2 owner = context.MoveComponent != nullptr ? context.MoveComponent->Position() : Vector2{};
    // Base 90, offset angle 30 and a draw of 5 give 125. The position offset is turned by this
    // sum, so the random part shifts the start point as well as the facing.
    const int32_t angle = base + offsetAngle + random;
    return {owner + MathUtil::GetOffset(angle, offsetPos), angle};
}

CalcHelper::Placement CalcHelper::TargetActor(const CalculateContext& context, std::optional<Vector2> position) {
    if (const ActorEntity* target = FindLiveActor(context.Cache, TargetSerialOf(context))) {
        const platform::Transform* transform = target->GetTransform();
        const platform::Vector3 at = transform != nullptr ? transform->Position() : platform::Vector3{};
        // On a found target the offset record is not applied and nothing is drawn; a placement
        // that is not local faces 0.
        return {{at.x, at.y}, context.IsLocal ? target->Angle() : 0};
    }
    // Computed even when a position is given, because the angle comes from it in both cases. The
    // given position replaces only the point.
    const Placement owner = GetAttributePositionAndDirection(context);
    return {position.value_or(owner.first), owner.second};
}

CalcHelper::Placement CalcHelper::PathTile(const CalculateContext& context) {
    // Thrown before the draw, so a failed placement leaves the random source as it was.
    if (context.Offset == nullptr) throw std::invalid_argument("a placement on a path tile needs an offset record");
    const int32_t base = BaseAngle(context);
    const QARVO::Play::GSystem::MapSystem& map = *context.Cache->MapSystem();
    const int32_t cur = context.MoveComponent != nullptr ? context.MoveComponent->CurTileIdx : 0;
    const bool reverse = context.MoveComponent != nullptr && context.MoveComponent->IsReverse;
    // Counts OffsetTile tiles on from the owner's current tile, in the owner's walking sense;
    // without a movement component it counts from tile 0, not reversed.
    const platform::Vector3 tile = map.GetPos(map.GetNextTileIdx(cur, context.Offset->OffsetTile, reverse, true));
    const int32_t random = DrawAngle(context);
    // The start is the tile's own position: OffsetPos has no part in it, only the angles of the
    // record do.
    return {{tile.x, tile.y}, base + context.Offset->OffsetAngle + random};
}

CalcHelper::Placement CalcHelper::RandomTile(const CalculateContext& context) {
    // The place has nothing to do with the owner, yet a local placement still measures its angle
    // from the owner's direction.
    const int32_t base = BaseAngle(context);
    const platform::Vector3 tile = context.Cache->MapSystem()->GetRandomTilePos();
    const int32_t offsetAngle = context.Offset != nullptr ? context.Offset->OffsetAngle : 0;
    const int32_t random = DrawAngle(context);
    return {{tile.x, tile.y}, base + offsetAngle + random};
}
