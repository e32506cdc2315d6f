/*
 * Checks which nicknames are accepted for each language through NickNameRules::IsValid, a static
 * call that needs no scene or cache. A table covers length, letters and banned names, and a second
 * test pins down how the length is measured.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/shell/nickname/nick_name_rules.h"

namespace {

using platform::SystemLanguage;
using QARVO::Lobby::NickName::NickNameRules;

// The flag banned is handed to IsValid as an input; valid is the answer expected.
struct NameCase {
    const char* name;
    SystemLanguage language;
    bool banned;
    bool valid;
};

TEST(NickNameRules, AcceptsExactlyTheNamesOfTheRules) {
    // Two to ten characters pass: "a" is too short, "ab" and "abcdefghij" fit, and "abcdefghijk"
    // is one too many. Digits alone are refused, though "Kim_99!" may mix them with letters.
    // "goodname" fails just because its banned flag is set.
    const std::vector<NameCase> cases = {
        {"ab", SystemLanguage::English, false, true},
        {"a", SystemLanguage::English, false, false},
        {"abcdefghijk", SystemLanguage::English, false, false},
        {"abcdefghij", SystemLanguage::English, false, true},
        {"12345", SystemLanguage::English, false, false},
        {"ab cd", SystemLanguage::English, false, false},
        {"goodname", SystemLanguage::English, true, false},
        {"Kim_99!", SystemLanguage::English, false, true},
        {"한글이름", SystemLanguage::Korean, false, true},
        {"똠방각하", SystemLanguage::Korean, false, false},  // 똠 is no KS X 1001 syllable
        {"иван", SystemLanguage::Russian, false, true},
        {"ivan", SystemLanguage::Russian, false, false},
        {"Ёлка", SystemLanguage::Russian, false, true},
        {"さくら", SystemLanguage::Japanese, false, true},
        {"カタカナ", SystemLanguage::Japanese, false, true},
        {"Müller", SystemLanguage::German, false, true},
        {"Müller", SystemLanguage::English, false, false},
        {"Élodie", SystemLanguage::French, false, true},
        {"Peña", SystemLanguage::Spanish, false, true},
        {"สมชาย", SystemLanguage::Thai, false, true},
        {"ab\xff", SystemLanguage::English, false, false},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NickNameRules::IsValid(c.name, c.language, c.banned), c.valid);
    }
}

// Ten Hangul syllables take 30 bytes in UTF-8 but ten UTF-16 units, so a limit counted in bytes
// would refuse the first name.
TEST(NickNameRules, CountsTheLengthInUtf16Units) {
    EXPECT_TRUE(NickNameRules::IsValid("가나다라마바사아자차", SystemLanguage::Korean, false)) << "ten syllables, ten units";
    EXPECT_FALSE(NickNameRules::IsValid("가나다라마바사아자차카", SystemLanguage::Korean, false));
}

}  // namespace
