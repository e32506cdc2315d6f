/*
 * Rolls drop entries and fixed rewards into one bundle. Monster and fever drops share RollEntries,
 * which repeats each entry and rolls its money before its fixed rewards, and the DropKind passed
 * down picks the thresholds. A fixed reward that passes its roll goes through ExpandFixedReward,
 * as does one asked for directly. The steps share the one generator, so changing the order or
 * number of draws changes what a seed yields.
 */
#include "player/drops/reward_info_drop_rolls.h"

#include <string>

#include "data/static_data/money_count.h"
#include "data/static_data/monster_drop_check.h"
#include "data/static_data/store_tables.h"
#include "platform/core/log.h"
#include "platform/crypto/random.h"

using QARVO::StaticData::FixedRewardInfo;
using QARVO::StaticData::MonsterDropInfo;

namespace {

constexpr double kFeverMoneyChance = 0.5;
// Prob 0.05 becomes a chance of 0.5, and Prob 0.2 becomes 2, which every draw passes.
constexpr float kFeverRewardChanceFactor = 10.0f;

}  // namespace

RewardInfoDropRolls::Bundle RewardInfoDropRolls::GetDropItemReward(const std::vector<MonsterDropInfo>* dropInfos, bool isRewardMerge) {
    return RollEntries(dropInfos, isRewardMerge, DropKind::Monster);
}

RewardInfoDropRolls::Bundle RewardInfoDropRolls::GetFeverDropItemReward(const std::vector<MonsterDropInfo>* dropInfos,
                                                                        bool isRewardMerge) {
    return RollEntries(dropInfos, isRewardMerge, DropKind::Fever);
}

RewardInfoDropRolls::Bundle RewardInfoDropRolls::GetRewardInfo(const FixedRewardInfo* fixedRewardInfo, bool isRewardMerge) {
    // Absent and empty rewards leave before any draw is taken from the generator.
    if (fixedRewardInfo == nullptr || fixedRewardInfo->IsEmpty()) return nullptr;
    auto bundle = std::make_shared<RewardInfo>();
    ExpandFixedReward(*fixedRewardInfo, *bundle, isRewardMerge);
    return bundle;
}

RewardInfoDropRolls::Bundle RewardInfoDropRolls::Merge(const std::vector<Bundle>& rewardInfos, bool isRewardMerge) {
    if (rewardInfos.empty()) return nullptr;
    // The result shares the caller's bundle here, so merging into it later changes the source too.
    // Repeated kinds inside that bundle are not summed, whatever isRewardMerge says.
    if (rewardInfos.size() == 1) return rewardInfos.front();
    auto merged = std::make_shared<RewardInfo>();
    for (const Bundle& rewardInfo : rewardInfos) {
        if (rewardInfo && !rewardInfo->IsEmpty()) merged->Merge(*rewardInfo, isRewardMerge);
    }
    return merged;
}

RewardInfoDropRolls::Bundle RewardInfoDropRolls::RollEntries(const std::vector<MonsterDropInfo>* dropInfos, bool isRewardMerge,
                                                             DropKind kind) {
    // No list gives a null pointer, whereas a list whose rolls all fail gives a bundle that is
    // present but empty. Callers have to handle both.
    if (dropInfos == nullptr || dropInfos->empty()) return nullptr;
    auto bundle = std::make_shared<RewardInfo>();
    for (const MonsterDropInfo& dropInfo : *dropInfos) {
        const int32_t repeats = RepeatCount(dropInfo, kind);
        // Every repeat rolls anew, so one entry can pay several times. A Count of 0 or less rolls
        // nothing.
        for (int32_t repeat = 0; repeat < repeats; ++repeat) {
            RollMoney(dropInfo, *bundle, kind);
            RollFixedRewards(dropInfo, *bundle, isRewardMerge, kind);
        }
    }
    return bundle;
}

int32_t RewardInfoDropRolls::RepeatCount(const MonsterDropInfo& dropInfo, DropKind kind) {
    // The upper bound is exclusive, so this is 1 and the entry's own Count and MaxCount play no
    // part in a fever.
    if (kind == DropKind::Fever) return random_.Next(1, 2);
    // A MaxCount of 0, 1 or 2 means a fixed number of repeats. With Count 2 and MaxCount 5 the
    // draw below gives 2, 3 or 4.
    if (dropInfo.MaxCount < 3) return dropInfo.Count;
    // A reversed range must be caught before it reaches the generator as bounds.
    if (MonsterDropCheck::HasReversedCountRange(dropInfo)) {
        platform::Log::Error("Drop entry MaxCount " + std::to_string(dropInfo.MaxCount) + " is below Count " +
                             std::to_string(dropInfo.Count) + "; rolling Count times");
        return dropInfo.Count;
    }
    return random_.Next(dropInfo.Count, dropInfo.MaxCount);
}

void RewardInfoDropRolls::RollMoney(const MonsterDropInfo& dropInfo, RewardInfo& target, DropKind kind) {
    // An entry without money takes no draw, so adding money to an entry shifts all later rolls of
    // the same seed.
    if (dropInfo.MoneyCount.empty()) return;
    const double chance = kind == DropKind::Fever ? kFeverMoneyChance : static_cast<double>(dropInfo.Prob);
    // A draw equal to the chance still passes. The roll comes before the text is read, so a
    // malformed amount is logged only when its roll passes.
    if (random_.NextDouble() > chance) return;
    const MoneyCount money = MoneyCount::Read(dropInfo.MoneyCount);
    if (!money.Error.empty()) {
        platform::Log::Error("Drop money skipped: " + money.Error);
        return;
    }
    if (!money.Money) return;
    if (kind == DropKind::Fever) {
        // Two fever entries of 100 of one kind stay two entries here, while the monster branch
        // makes them one of 200.
        target.Merge(*money.Money, false);
    } else {
        target.Merge(*money.Money);
    }
}

void RewardInfoDropRolls::RollFixedRewards(const MonsterDropInfo& dropInfo, RewardInfo& target, bool isRewardMerge, DropKind kind) {
    // The factor is applied in single precision before the comparison, as the fever chance is defined.
    const double chance = kind == DropKind::Fever ? static_cast<double>(dropInfo.Prob * kFeverRewardChanceFactor) : static_cast<double>(dropInfo.Prob);
    for (const std::string& id : dropInfo.FixedRewardIds) {
        // A blank id is passed over without a draw. An id that is unknown to the table has already
        // used its draw when it is skipped below.
        if (id.empty()) continue;
        if (random_.NextDouble() > chance) continue;
        const FixedRewardInfo* fixedReward = QARVO::StaticData::FindFixedReward(id);
        if (fixedReward == nullptr) continue;
        // An empty fixed reward closes the list for this repeat: the ids after it are not rolled.
        if (fixedReward->IsEmpty()) return;
        ExpandFixedReward(*fixedReward, target, isRewardMerge);
    }
}

void RewardInfoDropRolls::ExpandFixedReward(const FixedRewardInfo& fixedReward, RewardInfo& target, bool isRewardMerge) {
    // Boxes are opened before the reward's own goods are added, which fixes both the draw sequence
    // and the order of the entries.
    if (fixedReward.RandomBoxes) {
        const auto& randomRewards = QARVO::StaticData::StoreTables().RandomRewardInfo;
        for (const auto& box : *fixedReward.RandomBoxes) {
            // This may be null for an unknown key; the simulator takes that as a reward that
            // yields nothing.
            const auto* randomReward = QARVO::StaticData::FindRow(randomRewards, box.Key);
            // A box with Count 3 makes three separate simulations of one draw each, not one
            // simulation of three.
            for (int32_t draw = 0; draw < box.Count; ++draw) {
                const Bundle drawn = simulator_.SimulateRandomReward(random_, randomReward, box.Level, 1, isRewardMerge);
                // Box results are summed into the bundle even when isRewardMerge is false; the
                // flag then governs only the simulation itself and the fixed goods below. Box
                // money of 100 in an empty target, followed by fixed money of 50 of the same kind,
                // gives entries of 100 and 50.
                if (drawn && !drawn->IsEmpty()) target.Merge(*drawn, true);
            }
        }
    }
    target.Merge(fixedReward.RewardInfo, isRewardMerge);
}
