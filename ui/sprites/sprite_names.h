#pragma once

#include <string>
#include <string_view>

#include "data/vocabulary/grade.h"

namespace UI {

// The invariant lower-case form of a name (ASCII letters only change).
std::string LowerName(std::string_view name);

// The grade whose picture a piece of gear of `grade` shows: the first grade of its family, with the
// uncommon family and every value outside the families shown as Common.
::Grade PictureGrade(::Grade grade);

}  // namespace UI
