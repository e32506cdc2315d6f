/*
 * Reads date and time text from left to right through a view and a position that only successful
 * matches move forward. A failed read leaves the position where it was, so a caller can try
 * another form at the same place. Character tests cover ASCII only and do not depend on the
 * locale.
 */
#include "platform/datetime/time_text_reader.h"

namespace platform {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool TimeTextReader::Match(char c) {
    if (AtEnd() || text_[position_] != c) return false;
    ++position_;
    return true;
}

bool TimeTextReader::MatchIgnoringCase(std::string_view word) {
    // The subtraction cannot wrap because the position never passes the end of the text. An empty
    // word is refused, so a match always consumes something.
    if (word.empty() || text_.size() - position_ < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
        if (LowerAscii(text_[position_ + i]) != LowerAscii(word[i])) return false;
    }
    position_ += word.size();
    return true;
}

std::optional<size_t> TimeTextReader::MatchOneOf(std::span<const std::string_view> words) {
    std::optional<size_t> best;
    const size_t start = position_;
    for (size_t i = 0; i < words.size(); ++i) {
        // A match moves the position, so each candidate has to start again from the same place.
        position_ = start;
        // On equal lengths the earlier index stays. With "Mar" and "March" against "march 3", the
        // answer is index 1 and five characters are consumed.
        if (MatchIgnoringCase(words[i]) && (!best || words[i].size() > words[*best].size())) best = i;
    }
    position_ = best ? start + words[*best].size() : start;
    return best;
}

// Stops at maxDigits even when more digits follow: at most 2 digits from "123" gives 12 and leaves
// "3". Leading zeros count as digits, so "0042" has the value 42 and a count of 4.
std::optional<TimeTextReader::Digits> TimeTextReader::ReadDigits(int minDigits, int maxDigits) {
    Digits digits;
    size_t end = position_;
    while (end < text_.size() && digits.count < maxDigits && IsDigit(text_[end])) {
        digits.value = digits.value * 10 + (text_[end] - '0');
        ++digits.count;
        ++end;
    }
    if (digits.count < minDigits) return std::nullopt;
    position_ = end;
    return digits;
}

void TimeTextReader::SkipBlanks() {
    while (!AtEnd() && IsBlank(text_[position_])) ++position_;
}

// The result is a view into the caller's text, not a copy, and is empty when the text holds only
// blanks.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace platform
