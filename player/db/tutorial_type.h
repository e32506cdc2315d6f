#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// The main tutorials in playing order, and the optional sub tutorials (values fixed, gaps
// included). The tutorial records store completed kinds by member name.
QARVO_ENUM(TutorialType, int32_t,
           _UnDefined = 0, FirstWorldDesc = 1, InGameDesc = 2, InGameTimerDesc = 3, InGameSkillUse = 4,
           InGameUltSkillUse = 5, GuideQuestDesc = 6, ContentsOpenParty = 7, Character2Gain = 8,
           IngameCharacter2Trial = 9, IngameBoosterUse = 10)

QARVO_ENUM(SubTutorialType, int32_t,
           _UnDefined = 0, PartsRankUp = 1, RuneCarving = 2, InGameSweep = 3, ExchangeShop = 4, OpenHardMode = 5,
           IngameCharacter18Trial = 6, IngameCharacter25Trial = 7, IngameCharacter6Trial = 8, IngameCharacter12Trial = 9,
           IngameCharacter11Trial = 10, LobbyCharacter12Narration = 11, LobbyCharacter6Narration = 12,
           LobbyCharacter25Narration = 13, LobbyCharacter11Narration = 14, SanctuaryOpen = 15, RiftOpen = 16,
           CharacterSelectInPartsEquip = 17, EquipmentAmplifying = 18, StarReview = 19, ContentsOpenSummon = 20,
           IngameFeverMode = 21, InGameAutoSkill = 22, ContentsOpenCharacterInfo = 23, CharacterLevelUp = 24,
           ContentsOpenShop = 25, EquipParts = 26, RepeatLevelUp_1 = 27, EquipRune = 28, ContentsOpenQuest = 30,
           IngameCharacter29Trial = 31, ContentsOpenEvent = 32, IngameCharacter5Trial = 33, ContentsOpenPatrol = 34,
           IngameCharacter9Trial = 35, RepeatLevelUp_2 = 36, ContentsOpenBM = 37, StoryDungeon1 = 38, DungeonOpen = 39,
           ChapterAutoPlay = 41, ChapterOpen = 42, ContentsOpenDungeon2 = 43, ContentsOpenDungeon3 = 44,
           ContentsOpenDungeon4 = 45, ContentsOpenDungeon5 = 46, StoryDungeon2 = 47, StoryDungeon3 = 48,
           StoryDungeon4 = 49, StoryDungeon5 = 50, ChallengeOpen = 51, ChangeNickName = 52)
