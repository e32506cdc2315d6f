#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "data/json/json_member.h"

namespace QARVO::StaticData {

// Draws from a random box that a fixed reward grants: the box (a RandomRewardInfo id), how many
// draws (none at 0 or less) and the level given to the gear it grants (level 1 below 2).
struct RandomBoxModel {
    std::string Key;
    int32_t Level = 0;
    int32_t Count = 0;

    friend bool operator==(const RandomBoxModel&, const RandomBoxModel&) = default;

    static constexpr auto JsonMembers() {
        return std::tuple{Member("Key", &RandomBoxModel::Key), Member("Level", &RandomBoxModel::Level),
                          Member("Count", &RandomBoxModel::Count)};
    }
};

}  // namespace QARVO::StaticData
