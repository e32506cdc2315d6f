#include "data/client_constants.h"

#include <limits>

#include "foundation/math/math_util.h"

namespace {

// The money kinds whose balances are bounded: Jewel, Gold and Stamina.
bool IsBoundedBalance(MoneyType type) {
    const auto value = static_cast<int32_t>(type);
    return value >= 101 && value <= 103;
}

// Balances and rewards come from stored documents; a sum past the 64-bit range stops at its end.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

int64_t SaturatingSubtract(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

}  // namespace

int64_t ClientConstant::ClampMoney(MoneyType type, int64_t current, int64_t reward) {
    if (!IsBoundedBalance(type)) return reward;
    const int64_t counted = MathUtil::Min(current, MaxMoney);
    const int64_t after = MathUtil::Clamp(SaturatingAdd(counted, reward), 0, MaxMoney);
    return SaturatingSubtract(after, counted);
}
