/*
 * Walks UTF-8 forwards by lead bytes and backwards over continuation bytes, decoding without
 * checking that a sequence is well formed.
 */
#include "platform/render/utf8.h"

#include <algorithm>

namespace platform {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Clamped, so a lead byte promising four bytes with two left steps two and lands on the end.
size_t StepLength(std::string_view text, size_t at) {
    return std::min(Utf8SequenceLength(static_cast<unsigned char>(text[at])), text.size() - at);
}

}  // namespace

size_t Utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    // A continuation byte or an invalid lead steps one byte, so loops still move on.
    return 1;
}

char32_t Utf8Decode(std::string_view text, size_t at, size_t length) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
    if (length <= 1) return byte(0);
    // The mask drops the lead's length bits: for three bytes 0xFF >> 4 is 0x0F, so E3 81 82 gives
    // 0x3042.
    char32_t value = byte(0) & (0xFF >> (length + 1));
    for (size_t i = 1; i < length && at + i < text.size(); ++i) value = (value << 6) | (byte(i) & 0x3F);
    return value;
}

size_t Utf8CharacterCount(std::string_view text) {
    size_t count = 0;
    for (size_t at = 0; at < text.size(); at += StepLength(text, at)) ++count;
    return count;
}

std::string_view Utf8Prefix(std::string_view text, size_t characters) {
    size_t at = 0;
    for (; at < text.size() && characters > 0; --characters) at += StepLength(text, at);
    return text.substr(0, at);
}

size_t Utf8LastCharacterStart(std::string_view text) {
    if (text.empty()) return 0;
    size_t at = text.size() - 1;
    const size_t lowest = text.size() >= 4 ? text.size() - 4 : 0;
    while (at > lowest && IsContinuation(static_cast<unsigned char>(text[at]))) --at;
    // Still a continuation byte after looking back over at most four bytes: the sequence is
    // malformed and its last byte counts alone.
    if (IsContinuation(static_cast<unsigned char>(text[at]))) return text.size() - 1;
    return at;
}

}  // namespace platform
