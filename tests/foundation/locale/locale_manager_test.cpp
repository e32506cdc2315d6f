/*
 * Checks the locale manager from lookup and formatting to the choice and change of language, along
 * with the texts that code refers to by enum. The fixture clears the shared manager, the stored
 * preferences and the language variables, so that a test starts with no language chosen. English()
 * then initialises the manager and loads the English resource file, in that order. The expected
 * texts come from the test content installed for the whole program.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/locale/code_locale_manager.h"
#include "foundation/locale/language_choice.h"
#include "foundation/locale/language_extension.h"
#include "foundation/locale/locale_manager.h"
#include "foundation/prefs/player_prefs_key.h"
#include "foundation/prefs/player_prefs_manager.h"

namespace {

using platform::SystemLanguage;

class LocaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        LocaleManager::Instance().Release();
        // Startup reads a stored language first and the environment second, so both have to be
        // cleared, or an earlier test or the machine's own settings would decide the result.
        PlayerPrefsManager::DeleteAll();
        ::unsetenv("LANGUAGE");
        ::unsetenv("LC_ALL");
        ::unsetenv("LC_MESSAGES");
        ::setenv("LANG", "C", 1);
    }
    LocaleManager& English() {
        auto& locales = LocaleManager::Instance();
        // LoadFile is given a folder and no language, so the language has to be set before it.
        locales.Init(LanguageChoice::kSupportedLanguages, SystemLanguage::English);
        locales.LoadFile(LanguageChoice::kLocaleRoot, LocaleManager::Type::Runtix_Resource);
        return locales;
    }
};

TEST_F(LocaleTest, BeforeAnyInitEveryKeyShowsItself) {
    std::optional<std::string> value;
    EXPECT_EQ(LocaleManager::Instance().Get("Title"), "Title");
    EXPECT_FALSE(LocaleManager::Instance().TryGet("Title", value, {}));
    // Before initialisation a failed lookup leaves an empty text here; with a table loaded, a
    // missing key resets the value to nullopt instead.
    EXPECT_EQ(value, std::string());
    EXPECT_EQ(LocaleManager::Instance().SupportedLanguages().size(), 1u);
}

TEST_F(LocaleTest, LooksTextsUp) {
    auto& locales = English();
    EXPECT_EQ(locales.Get("Title"), "Welcome");
    EXPECT_EQ(locales.Get("Missing.Key"), "Missing.Key");
    EXPECT_EQ(locales.Get(""), "");
    std::optional<std::string> value;
    EXPECT_TRUE(locales.TryGet("Greeting", value, std::vector<LocaleArg>{"Ana"}));
    EXPECT_EQ(value, "Hello Ana");
    EXPECT_FALSE(locales.TryGet("Missing.Key", value, {}));
    EXPECT_EQ(value, std::nullopt);
    EXPECT_EQ(Locale("Title").GetValue(), "Welcome");
    EXPECT_EQ(LocaleWithArgs("Greeting", {1234}).GetValue(), "Hello 1234");
}

struct FormatCase {
    const char* key;
    std::vector<LocaleArg> args;
    const char* shown;
};

TEST_F(LocaleTest, FormattingFailuresShowTheTextUnformatted) {
    auto& locales = English();
    // With too few arguments the whole text is shown unformatted, placeholders included. An empty
    // LocaleArg counts as an argument and fills its place with nothing. A nested LocaleWithArgs is
    // looked up by its key but its own arguments are not applied, hence "Hello Hello {0}".
    const std::vector<FormatCase> cases{
        {"Pair", {"salt", "pepper"}, "salt and pepper"},
        {"Pair", {"salt"}, "{0} and {1}"},
        {"Greeting", {}, "Hello {0}"},
        {"Greeting", {LocaleArg()}, "Hello "},
        {"Greeting", {Locale("Title")}, "Hello Welcome"},
        {"Greeting", {LocaleWithArgs("Greeting", {"x"})}, "Hello Hello {0}"},
    };
    for (const auto& formatCase : cases) {
        EXPECT_EQ(locales.Get(formatCase.key, formatCase.args), formatCase.shown) << formatCase.shown;
    }
    // The unclosed brace makes the format invalid, so even the valid {0:N0} before it is left as
    // written.
    EXPECT_EQ(locales.FormatParams("{0:N0} {", std::vector<LocaleArg>{1}), "{0:N0} {");
}

TEST_F(LocaleTest, TextArgumentsAreLookedUpAsKeysButPlayerWrittenTextNever) {
    auto& locales = English();
    // A plain text argument that matches a key is replaced by that key's text; one that matches
    // none is shown as it is. PlayerText turns the lookup off: without it, a player who chose the
    // name "Title" would be shown as "Welcome".
    const std::vector<FormatCase> cases{
        {"Greeting", {std::string("Title")}, "Hello Welcome"},
        {"Greeting", {"Missing.Key"}, "Hello Missing.Key"},
        {"Greeting", {""}, "Hello "},
        {"Greeting", {PlayerText("Title")}, "Hello Title"},
        {"Pair", {PlayerText("Title"), "Title"}, "Title and Welcome"},
    };
    for (const auto& formatCase : cases) {
        EXPECT_EQ(locales.Get(formatCase.key, formatCase.args), formatCase.shown) << formatCase.shown;
    }
    EXPECT_EQ(LocaleWithArgs("Greeting", {PlayerText("Title")}).GetValue(), "Hello Title");
    // Uses a key that does exist in the table, so a lookup would visibly change the name.
    EXPECT_EQ(CodeLocaleManager::GetValue(CodeLocale::Service_UI_ChangeNickName, std::vector<LocaleArg>{PlayerText("Code.UI_MessageBox_OK")}),
              "Your name is now Code.UI_MessageBox_OK.");
}

struct ChoiceCase {
    const char* name;
    // Empty means that no language was saved, so the device language in LANG decides.
    std::optional<SystemLanguage> stored;
    const char* lang;
    SystemLanguage chosen;
    const char* title;
};

TEST_F(LocaleTest, ChoosesTheLanguageAtStartup) {
    // A stored language wins over the device's. Plain Chinese, whether stored or from the device,
    // is turned into simplified Chinese, and an unsupported or absent language falls back to
    // English.
    const std::vector<ChoiceCase> cases{
        {"stored", SystemLanguage::Korean, "ja_JP.UTF-8", SystemLanguage::Korean, "환영합니다"},
        {"device", std::nullopt, "ja_JP.UTF-8", SystemLanguage::Japanese, "ようこそ"},
        {"Chinese to simplified", std::nullopt, "zh", SystemLanguage::ChineseSimplified, "欢迎"},
        {"stored Chinese", SystemLanguage::Chinese, "en_US", SystemLanguage::ChineseSimplified, "欢迎"},
        {"unsupported", std::nullopt, "fr_FR.UTF-8", SystemLanguage::English, "Welcome"},
        {"no language", std::nullopt, "C", SystemLanguage::English, "Welcome"},
    };
    for (const auto& choice : cases) {
        // Startup saves the language it chose, as the last check of the loop shows. Without this
        // the previous row's choice would count as stored and win over LANG.
        PlayerPrefsManager::DeleteAll();
        if (choice.stored) PlayerPrefsManager::Set(PlayerPrefsKey::Editor::Language, *choice.stored);
        ::setenv("LANG", choice.lang, 1);
        EXPECT_EQ(LanguageChoice::ApplyAtStartup(), choice.chosen) << choice.name;
        EXPECT_EQ(LocaleManager::Instance().Get("Title"), choice.title) << choice.name;
        EXPECT_EQ(PlayerPrefsManager::Get(PlayerPrefsKey::Editor::Language, SystemLanguage::Unknown), choice.chosen) << choice.name;
    }
}

TEST_F(LocaleTest, AChangeReplacesTheTextsAndNotifiesInSubscriptionOrder) {
    auto& locales = English();
    std::vector<std::string> calls;
    // Declared before the first callback, which captures it by reference; the real id is filled in
    // when the second subscription is made, before any notification runs.
    LocaleManager::SubscriptionId second = 0;
    locales.SubscribeLanguageChanged([&](SystemLanguage language) {
        calls.push_back("first:" + platform::EnumToString(language));
        // Changes the subscriptions while the notification is running. The expected calls show
        // that the round keeps the subscribers it began with: "second" is still called and "late"
        // is not.
        locales.UnsubscribeLanguageChanged(second);
        locales.SubscribeLanguageChanged([&](SystemLanguage) { calls.push_back("late"); });
    });
    second = locales.SubscribeLanguageChanged([&](SystemLanguage) { calls.push_back("second"); });
    EXPECT_EQ(LanguageChoice::Change(SystemLanguage::Korean), SystemLanguage::Korean);
    // The Korean texts have no Greeting. Seeing the key here proves that the table was replaced,
    // not merged with the old one.
    EXPECT_EQ(locales.Get("Greeting"), "Greeting") << "the English texts are gone";
    EXPECT_EQ(calls, (std::vector<std::string>{"first:Korean", "second"}));
}

TEST_F(LocaleTest, OnlyResourceFilesLoadAndTheyAddToTheTable) {
    auto& locales = LocaleManager::Instance();
    locales.Init(LanguageChoice::kSupportedLanguages, SystemLanguage::English);
    // Neither of these two types loads anything, so the title below still reads as its key.
    locales.LoadFile("Locale", LocaleManager::Type::Runtix_Bundle);
    locales.LoadFile("Locale", LocaleManager::Type::Undefined);
    EXPECT_EQ(locales.Get("Title"), "Title");
    locales.LoadFile("Locale", LocaleManager::Type::Runtix_Resource);
    EXPECT_EQ(locales.Get("Title"), "Welcome");
    EXPECT_EQ(LocaleManager::CombinePath("Locale", "English"), "Locale/English");
    // A root that ends in a colon is joined without a slash.
    EXPECT_EQ(LocaleManager::CombinePath("Bundle:", "English"), "Bundle:English");
}

TEST_F(LocaleTest, CodeTextsResolveThroughTheirKeys) {
    English();
    EXPECT_EQ(CodeLocaleManager::GetKey(CodeLocale::UI_MessageBox_OK), "Code.UI_MessageBox_OK");
    EXPECT_EQ(CodeLocaleManager::GetKey(CodeLocale::Extensions_TimeSpan_Day), "Code.Extensions_TimeSpan_Day");
    // Undefined is not the first value, so a zero-initialised CodeLocale is not Undefined.
    EXPECT_EQ(static_cast<int>(CodeLocale::Undefined), 4);
    EXPECT_EQ(CodeLocaleManager::Keys().size(), 321u);
    EXPECT_EQ(CodeLocaleManager::GetValue(CodeLocale::UI_MessageBox_OK), "Okay");
    // The enum value has a key, but the English content has no text for it, so the key itself is
    // shown.
    EXPECT_EQ(CodeLocaleManager::GetValue(CodeLocale::UI_MessageBox_Cancel), "Code.UI_MessageBox_Cancel");
    // A number outside the enum has no key to fall back on, so this throws instead of returning a
    // text.
    EXPECT_THROW(CodeLocaleManager::GetKey(static_cast<CodeLocale>(9999)), std::out_of_range);
}

TEST(LanguageExtension, GivesEachLanguageItsOwnName) {
    EXPECT_EQ(LanguageExtension::GetName(SystemLanguage::Korean), "한국어");
    EXPECT_EQ(LanguageExtension::GetName(SystemLanguage::German), "Deutsche");
    EXPECT_EQ(LanguageExtension::GetName(SystemLanguage::Afrikaans), "Afrikaans");
}

}  // namespace
