/*
 * Checks the popups that present an unlock or a rank-up: whether a tap may cut their timeline
 * short, and what closing them sets off. On closing, a popup asks for the next growth step, and
 * the answer goes on to the lobby as a flag. The fixture stands at both ends of that path, with
 * nextStarts as the answer to give.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "character_screens_fixture.h"
#include "lobby/characters/info/character_rank_up_popup.h"
#include "lobby/characters/info/character_unlock_popup.h"
#include "lobby/characters/lobby_main_hooks.h"
#include "platform/core/log.h"

namespace {

using QARVO::Lobby::CharacterPanel::CharacterRequests;
using QARVO::Lobby::CharacterPanel::LobbyMainHooks;
using QARVO::Lobby::CharacterPanel::Info::CharacterRankUpPopup;
using QARVO::Lobby::CharacterPanel::Info::CharacterUnlockPopup;

// The result popups, with each automatic growth request answered by the test and every answer the
// lobby main screen would hear recorded.
class ResultPopupsTest : public CharacterScreensFixture {
protected:
    void SetUp() override {
        MakeBackdrop();
        LoadDesign();
        // nextStarts is read when the request comes, not when the function is installed, so a test
        // sets it before it closes the popup.
        CharacterRequests::Installed().AutoRankUp = [this] {
            ++autoRequests;
            return nextStarts;
        };
        LobbyMainHooks::Installed().SetCharacterEnahncePopupOpen = [this](bool started) { flags.push_back(started); };
    }
    // The hook holds this fixture's address and must not outlive it.
    void TearDown() override { LobbyMainHooks::Installed() = {}; }

    platform::ScopedLogCapture log;
    int autoRequests = 0;
    bool nextStarts = false;
    std::vector<bool> flags;
};

TEST_F(ResultPopupsTest, OnlyRankUpsThatKeepThePortraitArtCanBeSkipped) {
    struct Case {
        const char* name;
        uint8_t rank;
        bool canSkip;
    };
    // Ranks 3 and 6 stand for rank-ups that bring new portrait art, 2 and 5 for those that keep
    // it.
    const std::vector<Case> cases = {{"rank 2", 2, true}, {"rank 3", 3, false}, {"rank 5", 5, true}, {"rank 6", 6, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The popup of the case before is closed first, so that the wait below finds the one
        // opened for this case.
        UI::BasePopup::CloseAllPopup();
        driver_->AdvanceFrames(2);
        CharacterRankUpPopup::Show(Own("4", c.rank, 5, 1));
        CharacterRankUpPopup* popup = WaitForPopup<CharacterRankUpPopup>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->CanSkip(), c.canSkip);
        // The timeline has to be running before the skip. Otherwise a timeline that never started
        // would look like one that was skipped.
        ASSERT_TRUE(popup->Timeline().IsActive());
        popup->OnClick_Skip();
        EXPECT_EQ(popup->Timeline().IsActive(), !c.canSkip);
    }
}

TEST_F(ResultPopupsTest, ClosingAResultPopupAsksForTheNextStepAndTellsTheLobby) {
    nextStarts = true;
    CharacterUnlockPopup::Show(Own("5", 0, 1));
    CharacterUnlockPopup* unlock = WaitForPopup<CharacterUnlockPopup>();
    ASSERT_NE(unlock, nullptr);
    unlock->OnClick_SkipTweening();
    driver_->AdvanceFrames(30);
    ExpectScreen("character_unlock");
    unlock->Close();
    driver_->AdvanceFrames(2);
    nextStarts = false;
    CharacterRankUpPopup::Show(Own("4", 2, 5, 1));
    CharacterRankUpPopup* rankUp = WaitForPopup<CharacterRankUpPopup>();
    ASSERT_NE(rankUp, nullptr);
    // The timeline is left to run to its own end here, where the unlock popup was skipped through.
    ASSERT_TRUE(WaitUntil([&] { return !rankUp->Timeline().IsActive(); }, "the end of the rank-up timeline"));
    ExpectScreen("character_rank_up");
    rankUp->Close();
    EXPECT_EQ(autoRequests, 2);
    // One flag for each close, in order: the unlock got true, the rank-up false.
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
}

}  // namespace
