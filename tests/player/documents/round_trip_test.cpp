/*
 * Checks the conversion between stored fields and document classes in both directions. Each
 * document type reads its fixture documents and writes them back, and the result must equal the
 * input. The tests after that pin down the edges of reading: missing and unknown fields, null
 * lists, times out of range, lists over the limit, and the exact error text for a value of the
 * wrong type or size. JSON serves as the notation for test data, which platform::ToFields turns
 * into stored fields before DB::MakeDocument sees it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/docdb/value_json.h"
#include "player/db/account.h"
#include "player/db/attendance.h"
#include "player/db/auth.h"
#include "player/db/book.h"
#include "player/db/character.h"
#include "player/db/consume.h"
#include "player/db/coupon.h"
#include "player/db/equipment.h"
#include "player/db/friend.h"
#include "player/db/game_event.h"
#include "player/db/growth_found.h"
#include "player/db/issue_serial.h"
#include "player/db/mail.h"
#include "player/db/map_clear.h"
#include "player/db/money.h"
#include "player/db/my_friend.h"
#include "player/db/progress.h"
#include "player/db/ranking.h"
#include "player/db/relic.h"
#include "player/db/rune.h"
#include "player/db/season_pass.h"
#include "player/db/server_version.h"
#include "player/db/shop_history.h"
#include "player/db/time_reward.h"
#include "player/db/tutorial.h"
#include "player/db/user_log.h"
#include "player/support/player_fixture.h"

namespace DB = QARVO::Model::DB;

namespace {

// Reads one stored document into its class and writes it back as stored fields.
template <class TDocument>
nlohmann::json ReadAndWrite(const nlohmann::json& stored) {
    // Nothing but the document object links the two conversions, so a field the class does not
    // hold cannot reappear in the output.
    const auto document = DB::MakeDocument<TDocument>(platform::ToFields(stored));
    return platform::ToJson(DB::ToDocumentFields(*document));
}

struct RoundTripCase {
    const char* documentType;
    // Every ReadAndWrite instantiation has this same signature, which lets one table and one test
    // body cover unrelated document classes.
    std::function<nlohmann::json(const nlohmann::json&)> readAndWrite;
};

class DocumentRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(DocumentRoundTrip, KeepsEveryStoredFieldUnderItsPropertyName) {
    const auto& c = GetParam();
    const auto stored = PlayerFixture::Json(c.documentType);
    // Without this check an empty fixture would skip the loop and pass without comparing anything.
    ASSERT_FALSE(stored.empty());
    for (const auto& document : stored) {
        // The expected side also goes through ToFields and ToJson, so both sides are in the same
        // form and a difference comes from the document class: a field dropped, added, renamed or
        // changed.
        EXPECT_EQ(c.readAndWrite(document), platform::ToJson(platform::ToFields(document))) << document.dump();
    }
}

// The text in each row is both the fixture's name and the test's name. A new document type needs a
// row here and fixture documents under the same name.
INSTANTIATE_TEST_SUITE_P(EveryDocumentType, DocumentRoundTrip,
                         ::testing::Values(RoundTripCase{"Account", ReadAndWrite<DB::Account>},
                                           RoundTripCase{"Attendance", ReadAndWrite<DB::Attendance>},
                                           RoundTripCase{"Auth", ReadAndWrite<DB::Auth>},
                                           RoundTripCase{"Book", ReadAndWrite<DB::Book>},
                                           RoundTripCase{"Character", ReadAndWrite<DB::Character>},
                                           RoundTripCase{"Consume", ReadAndWrite<DB::Consume>},
                                           RoundTripCase{"Coupon", ReadAndWrite<DB::Coupon>},
                                           RoundTripCase{"Equipment", ReadAndWrite<DB::Equipment>},
                                           RoundTripCase{"Friend", ReadAndWrite<DB::Friend>},
                                           RoundTripCase{"GameEvent", ReadAndWrite<DB::GameEvent>},
                                           RoundTripCase{"GrowthFound", ReadAndWrite<DB::GrowthFound>},
                                           RoundTripCase{"IssueSerial", ReadAndWrite<DB::IssueSerial>},
                                           RoundTripCase{"Mail", ReadAndWrite<DB::Mail>},
                                           RoundTripCase{"MapClear", ReadAndWrite<DB::MapClear>},
                                           RoundTripCase{"Money", ReadAndWrite<DB::Money>},
                                           RoundTripCase{"MyFriend", ReadAndWrite<DB::MyFriend>},
                                           RoundTripCase{"Progress", ReadAndWrite<DB::Progress>},
                                           RoundTripCase{"Ranking", ReadAndWrite<DB::Ranking>},
                                           RoundTripCase{"Relic", ReadAndWrite<DB::Relic>},
                                           RoundTripCase{"Rune", ReadAndWrite<DB::Rune>},
                                           RoundTripCase{"SeasonPass", ReadAndWrite<DB::SeasonPass>},
                                           RoundTripCase{"ServerVersion", ReadAndWrite<DB::ServerVersion>},
                                           RoundTripCase{"ShopHistory", ReadAndWrite<DB::ShopHistory>},
                                           RoundTripCase{"TimeReward", ReadAndWrite<DB::TimeReward>},
                                           RoundTripCase{"Tutorial", ReadAndWrite<DB::Tutorial>},
                                           RoundTripCase{"UserLog", ReadAndWrite<DB::UserLog>}),
                         [](const auto& info) { return std::string(info.param.documentType); });

TEST(DocumentFields, DateTimesAreStoredAsUtcTimestamps) {
    const DB::TimeReward reward("Patrol", platform::DateTime(2024, 5, 2, 8, 30, 0, platform::DateTimeKind::Utc));
    const auto fields = DB::ToDocumentFields(reward);
    ASSERT_EQ(fields.at("RewardTime").Type(), platform::ValueType::Timestamp);
    // The digit separator splits seconds from microseconds: 1714638600 seconds after the epoch is
    // 2024-05-02 08:30:00 UTC.
    EXPECT_EQ(fields.at("RewardTime").AsTimestamp().microseconds, 1714638600'000000);
    const auto back = DB::MakeDocument<DB::TimeReward>(fields);
    EXPECT_EQ(back->RewardTime, reward.RewardTime);
    // The kind is checked as well as the time, so a value read back must still be marked as UTC.
    EXPECT_EQ(back->RewardTime.Kind(), platform::DateTimeKind::Utc);
}

// The level of 1 and the slot of 0 come from the constructor because the input has neither field.
// The key "Unknown" matches no property and is ignored rather than reported.
TEST(DocumentFields, AFieldTheDocumentLacksKeepsTheConstructorsValue) {
    const auto character = DB::MakeDocument<DB::Character>(platform::ToFields(nlohmann::json{{"Id", "3"}, {"Unknown", 1}}));
    EXPECT_EQ(character->Id, "3");
    EXPECT_EQ(character->Level, 1);
    EXPECT_EQ(character->EquippedSlot, 0);
}

// The input fits a signed 64-bit integer as microseconds, but ticks are ten times finer and
// 90,000,000,000,000,000,000 would not fit. The reader therefore has to limit the value instead of
// simply multiplying it; the upper end is the one tried here.
TEST(DocumentFields, TimesBeyondTheDateRangeAreHeldAtItsEnds) {
    const auto reward = DB::MakeDocument<DB::TimeReward>(platform::ToFields(nlohmann::json::parse(
        R"({"RewardType": "Patrol", "RewardTime": {"$timestamp": 9000000000000000000}})")));
    EXPECT_EQ(reward->RewardTime.Ticks(), platform::DateTime::MaxTicks);
}

struct ReadFailureCase {
    const char* description;
    std::function<void(const platform::Fields&)> read;
    const char* document;
    // The whole message is compared, so a change of wording in the reader also needs a change
    // here.
    const char* message;
};

class DocumentReadFailure : public ::testing::TestWithParam<ReadFailureCase> {};

TEST_P(DocumentReadFailure, NamesTheFieldAtFault) {
    const auto& c = GetParam();
    try {
        c.read(platform::ToFields(nlohmann::json::parse(c.document)));
        // Reached only when the read succeeds. FAIL records the failure and returns, and an
        // exception of another type would pass the handler below and fail the test too.
        FAIL() << "read without an error";
    } catch (const JsonReadError& error) {
        EXPECT_EQ(std::string(error.what()), c.message);
    }
}

// The document is discarded, since these cases are only interested in the exception.
template <class TDocument>
void Read(const platform::Fields& fields) {
    DB::MakeDocument<TDocument>(fields);
}

// The message begins with the path to the field. List positions count from zero, so the bad rank
// in the second character is reported as Characters[1].Rank. A number that does not fit the field
// is an error and is not cut down: 300 does not wrap to 44 in a byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentReadFailure,
    ::testing::Values(
        ReadFailureCase{"TextForANumber", Read<DB::Character>, R"({"Id": "1", "Level": "five"})",
                        "Level: expected an integer, found string"},
        ReadFailureCase{"ByteOutOfRange", Read<DB::Equipment>, R"({"Serial": 1, "GradeNo": 300})", "GradeNo: 300 is out of range"},
        ReadFailureCase{"NestedEntry", Read<DB::Friend>, R"({"Characters": [{"Id": "1"}, {"Id": "2", "Rank": -1}]})",
                        "Characters[1].Rank: -1 is out of range"},
        ReadFailureCase{"NumberForATime", Read<DB::TimeReward>, R"({"RewardType": "Patrol", "RewardTime": 5})",
                        "RewardTime: expected a timestamp, found integer"}),
    [](const auto& info) { return std::string(info.param.description); });

TEST(DocumentFields, AListLongerThanTheBoundIsRefused) {
    nlohmann::json ids = nlohmann::json::array();
    // The loop runs up to and including the bound, so the list is exactly one element too long,
    // the smallest size that must be refused.
    for (size_t i = 0; i <= DB::kMaxListLength; ++i) ids.push_back("sub");
    const auto fields = platform::ToFields(nlohmann::json{{"Serial", 1}, {"SubStatIds", ids}});
    EXPECT_THROW(DB::MakeDocument<DB::Rune>(fields), JsonReadError);
}

// An explicit null counts as an empty list and raises no error, unlike the wrongly typed values
// above.
TEST(DocumentFields, ANullListReadsAsEmpty) {
    const auto tutorial = DB::MakeDocument<DB::Tutorial>(platform::ToFields(nlohmann::json{{"TutorialId", "Tutorial"}, {"CompleteTutorials", nullptr}}));
    EXPECT_TRUE(tutorial->CompleteTutorials.empty());
}

}  // namespace
