/*
 * Checks that LocateTableTextFault finds where a JSON table text breaks off, giving the zero-based
 * row and, if it was already complete, that row's Id. Describe turns the result into text that can
 * follow an error message.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/table_reader/table_text_fault.h"

namespace {

TEST(TableTextFault, NamesTheRowWhereTheTextStopsBeingJsonAndItsId) {
    struct Case {
        const char* name;
        std::string text;
        std::optional<size_t> row;
        std::optional<std::string> id;
    };
    // An Id counts only if it was read in full at the top level of the broken row; a number is
    // given as text, so 8 becomes "8". A fault outside any row is still found, but has neither row
    // nor Id.
    const std::vector<Case> cases{
        {"cut inside the second row, after its Id", R"([{"Id": "a", "N": 1}, {"Id": "b", "N": )", 1, "b"},
        {"cut inside the second row, before its Id", R"([{"Id": "a"}, {"N": 2, "Id)", 1, std::nullopt},
        {"a number Id", R"([{"Id": 7}, {"Id": 8, "List": [1, 2)", 1, "8"},
        {"an Id deeper in the row is not the row's", R"([{"Inner": {"Id": "x"}, "N": )", 0, std::nullopt},
        {"cut before any row", "[", std::nullopt, std::nullopt},
        {"not an array at all", "{\"Id\": ", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const TableTextFault fault = LocateTableTextFault(c.text);
        EXPECT_TRUE(fault.Found) << c.name;
        EXPECT_EQ(fault.Row, c.row) << c.name;
        EXPECT_EQ(fault.Id, c.id) << c.name;
    }
    EXPECT_EQ(LocateTableTextFault(R"([{"Id": "a"}, {"Id": "b", )").Describe(), " at row 1 (Id b)");
    EXPECT_EQ(LocateTableTextFault("[").Describe(), "");
    EXPECT_FALSE(LocateTableTextFault(R"([{"Id": "a"}])").Found);
}

}  // namespace
