#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "data/json/json_member.h"
#include "data/records/record_hooks.h"
#include "data/records/string_key_data.h"

namespace QARVO::StaticData {

// One drop roll of a stage's monsters: how many rolls a kill gets, the chance per roll, the money
// of a roll ("Gold_30") and the fixed rewards each granted with that chance.
struct MonsterDropInfo {
    int32_t Count = 0;
    // From 3 up, the number of rolls is drawn from Count up to (not including) MaxCount.
    int32_t MaxCount = 0;
    float Prob = 0;
    std::string MoneyCount;
    std::vector<std::string> FixedRewardIds;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("Count", &MonsterDropInfo::Count), Member("MaxCount", &MonsterDropInfo::MaxCount),
                          Member("Prob", &MonsterDropInfo::Prob), Member("MoneyCount", &MonsterDropInfo::MoneyCount),
                          Member("FixedRewardIds", &MonsterDropInfo::FixedRewardIds)};
    }
};

// The drop rolls of one stage, under the stage's id: one list for every ordinary monster killed and
// one rolled once when the boss dies.
class MapDropInfo : public StringKeyData, public IVerifiable {
public:
    std::vector<MonsterDropInfo> DropInfos;
    std::vector<MonsterDropInfo> BossDropInfos;

    // A drop entry the battle's rolls would have to step around is reported here instead.
    bool Verify(std::string& log) const override;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(StringKeyData::JsonMembers(), std::tuple{Member("DropInfos", &MapDropInfo::DropInfos),
                                                                      Member("BossDropInfos", &MapDropInfo::BossDropInfos)});
    }
};

}  // namespace QARVO::StaticData
