#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "data/battle_records/common/live_object_text.h"
#include "data/battle_records/data_sets/data_set_record.h"
#include "data/battle_records/generators/generator_info.h"
#include "data/json/json_member.h"

// A generator of the generator data set, built from GeneratorJson when the record is read.
class GeneratorData : public DataSetRecord<CreateDataType::Generator>, public LiveObjectText<::GeneratorInfo> {
public:
    // Lifetime: owned by the record, which the store keeps for the run.
    std::unique_ptr<::GeneratorInfo> GeneratorInfo = std::make_unique<OnceAreaInfo>();
    std::string GeneratorJson;

    GeneratorData() = default;
    // Copies the text and, when the source has an object, builds one of its own from it, named after
    // this record.
    GeneratorData(const GeneratorData& other)
        : DataSetRecord(other), LiveObjectText(other), GeneratorInfo(CopyLiveObject(other.GeneratorInfo.get(), other.GeneratorJson, other.Id)),
          GeneratorJson(other.GeneratorJson) {}

    void OnBeforeSerialize() { GeneratorJson = WriteLiveObject(GeneratorInfo.get()); }
    void OnAfterDeserialize() { GeneratorInfo = ReadLiveObject(GeneratorJson); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(DataSetRecord::JsonMembers(), std::tuple{Member("GeneratorJson", &GeneratorData::GeneratorJson)});
    }
};
