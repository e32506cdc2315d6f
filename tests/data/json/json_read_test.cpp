/*
 * Reads plain JSON, which carries no type names, into structs through their JsonMembers lists, and
 * writes it back with the same lists. The tables of texts pin down three things: what a missing,
 * unknown or null member does to a record, which values are refused, and the exact message of the
 * JsonReadError, which gives the path to the bad value. The default member values matter, since
 * the tests use them to tell an untouched member from an overwritten one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/json/json_document.h"
#include "data/json/json_writer.h"
#include "data/vocabulary/grade.h"

namespace {

struct RewardLine {
    std::optional<std::string> Id;
    // A default other than zero shows that a missing member is left alone and not reset.
    int32_t Count = 5;
    uint8_t Page = 0;
    std::vector<int32_t> Days;
    // Optional, unlike Days, so that an absent list can be told from an empty one.
    std::optional<std::vector<int32_t>> Extra;
    static constexpr auto JsonMembers() {
        return std::tuple{Member("Id", &RewardLine::Id), Member("Count", &RewardLine::Count), Member("Page", &RewardLine::Page),
                          Member("Days", &RewardLine::Days), Member("Extra", &RewardLine::Extra)};
    }
};

TEST(JsonReadTest, MembersMissingFromTheTextKeepTheirValuesAndUnknownOnesAreSkipped) {
    const auto line = ReadJsonDocument<RewardLine>(R"({"Id": "gold", "Unknown": {"x": 1}})");
    EXPECT_EQ(line.Id, "gold");
    EXPECT_EQ(line.Count, 5);
    EXPECT_FALSE(line.Extra.has_value()) << "an absent list stays absent";
}

struct BadText {
    const char* text;
    const char* message;
};

// Each case pairs a text with the complete message expected, so a change of wording in the reader
// has to be repeated here.
class JsonReadFailureTest : public ::testing::TestWithParam<BadText> {};

TEST_P(JsonReadFailureTest, ATextThatDoesNotFitSaysWhere) {
    try {
        ReadJsonDocument<std::vector<RewardLine>>(GetParam().text);
        // Reached only if the read succeeds, which would otherwise let the test pass without
        // checking any message.
        ADD_FAILURE() << "should not read";
    } catch (const JsonReadError& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

// A path joins list positions, counted from zero, with member names: in [{}, {"Count": 1.5}] the
// bad value sits in the second entry, giving "[1].Count". A uint8_t member takes 0 to 255, so 256
// and -1 both fail instead of wrapping around. When the outermost value has the wrong kind there
// is no path, and the message starts with the reason.
INSTANTIATE_TEST_SUITE_P(
    Texts, JsonReadFailureTest,
    ::testing::Values(BadText{R"([{"Page": 256}])", "[0].Page: 256 is out of range"},
                      BadText{R"([{"Page": -1}])", "[0].Page: -1 is out of range"},
                      BadText{R"([{}, {"Count": 1.5}])", "[1].Count: expected an integer, found a number"},
                      BadText{R"([{"Days": [1, "2"]}])", "[0].Days[1]: expected an integer, found a string"},
                      BadText{R"([{"Id": 4}])", "[0].Id: expected a string, found an integer"},
                      BadText{R"({"Id": "x"})", "expected a list, found an object"}));

struct StarLine {
    std::string One = "star";
    static constexpr auto JsonMembers() { return std::tuple{Member("One", &StarLine::One)}; }
};

// Name, Days and Stars start out non-empty, so a null that cleared them would show up in the
// checks.
struct StageLine {
    std::string Name = "stage";
    std::vector<int32_t> Days{7};
    StarLine Stars;
    std::optional<std::vector<int32_t>> Extra;
    int32_t Count = 5;
    bool Locked = false;
    Grade Tier = Grade::Rare;
    double Weight = 1.5;
    platform::DateTime Start;
    static constexpr auto JsonMembers() {
        return std::tuple{Member("Name", &StageLine::Name),     Member("Days", &StageLine::Days),
                          Member("Stars", &StageLine::Stars),   Member("Extra", &StageLine::Extra),
                          Member("Count", &StageLine::Count),   Member("Locked", &StageLine::Locked),
                          Member("Tier", &StageLine::Tier),     Member("Weight", &StageLine::Weight),
                          Member("Start", &StageLine::Start)};
    }
};

struct NullMemberCase {
    const char* text;
    const char* error;  // nullptr: the text reads as if the member were left out
};

class JsonNullMemberTest : public ::testing::TestWithParam<NullMemberCase> {};

TEST_P(JsonNullMemberTest, NullIsAbsentWhereTheMemberMayBeAbsentAndAnErrorElsewhere) {
    // All the members that may be absent are checked for each text, though a text names just one
    // of them: a null must not disturb its neighbours either.
    if (GetParam().error == nullptr) {
        const auto line = ReadJsonDocument<StageLine>(GetParam().text);
        EXPECT_EQ(line.Name, "stage");
        EXPECT_EQ(line.Days, std::vector<int32_t>{7});
        EXPECT_EQ(line.Stars.One, "star");
        EXPECT_FALSE(line.Extra.has_value());
        return;
    }
    try {
        ReadJsonDocument<StageLine>(GetParam().text);
        ADD_FAILURE() << "should not read";
    } catch (const JsonReadError& error) {
        EXPECT_STREQ(error.what(), GetParam().error);
    }
}

// Null is accepted for texts, lists, nested records and optional members, and refused for numbers,
// booleans, enumerations and date-times. The rule applies at each level separately: "Days": null
// leaves {7} in place, but a null inside the list stands for an integer and fails at Days[0]. A
// null document fails too, although a null nested record is accepted.
INSTANTIATE_TEST_SUITE_P(
    Members, JsonNullMemberTest,
    ::testing::Values(NullMemberCase{R"({"Name": null})", nullptr}, NullMemberCase{R"({"Days": null})", nullptr},
                      NullMemberCase{R"({"Stars": null})", nullptr}, NullMemberCase{R"({"Stars": {"One": null}})", nullptr},
                      NullMemberCase{R"({"Extra": null})", nullptr},
                      NullMemberCase{R"({"Count": null})", "Count: expected an integer, found null"},
                      NullMemberCase{R"({"Locked": null})", "Locked: expected true or false, found null"},
                      NullMemberCase{R"({"Tier": null})", "Tier: expected a member name or a number, found null"},
                      NullMemberCase{R"({"Weight": null})", "Weight: expected a number, found null"},
                      NullMemberCase{R"({"Start": null})", "Start: expected a date-time text, found null"},
                      NullMemberCase{R"({"Days": [null]})", "Days[0]: expected an integer, found null"},
                      NullMemberCase{R"(null)", "expected an object, found null"}));

TEST(JsonReadTest, TextThatIsNotJsonIsAReadError) {
    // The text breaks off after the colon; the parser's failure has to surface as the same
    // exception type as a value that does not fit.
    EXPECT_THROW(ReadJsonDocument<RewardLine>("{\"Id\": "), JsonReadError);
}

TEST(JsonReadTest, PlainWritingUsesTheSameMemberList) {
    RewardLine line;
    line.Id = "gold";
    line.Days = {1, 2};
    // No "$type" is written here. The absent Extra is written as null and not left out, and the
    // uint8_t Page appears as a number.
    EXPECT_EQ(JsonWriter<RewardLine>::MakeJson(line), R"({"Id":"gold","Count":5,"Page":0,"Days":[1,2],"Extra":null})");
    const RewardLine* none = nullptr;
    // A null record gives the empty text, not the word null.
    EXPECT_EQ(JsonWriter<RewardLine>::MakeJson(none), "");
}

}  // namespace
