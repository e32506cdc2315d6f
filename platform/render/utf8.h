#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// Stepping through UTF-8 text by characters (code points). Malformed bytes count as one character
// each, so nothing here ever reads past the text.

// The byte length of the character whose first byte this is.
size_t Utf8SequenceLength(unsigned char lead);
// The character starting at `at`, which is `length` bytes long.
char32_t Utf8Decode(std::string_view text, size_t at, size_t length);
size_t Utf8CharacterCount(std::string_view text);
// The first `characters` characters (all of the text when it is shorter).
std::string_view Utf8Prefix(std::string_view text, size_t characters);
// Where the last character starts; 0 for the empty text.
size_t Utf8LastCharacterStart(std::string_view text);

}  // namespace platform
