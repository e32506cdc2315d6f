#pragma once

#include <cstdint>

#include "battle/core/waves/big_wave_progress.h"
#include "battle/core/waves/iwave_condition.h"
#include "data/battle_records/maps/wave_data.h"

namespace QARVO::Play::Wave {

// The schedule of an endless set of big-wave lists: the lists play in order and start again from
// the first, each loop raising the stat rate, and the waves never end. The countdown after a list
// lasts the set's CountDown + 1 seconds. A big wave without a pattern record is skipped, logged.
//
// Lifetime: the wave table and its patterns belong to the design data store and outlive the battle.
class InfinityLoopCondition : public IWaveCondition {
public:
    using InfinityWaveInfo = ::WaveData::InfinityWaveInfo;
    using InfinityBigWaveList = ::WaveData::InfinityBigWaveList;
    using InfinityBigWaveInfo = ::WaveData::InfinityBigWaveInfo;

    const ::WaveData* WaveData = nullptr;
    const InfinityWaveInfo* MonsterWave = nullptr;
    const InfinityBigWaveList* BigWaveList = nullptr;
    bool PlayingWaveCountDown = false;
    int32_t StatRate = 0;

    const InfinityBigWaveInfo* BigWaveInfo() const { return _bigWave.Current(); }
    const ::WavePatternData* Pattern() const { return _bigWave.Pattern(); }

    // Starts the next loop: the stat rate for it, the list (wrapping), its first big wave.
    void SetMonsterWave();
    bool SetNewBigWave();
    // A set exists, the waves go on, and a boss lives unless the set starts on its own.
    bool CheckWaveStart(bool existBoss) const;
    void ResetWaveCountDown();
    void UpdateWaveCountDown() { _elapsedWaveCountDown += DeltaTime; }
    float RemainTime() const { return MonsterWave->CountDown + 1 - _elapsedWaveCountDown; }
    bool CheckResetCountDown() const { return _elapsedWaveCountDown >= MonsterWave->CountDown + 1; }
    bool IsWaveCountDownEnd() const { return _isWaveCountDownEnd; }
    // The countdown is shown only for a set that starts on its own.
    bool ShowsCountDown() const { return MonsterWave->StartTrigger == InfinityStartTrigger::Start; }
    bool WaitBigWaveDealy() { return _bigWave.WaitDelay(DeltaTime); }
    bool MoveNextBigWave();
    bool CanSpawnMonster() { return _bigWave.CanSpawn(DeltaTime); }
    void IncreaseBigWaveCount() { _bigWave.IncreaseCount(); }

    bool IsLastWave() const override { return false; }
    float Scale() const override { return WaveData->Scale; }
    float HpBalance() const override;
    float SpeedBalance() const override;
    float DamageBalance() const override;
    float ArmorBalance() const override;
    void ResetWaveCountDownByFever(float /*value*/) override {}

protected:
    // Resets the schedule, keeps the table and starts the first loop.
    void Reset(const ::WaveData* waveData);

    int32_t _loopCount = 0;

private:
    int32_t _bigWaveListIdx = 0;
    BigWaveProgress<InfinityBigWaveInfo> _bigWave;
    bool _isWaveCountDownEnd = false;
    float _elapsedWaveCountDown = 0;
};

// The whole schedule of an endless stage, with a start countdown, pauses and suicide waits.
class InfinityWaveCondition : public InfinityLoopCondition {
public:
    float ElapsedStartCountDownTime = 0;
    bool SuicideAttackTime = false;
    float AniDelayTime = 0;

    // Resets everything but AniDelayTime and starts the first loop.
    void SetData(const ::WaveData* waveData);
    // Lists started so far.
    int32_t InfinityLoopCount() const { return _loopCount; }
    bool WaitWaveStartCountDown() { return CountUpTo(ElapsedStartCountDownTime, _waveStartCountDownTime, DeltaTime); }
    void SetAniDelayTime(float value) { AniDelayTime = value; }
    void WaitAniDelay() { CountDownPause(AniDelayTime, DeltaTime); }
    void SetSuicideAttackTime(bool value) { SuicideAttackTime = value; }

private:
    float _waveStartCountDownTime = 0;
};

// The endless lists that run beside a normal stage's waves.
class BossInfinityWaveCondition : public InfinityLoopCondition {
public:
    void SetData(const ::WaveData* waveData) { Reset(waveData); }
};

}  // namespace QARVO::Play::Wave
