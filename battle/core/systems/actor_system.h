#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/component_managers/arche_type.h"
#include "battle/core/entities/actor_type.h"
#include "battle/core/systems/entity_pool.h"
#include "battle/core/world/base_system.h"
#include "data/battle_records/actors/actor_types.h"
#include "data/collections/insertion_ordered_map.h"
#include "foundation/event_disp/params/finish_reason_type.h"
#include "foundation/random/random_box.h"

namespace platform {
class SceneObject;
}

class ActorEntity;
class BossMonsterEntity;
class CharacterEntity;
class MonsterEntity;

namespace QARVO::Play::GSystem {

class ActionSystem;
class AliveSystem;
class EntitySystem;
class ManagerCacheSystem;
class MoveSystem;
class OwnerSystem;
class PlayResultSystem;
class TeamSystem;
class GameSystem;

// The actors of the battle (characters, monsters, bosses): their pools, their tables by serial and
// by id, the spawns still in progress, and adding a spawned actor to the battle and removing it.
//
// Invariants: a character id is held by one live character at most; a boss is in the boss and
// monster tables, never in the normal-monster table; an actor is in AllActors exactly while it is
// registered in the entity registry.
//
// Lifetime: monsters and bosses are pooled and live as long as the world; a character is made for
// its spawn and kept until the world goes, so a pointer to any actor stays a valid object.
class ActorSystem : public BaseSystem {
public:
    ActorSystem();
    ~ActorSystem() override;

    const InsertionOrderedMap<int32_t, ActorEntity*>& AllActors() const { return _allActors; }
    const InsertionOrderedMap<int32_t, MonsterEntity*>& AllNormalMonsters() const { return _allNormalMonsters; }
    const InsertionOrderedMap<int32_t, MonsterEntity*>& AllMonsters() const { return _allMonsters; }
    const InsertionOrderedMap<int32_t, CharacterEntity*>& AllCharacters() const { return _allCharacters; }
    const InsertionOrderedMap<std::string, CharacterEntity*>& AllCharacterIDs() const { return _allCharacterIDs; }
    const InsertionOrderedMap<int32_t, BossMonsterEntity*>& AllBossMonsters() const { return _allBossMonsters; }
    // The normal monsters only: bosses are not among them.
    const InsertionOrderedMap<int32_t, MonsterEntity*>& GetMonstersEnumerator() const { return _allNormalMonsters; }

    int32_t ReserveActorCount = 0;
    // Spawns in progress (of any actor kind) count as monsters still to come.
    int32_t MonsterCount() const { return ReserveActorCount + static_cast<int32_t>(_allMonsters.Size()); }

    // A pooled monster (from the boss pool for Boss and Raid), a new character, or nullptr.
    ActorEntity* GetUsableEntity(::ActorType actorType, MonsterType monsterType);
    void ReserveActorAdd() { ++ReserveActorCount; }
    // A spawn that will not reach Add: its reservation is released and a pooled actor goes back.
    void CancelReservedActor(ActorEntity* actor);
    // Registers a spawned actor: components, tables, its team, its base path move, actions and skills.
    void Add(int32_t serial, ActorEntity& actorEntity);
    // Removes the actor from the battle; an unknown or removed serial does nothing.
    void TryRemove(int32_t serial);
    // Every live monster, bosses included, dies with no attacker.
    void OnKillAllMonster(FinishReasonType reason);

    ActorEntity* Get(int32_t serial) const;
    CharacterEntity* GetCharacter(int32_t serial) const;
    MonsterEntity* GetMonster(int32_t serial) const;
    bool Exist(int32_t serial) const { return _allActors.Contains(serial); }
    CharacterEntity* GetPlayerCharacter(const std::string& characterId) const;
    // The live characters in turn, in the box's shuffled order; nullptr without one.
    CharacterEntity* GetRandomCharacter();
    int32_t GetMonsterCount(const std::string& actorId) const;

    // Parent of the live actors' scene objects; made on first use.
    platform::SceneObject& Root();
    void SetRoot(platform::SceneObject* root) { _root = root; }

protected:
    void OnCreate() override;
    void OnReady() override;

private:
    void ReturnToPool(ActorEntity& actor);

    EntityPool<MonsterEntity> _bossMonsterPool;
    EntityPool<MonsterEntity> _monsterPool;
    std::vector<std::unique_ptr<CharacterEntity>> _characters;
    InsertionOrderedMap<int32_t, ActorEntity*> _allActors;
    InsertionOrderedMap<int32_t, MonsterEntity*> _allNormalMonsters;
    InsertionOrderedMap<int32_t, MonsterEntity*> _allMonsters;
    InsertionOrderedMap<int32_t, CharacterEntity*> _allCharacters;
    Utill::Lib::RandomBox<std::string> _characterIdBox;
    InsertionOrderedMap<std::string, CharacterEntity*> _allCharacterIDs;
    InsertionOrderedMap<int32_t, BossMonsterEntity*> _allBossMonsters;
    GameSystem* _gameSystem = nullptr;
    AliveSystem* _aliveSystem = nullptr;
    EntitySystem* _entitySystem = nullptr;
    TeamSystem* _teamSystem = nullptr;
    MoveSystem* _moveSystem = nullptr;
    ActionSystem* _actionSystem = nullptr;
    OwnerSystem* _ownerSystem = nullptr;
    PlayResultSystem* _playResultSystem = nullptr;
    ManagerCacheSystem* _managerCacheSystem = nullptr;
    std::unique_ptr<ArcheType> _characterArcheType;
    std::unique_ptr<ArcheType> _monsterArcheType;
    platform::SceneObject* _root = nullptr;
};

}  // namespace QARVO::Play::GSystem
