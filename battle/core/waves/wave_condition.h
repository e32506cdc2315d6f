#pragma once

#include <cstdint>

#include "battle/core/waves/big_wave_progress.h"
#include "battle/core/waves/iwave_condition.h"
#include "data/battle_records/maps/wave_data.h"

namespace QARVO::Play::Wave {

// The schedule of a stage's monster waves: the current monster wave and big wave, the spawn passes
// made, the countdown between monster waves and the pauses. Times advance by DeltaTime.
//
// A big wave whose pattern record is missing is skipped with one log line when it would be set.
// Lifetime: the wave table and its patterns belong to the design data store and outlive the battle.
class WaveCondition : public IWaveCondition {
public:
    using MonsterWaveInfo = ::WaveData::MonsterWaveInfo;

    const ::WaveData* WaveData = nullptr;
    const MonsterWaveInfo* MonsterWave = nullptr;
    float ElapsedStartCountDownTime = 0;
    bool PlayingWaveCountDown = false;
    bool SuicideAttackTime = false;
    float AniDelayTime = 0;

    const ::WaveData::BigWaveInfo* BigWaveInfo() const { return _bigWave.Current(); }
    const ::WavePatternData* Pattern() const { return _bigWave.Pattern(); }

    // Resets everything but AniDelayTime, keeps the table and sets its first monster wave.
    void SetData(const ::WaveData* waveData);
    void SetMonsterWave();
    // Whether the monster wave has no big wave left (its countdown starts).
    bool SetNewBigWave();
    bool WaitWaveStartCountDown() { return CountUpTo(ElapsedStartCountDownTime, _waveStartCountDownTime, DeltaTime); }
    bool CheckWaveStart() const { return MonsterWave != nullptr && !EndWave; }
    void SetAniDelayTime(float value) { AniDelayTime = value; }
    void WaitAniDelay() { CountDownPause(AniDelayTime, DeltaTime); }
    void ResetWaveCountDown();
    void UpdateWaveCountDown() { _elapsedWaveCountDown += DeltaTime; }
    float RemainTime() const { return MonsterWave->CountDown + 1 - _elapsedWaveCountDown; }
    bool CheckResetCountDown() const { return _elapsedWaveCountDown >= MonsterWave->CountDown + 1; }
    bool IsWaveCountDownEnd() const { return _isWaveCountDownEnd; }
    bool ShowsCountDown() const { return true; }
    void SetSuicideAttackTime(bool value) { SuicideAttackTime = value; }
    bool WaitBigWaveDealy() { return _bigWave.WaitDelay(DeltaTime); }
    bool MoveNextBigWave();
    bool CanSpawnMonster() { return _bigWave.CanSpawn(DeltaTime); }
    void IncreaseBigWaveCount() { _bigWave.IncreaseCount(); }

    bool IsLastWave() const override;
    float Scale() const override { return WaveData->Scale; }
    float HpBalance() const override { return WaveData->HpRate; }
    float SpeedBalance() const override { return WaveData->SpeedRate; }
    float DamageBalance() const override { return WaveData->DamageRate; }
    float ArmorBalance() const override { return WaveData->ArmorRate; }
    void ResetWaveCountDownByFever(float value) override { _elapsedWaveCountDown -= value; }

private:
    int32_t _monsterWaveIdx = 0;
    BigWaveProgress<::WaveData::BigWaveInfo> _bigWave;
    bool _isWaveCountDownEnd = false;
    float _elapsedWaveCountDown = 0;
    float _waveStartCountDownTime = 0;
};

}  // namespace QARVO::Play::Wave
