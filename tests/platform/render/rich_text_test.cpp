/*
 * Checks how ParseRichText splits a text at its colour tags into runs, each with its own colour or
 * none. Anything that isn't a well-formed colour tag has to stay in the text as written.
 * PlainTextRuns is the counterpart that reads no tags.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/rich_text.h"

using namespace platform;

namespace {

// Equal to what #FF0000 and #0000FF parse to, so runs can be compared exactly.
const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

struct RichTextCase {
    const char* name;
    const char* text;
    std::vector<TextRun> runs;
};

// In the nested case the closing tag returns to the outer colour, so the last r is red again and
// not uncoloured. The alpha digits 80 are 128, hence 128 / 255.
const RichTextCase kRichTextCases[] = {
    {"PlainTextIsOneRun", "hello", {{"hello", std::nullopt}}},
    {"TagColoursItsPart", "a <color=#FF0000>b</color> c", {{"a ", std::nullopt}, {"b", kRed}, {" c", std::nullopt}}},
    {"TagsNest", "<color=#FF0000>r<color=#0000FF>b</color>r</color>", {{"r", kRed}, {"b", kBlue}, {"r", kRed}}},
    {"AlphaIsRead", "<color=#FF000080>x</color>", {{"x", Color{1, 0, 0, 128 / 255.0f}}}},
    {"OpenTagColoursTheRest", "<color=#FF0000>rest", {{"rest", kRed}}},
    {"StrayClosingTagIsText", "a</color>b", {{"a</color>b", std::nullopt}}},
    {"MalformedColourIsText", "<color=red>x</color>", {{"<color=red>x</color>", std::nullopt}}},
    {"OtherTagsAreText", "<b>bold</b>", {{"<b>bold</b>", std::nullopt}}},
    {"EmptyTextHasNoRuns", "", {}},
};

class ParseRichTextCases : public testing::TestWithParam<RichTextCase> {};

TEST_P(ParseRichTextCases, SplitsAtColourTags) { EXPECT_EQ(ParseRichText(GetParam().text), GetParam().runs); }

INSTANTIATE_TEST_SUITE_P(Cases, ParseRichTextCases, testing::ValuesIn(kRichTextCases),
                         [](const testing::TestParamInfo<RichTextCase>& info) { return std::string(info.param.name); });

TEST(PlainTextRuns, KeepTagsAsWritten) {
    EXPECT_EQ(PlainTextRuns("<color=#FF0000>x</color>"), (std::vector<TextRun>{{"<color=#FF0000>x</color>", std::nullopt}}));
}

}  // namespace
