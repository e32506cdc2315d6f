#pragma once

#include <memory>

#include "battle/core/waves/wave_chain.h"
#include "battle/core/waves/wave_condition.h"

namespace QARVO::Play::Wave {

using WaveChain = BasicWaveChain<WaveCondition>;
using FeverWaveChain = BasicWaveChain<WaveCondition>;
using WaveChainBuilder = BasicWaveChainBuilder<WaveChain>;
using FeverWaveChainBuilder = BasicWaveChainBuilder<FeverWaveChain>;

// The normal chain: start countdown, wave start, pause, new monster wave, countdown jump, countdown,
// suicide wait, big-wave delay, next big wave, spawn.
class WaveChainFactory {
public:
    static std::unique_ptr<WaveChain> CreateWaveChain();
};

// The fever chain: during the first seconds of fever time, four fever chests about every half second.
class FeverFeverWaveChainFactory {
public:
    static std::unique_ptr<FeverWaveChain> CreateFeverWaveChain();
};

}  // namespace QARVO::Play::Wave
