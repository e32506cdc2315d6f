/*
 * Fills a player's loadout by one of two routes. SetEquipment groups loose pieces into fresh maps,
 * while SetMyEquipment borrows the player cache's maps for the characters of the party. Characters
 * must therefore be filled before SetMyEquipment runs.
 */
#include "player/db/user_model.h"

#include "player/db/friend.h"
#include "player/db/worn_gear.h"
#include "player/my_info/my_info.h"

namespace DB = QARVO::Model::DB;

namespace {

template <class TGear>
void GroupByWearer(UserModel::WornByCharacter<TGear>& worn, const std::vector<std::shared_ptr<TGear>>& pieces) {
    // Clearing drops the outer entries only. Without it, pieces would be filed into inner maps
    // that SetMyEquipment took from the cache.
    worn.Clear();
    for (const auto& piece : pieces) {
        if (piece) SetWornPiece(worn, piece);
    }
}

template <class TGear>
void TakeFromCache(UserModel::WornByCharacter<TGear>& worn, const MyInfo::WornByCharacter<TGear>& cache, const std::string& id) {
    // The pointer is stored, not a copy of the map. A character the cache lacks keeps whatever
    // entry it had here.
    if (const auto* inner = cache.Find(id); inner != nullptr && *inner) worn.Set(id, *inner);
}

}  // namespace

UserModel::UserModel(const DB::Friend& profile)
    : AuthOidAccount(profile.AuthOidAccount), NickName(profile.Nickname), Characters(profile.Characters) {}

void UserModel::SetEquipment(const std::vector<std::shared_ptr<DB::Equipment>>& parts, const std::vector<std::shared_ptr<DB::Rune>>& runes,
                             const std::vector<std::shared_ptr<DB::Relic>>& relics) {
    GroupByWearer(EquippedEquipments, parts);
    GroupByWearer(EquippedRunes, runes);
    GroupByWearer(EquippedRelics, relics);
}

void UserModel::SetMyEquipment() {
    for (const auto& character : Characters) {
        if (!character) continue;
        TakeFromCache(EquippedEquipments, MyInfo::EquippedEquipmentSlots(), character->Id);
        TakeFromCache(EquippedRunes, MyInfo::EquippedRuneSlots(), character->Id);
        TakeFromCache(EquippedRelics, MyInfo::EquippedRelicSlots(), character->Id);
    }
}
