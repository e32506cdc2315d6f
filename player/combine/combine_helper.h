#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/collections/insertion_ordered_map.h"
#include "data/keys/key_type.h"
#include "data/static_data/equipment_slot_type.h"
#include "data/vocabulary/grade.h"
#include "player/growth/enhance_helper.h"

namespace QARVO::Model::DB {
class Equipment;
class Rune;
class Relic;
}  // namespace QARVO::Model::DB

// Which owned gear can combine (three pieces of one kind and grade make one of the next grade), kept
// as lookup tables built from the player cache so that lists, badges and checks answer at once.
// The tables answer from their last rebuild: the lobby calls the matching refresh after owned gear
// changes. Before the first rebuild every answer is false. Main thread only.
//
// Lifetime: the tables live for the run; the pieces in the combine-all lists are shared with the
// player cache and stay valid until the next rebuild.
class EnhanceHelper::CombineHelper {
public:
    using PartsKey = KeyType<::EquipmentSlotType, ::Grade>;
    using RelicKey = KeyType<std::string, ::Grade>;
    template <class TKey, class TValue>
    using Table = InsertionOrderedMap<TKey, TValue>;
    template <class TPiece>
    using Pieces = std::vector<std::shared_ptr<TPiece>>;

    // The combine buttons whose notification badge follows the tables.
    enum class Badge { CombinePartsButton, CombineRuneButton };

    static bool CanPartsCombine(::EquipmentSlotType type, ::Grade grade);
    static bool CanRuneCombine(::Grade grade);
    static bool CanRelicCombine(const std::string& commonId, ::Grade grade);
    static bool CanPartsCombineAll();
    static bool CanRuneCombineAll();
    static bool CanRelicCombineAll();

    // Each rebuilds its kind's two tables from the cached pieces; parts and runes then ask the
    // badge tree to refresh their combine button's badge.
    static void RefreshPartsData();
    static void RefreshRuneData();
    static void RefreshRelicData();

    // The badge tree's refresh, set by the lobby; without one no badge is refreshed.
    static void SetBadgeRefresh(std::function<void(Badge)> refresh);
    static bool HasBadgeRefresh() { return static_cast<bool>(badgeRefresh); }

    // Per key, the number of owned pieces (worn and S-rank included); only keys with 3 or more.
    static const Table<PartsKey, int32_t>& PartsCombineCounts() { return canPartsCombine; }
    static const Table<::Grade, int32_t>& RuneCombineCounts() { return canRuneCombine; }
    static const Table<RelicKey, int32_t>& RelicCombineCounts() { return canRellicCombine; }
    // Per key, the unworn pieces that combine-all may take (no S-rank parts or runes), level high to
    // low; only keys with 3 or more.
    static const Table<PartsKey, Pieces<QARVO::Model::DB::Equipment>>& PartsCombineAll() { return canPartsCombineAll; }
    static const Table<::Grade, Pieces<QARVO::Model::DB::Rune>>& RuneCombineAll() { return canRuneCombineAll; }
    static const Table<RelicKey, Pieces<QARVO::Model::DB::Relic>>& RelicCombineAll() { return canRelicCombineAll; }

private:
    static inline Table<PartsKey, int32_t> canPartsCombine;
    static inline Table<::Grade, int32_t> canRuneCombine;
    static inline Table<RelicKey, int32_t> canRellicCombine;
    static inline Table<PartsKey, Pieces<QARVO::Model::DB::Equipment>> canPartsCombineAll;
    static inline Table<::Grade, Pieces<QARVO::Model::DB::Rune>> canRuneCombineAll;
    static inline Table<RelicKey, Pieces<QARVO::Model::DB::Relic>> canRelicCombineAll;
    static inline std::function<void(Badge)> badgeRefresh;
};
