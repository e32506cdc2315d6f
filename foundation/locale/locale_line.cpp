/*
 * Turns one line of a language file into a key and a text, or rejects it. The line is trimmed and
 * split at its first comma, the key is checked, and then the text is unquoted and unescaped.
 */
#include "foundation/locale/locale_line.h"

#include <algorithm>
#include <cctype>

namespace {

bool IsKeyCharacter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
}

bool IsSpace(unsigned char c) { return std::isspace(c) != 0; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && IsSpace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Searching resumes after the inserted text, so four quotes become two, not one. An empty from
// must not be passed.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

std::optional<LocaleLine> ParseLocaleLine(std::string_view line) {
    line = Trim(line);
    const size_t comma = line.find(',');
    // Trimming came first, so a key followed by a comma and blanks is rejected as well.
    if (comma == 0 || comma == std::string_view::npos || comma + 1 == line.size()) return std::nullopt;
    const std::string_view key = line.substr(0, comma);
    if (!std::all_of(key.begin(), key.end(), [](char c) { return IsKeyCharacter(static_cast<unsigned char>(c)); })) {
        return std::nullopt;
    }
    std::string text(line.substr(comma + 1));
    if (!text.empty() && text.front() == '"') text.erase(0, 1);
    // Tests for empty again because a text of one lone quote was used up by the line before.
    if (!text.empty() && text.back() == '"') text.pop_back();
    ReplaceAll(text, "\"\"", "\"");
    ReplaceAll(text, "\\n", "\n");
    return LocaleLine{std::string(key), std::move(text)};
}
