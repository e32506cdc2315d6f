/*
 * Registers the shop, character and event tables. Each call replaces its table with a new, empty
 * one, so pointers to earlier rows become invalid.
 */
#include "data/store/static_info.h"

void StaticInfo::RegisterShopCharacterAndEventTables() {
    Register(ProductInfo);
    Register(GrowthFoundInfos);
    Register(GrowthFoundRewardInfos);
    Register(MonthlyFeeInfos);
    Register(CharacterRankUpInfo);
    Register(CharacterLevelUpInfo);
    Register(CharacterMaxLevelInfo);
    Register(EventInfo);
    Register(EventRewardInfo);
    Register(AttendanceInfo);
    Register(AttendanceRewardSetInfo);
    Register(AchievementEventInfo);
    Register(StackPointEventInfo);
    Register(GachaEventInfo);
}
