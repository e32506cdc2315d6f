#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Unpredictable values from the operating system's cryptographic source, for identifiers and tokens.
// Every call throws CryptoError if the source cannot deliver; it never falls back to a weaker one.
class CryptoRandom {
public:
    static std::vector<uint8_t> Bytes(size_t count);
    // A uniform value in [0, maxExclusive), without modulo bias; throws std::invalid_argument unless
    // maxExclusive is positive.
    static int32_t NextInt(int32_t maxExclusive);
    // `length` characters drawn uniformly from `alphabet`, taken as single bytes (ASCII);
    // throws std::invalid_argument when the alphabet is empty.
    static std::string String(size_t length, std::string_view alphabet);
};

}  // namespace platform
