/*
 * Drives the reward flights from both ends. The fixture builds a whole lobby scene, installs the
 * lobby's functions into the global RewardNeighbours and keeps the lobby's UIMoveIcons, whose
 * counters the tests read. One test shows a real popup, closes it by clicks and follows the icons
 * until they are gone. The other destroys the lobby and calls the installed functions directly, so
 * they have to cope with a missing LobbyManager.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/support/app_ui_fixture.h"
#include "assembly/lobby/lobby_component_types.h"
#include "assembly/lobby/lobby_reward_hooks.h"
#include "assembly/lobby/lobby_shell.h"
#include "lobby/screens/main/lobby_manager.h"
#include "lobby/shell/top/ui_move_icons.h"
#include "lobby/shell/tutorial/tutorial_manager.h"
#include "lobby_main_tables.h"
#include "platform/core/log.h"
#include "player/goods/reward_info.h"
#include "shipped_content_root.h"
#include "ui/reward_popups/reward_popup.h"
#include "ui/rewards/reward_neighbours.h"

namespace {

using QARVO::Lobby::MainView::Top::UIMoveIcons;

// The lobby scene as start-up builds it, with its reward hooks installed and the shipped reward popup.
class LobbyRewardFlights : private ShippedContentRoot, public AppUiFixture {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(LoadLobbyMainTables()); }

    // RewardNeighbours is emptied before the hooks go in, so what is installed comes from this
    // lobby alone. If no lobby comes up, icons stays null, which is why the tests assert it before
    // anything else.
    LobbyRewardFlights() {
        QARVO::Lobby::TutorialManager::ForceDone = true;
        QARVO::Lobby::RegisterComponentTypes();
        AddUiTemplate(std::filesystem::path(QARVO_SOURCE_DIR) / "content/ui/RewardPopup.prefab");
        InstallTemplates();
        QARVO::Common::UI::RewardNeighbours::Installed() = {};
        QARVO::Lobby::InstallLobbyRewardHooks();
        EXPECT_TRUE(QARVO::Lobby::BuildLobbyScene());
        driver_->AdvanceFrames(2);
        const QARVO::Lobby::LobbyManager* lobby = QARVO::Lobby::LobbyManager::Instance();
        icons = lobby ? lobby->MoveIcons() : nullptr;
    }
    // Both settings are static and outlive the fixture, so they are put back for whatever test
    // runs next in the same program.
    ~LobbyRewardFlights() override {
        QARVO::Common::UI::RewardNeighbours::Installed() = {};
        QARVO::Lobby::TutorialManager::ForceDone = false;
    }

    // Tenths of a second at a time: the flights need time to pass, not smooth frames.
    void CoarseSeconds(double seconds) { driver_->AdvanceFrames(static_cast<int>(seconds * 10), 0.1); }
    // A bag image that does not exist counts as not shown.
    bool BagShown() const { return icons->BagImage() && icons->BagImage()->Owner().ActiveSelf(); }

    platform::ScopedLogCapture log;
    // Borrowed from the lobby, so it must not be used once the lobby object is destroyed.
    UIMoveIcons* icons = nullptr;
};

TEST_F(LobbyRewardFlights, ClosingARewardPopupFliesItsMaterialAndItsPartIntoTheBag) {
    ASSERT_NE(icons, nullptr);
    auto reward = std::make_shared<QARVO::StaticData::RewardInfo>();
    reward->Merge(ConsumeModel("mat_key_parts", 3));
    reward->MergeItem("Eq_Parts_Glove_01", 1, 1, Grade::Rare, 0, 21);
    reward->MergeMoney(MoneyType::Gold, 500);
    UI::RewardPopup::Show(reward);
    ASSERT_NE(WaitForPopup<UI::RewardPopup>(), nullptr);
    ASSERT_TRUE(driver_->ClickNode("PopupCanvas/RewardPopup/SkipPanel"));
    // SkipPanel leaves the popup open. The flights wait for CloseButton, so both the count and the
    // bag are checked between the two clicks.
    EXPECT_EQ(icons->MaterialSequenceCount(), 0) << "nothing flies while the popup is up";
    EXPECT_FALSE(BagShown());

    ASSERT_TRUE(driver_->ClickNode("PopupCanvas/RewardPopup/CloseButton"));
    EXPECT_TRUE(UI::BasePopup::IsPopupAllClosed());
    // Sequences are counted per kind of reward, not per icon: three keys make one and the glove
    // makes the other. The gold adds seven flying icons below but no material sequence.
    EXPECT_EQ(icons->MaterialSequenceCount(), 2) << "the keys and the glove";
    EXPECT_EQ(icons->FlyingIconCount(), 3 + 1 + 7) << "three keys, one glove, and the top bar's seven coins for the gold";
    EXPECT_TRUE(BagShown());

    // 3.5 seconds become 35 frames of 0.1 seconds, enough for the flights and the fading of the
    // bag.
    CoarseSeconds(3.5);
    EXPECT_EQ(icons->MaterialSequenceCount(), 0);
    EXPECT_EQ(icons->FlyingIconCount(), 0);
    EXPECT_FALSE(BagShown()) << "the bag image fades out after the last flight";
}

TEST_F(LobbyRewardFlights, WithoutALobbyTheFlightsAreSkipped) {
    ASSERT_NE(icons, nullptr);
    auto& hooks = QARVO::Common::UI::RewardNeighbours::Installed();
    platform::Destroy(QARVO::Lobby::LobbyManager::Instance()->Owner());
    // A frame passes so that the destruction has taken effect before Instance() is expected to be
    // null.
    driver_->AdvanceFrames(1);
    ASSERT_EQ(QARVO::Lobby::LobbyManager::Instance(), nullptr);
    // These four calls have no result to compare; the test passes them by returning normally
    // without a lobby.
    hooks.ShowMaterial("mat_key_parts", MaterialType::Key, 2);
    hooks.ShowEquipment("Eq_Parts_Glove_01", Grade::Rare, false, 1);
    hooks.RefreshAccountElement();
    hooks.SetCharacterEnahncePopupOpen(true);
    EXPECT_FALSE(hooks.AutoRankUp()) << "no player services: nothing to rank up";
}

}  // namespace
