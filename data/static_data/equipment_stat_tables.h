#pragma once

#include <string>
#include <tuple>

#include "data/json/json_member.h"
#include "data/keys/key_type.h"
#include "data/records/i_key_value_data.h"
#include "data/records/string_key_data.h"
#include "data/vocabulary/grade.h"
#include "data/vocabulary/item_type.h"
#include "data/static_data/status_delta.h"

namespace QARVO::StaticData {

// The main stat of gear of one main-stat id (a slot name for parts, MainStatId for runes and relics)
// at one grade: the stat at level 0 and what each level adds.
class MainStatInfo : public IKeyValueData<KeyType<std::string, ::Grade>> {
public:
    std::string Id;
    ::Grade Grade = ::Grade::Undefined;
    StatusDelta Stat;
    float LevelValue = 0;

    KeyType<std::string, ::Grade> Key() const override { return {Id, Grade}; }

    static constexpr auto JsonMembers() {
        return std::tuple{Member("Id", &MainStatInfo::Id), Member("Grade", &MainStatInfo::Grade),
                          Member("Stat", &MainStatInfo::Stat), Member("LevelValue", &MainStatInfo::LevelValue)};
    }
};

// A sub-stat that gear of one kind can carry, with what it adds to the gear's weight. Rune
// sub-stats are drawn at random by grade.
class SubStatInfo : public StringKeyData {
public:
    ::Grade Grade = ::Grade::Undefined;
    ::ItemType ItemType = ::ItemType::Undefined;
    StatusDelta Stat;
    float WeightValue = 0;

    static constexpr auto JsonMembers() {
        return std::tuple_cat(StringKeyData::JsonMembers(),
                              std::tuple{Member("Grade", &SubStatInfo::Grade), Member("ItemType", &SubStatInfo::ItemType),
                                         Member("Stat", &SubStatInfo::Stat), Member("WeightValue", &SubStatInfo::WeightValue)});
    }
};

}  // namespace QARVO::StaticData
