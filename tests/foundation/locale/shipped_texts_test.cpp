/*
 * Checks the locale files in the source tree against the code that reads them. The language list
 * must match to the byte, and each language file, loaded into a fresh LocaleManager, must hold a
 * text that formats for each CodeLocale member.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "foundation/enum_info.h"
#include "foundation/locale/code_locale_manager.h"
#include "foundation/locale/locale_manager.h"
#include "platform/format/format.h"

namespace {

std::string ShippedFile(const std::string& name) {
    std::ifstream file(std::string(QARVO_SOURCE_DIR) + "/content/Resources/Locale/" + name);
    // A file that cannot be opened reads as an empty string, so the failure shows in the caller's
    // expectations.
    return std::string(std::istreambuf_iterator<char>(file), {});
}

TEST(ShippedTexts, SupportTheLanguagesWeShip) {
    EXPECT_EQ(ShippedFile("Supported.json"), "[\"English\", \"Korean\"]\n");
}

TEST(ShippedTexts, EveryLanguageHasEveryCodeText) {
    for (const char* language : {"English.txt", "Korean.txt"}) {
        LocaleManager locales;
        locales.Init(platform::SystemLanguage::English);
        locales.AddLocaleData(ShippedFile(language));
        for (CodeLocale member : EnumInfo<CodeLocale>::GetValues()) {
            const std::string& key = CodeLocaleManager::GetKey(member);
            std::optional<std::string> text;
            EXPECT_TRUE(locales.TryGet(key, text, {})) << language << " lacks " << key;
            // Texts are tried with two arguments, "a" and "b".
            EXPECT_TRUE(platform::TryFormat(locales.Get(key), "a", "b").has_value()) << language << " " << key;
        }
    }
}

}  // namespace
