/*
 * Compares the texts made by the number formatting helpers with the texts expected, one table row
 * per call. A row stores the call as a function, so formatting runs inside the test body and not
 * while the table is being built.
 */
#include "foundation/extensions/number_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct TextCase {
    // Also used as the test's name, so it must be unique and hold just letters and digits or
    // underscores.
    std::string name;
    // Taking no arguments lets one table mix overloads. The argument type matters: ToPercentString
    // gives "25%" for the int 25, but scales the float 0.25 by 100 and writes "25 %".
    std::function<std::string()> make;
    std::string expected;
};

// GoogleTest finds this through the type's namespace and prints the row's name when a case fails,
// in place of the raw bytes of the struct.
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class NumberTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(NumberTextTest, ReadsAsThePlayerSeesIt) { EXPECT_EQ(GetParam().make(), GetParam().expected); }

using namespace Extensions;

// The unit is chosen before rounding: ToMoneyString(999999) is below a million, so it is divided
// by 1000 and 999.999 is written as "1000.0K". That helper stops at M, so 3000000000 reads
// "3000.0M", and it leaves -25000 unshortened. ToThousandString drops a zero decimal ("1K") and
// goes on to B. ConvertNumberUnit keeps comma grouping up to 99,999, then writes whole units:
// 123456 gives "123K" and 1.5e12 gives "1,500G".
INSTANTIATE_TEST_SUITE_P(
    Texts, NumberTextTest,
    testing::Values(
        TextCase{"CommaInt", [] { return ToCommaString(1234567); }, "1,234,567"},
        TextCase{"CommaNegativeLong", [] { return ToCommaString(int64_t{-9876543210}); }, "-9,876,543,210"},
        TextCase{"CommaUlong", [] { return ToCommaString(uint64_t{18446744073709551615u}); }, "18,446,744,073,709,551,615"},
        TextCase{"CommaFloatRounds", [] { return ToCommaString(1234.5f); }, "1,235"},
        TextCase{"CommaApostrophes", [] { return ToCommaString(std::string_view("1'234'567")); }, "1,234,567"},
        TextCase{"Money999", [] { return ToMoneyString(999); }, "999"},
        TextCase{"Money1500", [] { return ToMoneyString(1500); }, "1.5K"},
        TextCase{"Money999999", [] { return ToMoneyString(999999); }, "1000.0K"},
        TextCase{"Money2500000", [] { return ToMoneyString(2500000); }, "2.5M"},
        TextCase{"MoneyNegative", [] { return ToMoneyString(-25000); }, "-25000"},
        TextCase{"MoneyLong", [] { return ToMoneyString(int64_t{3000000000}); }, "3000.0M"},
        TextCase{"MoneyFloatSmall", [] { return ToMoneyString(12.5f); }, "12.5"},
        TextCase{"MoneyFloatK", [] { return ToMoneyString(1500.0f); }, "1.5K"},
        TextCase{"MoneyFloatM", [] { return ToMoneyString(2500000.0f); }, "2.5M"},
        TextCase{"Thousand1000", [] { return ToThousandString(uint64_t{1000}); }, "1K"},
        TextCase{"Thousand1500", [] { return ToThousandString(uint64_t{1500}); }, "1.5K"},
        TextCase{"Thousand2000000", [] { return ToThousandString(uint64_t{2000000}); }, "2M"},
        TextCase{"Thousand999", [] { return ToThousandString(uint64_t{999}); }, "999"},
        TextCase{"ThousandBillions", [] { return ToThousandString(uint64_t{1250000000}); }, "1.3B"},
        TextCase{"ThousandFloatSmall", [] { return ToThousandString(999.5f); }, "999.5"},
        TextCase{"ThousandFloatK", [] { return ToThousandString(1550.0f); }, "1.6K"},
        TextCase{"Unit99999", [] { return ConvertNumberUnit(99999); }, "99,999"},
        TextCase{"Unit100000", [] { return ConvertNumberUnit(100000); }, "100K"},
        TextCase{"Unit123456", [] { return ConvertNumberUnit(123456); }, "123K"},
        // 99,999,999 has no float of its own (it becomes 10^8); the largest float below 10^8 rounds up.
        TextCase{"UnitJustBelow10To8", [] { return ConvertNumberUnit(99999992.0f); }, "100,000K"},
        TextCase{"Unit10To8", [] { return ConvertNumberUnit(99999999); }, "100M"},
        TextCase{"UnitMillions", [] { return ConvertNumberUnit(250000000); }, "250M"},
        TextCase{"UnitGiga", [] { return ConvertNumberUnit(1.5e12f); }, "1,500G"},
        TextCase{"UnitTera", [] { return ConvertNumberUnit(2e14f); }, "200T"},
        TextCase{"UnitNegative", [] { return ConvertNumberUnit(-123456); }, "-123,456"},
        TextCase{"PercentInt", [] { return ToPercentString(25); }, "25%"},
        TextCase{"PercentFloat", [] { return ToPercentString(0.25f); }, "25 %"},
        TextCase{"MapNumberSmall", [] { return ToMapNumberString(7); }, "07"},
        TextCase{"MapNumberLarge", [] { return ToMapNumberString(12); }, "12"},
        TextCase{"LevelInt", [] { return ToLevelString(12); }, "Lv.12"},
        TextCase{"LevelUlong", [] { return ToLevelString(uint64_t{40}); }, "Lv.40"},
        TextCase{"LevelByte", [] { return ToLevelString(uint8_t{255}); }, "Lv.255"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
