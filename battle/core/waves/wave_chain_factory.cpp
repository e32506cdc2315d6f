/*
 * Links single-step handlers into the two chains that drive monster spawning. On a step, a link
 * either returns, which ends the step, or calls GoOn to reach the next one. Links pass results
 * through the shared condition: one link sets a flag or a pause, and another acts on it in a later
 * step. The order of the links is therefore part of the rules.
 */
#include "battle/core/waves/wave_chain_factory.h"

#include <string>
#include <vector>

#include "battle/core/systems/fever_system.h"
#include "battle/core/systems/manager_cache_system.h"
#include "battle/core/systems/wave_system.h"
#include "battle/core/waves/battle_tutorial_steps.h"
#include "battle/core/waves/wave_chain_links.h"
#include "battle/core/waves/wave_chain_steps.h"
#include "data/client_constants.h"

namespace QARVO::Play::Wave {
namespace {

using EventDisp::EventDpType;
namespace Steps = WaveChainSteps;

// Later links read MonsterWave without a null check, so this one must stand before them. Once
// EndWave is set, steps stop here.
class CheckWaveStartChain : public WaveChain {
public:
    void Next() override {
        if (_condition->CheckWaveStart()) GoOn();
    }
};

class NewMonsterWaveChain : public WaveChain {
public:
    void Next() override {
        // The flag goes up in ResetWaveCountDown, whether the countdown ran out or was jumped, and
        // SetMonsterWave clears it again.
        if (!_condition->IsWaveCountDownEnd()) {
            GoOn();
            return;
        }
        _condition->SetMonsterWave();
        // At the end of the table MonsterWave still points at the last wave, so without this
        // return a final boss wave would send its warning again.
        if (_condition->EndWave) return;
        if (IBattleTutorialSteps* tutorial = _cache->WaveSystem()->TutorialSteps()) {
            tutorial->StartTutorial(::TutorialType::InGameSkillUse);
            tutorial->StartTutorial(::TutorialType::InGameUltSkillUse);
        }
        if (_condition->MonsterWave->WaveType == ::WaveType::Boss) {
            // The AnimationDelay link comes earlier in the chain, so the next steps wait there
            // until the 3 is used up, and nothing spawns during the warning.
            _condition->SetAniDelayTime(3);
            Steps::Send(EventDpType::StartWarning);
        }
    }
};

class SpawnFeverWaveChain : public FeverWaveChain {
public:
    void Next() override {
        const GSystem::FeverSystem* fever = _cache->FeverSystem();
        if (fever == nullptr || fever->RemainFeverTime() <= 4.5f) return;
        // The test comes before the addition, and the spawning step adds nothing: with a DeltaTime
        // of 0.25 the timer goes 0.25, 0.5, 0.75, and the fourth call spawns.
        if (_elaspedSpawnTime <= 0.5f) {
            _elaspedSpawnTime += _condition->DeltaTime;
            return;
        }
        _elaspedSpawnTime = 0;
        Steps::SpawnPass(*_cache, std::string(ClientConstant::FeverMonster_ID), _spawnPosTypes, *_condition);
    }

private:
    const std::vector<SpawnPosType> _spawnPosTypes{SpawnPosType::Zero, SpawnPosType::OneQuarter, SpawnPosType::TwoQuarter,
                                                   SpawnPosType::ThreeQuarter};
    float _elaspedSpawnTime = 0;
};

}  // namespace

std::unique_ptr<WaveChain> WaveChainFactory::CreateWaveChain() {
    // The pause stands before NewMonsterWaveChain so that the 1.5 set by a jumped countdown passes
    // before the next wave is taken.
    return WaveChainBuilder::Start()
        .Add<SharedLinks::WaitWaveStartCountDownChain<WaveCondition>>()
        .Add<CheckWaveStartChain>()
        .Add<SharedLinks::AnimationDelayChain<WaveCondition>>()
        .Add<NewMonsterWaveChain>()
        .Add<SharedLinks::JumpCountDownChain<WaveCondition>>()
        .Add<SharedLinks::WaitWaveCountDownChain<WaveCondition>>()
        .Add<SharedLinks::WaitMonsterSuicideAttack<WaveCondition>>()
        .Add<SharedLinks::WaitBigWaveDealyChain<WaveCondition>>()
        .Add<SharedLinks::NextBigWaveChain<WaveCondition>>()
        .Add<SharedLinks::SpawnWaveChain<WaveCondition>>()
        .Build();
}

std::unique_ptr<FeverWaveChain> FeverFeverWaveChainFactory::CreateFeverWaveChain() {
    return FeverWaveChainBuilder::Start().Add<SpawnFeverWaveChain>().Build();
}

}  // namespace QARVO::Play::Wave
