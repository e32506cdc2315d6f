#pragma once

#include <cstdint>
#include <string>

#include "data/static_data/map_group_type.h"
#include "player/db/ranking_type.h"

// The rules of map groups: families, unlocks, entry tickets and text keys. The families are Chapter
// 1-5, Dungeon 2000-2005, Rift 3001-3004, Raid 4000-4004, Infinity 6000-6004 and Sanctuary
// 8000-8020; the _End markers and every other value belong to none.
class MapGroupTypeHelper {
public:
    // The family's first value, Undefined outside the families.
    static MapGroupType GetMainGroupType(MapGroupType groupType);
    static bool IsChallengeMap(MapGroupType groupType);
    static bool IsMainBossType(MapGroupType groupType);
    static RankingType GetRankingType(MapGroupType groupType);
    // The number N of the stage "Chapter_N" whose clear opens the group.
    static int32_t UnLockChapter(MapGroupType groupType);
    // The id of the entry ticket the group consumes; the empty text for groups without one.
    static std::string GetNeedMaterialGroupType(MapGroupType groupType);
    static std::string GetLocale(MapGroupType groupType);
    static std::string GetNameLocale(MapGroupType groupType);
    static std::string GetDescLocale(MapGroupType groupType);
    static std::string GetSkillId(MapGroupType groupType);
    // The localised type name of the group.
    static std::string GetLocaleName(MapGroupType groupType);
};
