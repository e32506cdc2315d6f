/*
 * Adds the item and gear tables to the registration list, right after the quest and reward tables.
 */
#include "data/store/static_info.h"

void StaticInfo::RegisterItemAndGearTables() {
    Register(BoxInfo);
    Register(MaterialInfo);
    Register(RuneInfo);
    Register(SubStatInfo);
    Register(MainStatInfo);
    Register(PartsInfo);
    Register(RelicInfo);
    Register(EquipmentLevelUpInfo);
    Register(EquipmentMaxLevelInfos);
    Register(EquipmentAmplifyingInfo);
}
