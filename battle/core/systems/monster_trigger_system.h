#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/core/world/base_system.h"

class CharacterEntity;
class MonsterEntity;

namespace QARVO::Play::GSystem {

class ActorSystem;
class AliveSystem;
class AttackSystem;
class ManagerCacheSystem;
class MoveSystem;
class StatusSystem;
class TriggerSystem;
class WaveSystem;

// What a monster does when it touches a character: a walking monster is held back to the
// character's pace, and a monster on a suicide run explodes on the first character it touches.
// A suicide run arms the monster, holds it for a wind-up and then rushes it; a boss with a suicide
// effect first strikes every character after its wind-up.
//
// Lifetime: the wind-ups watch this system and the monster's serial, and do nothing once the world
// has gone or the monster has left or died.
class MonsterTriggerSystem : public BaseSystem {
public:
    // The layer whose colliders count as characters in reach.
    static constexpr const char* kCharacterLayer = "Character";
    static constexpr float kRushMoveSpeed = 15;
    static constexpr float kRushWindUpSeconds = 1;
    static constexpr float kBossWindUpSeconds = 1.5f;

    // A contact of a monster that is not on a suicide run begins or stays.
    void ProcessActorEntity(MonsterEntity& monster, CharacterEntity& character, bool checkdTrigger);
    void ReleaseTarget(MonsterEntity& monster, CharacterEntity& character);
    // A contact of a monster on a suicide run begins.
    void ProcessSuicide(MonsterEntity& monster, CharacterEntity& character);
    void StartSuicideAttack(MonsterEntity& monster);
    // The delayed strike of the boss that started the suicide run.
    void SuicideBossAttack(MonsterEntity& boss);

protected:
    void OnCreate() override;

private:
    bool CanTrigger(const MonsterEntity& monster) const;
    float SuicideDamageOf(const MonsterEntity& monster) const;
    // Whether the monster is still the live actor of that serial.
    bool StillHere(const MonsterEntity& monster, int32_t serial) const;
    void Rush(MonsterEntity& monster);
    std::vector<CharacterEntity*> LiveCharacters() const;

    ManagerCacheSystem* _cache = nullptr;
    StatusSystem* _statusSystem = nullptr;
    AliveSystem* _aliveSystem = nullptr;
    AttackSystem* _attackSystem = nullptr;
    MoveSystem* _moveSystem = nullptr;
    WaveSystem* _waveSystem = nullptr;
    ActorSystem* _actorSystem = nullptr;
    TriggerSystem* _triggerSystem = nullptr;
    std::shared_ptr<int32_t> _alive = std::make_shared<int32_t>(0);
};

}  // namespace QARVO::Play::GSystem
