#pragma once

#include <cstdint>

#include "battle/core/entities/monster_entity.h"

// The boss and raid variant of a monster; the actor system keeps bosses in a pool and a registry of
// their own. The additional fields stay at Undefined and 0 in the battle.
class BossMonsterEntity : public MonsterEntity {
public:
    void SetAdditional(::SummonReasonType reason, int32_t startHpPercent, int32_t minHpPercent) {
        _summonReason = reason;
        _startHpPercent = startHpPercent;
        _minHpPercent = minHpPercent;
    }
    ::SummonReasonType SummonReason() const { return _summonReason; }
    int32_t StartHpPercent() const { return _startHpPercent; }
    int32_t MinHpPercent() const { return _minHpPercent; }

private:
    ::SummonReasonType _summonReason = SummonReasonType::Undefined;
    int32_t _startHpPercent = 0;
    int32_t _minHpPercent = 0;
};
