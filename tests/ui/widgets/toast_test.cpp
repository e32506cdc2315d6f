/*
 * Checks the system message panel's two slots: an immediate one, where a new message replaces the
 * one on screen, and a queue, where messages wait their turn. Tests push messages, advance
 * simulated time and read the slots through the scene's nodes. A toast lasts about 1.5 s, and the
 * sampling times are chosen around that. The panel's object is expected to switch itself off once
 * neither slot shows anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/support/app_ui_fixture.h"
#include "platform/ui/ui_node.h"
#include "ui/lobby_common/system_message_panel.h"

namespace {

using QARVO::Lobby::Common::SystemMessagePanel;

class Toasts : public AppUiFixture {
protected:
    SystemMessagePanel& Panel() {
        SystemMessagePanel* panel = SystemMessagePanel::Instance();
        EXPECT_NE(panel, nullptr);
        return *panel;
    }

    // The text a slot shows, or none while the slot is hidden.
    static std::string Shown(const char* slot) {
        platform::SceneObject* view = platform::FindNodeInScene(std::string("SystemMessagePanel/") + slot + "/View");
        // The check covers the parents too, so a view inside a switched-off panel also counts as
        // hidden.
        if (!view || !view->ActiveInHierarchy()) return "";
        return platform::FindNode(*view, "Text")->GetComponent<QvText>()->GetText();
    }

    // What the queue slot shows at each whole second, starting half a second in.
    std::vector<std::string> QueuedTexts(int seconds) {
        std::vector<std::string> seen;
        driver_->AdvanceSeconds(0.5);
        for (int second = 0; second < seconds; ++second) {
            seen.push_back(Shown("QueueSlot"));
            // Samples are 1.5 s apart, at 0.5, 2.0, 3.5 s and so on, so each falls into the next
            // queued toast. The parameter is therefore the number of samples.
            driver_->AdvanceSeconds(1.5);
        }
        return seen;
    }
};

TEST_F(Toasts, OfTwoImmediatePushesInOneFrameOnlyTheSecondShows) {
    Panel().PushMessage("first", false);
    Panel().PushMessage("second", false);
    driver_->AdvanceFrames(1);
    EXPECT_EQ(Shown("ImmediateSlot"), "second");
    // 1.6 s is just past a toast's life, so the slot is empty and the panel is off.
    driver_->AdvanceSeconds(1.6);
    EXPECT_EQ(Shown("ImmediateSlot"), "");
    EXPECT_FALSE(Panel().Owner().ActiveSelf());
}

TEST_F(Toasts, AnImmediatePushRestartsTheToastOnScreen) {
    Panel().PushMessage(CodeLocale::Service_UI_NotEnough_Stamina);
    driver_->AdvanceSeconds(1);
    Panel().PushMessage("again", false);
    driver_->AdvanceFrames(1);
    EXPECT_EQ(Shown("ImmediateSlot"), "again");
    // This is 2.2 s after the first push but 1.2 s after the second, so the text is still up only
    // if the second push restarted the time.
    driver_->AdvanceSeconds(1.2);
    EXPECT_EQ(Shown("ImmediateSlot"), "again");
    driver_->AdvanceSeconds(0.4);
    EXPECT_EQ(Shown("ImmediateSlot"), "");
}

TEST_F(Toasts, TwelveQueuedPushesShowTenOneAfterAnotherAndDropTwo) {
    // No frame runs between the pushes, so none leaves the queue early; ten fit, and notes 11 and
    // 12 are dropped.
    for (int n = 1; n <= 12; ++n) Panel().PushMessage("note " + std::to_string(n), true);
    EXPECT_EQ(Panel().QueuedCount(), 10u);
    std::vector<std::string> expected;
    for (int n = 1; n <= 10; ++n) expected.push_back("note " + std::to_string(n));
    // The eleventh sample, at 15.5 s, comes after the tenth toast has ended.
    expected.push_back("");
    EXPECT_EQ(QueuedTexts(11), expected);
    EXPECT_FALSE(Panel().Owner().ActiveSelf());
}

TEST_F(Toasts, EmptyMessagesAreIgnoredAndALocaleKeyShowsItsText) {
    Panel().PushMessage("", true);
    Panel().PushMessage("", false);
    EXPECT_EQ(Panel().QueuedCount(), 0u);
    Panel().PushMessage("Code.Service_UI_NotEnough_Ticket", false, {});
    driver_->AdvanceFrames(1);
    EXPECT_EQ(Shown("ImmediateSlot"), "Not enough tickets.");
}

TEST_F(Toasts, TheEndOfOneSlotLeavesTheOtherSlotsToastOnScreen) {
    Panel().PushMessage("queued", true);
    driver_->AdvanceSeconds(0.5);
    Panel().PushMessage("immediate", false);
    // At 1.7 s the queued toast is over, while the immediate one is 1.2 s old and must keep the
    // panel on.
    driver_->AdvanceSeconds(1.2);
    EXPECT_EQ(Shown("QueueSlot"), "");
    EXPECT_EQ(Shown("ImmediateSlot"), "immediate");
    EXPECT_TRUE(Panel().Owner().ActiveSelf());
}

TEST_F(Toasts, AScenesPanelGoesWithItAndTheNextPushMakesANewOne) {
    const platform::Ref<SystemMessagePanel> first(&Panel());
    first->PushMessage("lost", true);
    platform::Destroy(first->Owner());
    driver_->AdvanceFrames(1);
    // The reference turns empty once its panel is destroyed, which the frame above allows for.
    EXPECT_FALSE(first);
    SystemMessagePanel& second = Panel();
    // The message waiting in the old panel is not carried over to the new one.
    EXPECT_EQ(second.QueuedCount(), 0u);
    EXPECT_FALSE(platform::FindNodeInScene("SystemMessagePanel/ImmediateSlot/View")->ActiveSelf());
}

}  // namespace
