#pragma once

#include <cstdint>

#include "data/vocabulary/grade.h"
#include "foundation/locale/code_locale.h"
#include "platform/render/color.h"

// One row of the grade table: every per-grade rule of the item rules reads its grade's row.
struct GradeRow {
    Grade Next;
    Grade MinGrade;
    uint8_t Rank;
    uint8_t MaxRank;
    int32_t Index;
    uint8_t OpenSubStat;
    platform::Color Color;
    CodeLocale NameCode;
};

// The row of a grade; values that name no grade (16 to 20, and outside 0 to 26) share the row "other".
const GradeRow& GradeRowOf(Grade grade);
