/*
 * Displaces a touched actor in one of three ways. Push checks that the target may be moved, then
 * either works out an angle and distance for a PushMove or branches off to PathPull or Teleport.
 * Knock-backs and path pulls are stacked on the target through MoveSystem, and both refuse a
 * target that already has more than one move. Teleport adds no move: it rewrites the target's
 * current path move in place.
 */
#include "battle/core/systems/push_system.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "battle/core/components/life_time_component.h"
#include "battle/core/components/move_component.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/entities/area_entity.h"
#include "battle/core/moves/path_move.h"
#include "battle/core/moves/pull_path_move.h"
#include "battle/core/moves/push_move.h"
#include "battle/core/systems/life_time_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/map_system.h"
#include "battle/core/systems/move_system.h"
#include "battle/core/world/manual_system_group.h"
#include "data/battle_records/areas/push_info.h"
#include "data/battle_records/moves/move_info.h"
#include "foundation/math/axis_constant.h"
#include "foundation/math/float2.h"

namespace QARVO::Play::GSystem {

void PushSystem::OnCreate() { _cache = Group().FindSystem<ManagerCacheSystem>(); }

int32_t PushSystem::AngleOf(Vector2 direction) {
    // The division by the length below needs this exit. For {-5, 0} the length is 5, the unit
    // vector is the axis itself and the angle is 0.
    if (Float2::IsZero(direction)) return 0;
    const float length = Float2::Magnitude(direction);
    return static_cast<int32_t>(Float2::SignedAngle(AxisConstant::Axis, {direction.x / length, direction.y / length}));
}

void PushSystem::Push(Components::HasMoveComponent& pushInvoker, ActorEntity& target, const PushInfo& pushInfo) {
    auto& moves = Group().GetSystem<MoveSystem>();
    MoveComponent* invokerMove = moves.GetComponent(pushInvoker);
    MoveComponent* targetMove = moves.GetComponent(target);
    if (invokerMove == nullptr || targetMove == nullptr) return;
    const MoveInfo* targetInfo = target.GetMoveInfo();
    if (targetInfo == nullptr || !targetInfo->CanPush || targetInfo->IsFixed || targetMove->Stopped()) return;

    // Points from the invoker to the target, so it pushes away as it stands and pulls when
    // negated. With the invoker at (0, 0) and the target at (3, 4), InvokerDirectionPull replaces
    // the record's distance with 5, the whole gap.
    const Vector2 toTarget{targetMove->Position().x - invokerMove->Position().x, targetMove->Position().y - invokerMove->Position().y};
    int32_t direction = 0;
    float distance = pushInfo.Distance;
    switch (pushInfo.Type) {
        case PushType::ManualDirection:
            // A local direction turns with the invoker: 90 with the invoker heading 45 gives 135.
            // The sum is not wrapped to 360.
            direction = pushInfo.ManualDirection + (pushInfo.IsLocal ? invokerMove->MoveDirection() : 0);
            break;
        case PushType::TargetDirection: direction = AngleOf(toTarget); break;
        case PushType::InvokerDirection: direction = AngleOf({-toTarget.x, -toTarget.y}); break;
        case PushType::InvokerDirectionPull:
            direction = AngleOf({-toTarget.x, -toTarget.y});
            distance = Float2::Magnitude(toTarget);
            break;
        // Path pulls and teleports return from here, so the area's reversal and the distance and
        // duration checks below do not touch them.
        case PushType::PathPull: PathPull(pushInvoker, *invokerMove, target, *targetMove, pushInfo); return;
        case PushType::Teleport: Teleport(*invokerMove, *targetMove); return;
        default: return;
    }
    if (const auto* area = dynamic_cast<const AreaEntity*>(&pushInvoker); area != nullptr && area->InversePushDirection) direction += 180;

    // Written as negated comparisons so that a NaN is turned away along with zero and negative
    // values.
    if (!(distance > 0) || !(pushInfo.Duration > 0)) return;
    if (dynamic_cast<PushMove*>(targetMove->CurrentMove()) != nullptr || targetMove->Moves().size() > 1) return;
    auto push = std::make_shared<PushMove>();
    push->Set(distance, direction, pushInfo.Duration);
    moves.AddMove(target, push);
}

void PushSystem::PathPull(Components::HasMoveComponent& invoker, MoveComponent& invokerMove, ActorEntity& target,
                          MoveComponent& targetMove, const PushInfo& pushInfo) {
    if (dynamic_cast<PullPathMove*>(targetMove.CurrentMove()) != nullptr || targetMove.Moves().size() > 1) return;
    const MapSystem& map = Group().GetSystem<MapSystem>();
    const int32_t addTile = std::abs(pushInfo.AddTile);
    int32_t goal = invokerMove.CurTileIdx;
    // The step argument is one less than the size of AddTile, whose sign is dropped: 3 and -3 both
    // pass 2. With 0 the goal stays the invoker's own tile.
    if (addTile >= 1) goal = map.GetNextTileIdx(goal, addTile - 1, invokerMove.IsReverse, false);
    const int32_t targetTile = targetMove.CurTileIdx;
    if (goal == targetTile) return;

    Vector2 destination = invokerMove.Position();
    // Without added tiles the target is drawn to the invoker's exact position, otherwise to the
    // goal tile's position on the map.
    if (pushInfo.AddTile != 0) {
        const platform::Vector3 tile = map.GetPos(goal);
        destination = {tile.x, tile.y};
    }
    const int32_t along = map.GetTileDistanceByReverseMap(targetTile, goal, false);
    const int32_t back = map.GetTileDistanceByReverseMap(targetTile, goal, true);
    // The shorter way round decides: distances of 4 and 9 pass a limit of 5, while 6 and 9 do not.
    // A limit of 0 means no limit.
    if (pushInfo.MaxPushWayPoint != 0 && std::min(along, back) > pushInfo.MaxPushWayPoint) return;

    const bool invokerReversed = invokerMove.IsReverse;
    targetMove.SetReverse(invokerReversed);
    const float tileLength = map.GetTileDist();
    const bool backShorter = static_cast<float>(back) * tileLength < static_cast<float>(along) * tileLength;
    // With 3 tiles back and 7 along, a forward invoker gives true and a reversed one false. Equal
    // distances count as back not being shorter.
    const bool reverse = invokerReversed ? !backShorter : backShorter;

    // With BlockMove the pull is given the invoker's remaining life as its hold time; an invoker
    // without a life time leaves it at 0.
    float hold = 0;
    if (pushInfo.BlockMove) {
        if (auto* lifeTimes = Group().FindSystem<LifeTimeSystem>()) {
            if (auto* timed = dynamic_cast<Components::HasLifeTimeComponent*>(&invoker)) {
                if (const LifeTimeComponent* life = lifeTimes->GetComponent(*timed)) hold = life->RemainTime();
            }
        }
    }
    auto pull = std::make_shared<PullPathMove>();
    pull->Set(targetMove.Position(), destination, pushInfo.Speed, hold, reverse);
    Group().GetSystem<MoveSystem>().AddMove(target, pull);
    targetMove.ResetTileIdx(false);
}

// Applies only while the target is on a path move. That move takes tiles, position and direction
// of its own, so it is given the same values as the component; otherwise the two would disagree
// about where the target is.
void PushSystem::Teleport(MoveComponent& invokerMove, MoveComponent& targetMove) {
    auto* pathMove = dynamic_cast<PathMove*>(targetMove.CurrentMove());
    if (pathMove == nullptr) return;
    const Vector2 position = invokerMove.Position();
    targetMove.SetPosition(position.x, position.y);
    targetMove.SetTileIndex(invokerMove.CurTileIdx, invokerMove.NextTileIdx);
    targetMove.SetReverse(invokerMove.IsReverse);
    targetMove.SetMoveDirection(invokerMove.MoveDirection());
    pathMove->SetTile(invokerMove.CurTileIdx, invokerMove.NextTileIdx);
    pathMove->SetPositionAndDirection(position, static_cast<float>(invokerMove.MoveDirection()));
}

}  // namespace QARVO::Play::GSystem
