#include "foundation/random/shared_random.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/crypto/crypto_random.h"

namespace QARVO::Utill::RandomLib {
namespace {

uint64_t NextWord64() {
    const auto bytes = platform::CryptoRandom::Bytes(8);
    uint64_t value = 0;
    for (size_t index = 0; index < bytes.size(); ++index) value |= uint64_t{bytes[index]} << (8 * index);
    return value;
}

}  // namespace

double Random::NextDouble() {
    // The top 53 bits fill a double's mantissa exactly, which keeps the result below 1.
    return static_cast<double>(NextWord64() >> 11) * 0x1.0p-53;
}

int32_t Random::Range(int32_t start, int32_t end) {
    if (start > end) throw std::out_of_range("Random.Range: start is greater than end");
    return static_cast<int32_t>(Range(int64_t{start}, int64_t{end}));
}

float Random::Range(float start, float end) {
    const auto unit = static_cast<float>(NextDouble());
    return (end - start) * unit + start;
}

int64_t Random::Range(int64_t start, int64_t end) {
    const uint64_t span = static_cast<uint64_t>(end) - static_cast<uint64_t>(start);
    if (span == 0) return start;
    constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
    // The largest value below which every residue modulo `span` is equally frequent.
    const uint64_t limit = kMax - ((kMax % span) + 1) % span;
    uint64_t draw = NextWord64();
    while (draw > limit) draw = NextWord64();
    return static_cast<int64_t>(static_cast<uint64_t>(start) + draw % span);
}

std::string Random::NextString(int32_t size, bool lowerCase, bool specialChar) {
    if (size <= 0) return {};
    const std::string_view alphabet = specialChar ? _alpha_numeric_special : _alpha_numeric;
    std::string text = platform::CryptoRandom::String(static_cast<size_t>(size), alphabet);
    if (lowerCase) {
        // ASCII only: the alphabet has no other letters, and the process locale must not matter.
        std::transform(text.begin(), text.end(), text.begin(),
                       [](char character) { return character >= 'A' && character <= 'Z' ? character + ('a' - 'A') : character; });
    }
    return text;
}

}  // namespace QARVO::Utill::RandomLib
