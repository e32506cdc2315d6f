/*
 * Checks the lobby's guide quest strip on its own canvas, built from the real prefab text. The
 * constructor adds guide rows, links their rewards and only then instantiates the panel; each test
 * sets counters, calls SetData and reads the strip's nodes. The strip shows nothing new until
 * SetData is called, so a counter change has to be followed by it. Claims and shortcuts end up in
 * the fixture's recorded requests.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "lobby/screens/quest/guide_quest_panel.h"
#include "platform/ui/templates/ui_template.h"
#include "player/db/map_clear.h"
#include "quest_screens_fixture.h"

namespace {

using QARVO::Lobby::MainView::GuideQuestPanel;

// The strip on a canvas of its own, over guide steps 1 (clear a first stage, target 5) and 2 (the
// chapter-clear goal at target 13), and step 3 at target 12.
class GuideQuestPanelTest : public QuestScreensFixture {
protected:
    GuideQuestPanelTest() {
        StaticInfo& store = StaticInfo::Instance();
        // The second and third steps share one counter and differ in target, 13 against 12, so the
        // description test can tell them apart by target alone.
        TestStore::AddRows(store.GuideQuestInfo, R"([
            {"Id": "Guide_1", "FixedRewardId": "Reward_Gold", "Count": 5, "BaseProgressKey": "MapGroup_Clear_New", "ShortcutInfo": {"Type": "Patrol", "Param": ""}},
            {"Id": "Guide_2", "FixedRewardId": "Reward_Jewel", "Count": 13, "BaseProgressKey": "MapGroup_Clear_New_Chapter_1"},
            {"Id": "Guide_3", "FixedRewardId": "Reward_Jewel", "Count": 12, "BaseProgressKey": "MapGroup_Clear_New_Chapter_1"}])");
        // Has to follow AddRows: the new rows name their rewards by id only, and the linking works
        // on the rows the table holds by now.
        LinkRewards(store.GuideQuestInfo);
        CopyContent("ui/Lobby/GuideQuestPanel.prefab");
        std::ifstream file(std::filesystem::path(QARVO_SOURCE_DIR) / "content/ui/Lobby/GuideQuestPanel.prefab");
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        auto parsed = platform::UiTemplate::Parse("Lobby/GuideQuestPanel", text);
        panel_ = parsed->Instantiate<GuideQuestPanel>(&MakeRootCanvas("Lobby", 10).Owner());
        // A claim goes out through this hook. Recording it with the other requests lets a test
        // tell a claim ("Guide Guide_1") from a followed shortcut ("Patrol").
        QARVO::Lobby::Quest::QuestScreenNeighbours::Installed().CompleteGuideMission = [this](const ::GuideQuestInfo* info) {
            requests_.push_back("Guide " + info->Key());
        };
    }

    // "height text reward hand" of the strip, or "hidden".
    std::string Looks() const {
        // Hiding the strip switches off its Root child, so that node is checked and not the
        // panel's own object.
        const auto* root = platform::FindNode(panel_->Owner(), "Root");
        if (!root->ActiveSelf()) return "hidden";
        const float height = panel_->Owner().GetComponent<platform::RectTransform>()->Size().y;
        const auto* count = platform::FindNode(panel_->Owner(), "Root/Count")->GetComponent<QvText>();
        // The cast drops any fraction of the height, so 110.4 would read "110".
        std::string looks = std::to_string(static_cast<int>(height)) + " " + count->GetText();
        if (platform::FindNode(panel_->Owner(), "Root/Reward")->ActiveSelf()) looks += " reward";
        if (platform::FindNode(panel_->Owner(), "Root/Glow")->ActiveSelf()) looks += " glow";
        if (platform::FindNode(panel_->Owner(), "Root/Hand")->ActiveSelf()) looks += " hand";
        return looks;
    }
    std::string Text(const char* node) const { return platform::FindNode(panel_->Owner(), std::string("Root/") + node)->GetComponent<QvText>()->GetText(); }

    // Points into the scene under the canvas; the fixture does not delete it.
    GuideQuestPanel* panel_ = nullptr;
};

TEST_F(GuideQuestPanelTest, TheStripTakesItsHeightFromTheGoalsState) {
    struct Case {
        uint64_t progress;
        bool chapter30Cleared;
        std::string looks;
    };
    // Below the target the strip is 110 high, and the hand shows only until Chapter_30 is cleared.
    // At 7 of 5 the count is capped to "5/5", the strip grows to 160 and the reward and glow
    // appear.
    const std::vector<Case> cases = {
        {3, false, "110 3/5 hand"},
        {3, true, "110 3/5"},
        {7, false, "160 5/5 reward glow"},
    };
    ASSERT_NE(panel_, nullptr);
    for (const Case& c : cases) {
        // Both stores outlive a case, so the chapter cleared in the second one would otherwise
        // still count in the third.
        MyInfo::Progresses().Clear();
        MyInfo::MapClears().Clear();
        if (c.chapter30Cleared) MyInfo::MapClears().Set("Chapter_30", std::make_shared<QARVO::Model::DB::MapClear>("Chapter_30", 3));
        SetProgress("MapGroup_Clear_New", c.progress);
        panel_->SetData();
        EXPECT_EQ(Looks(), c.looks) << c.progress;
        EXPECT_EQ(Text("Name"), "Guide 1") << "a player without the chain counter is at step 1";
    }
    // The loop ends on the reached goal, so the tap claims it. With the counter back at 3 the same
    // tap follows the row's shortcut instead.
    panel_->OnClick_Reward();
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"Guide Guide_1"}));
    SetProgress("MapGroup_Clear_New", 3);
    panel_->SetData();
    panel_->OnClick_Reward();
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"Patrol"}));
}

// The chapter-clear goal has texts of its own for some targets; others use the general one.
TEST_F(GuideQuestPanelTest, ChapterGoalsUseTheirOwnDescriptions) {
    struct Case {
        uint64_t step;
        std::string descKey;
    };
    // Target 13 has a text key ending in its own number; target 12 has none and falls back to the
    // key ending in "_Desc".
    const std::vector<Case> cases = {{2, "Data_Mission_GuideQuestInfo_MapGroup_Clear_New_Chapter_1_13"},
                                     {3, "Data_Mission_GuideQuestInfo_MapGroup_Clear_New_Chapter_1_Desc"}};
    for (const Case& c : cases) {
        // This counter holds the current step itself: 2 selects Guide_2.
        SetProgress("GuideQuest", c.step);
        panel_->SetData();
        EXPECT_EQ(platform::FindNode(panel_->Owner(), "Root/Desc")->GetComponent<QvText>()->LocaleKey(), c.descKey) << c.step;
    }
}

TEST_F(GuideQuestPanelTest, TheStripHidesOnceTheChainIsDone) {
    // The table ends at the third step, so step 4 finds no row: the strip hides and Info is null.
    SetProgress("GuideQuest", 4);
    panel_->SetData();
    EXPECT_EQ(Looks(), "hidden");
    EXPECT_EQ(panel_->Info(), nullptr);
}

}  // namespace
