#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace QARVO::Utill::RandomLib {

// The process-wide source of the start-up's identifiers: device and sign-in ids and session values.
// Identities must not be guessable, so every draw comes from the operating system's cryptographic
// source (never from a seeded generator); the draws are therefore not reproducible, and any thread
// may call it. Throws platform::CryptoError when that source cannot deliver.
class Random {
public:
    static constexpr std::string_view _alpha_numeric = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // The hyphen stands in it twice, so it is drawn twice as often as any other character.
    static constexpr std::string_view _alpha_numeric_special =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz!#$%&'*+-^_`-";

    // Uniform in [0, 1).
    static double NextDouble();
    // Uniform in [start, end); start when they are equal; throws std::out_of_range when start > end.
    static int32_t Range(int32_t start, int32_t end);
    // (end - start) * u + start in single precision; rounding can make it equal `end`.
    static float Range(float start, float end);
    // Uniform in [start, end) over the whole 64-bit range; start when they are equal. Bounds are
    // taken as an unsigned distance, so start > end wraps around rather than failing.
    static int64_t Range(int64_t start, int64_t end);
    // `size` characters of the alphanumeric alphabet (with the special characters when asked),
    // lower-cased when asked; empty for a size of 0 or less.
    static std::string NextString(int32_t size, bool lowerCase, bool specialChar);
};

}  // namespace QARVO::Utill::RandomLib
