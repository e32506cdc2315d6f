/*
 * Keeps the place of an endless schedule in its lists. Reset starts the first loop, SetNewBigWave
 * walks a list until it is exhausted and then sets the countdown playing, and ResetWaveCountDown
 * marks it ended so that a chain link calls SetMonsterWave again. The balance methods add StatRate
 * steps to the table's base rates and need a set in MonsterWave.
 */
#include "battle/core/waves/infinity_wave_condition.h"

#include "data/battle_records/tuning/game_logic_info.h"
#include "data/store/static_info.h"

namespace QARVO::Play::Wave {

void InfinityLoopCondition::Reset(const ::WaveData* waveData) {
    WaveData = waveData;
    EndWave = false;
    BigWaveList = nullptr;
    PlayingWaveCountDown = false;
    StatRate = 0;
    _loopCount = 0;
    _bigWaveListIdx = 0;
    _bigWave = {};
    _isWaveCountDownEnd = false;
    _elapsedWaveCountDown = 0;
    MonsterWave = waveData != nullptr && waveData->InfinityInfo ? &*waveData->InfinityInfo : nullptr;
    SetMonsterWave();
}

void InfinityLoopCondition::SetMonsterWave() {
    if (MonsterWave == nullptr || MonsterWave->BigWaveInfoLists.empty()) return;
    const auto lists = static_cast<int32_t>(MonsterWave->BigWaveInfoLists.size());
    // Taken before the count goes up, so the first loop has rate 0. With 3 lists and _loopCount 4
    // the rate is 4 when each list raises it, or 4 / 3 = 1 when only a full round does.
    StatRate = MonsterWave->IsIncreaseRateEachBigWave ? _loopCount : _loopCount / lists;
    ++_loopCount;
    if (_bigWaveListIdx >= lists) _bigWaveListIdx %= lists;
    _isWaveCountDownEnd = false;
    BigWaveList = &MonsterWave->BigWaveInfoLists[_bigWaveListIdx];
    _bigWave.Restart();
    ++_bigWaveListIdx;
    SetNewBigWave();
}

// Returns true when the list is exhausted, the reverse of SetNext, and leaves the countdown
// playing.
bool InfinityLoopCondition::SetNewBigWave() {
    if (_bigWave.SetNext(BigWaveList->BigWaveInfos)) return false;
    PlayingWaveCountDown = true;
    return true;
}

bool InfinityLoopCondition::CheckWaveStart(bool existBoss) const {
    return MonsterWave != nullptr && !EndWave && (MonsterWave->StartTrigger != InfinityStartTrigger::BossExist || existBoss);
}

void InfinityLoopCondition::ResetWaveCountDown() {
    _elapsedWaveCountDown = 0;
    PlayingWaveCountDown = false;
    _isWaveCountDownEnd = true;
}

// True means the current big wave was finished, whether a next one was set or the countdown began.
bool InfinityLoopCondition::MoveNextBigWave() {
    if (!_bigWave.Finished()) return false;
    SetNewBigWave();
    return true;
}

float InfinityLoopCondition::HpBalance() const { return WaveData->HpRate + MonsterWave->HpIncreaseRate * static_cast<float>(StatRate); }
float InfinityLoopCondition::SpeedBalance() const {
    return WaveData->SpeedRate + MonsterWave->SpeedIncreaseRate * static_cast<float>(StatRate);
}
float InfinityLoopCondition::DamageBalance() const {
    return WaveData->DamageRate + MonsterWave->DamageIncreaseRate * static_cast<float>(StatRate);
}
float InfinityLoopCondition::ArmorBalance() const {
    return WaveData->ArmorRate + MonsterWave->ArmorIncreaseRate * static_cast<float>(StatRate);
}

void InfinityWaveCondition::SetData(const ::WaveData* waveData) {
    ElapsedStartCountDownTime = 0;
    SuicideAttackTime = false;
    _waveStartCountDownTime = 0;
    // Without the logic record the limit stays 0, and the start countdown still holds the first
    // step, as 0 is not greater than 0.
    if (const auto& logic = StaticInfo::Instance().GameLogicInfo) _waveStartCountDownTime = logic->WaveStartCountDownTime;
    Reset(waveData);
}

}  // namespace QARVO::Play::Wave
