/*
 * Turns a grade option's type and id into the row it names.
 */
#include "data/static_data/grade_opt_info.h"

#include "data/static_data/store_tables.h"
#include "data/store/static_info.h"

namespace QARVO::StaticData {

void GradeOptInfo::GetGradeOption(const SubStatInfo*& subStat, const ::EventsData*& eventData) const {
    // Both are cleared first, so an unknown type or the kind not chosen never leaves a caller's
    // old pointer behind.
    subStat = nullptr;
    eventData = nullptr;
    if (OptionType == "Stat") {
        subStat = FindRow(StoreTables().SubStatInfo, Id);
    } else if (OptionType == "Event") {
        eventData = ::StaticInfo::Instance().Events().Get(Id);
    }
}

}  // namespace QARVO::StaticData
