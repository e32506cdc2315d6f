/*
 * Records each simulated draw, then answers it with a bundle holding one consumable named after
 * the level.
 */
#include "data/static_data/random_reward_info.h"
#include "player/drops/drop_roll_fixture.h"

std::shared_ptr<QARVO::StaticData::RewardInfo> RecordingSimulator::SimulateRandomReward(platform::Random& random,
                                                                                        const QARVO::StaticData::RandomRewardInfo* info,
                                                                                        int32_t level, int32_t count,
                                                                                        bool isRewardMerge) {
    // Recorded before the null check, so a draw without a row still shows up, with an empty key.
    calls.push_back({info != nullptr ? info->Key() : std::string(), level, count, isRewardMerge});
    if (info == nullptr) return nullptr;
    auto bundle = std::make_shared<QARVO::StaticData::RewardInfo>();
    // The requested count has no effect on the amount drawn here.
    bundle->Merge(ConsumeModel("mat_box_" + std::to_string(level), random.Next(1, 4)));
    return bundle;
}
