#pragma once

namespace QARVO::Lobby::NickName {

inline constexpr char32_t kFirstSyllable = 0xAC00;
inline constexpr char32_t kLastSyllable = 0xD7A3;

// Whether the character is one of the 2,350 Hangul syllables of KS X 1001.
bool IsKsX1001Hangul(char32_t c);

}  // namespace QARVO::Lobby::NickName
