/*
 * Tests the summon popup by opening it on a box category, tapping tabs and options by scene path
 * and comparing the requests the fixture has recorded. A tap on an option ends as a product id, a
 * shortage toast or a question about combining runes. The hooks carry nothing out, so a test that
 * needs a finished purchase writes the history with Bought and then calls Purchased to broadcast
 * it. The popup answers that message by redrawing its cell and opening the box.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/reward_params.h"
#include "lobby/screens/shop/summon_popup.h"
#include "platform/ui/ui_node.h"
#include "shop_screen_fixture.h"
#include "ui/message_box/check_message_box.h"
#include "ui/reward_popups/box_reward_popup.h"
#include "ui/sprites/constant.h"

namespace {

using QARVO::Lobby::Summon::SummonPopup;

// The two slots take the view and the option: "Character" and "Buy1" lead to
// Views/Character/Cell/Buy1/Button.
constexpr const char* kCell = "PopupCanvas/SummonPopup/Panel/Views/%s/Cell/%s/Button";

class SummonPopupTest : public ShopScreenFixture {
protected:
    // Returns null after a failed wait, since ASSERT cannot be used in a function with a result;
    // callers check it. The two frames give the new popup time to update before its nodes are
    // read.
    SummonPopup* Open(ShopSubCategoryType type) {
        SummonPopup::Show(type);
        EXPECT_TRUE(WaitUntil([] { return SummonPopup::Instance != nullptr; }, "the summon popup"));
        driver_->AdvanceFrames(2);
        return SummonPopup::Instance;
    }
    static std::string Button(const char* view, const char* option) {
        // The longest path used here has 62 characters, and snprintf would cut a longer one off
        // instead of writing past the buffer.
        char path[160];
        std::snprintf(path, sizeof path, kCell, view, option);
        return path;
    }
    static std::string Price(const char* view, const char* option) {
        return platform::FindNodeInScene(Button(view, option) + "/Price/Amount")->GetComponent<::QvText>()->GetText();
    }
    static int BoxPopups() {
        int count = 0;
        for (const auto& popup : UI::BasePopup::Popups()) count += dynamic_cast<UI::BoxRewardPopup*>(popup.Get()) ? 1 : 0;
        return count;
    }
    // Stands in for the service's answer. The popup reacts within the call, but the history has to
    // be written beforehand for the redraw to show it.
    static void Purchased() {
        auto param = std::make_shared<QARVO::EventDisp::OnPurchaseParam>();
        param->RewardInfo = std::make_shared<QARVO::StaticData::RewardInfo>();
        param->RewardInfo->MergeMoney(MoneyType::Gold, 10);
        QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::OnPurchase, param);
    }
};

TEST_F(SummonPopupTest, OpensOnTheAskedCategoryWithItsThreeOptions) {
    GiveMoney(MoneyType::Jewel, 1000);
    SummonPopup* popup = Open(ShopSubCategoryType::CharacterBox);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->SelectedView(), nullptr);
    EXPECT_EQ(popup->SelectedView()->SummonViewType(), ShopSubCategoryType::CharacterBox);
    for (const auto& tab : popup->Tabs()) {
        // Compares in both directions: the asked tab must be highlighted and the others must not
        // be.
        EXPECT_EQ(tab->Owner().GetComponent<UI::QvTabButton>()->Enabled(), tab->Type() == ShopSubCategoryType::CharacterBox)
            << platform::EnumToString(tab->Type());
    }
    EXPECT_EQ(Price("Character", "Buy1"), "x500");
    // The price 4500 is shown with a thousands separator. The advert option reads plain "Free",
    // without the count the shop popup adds.
    EXPECT_EQ(Price("Character", "Buy2"), "x4,500");
    EXPECT_EQ(Price("Character", "Buy3"), "Free");
    MakeBackdrop();
    driver_->AdvanceFrames(30);
    ExpectScreen("summon_popup");
}

// The popup redraws its cell and then opens exactly one box for a box purchase; an advert option asks
// for the purchase from the advert's reward. The options' prices carry no purchase count.
TEST_F(SummonPopupTest, ABoxPurchaseOpensOneBoxPopup) {
    GiveMoney(MoneyType::Jewel, 1000);
    SummonPopup* popup = Open(ShopSubCategoryType::CharacterBox);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(driver_->ClickNode(Button("Character", "Buy1")));
    ASSERT_TRUE(driver_->ClickNode(Button("Character", "Buy3")));
    EXPECT_EQ(purchases_, (std::vector<std::string>{"420101", "420121"}));
    // Three purchases use up the advert option's daily limit. The timer is still hidden on the
    // next line, because new history alone redraws nothing until the message arrives.
    Bought("420121", 3, kNow);
    EXPECT_FALSE(platform::FindNodeInScene("PopupCanvas/SummonPopup/Panel/Views/Character/Cell/Timer")->ActiveSelf());
    Purchased();
    EXPECT_TRUE(platform::FindNodeInScene("PopupCanvas/SummonPopup/Panel/Views/Character/Cell/Timer")->ActiveSelf());
    ASSERT_TRUE(WaitUntil([] { return BoxPopups() > 0; }, "a box reward popup"));
    // The wait ends with the first popup; a second one would have to appear within these frames.
    driver_->AdvanceFrames(10);
    EXPECT_EQ(BoxPopups(), 1);
}

TEST_F(SummonPopupTest, TabsSwitchTheViewAndTheShownTabDoesNothing) {
    GiveMoney(MoneyType::Jewel, 1000);
    SummonPopup* popup = Open(ShopSubCategoryType::CharacterBox);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(driver_->ClickNode("PopupCanvas/SummonPopup/Panel/Tabs/Character"));
    EXPECT_EQ(popup->ViewType(), ShopSubCategoryType::CharacterBox);
    ASSERT_TRUE(driver_->ClickNode("PopupCanvas/SummonPopup/Panel/Tabs/Rune"));
    EXPECT_EQ(popup->ViewType(), ShopSubCategoryType::RuneBox);
    EXPECT_EQ(popup->SelectedView()->SummonViewType(), ShopSubCategoryType::RuneBox);
    // With 1000 jewels the single box for 300 goes through, while the next option costs 2700 and
    // ends in the toast without a purchase.
    ASSERT_TRUE(driver_->ClickNode(Button("Rune", "Buy1")));
    ASSERT_TRUE(driver_->ClickNode(Button("Rune", "Buy2")));
    EXPECT_EQ(purchases_, (std::vector<std::string>{"410101"}));
    EXPECT_EQ(toasts_, (std::vector<CodeLocale>{CodeLocale::Service_UI_NotEnough_Jewel}));
}

TEST_F(SummonPopupTest, ACategoryWithoutAViewShowsOnlyItsBackdrop) {
    SummonPopup* popup = Open(ShopSubCategoryType::GrowthBox);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->SelectedView(), nullptr);
    for (const auto& tab : popup->Tabs()) EXPECT_FALSE(tab->Owner().GetComponent<UI::QvTabButton>()->Enabled());
    const auto* backdrop = platform::FindNodeInScene("PopupCanvas/SummonPopup/Panel/Backdrop")->GetComponent<platform::Image>();
    EXPECT_EQ(backdrop->Sprite(), UI::Constant::Shop::LoadSummonBgImage(ShopSubCategoryType::GrowthBox));
    // No option was tapped and there is no view to redraw, so the message has to pass without
    // opening a box.
    Purchased();
    EXPECT_EQ(BoxPopups(), 0);
}

// With more than 600 unworn runes that can combine, every option of the rune box offers combine-all
// instead of buying; at 600 it buys.
TEST_F(SummonPopupTest, TheRuneBoxOffersCombineAllPastTheInventoryLimit) {
    // Enough jewels for the priciest rune option, 2700, so a shortage cannot be the reason why
    // nothing is bought.
    GiveMoney(MoneyType::Jewel, 10000);
    GiveRunes(601);
    SummonPopup* popup = Open(ShopSubCategoryType::RuneBox);
    ASSERT_NE(popup, nullptr);
    for (const char* option : {"Buy1", "Buy2", "Buy3"}) {
        ASSERT_TRUE(driver_->ClickNode(Button("Rune", option))) << option;
        // The question is the newest popup, so it is taken from the top of the list and confirmed
        // directly. The frames afterwards let it close before the next option is tapped.
        auto* box = dynamic_cast<UI::CheckMessageBox*>(UI::BasePopup::LastPopup());
        ASSERT_NE(box, nullptr) << option;
        box->OnOkButtonDown();
        driver_->AdvanceFrames(2);
    }
    EXPECT_TRUE(purchases_.empty());
    EXPECT_EQ(combines_, (std::vector<std::string>{"runes", "runes", "runes"}));
    // Serial 601 is the last rune, so exactly 600 remain. The popup stays open, which shows that
    // the limit is checked at the tap and not when the popup opens.
    MyInfo::Runes().Remove(601);
    ASSERT_TRUE(driver_->ClickNode(Button("Rune", "Buy1")));
    EXPECT_EQ(purchases_, (std::vector<std::string>{"410101"}));
}

}  // namespace
