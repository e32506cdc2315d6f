#pragma once

#include <cstdint>
#include <memory>

#include "player/goods/reward_info.h"

namespace platform {
class Random;
}

namespace QARVO::StaticData {
class RandomRewardInfo;
}

// The reward service's simulation of a random reward: draws from the random reward's item sets
// without granting anything. The drop rolls open random boxes through it, passing their own
// generator, so one seed replays the same drops.
class IRandomRewardSimulator {
public:
    virtual ~IRandomRewardSimulator() = default;

    // `count` draws at gear level `level`; none when `info` is none (a key missing from the table).
    virtual std::shared_ptr<QARVO::StaticData::RewardInfo> SimulateRandomReward(platform::Random& random,
                                                                                 const QARVO::StaticData::RandomRewardInfo* info,
                                                                                 int32_t level, int32_t count,
                                                                                 bool isRewardMerge) = 0;
};
