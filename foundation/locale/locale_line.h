#pragma once

#include <optional>
#include <string>
#include <string_view>

struct LocaleLine {
    std::string key;
    std::string text;
};

// One line of a language file: trimmed of white space, then a key of letters, digits, '-', '_' and
// '.' up to the first comma, and a text of at least one character after it. One leading and one
// trailing double quote are dropped (each on its own), doubled quotes become one, and the two
// characters '\' 'n' become a line break. None for a line of any other shape (comments, blank lines).
std::optional<LocaleLine> ParseLocaleLine(std::string_view line);
