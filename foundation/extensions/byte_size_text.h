#pragma once

#include <cstdint>
#include <string>

namespace Extensions {

// Megabytes with one decimal; "-1" when the text cannot be made.
std::string ConvertByteToMB(int64_t bytes);
// Whole kilobytes (truncated toward zero) with one decimal: 3 KB reads 3.0; "-1" when the text
// cannot be made.
std::string ConvertByteToKB(int64_t bytes);

}  // namespace Extensions
