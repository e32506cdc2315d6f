/*
 * Turns marked-up text into runs of one colour in a single scan from left to right. ParseRichText
 * stops at each '<', asks OpeningTag whether a valid tag starts there, and keeps the open colours
 * on a stack whose top colours the text around it. Append takes the literal text between tags and
 * joins it to the last run where the colour is the same.
 */
#include "platform/render/rich_text.h"

namespace platform {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

// No run is empty and no two neighbours share a colour: "a<color=#FF0000></color>b" gives the
// single run "ab", as the empty stretch is dropped and "b" is back to no colour.
void Append(std::vector<TextRun>& runs, std::string_view text, const std::optional<Color>& color) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().color == color) {
        runs.back().text += text;
        return;
    }
    runs.push_back({std::string(text), color});
}

// The colour of an opening tag at the start of `text` and the tag's length.
std::optional<std::pair<Color, size_t>> OpeningTag(std::string_view text) {
    if (!text.starts_with(kOpen)) return std::nullopt;
    const size_t end = text.find('>');
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view value = text.substr(kOpen.size(), end - kOpen.size());
    if (!value.starts_with('#')) return std::nullopt;
    const auto color = Color::FromHex(value);
    if (!color) return std::nullopt;
    return std::make_pair(*color, end + 1);
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
    std::vector<TextRun> runs;
    std::vector<Color> open;
    const auto current = [&]() -> std::optional<Color> {
        if (open.empty()) return std::nullopt;
        return open.back();
    };
    size_t literalStart = 0;
    size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        const std::string_view rest = text.substr(at);
        size_t tagLength = 0;
        std::optional<Color> opened;
        if (const auto tag = OpeningTag(rest)) {
            opened = tag->first;
            tagLength = tag->second;
        } else if (rest.starts_with(kClose) && !open.empty()) {
            tagLength = kClose.size();
        } else {
            // Steps over the '<' alone and leaves literalStart where it is, so the rejected text
            // stays in the current stretch and a real tag further inside it is still found.
            ++at;
            continue;
        }
        // Runs before the stack changes, because the text in front of a tag still has the colour
        // in force before it.
        Append(runs, text.substr(literalStart, at - literalStart), current());
        if (opened) {
            open.push_back(*opened);
        } else {
            open.pop_back();
        }
        at += tagLength;
        literalStart = at;
    }
    Append(runs, text.substr(literalStart), current());
    return runs;
}

std::vector<TextRun> PlainTextRuns(std::string_view text) {
    if (text.empty()) return {};
    return {TextRun{std::string(text), std::nullopt}};
}

}  // namespace platform
