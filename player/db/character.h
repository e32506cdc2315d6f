#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "data/json/json_member.h"
#include "player/db/cached_lookup.h"
#include "player/db/i_db_model.h"

class CharacterData;

namespace QARVO::Model::DB {

// A character the player owns, with its rank, level and party slot.
class Character : public IDBModel {
public:
    static constexpr std::string_view ModelName = "Character";
    // Rank-ups stop above this rank.
    static constexpr uint8_t kTopRank = 5;

    // The design id: a number as text ("1" is the character every account starts with).
    std::string Id;
    uint8_t Rank = 0;
    int32_t Level = 1;
    // Party slot 1 to 3, or 0 outside the party.
    uint8_t EquippedSlot = 0;
    int32_t HighestLevel = 0;

    Character() = default;
    explicit Character(std::string id) : Id(std::move(id)) {}

    // The battle design record of Id, or none.
    const CharacterData* Info() const;

    bool IsEquipped() const { return EquippedSlot != 0; }
    // Whether the player cache holds a character of this id.
    bool HasCharacter() const;
    // The level cap of the current rank, 10 when the rank has no cap row.
    uint16_t MaxLevel() const;
    bool IsMaxLevel() const { return Level >= MaxLevel(); }
    bool IsMaxRank() const { return Rank > kTopRank; }
    // Whether the player holds the soul stones for the next rank, or for unlocking (the current rank's row).
    bool CanRankUp(bool isUnlock) const;
    // The highest level the cached gold pays for, with the gold that costs: (Level, 0) when not even
    // one level is affordable.
    std::pair<int32_t, int64_t> CalcMaxLevel() const;

    // Paging through the owned characters in table order, wrapping at either end.
    std::shared_ptr<Character> GetNextCharacter() const;
    std::shared_ptr<Character> GetPrevCharacter() const;
    // Paging through the party by slot, or through all owned characters while the party has fewer
    // than two members.
    std::shared_ptr<Character> GetNextEquipCharacter() const;
    std::shared_ptr<Character> GetPrevEquipCharacter() const;

    std::string GetMainKey() const override { return Id; }
    std::string MainKeyName() const override { return "Id"; }
    std::string GetToString() const override;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("Id", &Character::Id), Member("Rank", &Character::Rank), Member("Level", &Character::Level),
                          Member("EquippedSlot", &Character::EquippedSlot),
                          Member("HighestLevel", &Character::HighestLevel)};
    }

private:
    CachedLookup<CharacterData> info_;
};

}  // namespace QARVO::Model::DB
