#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CharacterData;

namespace QARVO::Lobby::CharacterPanel::Select {

// The order in which the character lists show the design's characters: the party first by slot,
// then the other owned characters, then those not owned, ties in the design's load order.
class CharacterListOrder {
public:
    // List modes: every character, one movement kind, or every character by battle power.
    static constexpr int32_t kAll = -1;
    static constexpr int32_t kNormal = 0;
    static constexpr int32_t kPierce = 1;
    static constexpr int32_t kBattlePower = 2;
    // The party key of a character outside the party or not owned.
    static constexpr int32_t kNoSlot = 999;

    // The party slot of the player's character of that id, kNoSlot when it is not in the party.
    static int32_t PartyKey(const std::string& characterId);
    // The records of `mode`, in list order; kBattlePower also puts the stronger first among equals.
    static std::vector<const CharacterData*> Ordered(const std::vector<const CharacterData*>& records, int32_t mode);
    // The design's character records in load order.
    static std::vector<const CharacterData*> DesignRecords();
};

}  // namespace QARVO::Lobby::CharacterPanel::Select
