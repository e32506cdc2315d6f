/*
 * Tests the cheat panel in builds that have it and its absence in builds that do not, with
 * QARVO_CHEAT_PANEL choosing which set is compiled. The panel tests click nodes by their scene
 * path: the toggle first, because the tool buttons are used with the panel open, then the buttons
 * under "Tool". Two plain tests need no panel and check how its text fields are read.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/view/panels/panel_fixture.h"
#include "platform/scene/game_loop.h"
#include "platform/ui/templates/component_types.h"
#if QARVO_CHEAT_PANEL
#include "battle/view/panels/cheat_panel.h"
#include "platform/core/log.h"
#include "ui/widgets/qv_button.h"
#endif

namespace {

class CheatPanelTest : public BattlePanelTest {
protected:
    // Looked up by path at every call; null means that the scene has no such node.
    platform::SceneObject* CheatNode() { return platform::FindNodeInScene("MainCanvas/CheatPanel"); }
};

#if QARVO_CHEAT_PANEL

using QARVO::Play::View::CheatPanel;

TEST_F(CheatPanelTest, ADebugBuildShowsTheToggleOnTheBattleScreenWithThePanelClosed) {
    // The capture starts before the panels are made, so errors logged while building them are
    // caught as well.
    platform::ScopedLogCapture log;
    MakePanels(true);
    for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, platform::LogLevel::Error) << entry.message;
    ASSERT_NE(CheatNode(), nullptr);
    auto* panel = CheatNode()->GetComponent<CheatPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsOpen());
    auto* toggle = platform::FindNode(*CheatNode(), "Toggle")->GetComponent<UI::QvButton>();
    EXPECT_FALSE(toggle->Enabled());
    for (bool open : {true, false}) {
        Frames(1);
        ASSERT_TRUE(driver_->ClickNode("MainCanvas/CheatPanel/Toggle"));
        EXPECT_EQ(panel->IsOpen(), open);
        EXPECT_EQ(toggle->Enabled(), open) << "the toggle's look follows the panel";
    }
}

TEST_F(CheatPanelTest, FrameRateButtonsSetTheLoopsTargetRate) {
    MakePanels(true);
    Frames(1);
    ASSERT_TRUE(driver_->ClickNode("MainCanvas/CheatPanel/Toggle"));
    Frames(1);
    // Neighbouring rates differ, so from the second button on, one that does nothing fails.
    for (const auto& [button, rate] : std::vector<std::pair<std::string, int>>{{"Frame30", 30}, {"Frame120", 120}, {"Frame90", 90}, {"Frame60", 60}}) {
        ASSERT_TRUE(driver_->ClickNode("MainCanvas/CheatPanel/Tool/" + button)) << button;
        EXPECT_EQ(loop_.TargetFrameRate(), rate) << button;
    }
}

TEST_F(CheatPanelTest, WithoutABattleTheSpawnAndRemoveButtonsDoNothing) {
    MakePanels(true);
    Frames(1);
    ASSERT_TRUE(driver_->ClickNode("MainCanvas/CheatPanel/Toggle"));
    Frames(1);
    // The checks are that each click reaches its button and that the following frame runs through
    // without a battle world.
    for (const char* button : {"SpawnCharacter", "RandomCharacters", "RemoveCharacters", "SpawnMonster", "RemoveMonsters", "SpawnWave"}) {
        EXPECT_TRUE(driver_->ClickNode(std::string("MainCanvas/CheatPanel/Tool/") + button)) << button;
        Frames(1);
    }
}

TEST_F(CheatPanelTest, OpenToolScreen) {
    MakePanels(true);
    Frames(1);
    ASSERT_TRUE(driver_->ClickNode("MainCanvas/CheatPanel/Toggle"));
    ExpectScreen("cheat_panel_open");
}

TEST(CheatPanelFields, RankAndLevelReadWithTheirDefaults) {
    struct Case {
        const char* text;
        uint8_t rank;
        int32_t level;
    };
    // Text that is not wholly a number gives rank 0 and level 1, as "7x" shows. "300" does not fit
    // the 8-bit rank, which falls back to 0, yet is a valid level. "0" is raised to level 1.
    for (const Case& c : {Case{"", 0, 1}, Case{"3", 3, 3}, Case{"0", 0, 1}, Case{"1", 1, 1}, Case{"abc", 0, 1}, Case{"300", 0, 300},
                          Case{"-2", 0, 1}, Case{"7x", 0, 1}}) {
        EXPECT_EQ(CheatPanel::ReadRank(c.text), c.rank) << c.text;
        EXPECT_EQ(CheatPanel::ReadLevel(c.text), c.level) << c.text;
    }
}

TEST(CheatPanelFields, AWaveIsNamedByItsIdOrItsPlaceInTheTable) {
    // Places count from 1, so "1" is the first wave while "0" and "4" name none. The entry "3" is
    // both an id and the third place, and the two readings agree.
    const std::vector<std::string> waves{"WV_CH_1", "WV_CH_2", "3"};
    struct Case {
        const char* text;
        std::optional<std::string> wave;
    };
    for (const Case& c : {Case{"WV_CH_2", "WV_CH_2"}, Case{"1", "WV_CH_1"}, Case{"2", "WV_CH_2"}, Case{"3", "3"}, Case{"4", std::nullopt},
                          Case{"0", std::nullopt}, Case{"WV_CH_9", std::nullopt}, Case{"", std::nullopt}}) {
        EXPECT_EQ(CheatPanel::ResolveWave(c.text, waves), c.wave) << c.text;
    }
}

#else

TEST_F(CheatPanelTest, TheShippedBuildHasNoCheatPanel) {
    MakePanels(true);
    EXPECT_EQ(CheatNode(), nullptr);
    // The type must be unregistered too, so that a layout naming "CheatPanel" finds no component
    // of that name.
    EXPECT_EQ(platform::ComponentTypes::Find("CheatPanel"), nullptr);
}

#endif

}  // namespace
