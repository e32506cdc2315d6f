#pragma once

#include <cstdint>

namespace QARVO::Model::DB {
class SeasonPass;
}
namespace QARVO::StaticData {
class SeasonPassInfo;
}

namespace QARVO::Lobby::Pass {

// What the season pass header shows: the level reached (0 before the first reward row), the points
// gathered towards the next level and how many that level spans. No points can be bought once the
// points reach the next level's (at the last level, the last level's).
struct SeasonPassHeader {
    int32_t LevelText = 0;
    int32_t InLevel = 0;
    int32_t Target = 0;

    bool CanBuyPoints() const { return InLevel < Target; }

    static SeasonPassHeader Of(const Model::DB::SeasonPass& seasonPass, const StaticData::SeasonPassInfo& seasonPassInfo);
};

}  // namespace QARVO::Lobby::Pass
