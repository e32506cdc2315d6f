#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/json/json_member.h"
#include "player/db/character.h"
#include "player/db/equipment.h"
#include "player/db/i_db_model.h"
#include "player/db/relic.h"
#include "player/db/rune.h"

namespace QARVO::Model::DB {

// The player's public profile, as other players see it in friend and ranking lists: the party, its
// worn gear, the account level, the battle power and the chapter progress.
class Friend : public IDBModel {
public:
    static constexpr std::string_view ModelName = "Friend";

    std::string AuthOidAccount;
    std::string Nickname;
    // In the party table's order.
    std::vector<std::shared_ptr<Character>> Characters;
    std::vector<std::shared_ptr<Equipment>> EquippedEquipments;
    std::vector<std::shared_ptr<Rune>> EquippedRunes;
    std::vector<std::shared_ptr<Relic>> EquippedRelics;
    int32_t AccountLevel = 0;
    uint64_t BattlePower = 0;
    // The highest stage number cleared in each chapter group; 0 when none.
    int32_t Chapter_1 = 0;
    int32_t Chapter_2 = 0;

    int64_t OidAccount() const;
    // Equal keys, names, levels, power and chapters, and lists that match element by element in id,
    // level and rank or grade (serials and slots aside).
    bool IsSame(const Friend* other) const;

    std::string GetMainKey() const override { return std::to_string(OidAccount()); }
    std::string MainKeyName() const override { return "OidAccount"; }
    std::string GetToString() const override;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("AuthOidAccount", &Friend::AuthOidAccount),
                          Member("Nickname", &Friend::Nickname),
                          Member("Characters", &Friend::Characters),
                          Member("EquippedEquipments", &Friend::EquippedEquipments),
                          Member("EquippedRunes", &Friend::EquippedRunes),
                          Member("EquippedRelics", &Friend::EquippedRelics),
                          Member("AccountLevel", &Friend::AccountLevel),
                          Member("BattlePower", &Friend::BattlePower),
                          Member("Chapter_1", &Friend::Chapter_1),
                          Member("Chapter_2", &Friend::Chapter_2)};
    }
};

}  // namespace QARVO::Model::DB
