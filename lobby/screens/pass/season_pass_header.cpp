/*
 * Reduces a player's season pass record and the season's table to the three numbers the header
 * shows.
 */
#include "lobby/screens/pass/season_pass_header.h"

#include <algorithm>
#include <limits>

#include "data/static_data/season_pass_tables.h"
#include "player/db/season_pass.h"

namespace QARVO::Lobby::Pass {

SeasonPassHeader SeasonPassHeader::Of(const Model::DB::SeasonPass& seasonPass, const StaticData::SeasonPassInfo& seasonPassInfo) {
    const int32_t level = seasonPass.GetNextLevel();
    // Clamping before the cast pins a total above 2147483647 to that limit instead of letting it
    // wrap.
    const auto points = static_cast<int32_t>(std::clamp<int64_t>(seasonPass.PassPoint, 0, std::numeric_limits<int32_t>::max()));
    SeasonPassHeader header;
    header.LevelText = level - 1;
    header.Target = seasonPassInfo.GetTargetPassPoint(level, points, header.InLevel);
    return header;
}

}  // namespace QARVO::Lobby::Pass
