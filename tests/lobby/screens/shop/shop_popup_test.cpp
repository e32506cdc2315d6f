/*
 * Drives the shop popup and the product confirmation popup in a headless lobby: a test opens one,
 * taps nodes by their scene path and reads back texts, scales and active flags. Taps end in the
 * fixture's hooks, which note product ids in purchases_ and toast codes in toasts_, so no service
 * answers a purchase. A test that needs the answer plays it itself: it writes the new balance and
 * history into the player's data and then broadcasts OnPurchase through Purchased. That order
 * matters, because the message is what makes the cells redraw from the data.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/event_disp/event_dispatcher.h"
#include "foundation/event_disp/params/reward_params.h"
#include "lobby/screens/shop/product_confirm_popup.h"
#include "lobby/screens/shop/shop_exchange_view.h"
#include "lobby/screens/shop/shop_popup.h"
#include "lobby/screens/shop/shop_view.h"
#include "platform/ui/ui_node.h"
#include "shop_screen_fixture.h"
#include "support/frames.h"
#include "ui/reward_popups/box_reward_popup.h"
#include "ui/visual/color_constant.h"

namespace {

using QARVO::Lobby::Shop::ShopExchangeView;
using QARVO::Lobby::Shop::ShopPopup;
using QARVO::Lobby::Shop::ShopView;

// Both prefixes end in a slash, so a tab, panel or cell name can be appended directly. They repeat
// the node names of the shop popup's template; renaming a node there breaks the lookups here.
constexpr const char* kViews = "PopupCanvas/ShopPopup/Panel/Views/";
constexpr const char* kShopContent = "PopupCanvas/ShopPopup/Panel/Views/Shop/Scroll/Viewport/Content/";

class ShopPopupTest : public ShopScreenFixture {
protected:
    // Show hands nothing back, so the popup is picked up from the static Instance once it is set.
    // The wait uses EXPECT because gtest's ASSERT macros need a void function; after a timeout the
    // result is null, which is why callers assert on it.
    ShopPopup* Open(ShopViewType viewType, ShopCategoryType category, bool isFade) {
        ShopPopup::Show(viewType, category, isFade);
        EXPECT_TRUE(WaitUntil([] { return ShopPopup::Instance != nullptr; }, "the shop popup"));
        return ShopPopup::Instance;
    }
    // Opens as the lobby's shop icon does and lets the scroll and the pop-ins end.
    ShopPopup* OpenSettled() {
        // The opening scroll takes 0.3 s and the first test finds the box cells at full size about
        // a second later, so 1.5 s covers both. Tests that tap cells or measure panels start from
        // here to work on a screen at rest.
        ShopPopup* popup = Open(ShopViewType::Shop, ShopCategoryType::Free, true);
        driver_->AdvanceSeconds(1.5);
        return popup;
    }
    // Taps a category tab and waits for the scroll to rest on its panel.
    bool ShowPanel(ShopPopup& popup, const char* tab) {
        // A failed tap returns false at once instead of waiting for a scroll that would not come.
        // Tapping the tab that is already highlighted starts no scroll, so the wait then ends
        // immediately and the result is still true.
        if (!driver_->ClickNode(std::string(kViews) + "Shop/Tabs/" + tab)) return false;
        ShopView* view = Shop(popup);
        return static_cast<bool>(WaitUntil([view] { return !view->ScrollMoving(); }, "the shop's scroll coming to rest"));
    }
    // The cast gives null when the popup's view for that type is of another class, so a null check
    // also proves the class.
    static ShopView* Shop(ShopPopup& popup) { return dynamic_cast<ShopView*>(popup.View(ShopViewType::Shop)); }
    static ShopExchangeView* Exchange(ShopPopup& popup) { return dynamic_cast<ShopExchangeView*>(popup.View(ShopViewType::Exchange)); }
    static platform::SceneObject* Node(const std::string& path) { return platform::FindNodeInScene(path); }
    // The helpers from here to Scale use the lookup's result directly, so the path has to name a
    // node in the scene that carries the component.
    static std::string Text(const std::string& path) { return Node(path)->GetComponent<::QvText>()->GetText(); }
    // A tab button's enabled flag is its highlight, not whether it accepts taps.
    static bool Highlighted(const std::string& tabPath) { return Node(tabPath)->GetComponent<UI::QvTabButton>()->Enabled(); }
    // Serves as the progress of a cell's pop-in: 0 before it starts, 1 once it is done.
    static float Scale(const std::string& path) { return Node(path)->GetTransform().LocalScale().x; }
    // Cells are numbered from 1 within their panel: ShopCell("Money", 1) ends in
    // "Content/Money/Cell1".
    static std::string ShopCell(const char* panel, int cell) { return std::string(kShopContent) + panel + "/Cell" + std::to_string(cell); }
    // Counts by class, so the shop popup itself and other popups in the list add nothing.
    static int BoxPopups() {
        int count = 0;
        for (const auto& popup : UI::BasePopup::Popups()) count += dynamic_cast<UI::BoxRewardPopup*>(popup.Get()) ? 1 : 0;
        return count;
    }
    // Plays the service's answer to a purchase, with 10 gold as the reward. It changes neither the
    // balance nor the history, so GiveMoney and Bought have to come first. Receivers react within
    // the call: tests check the redrawn cell straight afterwards without advancing a frame.
    static void Purchased() {
        auto param = std::make_shared<QARVO::EventDisp::OnPurchaseParam>();
        param->RewardInfo = std::make_shared<QARVO::StaticData::RewardInfo>();
        param->RewardInfo->MergeMoney(MoneyType::Gold, 10);
        QARVO::EventDisp::EventDispatcher::Instance().SendMessage(QARVO::EventDisp::EventDpType::OnPurchase, param);
    }
};

// The lobby's shop icon: the shop view scrolls to the free panel in 0.3 s while every panel's cells
// pop in one after another.
TEST_F(ShopPopupTest, TheLobbyIconScrollsToTheFreePanelWithTheCellsPoppingIn) {
    GiveMoney(MoneyType::Jewel, 1000);
    GiveMoney(MoneyType::Gold, 800);
    ShopPopup* popup = Open(ShopViewType::Shop, ShopCategoryType::Free, true);
    ASSERT_NE(popup, nullptr);
    ShopView* view = Shop(*popup);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(popup->SelectedView(), view);
    EXPECT_TRUE(view->IsShow());
    EXPECT_FALSE(Exchange(*popup)->IsShow());
    EXPECT_EQ(view->ShopCategory(), ShopCategoryType::Free);
    EXPECT_TRUE(Highlighted(std::string(kViews) + "Shop/Tabs/Free"));
    EXPECT_FALSE(Highlighted(std::string(kViews) + "Shop/Tabs/Box"));
    // Positions are normalized from 0 to 1. The free panel lies strictly between the ends, which
    // gives the later check that the scroll is still short of it something to measure.
    const float free = view->ScrollPositionOf(ShopCategoryType::Free);
    EXPECT_GT(free, 0.0f);
    EXPECT_LT(free, 1.0f);
    EXPECT_TRUE(view->ScrollMoving());

    // Four frames fall within the 0.3 s scroll and the start of the pop-ins, so the first cell has
    // begun to grow, the second is still at 0 and the content is on its way.
    driver_->AdvanceFrames(4);
    EXPECT_GT(Scale(ShopCell("Box", 1)), 0.0f);
    EXPECT_EQ(Scale(ShopCell("Box", 2)), 0.0f) << "the second cell waits for the first";
    EXPECT_LT(view->ScrollRect()->HorizontalNormalizedPosition(), free);

    // Together with the four frames already spent this exceeds the scroll's 0.3 s, so it must have
    // come to rest.
    driver_->AdvanceSeconds(0.3);
    EXPECT_FALSE(view->ScrollMoving());
    EXPECT_NEAR(view->ScrollRect()->HorizontalNormalizedPosition(), free, 1e-4);
    EXPECT_EQ(view->ShopCategory(), ShopCategoryType::Free) << "the scroll rests on the free panel";
    // The pop-ins are staggered and outlast the scroll. The extra second brings all five box cells
    // to full size, and the picture is taken only after that.
    driver_->AdvanceSeconds(1.0);
    for (int cell = 1; cell <= 5; ++cell) EXPECT_FLOAT_EQ(Scale(ShopCell("Box", cell)), 1.0f) << cell;
    MakeBackdrop();
    ExpectScreen("shop_popup");
}

// Sets the scroll position directly, as a drag would, and checks that the highlighted tab follows
// it across the border between the free and money panels.
TEST_F(ShopPopupTest, DraggingPastTheMoneyPanelMovesTheHighlight) {
    ShopPopup* popup = OpenSettled();
    ASSERT_NE(popup, nullptr);
    ShopView* view = Shop(*popup);
    // This is the border at which the highlight changes, not the place where the money panel
    // rests. The border itself belongs to Money, while 0.01 before it is still Free.
    const float money = view->DecimalScrollPositionOf(ShopCategoryType::Money);
    view->ScrollRect()->SetHorizontalNormalizedPosition(money);
    // The view picks the new category up from the scroll position, so a frame has to pass before
    // the check.
    driver_->AdvanceFrames(1);
    EXPECT_EQ(view->ShopCategory(), ShopCategoryType::Money);
    EXPECT_TRUE(Highlighted(std::string(kViews) + "Shop/Tabs/Money"));
    view->ScrollRect()->SetHorizontalNormalizedPosition(money - 0.01f);
    driver_->AdvanceFrames(1);
    EXPECT_EQ(view->ShopCategory(), ShopCategoryType::Free);

    // A tab-driven scroll is not followed on its way.
    ASSERT_TRUE(driver_->ClickNode(std::string(kViews) + "Shop/Tabs/Box"));
    // Three frames into the scroll the content is still near the money border, yet the category is
    // already Box: the tap sets the target and the positions passed on the way do not override it.
    driver_->AdvanceFrames(3);
    EXPECT_TRUE(view->ScrollMoving());
    EXPECT_EQ(view->ShopCategory(), ShopCategoryType::Box);
    // Longer than the 0.3 s scroll. Box is the first panel, so its resting place is exactly 0.
    driver_->AdvanceSeconds(0.4);
    EXPECT_EQ(view->ScrollRect()->HorizontalNormalizedPosition(), 0.0f);
}

// A gold product is bought through the service; the purchase redraws the cell, which then shows the
// refresh timer of its reached daily limit. An advert offer shows its purchases left.
TEST_F(ShopPopupTest, APurchaseRedrawsTheCellAndAReachedLimitShowsItsTimer) {
    GiveMoney(MoneyType::Gold, 800);
    ShopPopup* popup = OpenSettled();
    ASSERT_NE(popup, nullptr);
    // The texts come from the fixture's product rows: Shop_Gold_Pack costs 500 gold, and
    // Shop_Ads_Jewel may be taken 3 times a day with no history yet, which leaves 3.
    EXPECT_EQ(Text(ShopCell("Money", 1) + "/Buy/Price/Amount"), "x500");
    EXPECT_EQ(Text(ShopCell("Free", 2) + "/Buy/Price/Amount"), "Free(3)");
    EXPECT_FALSE(Node(ShopCell("Money", 1) + "/Timer")->ActiveSelf());

    ASSERT_TRUE(ShowPanel(*popup, "Money"));
    ASSERT_TRUE(driver_->ClickNode(ShopCell("Money", 1) + "/Buy"));
    EXPECT_EQ(purchases_, (std::vector<std::string>{"Shop_Gold_Pack"}));
    ASSERT_NE(popup->selectedProductInfo, nullptr);
    EXPECT_EQ(popup->selectedProductInfo->Key(), "Shop_Gold_Pack");
    // The balance the purchase would leave: 800 - 500 = 300. The history is set to 5, the pack's
    // whole daily limit, so a single tap is enough to reach the state under test.
    GiveMoney(MoneyType::Gold, 300);
    Bought("Shop_Gold_Pack", 5, kNow);
    Purchased();
    EXPECT_TRUE(Node(ShopCell("Money", 1) + "/Timer")->ActiveSelf());
    // Gives a late popup time to open; a count taken right after the message could be 0 just
    // because nothing had opened yet.
    driver_->AdvanceFrames(10);
    EXPECT_EQ(BoxPopups(), 0) << "the service shows the reward of a plain product";

    ASSERT_TRUE(driver_->ClickNode(ShopCell("Money", 1) + "/Buy"));
    EXPECT_EQ(purchases_.size(), 1u) << "a reached limit refuses silently";
    ASSERT_TRUE(ShowPanel(*popup, "Free"));
    ASSERT_TRUE(driver_->ClickNode(ShopCell("Free", 2) + "/Buy"));
    EXPECT_EQ(purchases_.back(), "Shop_Ads_Jewel");
}

// Sends the same gold-only message as the plain product test, where no box popup appears. The
// difference must therefore come from the product tapped before it, not from the reward in the
// message.
TEST_F(ShopPopupTest, ABoxPurchaseOpensOneBoxPopup) {
    GiveMoney(MoneyType::Jewel, 1000);
    ShopPopup* popup = OpenSettled();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(driver_->ClickNode(std::string(kViews) + "Shop/Tabs/Box"));
    driver_->AdvanceSeconds(0.4);
    // The third cell of the box panel sells Shop_Box_Rune_1 for 300 jewels, which the 1000 given
    // cover.
    ASSERT_TRUE(driver_->ClickNode(ShopCell("Box", 3) + "/Buy"));
    EXPECT_EQ(purchases_, (std::vector<std::string>{"Shop_Box_Rune_1"}));
    Purchased();
    ASSERT_TRUE(WaitUntil([] { return BoxPopups() > 0; }, "a box reward popup"));
    // The wait above ends at the first popup, so these frames are what would let a second one show
    // up.
    driver_->AdvanceFrames(10);
    EXPECT_EQ(BoxPopups(), 1);
}

// A paid-out free offer looks spent: its button greys, its badge goes and its timer counts down.
TEST_F(ShopPopupTest, APaidOutFreeOfferLooksSpent) {
    ShopPopup* popup = OpenSettled();
    ASSERT_NE(popup, nullptr);
    const std::string cell = ShopCell("Free", 1);
    // The pointer is kept across the purchase and read again afterwards, which relies on the
    // redraw updating the cell's existing button instead of replacing its node.
    const auto* buy = Node(cell + "/Buy")->GetComponent<UI::QvButton>();
    EXPECT_TRUE(buy->Enabled());
    EXPECT_TRUE(Node(cell + "/RedDot/Dot")->ActiveSelf());
    ASSERT_TRUE(driver_->ClickNode(cell + "/Buy"));
    ASSERT_EQ(purchases_, (std::vector<std::string>{"Shop_Free_Daily"}));
    // Shop_Free_Daily has a daily limit of 1, so a single purchase spends it.
    Bought("Shop_Free_Daily", 1, kNow);
    Purchased();
    EXPECT_FALSE(buy->Enabled());
    EXPECT_FALSE(Node(cell + "/RedDot/Dot")->ActiveSelf());
    EXPECT_TRUE(Node(cell + "/Timer")->ActiveSelf());
    // The button's enabled flag changes its look and not its input: the tap still arrives, and it
    // is the limit that keeps a second id out of purchases_.
    ASSERT_TRUE(driver_->ClickNode(cell + "/Buy")) << "a spent offer stays pressable";
    EXPECT_EQ(purchases_.size(), 1u);
}

// Each category tab scrolls its whole panel into the view, and a drag to the end highlights the
// last panel's tab.
TEST_F(ShopPopupTest, EachPanelRestsWholeInTheViewAndADragToTheEndHighlightsItsTab) {
    ShopPopup* popup = OpenSettled();
    ASSERT_NE(popup, nullptr);
    ShopView* view = Shop(*popup);
    const auto* viewport = Node(std::string(kViews) + "Shop/Scroll/Viewport")->GetComponent<platform::RectTransform>();
    // The popup opens on Free, so starting with Box makes each of the three taps cause a real
    // scroll.
    for (const char* tab : {"Box", "Free", "Money"}) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(ShowPanel(*popup, tab));
        const auto* panel = Node(std::string(kShopContent) + tab)->GetComponent<platform::RectTransform>();
        // World rectangles move with the content and are therefore read after the scroll has
        // stopped. Matching both the left and the right edge within one unit shows that the panel
        // is as wide as the viewport and fully in it.
        const platform::Rect shown = viewport->WorldRect();
        const platform::Rect own = panel->WorldRect();
        EXPECT_NEAR(own.x, shown.x, 1.0f);
        EXPECT_NEAR(own.x + own.width, shown.x + shown.width, 1.0f);
    }
    ASSERT_TRUE(ShowPanel(*popup, "Box"));
    // Starts from the first panel and drags far to the left, which pulls the last panel in. The
    // content glides on after the release, so the check waits for the velocity to reach zero.
    ASSERT_TRUE(driver_->DragNode(std::string(kViews) + "Shop/Scroll/Viewport", {-3000, 0}));
    ASSERT_TRUE(WaitUntil([view] { return view->ScrollRect()->Velocity().x == 0; }, "the scroll coming to rest"));
    EXPECT_EQ(view->ShopCategory(), ShopCategoryType::Money);
    EXPECT_TRUE(Highlighted(std::string(kViews) + "Shop/Tabs/Money"));
}

// The exchange view opens on the soul offers; an offer the player cannot afford shows the owned count
// in the shortage colour without a badge and pushes the soul-piece toast instead of buying.
TEST_F(ShopPopupTest, TheExchangeViewListsOffersAndRefusesAShortage) {
    // Three coins split the two soul offers: Shop_Soul_2 costs 5 and is out of reach, Shop_Soul_3
    // costs 2 and can be paid.
    GiveConsume("mat_coin_soul", 3);
    ShopPopup* popup = OpenSettled();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(driver_->ClickNode("PopupCanvas/ShopPopup/Panel/ViewTabs/Exchange"));
    ShopExchangeView* view = Exchange(*popup);
    ASSERT_EQ(popup->SelectedView(), view);
    EXPECT_FALSE(Shop(*popup)->IsShow());
    EXPECT_EQ(view->ShopCategory(), ShopCategoryType::Exchange_CharacterSoul);
    ASSERT_EQ(view->ListViewDatas().size(), 2u);
    EXPECT_EQ(view->Scroller()->NumberOfCells(), 2);
    driver_->AdvanceFrames(2);
    const std::string rows = std::string(kViews) + "Exchange/List/Viewport/Content/";
    // ToHex brings its own leading sign, which substr(1) drops because the tag already has one.
    // Only the owned 3 is coloured; the price "/5" stays outside the tag. The affordable row is
    // plain "3/2".
    const std::string shortage = "<color=#" + UI::ColorConstant::NotEnoughColor().ToHex().substr(1) + ">3</color>/5";
    EXPECT_EQ(Text(rows + "0/Material/Equipment/Count"), shortage);
    EXPECT_EQ(Text(rows + "1/Material/Equipment/Count"), "3/2");
    EXPECT_FALSE(Node(rows + "0/Exchange")->GetComponent<UI::QvButton>()->Enabled());
    EXPECT_FALSE(Node(rows + "0/Exchange/RedDot/Dot")->ActiveSelf());
    EXPECT_TRUE(Node(rows + "1/Exchange/RedDot/Dot")->ActiveSelf());

    // The greyed button still takes the tap, and the answer is the toast instead of an id in
    // purchases_.
    ASSERT_TRUE(driver_->ClickNode(rows + "0/Exchange"));
    EXPECT_TRUE(purchases_.empty());
    EXPECT_EQ(toasts_, (std::vector<CodeLocale>{CodeLocale::Service_UI_NotEnough_SoulPiece}));
    ASSERT_TRUE(driver_->ClickNode(rows + "1/Exchange"));
    EXPECT_EQ(purchases_, (std::vector<std::string>{"Shop_Soul_3"}));

    ASSERT_TRUE(driver_->ClickNode(std::string(kViews) + "Exchange/Tabs/Raid"));
    EXPECT_EQ(view->ShopCategory(), ShopCategoryType::Exchange_RaidCoin);
    // Shop_Raid_Relic is the one row of the fixture's table in the raid coin category.
    EXPECT_EQ(view->Scroller()->NumberOfCells(), 1);
    MakeBackdrop();
    driver_->AdvanceSeconds(0.5);
    // The picture shows the soul list, so the test returns to that tab and gives it half a second
    // before comparing.
    ASSERT_TRUE(driver_->ClickNode(std::string(kViews) + "Exchange/Tabs/Soul"));
    driver_->AdvanceSeconds(0.5);
    ExpectScreen("shop_exchange_view");
}

// The shown view tab and the highlighted category tab change nothing; unknown product ids end silently.
TEST_F(ShopPopupTest, ClicksThatChangeNothing) {
    GiveMoney(MoneyType::Jewel, 1000);
    ShopPopup* popup = OpenSettled();
    ASSERT_NE(popup, nullptr);
    ShopView* view = Shop(*popup);
    ASSERT_TRUE(driver_->ClickNode("PopupCanvas/ShopPopup/Panel/ViewTabs/Shop"));
    EXPECT_EQ(popup->SelectedView(), view);
    ASSERT_TRUE(driver_->ClickNode(std::string(kViews) + "Shop/Tabs/Free"));
    EXPECT_FALSE(view->ScrollMoving());
    // Calls the handler directly, since an unknown id has no cell to tap. The unknown id adds no
    // purchase and also leaves the previously selected product in place.
    popup->OnClick_Buy("Shop_Box_Rune_1");
    popup->OnClick_Buy("no such product");
    EXPECT_EQ(purchases_, (std::vector<std::string>{"Shop_Box_Rune_1"}));
    EXPECT_EQ(popup->selectedProductInfo->Key(), "Shop_Box_Rune_1");
}

TEST_F(ShopPopupTest, ThePackageViewShowsOnePanelPerTabAndOffersTheTerms) {
    int terms = 0;
    // Replaces the terms hook for this test with a counter; the fixture's destructor clears the
    // shop hooks again, so the reference to the local does not reach the next test.
    QARVO::Lobby::Shop::ShopScreenNeighbours::Installed().OpenTermsOfService = [&terms] { ++terms; };
    ShopPopup* popup = OpenSettled();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(ShowPanel(*popup, "Money"));
    ASSERT_TRUE(driver_->ClickNode(std::string(kShopContent) + "Money/Terms"));
    ASSERT_TRUE(driver_->ClickNode("PopupCanvas/ShopPopup/Panel/ViewTabs/Package"));
    const std::string panels = std::string(kViews) + "Package/Panels/";
    // The package view opens on its monthly panel without a tab being tapped.
    EXPECT_EQ(popup->SelectedView()->ShopCategory(), ShopCategoryType::MonthlyPackage);
    EXPECT_TRUE(Node(panels + "Monthly")->ActiveSelf());
    EXPECT_FALSE(Node(panels + "Weekly")->ActiveSelf());
    ASSERT_TRUE(driver_->ClickNode(std::string(kViews) + "Package/Tabs/Weekly"));
    EXPECT_TRUE(Node(panels + "Weekly")->ActiveSelf());
    EXPECT_FALSE(Node(panels + "Monthly")->ActiveSelf());
    ASSERT_TRUE(driver_->ClickNode(std::string(kViews) + "Package/Terms"));
    // One tap came from the money panel's terms button and one from the package view's; both lead
    // to the same hook.
    EXPECT_EQ(terms, 2);
}

// A shortcut may name a category without a panel: its tab is highlighted and nothing scrolls.
TEST_F(ShopPopupTest, ACategoryWithoutAPanelIsOnlyHighlighted) {
    ShopPopup* popup = Open(ShopViewType::Shop, ShopCategoryType::Luxury, false);
    ASSERT_NE(popup, nullptr);
    ShopView* view = Shop(*popup);
    EXPECT_FALSE(view->ScrollMoving());
    // Longer than a tab's 0.3 s scroll, so one that started late would have moved the content away
    // from 0 by now.
    driver_->AdvanceSeconds(0.5);
    EXPECT_EQ(view->ScrollRect()->HorizontalNormalizedPosition(), 0.0f);
}

// Confirming closes the popup first and then runs the opener's action once.
TEST_F(ShopPopupTest, TheConfirmationShowsTheProductAndRunsTheActionOnce) {
    const auto& table = StaticInfo::Instance().ProductInfo;
    int bought = 0;
    // The popup receives the product row and an action and does not buy by itself. Here the action
    // just counts, so the test can tell one run from two.
    QARVO::Lobby::Shop::ProductConfirmPopup::Show((*table)["Shop_Stamina_Pack"], [&bought] { ++bought; });
    ASSERT_NE(WaitForPopup<QARVO::Lobby::Shop::ProductConfirmPopup>(), nullptr);
    const std::string panel = "PopupCanvas/ProductConfirmPopup/Panel/";
    // Price 50 and Value "1" are what the fixture's row for Shop_Stamina_Pack holds.
    EXPECT_EQ(Text(panel + "Buy/Price/Amount"), "x50");
    EXPECT_EQ(Text(panel + "Value"), "1");
    EXPECT_NE(Node(panel + "Product")->GetComponent<platform::Image>()->Sprite(), nullptr);
    ASSERT_TRUE(driver_->ClickNode(panel + "Buy"));
    EXPECT_EQ(bought, 1);
    // The action has already run within the tap. These frames let the closed popup's node leave
    // the scene and would reveal a second run.
    driver_->AdvanceFrames(30);
    EXPECT_EQ(platform::FindNodeInScene("PopupCanvas/ProductConfirmPopup"), nullptr);
    EXPECT_EQ(bought, 1);
}

}  // namespace
