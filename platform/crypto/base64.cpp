/*
 * Converts bytes to Base64 text and back. Both decoders run DecodeOrExplain, which strips
 * whitespace, checks length and padding, then maps each digit to six bits through a table built at
 * compile time. Decode throws the reason left in `error`, while TryDecode drops it. Encode works
 * on groups of three bytes and completes a shorter tail with '='.
 */
#include "platform/crypto/base64.h"

#include <array>
#include <stdexcept>

namespace platform {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t kNotInAlphabet = -1;

constexpr std::array<int8_t, 256> MakeDecodeTable() {
    std::array<int8_t, 256> table{};
    table.fill(kNotInAlphabet);
    // The cast to uint8_t keeps the index from going negative where char is signed.
    for (size_t i = 0; i < kAlphabet.size(); ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}

constexpr auto kDecodeTable = MakeDecodeTable();

bool IsSkippedWhitespace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string WithoutWhitespace(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text) {
        if (!IsSkippedWhitespace(c)) compact.push_back(c);
    }
    return compact;
}

size_t PaddingLength(std::string_view compact) {
    size_t padding = 0;
    while (padding < compact.size() && compact[compact.size() - 1 - padding] == '=') ++padding;
    return padding;
}

// Returns no value when the text is not valid Base64; the reason goes to `error`.
std::optional<std::vector<uint8_t>> DecodeOrExplain(std::string_view text, const char*& error) {
    const std::string compact = WithoutWhitespace(text);
    if (compact.size() % 4 != 0) {
        error = "Base64: the length is not a multiple of four";
        return std::nullopt;
    }
    const size_t padding = PaddingLength(compact);
    // One byte needs at least two digits, so a group of four can hold at most two '='.
    if (padding > 2) {
        error = "Base64: more than two padding characters";
        return std::nullopt;
    }
    const size_t digits = compact.size() - padding;
    std::vector<uint8_t> bytes;
    // Exact size: "TWFu" has 4 digits for 3 bytes, "TQ==" has 2 digits for 1.
    bytes.reserve(digits * 3 / 4);
    uint32_t buffer = 0;
    int bufferedBits = 0;
    for (size_t i = 0; i < digits; ++i) {
        const int8_t value = kDecodeTable[static_cast<uint8_t>(compact[i])];
        if (value == kNotInAlphabet) {
            // Trailing '=' are already excluded from `digits`, so one met here has a digit
            // somewhere after it.
            error = compact[i] == '=' ? "Base64: padding before the end" : "Base64: a character outside the alphabet";
            return std::nullopt;
        }
        buffer = (buffer << 6 | static_cast<uint32_t>(value)) & 0xFFFFFFu;
        bufferedBits += 6;
        if (bufferedBits >= 8) {
            bufferedBits -= 8;
            // The cast drops bits already emitted. For "TQ==", 19 and 16 combine to 1232, and
            // shifting right by the 4 spare bits gives 77, 'M'; those 4 bits are then ignored.
            bytes.push_back(static_cast<uint8_t>(buffer >> bufferedBits));
        }
    }
    return bytes;
}

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes reserve 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t group = uint32_t{bytes[i]} << 16 | uint32_t{bytes[i + 1]} << 8 | bytes[i + 2];
        for (int shift = 18; shift >= 0; shift -= 6) text.push_back(kAlphabet[group >> shift & 0x3F]);
    }
    const size_t rest = bytes.size() - i;
    if (rest == 0) return text;
    // The missing bytes count as zero bits: "M" becomes "TQ==" and "Ma" becomes "TWE=".
    const uint32_t group = uint32_t{bytes[i]} << 16 | (rest == 2 ? uint32_t{bytes[i + 1]} << 8 : 0);
    text.push_back(kAlphabet[group >> 18 & 0x3F]);
    text.push_back(kAlphabet[group >> 12 & 0x3F]);
    text.push_back(rest == 2 ? kAlphabet[group >> 6 & 0x3F] : '=');
    text.push_back('=');
    return text;
}

std::vector<uint8_t> Base64::Decode(std::string_view text) {
    const char* error = nullptr;
    auto bytes = DecodeOrExplain(text, error);
    // Each path that returns no value sets `error` first, so it is not null here.
    if (!bytes) throw std::invalid_argument(error);
    return std::move(*bytes);
}

std::optional<std::vector<uint8_t>> Base64::TryDecode(std::string_view text) {
    const char* error = nullptr;
    return DecodeOrExplain(text, error);
}

}  // namespace platform
