#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "data/json/json_member.h"
#include "platform/datetime/date_time.h"
#include "player/db/i_db_model.h"

namespace QARVO::Model::DB {

// The player's place in one attendance table.
class Attendance : public IDBModel {
public:
    static constexpr std::string_view ModelName = "Attendance";

    std::string Id;
    int8_t NormalDay = 0;
    // The last check-in and the last claim; the minimum date-time when none.
    platform::DateTime LatestUtc = platform::DateTime::MinValue;
    platform::DateTime RewardedUtc = platform::DateTime::MinValue;

    std::string GetMainKey() const override { return Id; }
    std::string MainKeyName() const override { return "Id"; }
    std::string GetToString() const override;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("Id", &Attendance::Id), Member("NormalDay", &Attendance::NormalDay),
                          Member("LatestUtc", &Attendance::LatestUtc), Member("RewardedUtc", &Attendance::RewardedUtc)};
    }
};

}  // namespace QARVO::Model::DB
