#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "data/json/json_member.h"
#include "data/records/record_hooks.h"
#include "data/records/string_int_key_data.h"
#include "data/records/string_key_data.h"
#include "data/vocabulary/grade.h"
#include "data/vocabulary/item_type.h"
#include "data/vocabulary/row_contracts.h"

namespace QARVO::StaticData {

// A random box: its icon and shown grade. The same id names the random item set it draws from.
class RandomRewardInfo : public StringKeyData, public IHasNameDesc {
public:
    std::string IconName;
    ::Grade Grade = ::Grade::Undefined;

    std::string Name() const { return "Data_RandomRewardInfo_" + Key() + "_Name"; }
    std::string Desc() const { return "Data_RandomRewardInfo_" + Key() + "_Desc"; }
    Locale GetName() const override { return Locale(Name()); }
    Locale GetDesc() const override { return Locale(Desc()); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(StringKeyData::JsonMembers(), std::tuple{Member("IconName", &RandomRewardInfo::IconName),
                                                                      Member("Grade", &RandomRewardInfo::Grade)});
    }
};

// One entry of a random item set, drawn with Probability as its weight: an item of Grade (gear at
// the box's level), a material Count (or from Count up to MaxCount when MaxCount is above 1), or
// money ("MoneyType_Gold") from Count up to MaxCount.
class RandomItemSetInfo : public StringIntKeyData, public IPostProcessable {
public:
    std::string ItemId;
    ::Grade Grade = ::Grade::Undefined;
    double Probability = 0;
    int32_t Count = 1;
    int32_t MaxCount = 1;

    const std::optional<std::string>& RandomItemSetId() const { return Id; }
    int32_t SubId() const { return SubKey; }
    ::ItemType ItemType() const;

    void PostProcess() override {}

    static constexpr auto JsonMembers() {
        return std::tuple_cat(StringIntKeyData::JsonMembers(),
                              std::tuple{Member("RandomItemSetId", &StringIntKeyData::Id),
                                         Member("SubId", &StringIntKeyData::SubKey),
                                         Member("ItemId", &RandomItemSetInfo::ItemId),
                                         Member("Grade", &RandomItemSetInfo::Grade),
                                         Member("Probability", &RandomItemSetInfo::Probability),
                                         Member("Count", &RandomItemSetInfo::Count),
                                         Member("MaxCount", &RandomItemSetInfo::MaxCount)});
    }
};

}  // namespace QARVO::StaticData
