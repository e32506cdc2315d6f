#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "data/battle_records/common/live_object_text.h"
#include "data/battle_records/common/record_contracts.h"
#include "data/battle_records/data_sets/data_set_record.h"
#include "data/battle_records/options/option_info.h"
#include "data/json/json_member.h"
#include "data/vocabulary/row_contracts.h"
#include "platform/core/enum_reflection.h"

QARVO_ENUM(OptionType, int32_t, Undefined = 0, Tier_1 = 1, Tier_2 = 2, Tier_3 = 3)

// An option card the player picks during a battle: its icon, tier and effect, the effect built from
// OptionJson when the record is read.
class OptionData : public DataSetRecord<CreateDataType::Option>,
                   public IHasNameDesc,
                   public IHaveStatusIcon,
                   public LiveObjectText<IOption> {
public:
    int32_t IconId = 0;
    ::OptionType OptionType = OptionType::Tier_1;
    // Lifetime: owned by the record, which the store keeps for the run.
    std::unique_ptr<IOption> OptionInfo;
    std::string OptionJson;

    OptionData() = default;
    OptionData(const OptionData& other)
        : DataSetRecord(other), IHasNameDesc(other), IHaveStatusIcon(other), LiveObjectText(other), IconId(other.IconId),
          OptionType(other.OptionType), OptionInfo(CopyLiveObject(other.OptionInfo.get(), other.OptionJson, other.Id)),
          OptionJson(other.OptionJson) {}

    std::string Name() const { return OwnTextKey("OptionData", "_Name"); }
    std::string Desc() const { return OwnTextKey("OptionData", "_Desc"); }
    Locale GetName() const override { return Name(); }
    Locale GetDesc() const override { return Desc(); }
    std::vector<int32_t> GetStatusIconIds() const override { return {IconId}; }
    // The card's weight in the draw: a card that may be taken again weighs 7 at tier 1, 2 at tier 2 and
    // 1 otherwise; any other card 1.
    int32_t DrawWeight() const;

    void OnBeforeSerialize() { OptionJson = WriteLiveObject(OptionInfo.get()); }
    void OnAfterDeserialize() { OptionInfo = ReadLiveObject(OptionJson); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(DataSetRecord::JsonMembers(),
                              std::tuple{Member("IconId", &OptionData::IconId), Member("OptionType", &OptionData::OptionType),
                                         Member("OptionJson", &OptionData::OptionJson)});
    }
};
