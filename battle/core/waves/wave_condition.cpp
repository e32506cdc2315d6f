/*
 * Steps through the wave table: a monster wave plays its big waves, then its countdown, and the
 * end of the countdown lets the chain ask for the next monster wave. When the table is used up,
 * EndWave is set instead.
 */
#include "battle/core/waves/wave_condition.h"

#include "data/battle_records/common/record_lookup.h"
#include "data/battle_records/tuning/game_logic_info.h"
#include "data/store/static_info.h"
#include "platform/core/log.h"

namespace QARVO::Play::Wave {

const ::WavePatternData* FindBigWavePattern(const ::WaveData::BigWaveInfo& bigWave) {
    const ::WavePatternData* pattern = BattleRecords::WavePattern(bigWave.WavePatternId);
    if (pattern == nullptr) {
        platform::Log::Warning("The big wave of " + bigWave.MonsterId + " is skipped: no wave pattern " + bigWave.WavePatternId);
    }
    return pattern;
}

void WaveCondition::SetData(const ::WaveData* waveData) {
    // Saved across the reset, so a pause already running still holds the chain under the new
    // table.
    const float aniDelayTime = AniDelayTime;
    *this = WaveCondition();
    AniDelayTime = aniDelayTime;
    WaveData = waveData;
    // Without the record the start countdown time stays 0.
    if (const auto& logic = StaticInfo::Instance().GameLogicInfo) _waveStartCountDownTime = logic->WaveStartCountDownTime;
    SetMonsterWave();
}

void WaveCondition::SetMonsterWave() {
    if (WaveData != nullptr && _monsterWaveIdx < static_cast<int32_t>(WaveData->MonsterWaveInfos.size())) {
        _isWaveCountDownEnd = false;
        MonsterWave = &WaveData->MonsterWaveInfos[_monsterWaveIdx];
        _bigWave.Restart();
        // The index is one past the current wave: with three waves it is 3 once the third is set,
        // so IsLastWave is true and the next call sets EndWave.
        ++_monsterWaveIdx;
        SetNewBigWave();
    } else {
        EndWave = true;
    }
}

bool WaveCondition::SetNewBigWave() {
    // When no big wave could be set, the countdown starts at once.
    if (_bigWave.SetNext(MonsterWave->BigWaveInfos)) return false;
    PlayingWaveCountDown = true;
    return true;
}

void WaveCondition::ResetWaveCountDown() {
    _elapsedWaveCountDown = 0;
    PlayingWaveCountDown = false;
    _isWaveCountDownEnd = true;
}

// True means the finished big wave was left, even if the countdown follows instead of another big
// wave.
bool WaveCondition::MoveNextBigWave() {
    if (!_bigWave.Finished()) return false;
    SetNewBigWave();
    return true;
}

bool WaveCondition::IsLastWave() const {
    return WaveData == nullptr || _monsterWaveIdx >= static_cast<int32_t>(WaveData->MonsterWaveInfos.size());
}

}  // namespace QARVO::Play::Wave
