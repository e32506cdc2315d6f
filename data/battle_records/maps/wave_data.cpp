/*
 * Answers questions about a stage's battle by walking its nested waves on each call, with nothing
 * cached. Big waves hold only ids, so pattern and monster records are looked up on the way.
 */
#include "data/battle_records/maps/wave_data.h"

#include <stdexcept>
#include <unordered_set>

#include "data/battle_records/common/record_lookup.h"
#include "data/battle_records/maps/wave_pattern_data.h"

const WavePatternData* WaveData::BigWaveInfo::WavePatternData() const {
    const auto* pattern = BattleRecords::WavePattern(WavePatternId);
    if (pattern == nullptr) throw std::out_of_range("no wave pattern " + WavePatternId);
    return pattern;
}

int32_t WaveData::WaveMonsterCount() const {
    int32_t count = 0;
    for (const auto& wave : MonsterWaveInfos) {
        for (const auto& bigWave : wave.BigWaveInfos) {
            // Looks the pattern up directly because WavePatternData() would throw on an unknown id
            // and end the count. Two spawn positions with a Count of 5 add 10.
            if (const auto* pattern = BattleRecords::WavePattern(bigWave.WavePatternId)) count += pattern->MonsterCount();
        }
    }
    return count;
}

std::vector<std::string> WaveData::GetAllMonsters() const {
    std::vector<std::string> monsters;
    std::unordered_set<std::string> listed;
    const auto take = [&](const BigWaveInfo& bigWave) {
        // The record test runs first, so unknown ids never enter the set. The set only filters
        // repeats; the vector keeps first-seen order.
        if (BattleRecords::Monster(bigWave.MonsterId) != nullptr && listed.insert(bigWave.MonsterId).second) {
            monsters.push_back(bigWave.MonsterId);
        }
    };
    for (const auto& wave : MonsterWaveInfos) {
        for (const auto& bigWave : wave.BigWaveInfos) take(bigWave);
    }
    // A default-built record holds an endless set without lists, which passes this check and adds
    // nothing.
    if (InfinityInfo) {
        for (const auto& list : InfinityInfo->BigWaveInfoLists) {
            for (const auto& bigWave : list.BigWaveInfos) take(bigWave);
        }
    }
    return monsters;
}

int32_t WaveData::GetBigWaveCount() const {
    int32_t count = 0;
    for (const auto& wave : MonsterWaveInfos) count += static_cast<int32_t>(wave.BigWaveInfos.size());
    return count;
}
