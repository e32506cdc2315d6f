#pragma once

#include <string>
#include <string_view>

#include "player/db/gear_item.h"

namespace QARVO::StaticData {
class RelicInfo;
}

namespace QARVO::Model::DB {

// A relic the player owns. A new relic starts at level 0, grade Common.
class Relic : public GearItem {
public:
    static constexpr std::string_view ModelName = "Relic";

    Relic() : GearItem(0, std::string()) {}
    explicit Relic(std::string id) : GearItem(0, std::move(id)) {}
    Relic(std::string id, int32_t level, uint8_t gradeNo) : GearItem(std::move(id), level, gradeNo) {}
    Relic(const Relic&) = default;

    // The relic's row when Id is a relic id the design data knows; none otherwise.
    const StaticData::RelicInfo* Info() const;

    std::string GetToString() const override { return TextForm("Relic"); }

protected:
    uint16_t DefaultMaxLevel() const override { return 1; }
    float OptionsWeight(uint8_t optionLines) const override;
    bool IsSRank() const override;

private:
    CachedLookup<StaticData::RelicInfo> info_;
};

}  // namespace QARVO::Model::DB
