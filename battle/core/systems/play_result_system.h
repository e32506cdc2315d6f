#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle/core/world/base_system.h"
#include "data/collections/insertion_ordered_map.h"

class ActorEntity;
class CharacterEntity;
class GameResult;
class IRandomRewardSimulator;
class MonsterEntity;
class PlayerResult;

namespace QARVO::Play::Entities {
class IEntity;
}

namespace QARVO::Play::GSystem {

class ActorSystem;
class GameSystem;

// The statistics of one battle while it runs: each party character's damage and kills, who died,
// the damage dealt to bosses and every reward dropped by dead monsters. Every 20 seconds of play
// time it names the character that qualifies for the booster. Drops are rolled from the world's
// drop stream, so a seed replays them.
//
// Lifetime: the records live as long as the world; the game system copies them into the result.
class PlayResultSystem : public BaseSystem {
public:
    PlayResultSystem();
    ~PlayResultSystem() override;

    const ::GameResult& GameResult() const { return *_gameResult; }
    const InsertionOrderedMap<std::string, ::PlayerResult>& PlayerResults() const { return _playerResults; }

    // A new entry for the character, replacing an earlier one.
    void OnAddCharacter(const std::string& characterId, int32_t rank, int32_t level);
    void OnGiveDamage(Entities::IEntity* attacker, Entities::IEntity* defender, float damage);
    void OnAddKillCount(ActorEntity* attacker, Entities::IEntity* defender);
    void OnMonsterDead(MonsterEntity& monster);
    void OnCharacterDead(const std::string& characterId);
    void OnUseBoosterDamage(CharacterEntity& character);
    void OnRemoveCharacter(const std::string& characterId);

    // How random boxes among the drops are opened; without one they give nothing.
    void SetRewardSimulator(std::shared_ptr<IRandomRewardSimulator> simulator) { _rewardSimulator = std::move(simulator); }
    bool HasRewardSimulator() const { return _rewardSimulator != nullptr; }

protected:
    void OnCreate() override;
    void OnUpdate(float dt) override;

private:
    void AnnounceTopDamage() const;

    std::unique_ptr<::GameResult> _gameResult;
    InsertionOrderedMap<std::string, ::PlayerResult> _playerResults;
    ActorSystem* _actorSystem = nullptr;
    GameSystem* _gameSystem = nullptr;
    float _refreshTime = 0;
    std::shared_ptr<IRandomRewardSimulator> _rewardSimulator;
};

}  // namespace QARVO::Play::GSystem
