/*
 * Keeps one side's actors in a table of all of them and files each also under its kind, using the
 * serial as the key throughout. Add and Remove keep these tables in step, while GetHpLowest walks
 * the full table and reads hit points from the alive system, which needs SetContext first.
 */
#include "battle/core/entities/team_entity.h"

#include <stdexcept>
#include <string>

#include "battle/core/components/alive_component.h"
#include "battle/core/entities/boss_monster_entity.h"
#include "battle/core/entities/character_entity.h"
#include "battle/core/entities/monster_entity.h"
#include "battle/core/systems/alive_system.h"
#include "battle/core/systems/manager_cache_system.h"

void TeamEntity::Add(ActorEntity& actor) {
    const int32_t serial = actor.Serial();
    // A duplicate throws before the kind tables are touched, so they stay unchanged.
    if (!_actors.Add(serial, &actor)) throw std::invalid_argument("serial " + std::to_string(serial) + " is already in the team");
    if (auto* character = dynamic_cast<CharacterEntity*>(&actor)) {
        _characters.Add(serial, character);
    } else if (auto* boss = dynamic_cast<BossMonsterEntity*>(&actor)) {
        // Bosses are tested before monsters, so an actor that matches both types lands only among
        // the bosses.
        _bossMonsters.Add(serial, boss);
    } else if (auto* monster = dynamic_cast<MonsterEntity*>(&actor)) {
        _monsters.Add(serial, monster);
    }
}

void TeamEntity::Remove(const ActorEntity& actor) {
    const int32_t serial = actor.Serial();
    _actors.Remove(serial);
    _characters.Remove(serial);
    _bossMonsters.Remove(serial);
    _monsters.Remove(serial);
}

ActorEntity* TeamEntity::GetHpLowest() const {
    const QARVO::Play::GSystem::AliveSystem* alive = _cache != nullptr ? _cache->AliveSystem() : nullptr;
    if (alive == nullptr) return nullptr;
    ActorEntity* lowest = nullptr;
    double bound = 2147483648.0;
    for (const auto& [serial, actor] : _actors) {
        const AliveComponent* component = alive->GetComponent(serial);
        // Skipping equal values keeps the earlier actor: with 30, 12 and 12 hit points the second
        // is returned. Values of 2147483648 or more never qualify.
        if (component == nullptr || component->IsDead || component->Hp >= bound) continue;
        lowest = actor;
        bound = component->Hp;
    }
    return lowest;
}
