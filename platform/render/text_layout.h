#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/rich_text.h"

namespace platform {

// A piece of one line drawn in one run's colour, starting `x` pixels from the line's left end.
struct LineSegment {
    std::string text;
    size_t run = 0;
    float x = 0;
    float width = 0;
};

struct TextLine {
    std::vector<LineSegment> segments;
    float width = 0;
};

// The measure of a text in pixels when drawn on one line.
using MeasureText = std::function<float(std::string_view)>;

// Breaks the runs into lines: at every line feed, and, with a wrap width, wherever the next word would
// pass that width. Words break at spaces; Chinese and Japanese characters may break anywhere; a word
// longer than the width breaks between its characters. Spaces at the end of a line take no width.
std::vector<TextLine> LayOutLines(std::span<const TextRun> runs, const MeasureText& measure,
                                  std::optional<float> wrapWidth);

}  // namespace platform
