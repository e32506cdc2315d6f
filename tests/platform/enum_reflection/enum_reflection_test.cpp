#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/core/enum_reflection.h"

namespace reflection_test {

QARVO_ENUM(LoadStep, int32_t, Undefined = 0, Start = 0, Bundle = 5, Data = 40, Finish = 100)
QARVO_ENUM(Direction, int32_t, Back = -1, Stay, Forward)
QARVO_ENUM(Marks, int32_t, None = 0, Gold = 4, Jewel = 8)
QARVO_ENUM_FLAGS(Marks)

}  // namespace reflection_test

namespace {

using namespace reflection_test;

TEST(EnumReflection, ListsEveryMemberInDeclarationOrder) {
    auto members = platform::EnumMembers<LoadStep>();

    ASSERT_EQ(members.size(), 5u);
    EXPECT_EQ(members[1].name, "Start");
    EXPECT_EQ(members[1].value, LoadStep::Start);
    EXPECT_EQ(members[4].name, "Finish");
    EXPECT_EQ(static_cast<int32_t>(platform::EnumMembers<Direction>()[1].value), 0);
}

struct NameCase {
    LoadStep value;
    std::string text;
};

class EnumText : public ::testing::TestWithParam<NameCase> {};

TEST_P(EnumText, NamesTheFirstMemberWithTheValueOrGivesTheNumber) {
    EXPECT_EQ(platform::EnumToString(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Values, EnumText,
                         ::testing::Values(NameCase{LoadStep::Start, "Undefined"}, NameCase{LoadStep::Data, "Data"},
                                           NameCase{static_cast<LoadStep>(7), "7"}));

TEST(EnumReflection, ParsesExactNamesOnly) {
    EXPECT_EQ(platform::EnumParse<LoadStep>("Bundle"), LoadStep::Bundle);
    EXPECT_EQ(platform::EnumParse<LoadStep>("bundle"), std::nullopt);
    EXPECT_EQ(platform::EnumParse<LoadStep>(""), std::nullopt);
}

struct NextCase {
    const char* description;
    int32_t from;
    int32_t next;
};

class EnumStep : public ::testing::TestWithParam<NextCase> {};

TEST_P(EnumStep, StepsToTheNextMemberAndWraps) {
    if (std::string(GetParam().description).starts_with("direction")) {
        EXPECT_EQ(static_cast<int32_t>(platform::EnumNext(static_cast<Direction>(GetParam().from))), GetParam().next);
    } else {
        EXPECT_EQ(static_cast<int32_t>(platform::EnumNext(static_cast<LoadStep>(GetParam().from))), GetParam().next);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, EnumStep,
                         ::testing::Values(NextCase{"shared_value_steps_to_its_twin", 0, 0},
                                           NextCase{"middle", 5, 40},
                                           NextCase{"last_wraps_to_first", 100, 0},
                                           NextCase{"not_a_member_gives_the_first", 7, 0},
                                           NextCase{"direction_negative_sorts_last_as_unsigned", 1, -1},
                                           NextCase{"direction_negative_wraps_to_the_first", -1, 0}),
                         [](const auto& info) { return std::string(info.param.description); });

TEST(EnumReflection, FlagMembersCombine) {
    Marks both = Marks::Gold | Marks::Jewel;
    both &= ~Marks::Gold;

    EXPECT_EQ(both, Marks::Jewel);
    EXPECT_TRUE(HasFlag(Marks::Gold | Marks::Jewel, Marks::Gold));
}

}  // namespace
