/*
 * Sets up what the shop and summon popup tests share: real templates, a hand-written product
 * table, a fixed server clock and hooks that record requests. The constructor registers component
 * types, installs the templates, fills the tables and then sets the clock and hooks, so a test can
 * open a popup right away. Screens read the static tables and the player's data in MyInfo, which
 * the Give helpers and Bought write directly. Since the recording hooks carry out nothing, a test
 * has to write the results of a purchase itself.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game_manager.h"
#include "app/support/app_ui_fixture.h"
#include "assembly/lobby/lobby_component_types.h"
#include "data/static_data/test_store.h"
#include "data/store/static_info.h"
#include "lobby/screens/shop/shop_screen_neighbours.h"
#include "platform/datetime/date_time.h"
#include "platform/ui/templates/ui_template.h"
#include "player/combine/combine_helper.h"
#include "player/db/consume.h"
#include "player/db/money.h"
#include "player/db/rune.h"
#include "player/db/shop_history.h"
#include "player/my_info/my_info.h"
#include "ui/ui_neighbours.h"

// One product row of the test's table: unlimited, sold in the box tab, granting Reward_Box.
inline std::string ProductRow(const std::string& id, const std::string& payment, int price, const std::string& limitType = "Unlimited",
                              int limit = 0, const std::string& category = "Box", const std::string& sub = "Undefined",
                              const std::string& material = "") {
    // Pieces are pasted into the JSON without escaping, so an id or category must not contain
    // quotes or backslashes. Price and limit go in as numbers, the rest as strings. The sale
    // period starts on 1 January 2026, before kNow, so the products are already on sale.
    return R"({"Id": ")" + id + R"(", "IconName": "Product_Box_Rune", "ShopCategory": ")" + category + R"(", "SubCategoryType": ")" + sub +
           R"(", "Payment": ")" + payment + R"(", "MaterialId": ")" + material + R"(", "Price": )" + std::to_string(price) +
           R"(, "FixedRewardId": "Reward_Box", "RewardCount": 1, "Value": "1", "BuyLimitType": ")" + limitType +
           R"(", "BuyLimitCount": )" + std::to_string(limit) +
           R"(, "DoubleRewardWhenFirstPurchase": false, "Period": {"Start": "2026-01-01T00:00:00", "End": ""}})";
}

// The lobby's UI headless with the shop screens' templates, a small product table, the server clock
// at noon UTC on 10 June 2026 (a Wednesday), and the purchases, toasts and combine-alls the screens
// ask for written down instead of reaching the services.
class ShopScreenFixture : public AppUiFixture {
protected:
    // Tests also stamp purchase histories with this value, which puts those purchases on the
    // current server day, where they count against a daily limit.
    static inline const platform::DateTime kNow{2026, 6, 10, 12, 0, 0, platform::DateTimeKind::Utc};

    ShopScreenFixture() {
        // Comes before the templates, whose nodes carry these components.
        QARVO::Lobby::RegisterComponentTypes();
        for (const char* name : {"SummonPopup", "SeasonPassPopup", "GrowthFoundPopup", "BoxRewardPopup", "RandomRewardProbabilityPopup", "ShopPopup",
                                 "ProductConfirmPopup", "MonthlyFeePopup"}) {
            AddUiTemplate(std::filesystem::path(QARVO_SOURCE_DIR) / "content/ui" / (std::string(name) + ".prefab"));
        }
        // These two are widgets rather than popups and are copied into the test's own content
        // folder under the same relative path, for example ui/Shop/OneProductElement.prefab. The
        // folder has to be created first because copy_file does not make it, and copy_file fails
        // on an existing target, so the content folder must start without them.
        for (const char* widget : {"Shop/OneProductElement", "Lobby/PassPackagePanel"}) {
            const std::filesystem::path file = std::string(widget) + ".prefab";
            std::filesystem::create_directories(content_.Path() / "ui" / file.parent_path());
            std::filesystem::copy_file(std::filesystem::path(QARVO_SOURCE_DIR) / "content/ui" / file, content_.Path() / "ui" / file);
        }
        InstallTemplates();
        FillDesignTables();
        // Pins the clock, so limits and timers do not depend on the day the tests run.
        GameManager::Instance().SetServerUtcTime(kNow, 0);
        auto& hooks = QARVO::Lobby::Shop::ShopScreenNeighbours::Installed();
        // Notes the id and does nothing else: no money is taken, no history is written and no
        // OnPurchase is sent. Two taps in a row therefore see the same balance.
        hooks.Purchase = [this](const std::string& id) { purchases_.push_back(id); };
        hooks.PushToast = [this](CodeLocale code) { toasts_.push_back(code); };
        // The flag shows up as a "+S" suffix, so one list records both the kind that was combined
        // and the choice made: "runes" means the flag was false.
        UI::UiNeighbours::Installed().CombineRuneAll = [this](bool include) { combines_.push_back(include ? "runes+S" : "runes"); };
        UI::UiNeighbours::Installed().CombineEquipmentAll = [this](bool include) { combines_.push_back(include ? "parts+S" : "parts"); };
    }

    ~ShopScreenFixture() override {
        // The hooks are global and their lambdas hold this fixture's address, so they are dropped
        // before the object goes. This also removes hooks a test installed on its own.
        QARVO::Lobby::Shop::ShopScreenNeighbours::Installed() = {};
        StaticInfo::UnInit();
    }

    static void FillDesignTables() {
        // The store is shared by the whole process. Clearing it first keeps rows of an earlier
        // test out of the new tables, and RegisterTables has to follow before rows can be added.
        StaticInfo::UnInit();
        StaticInfo& store = StaticInfo::Instance();
        store.RegisterTables();
        // ProductRow gives every product this reward: 10 gold and one random box, whose key has to
        // match the gacha_rune row added next.
        TestStore::AddRows(store.FixedRewardInfo, R"([{"Id": "Reward_Box", "RewardInfo": {"Monies": [{"Type": "Gold", "Value": 10}]},
                                                      "RandomBoxes": [{"Key": "gacha_rune", "Level": 1, "Count": 1}]}])");
        TestStore::AddRows(store.RandomRewardInfo, R"([{"Id": "gacha_rune", "IconName": "box_icon_rune", "Grade": "Rare"}])");
        TestStore::AddRows(store.MaterialInfo, R"([{"Id": "mat_coin_exchange", "MaterialType": "Coin", "Grade": "Rare"},
                                                   {"Id": "mat_coin_soul", "MaterialType": "Coin", "Grade": "Epic"}])");
        // GiveRunes creates its runes with this id.
        TestStore::AddRows(store.RuneInfo, R"([{"Id": "Eq_Rune_Attack_Std", "CommonId": "Eq_Rune_Attack", "StatusType": "AttackDamage", "MainStatId": "Rune_Attack"}])");
        // The tests repeat these numbers, so a changed price or limit has to be changed there too.
        // The summon popup's options use the numeric ids: 420101, 420111 and 420121 are the
        // character box for 500 jewels, for 4500 jewels and by advert, and 410101, 410111 and
        // 410121 are the same three for runes. The exchange tests count rows by category: two for
        // souls, one for raid coins.
        const std::vector<std::string> rows = {
            ProductRow("Jewel_100", "Jewel", 100, "Daily", 3), ProductRow("Gold_500", "Gold", 500), ProductRow("Gold_Weekly", "Gold", 500, "Weekly", 2),
            ProductRow("Gold_Monthly", "Gold", 500, "Monthly", 1), ProductRow("Coin_10", "Material", 10, "Weekly", 0, "Exchange", "Undefined", "mat_coin_exchange"),
            ProductRow("Ads_3", "Ads", 0, "Daily", 3, "Free"), ProductRow("Free_1", "Free", 0, "Daily", 1, "Free"), ProductRow("Broken", "Jewel", 100, "Daily", -1),
            ProductRow("Big_Jewel", "Jewel", 12000), ProductRow("500", "Jewel", 100, "Monthly", 1), ProductRow("501", "Jewel", 200, "Monthly", 1),
            ProductRow("420101", "Jewel", 500, "Unlimited", 0, "Box", "CharacterBox"), ProductRow("420111", "Jewel", 4500, "Unlimited", 0, "Box", "CharacterBox"),
            ProductRow("420121", "Ads", 0, "Daily", 3, "Box", "CharacterBox"), ProductRow("410101", "Jewel", 300, "Unlimited", 0, "Box", "RuneBox"),
            ProductRow("410111", "Jewel", 2700, "Unlimited", 0, "Box", "RuneBox"), ProductRow("410121", "Ads", 0, "Daily", 3, "Box", "RuneBox"),
            ProductRow("400301", "Jewel", 300, "Unlimited", 0, "Box", "PartsBox"), ProductRow("400311", "Jewel", 2700, "Unlimited", 0, "Box", "PartsBox"),
            ProductRow("400321", "Ads", 0, "Daily", 3, "Box", "PartsBox"), ProductRow("430101", "Gold", 100, "Daily", 3, "Box", "GrowthBox"),
            // The products of the shop popup's cells and exchange lists.
            ProductRow("Shop_Box_Parts_1", "Jewel", 300, "Unlimited", 0, "Box", "PartsBox"),
            ProductRow("Shop_Box_Parts_10", "Jewel", 2700, "Unlimited", 0, "Box", "PartsBox"),
            ProductRow("Shop_Box_Rune_1", "Jewel", 300, "Unlimited", 0, "Box", "RuneBox"),
            ProductRow("Shop_Box_Character_1", "Jewel", 500, "Unlimited", 0, "Box", "CharacterBox"),
            ProductRow("Shop_Box_Growth", "Gold", 2000, "Daily", 3, "Box", "GrowthBox"), ProductRow("Shop_Free_Daily", "Free", 0, "Daily", 1, "Free"),
            ProductRow("Shop_Ads_Jewel", "Ads", 0, "Daily", 3, "Free"), ProductRow("Shop_Gold_Pack", "Gold", 500, "Daily", 5, "Money"),
            ProductRow("Shop_Stamina_Pack", "Jewel", 50, "Daily", 3, "Money"),
            ProductRow("Shop_Soul_2", "Material", 5, "Daily", 2, "Exchange_CharacterSoul", "Undefined", "mat_coin_soul"),
            ProductRow("Shop_Soul_3", "Material", 2, "Daily", 2, "Exchange_CharacterSoul", "Undefined", "mat_coin_soul"),
            ProductRow("Shop_Raid_Relic", "Material", 100, "Monthly", 1, "Exchange_RaidCoin", "Undefined", "mat_coin_exchange"),
            ProductRow("Shop_Package_Weekly", "Jewel", 500, "Weekly", 1, "WeeklyPackage"),
            ProductRow("Shop_Package_Monthly", "Jewel", 1500, "Monthly", 1, "MonthlyPackage")};
        // Joins the rows into one JSON array: the first gets "[" in front, the later ones a comma,
        // and the closing bracket is added in the call below.
        std::string table;
        for (const std::string& row : rows) table += (table.empty() ? "[" : ",") + row;
        TestStore::AddRows(store.ProductInfo, table + "]");
        // Runs once the rows are in. Rewards go before products, which refer to them by
        // FixedRewardId.
        store.FixedRewardInfo->PostInit();
        store.ProductInfo->PostInit();
    }

    // Season 1 of the pass, through June 2026, with five levels at 100, 250, 450, 700 and 1000 points.
    static void AddSeason() {
        // Adds to the store the constructor has already filled, so the tables are registered and
        // Reward_Box exists. The season's period contains kNow, which makes it the running one.
        StaticInfo& store = StaticInfo::Instance();
        TestStore::AddRows(store.SeasonPassInfo, R"([{"Id": 1, "Period": {"Start": "2026-06-01T00:00:00", "End": "2026-06-30T23:59:59"}}])");
        std::string rows;
        const int points[] = {100, 250, 450, 700, 1000};
        for (int level = 1; level <= 5; ++level) {
            // Levels count from 1 and the array from 0, hence level - 1: level 3 gets points[2],
            // 450.
            rows += std::string(rows.empty() ? "[" : ",") + R"({"SeasonId": 1, "Level": )" + std::to_string(level) + R"(, "PassPoint": )" +
                    std::to_string(points[level - 1]) + R"(, "CommonFixedRewardId": "Reward_Box", "PremiumFixedRewardId": "Reward_Box"})";
        }
        TestStore::AddRows(store.SeasonPassRewardInfo, rows + "]");
        // As with the products, the rows that are referred to are finished before the table that
        // uses them.
        store.SeasonPassRewardInfo->PostInit();
        store.SeasonPassInfo->PostInit();
    }

    // The value is the new balance and not an addition: 800 followed by 300 leaves 300.
    static void GiveMoney(MoneyType type, int64_t value) {
        MyInfo::Monies().Set(type, std::make_shared<QARVO::Model::DB::Money>(type, value, 0));
    }
    static void GiveConsume(const std::string& id, int32_t count) {
        MyInfo::Consumes().Set(id, std::make_shared<QARVO::Model::DB::Consume>(id, count));
    }
    // The count is the total bought so far, so passing a product's limit marks it as used up. An
    // open popup keeps its old look until OnPurchase is sent.
    static void Bought(const std::string& productId, int32_t count, platform::DateTime when) {
        auto history = std::make_shared<QARVO::Model::DB::ShopHistory>();
        history->ProductId = productId;
        history->Count = count;
        history->LastUpdateTime = when;
        MyInfo::ShopHistories().Set(productId, history);
    }
    // `count` unworn runes of one grade, so that three or more can combine.
    static void GiveRunes(int count) {
        // Serials run from 1 to count and are also the keys, so a test can take the last rune away
        // by its number. The runes share one id and grade, which is what lets them combine.
        for (int serial = 1; serial <= count; ++serial) {
            auto rune = std::make_shared<QARVO::Model::DB::Rune>("Eq_Rune_Attack_Std", 1, static_cast<uint8_t>(Grade::Rare), std::vector<std::string>{});
            rune->Serial = serial;
            MyInfo::Runes().Set(serial, rune);
        }
        // The runes went straight into the player's data, so the combine helper has to be told to
        // read them again.
        EnhanceHelper::CombineHelper::RefreshRuneData();
    }

    // Filled by the hooks in the order the requests arrive, which lets tests compare whole lists.
    std::vector<std::string> purchases_;
    std::vector<CodeLocale> toasts_;
    std::vector<std::string> combines_;
};
