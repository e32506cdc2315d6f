#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace platform {

// A forward reader over date and time text: digit runs, single characters and words.
// Lifetime: it views the text it was given, which must outlive it.
class TimeTextReader {
public:
    explicit TimeTextReader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return position_ >= text_.size(); }
    size_t Position() const { return position_; }
    // The next character, or '\0' at the end.
    char Peek() const { return AtEnd() ? '\0' : text_[position_]; }
    // Consumes `c` when it is next.
    bool Match(char c);
    // Consumes `word` when it is next, letters compared without case.
    bool MatchIgnoringCase(std::string_view word);
    // Consumes the one of `words` that is next (without case) and answers its index; when several
    // are, the longest wins, so a word is never cut short by a shorter one it starts with.
    std::optional<size_t> MatchOneOf(std::span<const std::string_view> words);
    // Consumes between minDigits and maxDigits ASCII digits (as many as there are) and answers
    // their value and count; nothing is consumed when fewer than minDigits are there.
    // maxDigits is at most 18, so the value always fits.
    struct Digits {
        int64_t value = 0;
        int count = 0;
    };
    std::optional<Digits> ReadDigits(int minDigits, int maxDigits);
    void SkipBlanks();

private:
    std::string_view text_;
    size_t position_ = 0;
};

// Text with blanks (spaces, tabs, line breaks) removed from both ends.
std::string_view TrimBlanks(std::string_view text);

}  // namespace platform
