/*
 * Exercises the enum lookup class on small enums with gaps, a negative value and no zero member.
 * Positions and numeric values are kept apart throughout: some calls take or return a place in the
 * sorted list, others the number itself. Failures come in two styles, with the Try methods
 * resetting their output and the others throwing.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/enum_info.h"

namespace {

// Values run from 0 to 15 and then jump to 21, so Legend sits at position 16 while 16 is no
// declared value. The tests below use 16 to catch a mix-up of the two.
QARVO_ENUM(Grade, int32_t, Undefined = 0, Common = 1, UnCommon = 2, UnCommon_1 = 3, Rare = 4, Rare_1 = 5, Rare_2 = 6,
           Epic = 7, Epic_1 = 8, Epic_2 = 9, Epic_3 = 10, Unique = 11, Unique_1 = 12, Unique_2 = 13, Unique_3 = 14,
           Unique_4 = 15, Legend = 21, Legend_1 = 22)
QARVO_ENUM(TutorialStep, int32_t, _UnDefined = 0, First = 1, Second = 2, Last = 10)
QARVO_ENUM(MoneyKind, int32_t, Jewel = 101, Gold = 102)
QARVO_ENUM(Signed, int32_t, Zero = 0, Minus = -1, Plus = 1)

TEST(EnumInfo, CountsAndPositions) {
    EXPECT_EQ(EnumInfo<TutorialStep>::Count(), 4);
    EXPECT_EQ(EnumInfo<Grade>::IndexOf(Grade::Legend), 16);
    EXPECT_EQ(EnumInfo<Grade>::IndexOf("Legend"), 16);
    EXPECT_EQ(EnumInfo<Grade>::IndexOf(static_cast<Grade>(16)), -1);
    EXPECT_EQ(EnumInfo<Grade>::Get(1), "Common");
    EXPECT_THROW(EnumInfo<Grade>::Get(99), std::out_of_range);
    // The names follow signed value order, -1, 0, 1, not the declaration order, which puts Zero
    // first.
    EXPECT_EQ(EnumInfo<Signed>::GetNames(), (std::vector<std::string>{"Minus", "Zero", "Plus"}));
}

TEST(EnumInfo, StepsForwardWithWrapAndBackWithout) {
    EXPECT_EQ(EnumInfo<TutorialStep>::Next(TutorialStep::Last), TutorialStep::_UnDefined);
    EXPECT_EQ(EnumInfo<TutorialStep>::Next(TutorialStep::First), TutorialStep::Second);
    EXPECT_EQ(EnumInfo<Grade>::Prev(Grade::Undefined), Grade::Undefined);
    EXPECT_EQ(EnumInfo<Grade>::Prev(Grade::Legend), Grade::Unique_4);
    // An undeclared value has no neighbours, so both directions fall back to the first member.
    EXPECT_EQ(EnumInfo<Grade>::Next(static_cast<Grade>(16)), Grade::Undefined);
    EXPECT_EQ(EnumInfo<Grade>::Prev(static_cast<Grade>(16)), Grade::Undefined);
}

TEST(EnumInfo, ParsesAndConverts) {
    MoneyKind money{};
    EXPECT_TRUE(EnumInfo<MoneyKind>::TryParse("Jewel", money, StringComparison::Ordinal));
    EXPECT_EQ(money, MoneyKind::Jewel);
    EXPECT_FALSE(EnumInfo<MoneyKind>::TryParse("jewel", money, StringComparison::Ordinal));
    // The failed parse overwrites the earlier Jewel with 0, although MoneyKind declares no member
    // of that value.
    EXPECT_EQ(static_cast<int>(money), 0);
    EXPECT_TRUE(EnumInfo<MoneyKind>::TryParse("gold", money, StringComparison::OrdinalIgnoreCase));
    // Starts as Epic so that the reset on failure can be seen.
    Grade grade = Grade::Epic;
    EXPECT_FALSE(EnumInfo<Grade>::TryConvertInt(16, grade));
    EXPECT_EQ(grade, Grade::Undefined);
    EXPECT_EQ(EnumInfo<Grade>::ConvertByte(21), Grade::Legend);
    EXPECT_EQ(EnumInfo<Signed>::ConvertSByte(-1), Signed::Minus);
    // Caught by hand because the message text is checked too. FAIL returns from the test instead
    // of throwing, so the catch block cannot hide a call that wrongly succeeds.
    try {
        EnumInfo<Grade>::ConvertInt(16);
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "[EnumInfo<Grade>] int Value 16 not found!");
    }
    try {
        EnumInfo<Grade>::Parse("Mythic");
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "[EnumInfo<Grade>] name [Mythic] not found!");
    }
}

}  // namespace
