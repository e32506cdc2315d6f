/*
 * Checks where LayOutLines breaks text and where it places the segments. The measuring function is
 * passed in, so these tests use a fixed 10 pixels per character and need no font, and every
 * expected width can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/render/text_layout.h"
#include "platform/render/utf8.h"

using namespace platform;

namespace {

// Every character is 10 pixels wide.
float TenPerCharacter(std::string_view text) { return 10.0f * static_cast<float>(Utf8CharacterCount(text)); }

// Joins the segments of each line and drops their runs and positions, so that a case can state its
// lines as plain strings.
std::vector<std::string> LineTexts(const std::vector<TextLine>& lines) {
    std::vector<std::string> texts;
    for (const auto& line : lines) {
        std::string text;
        for (const auto& segment : line.segments) text += segment.text;
        texts.push_back(text);
    }
    return texts;
}

struct LayoutCase {
    const char* name;
    const char* text;
    std::optional<float> wrapWidth;
    std::vector<std::string> lines;
};

// At 75 the text "one two" takes 70 and fits, while adding " three" would take 130. A line may
// fill the width exactly: "abcd" takes all 40, and the space after it is not counted.
const LayoutCase kLayoutCases[] = {
    {"NoWrapKeepsOneLine", "one two three", std::nullopt, {"one two three"}},
    {"LineFeedsBreak", "one\ntwo", std::nullopt, {"one", "two"}},
    {"TrailingLineFeedOpensAnEmptyLine", "one\n", std::nullopt, {"one", ""}},
    {"WrapsAtSpaces", "one two three", 75, {"one two", "three"}},
    {"SpacesAtTheBreakTakeNoWidth", "abcd efgh", 40, {"abcd", "efgh"}},
    {"LongWordBreaksBetweenCharacters", "abcdefgh", 30, {"abc", "def", "gh"}},
    {"JapaneseBreaksAnywhere", "日本語の文", 30, {"日本語", "の文"}},
    {"KoreanBreaksAtSpaces", "한국어 문장", 40, {"한국어", "문장"}},
};

class LayOutLinesCases : public testing::TestWithParam<LayoutCase> {};

TEST_P(LayOutLinesCases, BreakAsExpected) {
    const std::vector<TextRun> runs{{GetParam().text, std::nullopt}};
    EXPECT_EQ(LineTexts(LayOutLines(runs, TenPerCharacter, GetParam().wrapWidth)), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, LayOutLinesCases, testing::ValuesIn(kLayoutCases),
                         [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST(LayOutLines, SegmentsKeepTheirRunsAndPositions) {
    const std::vector<TextRun> runs{{"ab ", std::nullopt}, {"cd", Color{1, 0, 0, 1}}, {"ef", std::nullopt}};
    const auto lines = LayOutLines(runs, TenPerCharacter, std::nullopt);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].segments.size(), 3u);
    EXPECT_EQ(lines[0].segments[1].text, "cd");
    EXPECT_EQ(lines[0].segments[1].run, 1u);
    // The first run has three characters with its space, so the second starts at 30; all seven
    // make a width of 70.
    EXPECT_FLOAT_EQ(lines[0].segments[1].x, 30);
    EXPECT_FLOAT_EQ(lines[0].width, 70);
}

TEST(LayOutLines, AWordAcrossRunsMovesAsOne) {
    // "aa bb" alone would fit in 50 exactly. The next run goes on without a space, though, so the
    // word is "bbbb" and the whole would take 70; the word moves down undivided, even though its
    // halves differ in colour.
    const std::vector<TextRun> runs{{"aa bb", std::nullopt}, {"bb", Color{1, 0, 0, 1}}};
    EXPECT_EQ(LineTexts(LayOutLines(runs, TenPerCharacter, 50)), (std::vector<std::string>{"aa", "bbbb"}));
}

}  // namespace
