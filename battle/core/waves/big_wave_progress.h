#pragma once

#include <cstdint>
#include <vector>

#include "data/battle_records/maps/wave_data.h"
#include "data/battle_records/maps/wave_pattern_data.h"

namespace QARVO::Play::Wave {

// The pattern of the big wave, or nullptr after one log line naming it when there is no record.
const ::WavePatternData* FindBigWavePattern(const ::WaveData::BigWaveInfo& bigWave);

// Where a wave schedule stands in one list of big waves: the current big wave and its pattern, the
// passes made of it, and the seconds of its start delay and since its last pass.
template <class TBigWave>
class BigWaveProgress {
public:
    const TBigWave* Current() const { return current_; }
    const ::WavePatternData* Pattern() const { return pattern_; }

    // Back to the first big wave of a new list.
    void Restart() { index_ = 0; }
    // Sets the next big wave with a pattern record, skipping those without; false when the list is
    // exhausted. The timers start again either way.
    bool SetNext(const std::vector<TBigWave>& bigWaves) {
        elapsedDelayTime_ = 0;
        elapsedSpawnTime_ = 0;
        while (index_ < static_cast<int32_t>(bigWaves.size())) {
            const TBigWave& bigWave = bigWaves[index_++];
            pattern_ = FindBigWavePattern(bigWave);
            if (pattern_ == nullptr) continue;
            spawnCount_ = 0;
            current_ = &bigWave;
            return true;
        }
        return false;
    }
    // True while the pattern's start delay runs (counting `delta` on).
    bool WaitDelay(float delta) {
        if (pattern_ == nullptr || elapsedDelayTime_ >= pattern_->Dealy) return false;
        elapsedDelayTime_ += delta;
        return true;
    }
    // Every pass of the pattern is made (or there is no pattern left to make).
    bool Finished() const { return pattern_ == nullptr || spawnCount_ == pattern_->Count; }
    // The first pass at once; each further one once more than the interval has been counted.
    bool CanSpawn(float delta) {
        if (spawnCount_ == 0) return true;
        if (elapsedSpawnTime_ <= pattern_->SpawnInterval) {
            elapsedSpawnTime_ += delta;
            return false;
        }
        elapsedSpawnTime_ = 0;
        return true;
    }
    void IncreaseCount() { ++spawnCount_; }

private:
    const TBigWave* current_ = nullptr;
    const ::WavePatternData* pattern_ = nullptr;
    int32_t index_ = 0;
    int32_t spawnCount_ = 0;
    float elapsedDelayTime_ = 0;
    float elapsedSpawnTime_ = 0;
};

// True while `elapsed` has not passed `limit`, counting `delta` on.
inline bool CountUpTo(float& elapsed, float limit, float delta) {
    if (elapsed > limit) return false;
    elapsed += delta;
    return true;
}

// A pause counts down by `delta` and settles at 0.
inline void CountDownPause(float& pause, float delta) { pause = pause <= 0 ? 0 : pause - delta; }

}  // namespace QARVO::Play::Wave
