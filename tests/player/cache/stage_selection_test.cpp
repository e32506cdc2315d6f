/*
 * Checks which stages are open, which one comes next in a group and what happens when one is
 * selected. The clears passed to SetMapClears decide the first two. SetSelectedMapId then either
 * refuses the stage or records it for its group in the cache and in the preferences and sends
 * OnChangeMapId, which the probe counts. Every test starts with emptied preferences and a newly
 * registered probe, so counts and stored values come from that test alone.
 */
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"
#include "player/cache/player_cache_fixture.h"
#include "player/db/map_clear.h"

namespace DB = QARVO::Model::DB;
using QARVO::EventDisp::EventDispatcher;
using QARVO::EventDisp::EventDpType;
using QARVO::EventDisp::EventHandlerList;
using QARVO::EventDisp::EventSubscriber;

namespace {

// Counts the announcements, so that a test can tell a refused selection, which sends nothing, from
// an accepted one.
class MapChangeProbe : public EventSubscriber {
public:
    const EventHandlerList& Handlers() const override {
        static const EventHandlerList handlers = EventHandlerList().On(EventDpType::OnChangeMapId, &MapChangeProbe::OnChangeMapId);
        return handlers;
    }
    int Heard = 0;

private:
    void OnChangeMapId(const std::shared_ptr<QARVO::EventDisp::EventParamType>&) { ++Heard; }
};

// Chapter_1 to Chapter_4 (Chapter_4 not open yet) make the normal chapter, Chapter2_1 (after
// Chapter_3) and Chapter2_2 the hard one, Dungeon_1_1 and Dungeon_1_2 a dungeon.
class StageSelection : public PlayerCacheTest {
protected:
    void SetUp() override {
        PlayerCacheTest::SetUp();
        PlayerPrefsManager::DeleteAll();
        EventDispatcher::Instance().Release();
        EventDispatcher::Instance().Register(probe);
    }
    // The probe is a member of the fixture and has to leave the dispatcher while it still exists.
    void TearDown() override { EventDispatcher::Instance().Unregister(probe); }

    // Hands all the clears over in one call, because the cache takes them as a list and not one by
    // one.
    void Clear(std::initializer_list<const char*> stages) {
        MyInfo::Docs<DB::MapClear> clears;
        for (const char* stage : stages) clears.push_back(std::make_shared<DB::MapClear>(stage, 3));
        MyInfo::SetMapClears(clears);
    }

    MapChangeProbe probe;
};

// The stages in cleared reach the cache in the order written here, which need not be the order of
// play.
struct NextCase {
    const char* description;
    std::vector<const char*> cleared;
    MapGroupType group;
    const char* next;
};

class NextStage : public StageSelection, public ::testing::WithParamInterface<NextCase> {};

TEST_P(NextStage, FollowsTheHighestClearedStageOfTheGroup) {
    MyInfo::Docs<DB::MapClear> clears;
    for (const char* stage : GetParam().cleared) clears.push_back(std::make_shared<DB::MapClear>(stage, 1));
    MyInfo::SetMapClears(clears);
    EXPECT_EQ(MyInfo::GetNextMapId(GetParam().group), GetParam().next);
}

// AfterTheHighestClear lists Chapter_2 before Chapter_1, so taking the last entry would wrongly
// give Chapter_2 in place of Chapter_3. When the following stage is not open yet, or the group has
// no further one, the highest cleared stage is offered again. Clears of the other mode do not
// count: Chapter_3 has no say in the step from Chapter2_1 to Chapter2_2.
INSTANTIATE_TEST_SUITE_P(
    Cases, NextStage,
    ::testing::Values(NextCase{"NoClearInChapterOne", {}, MapGroupType::Chapter_1, "Chapter_1"},
                      NextCase{"NoClearInHardMode", {"Chapter_1"}, MapGroupType::Chapter_2, "Chapter2_1"},
                      NextCase{"AfterTheHighestClear", {"Chapter_2", "Chapter_1"}, MapGroupType::Chapter_1, "Chapter_3"},
                      NextCase{"NextNotOpenYetOffersTheLastAgain", {"Chapter_1", "Chapter_2", "Chapter_3"}, MapGroupType::Chapter_1, "Chapter_3"},
                      NextCase{"LastStageOfHardMode", {"Chapter2_1", "Chapter2_2"}, MapGroupType::Chapter_2, "Chapter2_2"},
                      NextCase{"HardModeIgnoresNormalClears", {"Chapter_3", "Chapter2_1"}, MapGroupType::Chapter_2, "Chapter2_2"},
                      NextCase{"DungeonWithoutClearOpensAtItsFirstStage", {"Chapter_3"}, MapGroupType::Dungeon_1, "Dungeon_1_1"},
                      NextCase{"GroupWithoutStages", {}, MapGroupType::Raid_1, ""}),
    [](const auto& info) { return std::string(info.param.description); });

// For a refused stage, selected is empty and group is Undefined, the state of a player who has
// selected nothing yet.
struct SelectCase {
    const char* description;
    std::vector<const char*> cleared;
    const char* stage;
    const char* selected;
    MapGroupType group;
};

class SelectStage : public StageSelection, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(SelectStage, TakesOpenStagesOfEitherModeAndRefusesTheOthers) {
    const auto& c = GetParam();
    MyInfo::Docs<DB::MapClear> clears;
    for (const char* stage : c.cleared) clears.push_back(std::make_shared<DB::MapClear>(stage, 1));
    MyInfo::SetMapClears(clears);
    MyInfo::SetSelectedMapId(c.stage);
    EXPECT_EQ(MyInfo::SelectedMapId(), c.selected);
    EXPECT_EQ(MyInfo::LastPlayMapGroup(), c.group);
    // An accepted stage is announced exactly once and a refused one not at all.
    EXPECT_EQ(probe.Heard, *c.selected == '\0' ? 0 : 1);
    // A refused case has no group whose selection could be looked up.
    if (*c.selected != '\0') {
        EXPECT_EQ(MyInfo::GetSelectedMapId(c.group), c.selected);
    }
}

// Chapter2_1 can be selected with no clears at all, while Chapter2_2 needs Chapter2_1. Three
// normal clears do not open it, and a hard clear does not open Chapter_3 either, since that one
// waits for Chapter_2.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectStage,
    ::testing::Values(SelectCase{"FirstChapterStage", {}, "Chapter_1", "Chapter_1", MapGroupType::Chapter_1},
                      SelectCase{"FirstHardStageBeforeItsPreviousStageIsCleared", {}, "Chapter2_1", "Chapter2_1", MapGroupType::Chapter_2},
                      SelectCase{"HardStageAfterItsPreviousHardStage", {"Chapter2_1"}, "Chapter2_2", "Chapter2_2", MapGroupType::Chapter_2},
                      SelectCase{"HardStageWithOnlyNormalClears", {"Chapter_1", "Chapter_2", "Chapter_3"}, "Chapter2_2", "", MapGroupType::Undefined},
                      SelectCase{"NormalStageWithOnlyHardClears", {"Chapter2_1"}, "Chapter_3", "", MapGroupType::Undefined},
                      SelectCase{"DungeonStageAfterItsPreviousStage", {"Dungeon_1_1"}, "Dungeon_1_2", "Dungeon_1_2", MapGroupType::Dungeon_1}),
    [](const auto& info) { return std::string(info.param.description); });

// Having cleared a stage and being allowed to enter it are separate answers. Only Chapter_3 is
// cleared here, which opens Chapter_4, yet Chapter_3 itself stays locked because Chapter_2 has no
// clear. The check also passes Chapter_4 although it is not open yet, so the licence alone does
// not say that a stage is on offer.
TEST_F(StageSelection, StagesOpenOnTheirPreviousStagesClear) {
    Clear({"Chapter_3"});
    EXPECT_TRUE(MyInfo::HasLicenseMap("Chapter_1"));
    EXPECT_TRUE(MyInfo::HasLicenseMap("Chapter2_1"));
    EXPECT_TRUE(MyInfo::HasLicenseMap("Chapter_4"));
    EXPECT_FALSE(MyInfo::HasLicenseMap("Chapter_3"));
    EXPECT_FALSE(MyInfo::HasLicenseMap("Chapter_99"));
    EXPECT_TRUE(MyInfo::IsClearMap("Chapter_3"));
}

TEST_F(StageSelection, AnOpenStageIsSelectedStoredAndAnnounced) {
    Clear({"Chapter_1"});
    MyInfo::SetSelectedMapId("Chapter_2");
    EXPECT_EQ(MyInfo::SelectedMapId(), "Chapter_2");
    EXPECT_EQ(MyInfo::LastPlayMapGroup(), MapGroupType::Chapter_1);
    EXPECT_EQ(probe.Heard, 1);
    const auto stored = PlayerPrefsManager::Get<std::map<MapGroupType, std::string>>(PlayerPrefsKey::User::SelectedMapGroupIds, {});
    // Only the group that was selected is written. The defaults of the other groups do not reach
    // the preferences.
    EXPECT_EQ(stored, (std::map<MapGroupType, std::string>{{MapGroupType::Chapter_1, "Chapter_2"}}));
    // The fallback is Undefined, so a value that was never stored cannot pass for Chapter_1.
    EXPECT_EQ(PlayerPrefsManager::Get(PlayerPrefsKey::User::LastPlayMapGroupType, MapGroupType::Undefined), MapGroupType::Chapter_1);
}

// Selecting Chapter_2 does not clear it, so Chapter_3 stays locked. The count of 1 comes from the
// first call, and both later calls leave the selection as it was.
TEST_F(StageSelection, ALockedOrUnknownStageChangesNothingAndSendsNothing) {
    Clear({"Chapter_1"});
    MyInfo::SetSelectedMapId("Chapter_2");
    MyInfo::SetSelectedMapId("Chapter_3");
    MyInfo::SetSelectedMapId("Nowhere_1");
    EXPECT_EQ(MyInfo::SelectedMapId(), "Chapter_2");
    EXPECT_EQ(probe.Heard, 1);
    EXPECT_EQ(MyInfo::GetSelectedMapId(MapGroupType::Chapter_1), "Chapter_2");
}

// With nothing selected, a dungeon answers with Chapter_1 and not with its own first stage. The
// hard chapter does answer with its own.
TEST_F(StageSelection, SelectionsDefaultToTheChaptersFirstStages) {
    EXPECT_EQ(MyInfo::GetSelectedMapId(MapGroupType::Dungeon_1), "Chapter_1");
    EXPECT_EQ(MyInfo::GetSelectedMapId(MapGroupType::Chapter_2), "Chapter2_1");
}

// Passing true asks for a chapter group, so a dungeon played last reads as Chapter_1, while false
// returns the dungeon itself. Chapter_2 counts as a chapter and comes back unchanged.
TEST_F(StageSelection, TheChaptersOnlyQueryFallsBackToChapterOne) {
    Clear({"Chapter_1"});
    MyInfo::SetSelectedMapId("Dungeon_1_1");
    EXPECT_EQ(MyInfo::GetLastPlayMapGroup(true), MapGroupType::Chapter_1);
    EXPECT_EQ(MyInfo::GetLastPlayMapGroup(false), MapGroupType::Dungeon_1);
    MyInfo::SetSelectedMapId("Chapter2_1");
    EXPECT_FALSE(MyInfo::HasLicenseMap("Chapter2_2"));
    EXPECT_EQ(MyInfo::GetLastPlayMapGroup(true), MapGroupType::Chapter_2);
}

TEST_F(StageSelection, TheChallengeGroupAlternatesWeekly) {
    // WeeklyRankingSeason returns a reference, and the test sets the season through it. Odd
    // seasons give group 2 and even ones group 1, as 7 % 2 + 1 = 2 and 8 % 2 + 1 = 1 show.
    MyInfo::WeeklyRankingSeason() = 7;
    EXPECT_EQ(MyInfo::ChallengeMapGroupNum(), 2);
    MyInfo::WeeklyRankingSeason() = 8;
    EXPECT_EQ(MyInfo::ChallengeMapGroupNum(), 1);
}

}  // namespace
