/*
 * Checks how one line of a locale file is split into key and text, and how the locale manager
 * merges many such lines. The first test runs a table through the parser alone; the second feeds
 * whole file contents to a manager of its own.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/locale/locale_line.h"
#include "foundation/locale/locale_manager.h"

namespace {

struct LineCase {
    const char* line;
    // Empty when the line must be refused.
    std::optional<std::pair<std::string, std::string>> entry;
};

TEST(LocaleLine, TableOfShapes) {
    using Entry = std::pair<std::string, std::string>;
    // Just the first comma separates, so later ones stay in the text. One quote is taken off
    // either end even without its partner, and a doubled quote inside becomes one. In the Lines
    // row the input holds a backslash and an n, which turn into a real line break.
    const std::vector<LineCase> cases{
        {"Title,Hello", Entry{"Title", "Hello"}},
        {"Title,Hello,World", Entry{"Title", "Hello,World"}},
        {"  Title,Hello  \r", Entry{"Title", "Hello"}},
        {"Data.Key-1_x,v", Entry{"Data.Key-1_x", "v"}},
        {"Quote,\"Say \"\"hi\"\"\"", Entry{"Quote", "Say \"hi\""}},
        {"Open,\"only the first", Entry{"Open", "only the first"}},
        {"Close,only the last\"", Entry{"Close", "only the last"}},
        {"Lone,\"", Entry{"Lone", ""}},
        {"Lines,one\\ntwo", Entry{"Lines", "one\ntwo"}},
        {"Title,", std::nullopt},
        {",text", std::nullopt},
        {"Bad Key,text", std::nullopt},
        {"Bad/Key,text", std::nullopt},
        {"# comment", std::nullopt},
        {"", std::nullopt},
        {"NoComma", std::nullopt},
    };
    for (const auto& lineCase : cases) {
        auto parsed = ParseLocaleLine(lineCase.line);
        ASSERT_EQ(parsed.has_value(), lineCase.entry.has_value()) << lineCase.line;
        if (parsed) {
            EXPECT_EQ(parsed->key, lineCase.entry->first) << lineCase.line;
            EXPECT_EQ(parsed->text, lineCase.entry->second) << lineCase.line;
        }
    }
}

TEST(LocaleLine, LaterDuplicatesWinAndKeysKeepTheirFirstPlace) {
    LocaleManager locales;
    locales.Init(platform::SystemLanguage::English);
    // Mixes the three line endings \r\n, \n and \r; a blank line and a line without a comma add
    // nothing.
    locales.AddLocaleData("A,first\r\nB,b\nA,second\n\nskipped line\rC,c");
    EXPECT_EQ(locales.Get("A"), "second");
    EXPECT_EQ(locales.Keys(), (std::vector<std::string>{"A", "B", "C"}));
    locales.AddLocaleData("B,from a later file");
    EXPECT_EQ(locales.Get("B"), "from a later file");
}

}  // namespace
