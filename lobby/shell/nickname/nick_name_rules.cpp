/*
 * Decides whether a nickname is acceptable for a given language. Decode turns UTF-8 into code
 * points and refuses malformed input, ValidateString tests each code point against the language's
 * set, and IsValid adds the rules on banned words, spaces, digits and length. The caller looks up
 * banned words and passes in the result, so the rules depend only on their arguments.
 */
#include "lobby/shell/nickname/nick_name_rules.h"

#include <algorithm>

#include "lobby/shell/nickname/ks_x_1001_hangul.h"

namespace QARVO::Lobby::NickName {
namespace {

using platform::SystemLanguage;

// Both ends are included.
bool In(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }
bool IsDigit(char32_t c) { return In(c, U'0', U'9'); }
bool IsAsciiLetter(char32_t c) { return In(c, U'a', U'z') || In(c, U'A', U'Z'); }
bool IsSymbol(char32_t c) { return std::u32string_view(U"@!#$%^&*()_+-=").find(c) != std::u32string_view::npos; }
bool OneOf(char32_t c, std::u32string_view set) { return set.find(c) != std::u32string_view::npos; }

bool Allowed(char32_t c, SystemLanguage language) {
    // Russian returns early, so Latin letters and symbols are refused there. Ё and ё lie outside
    // the ranges А-Я and а-я and have to be named.
    if (language == SystemLanguage::Russian) return IsDigit(c) || In(c, U'а', U'я') || In(c, U'А', U'Я') || c == U'Ё' || c == U'ё';
    if (IsDigit(c) || IsAsciiLetter(c) || IsSymbol(c)) return true;
    switch (language) {
        case SystemLanguage::French: return OneOf(c, U"àâäèéêëîïôœùûüÿçÀÂÄÈÉÊËÎÏÔŒÙÛÜŸÇ");
        case SystemLanguage::German: return OneOf(c, U"äöüßÄÖÜẞ");
        case SystemLanguage::Japanese:
            return In(c, 0x4E00, 0x9FAF) || In(c, 0xFF21, 0xFF3A) || In(c, 0xFF41, 0xFF5A) || In(c, 0xFF67, 0xFF9F) || In(c, 0x3041, 0x3094) ||
                   c == 0x309E || In(c, 0x30A1, 0x30FE) || c == 0x309B || c == 0x309C;
        case SystemLanguage::Portuguese:
        case SystemLanguage::Spanish: return In(c, 0x00C0, 0x00FF) || OneOf(c, U"ıŒœŠšŸŽž");
        // The gap from 0x0E3B to 0x0E3E holds no assigned Thai characters.
        case SystemLanguage::Thai: return In(c, 0x0E01, 0x0E3A) || In(c, 0x0E3F, 0x0E5B);
        // Languages without a case of their own end here: beyond digits, ASCII letters and
        // symbols, they accept only the listed Hangul syllables.
        default: return IsKsX1001Hangul(c);
    }
}

size_t Utf16Length(std::u32string_view text) {
    size_t units = 0;
    // Code points above 0xFFFF take a surrogate pair in UTF-16, so U+1F600 counts as 2 and a
    // Hangul syllable as 1.
    for (char32_t c : text) units += c > 0xFFFF ? 2 : 1;
    return units;
}

}  // namespace

// The leading byte gives the number of continuation bytes, each of which adds six bits. EA B0 80
// starts as 0xA, becomes 0x2B0 and ends as 0xAC00. Empty input gives an empty text, not a failure.
std::optional<std::u32string> NickNameRules::Decode(std::string_view utf8) {
    std::u32string out;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        size_t extra = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            c = lead;
        } else if ((lead & 0xE0U) == 0xC0U) {
            extra = 1;
            c = lead & 0x1FU;
        } else if ((lead & 0xF0U) == 0xE0U) {
            extra = 2;
            c = lead & 0x0FU;
        } else if ((lead & 0xF8U) == 0xF0U) {
            extra = 3;
            c = lead & 0x07U;
        } else {
            return std::nullopt;
        }
        // i + extra is the index of the last byte needed. Checking it first keeps the loop inside
        // the text: EA B0 alone gives 0 + 2 >= 2 and is refused.
        if (i + extra >= utf8.size() && extra > 0) return std::nullopt;
        for (size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0U) != 0x80U) return std::nullopt;
            c = (c << 6U) | (next & 0x3FU);
        }
        static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        // The smallest value for each length rules out overlong forms: C0 80 decodes to 0, below
        // 0x80. Surrogates and values past 0x10FFFF aren't characters either.
        if (c < kSmallest[extra] || c > 0x10FFFF || In(c, 0xD800, 0xDFFF)) return std::nullopt;
        out.push_back(c);
        i += extra + 1;
    }
    return out;
}

bool NickNameRules::ValidateString(std::string_view utf8, SystemLanguage language) {
    const auto text = Decode(utf8);
    // all_of is true for an empty range, so an empty name has to be refused explicitly.
    if (!text || text->empty()) return false;
    return std::all_of(text->begin(), text->end(), [language](char32_t c) { return Allowed(c, language); });
}

bool NickNameRules::IsValid(std::string_view utf8, SystemLanguage language, bool containsBannedWord) {
    if (containsBannedWord) return false;
    const auto text = Decode(utf8);
    if (!text) return false;
    if (text->find(U' ') != std::u32string::npos) return false;
    // Digits are allowed, but not as the whole name: "12345" fails here.
    if (!text->empty() && std::all_of(text->begin(), text->end(), IsDigit)) return false;
    // Length is measured in UTF-16 units, not bytes or code points, and both limits are included.
    const size_t length = Utf16Length(*text);
    if (length < kMinLength || length > kMaxLength) return false;
    return ValidateString(utf8, language);
}

}  // namespace QARVO::Lobby::NickName
