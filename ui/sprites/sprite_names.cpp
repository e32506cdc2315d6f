/*
 * Brings names and grades into the form used in picture names.
 */
#include "ui/sprites/sprite_names.h"

#include <algorithm>

namespace UI {

std::string LowerName(std::string_view name) {
    std::string lower(name);
    // Compares with A to Z directly, so the result does not depend on the locale.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

::Grade PictureGrade(::Grade grade) {
    // These range tests need each family's values to be consecutive in the enum.
    if (grade >= ::Grade::Rare && grade <= ::Grade::Rare_2) return ::Grade::Rare;
    if (grade >= ::Grade::Epic && grade <= ::Grade::Epic_3) return ::Grade::Epic;
    if (grade >= ::Grade::Unique && grade <= ::Grade::Unique_4) return ::Grade::Unique;
    if (grade >= ::Grade::Legend && grade <= ::Grade::Legend_5) return ::Grade::Legend;
    return ::Grade::Common;
}

}  // namespace UI
