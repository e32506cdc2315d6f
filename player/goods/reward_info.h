#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "data/json/json_member.h"
#include "data/static_data/item_model.h"
#include "data/static_data/money_model.h"
#include "player/goods/consume_model.h"

namespace QARVO::Model::DB {
class GearItem;
class Equipment;
class Rune;
class Relic;
}  // namespace QARVO::Model::DB

namespace QARVO::StaticData {

// The one bundle of goods the game hands around: account exp, money, consumables and items. Fixed
// rewards hold one, the reward services grant one, a battle collects its drops into one and the
// reward popups show one. Every merge changes this bundle and returns it, so merges chain; entries
// keep the order of their first arrival. A list that no merge has written to is absent, and every
// reader takes an absent list as empty. Main thread only.
class RewardInfo {
public:
    int32_t AccountExp = 0;
    std::optional<std::vector<MoneyModel>> Monies;
    std::optional<std::vector<ConsumeModel>> Consumes;
    std::optional<std::vector<std::shared_ptr<ItemModel>>> Items;

    // Summed into the first entry of the kind; a zero amount adds nothing (the list is made all the
    // same).
    RewardInfo& Merge(const MoneyModel& money);
    // With isRewardMerge false the entry is appended as it is, zero amounts and repeated kinds too.
    RewardInfo& Merge(const MoneyModel& money, bool isRewardMerge);
    RewardInfo& MergeMoney(MoneyType type, int32_t value);
    RewardInfo& MergeExp(int32_t exp);
    // Summed into the first entry of the id; a count of 0 still makes an entry.
    RewardInfo& Merge(const ConsumeModel& consume);
    RewardInfo& MergeItem(const std::string& id, int32_t count, int32_t level, ::Grade grade, int32_t amp, int64_t serial);
    // The model's fields are merged; the object itself is not stored.
    RewardInfo& Merge(const ItemModel& item);
    RewardInfo& Merge(const std::vector<std::shared_ptr<ItemModel>>& items);
    // One owned piece of gear as an item entry (count 1); gear never stacks, so each appends. The
    // list forms make the item list even when they are given no piece.
    RewardInfo& Merge(const Model::DB::Equipment& piece);
    RewardInfo& Merge(const Model::DB::Rune& piece);
    RewardInfo& Merge(const Model::DB::Relic& piece);
    RewardInfo& Merge(const std::vector<std::shared_ptr<Model::DB::Equipment>>& pieces);
    RewardInfo& Merge(const std::vector<std::shared_ptr<Model::DB::Rune>>& pieces);
    RewardInfo& Merge(const std::vector<std::shared_ptr<Model::DB::Relic>>& pieces);
    // Adds a whole bundle; nullptr changes nothing. With isRewardMerge true money is summed per kind
    // and consumables per id, the form rewards are granted and shown in; with false every source
    // entry stays apart. Items follow the item rule either way.
    RewardInfo& Merge(const RewardInfo* info, bool isRewardMerge);
    RewardInfo& Merge(const RewardInfo& info, bool isRewardMerge) { return Merge(&info, isRewardMerge); }

    // No exp and no entries; a negative exp counts as something.
    bool IsEmpty() const;
    // nullptr when empty, else this bundle.
    const RewardInfo* CheckEmpty() const { return IsEmpty() ? nullptr : this; }
    // Money, item and consumable entries; the exp does not count.
    int32_t Count() const;

    // "RewardInfo =>[AccountExp:5][Gold:100] [mat_sc_Weapon:3] ", for debugging.
    std::string ToString() const;
    // The reward part of a user-log line: "Reward." and the log texts of the entries worth logging,
    // or the empty text when none is.
    std::string ToUserLog() const;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("AccountExp", &RewardInfo::AccountExp), Member("Monies", &RewardInfo::Monies),
                          Member("Consumes", &RewardInfo::Consumes), Member("Items", &RewardInfo::Items)};
    }

private:
    RewardInfo& MergePiece(const Model::DB::GearItem& piece);
    template <class TPiece>
    RewardInfo& MergePieces(const std::vector<std::shared_ptr<TPiece>>& pieces);
    std::vector<MoneyModel>& MoneyList();
    std::vector<ConsumeModel>& ConsumeList();
    std::vector<std::shared_ptr<ItemModel>>& ItemList();
};

}  // namespace QARVO::StaticData
