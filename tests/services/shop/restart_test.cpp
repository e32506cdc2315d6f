/*
 * Makes a run of shop purchases and a season pass purchase, reopens the data-access layer and
 * compares the stored documents with the cache, which is kept across the restart. A purchase that
 * changed the cache without queuing the document would make the two sides differ.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/store/static_info.h"
#include "player/db/season_pass.h"
#include "player/db/shop_history.h"
#include "services/shop/shop_service.h"
#include "services/support/claims_fixture.h"

namespace {

using QARVO::Server::Service::ShopService;

using ShopRestartTest = ClaimsTest;

TEST_P(ShopRestartTest, AfterARestartTheStoredPurchasesEqualTheCache) {
    ShopService service(clock);
    // Enough for all of it: 3200 - 100 for the daily product - 10 for the box - 3000 for the pass
    // points leaves the 90 checked at the end.
    SetMoney(MoneyType::Jewel, 3200);
    // The exchange is paid with 2 of this material, so without it that purchase would be refused.
    Hold("mat_sc_Weapon", 2);
    Run(service.Purchase("P_Daily_Jewel"));
    Run(service.Purchase("P_Exchange"));
    Run(service.Purchase("P_Character_Box"));
    auto pass = std::make_shared<QARVO::Model::DB::SeasonPass>(1);
    MyInfo::SeasonPasses().Set(1, pass);
    Run(service.PurchaseSeasonPassPoint(pass, (*StaticInfo::Instance().SeasonPassInfo)[1]));

    ReopenManager();
    cloud_test::Await(Manager().Init(ServerType::Dev));
    BindAccount();
    EXPECT_EQ(StoredAll<QARVO::Model::DB::ShopHistory>(), CachedAll(MyInfo::ShopHistories()));
    EXPECT_EQ(StoredAll<QARVO::Model::DB::SeasonPass>(), CachedAll(MyInfo::SeasonPasses()));
    EXPECT_EQ(StoredAll<QARVO::Model::DB::Consume>(), CachedAll(MyInfo::Consumes()));
    EXPECT_EQ(StoredAll<QARVO::Model::DB::Progress>(), CachedAll(MyInfo::Progresses()));
    // Looked up by key, so a balance that was never stored fails here and cannot pass as an absent
    // entry on both sides.
    for (const char* key : {"Gold", "Jewel"}) {
        EXPECT_EQ(StoredAll<QARVO::Model::DB::Money>().at(key), CachedAll(MyInfo::Monies()).at(key)) << key;
    }
    EXPECT_EQ(MyInfo::GetMoney(MoneyType::Jewel)->Value(), 90);
}

INSTANTIATE_TEST_SUITE_P(Backends, ShopRestartTest, ::testing::ValuesIn(cloud_test::AllBackends()), cloud_test::BackendName);

}  // namespace
