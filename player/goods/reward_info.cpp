/*
 * Collects goods into one bundle by passing each kind to its list helper and returning the bundle
 * itself. The private list getters create a list on first write, while the readers test for an
 * absent one. Merging a whole bundle reuses the single merges, with isRewardMerge choosing between
 * summing and appending for money and consumables.
 */
#include "player/goods/reward_info.h"

#include "foundation/math/wrapping_sum.h"
#include "player/db/equipment.h"
#include "player/db/relic.h"
#include "player/db/rune.h"
#include "player/goods/consume_model_helper.h"
#include "player/goods/item_model_helper.h"
#include "player/goods/money_model_helper.h"

namespace QARVO::StaticData {

RewardInfo& RewardInfo::Merge(const MoneyModel& money) {
    MoneyModelHelper::Merge(MoneyList(), money);
    return *this;
}

RewardInfo& RewardInfo::Merge(const MoneyModel& money, bool isRewardMerge) {
    // With Gold 100 present, adding Gold 50 gives 150 when true and entries of 100 and 50 when
    // false.
    if (isRewardMerge) return Merge(money);
    MoneyList().push_back(money);
    return *this;
}

RewardInfo& RewardInfo::MergeMoney(MoneyType type, int32_t value) { return Merge(MoneyModel(type, value)); }

RewardInfo& RewardInfo::MergeExp(int32_t exp) {
    AccountExp = WrappingSum(AccountExp, exp);
    return *this;
}

RewardInfo& RewardInfo::Merge(const ConsumeModel& consume) {
    ConsumeModelHelper::Merge(ConsumeList(), consume);
    return *this;
}

RewardInfo& RewardInfo::MergeItem(const std::string& id, int32_t count, int32_t level, ::Grade grade, int32_t amp,
                                  int64_t serial) {
    ItemModelHelper::Merge(ItemList(), id, count, level, grade, amp, serial);
    return *this;
}

RewardInfo& RewardInfo::Merge(const ItemModel& item) {
    ItemModelHelper::Merge(ItemList(), item);
    return *this;
}

RewardInfo& RewardInfo::Merge(const std::vector<std::shared_ptr<ItemModel>>& items) {
    // An empty list leaves Items absent, unlike the gear list overloads, which create it.
    if (!items.empty()) ItemModelHelper::Merge(ItemList(), items);
    return *this;
}

RewardInfo& RewardInfo::Merge(const Model::DB::Equipment& piece) { return MergePiece(piece); }
RewardInfo& RewardInfo::Merge(const Model::DB::Rune& piece) { return MergePiece(piece); }
RewardInfo& RewardInfo::Merge(const Model::DB::Relic& piece) { return MergePiece(piece); }

RewardInfo& RewardInfo::Merge(const std::vector<std::shared_ptr<Model::DB::Equipment>>& pieces) { return MergePieces(pieces); }
RewardInfo& RewardInfo::Merge(const std::vector<std::shared_ptr<Model::DB::Rune>>& pieces) { return MergePieces(pieces); }
RewardInfo& RewardInfo::Merge(const std::vector<std::shared_ptr<Model::DB::Relic>>& pieces) { return MergePieces(pieces); }

// The serial travels with the entry, so a reader can tell which owned piece it stands for.
RewardInfo& RewardInfo::MergePiece(const Model::DB::GearItem& piece) {
    return MergeItem(piece.Id, 1, piece.Level, piece.Grade(), piece.Amp, piece.Serial);
}

// This template can be defined here because its callers are the three gear list overloads above.
template <class TPiece>
RewardInfo& RewardInfo::MergePieces(const std::vector<std::shared_ptr<TPiece>>& pieces) {
    // Called for its effect alone: it makes the list present before the loop, which may add
    // nothing.
    ItemList();
    for (const auto& piece : pieces) {
        if (piece) MergePiece(*piece);
    }
    return *this;
}

RewardInfo& RewardInfo::Merge(const RewardInfo* info, bool isRewardMerge) {
    if (info == nullptr) return *this;
    // Merging a bundle into itself reads a copy, so it doubles instead of chasing its own appends.
    if (info == this) {
        // The copy has its own lists but shares the item objects. That still doubles correctly
        // because the item helper reads all fields before it changes a count: exp 5 becomes 10 and
        // a stack of 3 becomes 6.
        const RewardInfo source = *info;
        return Merge(&source, isRewardMerge);
    }
    MergeExp(info->AccountExp);
    // A source list that is present but empty adds nothing and leaves an absent list here absent.
    if (info->Monies) {
        for (const MoneyModel& money : *info->Monies) Merge(money, isRewardMerge);
    }
    // No flag is passed, so stackable items are summed even when money and consumables stay apart.
    if (info->Items) Merge(*info->Items);
    if (info->Consumes) {
        for (const ConsumeModel& consume : *info->Consumes) {
            if (isRewardMerge) {
                Merge(consume);
            } else {
                ConsumeList().push_back(consume);
            }
        }
    }
    return *this;
}

bool RewardInfo::IsEmpty() const {
    // Entries are counted, not their amounts: a consumable with count 0 or a null item pointer
    // makes the bundle non-empty.
    return AccountExp == 0 && (!Monies || Monies->empty()) && (!Items || Items->empty()) && (!Consumes || Consumes->empty());
}

int32_t RewardInfo::Count() const {
    const size_t count = (Monies ? Monies->size() : 0) + (Items ? Items->size() : 0) + (Consumes ? Consumes->size() : 0);
    return static_cast<int32_t>(count);
}

std::string RewardInfo::ToString() const {
    std::string text = "RewardInfo =>";
    // Only positive exp is printed, so a bundle with negative exp looks as if it had none.
    if (AccountExp > 0) text += "[AccountExp:" + std::to_string(AccountExp) + "]";
    // The loop runs over a copy of the list, or over an empty one when the list is absent.
    for (const MoneyModel& money : Monies.value_or(std::vector<MoneyModel>{})) text += money.ToString() + " ";
    for (const ConsumeModel& consume : Consumes.value_or(std::vector<ConsumeModel>{})) text += consume.ToString() + " ";
    if (Items) {
        for (const auto& item : *Items) text += (item ? item->ToString() : std::string()) + " ";
    }
    return text;
}

std::string RewardInfo::ToUserLog() const {
    std::string logged;
    for (const MoneyModel& money : Monies.value_or(std::vector<MoneyModel>{})) logged += money.ToUserLog();
    for (const ConsumeModel& consume : Consumes.value_or(std::vector<ConsumeModel>{})) logged += consume.ToUserLog();
    if (Items) {
        for (const auto& item : *Items) {
            if (item) logged += item->ToUserLog();
        }
    }
    // Exp is not part of this text, so a bundle that holds nothing else logs as empty.
    return logged.empty() ? std::string() : "Reward." + logged;
}

// Meant for writers: calling this turns an absent list into a present, empty one. The reference
// stays valid only while the optional keeps its list.
std::vector<MoneyModel>& RewardInfo::MoneyList() {
    if (!Monies) Monies.emplace();
    return *Monies;
}

std::vector<ConsumeModel>& RewardInfo::ConsumeList() {
    if (!Consumes) Consumes.emplace();
    return *Consumes;
}

std::vector<std::shared_ptr<ItemModel>>& RewardInfo::ItemList() {
    if (!Items) Items.emplace();
    return *Items;
}

}  // namespace QARVO::StaticData
