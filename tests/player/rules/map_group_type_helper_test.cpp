/*
 * Checks the rules of MapGroupTypeHelper that turn a map group into its family, ranking, unlock
 * stage, entry material and text keys. The parameterized suites run rows of a case struct through
 * one test body, so a further group is covered by adding a row. Only the SanctuaryTicket tests
 * touch state: they fill the consumables of the shared MyInfo cache and clear them again. The end
 * markers and raw numbers among the rows pin down what the helper answers outside its named
 * ranges.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "player/db/consume.h"
#include "player/helpers/map_group_type_helper.h"
#include "player/my_info/my_info.h"

namespace map_group_type_test {
namespace {

using enum MapGroupType;

struct GroupFamilyCase {
    MapGroupType group;
    MapGroupType main;
    bool challenge;
    bool mainBoss;
    RankingType ranking;
};

class MapGroupFamilies : public ::testing::TestWithParam<GroupFamilyCase> {};

// A group belongs to a family only inside that family's range: Chapter_2 gives Chapter, but the
// marker Chapter_End gives Undefined.
TEST_P(MapGroupFamilies, FollowTheValueRanges) {
    const auto& c = GetParam();
    EXPECT_EQ(MapGroupTypeHelper::GetMainGroupType(c.group), c.main);
    EXPECT_EQ(MapGroupTypeHelper::IsChallengeMap(c.group), c.challenge);
    EXPECT_EQ(MapGroupTypeHelper::IsMainBossType(c.group), c.mainBoss);
    EXPECT_EQ(MapGroupTypeHelper::GetRankingType(c.group), c.ranking);
}

// The challenge and main boss answers are independent: Raid_3 is only the first, Dungeon only the
// second, Chapter_2 neither. Ranking falls back to ChallengeRaidScore, even for the raw value 8021
// that has no family; Infinity_1 is the one row that differs.
INSTANTIATE_TEST_SUITE_P(Groups, MapGroupFamilies,
                         ::testing::Values(GroupFamilyCase{Chapter_2, Chapter, false, false, RankingType::ChallengeRaidScore},
                                           GroupFamilyCase{Chapter_End, Undefined, false, false, RankingType::ChallengeRaidScore},
                                           GroupFamilyCase{Dungeon, Dungeon, false, true, RankingType::ChallengeRaidScore},
                                           GroupFamilyCase{Rift_End, Undefined, false, false, RankingType::ChallengeRaidScore},
                                           GroupFamilyCase{Raid_3, Raid, true, false, RankingType::ChallengeRaidScore},
                                           GroupFamilyCase{Infinity_1, Infinity, true, false, RankingType::ChallengeInfinityScore},
                                           GroupFamilyCase{Sanctuary_30, Sanctuary, false, true, RankingType::ChallengeRaidScore},
                                           GroupFamilyCase{static_cast<MapGroupType>(8021), Undefined, false, false, RankingType::ChallengeRaidScore}));

struct UnlockCase {
    MapGroupType group;
    int32_t chapter;
};

class MapGroupUnlock : public ::testing::TestWithParam<UnlockCase> {};

TEST_P(MapGroupUnlock, NamesTheChapterStageThatOpensTheGroup) {
    EXPECT_EQ(MapGroupTypeHelper::UnLockChapter(GetParam().group), GetParam().chapter);
}

// Stages do not follow the group number, so they can't be worked out from it: Dungeon_5 opens at
// 13, before Dungeon_4 at 38, and Sanctuary_1, _9 and _30 open at 100, 160 and 290, which is no
// even step.
INSTANTIATE_TEST_SUITE_P(Groups, MapGroupUnlock,
                         ::testing::Values(UnlockCase{Dungeon_4, 38}, UnlockCase{Dungeon_5, 13}, UnlockCase{Rift_3, 140},
                                           UnlockCase{Rift, 1}, UnlockCase{Sanctuary, 1}, UnlockCase{Sanctuary_1, 100},
                                           UnlockCase{Sanctuary_9, 160}, UnlockCase{Sanctuary_30, 290}, UnlockCase{Chapter_1, 1}));

class SanctuaryTicket : public ::testing::Test {
protected:
    // Leaves the ticket as the sole consumable. A count of 0 still creates an entry, which is a
    // different state from a cleared table.
    void HoldTickets(int32_t count) {
        MyInfo::Consumes().Clear();
        MyInfo::Consumes().Set("mat_tk_sanctuary", std::make_shared<QARVO::Model::DB::Consume>("mat_tk_sanctuary", count));
    }
    // The cache is static and outlives the fixture, so a ticket left here would change what later
    // tests in the same process get.
    void TearDown() override { MyInfo::Consumes().Clear(); }
};

// Goes through three states: a ticket held, an entry with count 0, and no entry at all. The last
// two both fall back to the soul stone, whose number comes from the group: Sanctuary_24 gives the
// id ending in 24.
TEST_F(SanctuaryTicket, IsTheTicketWhileOneIsHeldElseTheGroupsSoulStone) {
    HoldTickets(1);
    EXPECT_EQ(MapGroupTypeHelper::GetNeedMaterialGroupType(Sanctuary_9), "mat_tk_sanctuary");
    HoldTickets(0);
    EXPECT_EQ(MapGroupTypeHelper::GetNeedMaterialGroupType(Sanctuary_9), "mat_Epic_S_SoulStone_9");
    MyInfo::Consumes().Clear();
    EXPECT_EQ(MapGroupTypeHelper::GetNeedMaterialGroupType(Sanctuary_24), "mat_Epic_S_SoulStone_24");
}

// The ticket is the answer although this test puts none in the cache, because the bare family has
// no number to build a soul stone id from.
TEST_F(SanctuaryTicket, TheBareFamilyHasNoSoulStoneAndAsksForTheTicket) {
    EXPECT_EQ(MapGroupTypeHelper::GetNeedMaterialGroupType(Sanctuary), "mat_tk_sanctuary");
}

struct TicketCase {
    MapGroupType group;
    const char* ticket;
};

class EntryTicket : public ::testing::TestWithParam<TicketCase> {};

TEST_P(EntryTicket, IsTheGroupsTicket) { EXPECT_EQ(MapGroupTypeHelper::GetNeedMaterialGroupType(GetParam().group), GetParam().ticket); }

// The bare Dungeon and Rift use the ticket numbered 1, while Dungeon_4 and Rift_3 use their own
// number. Raid_2 and Infinity share one challenge ticket.
INSTANTIATE_TEST_SUITE_P(Groups, EntryTicket,
                         ::testing::Values(TicketCase{Dungeon, "mat_tk_dungeon_1"}, TicketCase{Dungeon_4, "mat_tk_dungeon_4"},
                                           TicketCase{Rift, "mat_tk_rift_1"}, TicketCase{Rift_3, "mat_tk_rift_3"},
                                           TicketCase{Raid_2, "mat_tk_challenge"}, TicketCase{Infinity, "mat_tk_challenge"},
                                           TicketCase{Chapter_1, ""}, TicketCase{Dungeon_End, ""}));

// Raid_3 and Infinity_4 lose their number in the type key, Chapter_3 and Dungeon_2 keep it, and
// both Chapter and Chapter_End fall back to Chapter_1. Name and description keys use the group's
// own name. A value without a name is written as its number, so 42 gives 42_Skill.
TEST(MapGroupTexts, TheTypeKeyFoldsChallengeFamiliesWhileNameKeysDoNot) {
    EXPECT_EQ(MapGroupTypeHelper::GetLocale(Raid_3), "Data_Types_MapGroupType_Raid");
    EXPECT_EQ(MapGroupTypeHelper::GetNameLocale(Raid_3), "Data_MapGroupType_Raid_3_Name");
    EXPECT_EQ(MapGroupTypeHelper::GetLocale(Chapter), "Data_Types_MapGroupType_Chapter_1");
    EXPECT_EQ(MapGroupTypeHelper::GetLocale(Chapter_3), "Data_Types_MapGroupType_Chapter_3");
    EXPECT_EQ(MapGroupTypeHelper::GetLocale(Dungeon_2), "Data_Types_MapGroupType_Dungeon_2");
    EXPECT_EQ(MapGroupTypeHelper::GetLocale(Infinity_4), "Data_Types_MapGroupType_Infinity");
    EXPECT_EQ(MapGroupTypeHelper::GetLocale(Chapter_End), "Data_Types_MapGroupType_Chapter_1");
    EXPECT_EQ(MapGroupTypeHelper::GetDescLocale(Sanctuary_9), "Data_MapGroupType_Sanctuary_9_Desc");
    EXPECT_EQ(MapGroupTypeHelper::GetSkillId(static_cast<MapGroupType>(42)), "42_Skill");
}

}  // namespace
}  // namespace map_group_type_test
