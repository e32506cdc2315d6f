#pragma once

#include <memory>

#include "battle/core/waves/infinity_wave_condition.h"
#include "battle/core/waves/wave_chain.h"

namespace QARVO::Play::Wave {

using InfinityWaveChain = BasicWaveChain<InfinityWaveCondition>;
using BossInfinityWaveChain = BasicWaveChain<BossInfinityWaveCondition>;
using InfinityWaveChainBuilder = BasicWaveChainBuilder<InfinityWaveChain>;
using BossInfinityWaveChainBuilder = BasicWaveChainBuilder<BossInfinityWaveChain>;

// The endless chain: the normal chain's steps over the endless lists, a new loop whenever the
// countdown has ended, no tutorial and no boss warning.
class InfinityWaveChainFactorty {
public:
    static std::unique_ptr<InfinityWaveChain> CreateInfBossinityWaveChain();
};

// The endless lists beside a normal stage: no start countdown, no pauses, no events, no suicide
// attacks; with the BossExist start rule they run only while a boss lives.
class BossInfinityWaveChainFactorty {
public:
    static std::unique_ptr<BossInfinityWaveChain> CreateInfBossinityWaveChain();
};

}  // namespace QARVO::Play::Wave
