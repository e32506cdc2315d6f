/*
 * Maps locale names to SystemLanguage and finds the device's own language from the environment.
 * DeviceLanguage walks the locale variables in order, and the first that names a language goes to
 * LanguageFromLocaleName. That one looks up the code before the region in a table, while Chinese
 * goes to ChineseOf, which needs the region or script.
 */
#include "platform/locale/device_language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <string>

namespace platform {
namespace {

std::string Lower(std::string_view text) {
    std::string lowered(text);
    // tolower is undefined for negative values other than EOF, so bytes above 127 must go in as
    // unsigned char.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

const std::map<std::string, SystemLanguage, std::less<>>& LanguageCodes() {
    using enum SystemLanguage;
    // Keys must be lower case, since codes are lowered before the lookup. Several codes may share
    // a language, as "iw" and "he" do.
    static const std::map<std::string, SystemLanguage, std::less<>> codes{
        {"af", Afrikaans}, {"ar", Arabic},     {"eu", Basque},    {"be", Belarusian}, {"bg", Bulgarian},
        {"ca", Catalan},   {"cs", Czech},      {"da", Danish},    {"nl", Dutch},      {"en", English},
        {"et", Estonian},  {"fo", Faroese},    {"fi", Finnish},   {"fr", French},     {"de", German},
        {"el", Greek},     {"he", Hebrew},     {"iw", Hebrew},    {"hu", Hungarian},  {"is", Icelandic},
        {"id", Indonesian}, {"in", Indonesian}, {"it", Italian},  {"ja", Japanese},   {"ko", Korean},
        {"lv", Latvian},   {"lt", Lithuanian}, {"no", Norwegian}, {"nb", Norwegian},  {"nn", Norwegian},
        {"pl", Polish},    {"pt", Portuguese}, {"ro", Romanian},  {"ru", Russian},    {"sh", SerboCroatian},
        {"sr", SerboCroatian}, {"hr", SerboCroatian}, {"bs", SerboCroatian}, {"sk", Slovak},
        {"sl", Slovenian}, {"es", Spanish},    {"sv", Swedish},   {"th", Thai},       {"tr", Turkish},
        {"uk", Ukrainian}, {"vi", Vietnamese},
    };
    return codes;
}

SystemLanguage ChineseOf(std::string_view rest) {
    const std::string qualifiers = Lower(rest);
    // Matches anywhere in the rest, so both "_TW" and "-Hant-TW" are found.
    for (std::string_view traditional : {"tw", "hk", "mo", "hant"}) {
        if (qualifiers.find(traditional) != std::string::npos) return SystemLanguage::ChineseTraditional;
    }
    for (std::string_view simplified : {"cn", "sg", "hans"}) {
        if (qualifiers.find(simplified) != std::string::npos) return SystemLanguage::ChineseSimplified;
    }
    return SystemLanguage::Chinese;
}

// The setting's language, or none for "C", "POSIX" and empty settings.
bool NamesLanguage(std::string_view setting) {
    // The encoding is cut off first, so "C.UTF-8" counts as "C".
    const std::string name = Lower(setting.substr(0, setting.find_first_of(".@")));
    return !name.empty() && name != "c" && name != "posix";
}

}  // namespace

SystemLanguage LanguageFromLocaleName(std::string_view localeName) {
    const std::string_view name = localeName.substr(0, localeName.find_first_of(".@"));
    const size_t separator = name.find_first_of("_-");
    const std::string code = Lower(name.substr(0, separator));
    // substr throws when its start is past the end, so a plain "zh" passes an empty rest instead
    // of using npos.
    if (code == "zh") return ChineseOf(separator == std::string_view::npos ? std::string_view() : name.substr(separator));
    auto found = LanguageCodes().find(code);
    return found == LanguageCodes().end() ? SystemLanguage::Unknown : found->second;
}

SystemLanguage DeviceLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr) continue;
        std::string_view setting(value);
        // "de:en" is cut to "de"; without a colon the whole setting stays.
        setting = setting.substr(0, setting.find(':'));
        // The search ends here even when the table lacks the language: the result is then Unknown
        // and later variables are not read.
        if (NamesLanguage(setting)) return LanguageFromLocaleName(setting);
    }
    return SystemLanguage::Unknown;
}

}  // namespace platform
