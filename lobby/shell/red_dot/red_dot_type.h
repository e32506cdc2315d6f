#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

namespace QARVO::Lobby::RedDot {

// Every notification badge of the lobby. Views name their badge by the member name.
QARVO_ENUM(RedDotType, int32_t, _Undefined = 0, MenuIcon = 1, MailIcon = 2, Notice = 3, ShopIcon = 4, ExchangeTab = 5,
           GrowthFoundIcon = 6, GrowthFoundPage1 = 7, GrowthFoundPage2 = 8, GrowthFoundPage3 = 9, GrowthFoundPage4 = 10,
           PackageTab = 11, SeasonPassIcon = 12, MonthlyFeeIcon = 14, PartyIcon = 15, PatrolIcon = 16, SummonIcon = 17,
           CharacterIcon = 18, QuestIcon = 19, DailyQuest = 20, WeeklyQuest = 21, AchievementQuest = 22, BagIcon = 23,
           CombinePartsButton = 24, CombineRuneButton = 25, MapIcon = 26, DungeonIcon = 27, RiftIcon = 28,
           SanctuaryIcon = 29, ChallengeIcon = 30, Challenge_Infinity = 31, Challenge_Raid = 32, BookIcon = 33,
           Book_Char_1 = 34, Book_Char_2 = 35, Book_Char_3 = 36, Book_Char_4 = 37, Book_Char_5 = 38, Book_Char_6 = 39,
           Book_Char_9 = 40, Book_Char_10 = 41, Book_Char_11 = 42, Book_Char_12 = 43, Book_Char_16 = 44,
           Book_Char_17 = 45, Book_Char_18 = 46, Book_Char_19 = 47, Book_Char_24 = 48, Book_Char_25 = 49,
           Book_Char_27 = 50, Book_Char_28 = 51, Book_Char_29 = 52, Book_Char_30 = 53, EventIcon = 54,
           Event_AchievementQuest_Tab = 55, Event_AchievementStack_1_Tab = 56, Event_AchievementStack_2_Tab = 57,
           Event_AchievementStack_3_Tab = 58, Event_AchievementStack_4_Tab = 59, EventShopIcon = 60,
           EventDiceMarbleList = 61, EventDiceMarbleMission = 62)

}  // namespace QARVO::Lobby::RedDot
