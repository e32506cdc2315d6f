#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/color.h"

namespace platform {

// A stretch of text drawn in one colour; none means the text's own colour.
struct TextRun {
    std::string text;
    std::optional<Color> color;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits text at its colour tags, <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>, which nest.
// Anything else in angle brackets, a malformed colour tag and a closing tag with nothing open stay
// as literal text; a tag left open colours the rest of the text.
std::vector<TextRun> ParseRichText(std::string_view text);

// The whole text as one run, tags included: for what players write, which is never read as markup.
std::vector<TextRun> PlainTextRuns(std::string_view text);

}  // namespace platform
