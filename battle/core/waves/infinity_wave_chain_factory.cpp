/*
 * Puts together the two endless chains from shared links and the three links defined here. A chain
 * starts again from its first link every fixed step, and a link that does not call GoOn ends that
 * step, so the order of Add decides which waits hold back which work.
 */
#include "battle/core/waves/infinity_wave_chain_factory.h"

#include "battle/core/waves/wave_chain_links.h"
#include "battle/core/waves/wave_chain_steps.h"

namespace QARVO::Play::Wave {
namespace {

template <class TCondition>
class InfinityCheckWaveStartChain : public BasicWaveChain<TCondition> {
public:
    void Next() override {
        if (this->_condition->CheckWaveStart(WaveChainSteps::BossAlive(*this->_cache))) this->GoOn();
    }
};

template <class TCondition>
class InfinityNewMonsterWaveChain : public BasicWaveChain<TCondition> {
public:
    // The condition's Reset starts the first loop; this link starts each later one, once per
    // countdown, because SetMonsterWave clears the ended flag it tests.
    void Next() override {
        if (this->_condition->IsWaveCountDownEnd()) this->_condition->SetMonsterWave();
        this->GoOn();
    }
};

class SilentWaitWaveCountDownChain : public BossInfinityWaveChain {
public:
    // Holds the chain while the countdown runs. The step that reaches CountDown + 1 seconds, 11
    // for a CountDown of 10, only resets it; the next step can then start a new loop and go on to
    // the spawns.
    void Next() override {
        if (!_condition->PlayingWaveCountDown) {
            GoOn();
            return;
        }
        _condition->UpdateWaveCountDown();
        if (_condition->CheckResetCountDown()) _condition->ResetWaveCountDown();
    }
};

}  // namespace

std::unique_ptr<InfinityWaveChain> InfinityWaveChainFactorty::CreateInfBossinityWaveChain() {
    using Condition = InfinityWaveCondition;
    return InfinityWaveChainBuilder::Start()
        .Add<SharedLinks::WaitWaveStartCountDownChain<Condition>>()
        .Add<InfinityCheckWaveStartChain<Condition>>()
        .Add<SharedLinks::AnimationDelayChain<Condition>>()
        .Add<InfinityNewMonsterWaveChain<Condition>>()
        .Add<SharedLinks::JumpCountDownChain<Condition>>()
        .Add<SharedLinks::WaitWaveCountDownChain<Condition>>()
        .Add<SharedLinks::WaitMonsterSuicideAttack<Condition>>()
        .Add<SharedLinks::WaitBigWaveDealyChain<Condition>>()
        .Add<SharedLinks::NextBigWaveChain<Condition>>()
        .Add<SharedLinks::SpawnWaveChain<Condition>>()
        .Build();
}

std::unique_ptr<BossInfinityWaveChain> BossInfinityWaveChainFactorty::CreateInfBossinityWaveChain() {
    using Condition = BossInfinityWaveCondition;
    // The start check comes first, so while it fails nothing behind it moves, not even the
    // countdown.
    return BossInfinityWaveChainBuilder::Start()
        .Add<InfinityCheckWaveStartChain<Condition>>()
        .Add<InfinityNewMonsterWaveChain<Condition>>()
        .Add<SilentWaitWaveCountDownChain>()
        .Add<SharedLinks::WaitBigWaveDealyChain<Condition>>()
        .Add<SharedLinks::NextBigWaveChain<Condition, false>>()
        .Add<SharedLinks::SpawnWaveChain<Condition>>()
        .Build();
}

}  // namespace QARVO::Play::Wave
