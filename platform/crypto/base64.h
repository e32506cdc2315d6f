#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Base64 with the standard alphabet and '=' padding.
// Decoding skips spaces, tabs, carriage returns and line feeds anywhere in the text (so wrapped
// text decodes), and rejects everything else that is not canonical in shape: characters outside
// the alphabet, a length that is not a multiple of four once whitespace is skipped, and padding
// that is not one or two '=' at the very end. Like the class library, the unused low bits of the
// last character are not checked.
class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> bytes);
    // Throws std::invalid_argument on invalid text.
    static std::vector<uint8_t> Decode(std::string_view text);
    // The same as Decode, with invalid text reported as no value.
    static std::optional<std::vector<uint8_t>> TryDecode(std::string_view text);
};

}  // namespace platform
