/*
 * Drives the gacha event popup and its two result popups through their nodes and click handlers. A
 * test opens the popup for an event, then stands in for a finished draw by sending
 * OnRewardEventGacha with a bundle it built itself. The popup answers by redrawing its held count
 * and opening a result popup, the V2 one for Event_Gacha and the V1 one for Event_Box, which leads
 * on to a RewardPopup after a skip or after its own time. The held coins sit in the shared MyInfo
 * consumes, so they have to be set before the popup is opened or the draw is sent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "event_screens_fixture.h"
#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/reward_params.h"
#include "lobby/screens/event/event_shortcut_popup.h"
#include "lobby/screens/event/gacha_event_popup.h"
#include "lobby/screens/event/gacha_event_result_popups.h"
#include "platform/ui/text.h"
#include "player/goods/reward_info.h"
#include "ui/reward_popups/random_reward_probability_popup.h"
#include "ui/reward_popups/reward_popup.h"
#include "ui/widgets/qv_button.h"

namespace {

using QARVO::Lobby::Event::GachaEventPopup;
using QARVO::Lobby::Event::GachaEventV1ResultPopup;
using QARVO::Lobby::Event::GachaEventV2ResultPopup;

class GachaEventPopupTest : public EventScreensFixture {
protected:
    // One further frame runs after the popup is found, so labels and buttons are read after
    // another update and not on the frame it appeared.
    GachaEventPopup* Open(const std::string& eventId) {
        GachaEventPopup::Show(Event(eventId));
        GachaEventPopup* popup = WaitForPopup<GachaEventPopup>();
        driver_->AdvanceFrames(1);
        return popup;
    }
    // The lookup is dereferenced unchecked, so the button must name a child of Panel that carries
    // a Cost/Count text, as Play and Play10 do.
    static std::string Label(GachaEventPopup& popup, const std::string& button) {
        return FindIn<platform::Text>(popup.Owner(), "Panel/" + button + "/Cost/Count")->GetText();
    }
    static bool Enabled(GachaEventPopup& popup, const std::string& button) {
        return FindIn<UI::QvButton>(popup.Owner(), "Panel/" + button)->Enabled();
    }
    // A drawn bundle of gear pieces of these grades.
    static std::shared_ptr<QARVO::StaticData::RewardInfo> Drawn(const std::vector<::Grade>& grades) {
        auto reward = std::make_shared<QARVO::StaticData::RewardInfo>();
        // Engages the optional list even when no grades are given, which makes Drawn({}) a bundle
        // with an empty list rather than one with no list.
        reward->Items.emplace();
        for (::Grade grade : grades) reward->Items->push_back(std::make_shared<ItemModel>("Eq_Parts_Weapon_Std", 1, 1, grade, 0, 0));
        return reward;
    }
    // Delivers a draw's result the way the popup hears of it, so no draw has to be requested
    // first. The parameter is a shared pointer taken by value, so the caller's own pointer stays
    // valid after the move below.
    static void SendDraw(std::shared_ptr<QARVO::StaticData::RewardInfo> reward) {
        auto param = std::make_shared<QARVO::EventDisp::OnRewardEventGachaParam>();
        param->RewardInfo = std::move(reward);
        QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::OnRewardEventGacha, param);
    }
};

// The held count against one draw (cost 1) and ten draws (cost 10); a count short of a draw is red
// and that draw's button is disabled.
TEST_F(GachaEventPopupTest, TheCostLabelsFollowTheHeldCoins) {
    struct Case {
        int held;  // -1: none held at all
        std::string held_text, one, ten;
        bool can_one, can_ten;
    };
    // With 3 coins one draw is covered and reads 3/1, while ten are not, so the 3 of 3/10 is
    // wrapped in the colour tag. The -1 and 0 rows expect the same texts: a missing record counts
    // as zero coins.
    const std::vector<Case> cases = {
        {3, "3", "3/1", "<color=#FF3939>3</color>/10", true, false},
        {-1, "0", "<color=#FF3939>0</color>/1", "<color=#FF3939>0</color>/10", false, false},
        {0, "0", "<color=#FF3939>0</color>/1", "<color=#FF3939>0</color>/10", false, false},
        {12, "12", "12/1", "12/10", true, true},
    };
    for (const Case& c : cases) {
        // Drops the record the row before left behind; without this the -1 row would still find 3
        // coins.
        MyInfo::Consumes().Remove("mat_coin_exchange");
        if (c.held >= 0) Hold("mat_coin_exchange", c.held);
        GachaEventPopup* popup = Open("Event_Gacha");
        ASSERT_NE(popup, nullptr) << c.held;
        EXPECT_EQ(FindIn<QvText>(popup->Owner(), "Panel/Held/Count")->GetText(), c.held_text) << c.held;
        EXPECT_EQ(Label(*popup, "Play"), c.one) << c.held;
        EXPECT_EQ(Label(*popup, "Play10"), c.ten) << c.held;
        EXPECT_EQ(Enabled(*popup, "Play"), c.can_one) << c.held;
        EXPECT_EQ(Enabled(*popup, "Play10"), c.can_ten) << c.held;
        // Each row opens its own popup, so the old one is closed and given frames to go before the
        // next is waited for.
        popup->Close();
        driver_->AdvanceFrames(3);
    }
}

// The draw buttons ask the gacha service for one and ten draws; the other buttons open the event's
// shortcuts and the drop rates.
TEST_F(GachaEventPopupTest, TheButtonsDrawAndOpenTheirPopups) {
    // 30 coins cover 1 + 10 draws, so the cost stops neither click.
    Hold("mat_coin_exchange", 30);
    GachaEventPopup* popup = Open("Event_Gacha");
    ASSERT_NE(popup, nullptr);
    popup->OnClick_PlayGacha();
    popup->OnClick_PlayGacha10();
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"Draw Event_Gacha x1", "Draw Event_Gacha x10"}));
    popup->OnClick_ShortCut();
    EXPECT_NE(WaitForPopup<QARVO::Lobby::Event::EventShortcutPopup>(), nullptr);
}

TEST_F(GachaEventPopupTest, AnEventWithoutGachaRowCloses) {
    GachaEventPopup::Show(Event("Event_Ways"));
    // Instance is null before the popup is made as well as after it has closed, so the wait also
    // needs CreatingPopup to have dropped.
    ASSERT_TRUE(WaitUntil([] { return !UI::BasePopup::CreatingPopup && GachaEventPopup::Instance == nullptr; },
                          "the gacha popup's creation to end with no popup"));
    driver_->AdvanceFrames(3);
    EXPECT_EQ(GachaEventPopup::Instance, nullptr);
    EXPECT_EQ(dynamic_cast<GachaEventPopup*>(UI::BasePopup::LastPopup()), nullptr);
}

// Having nothing comes in two forms: a null bundle or one without a list gives no value, while an
// empty list gives Undefined. In the last bundle the best piece stands in the middle, so neither
// the first nor the last item can pass for the answer.
TEST_F(GachaEventPopupTest, TheBestGradeOfABundle) {
    EXPECT_FALSE(QARVO::Lobby::Event::HighestGrade(nullptr).has_value());
    QARVO::StaticData::RewardInfo noItems;
    EXPECT_FALSE(QARVO::Lobby::Event::HighestGrade(&noItems).has_value());
    EXPECT_EQ(QARVO::Lobby::Event::HighestGrade(Drawn({}).get()), ::Grade::Undefined);
    EXPECT_EQ(QARVO::Lobby::Event::HighestGrade(Drawn({::Grade::Rare, ::Grade::Legend_2, ::Grade::Epic}).get()), ::Grade::Legend_2);
}

// A capsule draw whose best piece is Legend_2 shows the Legend_2 effect with the common sound; the
// base legendary grade gets the legendary sound. The held count is redrawn first.
TEST_F(GachaEventPopupTest, ACapsuleDrawPlaysTheMachineForItsBestGrade) {
    struct Case {
        ::Grade best;
        std::string effect;
        bool legendary;
    };
    const std::vector<Case> cases = {{::Grade::Legend_2, "Legend_2", false}, {::Grade::Legend, "Legend", true}, {::Grade::Rare, "Rare", false}};
    Hold("mat_coin_exchange", 30);
    GachaEventPopup* popup = Open("Event_Gacha");
    ASSERT_NE(popup, nullptr);
    for (const Case& c : cases) {
        // In the first round the popup still shows 30, so reading 29 right after the message, with
        // no frame in between, proves that the count is redrawn inside SendMessage.
        Hold("mat_coin_exchange", 29);
        // The Common piece comes first, so the effect has to follow the best grade and not the
        // first item.
        SendDraw(Drawn({::Grade::Common, c.best}));
        EXPECT_EQ(FindIn<QvText>(popup->Owner(), "Panel/Held/Count")->GetText(), "29");
        GachaEventV2ResultPopup* result = WaitForPopup<GachaEventV2ResultPopup>();
        ASSERT_NE(result, nullptr) << c.effect;
        EXPECT_TRUE(Shown(result->Owner(), "Stage/Looks/" + c.effect)) << c.effect;
        EXPECT_FALSE(Shown(result->Owner(), "Stage/Looks/none")) << c.effect;
        EXPECT_EQ(Shown(result->Owner(), "Sounds/Legendary"), c.legendary) << c.effect;
        EXPECT_EQ(Shown(result->Owner(), "Sounds/Common"), !c.legendary) << c.effect;
        EXPECT_TRUE(Shown(result->Owner(), "Skip")) << c.effect;
        result->Close();
        driver_->AdvanceFrames(3);
    }
}

// Skipping right after the result opens shows the reward popup at once; a capsule shown after the
// skip starts at its end.
TEST_F(GachaEventPopupTest, SkippingShowsTheRewardAtOnce) {
    GachaEventPopup* popup = Open("Event_Gacha");
    ASSERT_NE(popup, nullptr);
    auto reward = Drawn({::Grade::Epic});
    reward->MergeMoney(MoneyType::Gold, 500);
    SendDraw(reward);
    GachaEventV2ResultPopup* result = WaitForPopup<GachaEventV2ResultPopup>();
    ASSERT_NE(result, nullptr);
    result->OnClick_Skip();
    // The reward popup's creation starts within the tap.
    EXPECT_TRUE(UI::BasePopup::CreatingPopup);
    EXPECT_FALSE(Shown(result->Owner(), "Skip"));
    EXPECT_TRUE(FindIn<QARVO::Lobby::Event::GachaEventV2Animation>(result->Owner(), "Stage/Capsule")->OnSkip());
    EXPECT_NE(WaitForPopup<UI::RewardPopup>(), nullptr);
}

// Without a skip the box opening runs its times, then hides the skip area and opens the reward.
TEST_F(GachaEventPopupTest, ABoxDrawOpensTheRewardAfterItsPresentation) {
    Hold("mat_coin_exchange", 3);
    GachaEventPopup* popup = Open("Event_Box");
    ASSERT_NE(popup, nullptr);
    // A draw of this event costs 3 coins, so holding exactly 3 is enough and the label stays
    // without the colour tag.
    EXPECT_EQ(Label(*popup, "Play"), "3/3");
    auto reward = Drawn({::Grade::Unique_1});
    reward->MergeMoney(MoneyType::Gold, 500);
    SendDraw(reward);
    GachaEventV1ResultPopup* result = WaitForPopup<GachaEventV1ResultPopup>();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(Shown(result->Owner(), "Stage/Looks/Unique_1"));
    // Half a second is still inside the presentation, so no reward popup may have opened yet; the
    // wait further down lets the remaining time run.
    driver_->AdvanceSeconds(0.5);
    EXPECT_EQ(dynamic_cast<UI::RewardPopup*>(UI::BasePopup::LastPopup()), nullptr);
    EXPECT_NE(WaitForPopup<UI::RewardPopup>(), nullptr);
    EXPECT_FALSE(Shown(result->Owner(), "Skip"));
}

TEST_F(GachaEventPopupTest, GoldenGachaPopup) {
    Hold("mat_coin_exchange", 3);
    MakeBackdrop();
    ASSERT_NE(Open("Event_Gacha"), nullptr);
    driver_->AdvanceSeconds(0.5);
    ExpectScreen("gacha_event_popup");
}

TEST_F(GachaEventPopupTest, GoldenCapsuleResult) {
    MakeBackdrop();
    ASSERT_NE(Open("Event_Gacha"), nullptr);
    SendDraw(Drawn({::Grade::Legend_2}));
    ASSERT_NE(WaitForPopup<GachaEventV2ResultPopup>(), nullptr);
    // The picture belongs to this moment of the presentation; another delay would catch a
    // different one.
    driver_->AdvanceSeconds(0.3);
    ExpectScreen("gacha_capsule_result");
}

}  // namespace
