#pragma once

#include "battle/core/waves/wave_chain.h"
#include "battle/core/waves/wave_chain_steps.h"

namespace QARVO::Play::Wave {

// The links that the normal and the endless chains share, over their condition type. Each stops the
// chain for this step (returns) or hands over to the next link (GoOn).
namespace SharedLinks {

template <class TCondition>
class WaitWaveStartCountDownChain : public BasicWaveChain<TCondition> {
public:
    void Next() override {
        if (this->_condition->WaitWaveStartCountDown()) return;
        this->GoOn();
    }
};

template <class TCondition>
class AnimationDelayChain : public BasicWaveChain<TCondition> {
public:
    void Next() override {
        if (this->_condition->AniDelayTime > 0) {
            this->_condition->WaitAniDelay();
            return;
        }
        this->GoOn();
    }
};

// The field is cleared while the countdown runs: the countdown is cut short after a pause.
template <class TCondition>
class JumpCountDownChain : public BasicWaveChain<TCondition> {
public:
    void Next() override {
        if (this->_condition->PlayingWaveCountDown && WaveChainSteps::MonsterCount(*this->_cache) == 0) {
            this->_condition->ResetWaveCountDown();
            this->_condition->SetAniDelayTime(1.5f);
            WaveChainSteps::Send(EventDisp::EventDpType::JumpCountDown);
            return;
        }
        this->GoOn();
    }
};

// The countdown runs, shown every 0.1 s when the condition shows it; when it runs out, the monsters
// left start their suicide attacks.
template <class TCondition>
class WaitWaveCountDownChain : public BasicWaveChain<TCondition> {
public:
    void Next() override {
        TCondition& condition = *this->_condition;
        if (!condition.PlayingWaveCountDown) {
            this->GoOn();
            return;
        }
        condition.UpdateWaveCountDown();
        uiUpdateTime += condition.DeltaTime;
        if (uiUpdateTime >= 0.1f) {
            uiUpdateTime = 0;
            if (condition.ShowsCountDown()) WaveChainSteps::SendWaveCountDown(condition.MonsterWave->CountDown, condition.RemainTime());
        }
        if (condition.CheckResetCountDown()) {
            condition.ResetWaveCountDown();
            condition.SetSuicideAttackTime(true);
            WaveChainSteps::StartSuicideAttacks(*this->_cache);
        }
    }

private:
    float uiUpdateTime = 0;
};

template <class TCondition>
class WaitMonsterSuicideAttack : public BasicWaveChain<TCondition> {
public:
    void Next() override {
        TCondition& condition = *this->_condition;
        if (condition.SuicideAttackTime && WaveChainSteps::MonsterCount(*this->_cache) > 0) return;
        if (condition.SuicideAttackTime) WaveChainSteps::SendWaveCountDown(condition.MonsterWave->CountDown, 0);
        condition.SetSuicideAttackTime(false);
        this->GoOn();
    }
};

template <class TCondition>
class WaitBigWaveDealyChain : public BasicWaveChain<TCondition> {
public:
    void Next() override {
        if (this->_condition->WaitBigWaveDealy()) return;
        this->GoOn();
    }
};

// A finished big wave makes way for the next one (or the countdown); announced when `kAnnounce`.
template <class TCondition, bool kAnnounce = true>
class NextBigWaveChain : public BasicWaveChain<TCondition> {
public:
    void Next() override {
        if (this->_condition->MoveNextBigWave()) {
            if (kAnnounce) WaveChainSteps::Send(EventDisp::EventDpType::NextBigWave);
            return;
        }
        this->GoOn();
    }
};

template <class TCondition>
class SpawnWaveChain : public BasicWaveChain<TCondition> {
public:
    void Next() override {
        TCondition& condition = *this->_condition;
        if (condition.Pattern() == nullptr || !condition.CanSpawnMonster()) return;
        WaveChainSteps::SpawnPass(*this->_cache, condition.BigWaveInfo()->MonsterId, condition.Pattern()->SpawnPosTypes, condition);
        condition.IncreaseBigWaveCount();
    }
};

}  // namespace SharedLinks

}  // namespace QARVO::Play::Wave
