/*
 * Prepares a new entity's movement component from its owner and move record, then gives it its
 * first move. Position, tiles, directions and speed are written before the move is made, because
 * InitializeMove is handed the component and would otherwise meet unset values.
 */
#include "battle/core/systems/short_lived_move_setup.h"

#include "battle/core/components/move_component.h"
#include "battle/core/components/status_component.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/stats/status.h"
#include "battle/core/systems/map_system.h"
#include "battle/core/systems/move_system.h"
#include "battle/core/systems/status_system.h"
#include "battle/core/world/manual_system_group.h"
#include "data/battle_records/moves/move_info.h"

namespace QARVO::Play::GSystem {

void ShortLivedMoveSetup::Apply(ManualSystemGroup& world, Components::HasMoveComponent& entity, const MoveInfo& moveInfo,
                                ActorEntity* owner) const {
    auto& moveSystem = world.GetSystem<MoveSystem>();
    MoveComponent* component = moveSystem.GetComponent(entity);
    if (component == nullptr) return;
    const MapSystem* map = world.FindSystem<MapSystem>();
    MoveComponent* ownerMove = owner != nullptr ? moveSystem.GetComponent(*owner) : nullptr;

    component->SetPosition(position.x, position.y);
    if (map != nullptr && !map->Tiles().empty()) {
        const int32_t tile = map->GetNearTileIndex(platform::Vector3{position.x, position.y, 0});
        const bool ownerReversed = ownerMove != nullptr && ownerMove->IsReverse;
        // Equal flags mean forward travel, so a reversed record under a reversed owner goes
        // forward, and a reversed record under a forward owner goes back. A missing owner counts
        // as forward.
        if (ownerReversed == moveInfo.IsReverse) {
            component->InitTileIndex(tile, map->GetNextTileIdx(tile), false);
        } else {
            component->InitTileIndex(tile, map->GetNextReverseTileIdx(tile, true), true);
        }
    }
    if (keepDirections) {
        component->SetRotation(0);
    } else {
        component->SetMoveDirection(angle);
        component->SetLookDirection(angle);
        if (setRotation) component->SetRotation(static_cast<float>(angle));
    }
    if (setDestination) component->SetDestination(0, 0);
    component->SetStop(false);
    component->SetWaitTime(waitTime);

    if (moveInfo.FollowSyncOwner) {
        // Passes on the owner's stat object itself, not a copy of its value.
        if (ownerMove != nullptr) component->SetSpeedStatus(ownerMove->SpeedStatus());
    } else if (moveInfo.StartSyncOwner && ownerMove != nullptr && ownerMove->SpeedStatus() != nullptr) {
        // The entity's own speed stat stands alone; it starts from the owner's unmodified speed.
        if (Status* own = component->SpeedStatus(); own != nullptr && own != ownerMove->SpeedStatus()) {
            // Written only when the two stats are different objects; on a shared one this would
            // overwrite the owner's base speed.
            own->SetBaseValue(ownerMove->SpeedStatus()->OriginValue());
        }
    }

    std::shared_ptr<IMove> move = MoveSystem::InstantiateMove(moveInfo.MoveType(), owner);
    move->InitInfo(&moveInfo);
    moveSystem.InitializeMove(*move, *component, &moveInfo, owner, position);
    moveSystem.AddMove(entity, move);
}

}  // namespace QARVO::Play::GSystem
