#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// Why a reward is granted; it travels with the grant into the boxes it opens and is not stored.
QARVO_ENUM(ReasonType, int32_t,
           Undefined = 0, FOR_VORN_START = 1, Account_LevelUp = 2, Stamina_Restore = 1050, Product = 1100,
           Product_Jewel = 1101, Product_Gold = 1102, Product_Stamina = 1103, Product_Package = 1104, Map = 1200,
           Map_Clear = 1201, Map_StarReward = 1202, Episode_Cost = 1203, Mission = 1300, Mission_Tutorial = 1301,
           Mission_EpGroupStar = 1302, Mission_Quest = 1303, Mission_DailyQuest = 1304, Mission_Achievement = 1305,
           Attendance = 1400, SeasonPass = 1500, GrowthFound = 1510, MonthlyFee = 1520, Character = 1600,
           Character_LevelUp = 1601, Character_RankUp = 1602, Equipment = 1700, Equipment_LevelUp = 1701,
           Equipment_Combine = 1702, Event = 1800, Event_Reward = 1801, Mail = 1900, Mail_Reward = 1901, Coupon = 2000,
           Coupon_Reward = 2001, Patrol = 2100, Patrol_Reward = 2101)
