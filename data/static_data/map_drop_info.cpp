/*
 * Checks a stage's drop lists; the boss list is checked only once the ordinary one has passed.
 */
#include "data/static_data/map_drop_info.h"

#include "data/static_data/monster_drop_check.h"

namespace QARVO::StaticData {

bool MapDropInfo::Verify(std::string& log) const {
    log.clear();
    return MonsterDropCheck::Verify(DropInfos, "DropInfos", log) && MonsterDropCheck::Verify(BossDropInfos, "BossDropInfos", log);
}

}  // namespace QARVO::StaticData
