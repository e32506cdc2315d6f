#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "data/battle_records/actions/action_container_info.h"
#include "data/battle_records/common/live_object_text.h"
#include "data/battle_records/common/record_contracts.h"
#include "data/battle_records/data_sets/data_set_record.h"
#include "data/json/json_member.h"
#include "data/vocabulary/row_contracts.h"

// A skill of the skill data set: its icon and its container, built from ActionContainerJson when the
// record is read.
class ActionContainerData : public DataSetRecord<CreateDataType::ActionContainer>,
                            public IHasNameDesc,
                            public IHaveStatusIcon,
                            public LiveObjectText<::ActionContainerInfo> {
public:
    int32_t IconId = 0;
    // Lifetime: owned by the record, which the store keeps for the run.
    std::unique_ptr<::ActionContainerInfo> ActionContainerInfo;
    std::string ActionContainerJson;

    ActionContainerData() = default;
    ActionContainerData(const ActionContainerData& other)
        : DataSetRecord(other), IHasNameDesc(other), IHaveStatusIcon(other), LiveObjectText(other), IconId(other.IconId),
          ActionContainerInfo(CopyLiveObject(other.ActionContainerInfo.get(), other.ActionContainerJson, other.Id)),
          ActionContainerJson(other.ActionContainerJson) {}

    std::string Name() const { return OwnTextKey("ActionContainerData", "_Name"); }
    std::string Desc() const { return OwnTextKey("ActionContainerData", "_Desc"); }
    Locale GetName() const override { return Name(); }
    Locale GetDesc() const override { return Desc(); }
    std::vector<int32_t> GetStatusIconIds() const override { return {IconId}; }

    void OnBeforeSerialize() { ActionContainerJson = WriteLiveObject(ActionContainerInfo.get()); }
    void OnAfterDeserialize() { ActionContainerInfo = ReadLiveObject(ActionContainerJson); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(DataSetRecord::JsonMembers(), std::tuple{Member("IconId", &ActionContainerData::IconId),
                                                                       Member("ActionContainerJson", &ActionContainerData::ActionContainerJson)});
    }
};
