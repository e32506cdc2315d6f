#pragma once

#include <memory>
#include <vector>

#include "battle/core/entities/actor_type.h"
#include "battle/core/entities/team_entity.h"
#include "battle/core/world/base_system.h"
#include "data/collections/insertion_ordered_map.h"

namespace QARVO::Play::GSystem {

class ManagerCacheSystem;

// The two sides of a battle, Gorix (the player's) and Monster, each a team of live actors, and the
// rules of who may attack, heal or revive whom.
//
// Lifetime: the teams live as long as the world.
class TeamSystem : public BaseSystem {
public:
    using TeamTable = InsertionOrderedMap<TeamType, std::shared_ptr<TeamEntity>>;

    const TeamTable& Teams() const { return _teams; }
    // Throws std::out_of_range for a side without a team (_Undefined, MonsterGorix).
    TeamEntity& Team(TeamType team) const;

    static TeamType GetCharacterTeam() { return TeamType::Gorix; }
    static TeamType GetMonsterTeam() { return TeamType::Monster; }
    static TeamType GetEnemyTeam(TeamType team) { return team == TeamType::Monster ? TeamType::Gorix : TeamType::Monster; }
    static bool CanAttack(TeamType a, TeamType b) { return a != b; }
    static bool CanHeal(TeamType a, TeamType b) { return a == b; }
    static bool CanRevive(TeamType a, TeamType b) { return a == b; }
    // The actors of the first team, in table order, that is not `team`; none when there is none.
    // A live view of that team's table.
    const InsertionOrderedMap<int32_t, ActorEntity*>* GetAttackableActors(TeamType team) const;

protected:
    void OnCreate() override;

private:
    TeamTable _teams;
    ManagerCacheSystem* _cache = nullptr;
};

}  // namespace QARVO::Play::GSystem
