#pragma once

#include <cstdint>

#include "data/static_data/mission_info.h"
#include "platform/core/enum_reflection.h"

namespace QARVO::Lobby::Quest {

QARVO_ENUM(QuestCondition, int32_t, Completable = 0, Open = 1, Close = 2, Completed = 3)

class MissionHelper {
public:
    // Completed once the reward for the target was taken; else Open below the target and
    // Completable at or above it. `progressCount` is the counter's value, 0 without a counter.
    static QuestCondition GetCondition(const IProgressMission& info, uint64_t progressCount);
};

}  // namespace QARVO::Lobby::Quest
