/*
 * Makes one team for each of the two sides when the world is created, and finds teams by side
 * afterwards.
 */
#include "battle/core/systems/team_system.h"

#include <stdexcept>

#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/world/manual_system_group.h"
#include "platform/core/enum_reflection.h"

namespace QARVO::Play::GSystem {

void TeamSystem::OnCreate() {
    _cache = &Group().GetSystem<ManagerCacheSystem>();
    if (!_teams.Empty()) return;
    for (TeamType team : {TeamType::Gorix, TeamType::Monster}) {
        auto entity = std::make_shared<TeamEntity>();
        entity->SetContext(_cache);
        _teams.Add(team, std::move(entity));
    }
}

TeamEntity& TeamSystem::Team(TeamType team) const {
    const std::shared_ptr<TeamEntity>* found = _teams.Find(team);
    if (found == nullptr) throw std::out_of_range("side " + platform::EnumToString(team) + " has no team");
    return **found;
}

const InsertionOrderedMap<int32_t, ActorEntity*>* TeamSystem::GetAttackableActors(TeamType team) const {
    // Gorix is added before Monster, so Monster gets the Gorix actors and Gorix the Monster ones.
    // A side with no team of its own, such as _Undefined, gets the Gorix actors.
    for (const auto& [key, entity] : _teams) {
        if (key != team) return &entity->Actors();
    }
    return nullptr;
}

}  // namespace QARVO::Play::GSystem
