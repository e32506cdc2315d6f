/*
 * Adds the last group, so these tables are post-processed after the other registered tables.
 */
#include "data/store/static_info.h"

void StaticInfo::RegisterMapAndCollectionTables() {
    Register(MapDetailInfo);
    Register(MapDropInfo);
    Register(CharacterBookInfo);
    Register(CharacterAchievementInfo);
    Register(TotemInfo);
    Register(PatrolInfo);
}
