#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/async/task_handle.h"
#include "player/db/character.h"
#include "services/base_service.h"

class ServerTime;

namespace QARVO::Server::InternalService {
class LogAndProgress;
}

namespace QARVO::Server::Service {

// Every change to the player's characters: the starting character, the party, level-ups paid with
// gold, the level reset that pays it back, rank-ups and unlocks paid with the character's pieces.
// Each operation checks and changes the player cache before its first wait, sends its event and
// resolves when its write has committed; an unmet condition ends it with nothing changed, and a
// failed commit rolls nothing back.
class CharacterService : public BaseService {
public:
    using CharacterRef = std::shared_ptr<Model::DB::Character>;

    static constexpr std::string_view DEFAULT_CHARACTER = "1";

    explicit CharacterService(const ServerTime& clock) : clock_(clock) {}

    // The first character of a new account, written in slot 1; the cache is left to the caller.
    platform::Task<CharacterRef> AddDefaultCharacter();
    // Counts the first view of a character on this device.
    platform::Task<void> MarkCharacter(std::string characterId);
    platform::Task<void> EquipCharacter(CharacterRef selectedCharacter, uint8_t slot);
    platform::Task<void> UnEquipCharacter(uint8_t slot);
    platform::Task<void> LevelUp(CharacterRef character);
    platform::Task<void> LevelUpMax(CharacterRef character);
    platform::Task<void> ResetLevel(CharacterRef character);
    platform::Task<void> RankUp(CharacterRef character);
    platform::Task<void> Unlock(CharacterRef character);
    // Starts at most one unlock, or one rank-up when the automatic rank-up option is on.
    bool AutoRankUp();
    // Raises `key` to the number of owned characters at `rank` or above when it was lower.
    static void SetGainRankPrgogress(std::string_view key, uint8_t rank, InternalService::LogAndProgress& logAndProgress);

    // The task of the last operation AutoRankUp started, for callers that want to wait for it.
    const platform::Task<void>* LastAutoTask() const { return lastAuto_ ? lastAuto_.get() : nullptr; }

private:
    platform::Task<void> LevelTo(CharacterRef cached, int32_t level, int64_t price);

    const ServerTime& clock_;
    std::shared_ptr<platform::Task<void>> lastAuto_;
};

}  // namespace QARVO::Server::Service
