/*
 * Redirects a projectile to its next target and remembers, by projectile serial, which actors it
 * was sent to. TryRecochet reads and extends that memory, and OnProjectileRemove must be called
 * when a projectile goes, or its entry stays in the map.
 */
#include "battle/core/systems/ricochet_system.h"

#include <algorithm>

#include "battle/core/components/life_time_component.h"
#include "battle/core/components/move_component.h"
#include "battle/core/entities/actor_entity.h"
#include "battle/core/entities/projectile_entity.h"
#include "battle/core/systems/life_time_system.h"
#include "battle/core/systems/move_system.h"
#include "battle/core/systems/push_system.h"
#include "battle/core/systems/team_system.h"
#include "battle/core/world/manual_system_group.h"
#include "foundation/math/float2.h"

namespace QARVO::Play::GSystem {

void RicochetSystem::OnCreate() {
    _teamSystem = Group().FindSystem<TeamSystem>();
    _moveSystem = Group().FindSystem<MoveSystem>();
    _lifeTimeSystem = Group().FindSystem<LifeTimeSystem>();
}

bool RicochetSystem::TryRecochet(ProjectileEntity& projectile, const ActorEntity* ricochetBase) {
    if (_teamSystem == nullptr || _moveSystem == nullptr) return false;
    MoveComponent* projectileMove = _moveSystem->GetComponent(projectile);
    const auto* actors = _teamSystem->GetAttackableActors(projectile.Team());
    if (projectileMove == nullptr || actors == nullptr) return false;
    // Creates an empty list on the first attempt, so after a search that finds nobody
    // RicochettedActors returns an empty list, not nullptr.
    std::vector<int32_t>& visited = _ricochettedActors[projectile.Serial()];
    const Vector2 from = projectileMove->Position();

    const MoveComponent* nearest = nullptr;
    int32_t nearestSerial = 0;
    float nearestDistance = 0;
    for (const auto& [serial, actor] : *actors) {
        // The base actor is skipped for this call only; it is not added to the visited list.
        if (actor == ricochetBase || std::find(visited.begin(), visited.end(), serial) != visited.end()) continue;
        const MoveComponent* move = _moveSystem->GetComponent(*actor);
        if (move == nullptr) continue;
        const Vector2 to = move->Position();
        // Squared distances order the same way without a square root: offsets (3, 4) and (0, 6)
        // compare as 25 and 36.
        const float distance = Float2::SqrMagnitude({to.x - from.x, to.y - from.y});
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = move;
            nearestSerial = serial;
            nearestDistance = distance;
        }
    }
    if (nearest == nullptr) return false;
    visited.push_back(nearestSerial);
    const Vector2 to = nearest->Position();
    projectileMove->SetMoveDirection(PushSystem::AngleOf({to.x - from.x, to.y - from.y}));
    if (_lifeTimeSystem != nullptr) {
        if (LifeTimeComponent* life = _lifeTimeSystem->GetComponent(projectile)) life->Reset();
    }
    return true;
}

void RicochetSystem::OnProjectileRemove(const ProjectileEntity& projectile) { _ricochettedActors.erase(projectile.Serial()); }

// The pointer leads into the map and dangles once OnProjectileRemove erases that projectile.
const std::vector<int32_t>* RicochetSystem::RicochettedActors(int32_t projectileSerial) const {
    auto found = _ricochettedActors.find(projectileSerial);
    return found != _ricochettedActors.end() ? &found->second : nullptr;
}

}  // namespace QARVO::Play::GSystem
