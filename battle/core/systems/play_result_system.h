#pragma once

#include <cstdint>
#include <string>

#include "battle/core/entities/entity.h"
#include "battle/core/world/base_system.h"

class ActorEntity;
class MonsterEntity;

namespace QARVO::Play::GSystem {

// Keeps the battle's statistics and builds its result.
class PlayResultSystem : public BaseSystem {
public:
    // A party character joined or left the battle. The statistics fill these in; until then they
    // keep nothing.
    virtual void OnAddCharacter(const std::string& /*id*/, int32_t /*rank*/, int32_t /*level*/) {}
    virtual void OnCharacterDead(const std::string& /*id*/) {}
    // A blow of above 0 damage, counted for the attack's owner (nullptr when it has none).
    virtual void OnGiveDamage(ActorEntity* /*attacker*/, Entities::IEntity& /*defender*/, float /*damage*/) {}
    // A kill with an attack owner.
    virtual void OnAddKillCount(ActorEntity* /*attacker*/, Entities::IEntity& /*defender*/) {}
    // A monster died for any reason but suicide.
    virtual void OnMonsterDead(MonsterEntity& /*monster*/) {}
};

}  // namespace QARVO::Play::GSystem
