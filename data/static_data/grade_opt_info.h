#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "data/json/json_member.h"
#include "platform/core/enum_reflection.h"

class EventsData;

// What a grade option of a part or relic (or a collection book bonus) gives.
QARVO_ENUM(GradeOptionType, int32_t, Undefined = 0, Stat = 1, Event = 2)

namespace QARVO::StaticData {

class SubStatInfo;

// A bonus that unlocks with an item's grade or a character's book rank: a sub-stat ("Stat") or a
// battle event ("Event"), by id.
struct GradeOptInfo {
    // "Stat" or "Event", compared exactly.
    std::string OptionType;
    std::string Id;

    std::string Name() const { return "Data_GradeOptInfo." + Id + ".Name"; }
    std::string Desc() const { return "Data_GradeOptInfo." + Id + ".Desc"; }

    // The sub-stat row or the battle event the option names; both nullptr when it names neither.
    void GetGradeOption(const SubStatInfo*& subStat, const ::EventsData*& eventData) const;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("OptionType", &GradeOptInfo::OptionType), Member("Id", &GradeOptInfo::Id)};
    }
};

}  // namespace QARVO::StaticData
