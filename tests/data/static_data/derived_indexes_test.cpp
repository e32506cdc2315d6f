/*
 * Checks the lookups that the store derives from its raw tables: groupings, orderings and links
 * between rows. Each test files a few JSON rows with AddRows, calls PostInit once to build the
 * indexes, and then reads them through the store's accessors. Rows are filed out of order on
 * purpose, so a correct result cannot come from file order alone. Two tests expect PostInit to
 * throw a DesignDataError that names the table and the key at fault.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/static_data/test_store.h"
#include "data/tables/design_data_error.h"

namespace {

using namespace QARVO::StaticData;

// Field is deduced from the function's return type, so the argument must be a plain function such
// as IdOf; a lambda would not match the pointer type. The order of the rows is kept.
template <class TRow, class Field>
std::vector<Field> Project(const std::vector<const TRow*>& rows, Field (*field)(const TRow&)) {
    std::vector<Field> values;
    for (const TRow* row : rows) values.push_back(field(*row));
    return values;
}

std::string IdOf(const MapDetailInfo& row) { return row.Key(); }

// GoogleTest builds a new fixture for each test, so each one starts with a TestStore of its own.
class DerivedIndexes : public testing::Test {
protected:
    StaticInfo& Store() { return store_.Store(); }
    TestStore store_;
};

// The columns are filed as 3, 1, 2, 2 and must come out as the keys 1, 2, 3. One column can hold
// several stages: Chapter_2b and Chapter_2a share column 2 and keep the order in which they were
// filed, not the order of their ids.
TEST_F(DerivedIndexes, StagesAreGroupedByModeThenByColumnAscending) {
    TestStore::AddRows(Store().MapDetailInfo, R"([
        {"Id": "Chapter_3", "GroupType": "Chapter_1", "MapUI": {"Column": 3}},
        {"Id": "Dungeon1_1", "GroupType": "Dungeon_1", "MapUI": {"Column": 1}},
        {"Id": "Chapter_1", "GroupType": "Chapter_1", "MapUI": {"Column": 1}},
        {"Id": "Chapter_2b", "GroupType": "Chapter_1", "MapUI": {"Column": 2}},
        {"Id": "Chapter_2a", "GroupType": "Chapter_1", "MapUI": {"Column": 2}}])");
    Store().PostInit();

    const auto& groups = Store().SortedMapsByGroupType();
    EXPECT_EQ(std::vector<MapGroupType>(groups.Keys().begin(), groups.Keys().end()),
              (std::vector<MapGroupType>{MapGroupType::Chapter_1, MapGroupType::Dungeon_1}));
    const auto& chapter = *groups.Find(MapGroupType::Chapter_1);
    EXPECT_EQ(std::vector<int32_t>(chapter.Keys().begin(), chapter.Keys().end()), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(Project(*chapter.Find(2), &IdOf), (std::vector<std::string>{"Chapter_2b", "Chapter_2a"}));
}

// The progress values of Event_A arrive as 60, 10, 30, 30 and must read 10, 30, 30, 60. R30x stays
// ahead of R30y, so the sort has to be stable. The row of Event_B is filed between them to show
// that events do not mix.
TEST_F(DerivedIndexes, EventRewardsAreOrderedByProgressKeepingTies) {
    TestStore::AddRows(Store().EventRewardInfo, R"([
        {"Id": "R60", "EventId": "Event_A", "ProgressValue": 60},
        {"Id": "B10", "EventId": "Event_B", "ProgressValue": 10},
        {"Id": "R10", "EventId": "Event_A", "ProgressValue": 10},
        {"Id": "R30x", "EventId": "Event_A", "ProgressValue": 30},
        {"Id": "R30y", "EventId": "Event_A", "ProgressValue": 30}])");
    Store().PostInit();

    std::vector<std::string> order;
    for (const EventRewardInfo* row : *Store().EventRewardInfos().Find("Event_A")) order.push_back(row->Key());
    EXPECT_EQ(order, (std::vector<std::string>{"R10", "R30x", "R30y", "R60"}));
    EXPECT_EQ(Store().EventRewardInfos().Find("Event_B")->size(), 1u);
}

TEST_F(DerivedIndexes, EventAchievementsAreOrderedByTheirTarget) {
    TestStore::AddRows(Store().AchievementEventInfo, R"([
        {"MissionId": "Big", "EventId": "Event_A", "Count": 300},
        {"MissionId": "Small", "EventId": "Event_A", "Count": 5}])");
    Store().PostInit();
    const auto& rows = *Store().AchievementEventInfos().Find("Event_A");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Key(), "Small");
    // The progress key puts the event id in front, so the same base key can be counted apart for
    // each event. The expected text reads BaseProgressKey back from the row, since the JSON does
    // not set it.
    EXPECT_EQ(rows[0]->GetProgressKey(), "Event_A_" + rows[0]->BaseProgressKey);
}

// The rows are filed as SubId 2, then 1. Neither gives a count, so both counts fall back to 1, and
// neither gives an item type: Material has to be worked out from the item itself.
TEST_F(DerivedIndexes, RandomItemSetsAreOrderedBySubId) {
    TestStore::AddRows(Store().RandomItemSetInfo, R"([
        {"RandomItemSetId": "gacha_random_a", "SubId": 2, "ItemId": "mat_two", "Probability": 1.0},
        {"RandomItemSetId": "gacha_random_a", "SubId": 1, "ItemId": "mat_one"}])");
    Store().PostInit();
    const auto& set = *Store().RandomItemSetInfos().Find("gacha_random_a");
    EXPECT_EQ(set[0]->ItemId, "mat_one");
    EXPECT_EQ(set[0]->Count, 1);
    EXPECT_EQ(set[0]->MaxCount, 1);
    EXPECT_EQ(set[1]->ItemType(), ItemType::Material);
}

// The check is on a set's total weight, not on single rows: a zero in one row and no Probability
// in the other leave gacha_random_empty with nothing to draw by. The error carries the set id,
// without the SubId.
TEST_F(DerivedIndexes, ARandomItemSetWithoutWeightIsRefusedByName) {
    TestStore::AddRows(Store().RandomItemSetInfo, R"([
        {"RandomItemSetId": "gacha_random_ok", "SubId": 1, "ItemId": "mat_one", "Probability": 2.0},
        {"RandomItemSetId": "gacha_random_empty", "SubId": 1, "ItemId": "mat_one", "Probability": 0.0},
        {"RandomItemSetId": "gacha_random_empty", "SubId": 2, "ItemId": "mat_two"}])");
    try {
        Store().PostInit();
        FAIL() << "the weightless set was accepted";
    } catch (const DesignDataError& error) {
        EXPECT_EQ(error.Table(), "RandomItemSetInfo");
        EXPECT_EQ(error.Key(), "gacha_random_empty");
    }
}

// Of the three Rare rows only the two for runes count; the Parts row is left out. A grade without
// rune rows has no entry at all, so callers must expect null from Find rather than an empty list.
TEST_F(DerivedIndexes, RuneSubStatsByExactGradeOnly) {
    TestStore::AddRows(Store().SubStatInfo, R"([
        {"Id": "Sub_Rune_A_Rare", "Grade": "Rare", "ItemType": "Rune"},
        {"Id": "Sub_Parts_A", "Grade": "Rare", "ItemType": "Parts"},
        {"Id": "Sub_Rune_A_Epic", "Grade": "Epic", "ItemType": "Rune"},
        {"Id": "Sub_Rune_B_Rare", "Grade": "Rare", "ItemType": "Rune"}])");
    Store().PostInit();
    const auto& runes = Store().RandomRuneSubStatInfo();
    EXPECT_EQ(runes.Find(Grade::Rare)->size(), 2u);
    EXPECT_EQ(runes.Find(Grade::Epic)->size(), 1u);
    EXPECT_EQ(runes.Find(Grade::Legend), nullptr);
}

// Both stat rows have the id Weapon and differ by grade, so the index needs two levels. Epic is
// filed first, yet Common must lead. Fund levels work alike: page 1 gets 10 and 5 and yields 5,
// 10, while level 12 stays with page 2.
TEST_F(DerivedIndexes, MainStatsAndFundPagesAreKeyedInAscendingOrder) {
    TestStore::AddRows(Store().MainStatInfo, R"([
        {"Id": "Weapon", "Grade": "Epic", "LevelValue": 3},
        {"Id": "Weapon", "Grade": "Common", "LevelValue": 1}])");
    TestStore::AddRows(Store().GrowthFoundRewardInfos, R"([
        {"Page": 1, "Level": 10}, {"Page": 1, "Level": 5}, {"Page": 2, "Level": 12}])");
    Store().PostInit();
    const auto& weapon = *Store().MainStatInfos().Find("Weapon");
    EXPECT_EQ(std::vector<Grade>(weapon.Keys().begin(), weapon.Keys().end()), (std::vector<Grade>{Grade::Common, Grade::Epic}));
    // Find returns a pointer to the stored row pointer, hence the two dereferences.
    EXPECT_FLOAT_EQ((*weapon.Find(Grade::Epic))->LevelValue, 3);
    const auto& page = *Store().GrowthFoundRewardInfoDic().Find(1);
    EXPECT_EQ(std::vector<int32_t>(page.Keys().begin(), page.Keys().end()), (std::vector<int32_t>{5, 10}));
}

TEST_F(DerivedIndexes, BookRowsByCharacterAndRank) {
    TestStore::AddRows(Store().CharacterBookInfo, R"([
        {"CharacterId": "chara_gale", "Rank": 6}, {"CharacterId": "chara_gale", "Rank": 1}])");
    TestStore::AddRows(Store().CharacterMaxLevelInfo, R"([{"Rank": 1, "MaxLevel": 20}])");
    Store().PostInit();
    const auto& rows = *Store().CharacterBookInfos().Find("chara_gale");
    EXPECT_EQ(rows[0]->Rank(), 1);
    EXPECT_EQ(rows[0]->MaxLevel(), 20);
    // No CharacterMaxLevelInfo row exists for rank 6, so the level falls back to 10. Rank 1 has a
    // row and takes its 20.
    EXPECT_EQ(rows[1]->MaxLevel(), 10);
}

TEST_F(DerivedIndexes, QuestsFillTheMissionAndResetIndexes) {
    TestStore::AddRows(Store().DailyQuestInfo, R"([{"Id": "Daily_A", "BaseProgressKey": "Kill_Monster"}])");
    TestStore::AddRows(Store().WeeklyQuestInfo, R"([{"Id": "Weekly_A", "BaseProgressKey": "Kill_Monster"}])");
    TestStore::AddRows(Store().AchievementInfo, R"([{"Id": "Ach_A", "BaseProgressKey": "Kill_Monster"}])");
    TestStore::AddRows(Store().RaidQuestInfo, R"([{"Id": "Raid_A", "GroupType": "Raid_2"}])");
    Store().PostInit();
    // Four quests are filed but only three count as missions, and two as quests that reset.
    EXPECT_EQ(Store().MissionInfos().Size(), 3u);
    EXPECT_EQ(Store().ResetQuestInfos().Size(), 2u);
    // A daily quest appends its own id to the base key, so it counts apart from other quests on
    // Kill_Monster. The achievement uses the bare key and shares that count.
    EXPECT_EQ((*Store().MissionInfos().Find("Daily_A"))->GetProgressKey(), "Kill_Monster_Quest_Daily_A");
    EXPECT_EQ((*Store().MissionInfos().Find("Ach_A"))->GetProgressKey(), "Kill_Monster");
    EXPECT_EQ(Store().RaidQuestInfos().Find(MapGroupType::Raid_2)->size(), 1u);
}

// Each table is free of duplicates by itself; the clash appears only in the mission index they
// share. The error names AchievementInfo, so the daily quest has already taken the id when the
// achievement is added.
TEST_F(DerivedIndexes, AQuestIdUsedTwiceFailsTheLoad) {
    TestStore::AddRows(Store().DailyQuestInfo, R"([{"Id": "Quest_Twice"}])");
    TestStore::AddRows(Store().AchievementInfo, R"([{"Id": "Quest_Twice"}])");
    try {
        Store().PostInit();
        ADD_FAILURE() << "a repeated mission id was taken";
    } catch (const DesignDataError& error) {
        EXPECT_EQ(error.Table(), "AchievementInfo");
        EXPECT_EQ(error.Key(), "Quest_Twice");
    }
}

// The reward rows of the two events are interleaved, so the size of 2 shows that they are gathered
// by SetId, not by position.
TEST_F(DerivedIndexes, AttendanceRowsGetTheirDays) {
    TestStore::AddRows(Store().EventInfo, R"([{"Id": "Event_A"}, {"Id": "Event_B"}])");
    TestStore::AddRows(Store().AttendanceInfo, R"([{"EventId": "Event_A", "Days": 2}, {"EventId": "Event_B", "Days": 1}])");
    TestStore::AddRows(Store().AttendanceRewardSetInfo, R"([
        {"SetId": "Event_A", "Day": 2}, {"SetId": "Event_B", "Day": 1}, {"SetId": "Event_A", "Day": 1}])");
    Store().PostInit();
    const auto& days = Store().AttendanceInfo->Item("Event_A", false)->RewardInfos;
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days.at(1)->Day(), 1);
    // The addresses are compared: the link must point at the row held by the event table, not at
    // an equal copy.
    EXPECT_EQ(Store().AttendanceInfo->Item("Event_A", false)->EventInfo, Store().EventInfo->Item("Event_A", false));
}

TEST_F(DerivedIndexes, BoxesLinkWhatTheyHold) {
    TestStore::AddRows(Store().FixedRewardInfo, R"([{"Id": "Reward_In_Box", "RewardInfo": {"Monies": [{"Type": "Gold", "Value": 5}]}}])");
    TestStore::AddRows(Store().RandomRewardInfo, R"([{"Id": "gacha_random_box", "IconName": "box_icon", "Grade": "Epic"}])");
    TestStore::AddRows(Store().BoxInfo, R"([
        {"Id": "box_full", "FixedRewardId": "Reward_In_Box", "RandomRewardId": "gacha_random_box"},
        {"Id": "box_empty", "FixedRewardId": "", "RandomRewardId": ""}])");
    Store().PostInit();
    const BoxInfo& full = *Store().BoxInfo->Item("box_full", false);
    EXPECT_EQ(full.FixedRewardInfo, Store().FixedRewardInfo->Item("Reward_In_Box", false));
    EXPECT_EQ(full.RandomRewardInfo, Store().RandomRewardInfo->Item("gacha_random_box", false));
    EXPECT_EQ(full.ItemType(), ItemType::Box);
    // The display name is a text key built from the table name and the row id.
    EXPECT_EQ(full.Name(), "Data_BoxInfo_box_full_Name");
    EXPECT_EQ(Store().BoxInfo->Item("box_empty", false)->FixedRewardInfo, nullptr);
    // Boxes and random rewards both enter the one set of item keys, though they come from
    // different tables.
    EXPECT_TRUE(Store().ItemKeys().contains("box_full"));
    EXPECT_TRUE(Store().ItemKeys().contains("gacha_random_box"));
}

}  // namespace
