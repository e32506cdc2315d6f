#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// The start-up steps the loading screen shows; each value is the percentage the step stands for.
QARVO_ENUM(EntryToLobbyStep, int32_t,
           Undefined = 0, Start = 0, Entry_1_UpdateBundle = 5, Entry_2_DownloadBundle = 10, Entry_3_LoadBundle = 20,
           Entry_4_LoadBundle_Audios = 25, Entry_5_LoadBundle_Atlas = 30, Entry_6_LoadBundle_Characters = 35,
           Entry_7_LoadBundle_Datas = 40, Entry_8_LoadBundle_Effects = 45, Entry_9_LoadBundle_Fonts = 47,
           Entry_10_LoadBundle_Monsters = 50, Entry_11_LoadBundle_Maps = 52, Entry_12_LoadBundle_UIs = 55,
           Entry_13_LoadBundle_ExcelDatas = 60, Entry_14_LoadBundle_Rawimages = 62, Entry_18_UpdateData = 65,
           Entry_19_LoadData = 70, Entry_20_Login = 75, Entry_21_Login_Auth = 80, Entry_22_Login_Character = 83,
           Entry_23_Login_Equipment = 86, Entry_24_Login_End = 89, Entry_30_LobbySceneEntered = 90,
           Entry_31_ServiceReady = 95, Entry_32_ServiceEnd = 99, Finish = 100)
