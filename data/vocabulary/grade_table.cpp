/*
 * Answers GradeRowOf from a fixed table, so a grade's rules are looked up and not computed. The
 * table and the fallback row are built on first use and live until the program ends, so callers
 * may keep the returned reference. The table is indexed by the grade's number, which ties its row
 * order to the values in Grade.
 */
#include "data/vocabulary/grade_table.h"

#include <array>

namespace {

using enum Grade;

const platform::Color kCommonColor = platform::Color::FromBytes(0x8C, 0x8C, 0x8C);
const platform::Color kUnCommonColor = platform::Color::FromBytes(0x64, 0xAA, 0x64);
const platform::Color kRareColor = platform::Color::FromBytes(0x66, 0xB2, 0xE8);
const platform::Color kEpicColor = platform::Color::FromBytes(0xAA, 0x33, 0xE1);
const platform::Color kUniqueColor = platform::Color::FromBytes(0xFA, 0xBC, 0x1A);
const platform::Color kLegendaryColor = platform::Color::FromBytes(0xFA, 0x23, 0x1A);

constexpr CodeLocale kCommon = CodeLocale::Types_Grade_Common;
constexpr CodeLocale kUnCommon = CodeLocale::Types_Grade_UnCommon;
constexpr CodeLocale kRare = CodeLocale::Types_Grade_Rare;
constexpr CodeLocale kEpic = CodeLocale::Types_Grade_Epic;
constexpr CodeLocale kUnique = CodeLocale::Types_Grade_Unique;
constexpr CodeLocale kLegend = CodeLocale::Types_Grade_Legendary;

// Equal to the row of Undefined but for Index, which is -1 here and 0 there.
const GradeRow& OtherRow() {
    static const GradeRow other{Common, Common, 0, 0, -1, 0, kCommonColor, CodeLocale::Undefined};
    return other;
}

// Rows by grade value 0 to 26; the unused values 16 to 20 hold the row "other".
const std::array<GradeRow, 27>& Rows() {
    const GradeRow& other = OtherRow();
    // Columns follow GradeRow's member order. Within a family Rank counts up to MaxRank, and the
    // last step's Next leads to the following family: Rare has rank 0 and goes to Rare_1, Rare_2
    // has rank 2 of 2 and goes to Epic. Legend_5 is its own Next, so a walk along Next must stop
    // there.
    static const std::array<GradeRow, 27> rows{{
        {Common, Common, 0, 0, 0, 0, kCommonColor, CodeLocale::Undefined},
        {UnCommon, Common, 0, 0, 0, 0, kCommonColor, kCommon},
        {UnCommon_1, UnCommon, 0, 1, 1, 0, kUnCommonColor, kUnCommon},
        {Rare, UnCommon, 1, 1, -1, 0, kUnCommonColor, kUnCommon},
        {Rare_1, Rare, 0, 2, 2, 1, kRareColor, kRare},
        {Rare_2, Rare, 1, 2, -1, 1, kRareColor, kRare},
        {Epic, Rare, 2, 2, -1, 1, kRareColor, kRare},
        {Epic_1, Epic, 0, 3, 3, 2, kEpicColor, kEpic},
        {Epic_2, Epic, 1, 3, -1, 2, kEpicColor, kEpic},
        {Epic_3, Epic, 2, 3, -1, 2, kEpicColor, kEpic},
        {Unique, Epic, 3, 3, -1, 2, kEpicColor, kEpic},
        {Unique_1, Unique, 0, 4, 4, 3, kUniqueColor, kUnique},
        {Unique_2, Unique, 1, 4, -1, 3, kUniqueColor, kUnique},
        {Unique_3, Unique, 2, 4, -1, 3, kUniqueColor, kUnique},
        {Unique_4, Unique, 3, 4, -1, 3, kUniqueColor, kUnique},
        {Legend, Unique, 4, 4, -1, 3, kUniqueColor, kUnique},
        other, other, other, other, other,
        {Legend_1, Legend, 0, 5, 5, 4, kLegendaryColor, kLegend},
        {Legend_2, Legend, 1, 5, -1, 4, kLegendaryColor, kLegend},
        {Legend_3, Legend, 2, 5, -1, 4, kLegendaryColor, kLegend},
        {Legend_4, Legend, 3, 5, -1, 4, kLegendaryColor, kLegend},
        {Legend_5, Legend, 4, 5, -1, 4, kLegendaryColor, kLegend},
        {Legend_5, Legend, 5, 5, -1, 4, kLegendaryColor, kLegend},
    }};
    return rows;
}

}  // namespace

const GradeRow& GradeRowOf(Grade grade) {
    const auto value = static_cast<int32_t>(grade);
    // Both bounds are tested before the cast to size_t: -1 and 27 get the fallback here, while 16
    // passes and finds its copy in the table.
    if (value < 0 || value >= static_cast<int32_t>(Rows().size())) return OtherRow();
    return Rows()[static_cast<size_t>(value)];
}
