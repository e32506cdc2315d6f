#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "data/battle_records/data_sets/data_set_record.h"
#include "data/battle_records/maps/map_types.h"
#include "data/dated_rows.h"
#include "data/json/json_member.h"
#include "data/records/record_hooks.h"
#include "data/static_data/map_group_type.h"
#include "data/vocabulary/row_contracts.h"
#include "platform/datetime/day_of_week.h"

// A group of stages open on some weekdays within a dated period. The store does not load this data
// set, so no group record exists while the game runs.
class MapGroupData : public DataSetRecord<CreateDataType::MapGroup>, public IHasNameDesc, public IHasPeriod {
public:
    MapGroupType Type = MapGroupType::Undefined;
    MapDifficulty Difficulty = MapDifficulty::Normal;
    // Empty: the period alone applies.
    std::vector<platform::DayOfWeek> DayOfWeeks;
    ::Period Period;

    std::string Name() const { return OwnTextKey("MapGroupData", "_Name"); }
    std::string Desc() const { return OwnTextKey("MapGroupData", "_Desc"); }
    Locale GetName() const override { return Name(); }
    Locale GetDesc() const override { return Desc(); }
    // "MapGroup_" + the group type's name.
    std::string TimeRewardKey() const;

    void PeriodInit() override { Period.Init(); }
    void PeriodReset() override { Period.Reset(); }
    // The weekly period as of the clock's UTC now, then start <= dateTime <= end.
    bool InPeriod(platform::DateTime dateTime) const override;
    // The period the weekdays give on the UTC day of `now`: that day when it is listed, else the first
    // listed later weekday (list order), else the smallest listed one; unchanged without weekdays.
    ::Period WeeklyPeriod(platform::DateTime now) const;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(DataSetRecord::JsonMembers(),
                              std::tuple{Member("Type", &MapGroupData::Type), Member("Difficulty", &MapGroupData::Difficulty),
                                         Member("DayOfWeeks", &MapGroupData::DayOfWeeks), Member("Period", &MapGroupData::Period)});
    }
};
