/*
 * Checks the daily user log, a JSON object kept as text in which the same key may occur many
 * times. Lines are added through the log's own methods, and the tests then look at the text and at
 * the writes queued in the batch. A fixed server clock and a fixed gold balance make the time
 * prefix and the remaining amount in each line predictable.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "foundation/time/server_time.h"
#include "player/db/equipment.h"
#include "player/db/relic.h"
#include "player/db/rune.h"
#include "player/db/user_log.h"
#include "player/my_info/my_info.h"
#include "player/support/recording_batch.h"

namespace DB = QARVO::Model::DB;

namespace {

// The log's entries in order, repeated keys kept.
std::vector<std::pair<std::string, std::string>> Entries(const std::string& log) {
    std::vector<std::pair<std::string, std::string>> entries;
    // Parsing into a JSON object would keep one value for each repeated key, so the entries are
    // collected from parser events instead. The key is remembered in the mutable capture until its
    // value arrives.
    nlohmann::json::parser_callback_t keep = [&entries, key = std::string()](int, nlohmann::json::parse_event_t event,
                                                                              nlohmann::json& parsed) mutable {
        if (event == nlohmann::json::parse_event_t::key) key = parsed.get<std::string>();
        if (event == nlohmann::json::parse_event_t::value) entries.emplace_back(key, parsed.get<std::string>());
        return true;
    };
    // The parsed result is not needed, but the call still throws on malformed text, so every test
    // using this helper also checks that the log is valid JSON.
    nlohmann::json::parse(log, keep);
    return entries;
}

class UserLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The time 09:07 appears in the lines as the prefix [09-07].
        clock.SetServerTime(platform::DateTime(2024, 5, 2, 9, 7, 0, platform::DateTimeKind::Utc), platform::TimeSpan::Zero);
        MyInfo::SetMonies({std::make_shared<DB::Money>(MoneyType::Gold, 1200, 0)});
    }

    ServerTime clock;
    DB::UserLog log{platform::DateTime(2024, 5, 2, 0, 0, 0, platform::DateTimeKind::Utc)};
    RecordingBatch batch;
};

TEST_F(UserLogTest, TheDateKeyIsTheServerDay) { EXPECT_EQ(log.DateKey, "2024-05-02"); }

TEST_F(UserLogTest, AnEmptyLogWithOneLineIsAnObjectOfThatLine) {
    EXPECT_EQ(DB::UserLog::AddToJsonLog("", UserLogType::ShopPurchase, "[09-07]shop_1.Gold_100"), R"({"ShopPurchase":"[09-07]shop_1.Gold_100"})");
}

// Logging a spend does not deduct it, so the first line reports the full 1200 remaining. Each
// write carries the whole log so far, not just the new line.
TEST_F(UserLogTest, TwoGoldSpendsRepeatTheKeyAndQueueTheWholeLogEachTime) {
    log.AddUseMoneyLog(batch, clock, MoneyType::Gold, "Character_LevelUp", 300);
    log.AddUseMoneyLog(batch, clock, MoneyType::Gold, "Equipment_LevelUp", 50);
    const auto entries = Entries(log.Log);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], std::make_pair(std::string("UseGold"), std::string("[09-07]Character_LevelUp.300.Remain.1200")));
    EXPECT_EQ(entries[1].first, "UseGold");
    ASSERT_EQ(batch.Writes.size(), 2u);
    EXPECT_EQ(batch.Writes[1].ModelName, "UserLog");
    EXPECT_EQ(batch.Writes[1].DocumentId, "2024-05-02");
    EXPECT_EQ(batch.Writes[1].Fields.at("Log").AsString(), log.Log);
}

TEST_F(UserLogTest, ALineWithQuotesAndBracesStaysOneValue) {
    // The raw string contains quotes, a brace and a backslash. Unescaped, they would end the value
    // early and begin a second entry; escaped, they read back unchanged.
    const std::string reason = R"(Shop"},"Forged":"x\)";
    log.AddUseMoneyLog(batch, clock, MoneyType::Gold, reason, 10);
    const auto entries = Entries(log.Log);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].second, "[09-07]" + reason + ".10.Remain.1200");
}

TEST_F(UserLogTest, AFullDayTakesNoMoreLinesButStaysAWholeLogThatIsStillQueued) {
    // With its key, prefix and balance a line takes a little over 1030 bytes. The loop stops once
    // fewer than 1100 bytes remain, so at most one more line can fit, hence the limit of lines + 1
    // below.
    const std::string reason(1000, 'r');
    while (log.Log.size() + 1100 <= DB::UserLog::kMaxLogBytes) log.AddUseMoneyLog(batch, clock, MoneyType::Gold, reason, 1);
    const size_t lines = Entries(log.Log).size();
    for (int more = 0; more < 5; ++more) log.AddUseMoneyLog(batch, clock, MoneyType::Gold, reason, 1);
    EXPECT_LE(log.Log.size(), DB::UserLog::kMaxLogBytes);
    EXPECT_LE(Entries(log.Log).size(), lines + 1);
    const std::string full = log.Log;
    // With the log full, the line is left out and the text stays as it was, yet the log is queued
    // again.
    log.AddUseMoneyLog(batch, clock, MoneyType::Gold, reason, 1);
    EXPECT_EQ(log.Log, full);
    EXPECT_EQ(batch.Writes.back().Fields.at("Log").AsString(), full);
}

TEST_F(UserLogTest, OtherMoneyKindsAddNoLineButStillQueueTheLog) {
    log.AddUseMoneyLog(batch, clock, MoneyType::Stamina, "Play", 5);
    EXPECT_TRUE(log.Log.empty());
    EXPECT_EQ(batch.Writes.size(), 1u);
}

// The rune of grade 10 is skipped entirely, with neither a line nor a write, unlike a money kind
// that is not logged. The part of grade 11 passes the threshold, and the relic is logged at grade
// 4. Both lines use the key PartsCombine and differ by the word after the time.
TEST_F(UserLogTest, CombinesAreLoggedAboveGradeTenExceptRelicsWhichAlwaysAre) {
    DB::Rune rune("Eq_Rune_Attack_01", 0, 10, {});
    log.AddRuneCombineLog(batch, clock, rune);
    DB::Equipment part("Eq_Parts_Weapon_01", 3, 11);
    part.Serial = 42;
    log.AddPartsCombineLog(batch, clock, part);
    DB::Relic relic("Eq_Relic_Crown", 0, 4);
    relic.Serial = 7;
    log.AddRelicCombineLog(batch, clock, relic);
    const auto entries = Entries(log.Log);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], std::make_pair(std::string("PartsCombine"), std::string("[09-07]Equipment.42.Eq_Parts_Weapon_01.Unique")));
    EXPECT_EQ(entries[1], std::make_pair(std::string("PartsCombine"), std::string("[09-07]Relic.7.Eq_Relic_Crown.Rare")));
    EXPECT_EQ(batch.Writes.size(), 2u);
}

}  // namespace
