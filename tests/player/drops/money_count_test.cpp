/*
 * Tests the reader that turns a money text such as Gold_100 into a kind and an amount, and the
 * check that reports drop entries with a faulty count range or money text. The reader tells two
 * failures apart: a kind it does not know gives no money and no error, while a missing or
 * malformed amount gives an error. The check returns whether the entry is sound and writes what it
 * found to a log string.
 */
#include <gtest/gtest.h>

#include "data/static_data/money_count.h"
#include "data/static_data/monster_drop_check.h"

namespace {

struct MoneyCase {
    const char* text;
    std::optional<MoneyModel> money;
    // Whether an error text is expected. No money together with no error means the text is passed
    // over silently.
    bool error;
};

class MoneyCountTest : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyCountTest, SplitsAtTheLastUnderscore) {
    const MoneyCount read = MoneyCount::Read(GetParam().text);
    EXPECT_EQ(read.Money, GetParam().money);
    EXPECT_EQ(!read.Error.empty(), GetParam().error) << read.Error;
}

// Splitting at the last underscore reads Stamina_Paid_100 as kind Stamina_Paid with amount 100,
// and that kind is unknown. A kind may be given by number, as 102 for Gold. Amounts may be
// negative and may exceed 32 bits, but have to be whole numbers.
INSTANTIATE_TEST_SUITE_P(Texts, MoneyCountTest,
                         ::testing::Values(MoneyCase{"Gold_100", MoneyModel(MoneyType::Gold, 100), false},
                                           MoneyCase{"Jewel_5", MoneyModel(MoneyType::Jewel, 5), false},
                                           MoneyCase{"102_7", MoneyModel(MoneyType::Gold, 7), false},
                                           MoneyCase{"Gold_-20", MoneyModel(MoneyType::Gold, -20), false},
                                           MoneyCase{"Gold_0", MoneyModel(MoneyType::Gold, 0), false},
                                           MoneyCase{"Gold_9000000000", MoneyModel(MoneyType::Gold, 9000000000), false},
                                           MoneyCase{"", std::nullopt, false},
                                           MoneyCase{"Potato_100", std::nullopt, false},
                                           MoneyCase{"Stamina_Paid_100", std::nullopt, false},
                                           MoneyCase{"Gold", std::nullopt, true},
                                           MoneyCase{"Gold_", std::nullopt, true},
                                           MoneyCase{"Gold_ten", std::nullopt, true},
                                           MoneyCase{"Gold_1.5", std::nullopt, true}));

struct DropCheckCase {
    QARVO::StaticData::MonsterDropInfo entry;
    bool sound;
    const char* fragment;
};

// Prob stays at a fixed 0.5, so the cases differ in their counts and money text alone.
QARVO::StaticData::MonsterDropInfo Entry(int32_t count, int32_t maxCount, std::string moneyCount) {
    QARVO::StaticData::MonsterDropInfo entry;
    entry.Count = count;
    entry.MaxCount = maxCount;
    entry.Prob = 0.5f;
    entry.MoneyCount = std::move(moneyCount);
    return entry;
}

class MonsterDropCheckTest : public ::testing::TestWithParam<DropCheckCase> {};

TEST_P(MonsterDropCheckTest, ReportsTheGapsTheRollStepsAround) {
    std::string log;
    EXPECT_EQ(MonsterDropCheck::Verify(GetParam().entry, log), GetParam().sound);
    EXPECT_NE(log.find(GetParam().fragment), std::string::npos) << log;
}

// A MaxCount below Count is not a fault in itself: 5 with 2 passes, while 5 with 3 is reported.
INSTANTIATE_TEST_SUITE_P(Entries, MonsterDropCheckTest,
                         ::testing::Values(DropCheckCase{Entry(1, 0, "Gold_20"), true, ""},
                                           DropCheckCase{Entry(5, 2, ""), true, ""},
                                           DropCheckCase{Entry(3, 3, "Gold_20"), true, ""},
                                           DropCheckCase{Entry(5, 3, ""), false, "MaxCount is below Count. Count: 5, MaxCount: 3"},
                                           DropCheckCase{Entry(1, 0, "Gold"), false, "no amount after the money type. MoneyCount: Gold"},
                                           DropCheckCase{Entry(1, 0, "Gold_x"), false, "not a decimal number. MoneyCount: Gold_x"}));

TEST(MonsterDropCheck, NamesTheListAndIndexOfEachFaultyEntry) {
    std::string log;
    EXPECT_FALSE(MonsterDropCheck::Verify({Entry(1, 0, "Gold_1"), Entry(4, 3, "Gold")}, "BossDropInfos", log));
    // A match at position 0 means the log starts with this text, so the sound first entry wrote
    // nothing. The index counts from zero.
    EXPECT_EQ(log.rfind("BossDropInfos[1]: ", 0), 0u) << log;
    EXPECT_NE(log.find("MaxCount is below Count"), std::string::npos);
}

}  // namespace
