#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/json/json_document.h"
#include "data/json/json_writer.h"

namespace {

struct RewardLine {
    std::optional<std::string> Id;
    int32_t Count = 5;
    uint8_t Page = 0;
    std::vector<int32_t> Days;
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

class JsonReadFailureTest : public ::testing::TestWithParam<BadText> {};

TEST_P(JsonReadFailureTest, ATextThatDoesNotFitSaysWhere) {
    try {
        ReadJsonDocument<std::vector<RewardLine>>(GetParam().text);
        ADD_FAILURE() << "should not read";
    } catch (const JsonReadError& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonReadFailureTest,
    ::testing::Values(BadText{R"([{"Page": 256}])", "[0].Page: 256 is out of range"},
                      BadText{R"([{"Page": -1}])", "[0].Page: -1 is out of range"},
                      BadText{R"([{}, {"Count": 1.5}])", "[1].Count: expected an integer, found a number"},
                      BadText{R"([{"Days": [1, "2"]}])", "[0].Days[1]: expected an integer, found a string"},
                      BadText{R"([{"Id": 4}])", "[0].Id: expected a string, found an integer"},
                      BadText{R"({"Id": "x"})", "expected a list, found an object"}));

TEST(JsonReadTest, TextThatIsNotJsonIsAReadError) {
    EXPECT_THROW(ReadJsonDocument<RewardLine>("{\"Id\": "), JsonReadError);
}

TEST(JsonReadTest, PlainWritingUsesTheSameMemberList) {
    RewardLine line;
    line.Id = "gold";
    line.Days = {1, 2};
    EXPECT_EQ(JsonWriter<RewardLine>::MakeJson(line), R"({"Id":"gold","Count":5,"Page":0,"Days":[1,2],"Extra":null})");
    const RewardLine* none = nullptr;
    EXPECT_EQ(JsonWriter<RewardLine>::MakeJson(none), "");
}

}  // namespace
