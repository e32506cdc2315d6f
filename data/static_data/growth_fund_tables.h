#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "data/json/json_member.h"
#include "data/keys/key_type.h"
#include "data/records/i_key_value_data.h"
#include "data/records/record_hooks.h"

namespace QARVO::StaticData {

class FixedRewardInfo;

// One page of the growth fund.
class GrowthFoundInfo : public IKeyValueData<uint8_t> {
public:
    uint8_t Page = 0;

    uint8_t Key() const override { return Page; }

    static constexpr auto JsonMembers() { return std::tuple{Member("Page", &GrowthFoundInfo::Page)}; }
};

// One milestone of a growth fund page: the account level it opens at and its common, epic and
// unique rewards (every player receives all three).
class GrowthFoundRewardInfo : public IKeyValueData<KeyType<uint8_t, int32_t>>, public IVerifiable, public IPostProcessable {
public:
    uint8_t Page = 0;
    int32_t Level = 0;
    std::string CommonRewardId;
    std::string EpicRewardId;
    std::string UniqueRewardId;
    const StaticData::FixedRewardInfo* CommonReward = nullptr;
    const StaticData::FixedRewardInfo* EpicReward = nullptr;
    const StaticData::FixedRewardInfo* UniqueReward = nullptr;

    KeyType<uint8_t, int32_t> Key() const override { return {Page, Level}; }

    bool Verify(std::string& log) const override;
    void PostProcess() override;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("Page", &GrowthFoundRewardInfo::Page), Member("Level", &GrowthFoundRewardInfo::Level),
                          Member("CommonRewardId", &GrowthFoundRewardInfo::CommonRewardId),
                          Member("EpicRewardId", &GrowthFoundRewardInfo::EpicRewardId),
                          Member("UniqueRewardId", &GrowthFoundRewardInfo::UniqueRewardId)};
    }
};

}  // namespace QARVO::StaticData
