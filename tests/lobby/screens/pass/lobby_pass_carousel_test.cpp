#include <gtest/gtest.h>

#include <memory>

#include "app/game_manager.h"
#include "app/support/app_ui_fixture.h"
#include "assembly/lobby/lobby_component_types.h"
#include "assembly/lobby/lobby_shell.h"
#include "lobby/screens/main/lobby_main.h"
#include "lobby/screens/pass/pass_package_panel.h"
#include "lobby/shell/tutorial/tutorial_manager.h"
#include "platform/core/log.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_node.h"
#include "player/db/account.h"

namespace {

using QARVO::Lobby::LobbyMain;
using QARVO::Lobby::MainView::PassPackagePanel;

// The lobby scene as start-up builds it, to see the pass carousel in its place on the main screen.
class LobbyPassCarouselHook : public AppUiFixture {
protected:
    ~LobbyPassCarouselHook() override { QARVO::Lobby::TutorialManager::ForceDone = false; }
    LobbyPassCarouselHook() {
        // An account past its tutorials: every content icon open, nothing held back.
        QARVO::Lobby::TutorialManager::ForceDone = true;
        QARVO::Lobby::RegisterComponentTypes();
        InstallTemplates();
        GameManager::Instance().SetServerUtcTime(platform::DateTime(2026, 12, 28, 10, 0, 0, platform::DateTimeKind::Utc), 0);
        MyInfo::Account() = std::make_shared<QARVO::Model::DB::Account>();
        EXPECT_TRUE(QARVO::Lobby::BuildLobbyScene());
        driver_->AdvanceFrames(2);
    }

    platform::ScopedLogCapture log;
};

TEST_F(LobbyPassCarouselHook, RefreshingTheIconsShowsTheCarouselOnItsFirstPageAndKeepsThePageAfterwards) {
    LobbyMain* lobby = LobbyMain::Instance();
    ASSERT_NE(lobby, nullptr);
    PassPackagePanel* panel = lobby->PassPackagePanel();
    ASSERT_NE(panel, nullptr);
    lobby->RefreshIcon();
    driver_->AdvanceFrames(2);
    EXPECT_TRUE(panel->Owner().ActiveInHierarchy());
    EXPECT_EQ(panel->CurrentIndex(), PassPackagePanel::kSeasonPassPage);
    EXPECT_FLOAT_EQ(panel->Elements()[0]->Owner().GetComponent<platform::CanvasGroup>()->Alpha(), 1);
    EXPECT_FALSE(platform::FindNode(panel->Owner(), "Left")->ActiveSelf());
    EXPECT_TRUE(platform::FindNode(panel->Owner(), "Right")->ActiveSelf());

    // Set up once: a later refresh leaves the page the player turned to.
    panel->OnClick_Right();
    driver_->AdvanceSeconds(0.5);
    lobby->RefreshIcon();
    driver_->AdvanceFrames(2);
    EXPECT_EQ(panel->CurrentIndex(), PassPackagePanel::kMonthlyPassPage);
    EXPECT_TRUE(panel->Elements()[1]->Owner().ActiveSelf());
    EXPECT_FALSE(panel->Elements()[0]->Owner().ActiveSelf());
}

}  // namespace
