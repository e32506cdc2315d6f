/*
 * Builds reward bundles and carries them into the player's cache and the request's batch. The
 * RewardRewardInfo overloads gather bundles, merge them into one and pass it to GiveReward, which
 * applies exp, gear, consumables and money in that order. A box consumable leads from
 * GiveConsumeModels back into RewardRewardInfo, so boxes inside boxes are granted by recursion,
 * before the outer bundle's money. GiveReward edits the bundle it is given, and the same object
 * then goes back to the caller as the record of what was granted. Nothing here commits the batch,
 * although the cache is already changed on return.
 */
#include "services/internal/reward_service.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "cloud/tabulon_manager.h"
#include "data/client_constants.h"
#include "data/static_data/season_pass_tables.h"
#include "data/store/static_info.h"
#include "data/vocabulary/item_type_helper.h"
#include "foundation/time/server_time.h"
#include "platform/core/enum_reflection.h"
#include "player/db/equipment.h"
#include "player/db/issue_serial.h"
#include "player/db/relic.h"
#include "player/db/rune.h"
#include "player/drops/reward_info_drop_rolls.h"
#include "player/helpers/money_type_helper.h"
#include "player/monthly_pass/monthly_fee_helper.h"
#include "player/my_info/my_info.h"
#include "player/substat/sub_stat_helper.h"
#include "services/internal/progress_key.h"
#include "services/internal/reward_draws.h"

namespace QARVO::Server::InternalService {

namespace {

using StaticData::RewardInfo;
using Bundle = RewardService::Bundle;

// A design row can name a money with or without this prefix; SimulateRandomReward strips it before
// parsing the rest as a MoneyType.
constexpr std::string_view kMoneyPrefix = "MoneyType_";

// A count drawn from [low, high) when that span holds more than one value, else `low`.
int32_t DrawCount(platform::Random& random, int32_t low, int32_t high) { return high > low ? random.Next(low, high) : low; }

// GiveReward writes to the bundle it applies, while design rows are const, so a grant starts from
// a new bundle filled from the row.
Bundle CopyOf(const RewardInfo* source) {
    auto copy = std::make_shared<RewardInfo>();
    copy->Merge(source, true);
    return copy;
}

Bundle MergeAll(const std::vector<Bundle>& bundles, bool isRewardMerge) {
    return RewardInfoDropRolls::Merge(bundles, isRewardMerge);
}

// The first character box a player buys gives a soul stone in place of its first consumable.
void ApplyFirstCharacterBox(RewardInfo& bundle) {
    const auto* opened = MyInfo::Progresses().Find(std::string(ProgressKey::Open_Character_Box));
    // Only a cached counter with a non-zero Value marks an earlier opening; a missing counter and
    // one at 0 both count as the first purchase. The counter is read and not raised here.
    if (opened != nullptr && *opened && (*opened)->Value != 0) return;
    if (!bundle.Consumes) bundle.Consumes.emplace();
    auto& consumes = *bundle.Consumes;
    // A bundle without a consumable only gains the stone.
    if (!consumes.empty()) consumes.erase(consumes.begin());
    // The stone goes to the end of the list, so consumables [A, B] become [B, stone].
    consumes.emplace_back(RewardService::kFirstCharacterBoxSoulStone, 1);
}

// Creates entry.Count separate pieces, each with its own serial, and puts them in the cache and in
// `issued` for one list write. `counter` refers to the player's stored serial counter and is
// raised before use: at 10, three pieces get 11, 12 and 13, and the counter ends at 13.
template <class TGear>
void IssueGear(const ItemModel& entry, int64_t& counter, MyInfo::Table<int64_t, TGear>& cache,
               TabulonCRUD::Models<TGear>& issued, LogAndProgress& logAndProgress, platform::Random& random) {
    // Grades below 1 are raised to 1, so a bundle entry without a grade still issues a piece of
    // grade 1.
    const auto grade = static_cast<uint8_t>(std::max<int32_t>(static_cast<int32_t>(entry.Grade), 1));
    for (int32_t index = 0; index < entry.Count; ++index) {
        auto piece = std::make_shared<TGear>(entry.Id);
        piece->Serial = ++counter;
        piece->Level = entry.Level;
        piece->GradeNo = grade;
        // Resolved at compile time, so the sub stat call is built only for runes. It draws from
        // the same generator as the other rules, so its place in the order affects a seeded
        // outcome.
        if constexpr (std::is_same_v<TGear, Model::DB::Rune>) {
            if (piece->Info() != nullptr && piece->Info()->ItemType() == ItemType::Rune) SubStatHelper::SetSubStatIds(*piece, random);
        }
        cache.Set(piece->Serial, piece);
        issued.push_back(piece);
        logAndProgress.AddChangeProgress(ProgressKey::GainItemKeys(entry.Id), 1);
    }
}

// The two marker values are excluded by the strict comparisons. CharacterPiece is admitted by
// name, whatever its number.
bool IsGivenMoney(MoneyType type) {
    const auto value = static_cast<int32_t>(type);
    return (value > static_cast<int32_t>(MoneyType::FreeMoney_Start) && value < static_cast<int32_t>(MoneyType::PaidMoney_End)) ||
           type == MoneyType::CharacterPiece;
}

}  // namespace

// The design goods and the draws are collected per round and granted once at the end. With `count`
// 3 and a random box of Count 2, the box is drawn six times, besides three draws of
// `randomRewardInfo`. Within a round the boxes are drawn first, so changing the order changes what
// a given seed yields.
Bundle RewardService::RewardRewardInfo(TabulonBatch& batch, const ServerTime& clock, const StaticData::FixedRewardInfo* fixedReward,
                                       const StaticData::RandomRewardInfo* randomRewardInfo, int32_t count, ReasonType reason,
                                       LogAndProgress& logAndProgress, bool isRewardMerge, ShopSubCategoryType shopSubCategory) {
    const Bundle fixed = CopyOf(fixedReward != nullptr ? &fixedReward->RewardInfo : nullptr);
    const auto& randomRewards = StaticInfo::Instance().RandomRewardInfo;
    std::vector<Bundle> bundles;
    for (int32_t round = 0; round < count; ++round) {
        if (!fixed->IsEmpty()) bundles.push_back(fixed);
        if (fixedReward != nullptr && fixedReward->RandomBoxes) {
            for (const auto& box : *fixedReward->RandomBoxes) {
                // An unknown key gives a null row; SimulateRandomReward then returns null and the
                // draw adds nothing.
                const auto* row = randomRewards ? (*randomRewards)[box.Key] : nullptr;
                for (int32_t draw = 0; draw < box.Count; ++draw) {
                    const Bundle drawn = SimulateRandomReward(row, box.Level, 1, isRewardMerge);
                    if (drawn && !drawn->IsEmpty()) bundles.push_back(drawn);
                }
            }
        }
        const Bundle drawn = SimulateRandomReward(randomRewardInfo, 1, 1, isRewardMerge);
        if (drawn && !drawn->IsEmpty()) bundles.push_back(drawn);
    }
    Bundle bundle = MergeAll(bundles, isRewardMerge);
    // The swap runs after the merge, so it happens once however large `count` is, and before
    // GiveReward, so the stone is what the player receives and sees.
    if (shopSubCategory == ShopSubCategoryType::CharacterBox) {
        // The merge can give null when no bundle was collected; the stone still needs a bundle to
        // sit in.
        if (!bundle) bundle = std::make_shared<RewardInfo>();
        ApplyFirstCharacterBox(*bundle);
    }
    GiveReward(batch, clock, bundle, reason, logAndProgress);
    return bundle;
}

Bundle RewardService::RewardRewardInfo(TabulonBatch& batch, const ServerTime& clock, const StaticData::RewardInfo* rewardInfo,
                                       int32_t count, ReasonType reason, LogAndProgress& logAndProgress) {
    const Bundle copy = CopyOf(rewardInfo);
    std::vector<Bundle> bundles;
    // An empty or zero-count reward leaves the list empty, and GiveReward accepts the null or
    // empty bundle that may come of it.
    if (!copy->IsEmpty()) {
        for (int32_t round = 0; round < count; ++round) bundles.push_back(copy);
    }
    Bundle bundle = MergeAll(bundles, true);
    GiveReward(batch, clock, bundle, reason, logAndProgress);
    return bundle;
}

Bundle RewardService::RewardShopProduct(TabulonBatch& batch, const ServerTime& clock, const StaticData::ProductInfo& productInfo,
                                        int32_t count, ReasonType reason, LogAndProgress& logAndProgress, bool isRewardMerge) {
    // No separate random reward is passed, so draws come only from the fixed reward's own boxes.
    // The sub category goes along because it decides on the first character-box swap.
    return RewardRewardInfo(batch, clock, productInfo.FixedRewardInfo, nullptr, count, reason, logAndProgress, isRewardMerge,
                            productInfo.SubCategoryType);
}

Bundle RewardService::SimulateRandomReward(const StaticData::RandomRewardInfo* info, int32_t level, int32_t count, bool isRewardMerge) {
    // Uses the thread's current generator, so a RewardDraws::Scope around the call governs these
    // draws too.
    return SimulateRandomReward(RewardDraws::Current(), info, level, count, isRewardMerge);
}

// Each draw picks a row and adds it by the kind of its item id; kinds without a case add nothing.
// With a table given the result is not null but can be empty, when no draw yielded goods, so
// callers test for both.
Bundle RewardService::SimulateRandomReward(platform::Random& random, const StaticData::RandomRewardInfo* info, int32_t level,
                                           int32_t count, bool isRewardMerge) {
    if (info == nullptr) return nullptr;
    auto bundle = std::make_shared<RewardInfo>();
    for (int32_t draw = 0; draw < count; ++draw) {
        const auto* row = SimulateRandomItem(random, info->Key());
        if (row == nullptr) continue;
        switch (ItemTypeHelper::GetItemType(row->ItemId)) {
            case ItemType::Parts:
            case ItemType::Rune:
            // Gear takes its level from the caller and its grade from the row; the row's Count is
            // not used here.
            case ItemType::Relic: bundle->Merge(*GetItemModel(*row, level)); break;
            case ItemType::Material: {
                // The upper bound is exclusive: Count 2 and MaxCount 5 give 2, 3 or 4. With both
                // at 3 the count is 3 and the generator does not advance.
                const ConsumeModel consume(row->ItemId, row->MaxCount > 1 ? DrawCount(random, row->Count, row->MaxCount) : row->Count);
                if (isRewardMerge) {
                    bundle->Merge(consume);
                } else {
                    // Without merging, repeated draws of one material stay separate entries in
                    // draw order, so a caller can show them one by one.
                    if (!bundle->Consumes) bundle->Consumes.emplace();
                    bundle->Consumes->push_back(consume);
                }
                break;
            }
            // Money has no item id range of its own, so it arrives here as a name:
            // "MoneyType_Gold" is cut to "Gold" and parsed. A name that is no MoneyType adds
            // nothing.
            case ItemType::Undefined: {
                std::string_view name = row->ItemId;
                if (name.starts_with(kMoneyPrefix)) name.remove_prefix(kMoneyPrefix.size());
                if (const auto type = platform::EnumParse<MoneyType>(std::string(name))) {
                    bundle->Merge(MoneyModel(*type, DrawCount(random, row->Count, row->MaxCount)), false);
                }
                break;
            }
            default: break;
        }
    }
    return bundle;
}

const StaticData::RandomItemSetInfo* RewardService::SimulateRandomItem(const std::string& randomItemSetid) {
    return SimulateRandomItem(RewardDraws::Current(), randomItemSetid);
}

// Weights need not add up to 1, because the drawn point is scaled by their total. With weights 1
// and 3 the total is 4: a draw of 0.2 gives point 0.8 and the first row, a draw of 0.25 gives
// point 1.0 and the second.
const StaticData::RandomItemSetInfo* RewardService::SimulateRandomItem(platform::Random& random, const std::string& randomItemSetid) {
    const auto* rows = StaticInfo::Instance().RandomItemSetInfos().Find(randomItemSetid);
    if (rows == nullptr || rows->empty()) return nullptr;
    double total = 0;
    for (const auto* row : *rows) total += row->Probability;
    // Nothing can be drawn from a set without weight; the design-data check refuses such a set.
    if (!(total > 0) || !std::isfinite(total)) return nullptr;
    const double point = total * random.NextDouble();
    double running = 0;
    for (const auto* row : *rows) {
        running += row->Probability;
        // The strict comparison keeps a leading row of weight 0 from being picked when the point
        // is exactly 0.
        if (point < running) return row;
    }
    // Reached only if the point is not below the final running sum, as rounding at the top of the
    // range could cause; the caller then treats the draw as empty.
    return nullptr;
}

std::shared_ptr<ItemModel> RewardService::GetItemModel(const StaticData::RandomItemSetInfo& info, int32_t level) {
    return std::make_shared<ItemModel>(info.ItemId, 1, level, info.Grade, 0, -1);
}

ConsumeModel RewardService::GetConsumeModel(const StaticData::RandomItemSetInfo& info, int32_t count) {
    return ConsumeModel(info.ItemId, count);
}

// The steps share one bundle and their order matters. Consumables come before money, and what the
// boxes held is kept aside in `opened` until the end. A money type that fits neither branch stays
// in the bundle but changes no record.
void RewardService::GiveReward(TabulonBatch& batch, const ServerTime& clock, const Bundle& rewardInfo, ReasonType reason,
                               LogAndProgress& logAndProgress) {
    if (!rewardInfo || rewardInfo->IsEmpty()) return;
    auto& tabulon = TabulonManager::Instance();
    // Exp is only added here; turning it into levels is the work of RewardAccountLevelUp.
    if (rewardInfo->AccountExp > 0 && MyInfo::Account()) {
        // The stored exp is a 32-bit number; a sum beyond it stops at its top.
        const int64_t exp = int64_t{MyInfo::Account()->Exp} + rewardInfo->AccountExp;
        MyInfo::Account()->Exp = static_cast<int32_t>(std::min<int64_t>(exp, INT32_MAX));
        tabulon.AddSetBatchAccount(&batch, MyInfo::Account());
    }
    if (rewardInfo->Items) GiveItemModels(batch, *rewardInfo, logAndProgress);
    Bundle opened;
    if (rewardInfo->Consumes) opened = GiveConsumeModels(batch, clock, *rewardInfo, reason, logAndProgress);
    if (rewardInfo->Monies) {
        for (const auto& money : *rewardInfo->Monies) {
            if (IsGivenMoney(money.Type)) {
                if (const auto record = GiveMoney(money, logAndProgress)) tabulon.AddSetBatch(&batch, record);
            } else if (money.Type == MoneyType::SeasonPoint) {
                if (const auto record = GiveSeasonPassPoint(money, clock)) tabulon.AddSetBatch(&batch, record);
            }
        }
    }
    // Box contents were already granted by their own GiveReward call. Merging them before the
    // money loop would pay their money a second time, so they join last, for display.
    if (opened) rewardInfo->Merge(opened.get(), true);
}

// Issues the bundle's gear by id range and queues one list write per kind that got pieces. Entries
// that are null, fail the id check or have no positive count are skipped and keep their serial.
void RewardService::GiveItemModels(TabulonBatch& batch, StaticData::RewardInfo& rewardInfo, LogAndProgress& logAndProgress) {
    if (!MyInfo::IssueSerial()) MyInfo::IssueSerial() = std::make_shared<Model::DB::IssueSerial>(MyInfo::OidAccount());
    // A copy by value, since the counters are raised in place through `serials`; the comparison at
    // the end needs the old numbers to tell whether the counters must be written.
    const Model::DB::IssueSerial before = *MyInfo::IssueSerial();
    auto& serials = *MyInfo::IssueSerial();
    platform::Random& random = RewardDraws::Current();
    TabulonCRUD::Models<Model::DB::Equipment> parts;
    TabulonCRUD::Models<Model::DB::Rune> runes;
    TabulonCRUD::Models<Model::DB::Relic> relics;
    for (const auto& entry : *rewardInfo.Items) {
        if (!entry || !ItemTypeHelper::CheckVerify(entry->Id) || entry->Count <= 0) continue;
        if (ItemTypeHelper::IsInRange(ItemDbType::Equipment, entry->Id)) {
            IssueGear(*entry, serials.Equipment, MyInfo::Equipments(), parts, logAndProgress, random);
            // The entry shows a single serial, that of the last piece issued: for pieces 11 to 13
            // it is 13.
            entry->SetSerial(serials.Equipment);
        } else if (ItemTypeHelper::IsInRange(ItemDbType::Rune, entry->Id)) {
            IssueGear(*entry, serials.Rune, MyInfo::Runes(), runes, logAndProgress, random);
            entry->SetSerial(serials.Rune);
        } else if (ItemTypeHelper::IsInRange(ItemDbType::Relic, entry->Id)) {
            IssueGear(*entry, serials.Relic, MyInfo::Relics(), relics, logAndProgress, random);
            entry->SetSerial(serials.Relic);
        }
    }
    auto& tabulon = TabulonManager::Instance();
    if (!parts.empty()) tabulon.AddSetListBatch(&batch, &parts);
    if (!runes.empty()) tabulon.AddSetListBatch(&batch, &runes);
    if (!relics.empty()) tabulon.AddSetListBatch(&batch, &relics);
    // The raised counters go into the same batch as the gear; if they were left out, later gear
    // could be issued under serials already in use.
    if (!serials.Equals(before)) tabulon.AddSetBatch(&batch, MyInfo::IssueSerial());
}

// Splits the consumables into boxes, which are opened at once, and the rest, which are added to
// the cached counts. Returns the merged contents of the boxes, already granted, or null when no
// box gave anything.
Bundle RewardService::GiveConsumeModels(TabulonBatch& batch, const ServerTime& clock, StaticData::RewardInfo& rewardInfo,
                                        ReasonType reason, LogAndProgress& logAndProgress) {
    const auto& boxes = StaticInfo::Instance().BoxInfo;
    // The entries as this step found them: opening a box must not walk what the box adds.
    const std::vector<ConsumeModel> entries = *rewardInfo.Consumes;
    std::vector<ConsumeModel> kept;
    std::vector<Bundle> contents;
    TabulonCRUD::Models<Model::DB::Consume> changed;
    for (const auto& entry : entries) {
        const auto* box = boxes ? (*boxes)[entry.Id] : nullptr;
        if (box != nullptr) {
            // Opens the whole stack with one call, entry.Count rounds. Passing Undefined as the
            // sub category keeps a box inside a reward from triggering the first character-box
            // swap.
            const Bundle content = RewardRewardInfo(batch, clock, box->FixedRewardInfo, box->RandomRewardInfo, entry.Count, reason,
                                                    logAndProgress, true, ShopSubCategoryType::Undefined);
            if (content) contents.push_back(content);
            continue;
        }
        kept.push_back(entry);
        std::shared_ptr<Model::DB::Consume> consume;
        if (const auto cached = MyInfo::Consumes().Get(entry.Id)) {
            // A new record replaces the cached one instead of changing it, so holders of the old
            // record keep the old count. The cache is updated within the loop, so a repeated id
            // adds up: from 5, entries of 2 and 3 give 7 and then 10.
            consume = std::make_shared<Model::DB::Consume>(cached->Id, cached->Count + entry.Count);
        } else {
            consume = std::make_shared<Model::DB::Consume>(entry.Id, entry.Count);
        }
        MyInfo::Consumes().Set(entry.Id, consume);
        changed.push_back(consume);
    }
    // Boxes are gone from the list from here on, which keeps them out of what the player is shown.
    rewardInfo.Consumes = std::move(kept);
    if (!changed.empty()) TabulonManager::Instance().AddSetListBatch(&batch, &changed);
    if (contents.empty()) return nullptr;
    auto opened = std::make_shared<RewardInfo>();
    for (const auto& content : contents) opened->Merge(content.get(), true);
    return opened;
}

// The record is found under the type GetFreeMoneyType returns, while the clamp, the Gold factor
// and the paid flag go by the bundle's own type. The cached record is changed in place.
std::shared_ptr<Model::DB::Money> RewardService::GiveMoney(const MoneyModel& moneyModel, LogAndProgress& logAndProgress) {
    const MoneyType freeType = MoneyTypeHelper::GetFreeMoneyType(moneyModel.Type);
    auto record = MyInfo::Monies().Get(freeType);
    if (!record) {
        record = std::make_shared<Model::DB::Money>(freeType, 0, 0);
        MyInfo::Monies().Set(freeType, record);
    }
    int64_t change = ClientConstant::ClampMoney(moneyModel.Type, record->Value(), moneyModel.Value);
    if (moneyModel.Type == MoneyType::Gold) {
        // The cast drops the fraction: a change of 15 at a factor of 1.5 gives 22.5 and counts as
        // 22.
        change = static_cast<int64_t>(static_cast<float>(change) * MonthlyFeeHelper::GetIncomeGold());
    }
    // Tested after the clamp and the factor, so an amount that either of them reduced to 0 is not
    // written.
    if (change == 0) return nullptr;
    const bool paid = moneyModel.Type == MoneyType::Stamina || moneyModel.Type == MoneyType::Jewel_Paid;
    record->Add(change, &logAndProgress, paid);
    return record;
}

std::shared_ptr<Model::DB::SeasonPass> RewardService::GiveSeasonPassPoint(const MoneyModel& moneyModel, const ServerTime& clock) {
    const auto* season = StaticData::SeasonPassInfo::GetCurrentSeasonPass(clock);
    if (season == nullptr) return nullptr;
    const int32_t id = season->Id;
    const auto cached = MyInfo::SeasonPasses().Get(id);
    // Works on a copy or a fresh record, which then replaces the cached one.
    auto record = cached ? std::make_shared<Model::DB::SeasonPass>(*cached) : std::make_shared<Model::DB::SeasonPass>(id);
    const int64_t cap = season->GetPassPoint(season->GetMaxLevel());
    // Points stop at what the highest level needs: with a cap of 1000, 980 plus 50 is stored as
    // 1000. The record is returned for writing even if it was already at the cap.
    record->PassPoint = std::min(record->PassPoint + moneyModel.Value, cap);
    MyInfo::SeasonPasses().Set(id, record);
    return record;
}

// Levels are worked out on a copy of the account, so leaving early keeps the cache untouched. With
// 250 exp at level 3, and needs of 100 for level 3 and 120 for level 4, the account ends at level
// 5 with 30 exp.
Bundle RewardService::RewardAccountLevelUp(TabulonBatch& batch, const ServerTime& clock, LogAndProgress& logAndProgress) {
    if (!MyInfo::Account()) return nullptr;
    auto account = std::make_shared<Model::DB::Account>(*MyInfo::Account());
    const auto& levels = StaticInfo::Instance().AccountLevelUpInfo;
    const int32_t startLevel = account->Level;
    std::vector<Bundle> bundles;
    while (true) {
        if (account->Level >= StaticData::AccountLevelUpInfo::MaxLevel()) {
            // Exp left over on reaching the top level is dropped. An account that started there
            // returns null below, so this zero stays in the discarded copy.
            account->Exp = 0;
            break;
        }
        const int32_t need = StaticData::AccountLevelUpInfo::GetNeedExp(account->Level);
        if (account->Exp < need) break;
        account->Level += 1;
        account->Exp -= need;
        // Looked up after the level was raised, so the reward belongs to the level reached, not
        // the one left.
        const auto* row = levels ? (*levels)[account->Level] : nullptr;
        if (row != nullptr && row->FixedRewardInfo != nullptr) bundles.push_back(CopyOf(&row->FixedRewardInfo->RewardInfo));
    }
    if (account->Level == startLevel) return nullptr;
    logAndProgress.AddChangeProgress(ProgressKey::LevelUp_Account, static_cast<uint64_t>(account->Level - startLevel));
    // The new account must be in the cache before GiveReward, which adds a bundle's account exp to
    // the cached one. Such exp comes after the loop, so it can raise a level only in a later call.
    MyInfo::SetAccount(account);
    TabulonManager::Instance().AddSetBatchAccount(&batch, account);
    Bundle bundle = MergeAll(bundles, true);
    GiveReward(batch, clock, bundle, ReasonType::Account_LevelUp, logAndProgress);
    return bundle;
}

}  // namespace QARVO::Server::InternalService
