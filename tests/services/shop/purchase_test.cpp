/*
 * Buys products through ShopService and follows each purchase into balances, shop history,
 * progress counters, announcements and popups. The product id picks the rule under test: a limit,
 * a first-purchase bonus, a price of zero, a box, an exchange. A refused purchase shows in the
 * balances and history that it leaves unchanged. Moving the clock past midnight makes limits and
 * first-purchase bonuses start afresh, and the last test spends jewels on season pass points.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/static_data/season_pass_tables.h"
#include "data/store/static_info.h"
#include "player/db/season_pass.h"
#include "player/db/shop_history.h"
#include "services/shop/shop_service.h"
#include "services/support/claims_fixture.h"

namespace {

using QARVO::EventDisp::EventDpType;
using QARVO::Server::Service::ShopService;

// Adds the purchase call and two views of a product's history. Bought reads the cache and gives 0
// without a record; StoredBought reads the store and keeps a missing document apart from a count
// of 0.
class PurchaseTest : public ClaimsTest {
protected:
    void Buy(const std::string& productId) { Run(service.Purchase(productId)); }
    int32_t Bought(const std::string& productId) const {
        const auto history = MyInfo::ShopHistories().Get(productId);
        return history ? history->Count : 0;
    }
    std::optional<int64_t> StoredBought(const std::string& productId) {
        const auto stored = Stored(PlayerDocument("ShopHistory", productId));
        if (!stored) return std::nullopt;
        return stored->fields.at("Count").AsInteger();
    }

    ShopService service{clock};
};

TEST_P(PurchaseTest, ADailyLimitedProductIsRefusedAtItsLimitAndSoldAgainAfterTheReset) {
    SetMoney(MoneyType::Jewel, 1000);
    // The limit is 2, so the third attempt is refused: 1000 - 2 * 100 = 800 jewels and 2 * 100 =
    // 200 gold.
    for (int i = 0; i < 3; ++i) Buy("P_Daily_Jewel");
    EXPECT_EQ(Balance(MoneyType::Jewel), 800);
    EXPECT_EQ(Balance(MoneyType::Gold), 200);
    EXPECT_EQ(StoredBought("P_Daily_Jewel"), 2);
    EXPECT_EQ(announced.Count(EventDpType::OnPurchase), 2u);
    // The lock is shown and closed for the refused attempt too, otherwise a refusal would leave
    // the screen locked.
    EXPECT_EQ(lockShown, 3);
    EXPECT_EQ(lockClosed, 3);

    // Two seconds into the next UTC day the old count no longer applies, and the record restarts
    // at 1 instead of going on to 3.
    SetClock(platform::DateTime(2026, 6, 11, 0, 0, 2, platform::DateTimeKind::Utc));
    Buy("P_Daily_Jewel");
    EXPECT_EQ(Balance(MoneyType::Jewel), 700);
    EXPECT_EQ(Bought("P_Daily_Jewel"), 1);
    EXPECT_EQ(StoredBought("P_Daily_Jewel"), 1);
    // Progress counters do not restart with the shop limit: they hold all three sales and the 3 *
    // 100 jewels spent.
    EXPECT_EQ(StoredValue("Buy_ShopItem"), 3u);
    EXPECT_EQ(StoredValue("Use_Jewel"), 300u);
}

TEST_P(PurchaseTest, PurchaseLimitsCountEveryPurchaseOfAProduct) {
    struct Case {
        const char* product;
        int attempts;
        int64_t gold;
    };
    // Each sale brings 100 gold, so the balance gives the number of sales: one out of three
    // attempts for the limited product, four out of four for the other. Gold goes back to 0 before
    // each product.
    for (const auto& c : {Case{"P_Once", 3, 100}, Case{"P_Any", 4, 400}}) {
        SetMoney(MoneyType::Gold, 0);
        for (int i = 0; i < c.attempts; ++i) Buy(c.product);
        EXPECT_EQ(Balance(MoneyType::Gold), c.gold) << c.product;
    }
}

TEST_P(PurchaseTest, AFirstPurchaseGrantsTwiceAndCountsAsFirstAgainAfterItsPeriod) {
    SetMoney(MoneyType::Gold, 200);
    const std::vector<int64_t> granted{200, 100};
    for (const auto expected : granted) {
        const int64_t before = Balance(MoneyType::Gold);
        Buy("P_First_Double");
        // The product costs 50 gold and pays in gold, so the price is added back to get the grant.
        // The balance runs 200 - 50 + 200 = 350, then 350 - 50 + 100 = 400.
        EXPECT_EQ(Balance(MoneyType::Gold) - before + 50, expected);
    }
    SetClock(platform::DateTime(2026, 6, 11, 0, 0, 2, platform::DateTimeKind::Utc));
    const int64_t before = Balance(MoneyType::Gold);
    Buy("P_First_Double");
    // In the new period the grant is doubled again, although the product has been bought before:
    // 400 - 50 + 200 = 550.
    EXPECT_EQ(Balance(MoneyType::Gold) - before + 50, 200);
}

TEST_P(PurchaseTest, PricesOfZeroAreRefusedForMoneyAndFreeForMaterials) {
    SetMoney(MoneyType::Jewel, 100);
    Buy("P_Zero_Jewel");
    EXPECT_EQ(Balance(MoneyType::Gold), 0);
    EXPECT_EQ(StoredBought("P_Zero_Jewel"), std::nullopt);

    // A material price of zero takes nothing, yet the material must be held: the first attempt is
    // refused, and after Hold the sale goes through with the one piece still there.
    Buy("P_Material_Free");
    EXPECT_EQ(Balance(MoneyType::Gold), 0);
    Hold("mat_soul_3", 1);
    Buy("P_Material_Free");
    EXPECT_EQ(Balance(MoneyType::Gold), 100);
    EXPECT_EQ(Held("mat_soul_3"), 1);
    EXPECT_EQ(announced.Count(EventDpType::OnPurchase), 1u);
}

TEST_P(PurchaseTest, BoxAndAdvertPurchasesCountTheirProgress) {
    SetMoney(MoneyType::Jewel, 10);
    Buy("P_Character_Box");
    Buy("P_Ads");
    // The box opens 2 characters and counts under its own key and under the general Open_Box. The
    // advert product counts as a shop purchase as well, which makes two.
    EXPECT_EQ(StoredValue("Open_Character_Box"), 2u);
    EXPECT_EQ(StoredValue("Open_Box"), 2u);
    EXPECT_EQ(StoredValue("Buy_ShopItem"), 2u);
    EXPECT_EQ(StoredValue("Show_ADs"), 1u);
    EXPECT_EQ(Balance(MoneyType::Jewel), 0);
}

TEST_P(PurchaseTest, APartsBoxSendsItsPurchaseButOpensNoRewardPopup) {
    Buy("P_Parts_Box");
    EXPECT_EQ(announced.Count(EventDpType::OnPurchase), 1u);
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(StoredValue("Open_Parts_Box"), 3u);
    // An ordinary product does raise a popup, which shows that the empty list above is due to the
    // parts box and not to a deaf fixture.
    Buy("P_Any");
    EXPECT_EQ(popups.size(), 1u);
}

TEST_P(PurchaseTest, AnExchangeSumsEqualGoodsIntoOneEntry) {
    Hold("mat_sc_Weapon", 3);
    Buy("P_Exchange");
    ASSERT_EQ(announced.purchases.size(), 1u);
    const auto& bundle = *announced.purchases[0];
    ASSERT_TRUE(bundle.Consumes);
    int entries = 0;
    // Counts entries instead of amounts: the 10 pieces must arrive as one line, not as several
    // lines that add up to 10.
    for (const auto& consume : *bundle.Consumes) entries += consume.Id == "mat_soul_3" ? 1 : 0;
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(ConsumeIn(&bundle, "mat_soul_3"), 10);
    // The exchange takes 2 of the material and its goods return 2, so both the payment and the
    // grant must reach the same holding.
    EXPECT_EQ(Held("mat_sc_Weapon"), 3 - 2 + 2);
}

TEST_P(PurchaseTest, AnExpiredRecordIsDroppedAtTheLobbyRefresh) {
    Buy("P_Any");
    Buy("P_First_Double");
    SetMoney(MoneyType::Gold, 100);
    Buy("P_First_Double");
    // P_First_Double has a period that ends with the day, so its record goes from cache and store.
    // P_Any has none and keeps its count.
    SetClock(platform::DateTime(2026, 6, 11, 0, 0, 2, platform::DateTimeKind::Utc));
    Run(service.ResetAllShopHistory());
    EXPECT_EQ(StoredBought("P_First_Double"), std::nullopt);
    EXPECT_FALSE(MyInfo::ShopHistories().Contains("P_First_Double"));
    EXPECT_EQ(StoredBought("P_Any"), 1);
}

TEST_P(PurchaseTest, PassPointsCompleteTheNextLevelForJewels) {
    const auto* season = (*StaticInfo::Instance().SeasonPassInfo)[1];
    ASSERT_NE(season, nullptr);
    struct Case {
        int64_t points;
        int64_t jewel;
        int64_t pointsAfter;
        int64_t jewelAfter;
    };
    // A pass at 120 is lifted to 250 for 3000 jewels. One already at 250 gains nothing and pays
    // nothing, and with 2999 jewels the purchase is refused with a toast.
    for (const auto& c : {Case{120, 3000, 250, 0}, Case{250, 3000, 250, 3000}, Case{0, 2999, 0, 2999}}) {
        // Emptied for each case, since the expected number of toasts is per case and not a running
        // total.
        toasts.clear();
        SetMoney(MoneyType::Jewel, c.jewel);
        auto pass = std::make_shared<QARVO::Model::DB::SeasonPass>(1);
        pass->PassPoint = c.points;
        MyInfo::SeasonPasses().Set(1, pass);
        Run(service.PurchaseSeasonPassPoint(pass, season));
        EXPECT_EQ(MyInfo::SeasonPasses().Get(1)->PassPoint, c.pointsAfter) << c.points;
        EXPECT_EQ(Balance(MoneyType::Jewel), c.jewelAfter) << c.points;
        EXPECT_EQ(toasts.size(), c.jewel < 3000 ? 1u : 0u) << c.points;
    }
    const auto stored = Stored(PlayerDocument("SeasonPass", "1"));
    ASSERT_TRUE(stored);
    // Only the first case sold anything, so the stored pass still holds its 250 and a single
    // announcement was sent.
    EXPECT_EQ(stored->fields.at("PassPoint").AsInteger(), 250);
    EXPECT_EQ(announced.Count(EventDpType::OnSeasonPassPurchasePoint), 1u);
}

INSTANTIATE_TEST_SUITE_P(Backends, PurchaseTest, ::testing::ValuesIn(cloud_test::AllBackends()), cloud_test::BackendName);

}  // namespace
