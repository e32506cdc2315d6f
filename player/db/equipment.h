#pragma once

#include <string>
#include <string_view>

#include "player/db/gear_item.h"

namespace QARVO::StaticData {
class PartsInfo;
}

namespace QARVO::Model::DB {

// A part the player owns. A new part starts at level 1, grade Common.
class Equipment : public GearItem {
public:
    static constexpr std::string_view ModelName = "Equipment";

    Equipment() : GearItem(1, std::string()) {}
    explicit Equipment(std::string id) : GearItem(1, std::move(id)) {}
    Equipment(std::string id, int32_t level, uint8_t gradeNo) : GearItem(std::move(id), level, gradeNo) {}
    Equipment(const Equipment&) = default;

    // The part's row, or none when the design data lacks the id.
    const StaticData::PartsInfo* Info() const;

    std::string GetToString() const override { return TextForm("Equipment"); }

protected:
    uint16_t DefaultMaxLevel() const override { return 10; }
    float OptionsWeight(uint8_t optionLines) const override;
    bool IsSRank() const override;

private:
    CachedLookup<StaticData::PartsInfo> info_;
};

}  // namespace QARVO::Model::DB
