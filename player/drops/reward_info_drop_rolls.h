#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/static_data/fixed_reward_info.h"
#include "data/static_data/map_drop_info.h"
#include "player/drops/random_reward_simulator.h"
#include "player/goods/reward_info.h"

namespace platform {
class Random;
}

// Turns the design data's drop descriptions into reward bundles: the drops of a defeated monster or
// boss from the stage's drop entries, the fever monster's drops, and a fixed reward with its random
// boxes. Every draw comes from the generator given, so one seed replays one set of bundles. A
// missing bundle is a null pointer.
//
// Lifetime: the roller keeps references to the generator and the simulator; both must outlive it.
class RewardInfoDropRolls {
public:
    using RewardInfo = QARVO::StaticData::RewardInfo;
    using Bundle = std::shared_ptr<RewardInfo>;

    RewardInfoDropRolls(platform::Random& random, IRandomRewardSimulator& simulator) : random_(random), simulator_(simulator) {}

    // Each entry is repeated Count times (a drawn number from Count up to MaxCount - 1 when MaxCount
    // is 3 or more); each repeat rolls the money and then every fixed reward with chance Prob. Money
    // is always summed by type. None for an absent or empty list; the bundle may be empty.
    Bundle GetDropItemReward(const std::vector<QARVO::StaticData::MonsterDropInfo>* dropInfos, bool isRewardMerge);
    // Every entry once; money passes half of the time and is appended as an entry of its own, and
    // each fixed reward passes with chance Prob times ten.
    Bundle GetFeverDropItemReward(const std::vector<QARVO::StaticData::MonsterDropInfo>* dropInfos, bool isRewardMerge);
    // A new bundle of the fixed reward's random-box draws and its own goods; none for an absent or
    // empty fixed reward.
    Bundle GetRewardInfo(const QARVO::StaticData::FixedRewardInfo* fixedRewardInfo, bool isRewardMerge);

    // None for an empty list, the one bundle itself (absent or empty as it may be) for a list of one,
    // else a new bundle with every present, non-empty bundle merged in order.
    static Bundle Merge(const std::vector<Bundle>& rewardInfos, bool isRewardMerge);

private:
    // Monster drops pass a roll with chance Prob; fever drops have thresholds of their own.
    enum class DropKind { Monster, Fever };

    Bundle RollEntries(const std::vector<QARVO::StaticData::MonsterDropInfo>* dropInfos, bool isRewardMerge, DropKind kind);
    int32_t RepeatCount(const QARVO::StaticData::MonsterDropInfo& dropInfo, DropKind kind);
    void RollMoney(const QARVO::StaticData::MonsterDropInfo& dropInfo, RewardInfo& target, DropKind kind);
    void RollFixedRewards(const QARVO::StaticData::MonsterDropInfo& dropInfo, RewardInfo& target, bool isRewardMerge,
                          DropKind kind);
    void ExpandFixedReward(const QARVO::StaticData::FixedRewardInfo& fixedReward, RewardInfo& target, bool isRewardMerge);

    platform::Random& random_;
    IRandomRewardSimulator& simulator_;
};
