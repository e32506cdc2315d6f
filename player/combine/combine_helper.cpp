/*
 * Sorts the cached parts, runes and relics into one count table and one combine-all table per
 * kind, and answers the combine checks by looking into them. Each refresh hands the shared Rebuild
 * a key function and a filter; Rebuild gathers the groups through Count and then stores the ones
 * that are large enough. A piece can therefore count towards the first table and still be missing
 * from the second.
 */
#include "player/combine/combine_helper.h"

#include <algorithm>
#include <optional>

#include "data/static_data/equipment_info.h"
#include "player/my_info/my_info.h"

using CombineHelper = EnhanceHelper::CombineHelper;
using QARVO::Model::DB::Equipment;
using QARVO::Model::DB::Relic;
using QARVO::Model::DB::Rune;

namespace {

constexpr size_t kCombineCount = 3;

template <class TKey, class TPiece>
using Groups = InsertionOrderedMap<TKey, std::vector<std::shared_ptr<TPiece>>>;

// In one pass over the cache, the owned count of every key and the group of the pieces that
// `combineAll` accepts, keys in the order of their first piece.
template <class TKey, class TPiece, class KeyOf, class CombineAll>
void Count(const MyInfo::Table<int64_t, TPiece>& cached, KeyOf keyOf, CombineAll combineAll,
           InsertionOrderedMap<TKey, int32_t>& owned, Groups<TKey, TPiece>& taken) {
    for (const auto& [serial, piece] : cached) {
        if (!piece) continue;
        // A piece without a key is left out of both tables; parts and relics have none when their
        // static info is missing.
        const std::optional<TKey> key = keyOf(*piece);
        if (!key) continue;
        // Counted before the filter runs, so worn and S-rank pieces are included; the increment
        // relies on a new entry starting at zero.
        ++owned.GetOrAdd(*key);
        if (combineAll(*piece)) taken.GetOrAdd(*key).push_back(piece);
    }
}

// The counting table of every cached piece and the combine-all table of the pieces `combineAll`
// accepts, both without the groups below three.
template <class TKey, class TPiece, class KeyOf, class CombineAll>
void Rebuild(const MyInfo::Table<int64_t, TPiece>& cached, KeyOf keyOf, CombineAll combineAll,
             InsertionOrderedMap<TKey, int32_t>& counts, Groups<TKey, TPiece>& lists) {
    // Gathered in locals first, because whether a key is kept is known only after the whole cache
    // has been walked.
    InsertionOrderedMap<TKey, int32_t> owned;
    Groups<TKey, TPiece> taken;
    Count(cached, keyOf, combineAll, owned, taken);
    counts.Clear();
    for (const auto& [key, count] : owned) {
        // The two tables are cut separately: with 5 runes of a grade, 3 of them worn, the count 5
        // is stored here, but the group of 2 is dropped below, so CanRuneCombine is true for a
        // grade that combine-all skips.
        if (count >= static_cast<int32_t>(kCombineCount)) counts.Set(key, count);
    }
    lists.Clear();
    for (auto& [key, group] : taken) {
        if (group.size() < kCombineCount) continue;
        // Stable, so pieces of equal level keep their cache order. Count has already skipped null
        // pieces, which the comparison would dereference.
        std::stable_sort(group.begin(), group.end(), [](const auto& left, const auto& right) { return left->Level > right->Level; });
        lists.Set(key, std::move(group));
    }
}

template <class TKey, class TValue>
bool AnyList(const InsertionOrderedMap<TKey, TValue>& table) {
    // Rebuild stores groups of three or more, so one non-empty list means there is something to
    // combine.
    return std::any_of(table.begin(), table.end(), [](const auto& entry) { return !entry.second.empty(); });
}

// Combine-all never takes worn pieces nor, for parts and runes, S-rank ones.
template <class TPiece>
bool CombineAllTakes(const TPiece& piece) {
    const auto* info = piece.Info();
    // The null test has to come before the rank test, which reads through `info`; a piece without
    // static info is refused.
    return piece.IsEmpty() && info != nullptr && !info->Is_SRankItem();
}

}  // namespace

bool CombineHelper::CanPartsCombine(::EquipmentSlotType type, ::Grade grade) { return canPartsCombine.Contains({type, grade}); }

bool CombineHelper::CanRuneCombine(::Grade grade) { return canRuneCombine.Contains(grade); }

bool CombineHelper::CanRelicCombine(const std::string& commonId, ::Grade grade) { return canRellicCombine.Contains({commonId, grade}); }

bool CombineHelper::CanPartsCombineAll() { return AnyList(canPartsCombineAll); }

bool CombineHelper::CanRuneCombineAll() { return AnyList(canRuneCombineAll); }

bool CombineHelper::CanRelicCombineAll() { return AnyList(canRelicCombineAll); }

void CombineHelper::RefreshPartsData() {
    const auto keyOf = [](const Equipment& piece) -> std::optional<PartsKey> {
        const auto* info = piece.Info();
        if (info == nullptr) return std::nullopt;
        return PartsKey{info->SlotType(), piece.Grade()};
    };
    Rebuild(MyInfo::Equipments(), keyOf, CombineAllTakes<Equipment>, canPartsCombine, canPartsCombineAll);
    // Called after the tables are replaced, so a callback that asks the checks gets the new
    // answers.
    if (badgeRefresh) badgeRefresh(Badge::CombinePartsButton);
}

void CombineHelper::RefreshRuneData() {
    // The key needs no static info, so a rune without it still counts, while CombineAllTakes keeps
    // it out of the combine-all list.
    const auto keyOf = [](const Rune& piece) -> std::optional<::Grade> { return piece.Grade(); };
    Rebuild(MyInfo::Runes(), keyOf, CombineAllTakes<Rune>, canRuneCombine, canRuneCombineAll);
    if (badgeRefresh) badgeRefresh(Badge::CombineRuneButton);
}

void CombineHelper::RefreshRelicData() {
    const auto keyOf = [](const Relic& piece) -> std::optional<RelicKey> {
        const auto* info = piece.Info();
        if (info == nullptr) return std::nullopt;
        return RelicKey{info->CommonId, piece.Grade()};
    };
    // Every relic counts as S-rank, so combine-all takes any unworn relic.
    Rebuild(MyInfo::Relics(), keyOf, [](const Relic& piece) { return piece.IsEmpty(); }, canRellicCombine, canRelicCombineAll);
}

// Replaces the earlier callback without calling the new one; an empty function turns badge
// refreshes off.
void CombineHelper::SetBadgeRefresh(std::function<void(Badge)> refresh) { badgeRefresh = std::move(refresh); }
