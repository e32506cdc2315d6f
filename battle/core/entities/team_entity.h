#pragma once

#include <cstdint>

#include "data/collections/insertion_ordered_map.h"

class ActorEntity;
class BossMonsterEntity;
class CharacterEntity;
class MonsterEntity;

namespace QARVO::Play::GSystem {
class ManagerCacheSystem;
}

// The live actors of one side by serial, split into characters, ordinary monsters and bosses; each
// table walks in the order the actors joined.
//
// Lifetime: the actors are borrowed; the actor registry removes each before it goes.
class TeamEntity {
public:
    void SetContext(QARVO::Play::GSystem::ManagerCacheSystem* cache) { _cache = cache; }
    // Throws std::invalid_argument for a serial already held.
    void Add(ActorEntity& actor);
    void Remove(const ActorEntity& actor);

    const InsertionOrderedMap<int32_t, ActorEntity*>& Actors() const { return _actors; }
    const InsertionOrderedMap<int32_t, CharacterEntity*>& Characters() const { return _characters; }
    const InsertionOrderedMap<int32_t, MonsterEntity*>& Monsters() const { return _monsters; }
    const InsertionOrderedMap<int32_t, BossMonsterEntity*>& BossMonsters() const { return _bossMonsters; }

    // The living actor with the fewest hit points, the first met on a tie; nullptr when none lives.
    ActorEntity* GetHpLowest() const;

private:
    QARVO::Play::GSystem::ManagerCacheSystem* _cache = nullptr;
    InsertionOrderedMap<int32_t, ActorEntity*> _actors;
    InsertionOrderedMap<int32_t, CharacterEntity*> _characters;
    InsertionOrderedMap<int32_t, MonsterEntity*> _monsters;
    InsertionOrderedMap<int32_t, BossMonsterEntity*> _bossMonsters;
};
