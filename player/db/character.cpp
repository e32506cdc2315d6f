/*
 * Answers what the design records and the player's cache say about a character. Info, the level
 * cap and the rank-up check look up design rows by id or rank, while ownership and soul counts
 * come from MyInfo.
 */
#include "player/db/character.h"

#include "data/static_data/store_tables.h"
#include "data/store/static_info.h"
#include "player/my_info/my_info.h"

namespace QARVO::Model::DB {

namespace {

constexpr uint16_t kDefaultMaxLevel = 10;

}  // namespace

const CharacterData* Character::Info() const {
    return info_.Get([this]() -> const CharacterData* {
        const auto* found = StaticInfo::Instance().Characters().Find(Id);
        return found == nullptr ? nullptr : *found;
    });
}

bool Character::HasCharacter() const { return MyInfo::Characters().Contains(Id); }

uint16_t Character::MaxLevel() const {
    const auto* row = StaticData::FindRow(StaticData::StoreTables().CharacterMaxLevelInfo, Rank);
    return row == nullptr ? kDefaultMaxLevel : row->MaxLevel;
}

bool Character::CanRankUp(bool isUnlock) const {
    if (IsMaxRank()) return false;
    // An unlock reads the current rank's row and a rank-up the next one's: at Rank 2, row 2 or row
    // 3.
    const int32_t rowRank = isUnlock ? Rank : Rank + 1;
    const auto* row = StaticData::FindRow(StaticData::StoreTables().CharacterRankUpInfo, rowRank);
    if (row == nullptr) return false;
    // The stack's id is the row's material id directly followed by the character id.
    const auto souls = MyInfo::Consumes().Get(row->MaterialId + Id);
    return souls != nullptr && souls->Count >= row->Value;
}

std::string Character::GetToString() const {
    return "Character => Id : " + Id + ", Rank : " + std::to_string(Rank) + ", Level : " + std::to_string(Level) +
           ", EquippedSlot : " + std::to_string(EquippedSlot);
}

}  // namespace QARVO::Model::DB
