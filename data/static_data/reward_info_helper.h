#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/static_data/random_box_model.h"

// The merge rules of reward descriptions that go beyond one bundle.
class RewardInfoHelper {
public:
    // Adds `count` draws to the first box of the id (its level stays), or appends a box of the id
    // with that count and level 0.
    static void Merge(std::vector<QARVO::StaticData::RandomBoxModel>& boxes, const std::string& id, int32_t count);
};
