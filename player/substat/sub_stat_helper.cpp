#include "player/substat/sub_stat_helper.h"

#include <vector>

#include "data/static_data/equipment_info.h"
#include "data/static_data/equipment_stat_tables.h"
#include "data/store/static_info.h"
#include "platform/crypto/random.h"
#include "player/db/rune.h"

namespace {

// A uniform pick: the empty value of an empty list, the only element of a one-element list (neither
// draws), else one draw.
template <class T>
T PickOne(const std::vector<T>& list, platform::Random& random) {
    if (list.empty()) return T{};
    if (list.size() == 1) return list.front();
    return list[static_cast<size_t>(random.Next(static_cast<int32_t>(list.size())))];
}

::Grade HighestGrade(const QARVO::Model::DB::Rune& rune) {
    const auto* info = rune.Info();
    return info != nullptr && info->Is_SRankItem() ? rune.Grade() : ::Grade::Common;
}

// Every grade member from Common up to and including `highest`, in value order; each step of a
// family is a candidate of its own.
std::vector<::Grade> CandidateGrades(::Grade highest) {
    std::vector<::Grade> grades;
    for (const auto& member : platform::EnumMembers<::Grade>()) {
        if (member.value != ::Grade::Undefined && member.value <= highest) grades.push_back(member.value);
    }
    return grades;
}

}  // namespace

bool SubStatHelper::SetSubStatIds(QARVO::Model::DB::Rune& rune, platform::Random& random) {
    rune.SubStatIds.clear();
    const std::vector<::Grade> candidates = CandidateGrades(HighestGrade(rune));
    const auto& subStatsByGrade = StaticInfo::Instance().RandomRuneSubStatInfo();
    for (int draw = 0; draw < kSubStatCount; ++draw) {
        const auto* subStats = subStatsByGrade.Find(PickOne(candidates, random));
        if (subStats == nullptr || subStats->empty()) return false;
        rune.SubStatIds.push_back(PickOne(*subStats, random)->Key());
    }
    return true;
}
