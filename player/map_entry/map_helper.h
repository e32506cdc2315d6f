#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "data/static_data/map_group_type.h"
#include "player/map_entry/map_entry_notices.h"

// Whether the player may start a stage. Every way into a battle asks CanPlay first; a refusal is told
// through the installed notices, as a toast, or as the offer to combine everything when the inventory
// is overfull. It reads the design data and the player cache and changes nothing: spending stamina
// and tickets is the battle result's job. Main thread only.
class MapHelper {
public:
    // The stamina a chapter stage costs.
    static constexpr int32_t kChapterStaminaCost = 5;
    // More unworn parts (or runes) than this, with a combination ready, is an overfull inventory.
    static constexpr int32_t kMaxUnwornPieces = 200;
    // Entry tickets are spent one at a time; soul stones three at a time.
    static constexpr int32_t kTicketCount = 1;
    static constexpr int32_t kSoulStoneCount = 3;
    // A sanctuary stage needs its character at number × 10 − 20, within 0 to 105.
    static constexpr int32_t kMaxSanctuaryLevel = 105;

    // 5 for the chapter groups, 0 for every other group.
    static int32_t GetStaminaCost(MapGroupType groupType);
    // Whether the cached stamina balance exists and is above 4.
    static bool CanUseStamina();
    // Whether the stage's group needs no entry item or the player holds enough of it; false for a
    // stage that does not exist.
    static bool CheckEpisodeEntryLimit(std::string_view mapDetailId);
    // Whether the stage may be entered; if not, one toast says why.
    static bool CheckErrorPlayMap(std::string_view mapId);
    // Whether play may start: the stage may be entered, the party is not empty, and the inventory is
    // not overfull (then the combine-all offer opens instead).
    static bool CanPlay(std::string_view mapId);

    // Nothing is shown without notices: the refusals are only logged.
    static void SetNotices(std::shared_ptr<IMapEntryNotices> notices);
    static bool HasNotices();

private:
    static bool Refuse(CodeLocale text, std::span<const LocaleArg> args = {});
};
