/*
 * Pins edge cases of the map and enum helpers: lookups that treat an empty key as missing,
 * counters that add up amounts, and the numbering of enum values by position.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "foundation/collections/dictionary_extension.h"
#include "foundation/collections/enum_extension.h"
#include "platform/core/enum_reflection.h"

// Declared out of order on purpose for the numbering test: Low and Same share 10, and -1 read as
// unsigned is 4294967295, which sorts last.
QARVO_ENUM(Tier, int32_t, Undefined = 0, High = 30, Low = 10, Same = 10, Negative = -1)

namespace {

TEST(DictionaryExtensionTest, AnEmptyKeyIsMissingEvenWhenTheMapHoldsIt) {
    const std::map<std::string, int> table{{"", 1}, {"a", 2}};
    // Starts at 9 so that the reset to 0 on a failed lookup is visible.
    int value = 9;
    EXPECT_FALSE(DictionaryExtension::TryGetNullValue(table, "", value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(DictionaryExtension::TryGetNullValue(table, "a", value));
    EXPECT_EQ(value, 2);
    EXPECT_FALSE(DictionaryExtension::TryGetNullValue(table, "b", value));
    EXPECT_EQ(value, 0);
}

TEST(DictionaryExtensionTest, PutAddsAmountsAndSkipsZero) {
    std::unordered_map<std::string, uint64_t> counters{{"clear", 2}};
    DictionaryExtension::Put(counters, "clear", 3);
    DictionaryExtension::Put(counters, "kill", 0);
    EXPECT_EQ(counters.at("clear"), 5u);
    EXPECT_FALSE(counters.contains("kill"));
    // Merging adds to the existing 5, and unsigned addition wraps: 5 + UINT64_MAX gives 4.
    DictionaryExtension::Put(counters, std::unordered_map<std::string, uint64_t>{{"clear", UINT64_MAX}, {"gacha", 1}});
    EXPECT_EQ(counters.at("clear"), 4u);
    EXPECT_EQ(counters.at("gacha"), 1u);
}

TEST(EnumExtensionTest, NumbersTheValuesInUnsignedOrder) {
    const auto byPosition = EnumExtension::GetEnumDic<Tier>();
    // Low and Same are equal as values, so this comparison proves that both get a position but not
    // which comes first.
    const std::map<int32_t, Tier> expected{
        {0, Tier::Undefined}, {1, Tier::Low}, {2, Tier::Same}, {3, Tier::High}, {4, Tier::Negative}};
    EXPECT_EQ(byPosition, expected);
}

}  // namespace
