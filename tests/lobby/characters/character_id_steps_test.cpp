/*
 * Checks the steps to the next and previous character id in a list, wrapping at both ends, with
 * one table that runs both functions on every row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lobby/characters/info/character_id_steps.h"

namespace {

using QARVO::Lobby::CharacterPanel::Info::NextCharacterId;
using QARVO::Lobby::CharacterPanel::Info::PrevCharacterId;

TEST(CharacterIdSteps, WalkTheDesignIdsWrappingAtBothEnds) {
    struct Case {
        const char* name;
        std::vector<std::string> ids;
        std::string current;
        std::string next;
        std::string prev;
    };
    // Numeric ids step by value, so 10 comes after 9, while text ids keep the order of the list:
    // from "chara_a" in b, a, c the next is c. An unknown text id gets the first id as next and
    // the last as previous. An empty list gives an empty id both ways.
    const std::vector<Case> cases = {
        {"middle", {"1", "2", "3"}, "2", "3", "1"},
        {"greatest wraps to the first", {"1", "2", "3"}, "3", "1", "2"},
        {"first wraps to the last", {"1", "2", "3"}, "1", "2", "3"},
        {"numbers, not text: 10 follows 9", {"2", "9", "10"}, "9", "10", "2"},
        {"gaps in the ids", {"1", "5", "7"}, "5", "7", "1"},
        {"ids that are no numbers follow the load order", {"chara_b", "chara_a", "chara_c"}, "chara_a", "chara_c", "chara_b"},
        {"an unknown text id starts at the ends", {"chara_b", "chara_a"}, "chara_x", "chara_b", "chara_a"},
        {"no ids", {}, "1", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NextCharacterId(c.ids, c.current), c.next);
        EXPECT_EQ(PrevCharacterId(c.ids, c.current), c.prev);
    }
}

}  // namespace
