/*
 * Checks how locale names and environment variables turn into a SystemLanguage, and pins the
 * numbers behind some of its values. Name parsing is tested on its own first. The environment test
 * then sets four variables per case and asks DeviceLanguage, which must look at them afresh on
 * each call for the cases to pass in one process.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/locale/device_language.h"

namespace {

using platform::SystemLanguage;

struct NameCase {
    const char* locale;
    SystemLanguage language;
};

// For Chinese the suffix decides: CN or Hans gives simplified, TW or HK traditional, and a bare zh
// the general value.
TEST(DeviceLanguage, LocaleNames) {
    const std::vector<NameCase> cases{
        {"ko_KR.UTF-8", SystemLanguage::Korean},     {"en_GB", SystemLanguage::English},
        {"ja", SystemLanguage::Japanese},            {"pt-BR", SystemLanguage::Portuguese},
        {"zh", SystemLanguage::Chinese},             {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_Hans", SystemLanguage::ChineseSimplified}, {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh_HK.UTF-8", SystemLanguage::ChineseTraditional}, {"nb_NO", SystemLanguage::Norwegian},
        {"de_DE@euro", SystemLanguage::German},      {"xx_YY", SystemLanguage::Unknown},
    };
    for (const auto& name : cases) EXPECT_EQ(platform::LanguageFromLocaleName(name.locale), name.language) << name.locale;
}

struct SettingCase {
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    SystemLanguage expected;
};

TEST(DeviceLanguage, FirstSettingThatNamesALanguageWins) {
    // The columns stand in order of precedence. C in LC_ALL names no language, so the search goes
    // on and finds fr_FR; in ko:en the first entry counts.
    const std::vector<SettingCase> cases{
        {"ko:en", "ja_JP", "fr_FR", "de_DE", SystemLanguage::Korean},
        {nullptr, "ja_JP.UTF-8", "fr_FR", "de_DE", SystemLanguage::Japanese},
        {"", "C", "fr_FR", "de_DE", SystemLanguage::French},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", SystemLanguage::German},
        {nullptr, "POSIX", nullptr, "C.UTF-8", SystemLanguage::Unknown},
    };
    for (const auto& setting : cases) {
        // A null removes the variable, so no value from an earlier case or the machine itself can
        // decide the result.
        auto set = [](const char* name, const char* value) { value ? ::setenv(name, value, 1) : ::unsetenv(name); };
        set("LANGUAGE", setting.language);
        set("LC_ALL", setting.lcAll);
        set("LC_MESSAGES", setting.lcMessages);
        set("LANG", setting.lang);
        EXPECT_EQ(platform::DeviceLanguage(), setting.expected);
    }
}

// Inserting or reordering enumerators would shift these numbers and fail here.
TEST(SystemLanguage, StoredNumbersStayPut) {
    EXPECT_EQ(static_cast<int>(SystemLanguage::Chinese), 6);
    EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Japanese), 22);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Korean), 23);
    EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseSimplified), 40);
    EXPECT_EQ(static_cast<int>(SystemLanguage::ChineseTraditional), 41);
}

}  // namespace
