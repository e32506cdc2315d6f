#pragma once

#include <cstdint>
#include <string>

#include "platform/core/enum_reflection.h"
#include "player/goods/reward_info.h"

QARVO_ENUM(GameEndType, int32_t, Undefined = 0, Fail = 1, Clear = 2)

// What one battle gathered for the battle-result service: the boss damage (the raid score), whether
// the stage's clear reward is already among the drops, and every drop collected. EndType is decided
// by the result service, never by the battle.
class GameResult {
public:
    ::GameEndType EndType = ::GameEndType::Undefined;
    int32_t PlaySeconds = 0;
    uint64_t BossDamage = 0;
    bool AlreadyGainClearReward = false;
    QARVO::StaticData::RewardInfo GainRewardInfo;
};

// One party character's damage and kills in a battle.
class PlayerStatisticsInfo {
public:
    int64_t Damage = 0;
    int32_t Kill = 0;
    int64_t UseBoosterDamage = 0;
    int32_t UseBoosterKill = 0;
    int32_t BossKill = 0;

    int64_t BoosterDamage() const { return Damage - UseBoosterDamage; }
};

// A party character as it was spawned, whether it died, and its statistics.
class PlayerResult {
public:
    std::string CharacterId;
    uint8_t Rank = 0;
    int32_t Level = 0;
    bool IsDead = false;
    ::PlayerStatisticsInfo PlayerStatisticsInfo;
};
