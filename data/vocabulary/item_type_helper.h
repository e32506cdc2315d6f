#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/records/i_key_value_data.h"
#include "data/vocabulary/grade.h"
#include "data/vocabulary/item_db_type.h"
#include "data/vocabulary/item_type.h"
#include "data/vocabulary/non_item_type.h"
#include "foundation/locale/code_locale.h"
#include "platform/render/color.h"

// The rules of item ids and grades. An id's kind follows from the substrings it contains; a grade
// belongs to a family (a base grade and its steps), and every per-grade rule is a row of one table,
// where values that name no grade share the row "other". Pure functions of their arguments and the
// loaded design data.
class ItemTypeHelper {
public:
    // Grade rules.
    static int32_t ToIndex(Grade grade);
    // One step up; a family's top step leads to the next family's base, Legend_5 to itself.
    static Grade Next(Grade grade);
    static uint8_t ToRank(Grade grade);
    static uint8_t ToMaxRank(Grade grade);
    static Grade ToMinGrade(Grade grade);
    static platform::Color ToGradeColor(Grade grade);
    // The option lines that gear of the grade opens.
    static uint8_t OpenSubStat(Grade grade);
    // The grade's localised name, with " +step" filled in above a family's base.
    static std::string GetLocale(Grade grade);

    // Item id rules; the first of "chara_", "Eq_Parts", "Eq_Rune_", "Eq_Relic_", "mat_", "box_" that
    // the id contains decides (case-sensitive).
    static ItemType GetItemType(std::string_view id);
    static ItemDbType GetItemDbType(ItemType type);
    static ItemDbType GetItemDbType(std::string_view id);
    static bool IsInRange(ItemDbType type, std::string_view id);
    // Every kind stacks except characters and gear.
    static bool IsStackableItem(ItemType type);
    static bool IsStackableItem(std::string_view id);
    // The design record of the id by its kind; none for an Undefined kind or an id the table lacks.
    static const IKeyValueData<std::string>* GetItemInfo(std::string_view id);
    // The grade of the id's design record when that record carries one (materials and boxes); else Undefined.
    static Grade GetGrade(std::string_view id);
    // Whether the design data names an item with this key.
    static bool CheckVerify(std::string_view key);

    // Texts of rewards that are no item and of item kinds.
    static Grade GetGrade(NonItemType type);
    static CodeLocale GetLocaleName(NonItemType type);
    static CodeLocale GetLocaleDesc(NonItemType type);
    static CodeLocale GetLocale(ItemType type);
};

// Equality of grades by value.
struct GradeComparer {
    bool operator()(Grade left, Grade right) const { return left == right; }
    size_t operator()(Grade grade) const { return static_cast<size_t>(grade); }
};
