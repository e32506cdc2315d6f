/*
 * Adds the first group, including the fixed and random reward tables that event rows look up while
 * being verified.
 */
#include "data/store/static_info.h"

void StaticInfo::RegisterQuestAndRewardTables() {
    Register(AccountLevelUpInfo);
    Register(DailyQuestInfo);
    Register(WeeklyQuestInfo);
    Register(AchievementInfo);
    Register(GuideQuestInfo);
    Register(RaidQuestInfo);
    Register(FixedRewardInfo);
    Register(RandomRewardInfo);
    Register(RandomItemSetInfo);
    Register(SeasonPassInfo);
    Register(SeasonPassRewardInfo);
}
