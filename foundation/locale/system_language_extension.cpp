/*
 * Translates between system languages, country codes, ISO language codes and country server names,
 * all from one constant table. The position of a row is the number of its language, so lookups by
 * language index straight into it, while a lookup by country code scans it and turns the position
 * found back into a language. Inputs that match nothing end up as English or the United States
 * row, so these methods have no failure result to check.
 */
#include "foundation/locale/system_language_extension.h"

#include <array>
#include <cstddef>

namespace {

// One language's codes and server. The row does not hold its language number, so inserting,
// removing or reordering rows shifts the meaning of those behind it. The views point at string
// literals and stay valid for the whole run.
struct LanguageRow {
    std::string_view country;
    std::string_view iso;
    CountryServerType server;
};

// By language number; every later number takes kOtherLanguage.
constexpr std::array<LanguageRow, 42> kLanguages{{
    {"AF", "af", CountryServerType::AF},  // 0
    {"EG", "ar", CountryServerType::EG},  // 1
    {"ES", "eu", CountryServerType::EU},  // 2
    {"BY", "be", CountryServerType::EU},  // 3
    {"BG", "bg", CountryServerType::EU},  // 4
    {"EG", "ca", CountryServerType::EU},  // 5
    {"CN", "zh", CountryServerType::CN},  // 6
    {"CZ", "cs", CountryServerType::EU},  // 7
    {"DK", "da", CountryServerType::EU},  // 8
    {"NL", "nl", CountryServerType::EU},  // 9
    {"US", "en", CountryServerType::US},  // 10
    {"EE", "et", CountryServerType::EU},  // 11
    {"FO", "fo", CountryServerType::EU},  // 12
    {"FI", "fi", CountryServerType::EU},  // 13
    {"FR", "fr", CountryServerType::FR},  // 14
    {"DE", "de", CountryServerType::DE},  // 15
    {"GR", "el", CountryServerType::EU},  // 16
    {"IL", "he", CountryServerType::IL},  // 17
    {"HU", "hu", CountryServerType::EU},  // 18
    {"IS", "is", CountryServerType::EU},  // 19
    {"ID", "id", CountryServerType::ID},  // 20
    {"IT", "it", CountryServerType::IT},  // 21
    {"JP", "ja", CountryServerType::JP},  // 22
    {"KR", "ko", CountryServerType::KR},  // 23
    {"LV", "lv", CountryServerType::EU},  // 24
    {"LT", "lt", CountryServerType::EU},  // 25
    {"NO", "no", CountryServerType::EU},  // 26
    {"PL", "pl", CountryServerType::PL},  // 27
    {"PT", "pt", CountryServerType::EU},  // 28
    {"RO", "ro", CountryServerType::EU},  // 29
    {"RU", "ru", CountryServerType::RU},  // 30
    {"RS", "sr", CountryServerType::EU},  // 31
    {"SK", "sk", CountryServerType::EU},  // 32
    {"SI", "sl", CountryServerType::EU},  // 33
    {"EG", "es", CountryServerType::EG},  // 34
    {"SE", "sv", CountryServerType::EU},  // 35
    {"TH", "th", CountryServerType::TH},  // 36
    {"TR", "tr", CountryServerType::TR},  // 37
    {"UA", "uk", CountryServerType::EU},  // 38
    {"VN", "vi", CountryServerType::VN},  // 39
    {"CN", "en", CountryServerType::CN},  // 40
    {"CN", "en", CountryServerType::CN},  // 41
}};

// Stands in for numbers outside the table; its values equal those of the English row.
constexpr LanguageRow kOtherLanguage{"US", "en", CountryServerType::US};

const LanguageRow& RowOf(platform::SystemLanguage language) {
    const auto index = static_cast<int32_t>(language);
    // The negative test has to come before the cast, which would turn -1 into a huge unsigned
    // number. With 42 rows, 41 is the last index accepted and 42 gives kOtherLanguage.
    if (index < 0 || static_cast<size_t>(index) >= kLanguages.size()) return kOtherLanguage;
    return kLanguages[static_cast<size_t>(index)];
}

}  // namespace

std::string SystemLanguageExtension::GetCountry(platform::SystemLanguage language) { return std::string(RowOf(language).country); }

platform::SystemLanguage SystemLanguageExtension::GetSystemLanguage(std::string_view countryCode) {
    if (countryCode.empty()) return platform::SystemLanguage::English;
    for (size_t index = 0; index < kLanguages.size(); ++index) {
        // The first match wins where rows share a country: "CN" stands in rows 6, 40 and 41 and
        // gives language 6. The comparison is exact, so "kr" in lower case finds nothing and falls
        // through to English.
        if (kLanguages[index].country == countryCode) return static_cast<platform::SystemLanguage>(index);
    }
    return platform::SystemLanguage::English;
}

std::string SystemLanguageExtension::GetCountryServer(platform::SystemLanguage language) {
    // The result is the name of the server enum member, so renaming a member changes the returned
    // string.
    return platform::EnumToString(RowOf(language).server);
}

std::string SystemLanguageExtension::GetCountryServer(std::string_view countryCode) {
    // Goes by way of the language: "DK" finds row 8, whose server is EU, and an unknown or empty
    // code ends at the English row's US.
    return GetCountryServer(GetSystemLanguage(countryCode));
}

std::string SystemLanguageExtension::GetISOCode(platform::SystemLanguage language) {
    const auto index = static_cast<int32_t>(language);
    // Languages numbered after Vietnamese answer "en" without a table lookup, as do negative
    // numbers, so editing the iso of the last two rows has no effect here.
    return index >= 0 && index <= static_cast<int32_t>(platform::SystemLanguage::Vietnamese) ? std::string(RowOf(language).iso) : "en";
}
