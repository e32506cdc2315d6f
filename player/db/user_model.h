#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/collections/insertion_ordered_map.h"
#include "player/db/character.h"
#include "player/db/equipment.h"
#include "player/db/relic.h"
#include "player/db/rune.h"

namespace QARVO::Model::DB {
class Friend;
}

// A player's loadout as friend and ranking lists show it: the party and, per character id, the
// pieces that character wears by serial.
//
// Lifetime: the inner maps of the player's own view are the player cache's, so they show the cache
// as it is now.
class UserModel {
public:
    template <class TGear>
    using WornMap = std::shared_ptr<InsertionOrderedMap<int64_t, std::shared_ptr<TGear>>>;
    template <class TGear>
    using WornByCharacter = InsertionOrderedMap<std::string, WornMap<TGear>>;

    std::string AuthOidAccount;
    std::string NickName;
    std::vector<std::shared_ptr<QARVO::Model::DB::Character>> Characters;
    WornByCharacter<QARVO::Model::DB::Equipment> EquippedEquipments;
    WornByCharacter<QARVO::Model::DB::Rune> EquippedRunes;
    WornByCharacter<QARVO::Model::DB::Relic> EquippedRelics;

    UserModel() = default;
    // The profile's key, nickname and party; the worn-item maps start empty.
    explicit UserModel(const QARVO::Model::DB::Friend& profile);

    // Replaces the three maps by the given pieces grouped by their wearer's id.
    void SetEquipment(const std::vector<std::shared_ptr<QARVO::Model::DB::Equipment>>& parts,
                      const std::vector<std::shared_ptr<QARVO::Model::DB::Rune>>& runes,
                      const std::vector<std::shared_ptr<QARVO::Model::DB::Relic>>& relics);
    // For the player's own view: each party member's worn maps from the player cache, when it has them.
    void SetMyEquipment();
};
