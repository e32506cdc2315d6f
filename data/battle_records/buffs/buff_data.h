#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "data/battle_records/buffs/buff_info.h"
#include "data/battle_records/common/live_object_text.h"
#include "data/battle_records/data_sets/data_set_record.h"
#include "data/json/json_member.h"

// A buff of the buff data set, built from BuffJson when the record is read; every attach looks it up
// by id and asks it for a buff.
class BuffData : public DataSetRecord<CreateDataType::Buff>, public LiveObjectText<::BuffInfo> {
public:
    // Lifetime: owned by the record, which the store keeps for the run.
    std::unique_ptr<::BuffInfo> BuffInfo;
    std::string BuffJson;

    BuffData() = default;
    // Copies the text and, when the source has an object, builds one of its own from it, named after
    // this record.
    BuffData(const BuffData& other)
        : DataSetRecord(other), LiveObjectText(other), BuffInfo(CopyLiveObject(other.BuffInfo.get(), other.BuffJson, other.Id)),
          BuffJson(other.BuffJson) {}

    void OnBeforeSerialize() { BuffJson = WriteLiveObject(BuffInfo.get()); }
    void OnAfterDeserialize() { BuffInfo = ReadLiveObject(BuffJson); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(DataSetRecord::JsonMembers(), std::tuple{Member("BuffJson", &BuffData::BuffJson)});
    }
};
