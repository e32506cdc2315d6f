#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "data/battle_records/areas/area_info.h"
#include "data/battle_records/common/live_object_text.h"
#include "data/battle_records/data_sets/data_set_record.h"
#include "data/json/json_member.h"

// An area of the area data set, built from AreaJson when the record is read.
class AreaData : public DataSetRecord<CreateDataType::Area>, public LiveObjectText<::AreaInfo> {
public:
    // Lifetime: owned by the record, which the store keeps for the run.
    std::unique_ptr<::AreaInfo> AreaInfo = std::make_unique<::AreaInfo>();
    std::string AreaJson;

    AreaData() = default;
    // Copies the text and, when the source has an object, builds one of its own from it, named after
    // this record.
    AreaData(const AreaData& other)
        : DataSetRecord(other), LiveObjectText(other), AreaInfo(CopyLiveObject(other.AreaInfo.get(), other.AreaJson, other.Id)),
          AreaJson(other.AreaJson) {}

    void OnBeforeSerialize() { AreaJson = WriteLiveObject(AreaInfo.get()); }
    void OnAfterDeserialize() { AreaInfo = ReadLiveObject(AreaJson); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(DataSetRecord::JsonMembers(), std::tuple{Member("AreaJson", &AreaData::AreaJson)});
    }
};
