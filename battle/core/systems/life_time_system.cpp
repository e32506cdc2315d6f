/*
 * Counts life times down each update and ends the entities that are due, in two passes: first
 * those whose time is up and whose move is over, then the projectiles whose move component holds
 * no moves. Both passes collect before they end anything, and both go through DestructEntity,
 * which picks the system that runs the destroy timing by the entity's kind.
 */
#include "battle/core/systems/life_time_system.h"

#include <stdexcept>
#include <vector>

#include "battle/core/components/move_component.h"
#include "battle/core/entities/area_entity.h"
#include "battle/core/entities/projectile_entity.h"
#include "battle/core/entities/trap_entity.h"
#include "battle/core/systems/area_system.h"
#include "battle/core/systems/move_system.h"
#include "battle/core/systems/projectile_system.h"
#include "battle/core/systems/trap_system.h"
#include "battle/core/world/manual_system_group.h"

namespace QARVO::Play::GSystem {

void LifeTimeSystem::OnUpdate(float dt) {
    const MoveSystem* moves = Group().FindSystem<MoveSystem>();
    // Gives nullptr without a move system, for an entity that cannot move and for one without a
    // move component. The first pass takes that as nothing left to wait for; the second leaves
    // such a projectile alone.
    const auto moveOf = [moves](Components::HasLifeTimeComponent& entity) -> const MoveComponent* {
        const auto* mover = dynamic_cast<Components::HasMoveComponent*>(&entity);
        return moves != nullptr && mover != nullptr ? moves->GetComponent(*mover) : nullptr;
    };
    // Destroy timings can make new entities (a generator's area), so the ends run after the walk and
    // what they make joins the next frame's pass.
    std::vector<Components::HasLifeTimeComponent*> ended;
    componentContainer.ForEach([&](Components::HasLifeTimeComponent& entity, LifeTimeComponent& component) {
        component.Update(dt);
        // Exactly 0 counts as up. An entity that is still moving is tested again on later updates
        // until its move ends.
        if (component.RemainTime() > 0) return;
        const MoveComponent* move = moveOf(entity);
        if (move == nullptr || move->EndMove) ended.push_back(&entity);
    });
    for (Components::HasLifeTimeComponent* entity : ended) DestructEntity(*entity);

    ended.clear();
    // This walk starts after the first ends have run, so it sees the projectiles as they left
    // them.
    if (const ProjectileSystem* projectiles = Group().FindSystem<ProjectileSystem>()) {
        for (const auto& [serial, projectile] : projectiles->Projectiles()) {
            const MoveComponent* move = moveOf(*projectile);
            if (move != nullptr && move->Moves().empty()) ended.push_back(projectile);
        }
    }
    for (Components::HasLifeTimeComponent* entity : ended) DestructEntity(*entity);
}

void LifeTimeSystem::DestructEntity(Components::HasLifeTimeComponent& entity) {
    // A projectile can be picked by both passes; once its DestroyProcessed is set, the second call
    // does nothing.
    if (auto* projectile = dynamic_cast<ProjectileEntity*>(&entity)) {
        ProjectileSystem* system = Group().FindSystem<ProjectileSystem>();
        if (system != nullptr && !projectile->DestroyProcessed) system->OnDestroyTiming(*projectile);
    } else if (auto* area = dynamic_cast<AreaEntity*>(&entity)) {
        AreaSystem* system = Group().FindSystem<AreaSystem>();
        if (system != nullptr && !area->DestroyProcessed) system->OnDestroyTiming(*area);
    } else if (auto* trap = dynamic_cast<TrapEntity*>(&entity)) {
        TrapSystem* system = Group().FindSystem<TrapSystem>();
        if (system != nullptr && !trap->DestroyProcessed) system->OnDestroyTiming(*trap);
    } else {
        throw std::logic_error("LifeTimeComponent destruction not set : " + std::to_string(entity.Serial()));
    }
}

}  // namespace QARVO::Play::GSystem
