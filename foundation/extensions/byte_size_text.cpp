/*
 * Scales byte counts by powers of 1024: 1,572,864 bytes give 1.5 MB, while kilobytes divide as
 * integers, so 1535 bytes give 1.0.
 */
#include "foundation/extensions/byte_size_text.h"

#include <cmath>

#include "platform/format/format.h"

namespace Extensions {

std::string ConvertByteToMB(int64_t bytes) {
    const float megabytes = std::ldexp(static_cast<float>(bytes), -20);
    return platform::TryFormat("{0:F1}", megabytes).value_or("-1");
}

std::string ConvertByteToKB(int64_t bytes) { return platform::TryFormat("{0:F1}", bytes / 1024).value_or("-1"); }

}  // namespace Extensions
