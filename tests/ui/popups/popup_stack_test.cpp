/*
 * Checks the popup stack through probe popups that record what is done to them: sort order, parent
 * canvas, hiding, lobby and top bar events, and the ways off the stack. Open starts a creation and
 * runs frames until the popup is on top, while ShowProbe just starts one, which lets a test look
 * at the time in between. The stack, its order counter and CreatingPopup are static state of
 * BasePopup, and the journal gathers events until taken, so expected values depend on the steps
 * before them. Closing changes the stack at once, but the object goes a frame later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/rect_transform.h"
#include "player/helpers/top_info_helper.h"
#include "popups_fixture.h"
#include "ui/message_box/message_box.h"
#include "ui/popup/base_popup.h"

namespace {

using UI::BasePopup;

// A popup class whose template the content lacks.
class UnknownPopup : public ProbePopup {
public:
    static constexpr const char* Path = "NoSuchPopup";
};

// Builds the journal entry expected when the top bar is set to this type.
std::string TopInfo(TopInfoType type) { return "TopInfo:" + platform::EnumToString(type); }

class PopupStack : public PopupsFixture {};

// An opening popup takes the counter plus two, and the counter moves there: 0 gives 2, then 4.
// Closing the upper popup brings it back to 2, but closing the last one leaves 1 and not 0, so the
// next two popups get 3 and 5.
TEST_F(PopupStack, OrdersStepByTwoAndClosingEveryPopupSetsTheCounterBackToOne) {
    ProbePopup* first = Open<ProbePopup>();
    SecondPopup* second = Open<SecondPopup>();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Order(), 2);
    EXPECT_EQ(second->Order(), 4);
    EXPECT_EQ(first->Canvas()->SortingOrder(), kPopupCanvasOrder + 2);
    EXPECT_EQ(second->Canvas()->SortingOrder(), kPopupCanvasOrder + 4);
    EXPECT_TRUE(second->Canvas()->OverrideSorting());
    second->Close();
    EXPECT_EQ(BasePopup::PopupOrder(), 2);
    first->Close();
    EXPECT_EQ(BasePopup::PopupOrder(), 1);
    driver_->AdvanceFrames(1);
    EXPECT_EQ(Open<ThirdPopup>()->Order(), 3);
    EXPECT_EQ(Open<ProbePopup>()->Order(), 5);
}

// Order() is read back here instead of being a fixed number because the rounds differ: a fresh
// counter gives 2, while one left at 1 by the previous round's close gives 3.
TEST_F(PopupStack, EachPopupGoesUnderTheCanvasItsFlagsChooseAndCoversIt) {
    struct Case {
        const char* name;
        bool system;
        bool full;
        int parentOrder;
    };
    for (const Case& c : {Case{"normal", false, false, kPopupCanvasOrder}, Case{"full screen", false, true, kFullPopupCanvasOrder},
                          Case{"system", true, true, kSystemPopupCanvasOrder}}) {
        // The flags have to be set before the popup is shown, as the show picks the parent canvas
        // from them.
        ProbePopup* popup = Open<ProbePopup>([&c](ProbePopup& p) {
            p.SetFullPopup(c.full);
            p.MakeSystemPopup(c.system);
        });
        ASSERT_NE(popup, nullptr) << c.name;
        const auto* rect = popup->GetComponent<platform::RectTransform>();
        EXPECT_EQ(popup->Owner().Parent()->GetComponent<platform::Canvas>()->SortingOrder(), c.parentOrder) << c.name;
        // Anchors in opposite corners with a zero size delta stretch the rectangle over its whole
        // parent.
        EXPECT_EQ(rect->AnchorMin(), (platform::Vector2{0, 0})) << c.name;
        EXPECT_EQ(rect->AnchorMax(), (platform::Vector2{1, 1})) << c.name;
        EXPECT_EQ(rect->SizeDelta(), (platform::Vector2{0, 0})) << c.name;
        EXPECT_EQ(popup->Canvas()->SortingOrder(), c.parentOrder + popup->Order()) << c.name;
        popup->Close();
        // Gives the closed popup the frame it needs to be destroyed, so the next round starts
        // without it.
        driver_->AdvanceFrames(1);
    }
}

// With no parent canvas there is no base order to add, so the sorting order is the bare 2 of a
// first popup.
TEST_F(PopupStack, WithoutItsPopupCanvasAPopupStaysWhereItWasMadeAndSortsByItsOwnOrder) {
    GameManager::Instance().PopupCanvas = nullptr;
    ProbePopup* popup = Open<ProbePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Owner().Parent(), nullptr);
    EXPECT_EQ(popup->Canvas()->SortingOrder(), 2);
}

// Two separate reasons for opening nothing are covered: a creation still running, which drops a
// show of another class, and a finished popup of the same class on top.
TEST_F(PopupStack, ASecondShowDuringACreationIsDroppedAndTheClassOnTopDoesNotOpenAgain) {
    ShowProbe<ProbePopup>();
    ShowProbe<SecondPopup>();
    EXPECT_TRUE(BasePopup::CreatingPopup);
    ASSERT_TRUE(WaitUntil([] { return !BasePopup::CreatingPopup && BasePopup::LastPopup(); }, "the first popup's creation"));
    // A show that was queued and not dropped would get these frames to appear in.
    driver_->AdvanceFrames(5);
    ASSERT_EQ(BasePopup::Popups().size(), 1u);
    EXPECT_NE(dynamic_cast<ProbePopup*>(BasePopup::LastPopup()), nullptr);
    EXPECT_EQ(dynamic_cast<SecondPopup*>(BasePopup::LastPopup()), nullptr);

    ShowProbe<ProbePopup>();
    driver_->AdvanceFrames(5);
    EXPECT_EQ(BasePopup::Popups().size(), 1u);
    EXPECT_FALSE(BasePopup::CreatingPopup);
}

// The message box is on the stack as soon as Show returns, without waiting for the running
// creation. The probe popup finishes later and therefore lands above it.
TEST_F(PopupStack, AMessageBoxOpensWhileAnotherPopupIsBeingCreated) {
    ShowProbe<ProbePopup>();
    ASSERT_TRUE(BasePopup::CreatingPopup);
    UI::MessageBox* box = UI::MessageBox::Show("Title", std::string("Body"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(BasePopup::LastPopup(), box);
    ASSERT_TRUE(WaitUntil([] { return BasePopup::Popups().size() == 2; }, "the probe popup above the message box"));
    EXPECT_NE(dynamic_cast<ProbePopup*>(BasePopup::LastPopup()), nullptr);
}

// A failed creation has to clear CreatingPopup too; if it stayed set, the Open at the end would be
// dropped like any show during a creation.
TEST_F(PopupStack, AMissingTemplateOpensNothingAndLetsTheNextShowThrough) {
    ShowProbe<UnknownPopup>();
    ASSERT_TRUE(WaitUntil([] { return !BasePopup::CreatingPopup; }, "the failed creation to end"));
    EXPECT_TRUE(BasePopup::IsPopupAllClosed());
    EXPECT_NE(Open<ProbePopup>(), nullptr);
}

TEST_F(PopupStack, HidingThePopupBelowFollowsItsPreventHide) {
    for (const bool preventHide : {false, true}) {
        ProbePopup* below = Open<ProbePopup>();
        ASSERT_NE(below, nullptr);
        // OnShow is called again by hand to pass preventHide, with the popup's present order so
        // that its place does not change.
        below->OnShow(below->Order(), preventHide, TopInfoType::Undefined);
        SecondPopup* above = Open<SecondPopup>([](SecondPopup& p) { p.SetHideOtherPopup(true); });
        ASSERT_NE(above, nullptr);
        EXPECT_EQ(below->IsHide(), !preventHide) << preventHide;
        EXPECT_EQ(below->Canvas()->Enabled(), preventHide) << preventHide;
        // A hidden popup gets one EnableChildCanvas(false); one that prevents hiding gets no call.
        EXPECT_EQ(below->childCanvasCalls, preventHide ? std::vector<bool>{} : std::vector<bool>{false}) << preventHide;

        // A wrong size is set on purpose: finding it back at zero shows that the popup is laid out
        // again when the one above closes. This and the single refresh are expected even if it was
        // not hidden.
        below->GetComponent<platform::RectTransform>()->SetSizeDelta({10, 10});
        above->Close();
        EXPECT_FALSE(below->IsHide());
        EXPECT_TRUE(below->Canvas()->Enabled());
        EXPECT_EQ(below->refreshes, 1);
        EXPECT_EQ(below->GetComponent<platform::RectTransform>()->SizeDelta(), (platform::Vector2{0, 0}));
        below->Close();
        driver_->AdvanceFrames(1);
    }
}

// Closing a popup that hides the lobby writes LeaveLobby while others remain, and EnterLobby
// follows if those left all show it. Closing the last popup writes EnterLobby alone. In the third
// case the second popup's close thus gives LeaveLobby, EnterLobby.
TEST_F(PopupStack, TheLobbyIsShownExactlyWhenEveryOpenPopupShowsIt) {
    struct Case {
        const char* name;
        bool firstShowsLobby;
        bool secondShowsLobby;
        std::vector<std::string> onOpen;
        std::vector<std::string> closingSecond;
        std::vector<std::string> closingFirst;
    };
    const std::vector<Case> cases = {
        {"two that hide it", false, false, {"LeaveLobby", "LeaveLobby"}, {"LeaveLobby"}, {"EnterLobby"}},
        {"two that show it", true, true, {}, {"EnterLobby"}, {"EnterLobby"}},
        {"one that hides it over one that shows it", true, false, {"LeaveLobby"}, {"LeaveLobby", "EnterLobby"}, {"EnterLobby"}},
        {"one that shows it over one that hides it", false, true, {"LeaveLobby"}, {}, {"EnterLobby"}},
    };
    for (const Case& c : cases) {
        ProbePopup* first = Open<ProbePopup>([&c](ProbePopup& p) { p.SetShowLobby(c.firstShowsLobby); });
        SecondPopup* second = Open<SecondPopup>([&c](SecondPopup& p) { p.SetShowLobby(c.secondShowsLobby); });
        ASSERT_TRUE(first && second) << c.name;
        // Each look empties the journal, so the three lists hold just the events of their own
        // step.
        EXPECT_EQ(LobbyEvents(), c.onOpen) << c.name;
        second->Close();
        EXPECT_EQ(LobbyEvents(), c.closingSecond) << c.name;
        first->Close();
        EXPECT_EQ(LobbyEvents(), c.closingFirst) << c.name;
        driver_->AdvanceFrames(1);
    }
}

// Popups opened with Undefined get BasicTopInfo. Closing the second uncovers a plain probe and
// leaves the bar alone; closing the probe uncovers the character popup, and the bar goes to
// CharacterTopInfo.
TEST_F(PopupStack, ShowingSetsTheTopBarAndOnlyACharacterPopupGetsItsSetBack) {
    Open<CharacterProbePopup>({}, TopInfoType::CharacterSoul);
    ProbePopup* probe = Open<ProbePopup>();
    SecondPopup* second = Open<SecondPopup>();
    EXPECT_EQ(journal_.Take(), (std::vector<std::string>{"LeaveLobby", TopInfo(TopInfoType::CharacterSoul), "ShowPopup", "LeaveLobby",
                                                         TopInfo(TopInfoHelper::BasicTopInfo), "ShowPopup", "LeaveLobby",
                                                         TopInfo(TopInfoHelper::BasicTopInfo), "ShowPopup"}));
    second->Close();
    EXPECT_EQ(journal_.Take(), (std::vector<std::string>{"LeaveLobby"}));
    probe->Close();
    EXPECT_EQ(journal_.Take(), (std::vector<std::string>{"LeaveLobby", TopInfo(TopInfoHelper::CharacterTopInfo)}));
}

TEST_F(PopupStack, TheCloseButtonClosesThePopupAndDestroysIt) {
    ProbePopup* popup = Open<ProbePopup>();
    ASSERT_NE(popup, nullptr);
    // The reference turns false once the popup is destroyed, so it can be tested when the raw
    // pointer may no longer be used.
    const platform::Ref<ProbePopup> ref(popup);
    EXPECT_TRUE(driver_->ClickNode("PopupCanvas/ProbePopup/Close"));
    EXPECT_TRUE(BasePopup::IsPopupAllClosed());
    EXPECT_TRUE(popup->IsClosed());
    driver_->AdvanceFrames(1);
    EXPECT_FALSE(ref);
}

// ResetStack forgets the popups without closing them. A Close after that finds nothing to take off
// and must neither mark nor destroy the popup.
TEST_F(PopupStack, ClosingWithAnEmptyStackLeavesThePopupAlone) {
    ProbePopup* popup = Open<ProbePopup>();
    const platform::Ref<ProbePopup> ref(popup);
    BasePopup::ResetStack();
    popup->Close();
    driver_->AdvanceFrames(1);
    EXPECT_TRUE(ref);
    EXPECT_FALSE(popup->IsClosed());
}

// The third popup closes, the second refuses and ends up on top, and the first stays below it,
// which makes two left.
TEST_F(PopupStack, CloseAllLeavesAPopupThatRefusesAndClosesTheRest) {
    Open<ProbePopup>();
    Open<SecondPopup>()->refuseClose = true;
    Open<ThirdPopup>();
    BasePopup::CloseAllPopup();
    ASSERT_EQ(BasePopup::Popups().size(), 2u);
    EXPECT_NE(dynamic_cast<SecondPopup*>(BasePopup::LastPopup()), nullptr);
}

// The top popup is destroyed without Close, so the stack has to drop it by itself; otherwise the
// back key would not reach the popup below.
TEST_F(PopupStack, ADestroyedPopupLeavesTheStackAndTheBackKeyReachesTheOneBelow) {
    ProbePopup* below = Open<ProbePopup>();
    SecondPopup* top = Open<SecondPopup>();
    platform::Destroy(top->Owner());
    driver_->AdvanceFrames(1);
    ASSERT_EQ(BasePopup::Popups().size(), 1u);
    EXPECT_EQ(BasePopup::LastPopup(), below);
    PressBackKey();
    EXPECT_TRUE(BasePopup::IsPopupAllClosed());
}

}  // namespace
