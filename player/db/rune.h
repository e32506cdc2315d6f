#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "player/db/gear_item.h"

namespace QARVO::StaticData {
class RuneInfo;
class SubStatInfo;
}  // namespace QARVO::StaticData

namespace QARVO::Model::DB {

// A rune the player owns, with the sub-stats drawn for it. A new rune starts at level 0, grade Common.
class Rune : public GearItem {
public:
    static constexpr std::string_view ModelName = "Rune";

    // The ids of the rune's sub-stat rows, in draw order.
    std::vector<std::string> SubStatIds;

    Rune() : GearItem(0, std::string()) {}
    explicit Rune(std::string id) : GearItem(0, std::move(id)) {}
    Rune(std::string id, int32_t level, uint8_t gradeNo, std::vector<std::string> subStatIds)
        : GearItem(std::move(id), level, gradeNo), SubStatIds(std::move(subStatIds)) {}
    Rune(const Rune&) = default;

    // The rune's row when Id is a rune id the design data knows; none otherwise.
    const StaticData::RuneInfo* Info() const;
    // The rows of the sub-stats that the rune's grade opens, in order; an id the table lacks gives an
    // empty entry in its place.
    const std::vector<const StaticData::SubStatInfo*>& SubStatInfos() const;

    std::string GetToString() const override { return TextForm("Rune"); }

    static constexpr auto JsonMembers() {
        return std::tuple_cat(GearItem::JsonMembers(), std::tuple{Member("SubStatIds", &Rune::SubStatIds)});
    }

protected:
    uint16_t DefaultMaxLevel() const override { return 1; }
    float OptionsWeight(uint8_t optionLines) const override;
    bool IsSRank() const override;

private:
    CachedLookup<StaticData::RuneInfo> info_;
    CachedValue<std::vector<const StaticData::SubStatInfo*>> subStatInfos_;
};

}  // namespace QARVO::Model::DB
