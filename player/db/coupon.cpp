/*
 * Checks the shape of a typed coupon code and turns a well-formed one into its document id, so
 * "AB12" becomes "Coupon_AB12".
 */
#include "player/db/coupon.h"

#include <algorithm>

namespace QARVO::Model::DB {

namespace {

// Explicit ranges keep the test independent of the locale.
bool IsAsciiLetterOrDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

bool Coupon::IsValidCode(std::string_view code) {
    return !code.empty() && code.size() <= kMaxCodeLength && std::all_of(code.begin(), code.end(), IsAsciiLetterOrDigit);
}

std::optional<std::string> Coupon::DocumentIdOf(std::string_view code) {
    if (!IsValidCode(code)) return std::nullopt;
    return std::string(kIdPrefix) + std::string(code);
}

}  // namespace QARVO::Model::DB
