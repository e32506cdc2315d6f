/*
 * Tests the shop's product cell: whether a product can be bought and why not, what the price label
 * shows, which row of a series is offered, and what a click does. The Cell helper builds a real
 * cell from its template and draws it, and the buy callback collects product ids in purchases_
 * while refusals show up in toasts_. Purchase history, money and the clock are shared state, so a
 * test sets them first and then draws the cell or calls SetData again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/static_data/product_info.h"
#include "foundation/time/reset_time_helper.h"
#include "lobby/screens/shop/one_product_element.h"
#include "platform/ui/ui_node.h"
#include "shop_screen_fixture.h"
#include "ui/visual/color_constant.h"
#include "ui/visual/remain_timer.h"

namespace {

using QARVO::Lobby::Shop::AbstractProductElement;
using QARVO::Lobby::Shop::OneProductElement;
using QARVO::Lobby::Shop::ShopBuyCancelReason;
using platform::DateTime;
using platform::TimeSpan;

class ProductCells : public ShopScreenFixture {
protected:
    ProductCells() { canvas_ = &MakeRootCanvas("Cells", 10).Owner(); }

    // Each call adds one more cell under the same canvas, and the helper removes none. Tests that
    // build several cells therefore read them through the returned reference, since a scene path
    // would match more than one.
    OneProductElement& Cell(const std::string& productId) {
        auto* cell = platform::UiTemplates::Find("Shop/OneProductElement")->Instantiate<OneProductElement>(canvas_);
        EXPECT_NE(cell, nullptr);
        cell->SetProductId(productId);
        cell->Init([this](const std::string& id) { purchases_.push_back(id); });
        // Draws from the money and the history as they stand now; a change made later shows after
        // another SetData.
        cell->SetData();
        return *cell;
    }
    // Dereferences the lookup, so the id must be one of the fixture's products.
    static const QARVO::StaticData::ProductInfo& Row(const std::string& id) { return *(*StaticInfo::Instance().ProductInfo)[id]; }
    // The path is relative to the cell and must exist, because the result is dereferenced.
    static platform::SceneObject& Child(OneProductElement& cell, const char* path) { return *platform::FindNode(cell.Owner(), path); }
    static std::string PriceText(OneProductElement& cell) { return Child(cell, "Buy/Price/Amount").GetComponent<::QvText>()->GetText(); }

    platform::SceneObject* canvas_ = nullptr;
};

// Purchases before the limit's period last restarted count as none, as the shop service counts them.
TEST_F(ProductCells, CanBuyGivesTheVerdictTheReasonAndThePurchasesLeft) {
    struct Case {
        const char* name;
        const char* product;
        std::function<void()> setUp;
        bool buyable;
        ShopBuyCancelReason reason;
        int32_t remain;
    };
    const DateTime anHourAgo = kNow - TimeSpan(1, 0, 0);
    const DateTime yesterday = kNow - TimeSpan(1, 0, 0, 0);
    // Monday 10:00 and, below, Sunday 23:00 lie only eleven hours apart but on either side of the
    // weekly restart. The last-month time is likewise one hour before June begins.
    const DateTime mondayMorning{2026, 6, 8, 10, 0, 0, platform::DateTimeKind::Utc};
    const DateTime lastWeek{2026, 6, 7, 23, 0, 0, platform::DateTimeKind::Utc};
    const DateTime lastMonth{2026, 5, 31, 23, 0, 0, platform::DateTimeKind::Utc};
    // The last number is the purchases left: a daily limit of 3 with 2 bought today leaves 1,
    // while 3 bought yesterday leave the full 3. Products without a limit report 0 and are still
    // buyable, so 0 alone does not mean sold out. A shortage does not touch the count: one jewel
    // short still reports 3.
    const std::vector<Case> cases = {
        {"daily 3, 3 bought today", "Jewel_100", [&] { Bought("Jewel_100", 3, anHourAgo); }, false, ShopBuyCancelReason::BuyLimit, 0},
        {"daily 3, 2 bought today", "Jewel_100", [&] { Bought("Jewel_100", 2, anHourAgo); }, true, ShopBuyCancelReason::UnDefined, 1},
        {"daily 3, 3 bought yesterday", "Jewel_100", [&] { Bought("Jewel_100", 3, yesterday); }, true, ShopBuyCancelReason::UnDefined, 3},
        {"weekly 2, 2 bought this Monday", "Gold_Weekly", [&] { Bought("Gold_Weekly", 2, mondayMorning); }, false, ShopBuyCancelReason::BuyLimit, 0},
        {"weekly 2, 2 bought last Sunday", "Gold_Weekly", [&] { Bought("Gold_Weekly", 2, lastWeek); }, true, ShopBuyCancelReason::UnDefined, 2},
        {"monthly 1, bought last month", "Gold_Monthly", [&] { Bought("Gold_Monthly", 1, lastMonth); }, true, ShopBuyCancelReason::UnDefined, 1},
        {"no limit, price equals gold", "Gold_500", [] {}, true, ShopBuyCancelReason::UnDefined, 0},
        {"gold one short", "Gold_500", [] { GiveMoney(MoneyType::Gold, 499); }, false, ShopBuyCancelReason::NotEnoughGold, 0},
        {"jewels one short", "Jewel_100", [] { GiveMoney(MoneyType::Jewel, 99); }, false, ShopBuyCancelReason::NotEnoughJewel, 3},
        {"material never owned", "Coin_10", [] { MyInfo::Consumes().Remove("mat_coin_exchange"); }, false, ShopBuyCancelReason::NotEnoughMaterial, 0},
        {"material one short", "Coin_10", [] { GiveConsume("mat_coin_exchange", 9); }, false, ShopBuyCancelReason::NotEnoughMaterial, 0},
        {"material enough", "Coin_10", [] { GiveConsume("mat_coin_exchange", 10); }, true, ShopBuyCancelReason::UnDefined, 0},
        {"negative limit", "Broken", [] {}, false, ShopBuyCancelReason::UnDefined, -1},
        {"advert, nothing owned", "Ads_3", [] { GiveMoney(MoneyType::Jewel, 0); }, true, ShopBuyCancelReason::UnDefined, 3},
    };
    // One cell serves all cases, since CanBuy takes the row to judge as an argument and does not
    // depend on the product the cell was made for.
    OneProductElement& cell = Cell("Gold_500");
    for (const Case& c : cases) {
        // History and money go back to the same start before each case, with gold exactly at the
        // price of 500. Materials are not reset, so the material cases set or remove their own.
        MyInfo::ShopHistories().Clear();
        GiveMoney(MoneyType::Jewel, 1000);
        GiveMoney(MoneyType::Gold, 500);
        c.setUp();
        // Starts from a reason that no case expects, so a CanBuy that left it unset would fail the
        // check below.
        ShopBuyCancelReason reason = ShopBuyCancelReason::RemainTime;
        EXPECT_EQ(cell.CanBuy(Row(c.product), reason), c.buyable) << c.name;
        EXPECT_EQ(reason, c.reason) << c.name;
        // CanBuy leaves the count in the cell as a side effect, so it is read before the next call
        // overwrites it.
        EXPECT_EQ(cell.BuyRemainCount, c.remain) << c.name;
    }
}

// Calls BuyProduct directly with each reason, without a cell or a click. UnDefined stands for no
// objection and is the one value that goes on.
TEST_F(ProductCells, AClickGoesOnOnlyWithoutAReasonAndShortagesSayWhy) {
    struct Case {
        ShopBuyCancelReason reason;
        bool proceeds;
        std::vector<CodeLocale> toasts;
    };
    // A material shortage expects the same message as a jewel shortage. RemainTime and BuyLimit
    // stop the purchase without a message.
    const std::vector<Case> cases = {
        {ShopBuyCancelReason::NotEnoughGold, false, {CodeLocale::Service_UI_NotEnough_Gold}},
        {ShopBuyCancelReason::NotEnoughJewel, false, {CodeLocale::Service_UI_NotEnough_Jewel}},
        {ShopBuyCancelReason::NotEnoughMaterial, false, {CodeLocale::Service_UI_NotEnough_Jewel}},
        {ShopBuyCancelReason::RemainTime, false, {}},
        {ShopBuyCancelReason::BuyLimit, false, {}},
        {ShopBuyCancelReason::UnDefined, true, {}},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so a message from the case before cannot satisfy or spoil this
        // one.
        toasts_.clear();
        EXPECT_EQ(AbstractProductElement::BuyProduct(c.reason), c.proceeds) << platform::EnumToString(c.reason);
        EXPECT_EQ(toasts_, c.toasts) << platform::EnumToString(c.reason);
    }
}

TEST_F(ProductCells, ThePriceLabelFollowsThePaymentAndTheVerdict) {
    struct Case {
        const char* product;
        std::function<void()> setUp;
        std::string text;
        bool image;
        platform::Color colour;
    };
    const platform::Color white = UI::ColorConstant::White();
    const platform::Color red = UI::ColorConstant::NotEnoughColor();
    // Materials show owned over needed, with 1500 shortened to 1.5K. An advert shows its count
    // while several are left, as in Free(3), and drops it at the last one: 3 allowed with 2 used
    // gives Free. Red follows the verdict and not just the money, so Broken is red at a price of
    // 100 although 1000 jewels are owned.
    const std::vector<Case> cases = {
        {"Jewel_100", [] {}, "x100", true, white},
        {"Big_Jewel", [] {}, "x12,000", true, red},
        {"Coin_10", [] { GiveConsume("mat_coin_exchange", 1500); }, "1.5K/10", true, white},
        {"Coin_10", [] { GiveConsume("mat_coin_exchange", 3); }, "3/10", true, red},
        {"Ads_3", [] {}, "Free(3)", false, white},
        {"Ads_3", [] { Bought("Ads_3", 2, kNow); }, "Free", false, white},
        {"Free_1", [] {}, "Free", false, white},
        {"Broken", [] {}, "x100", true, red},
    };
    for (const Case& c : cases) {
        MyInfo::ShopHistories().Clear();
        GiveMoney(MoneyType::Jewel, 1000);
        // Runs before the cell is made, because Cell draws the label at once.
        c.setUp();
        OneProductElement& cell = Cell(c.product);
        EXPECT_EQ(PriceText(cell), c.text) << c.product;
        EXPECT_EQ(Child(cell, "Buy/Price/Icon").ActiveSelf(), c.image) << c.product;
        EXPECT_TRUE(UI::ColorConstant::CompareColors(Child(cell, "Buy/Price/Amount").GetComponent<::QvText>()->GetColor(), c.colour))
            << c.product;
    }
}

TEST_F(ProductCells, ACellOffersTheNextRowOfItsSeriesWhileThatOneCanBeBought) {
    GiveMoney(MoneyType::Jewel, 1000);
    // Asked for 500, the cell offers 501 at 200 jewels while that row can be bought. One purchase
    // of 501 uses it up, and the next SetData falls back to 500 at 100 jewels.
    OneProductElement& cell = Cell("500");
    EXPECT_EQ(cell.CurproductInfo->Key(), "501");
    EXPECT_EQ(PriceText(cell), "x200");
    Bought("501", 1, kNow);
    cell.SetData();
    EXPECT_EQ(cell.CurproductInfo->Key(), "500");
    EXPECT_EQ(PriceText(cell), "x100");
    ASSERT_TRUE(driver_->ClickNode("Cells/OneProductElement/Buy"));
    // The callback gets the id of the row on offer at the time of the click.
    EXPECT_EQ(purchases_, (std::vector<std::string>{"500"}));
}

TEST_F(ProductCells, ShortagesToastAndAFreeOfferLightsItsBadge) {
    // One jewel below the price of 100, so the click lands but ends in a message and no purchase.
    GiveMoney(MoneyType::Jewel, 99);
    Cell("Jewel_100");
    ASSERT_TRUE(driver_->ClickNode("Cells/OneProductElement/Buy"));
    EXPECT_TRUE(purchases_.empty());
    EXPECT_EQ(toasts_, (std::vector<CodeLocale>{CodeLocale::Service_UI_NotEnough_Jewel}));
    OneProductElement& free = Cell("Free_1");
    EXPECT_TRUE(Child(free, "RedDot").GetComponent<QARVO::Lobby::RedDot::RedDotView>()->IsLit());
    Bought("Free_1", 1, kNow);
    // The badge goes out only after a redraw, once the single free purchase is in the history.
    free.SetData();
    EXPECT_FALSE(Child(free, "RedDot").GetComponent<QARVO::Lobby::RedDot::RedDotView>()->IsLit());
}

// A bought-out cell refuses silently and counts down to the limit's restart; when the countdown ends
// the cell redraws and offers the product again.
TEST_F(ProductCells, ABoughtOutCellCountsDownAndComesBackAtTheReset) {
    GiveMoney(MoneyType::Jewel, 1000);
    Bought("Jewel_100", 3, kNow - TimeSpan(1, 0, 0));
    OneProductElement& cell = Cell("Jewel_100");
    auto* timer = Child(cell, "Timer").GetComponent<UI::RemainTimer>();
    EXPECT_TRUE(timer->Owner().ActiveSelf());
    // The countdown aims one second past midnight, not at midnight itself.
    const DateTime reset{2026, 6, 11, 0, 0, 1, platform::DateTimeKind::Utc};
    EXPECT_EQ(timer->TargetTime(), reset);
    // ClickNode succeeding means that the button took the click; the refusal shows in both lists
    // staying empty.
    ASSERT_TRUE(driver_->ClickNode("Cells/OneProductElement/Buy"));
    EXPECT_TRUE(purchases_.empty());
    EXPECT_TRUE(toasts_.empty());

    // The clock moves one second beyond the target, and frames are advanced so the timer can
    // notice. No SetData is called here: the checks below prove that the cell redraws by itself,
    // with all 3 purchases back and the timer hidden.
    GameManager::Instance().SetServerUtcTime(reset + TimeSpan(0, 0, 1), 0);
    driver_->AdvanceFrames(2);
    EXPECT_TRUE(cell.EnableBuy);
    EXPECT_EQ(cell.BuyRemainCount, 3);
    EXPECT_FALSE(timer->Owner().ActiveSelf());
    ASSERT_TRUE(driver_->ClickNode("Cells/OneProductElement/Buy"));
    EXPECT_EQ(purchases_, (std::vector<std::string>{"Jewel_100"}));
}

}  // namespace
