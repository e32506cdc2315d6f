/*
 * Feeds each shipped language file to the process-wide LocaleManager and checks how remaining
 * times and item grade names read in that language. Init runs before the file's text is added and
 * once more after the test, because the manager is shared with whatever test runs next.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "data/vocabulary/item_type_helper.h"
#include "foundation/extensions/time_text.h"
#include "foundation/locale/locale_manager.h"

namespace {

struct ShippedLanguageCase {
    const char* file;
    const char* remaining;
    const char* epicStep;
    const char* epic;
    const char* legendTop;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// failures then name the file.
void PrintTo(const ShippedLanguageCase& c, std::ostream* out) { *out << c.file; }

class ShippedLanguage : public testing::TestWithParam<ShippedLanguageCase> {
protected:
    void SetUp() override {
        // A file that can't be opened reads as empty text, so a wrong path shows up only in the
        // expectations.
        std::ifstream file(std::string(QARVO_SOURCE_DIR) + "/content/Resources/Locale/" + GetParam().file);
        LocaleManager::Instance().Init(platform::SystemLanguage::English);
        LocaleManager::Instance().AddLocaleData(std::string(std::istreambuf_iterator<char>(file), {}));
    }
    void TearDown() override { LocaleManager::Instance().Init(platform::SystemLanguage::English); }
};

TEST_P(ShippedLanguage, RemainingTimesAndGradeNamesReadAsTheRulesWriteThem) {
    // Two days and nine seconds with a limit of 2: the zero hours and minutes are skipped without
    // using up the limit.
    EXPECT_EQ(Extensions::ToLocaleString(platform::TimeSpan(2, 0, 0, 9), 2), GetParam().remaining);
    EXPECT_EQ(ItemTypeHelper::GetLocale(Grade::Epic_2), GetParam().epicStep);
    EXPECT_EQ(ItemTypeHelper::GetLocale(Grade::Epic), GetParam().epic);
    EXPECT_EQ(ItemTypeHelper::GetLocale(Grade::Legend_5), GetParam().legendTop);
}

INSTANTIATE_TEST_SUITE_P(Files, ShippedLanguage,
                         testing::Values(ShippedLanguageCase{"English.txt", "2d 9s", "Epic +2", "Epic", "Legendary +5"},
                                         ShippedLanguageCase{"Korean.txt", "2일 9초", "에픽 +2", "에픽", "전설 +5"}));

}  // namespace
