/*
 * Tests the badges that tell the player something can be taken: shop offers, quests, growth fund,
 * passes and events. The fixture loads small design tables once, gives each test an account, the
 * badge tree and a fixed server time, and offers helpers that write purchases and progress into
 * MyInfo. Most tests loop over a table of cases, set the cache for a case and call Recount, which
 * refreshes the model before reading its count. State set by one case stays for the next unless
 * the loop replaces or clears it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game_manager.h"
#include "data/store/static_info.h"
#include "lobby/shell/red_dot/red_dot_factory.h"
#include "lobby/shell/red_dot/red_dot_helpers.h"
#include "lobby/shell/red_dot/red_dot_manager.h"
#include "lobby/shell/red_dot/abstract_red_dot_model.h"
#include "platform/core/log.h"
#include "platform/datetime/date_time.h"
#include "platform/scene/game_loop.h"
#include "player/db/account.h"
#include "player/db/auth.h"
#include "player/db/consume.h"
#include "player/db/growth_found.h"
#include "player/db/progress.h"
#include "player/db/season_pass.h"
#include "player/db/shop_history.h"
#include "player/my_info/my_info.h"
#include "player/rules_support/design_tables.h"
#include "support/fresh_context.h"

namespace {

using namespace QARVO::Lobby::RedDot;
namespace DB = QARVO::Model::DB;
using platform::DateTime;
using platform::DateTimeKind;

// Lies inside the season that runs through 2026 and after the start of the events and products,
// whose empty End sets no last day.
const DateTime kNow{2026, 6, 1, 12, 0, 0, DateTimeKind::Utc};

// Makes a JSON array with one row for each id, all paying 10 gold. Two ids give two rows with a
// comma between them, and an empty list gives "[]".
std::string Rewards(std::initializer_list<const char*> ids) {
    std::string rows;
    for (const char* id : ids) rows += std::string(rows.empty() ? "" : ",") + R"({"Id": ")" + id + R"(", "RewardInfo": {"Monies": [{"Type": "Gold", "Value": 10}]}})";
    return "[" + rows + "]";
}

// Makes one product row as JSON. The material and the price matter just for offers paid in
// material, so the others leave them at their defaults.
std::string Product(const char* id, const char* category, const char* payment, int limit, const char* material = "", int price = 0) {
    return std::string(R"({"Id": ")") + id + R"(", "IconName": "", "ShopCategory": ")" + category + R"(", "SubCategoryType": "Undefined", "Payment": ")" +
           payment + R"(", "MaterialId": ")" + material + R"(", "Price": )" + std::to_string(price) +
           R"(, "FixedRewardId": "Reward_Any", "RewardCount": 1, "Value": "1", "BuyLimitType": "Daily", "BuyLimitCount": )" + std::to_string(limit) +
           R"(, "DoubleRewardWhenFirstPurchase": false, "Period": {"Start": "2026-01-01T00:00:00", "End": ""}})";
}

// The lobby's badge tree over small design tables of offers, quests, passes and events.
class OfferBadges : public ::testing::Test {
protected:
    // Each test runs as a new run does: managers of its own and an empty player cache.
    test_support::FreshContext context_;
    static void SetUpTestSuite() {
        // Offers that can light a badge stand beside jewel offers that must not, such as Free_Ads
        // and Free_Jewel. A count that ignored the payment would therefore come out too high.
        const std::string products = "[" + Product("Free_Daily", "Free", "Free", 1) + "," + Product("Free_Ads", "Free", "Ads", 3) + "," +
                                     Product("Free_Jewel", "Free", "Jewel", 0) + "," + Product("Box_Ads", "Box", "Ads", 2) + "," +
                                     Product("Box_Jewel", "Box", "Jewel", 0) + "," +
                                     Product("Soul_Exchange", "Exchange_CharacterSoul", "Material", 0, "mat_coin_soul", 50) + "," +
                                     Product("Weekly_Ads", "WeeklyPackage", "Ads", 1) + "," + Product("Monthly_Jewel", "MonthlyPackage", "Jewel", 1) +
                                     "]";
        // FixedRewardInfo holds all the reward ids that the other tables name, so every reference
        // in them can be resolved.
        ASSERT_TRUE(DesignTables::Load({
            {"FixedRewardInfo", Rewards({"Reward_Any", "Reward_Daily", "Reward_Weekly", "Reward_Fund", "Reward_Pass", "Reward_Festival",
                                         "Reward_Monthly"})},
            {"MaterialInfo", R"([{"Id": "mat_coin_soul", "MaterialType": "Coin", "Grade": "Rare"}])"},
            {"ProductInfo", products},
            {"DailyQuestInfo", R"([
                {"Id": "Daily_LogIn", "Comment": "", "FixedRewardId": "Reward_Daily", "Count": 1, "BaseProgressKey": "LogIn", "ShortcutInfo": {"Type": "Lobby", "Param": ""}, "DisplayOrder": 1},
                {"Id": "Daily_Kill", "Comment": "", "FixedRewardId": "Reward_Daily", "Count": 100, "BaseProgressKey": "Kill_Monster", "ShortcutInfo": {"Type": "Map", "Param": ""}, "DisplayOrder": 2}])"},
            {"WeeklyQuestInfo", R"([
                {"Id": "Weekly_Kill", "Comment": "", "FixedRewardId": "Reward_Weekly", "Count": 500, "BaseProgressKey": "Kill_Monster", "ShortcutInfo": {"Type": "Map", "Param": ""}, "DisplayOrder": 1}])"},
            {"GrowthFoundRewardInfo", R"([
                {"Page": 1, "Level": 10, "CommonRewardId": "Reward_Fund", "EpicRewardId": "Reward_Fund", "UniqueRewardId": "Reward_Fund"},
                {"Page": 1, "Level": 20, "CommonRewardId": "Reward_Fund", "EpicRewardId": "Reward_Fund", "UniqueRewardId": "Reward_Fund"}])"},
            {"SeasonPassInfo", R"([{"Id": 1, "Period": {"Start": "2026-01-01T00:00:00", "End": "2026-12-31T23:59:59"}}])"},
            {"SeasonPassRewardInfo", R"([
                {"SeasonId": 1, "Level": 1, "PassPoint": 100, "CommonFixedRewardId": "Reward_Pass", "PremiumFixedRewardId": "Reward_Pass"},
                {"SeasonId": 1, "Level": 2, "PassPoint": 250, "CommonFixedRewardId": "Reward_Pass", "PremiumFixedRewardId": "Reward_Pass"}])"},
            {"MonthlyFeeInfo", R"([{"ProductId": 1, "Type": "Normal", "EverydayReward": "Reward_Monthly", "AddMaxStamina": 10, "IncomeGold": 10, "WeightValue": 0.02, "Stats": []}])"},
            {"EventInfo", R"([
                {"Id": "AchievementQuest", "Type": "AchievementQuest", "DisplayOreder": 1, "Period": {"Start": "2026-01-01T00:00:00", "End": ""}, "BaseProgressKey": "Festival", "Newbie": false, "NotNewbie": false, "ShowUI": true, "Shortcuts": []},
                {"Id": "AchievementStack_1", "Type": "AchievementStack", "DisplayOreder": 2, "Period": {"Start": "2026-01-01T00:00:00", "End": ""}, "BaseProgressKey": "Stack", "Newbie": true, "NotNewbie": false, "ShowUI": true, "Shortcuts": []}])"},
            {"EventRewardInfo", R"([
                {"Id": "Festival_1", "EventId": "AchievementQuest", "ProgressValue": 10, "FixedRewardId": "Reward_Festival"},
                {"Id": "Festival_2", "EventId": "AchievementQuest", "ProgressValue": 30, "FixedRewardId": "Reward_Festival"},
                {"Id": "Festival_3", "EventId": "AchievementQuest", "ProgressValue": 60, "FixedRewardId": "Reward_Festival"},
                {"Id": "Stack_1", "EventId": "AchievementStack_1", "ProgressValue": 1, "FixedRewardId": "Reward_Festival"}])"},
            {"AchievementEventInfo", R"([
                {"MissionId": "Festival_Clear", "Comment": "", "FixedRewardId": "Reward_Festival", "Count": 10, "BaseProgressKey": "MapGroup_Clear", "ShortcutInfo": {"Type": "Map", "Param": ""}, "DisplayOrder": 1, "EventId": "AchievementQuest", "EventProgressCount": 20}])"},
        }));
    }

    OfferBadges() {
        // The growth fund test writes the level through this pointer, so an account has to exist.
        // A new one for each test also keeps the level from passing on to the next test.
        MyInfo::Account() = std::make_shared<DB::Account>();
        RedDotFactory::InitModels();
        // Passes and events depend on the date, so the clock is fixed instead of taken from the
        // machine.
        GameManager::Instance().SetServerUtcTime(kNow, 0);
    }

    // Refreshes first, because RedDotCount keeps the value of the last refresh. The type must have
    // a model in the tree, since the result of FindModel is used unchecked.
    static int32_t Recount(RedDotType type) {
        RedDotManager::Instance().RefreshModel(type);
        return RedDotManager::Instance().FindModel(type)->RedDotCount;
    }
    // Sets the total number of purchases of a product; calling it again replaces the number and
    // does not add to it.
    static void Bought(const std::string& productId, int32_t count) {
        auto history = std::make_shared<DB::ShopHistory>();
        history->ProductId = productId;
        history->Count = count;
        MyInfo::ShopHistories().Set(productId, history);
    }
    // Stores the value reached and the value up to which rewards were taken. The key must be the
    // full one that the badge looks up, not just the BaseProgressKey of a table.
    static void Progress(const std::string& key, uint64_t value, uint64_t rewarded = 0) {
        auto progress = std::make_shared<DB::Progress>(key, value);
        progress->RewardedValue = rewarded;
        MyInfo::Progresses().Set(key, progress);
    }

    platform::ScopedLogCapture log;
    platform::GameLoop loop;
};

struct ShopCase {
    const char* name;
    // A function and not data, because it must run after the loop has cleared the cache for its
    // case.
    std::function<void()> history;
    RedDotType badge;
    int32_t count;
};

TEST_F(OfferBadges, ShopBadgesCountTheOffersStillToBeTaken) {
    // An offer counts once, however many purchases are left: Free_Ads with 2 of 3 bought still
    // adds 1, and Box_Ads with a limit of 2 gives 1. An offer at its limit drops out. The exchange
    // costs 50 coins, so holding exactly 50 is enough.
    const ShopCase cases[] = {
        {"free and ad offers of the free shelf", [] {}, RedDotType::ShopIcon, 2},
        {"a free offer of limit 1 bought once no longer counts", [] { Bought("Free_Daily", 1); }, RedDotType::ShopIcon, 1},
        {"an ad offer below its limit still counts", [] { Bought("Free_Ads", 2); }, RedDotType::ShopIcon, 2},
        {"ad summons", [] {}, RedDotType::SummonIcon, 1},
        {"ad summons used up", [] { Bought("Box_Ads", 2); }, RedDotType::SummonIcon, 0},
        {"ad packages", [] {}, RedDotType::PackageTab, 1},
        {"no soul coins, no exchange", [] {}, RedDotType::ExchangeTab, 0},
        {"enough soul coins", [] { MyInfo::Consumes().Set("mat_coin_soul", std::make_shared<DB::Consume>("mat_coin_soul", 50)); },
         RedDotType::ExchangeTab, 1},
    };
    for (const ShopCase& c : cases) {
        // Purchases and coins are cleared for each case, so a case starts from an untouched shop.
        MyInfo::ShopHistories() = {};
        MyInfo::Consumes() = {};
        c.history();
        EXPECT_EQ(Recount(c.badge), c.count) << c.name;
    }
}

struct QuestCase {
    const char* name;
    uint64_t value;
    uint64_t rewarded;
    int32_t count;
};

TEST_F(OfferBadges, ADailyQuestLightsWhenReachedAndNotRewarded) {
    // The quest needs a count of 1, so the value 1 reaches it exactly. A rewarded value of 1 then
    // covers that count and puts the badge out.
    const QuestCase cases[] = {{"not reached", 0, 0, 0}, {"reached", 1, 0, 1}, {"reached and rewarded", 1, 1, 0}};
    for (const QuestCase& c : cases) {
        MyInfo::Progresses() = {};
        // The key joins the row's BaseProgressKey, "_Quest_" and the row's Id: "LogIn" and
        // "Daily_LogIn" give "LogIn_Quest_Daily_LogIn".
        Progress("LogIn_Quest_Daily_LogIn", c.value, c.rewarded);
        EXPECT_EQ(Recount(RedDotType::DailyQuest), c.count) << c.name;
        EXPECT_EQ(Recount(RedDotType::QuestIcon), 0) << "the quest icon only gathers";
    }
    // Exactly the 500 the weekly row asks for, so reaching the count is enough and it need not be
    // passed.
    Progress("Kill_Monster_Quest_Weekly_Kill", 500);
    EXPECT_EQ(Recount(RedDotType::WeeklyQuest), 1);
    EXPECT_EQ(Recount(RedDotType::AchievementQuest), 0) << "no achievement rows";
}

// The three lists hold the levels whose reward was taken on each track, so {10} means the row of
// level 10.
struct FundCase {
    const char* name;
    int32_t accountLevel;
    std::vector<int32_t> common, epic, unique;
    int32_t count;
};

TEST_F(OfferBadges, AGrowthFundRowCountsFromItsLevelUntilEveryTrackIsTaken) {
    // The page has rows at level 10 and level 20. A row counts once, however many of its tracks
    // are open: at level 20 with nothing taken the result is 2, not 6. At level 10 the missing
    // epic reward alone keeps the row counted.
    const FundCase cases[] = {
        {"level 9", 9, {}, {}, {}, 0},
        {"level 10, common taken, epic not", 10, {10}, {}, {10}, 1},
        {"level 10, every track taken", 10, {10}, {10}, {10}, 0},
        {"level 20, nothing taken", 20, {}, {}, {}, 2},
    };
    for (const FundCase& c : cases) {
        MyInfo::Account()->Level = c.accountLevel;
        auto page = std::make_shared<DB::GrowthFound>(1);
        page->RewardedCommon = c.common;
        page->RewardedEpic = c.epic;
        page->RewardedUnique = c.unique;
        // Replaces the record of page 1, so what the previous case had taken does not carry over.
        MyInfo::GrowthFounds().Set(1, page);
        EXPECT_EQ(Recount(RedDotType::GrowthFoundPage1), c.count) << c.name;
        EXPECT_EQ(GrowthFoundRedDotHelper::GetRedDotCount(2), 0) << "a page without rows";
    }
    // The account is still at level 20 from the last case, so both rows are reached and, with no
    // record, both count.
    MyInfo::GrowthFounds() = {};
    EXPECT_EQ(GrowthFoundRedDotHelper::GetRedDotCount(1), 2) << "no record yet: nothing taken";
}

// The lists hold the levels of the rows already taken, not points.
struct PassCase {
    const char* name;
    int64_t points;
    std::vector<int32_t> common, premium;
    int32_t count;
};

TEST_F(OfferBadges, ASeasonPassRowCountsWhileOneOfItsTracksIsNotTaken) {
    // The rows need 100 and 250 points. 99 reaches neither; 100 reaches the first, which counts
    // until both tracks have it. With 250 points and the first row taken on both tracks, the
    // second row gives 1.
    const PassCase cases[] = {
        {"below the first row", 99, {}, {}, 0},
        {"first row reached, common taken, premium not", 100, {1}, {}, 1},
        {"first row taken on both tracks", 100, {1}, {1}, 0},
        {"second row reached", 250, {1}, {1}, 1},
    };
    for (const PassCase& c : cases) {
        auto record = std::make_shared<DB::SeasonPass>(1);
        record->PassPoint = c.points;
        record->RewardedCommon = c.common;
        record->RewardedPremium = c.premium;
        MyInfo::SeasonPasses().Set(1, record);
        EXPECT_EQ(Recount(RedDotType::SeasonPassIcon), c.count) << c.name;
    }
    // Having no record is treated as having 0 points, unlike the growth fund, where the account
    // level still reaches rows.
    MyInfo::SeasonPasses() = {};
    EXPECT_EQ(Recount(RedDotType::SeasonPassIcon), 0) << "no record: no points";
    // June 2027 is after the end of the one season in the table.
    GameManager::Instance().SetServerUtcTime(DateTime(2027, 6, 1, 0, 0, 0, DateTimeKind::Utc), 0);
    EXPECT_EQ(Recount(RedDotType::SeasonPassIcon), 0) << "no season runs";
}

TEST_F(OfferBadges, AMonthlyPassNeverClaimedIsDue) {
    // No claim has been stored for the player, and a pass in that state counts as due at once.
    EXPECT_EQ(Recount(RedDotType::MonthlyFeeIcon), 1);
}

TEST_F(OfferBadges, BeforeSignInTheMonthlyPassBadgeStaysDark) {
    // Puts the earliest possible date in place of the fixed time, which is how the clock looks
    // before the server has given one.
    GameManager::Instance().SetServerUtcTime(DateTime::MinValue, 0);
    EXPECT_EQ(Recount(RedDotType::MonthlyFeeIcon), 0);
}

// The first two numbers belong to the event's own reward steps, missionValue to the separate
// progress of its mission.
struct EventCase {
    const char* name;
    uint64_t value;
    uint64_t rewarded;
    uint64_t missionValue;
    int32_t count;
};

TEST_F(OfferBadges, AnEventTabCountsReachedRewardStepsAndACompletableMission) {
    // The reward steps lie at 10, 30 and 60. A value of 30 reaches two of them, and a rewarded
    // value of 10 leaves the one at 30. The mission needs 10 clears, so reaching it adds 1 and the
    // tab shows 2.
    const EventCase cases[] = {
        {"nothing reached", 0, 0, 0, 0},
        {"two steps reached", 30, 0, 0, 2},
        {"one of them taken", 30, 10, 0, 1},
        {"and a mission reached", 30, 10, 10, 2},
    };
    for (const EventCase& c : cases) {
        MyInfo::Progresses() = {};
        // This key is built from "Event_", the event's BaseProgressKey "Festival" and its Id.
        Progress("Event_Festival_AchievementQuest", c.value, c.rewarded);
        // A mission's key has another form: the EventId comes first and the mission's
        // BaseProgressKey follows it.
        Progress("AchievementQuest_MapGroup_Clear", c.missionValue);
        EXPECT_EQ(Recount(RedDotType::Event_AchievementQuest_Tab), c.count) << c.name;
    }
    EXPECT_EQ(Recount(RedDotType::EventIcon), 0) << "the event icon only gathers";
}

TEST_F(OfferBadges, AnEventForNewcomersStaysDarkForOthers) {
    // The value 1 reaches the event's single step, so without the Newbie condition the tab would
    // show 1.
    Progress("Event_Stack_AchievementStack_1", 1);
    EXPECT_EQ(Recount(RedDotType::Event_AchievementStack_1_Tab), 0) << "no sign-in record: not a newcomer";
    // The tree has a model for this tab although the tables hold no such event, so the count is 0
    // and the lookup still succeeds.
    EXPECT_EQ(Recount(RedDotType::Event_AchievementStack_2_Tab), 0) << "no such event";
}

}  // namespace
