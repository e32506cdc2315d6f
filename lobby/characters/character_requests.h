#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace QARVO::Model::DB {
class Character;
}

namespace QARVO::Lobby::CharacterPanel {

// The character service's operations as the character screens ask for them: fire-and-forget, the
// screens redraw when the service's event arrives. By default they go to the signed-in player's
// character service (nothing while no player is signed in); headless checks record them instead.
struct CharacterRequests {
    using CharacterRef = std::shared_ptr<QARVO::Model::DB::Character>;

    std::function<void(const CharacterRef&, uint8_t slot)> EquipCharacter;
    std::function<void(uint8_t slot)> UnEquipCharacter;
    std::function<void(const CharacterRef&)> LevelUp;
    std::function<void(const CharacterRef&)> LevelUpMax;
    std::function<void(const CharacterRef&)> ResetLevel;
    std::function<void(const CharacterRef&)> RankUp;
    std::function<void(const std::string& characterId)> MarkCharacter;
    // Whether an automatic unlock or rank-up was started.
    std::function<bool()> AutoRankUp;

    // The requests in force; Reset puts the service's back.
    static CharacterRequests& Installed();
    static void Reset();
};

}  // namespace QARVO::Lobby::CharacterPanel
