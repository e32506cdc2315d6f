#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "data/json/json_member.h"
#include "data/records/string_key_data.h"

// The totem a party slot can place in battle, under "Totem_{slot}_{point}": the battle generator
// created at the character's position and how many it can place in one battle.
class TotemInfo : public StringKeyData {
public:
    std::string GeneratorId;
    int32_t AddCount = 0;

    // The row "Totem_{slot}_{point}", or nullptr.
    static const TotemInfo* GetTotemInfo(int32_t slot, int32_t point);

    static constexpr auto JsonMembers() {
        return std::tuple_cat(StringKeyData::JsonMembers(),
                              std::tuple{Member("GeneratorId", &TotemInfo::GeneratorId), Member("AddCount", &TotemInfo::AddCount)});
    }
};
