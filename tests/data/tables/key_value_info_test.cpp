/*
 * Checks how a KeyValueInfo table is filled from a JSON table text, answers lookups, and runs the
 * hooks of its records after loading. A test writes the text into the fixture's content folder
 * first, then installs an asset service over that folder, then steps the routine that table.Init()
 * returns; Load does the last two together. The row types differ mainly in their keys: text, an
 * integer under an alias, or text plus integer. CheckedRow reports through the file-wide
 * hookCalls, which the fixture empties before each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/records/int_key_data.h"
#include "data/records/record_hooks.h"
#include "data/records/string_int_key_data.h"
#include "data/records/string_key_data.h"
#include "data/support/design_content.h"
#include "data/tables/design_data_error.h"
#include "data/tables/key_value_info.h"
#include "foundation/table_reader/resource_load_failed_exception.h"
#include "platform/scene/game_loop.h"
#include "support/wait_until.h"

namespace {

class RewardRow : public StringKeyData {
public:
    int32_t Amount = 0;
    static constexpr auto JsonMembers() {
        // The base's members are joined in because they carry the key; a row that ends up without
        // an Id fails the load.
        return std::tuple_cat(StringKeyData::JsonMembers(), std::tuple{Member("Amount", &RewardRow::Amount)});
    }
};

// Takes its integer key from the JSON member Level. A row without that member is still accepted
// and keeps key 0.
class LevelRow : public IntKeyData {
public:
    int32_t Exp = 0;
    static constexpr auto JsonMembers() {
        return std::tuple_cat(IntKeyData::JsonMembers(), std::tuple{KeyAlias("Level"), Member("Exp", &LevelRow::Exp)});
    }
};

// Both halves of the key are read under other JSON names: CharacterId fills Id and Rank fills
// SubKey. The text half may be absent, which is a different key from the empty text.
class BookRow : public StringIntKeyData {
public:
    static constexpr auto JsonMembers() {
        return std::tuple_cat(StringIntKeyData::JsonMembers(),
                              std::tuple{Member("CharacterId", &BookRow::Id), Member("Rank", &BookRow::SubKey)});
    }
};

// Records every hook call, so a test sees which ran and in which order.
std::vector<std::string> hookCalls;

// Implements all the hook interfaces at once, so PostInit has something to call on each record.
// Sound comes from the row's JSON and defaults to true, so only a row that says false fails
// verification.
class CheckedRow : public StringKeyData, public IVerifiable, public IPostProcessable, public IHasPeriod {
public:
    bool Sound = true;
    bool Verify(std::string& log) const override {
        // Recorded before the outcome is decided, so a failing record still shows up in hookCalls.
        hookCalls.push_back("Verify " + *Id);
        // Clears whatever the caller passed in, so the log holds the text of this record alone.
        log.clear();
        if (!Sound) log += "key is not in FixedRewardInfo. FixedRewardId: " + *Id;
        return Sound;
    }
    void PostProcess() override { hookCalls.push_back("PostProcess " + *Id); }
    void PeriodInit() override { hookCalls.push_back("PeriodInit " + *Id); }
    // Leaves no trace in hookCalls, so the expected lists below say nothing about resets.
    void PeriodReset() override {}
    bool InPeriod(platform::DateTime) const override { return true; }
    static constexpr auto JsonMembers() {
        return std::tuple_cat(StringKeyData::JsonMembers(), std::tuple{Member("Sound", &CheckedRow::Sound)});
    }
};

class KeyValueInfoTest : public ::testing::Test {
protected:
    // hookCalls outlives the fixture object, so without this the calls of one test would show up
    // in the next one's expected list.
    void SetUp() override { hookCalls.clear(); }

    // Installs the asset service over the content written so far and steps the table's load routine,
    // one step per frame, until it ends. Rethrows the routine's failure.
    template <class TKey, class TValue>
    void Load(KeyValueInfo<TKey, TValue>& table) {
        // Table texts have to be written before this point. A failed ASSERT leaves only this
        // helper, not the calling test.
        ASSERT_TRUE(content.InstallAssetService(loop));
        auto routine = table.Init();
        bool wantsMore = true;
        // The condition does the stepping itself: RunUntil evaluates it once before each frame,
        // and it turns true when MoveNext returns false. An exception from MoveNext passes
        // straight through RunUntil to the caller.
        ASSERT_TRUE(DesignContent::RunUntil(loop, [&] { return !(wantsMore = routine->MoveNext()); }));
        EXPECT_FALSE(routine->MoveNext()) << "a finished routine stays finished";
    }

    // Turns the exception of a failing load into its message for comparison. A load that succeeds
    // gives "no failure", so an unexpected success shows as a mismatch of texts.
    template <class TKey, class TValue>
    std::string LoadFailure(KeyValueInfo<TKey, TValue>& table) {
        try {
            Load(table);
        } catch (const std::exception& error) {
            return error.what();
        }
        return "no failure";
    }

    platform::GameLoop loop;
    DesignContent content;
};

// Rows many enough that the parse outlasts a few steps.
std::string ManyRewardRows(int count) {
    std::string rows = "[";
    // The comma goes before each row but the first, so a count of 2 gives r0 and r1 with one comma
    // between. The Ids are all distinct, so the table ends up with exactly count records.
    for (int index = 0; index < count; ++index) rows += (index ? "," : "") + std::string(R"({"Id": "r)") + std::to_string(index) + R"("})";
    return rows + "]";
}

TEST_F(KeyValueInfoTest, EveryRowIsFiledInTheStepThatEndsTheRoutineAndNoneBefore) {
    const int kRows = 5000;
    content.Excel("RewardRow", ManyRewardRows(kRows));
    KeyValueInfo<std::string, RewardRow> table;
    ASSERT_TRUE(content.InstallAssetService(loop));
    auto routine = table.Init();
    int steps = 0;
    ASSERT_TRUE(DesignContent::RunUntil(loop, [&] {
        const bool wantsMore = routine->MoveNext();
        ++steps;
        // A table that filed rows as they were parsed would show a count between 0 and 5000 here.
        // EXPECT is used because ASSERT returns without a value, which a lambda returning bool
        // does not allow.
        EXPECT_EQ(table.Count(), wantsMore ? 0 : kRows) << "step " << steps;
        return !wantsMore;
    }));
    EXPECT_EQ(table.Count(), kRows);
}

TEST_F(KeyValueInfoTest, AParseAlreadyDoneIsFiledInTheStepThatTakesIt) {
    content.Excel("RewardRow", ManyRewardRows(2000));
    KeyValueInfo<std::string, RewardRow> table;
    ASSERT_TRUE(content.InstallAssetService(loop));
    auto routine = table.Init();
    // With the workers held, the parse cannot finish inside the first step, however fast it is.
    test_support::WorkersHeld held;
    ASSERT_TRUE(routine->MoveNext()) << "the first step starts the parse on a worker";
    EXPECT_EQ(table.Count(), 0);
    // Has to come before the wait below, since the parse cannot finish while the workers are held.
    held.Release();
    // However long the parse has been done, it is taken and filed by the very next step.
    ASSERT_TRUE(test_support::WorkerJobsFinished()) << "the parse on the worker did not finish";
    // No frame is run between the two steps, so taking the result depends on the finished parse
    // and not on the game loop.
    EXPECT_FALSE(routine->MoveNext());
    EXPECT_EQ(table.Count(), 2000);
}

TEST_F(KeyValueInfoTest, ALaterRowWithAKeyAlreadyFiledReplacesTheEarlierRecordInItsPlace) {
    content.Excel("RewardRow", R"([{"Id": "A", "Amount": 1}, {"Id": "B", "Amount": 2}, {"Id": "A", "Amount": 3}])");
    KeyValueInfo<std::string, RewardRow> table;
    Load(table);
    EXPECT_EQ(std::vector<std::string>(table.GetKeys().begin(), table.GetKeys().end()), (std::vector<std::string>{"A", "B"}));
    std::vector<int32_t> amounts;
    for (const RewardRow& row : table.GetList()) amounts.push_back(row.Amount);
    // The third row overwrites the record of the first, so A keeps first place with amount 3 and B
    // follows with 2. Loading replaces duplicates, whereas Add refuses them.
    EXPECT_EQ(amounts, (std::vector<int32_t>{3, 2}));
    EXPECT_EQ(table.Count(), 2);
}

TEST_F(KeyValueInfoTest, IntegerRowsWithoutTheirAliasAllLandUnderKeyZero) {
    content.Excel("LevelRow", R"([{"Exp": 10}, {"Exp": 20, "Key": 5}])");
    KeyValueInfo<int32_t, LevelRow> table;
    Load(table);
    // Neither row has Level, so both get key 0: the record with Exp 10 is filed first and then
    // replaced by the one with Exp 20.
    ASSERT_EQ(table.Count(), 1);
    ASSERT_NE(table[0], nullptr);
    EXPECT_EQ(table[0]->Exp, 20) << "the later row wins, and a Key member is never read";
}

TEST_F(KeyValueInfoTest, AnEmptyArrayGivesAnEmptyTable) {
    content.Excel("RewardRow", "[]");
    KeyValueInfo<std::string, RewardRow> table;
    Load(table);
    EXPECT_EQ(table.Count(), 0);
}

TEST_F(KeyValueInfoTest, LookupsOfAbsentKeysFindNothingAndTextKeysKeepTheirCase) {
    content.Excel("RewardRow", R"([{"Id": "Gold", "Amount": 1}])");
    KeyValueInfo<std::string, RewardRow> table;
    Load(table);
    const RewardRow* found = nullptr;
    EXPECT_TRUE(table.TryGet("Gold", found));
    EXPECT_EQ(found, table["Gold"]);
    // For a key that is present, the second argument makes no difference to the result.
    EXPECT_EQ(table.Item("Gold", true), table.Item("Gold", false));
    // found still points at the Gold record here; a failed TryGet must overwrite it with null
    // rather than leave the old pointer.
    EXPECT_FALSE(table.TryGet("gold", found));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(table["gold"], nullptr);
    EXPECT_FALSE(table.Exist("Silver"));
}

TEST_F(KeyValueInfoTest, RowsWithoutTheTextPartOfACompositeKeyShareTheKeyOfTheirSubKey) {
    content.Excel("BookRow", R"([{"Rank": 2}, {"Rank": 2}, {"CharacterId": "", "Rank": 2}])");
    KeyValueInfo<KeyType<std::optional<std::string>, int32_t>, BookRow> table;
    Load(table);
    // The first two rows share the key of no text and 2, so the second replaces the first. The
    // third has the empty text and 2, which makes the second record.
    EXPECT_EQ(table.Count(), 2) << "an absent text part differs from the empty text";
    EXPECT_TRUE(table.Exist({std::nullopt, 2}));
    EXPECT_TRUE(table.Exist({std::string(), 2}));
}

// A table text and the complete error message that loading it must give.
struct FailureCase {
    const char* text;
    const char* expected;
};

// Adds a parameter to the ordinary fixture, so the failure cases use the same Load and LoadFailure
// helpers.
class KeyValueInfoFailureTest : public KeyValueInfoTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(KeyValueInfoFailureTest, ABadTableTextEndsTheLoadWithAnErrorNamingTheTable) {
    content.Excel("RewardRow", GetParam().text);
    KeyValueInfo<std::string, RewardRow> table;
    EXPECT_EQ(LoadFailure(table), GetParam().expected);
}

// Row numbers in the messages count from 0, so a null in second place is reported as row 1. A
// member of the wrong type is reported by its path instead, such as [0].Amount.
INSTANTIATE_TEST_SUITE_P(
    Texts, KeyValueInfoFailureTest,
    ::testing::Values(FailureCase{"null", "RewardRow: the table text is JSON null"},
                      FailureCase{R"([{"Id": "A"}, null, {"Id": "B"}])", "RewardRow: row 1: the row is null"},
                      FailureCase{R"([{"Id": "A"}, {"Amount": 4}])", "RewardRow: row 1: the row has no Id"},
                      FailureCase{R"([{"Id": "A", "Amount": "many"}])",
                                  "RewardRow: [0].Amount: expected an integer, found a string"},
                      FailureCase{R"({"Id": "A"})", "RewardRow: expected an array of rows, found an object"}));

TEST_F(KeyValueInfoTest, RowsBeforeABadRowStayFiled) {
    content.Excel("RewardRow", R"([{"Id": "A"}, null, {"Id": "B"}])");
    KeyValueInfo<std::string, RewardRow> table;
    // The message does not matter here. Row 0 is filed before row 1 fails and nothing is rolled
    // back, so code that catches a load failure must not assume the table is empty.
    LoadFailure(table);
    EXPECT_TRUE(table.Exist("A"));
    EXPECT_FALSE(table.Exist("B"));
}

TEST_F(KeyValueInfoTest, AMissingTableTextFailsAtTheFirstStepNamingTheTable) {
    KeyValueInfo<std::string, RewardRow> table;
    ASSERT_TRUE(content.InstallAssetService(loop));
    // No table text was written, yet Init itself does not throw; the failure appears when the
    // routine is first stepped.
    auto routine = table.Init();
    try {
        routine->MoveNext();
        ADD_FAILURE() << "the first step should fail";
    } catch (const ResourceLoadFailedException& error) {
        EXPECT_STREQ(error.what(), "Resource load failed : RewardRow");
    }
    // A routine that has thrown counts as finished: another step returns false and does not throw
    // again.
    EXPECT_FALSE(routine->MoveNext());
}

TEST_F(KeyValueInfoTest, PostInitVerifiesThenRunsTheHooksOfEachRecordInTableOrder) {
    // The keys are out of alphabetical order on purpose, so the expected list tells table order
    // from sorted order.
    content.Excel("CheckedRow", R"([{"Id": "b"}, {"Id": "a"}])");
    KeyValueInfo<std::string, CheckedRow> table;
    Load(table);
    table.PostInit();
    // The hooks go record by record, not phase by phase: b is already post-processed before a has
    // been verified.
    EXPECT_EQ(hookCalls, (std::vector<std::string>{"Verify b", "PostProcess b", "PeriodInit b", "Verify a", "PostProcess a",
                                                   "PeriodInit a"}));
}

TEST_F(KeyValueInfoTest, AFailedVerificationEndsThePassWithTheTableKeyAndLog) {
    content.Excel("CheckedRow", R"([{"Id": "ok"}, {"Id": "reward_9", "Sound": false}, {"Id": "later"}])");
    KeyValueInfo<std::string, CheckedRow> table;
    Load(table);
    try {
        table.PostInit();
        ADD_FAILURE() << "verification should fail";
    } catch (const DesignDataError& error) {
        const std::string message = error.what();
        // Searching backwards from position 0 can match only at the start, so this checks how the
        // message begins.
        EXPECT_EQ(message.rfind("Verify failed, KeyValueInfo<string,", 0), 0u) << message;
        EXPECT_NE(message.find("CheckedRow>, Key : reward_9, Log : key is not in FixedRewardInfo. FixedRewardId: reward_9"),
                  std::string::npos)
            << message;
        EXPECT_EQ(error.Table(), "CheckedRow");
        EXPECT_EQ(error.Key(), "reward_9");
    }
    // The pass stops at the failing Verify. The record before it keeps the effects of its hooks,
    // reward_9 gets no further hook, and later is never reached.
    EXPECT_EQ(hookCalls, (std::vector<std::string>{"Verify ok", "PostProcess ok", "PeriodInit ok", "Verify reward_9"}));
}

TEST_F(KeyValueInfoTest, AddingAKeyThatIsAlreadyFiledIsRefusedAndChangesNothing) {
    KeyValueInfo<std::string, RewardRow> table;
    // The row's own Id is not set here; Add files the record under the key passed beside it and
    // takes ownership of the row.
    auto first = std::make_unique<RewardRow>();
    first->Amount = 1;
    table.Add("A", std::move(first));
    EXPECT_THROW(table.Add("A", std::make_unique<RewardRow>()), std::invalid_argument);
    // The refused row has the default Amount 0, so reading 1 shows that the first record was kept.
    EXPECT_EQ(table["A"]->Amount, 1);
}

}  // namespace
