#pragma once

#include <cstdint>

#include "platform/core/enum_reflection.h"

// The two grids of the collection book.
QARVO_ENUM(BookCategoryType, int32_t, Character = 0, Monster = 1)
// The three tabs of a character's page in the book.
QARVO_ENUM(BookInfoType, int32_t, Info = 0, Achievement = 1, Option = 2)
