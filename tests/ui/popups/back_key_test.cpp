/*
 * Tests what the back key does to the popup stack: it closes the top popup, runs a message box's
 * cancel action, leaves a modal popup alone, or offers to quit when nothing is open in the lobby.
 * The hooks in UiNeighbours play the part of the scene, the tutorials and the application, so a
 * test sets the state by replacing a hook. Several cases share one fixture, so each pass of a loop
 * has to clear away its own popups.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "popups_fixture.h"
#include "ui/message_box/check_message_box.h"
#include "ui/message_box/message_box.h"

namespace {

using UI::BasePopup;

class BackKey : public PopupsFixture {};

TEST_F(BackKey, ClosesTheTopPopupOrPressesAMessageBoxsCancel) {
    struct Case {
        const char* name;
        // Opens the case's popups. Message box actions keep a reference to the vector, so it has
        // to outlive the box.
        std::function<void(std::vector<std::string>&)> open;
        std::vector<std::string> actionsRun;
        size_t popupsLeft;
    };
    const std::vector<Case> cases = {
        {"a popup",
         [this](std::vector<std::string>&) { Open<ProbePopup>(); },
         {},
         0},
        {"an OK-only message box runs its cancel action",
         [](std::vector<std::string>& run) {
             // The box shows no Cancel button, yet the back key still runs the cancel action; a
             // caller of an OK-only box has to expect that.
             UI::MessageBox::Show("Title", std::string("Body"), UI::MessageBoxButtons::OK, [&run] { run.push_back("ok"); },
                                  [&run] { run.push_back("cancel"); }, false, true, false);
         },
         {"cancel"},
         0},
        {"a tick-box message box closes without its cancel action",
         [](std::vector<std::string>& run) {
             // Here the key closes the box and runs neither action, so the list stays empty.
             UI::CheckMessageBox::Show("", std::string("Body"), std::string("Tick"), [&run](bool) { run.push_back("ok"); },
                                       [&run] { run.push_back("cancel"); }, false, true, true);
         },
         {},
         0},
        {"a popup that needs an answer stays",
         [this](std::vector<std::string>&) { Open<ModalPopup>(); },
         {},
         1},
        {"only the top popup closes",
         [this](std::vector<std::string>&) {
             // One press takes only SecondPopup off, which leaves ProbePopup as the one remaining.
             Open<ProbePopup>();
             Open<SecondPopup>();
         },
         {},
         1},
    };
    for (const Case& c : cases) {
        std::vector<std::string> run;
        c.open(run);
        // Without this check, a case whose popup never opened would pass as one that closed it.
        ASSERT_FALSE(BasePopup::IsPopupAllClosed()) << c.name;
        PressBackKey();
        EXPECT_EQ(run, c.actionsRun) << c.name;
        EXPECT_EQ(BasePopup::Popups().size(), c.popupsLeft) << c.name;
        // Two of the cases leave a popup open, which would otherwise be counted in the next pass.
        BasePopup::CloseAllPopup();
        BasePopup::ResetStack();
        driver_->AdvanceFrames(1);
    }
}

// Each case installs a single hook that answers true, which shows that any one of the three is
// enough to block the key.
TEST_F(BackKey, DoesNothingWhileASceneLoadsOrATutorialRuns) {
    struct Case {
        const char* name;
        std::function<void(UI::UiNeighbours&)> install;
    };
    for (const Case& c : {Case{"a scene loading", [](UI::UiNeighbours& n) { n.IsSceneLoading = [] { return true; }; }},
                          Case{"the main tutorial", [](UI::UiNeighbours& n) { n.IsTutorialStarted = [] { return true; }; }},
                          Case{"a sub tutorial", [](UI::UiNeighbours& n) { n.IsSubTutorialStarted = [] { return true; }; }}}) {
        UI::UiNeighbours::Installed() = {};
        Open<ProbePopup>();
        c.install(UI::UiNeighbours::Installed());
        PressBackKey();
        EXPECT_EQ(BasePopup::Popups().size(), 1u) << c.name;
        // The blocking hook goes first, so the popup is cleared away with nothing loading or
        // running.
        UI::UiNeighbours::Installed() = {};
        BasePopup::CloseAllPopup();
        driver_->AdvanceFrames(1);
    }
}

TEST_F(BackKey, WithNoPopupAsksToQuitInTheLobbyOnly) {
    bool quit = false;
    UI::UiNeighbours::Installed().QuitApplication = [&quit] { quit = true; };
    for (const GameContextType context : {GameContextType::GamePlay, GameContextType::Undefined}) {
        // The hook stays installed after this pass until another replaces it, so it holds its own
        // copy of the context.
        UI::UiNeighbours::Installed().CurrentContextType = [context] { return context; };
        PressBackKey();
        EXPECT_TRUE(BasePopup::IsPopupAllClosed()) << platform::EnumToString(context);
    }
    UI::UiNeighbours::Installed().CurrentContextType = [] { return GameContextType::Lobby; };
    PressBackKey();
    // The cast gives null both when no popup is open and when another kind is on top, so the next
    // check covers both.
    auto* box = dynamic_cast<UI::MessageBox*>(BasePopup::LastPopup());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsFullPopup());
    EXPECT_TRUE(box->IsShowLobby());
    EXPECT_TRUE(driver_->ClickNode("FullPopupCanvas/MessageBox/Panel/Buttons/Cancel"));
    // Cancel must only close the question; the second press then opens a new one, whose OK quits.
    EXPECT_FALSE(quit);
    PressBackKey();
    ASSERT_TRUE(driver_->ClickNode("FullPopupCanvas/MessageBox/Panel/Buttons/Ok"));
    EXPECT_TRUE(quit);
}

}  // namespace
