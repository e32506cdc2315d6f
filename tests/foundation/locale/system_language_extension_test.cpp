/*
 * Pins the tables that link device languages, country codes, server partitions and ISO codes.
 * Several languages can share one country code, and several codes one partition, so the way back
 * does not always give the language one started from.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/locale/system_language_extension.h"

namespace {

using platform::SystemLanguage;

struct CodeCase {
    std::string code;
    std::string partition;
};

class CountryServerOfCode : public ::testing::TestWithParam<CodeCase> {};

TEST_P(CountryServerOfCode, MapsTheStoredCodeThroughItsFirstLanguage) {
    EXPECT_EQ(SystemLanguageExtension::GetCountryServer(GetParam().code), GetParam().partition);
}

// ES and DK both fold into EU. An unlisted code, an empty one and lower-case "kr" end at US, so
// the lookup is case-sensitive.
INSTANTIATE_TEST_SUITE_P(Codes, CountryServerOfCode,
                         ::testing::Values(CodeCase{"EG", "EG"}, CodeCase{"ES", "EU"}, CodeCase{"CN", "CN"},
                                           CodeCase{"KR", "KR"}, CodeCase{"JP", "JP"}, CodeCase{"DK", "EU"},
                                           CodeCase{"US", "US"}, CodeCase{"XX", "US"}, CodeCase{"", "US"},
                                           CodeCase{"kr", "US"}));

// Spanish gives "EG", whose partition is "EG", and "EG" read back gives Arabic. The code "ES"
// belongs to Basque and leads to EU.
TEST(SystemLanguageExtension, SpanishAndCatalanDevicesShareTheArabicPartition) {
    EXPECT_EQ(SystemLanguageExtension::GetCountry(SystemLanguage::Spanish), "EG");
    EXPECT_EQ(SystemLanguageExtension::GetCountry(SystemLanguage::Catalan), "EG");
    EXPECT_EQ(SystemLanguageExtension::GetSystemLanguage("EG"), SystemLanguage::Arabic);
    EXPECT_EQ(SystemLanguageExtension::GetCountryServer(SystemLanguageExtension::GetCountry(SystemLanguage::Spanish)), "EG");
    EXPECT_EQ(SystemLanguageExtension::GetCountry(SystemLanguage::Basque), "ES");
    EXPECT_EQ(SystemLanguageExtension::GetCountryServer(SystemLanguage::Basque), "EU");
}

// ChineseSimplified falls back to "en", while "CN" reads back as the separate value Chinese.
TEST(SystemLanguageExtension, LanguagesBeyondTheTableCountAsEnglish) {
    EXPECT_EQ(SystemLanguageExtension::GetCountry(SystemLanguage::Unknown), "US");
    EXPECT_EQ(SystemLanguageExtension::GetCountryServer(SystemLanguage::Unknown), "US");
    EXPECT_EQ(SystemLanguageExtension::GetISOCode(SystemLanguage::ChineseSimplified), "en");
    EXPECT_EQ(SystemLanguageExtension::GetISOCode(SystemLanguage::Vietnamese), "vi");
    EXPECT_EQ(SystemLanguageExtension::GetSystemLanguage("CN"), SystemLanguage::Chinese);
}

}  // namespace
