/*
 * Declares the badge models through one macro: a line per badge gives a class derived from
 * AbstractRedDotModel whose Type() names its RedDotType and whose Refresh() is defined in a source
 * file. Refresh() returns nothing and leaves its result in RedDotCount, so a count is only as
 * current as the last refresh of that model. The macro is undefined after the list, which keeps it
 * out of the files that include this header. CountConsumes is a free helper declared beside the
 * models.
 */
#pragma once

#include "lobby/shell/red_dot/abstract_red_dot_model.h"

namespace QARVO::Lobby::RedDot {

// One model class per badge; each recounts from the player cache and design data as they stand.
#define QARVO_RED_DOT_MODEL(Name, BadgeType)                                          \
    class Name : public AbstractRedDotModel {                                         \
    public:                                                                           \
        using AbstractRedDotModel::AbstractRedDotModel;                               \
        RedDotType Type() const override { return RedDotType::BadgeType; }            \
        void Refresh() override;                                                      \
    };

// The first argument becomes the class name and the second must be a RedDotType member: this line
// makes CharacterRedDotModel, whose Type() returns RedDotType::CharacterIcon. Each line also
// declares an override of Refresh(), so a new line needs a matching definition or the program does
// not link. Members such as Notice and BookIcon have no model in this list.
QARVO_RED_DOT_MODEL(CharacterRedDotModel, CharacterIcon)
QARVO_RED_DOT_MODEL(SummonRedDotModel, SummonIcon)
QARVO_RED_DOT_MODEL(ShopRedDotModel, ShopIcon)
QARVO_RED_DOT_MODEL(ShopExchangeRedDotModel, ExchangeTab)
QARVO_RED_DOT_MODEL(PackageRedDotModel, PackageTab)
QARVO_RED_DOT_MODEL(MonthlyFeeRedDotModel, MonthlyFeeIcon)
QARVO_RED_DOT_MODEL(PartyRedDotModel, PartyIcon)
QARVO_RED_DOT_MODEL(PatrolRedDotModel, PatrolIcon)
QARVO_RED_DOT_MODEL(GrowthFoundRedDotModel, GrowthFoundIcon)
QARVO_RED_DOT_MODEL(GrowthFoundPage1RedDotModel, GrowthFoundPage1)
QARVO_RED_DOT_MODEL(MissionRedDotModel, QuestIcon)
QARVO_RED_DOT_MODEL(DailyMissionRedDotModel, DailyQuest)
QARVO_RED_DOT_MODEL(WeeklyMissionRedDotModel, WeeklyQuest)
QARVO_RED_DOT_MODEL(AchievementMissionRedDotModel, AchievementQuest)
QARVO_RED_DOT_MODEL(SeasonPassRedDotModel, SeasonPassIcon)
QARVO_RED_DOT_MODEL(BagRedDotModel, BagIcon)
QARVO_RED_DOT_MODEL(CombinePartsButtonRedDotModel, CombinePartsButton)
QARVO_RED_DOT_MODEL(CombineRuneButtonRedDotModel, CombineRuneButton)
QARVO_RED_DOT_MODEL(MapRedDotModel, MapIcon)
QARVO_RED_DOT_MODEL(DungeonRedDotModel, DungeonIcon)
QARVO_RED_DOT_MODEL(RiftRedDotModel, RiftIcon)
QARVO_RED_DOT_MODEL(SanctuaryRedDotModel, SanctuaryIcon)
QARVO_RED_DOT_MODEL(ChallengeRedDotModel, ChallengeIcon)
QARVO_RED_DOT_MODEL(ChallengeInfinityRedDotModel, Challenge_Infinity)
QARVO_RED_DOT_MODEL(ChallengeRaidRedDotModel, Challenge_Raid)
QARVO_RED_DOT_MODEL(EventRedDotModel, EventIcon)
QARVO_RED_DOT_MODEL(EventAchievemenQtuestTabRedDotModel, Event_AchievementQuest_Tab)
QARVO_RED_DOT_MODEL(EventAchievemenStack_1_TabRedDotModel, Event_AchievementStack_1_Tab)
QARVO_RED_DOT_MODEL(EventAchievemenStack_2_TabRedDotModel, Event_AchievementStack_2_Tab)
QARVO_RED_DOT_MODEL(EventAchievemenStack_3_TabRedDotModel, Event_AchievementStack_3_Tab)
QARVO_RED_DOT_MODEL(EventAchievemenStack_4_TabRedDotModel, Event_AchievementStack_4_Tab)
QARVO_RED_DOT_MODEL(MailRedDotModel, MailIcon)

#undef QARVO_RED_DOT_MODEL

// The summed counts of the named consumables; a missing one counts 0.
int32_t CountConsumes(std::initializer_list<const char*> ids);

}  // namespace QARVO::Lobby::RedDot
