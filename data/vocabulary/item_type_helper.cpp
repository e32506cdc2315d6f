/*
 * Answers item rules by lookup. Grade questions read a column of the row from GradeRowOf; id
 * questions first turn the id into an ItemType through GetItemType and then use the ItemType
 * overloads. A change to kIdMarks therefore reaches the storage, range and stacking answers alike.
 */
#include "data/vocabulary/item_type_helper.h"

#include <array>
#include <utility>

#include "data/vocabulary/grade_table.h"
#include "foundation/locale/code_locale_manager.h"

namespace {

// In the order the tests run: the first substring an id contains decides its kind.
constexpr std::array<std::pair<std::string_view, ItemType>, 6> kIdMarks{{{"chara_", ItemType::Character},
                                                                         {"Eq_Parts", ItemType::Parts},
                                                                         {"Eq_Rune_", ItemType::Rune},
                                                                         {"Eq_Relic_", ItemType::Relic},
                                                                         {"mat_", ItemType::Material},
                                                                         {"box_", ItemType::Box}}};

}  // namespace

// Numbered steps give -1: Rare gives 2, but Rare_1 and Rare_2 give -1, so the sign must be checked
// before the result is used as an array index.
int32_t ItemTypeHelper::ToIndex(Grade grade) { return GradeRowOf(grade).Index; }
Grade ItemTypeHelper::Next(Grade grade) { return GradeRowOf(grade).Next; }
uint8_t ItemTypeHelper::ToRank(Grade grade) { return GradeRowOf(grade).Rank; }
uint8_t ItemTypeHelper::ToMaxRank(Grade grade) { return GradeRowOf(grade).MaxRank; }
Grade ItemTypeHelper::ToMinGrade(Grade grade) { return GradeRowOf(grade).MinGrade; }
platform::Color ItemTypeHelper::ToGradeColor(Grade grade) { return GradeRowOf(grade).Color; }
// Goes through the family's base grade first: Epic_2 becomes Epic, whose row gives 2.
uint8_t ItemTypeHelper::OpenSubStat(Grade grade) { return GradeRowOf(ToMinGrade(grade)).OpenSubStat; }

std::string ItemTypeHelper::GetLocale(Grade grade) {
    const uint8_t step = ToRank(grade);
    // The step is the text's one argument: Rare_2 has rank 2 and passes " +2", while a base grade
    // passes an empty string.
    const std::string stepText = step > 0 ? " +" + std::to_string(step) : std::string();
    const LocaleArg args[] = {LocaleArg(stepText)};
    return CodeLocaleManager::GetValue(GradeRowOf(grade).NameCode, args);
}

ItemType ItemTypeHelper::GetItemType(std::string_view id) {
    for (const auto& [mark, type] : kIdMarks) {
        // The mark may stand anywhere in the id, and case counts. "box_mat_1" is a Material, since
        // "mat_" is tested before "box_"; an id with no mark, such as an empty one, ends as
        // Undefined.
        if (id.find(mark) != std::string_view::npos) return type;
    }
    return ItemType::Undefined;
}

ItemDbType ItemTypeHelper::GetItemDbType(ItemType type) {
    switch (type) {
        case ItemType::Character: return ItemDbType::Character;
        case ItemType::Parts: return ItemDbType::Equipment;
        case ItemType::Rune: return ItemDbType::Rune;
        case ItemType::Relic: return ItemDbType::Relic;
        // Materials and boxes share one document, so the kind cannot be told back from
        // ItemDbType::Consume.
        case ItemType::Material:
        case ItemType::Box: return ItemDbType::Consume;
        default: return ItemDbType::Undefined;
    }
}

ItemDbType ItemTypeHelper::GetItemDbType(std::string_view id) { return GetItemDbType(GetItemType(id)); }

// An id that matches no mark is in range of ItemDbType::Undefined only.
bool ItemTypeHelper::IsInRange(ItemDbType type, std::string_view id) { return GetItemDbType(id) == type; }

bool ItemTypeHelper::IsStackableItem(ItemType type) {
    // Works by exclusion: Material and Box answer true, and so does Undefined, and with it an id
    // that matches no mark. A kind added to ItemType counts as stackable until it is listed here.
    return type != ItemType::Character && type != ItemType::Parts && type != ItemType::Rune && type != ItemType::Relic;
}

bool ItemTypeHelper::IsStackableItem(std::string_view id) { return IsStackableItem(GetItemType(id)); }

Grade ItemTypeHelper::GetGrade(NonItemType type) {
    return type == NonItemType::Jewel || type == NonItemType::CharacterPiece ? Grade::Epic : Grade::Common;
}

CodeLocale ItemTypeHelper::GetLocaleName(NonItemType type) {
    switch (type) {
        case NonItemType::AccountExp: return CodeLocale::Types_NonItemType_AccountExp_Name;
        case NonItemType::Jewel: return CodeLocale::Types_NonItemType_Jewel_Name;
        case NonItemType::Gold: return CodeLocale::Types_NonItemType_Gold_Name;
        case NonItemType::Stamina: return CodeLocale::Types_NonItemType_Stamina_Name;
        case NonItemType::SeasonPoint: return CodeLocale::Types_NonItemType_SeasonPoint_Name;
        default: return CodeLocale::Types_Undefined;
    }
}

CodeLocale ItemTypeHelper::GetLocaleDesc(NonItemType type) {
    switch (type) {
        case NonItemType::AccountExp: return CodeLocale::Types_NonItemType_AccountExp_Desc;
        case NonItemType::Jewel: return CodeLocale::Types_NonItemType_Jewel_Desc;
        case NonItemType::Gold: return CodeLocale::Types_NonItemType_Gold_Desc;
        case NonItemType::Stamina: return CodeLocale::Types_NonItemType_Stamina_Desc;
        case NonItemType::SeasonPoint: return CodeLocale::Types_NonItemType_SeasonPoint_Desc;
        default: return CodeLocale::Types_Undefined;
    }
}

CodeLocale ItemTypeHelper::GetLocale(ItemType type) {
    switch (type) {
        case ItemType::Character: return CodeLocale::Types_ItemType_Character;
        case ItemType::Parts: return CodeLocale::Types_ItemType_Parts;
        case ItemType::Rune: return CodeLocale::Types_ItemType_Rune;
        case ItemType::Relic: return CodeLocale::Types_ItemType_Relic;
        case ItemType::Material: return CodeLocale::Types_ItemType_Consume;
        case ItemType::Box: return CodeLocale::Types_ItemType_Box;
        // The name and description lookups above fall back to Types_Undefined instead, so a caller
        // testing for a missing text must compare with the value of the lookup it used.
        default: return CodeLocale::Undefined;
    }
}
