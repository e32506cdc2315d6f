#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "foundation/binary_record_serializer/stored_record.h"

namespace QARVO::Model::Service {

// The state an event keeps for the player, stored in the event's GameEvent document.
class EventDataModel {
public:
    virtual ~EventDataModel() = default;
};

// The lottery board: the board rewards already taken.
class LotteryEventDataModel : public EventDataModel {
public:
    std::vector<int32_t> RewardedIds;

    static auto BinaryMembers() { return std::tuple{nrbf::Stored("RewardedIds", &LotteryEventDataModel::RewardedIds)}; }
};

}  // namespace QARVO::Model::Service
