/*
 * Breaks styled runs into lines in two passes. The first cuts the text into words, each a body
 * with the spaces after it, remembering which run every piece came from; the second packs those
 * words into lines. Words may cross run boundaries, so a colour change inside a word does not by
 * itself allow a break there. Ending a line trims its trailing spaces and fixes the position of
 * each segment.
 */
#include "platform/render/text_layout.h"

#include <algorithm>

#include "platform/render/utf8.h"

namespace platform {
namespace {

struct Fragment {
    size_t run;
    std::string text;
};

// What the line breaker moves as one: letters with no break between them, then the spaces after.
struct Word {
    std::vector<Fragment> body;
    std::vector<Fragment> spaces;
    bool lineFeedAfter = false;

    bool IsEmpty() const { return body.empty() && spaces.empty(); }
};

// Kana, CJK ideographs and full-width forms: text written without spaces, breakable between any two.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

// Joins onto the last fragment when the run is the same, so neighbouring words of one run become
// one segment.
void AddTo(std::vector<Fragment>& fragments, size_t run, std::string_view text) {
    if (!fragments.empty() && fragments.back().run == run) {
        fragments.back().text += text;
    } else {
        fragments.push_back({run, std::string(text)});
    }
}

std::vector<Word> SplitWords(std::span<const TextRun> runs) {
    // Starts with one open word so that back() is valid; the last word may stay empty.
    std::vector<Word> words(1);
    const auto finish = [&] { words.emplace_back(); };
    for (size_t run = 0; run < runs.size(); ++run) {
        const std::string_view text = runs[run].text;
        for (size_t at = 0; at < text.size();) {
            const size_t length = std::min(Utf8SequenceLength(static_cast<unsigned char>(text[at])), text.size() - at);
            const char32_t c = Utf8Decode(text, at, length);
            const std::string_view character = text.substr(at, length);
            at += length;
            if (c == '\n') {
                words.back().lineFeedAfter = true;
                finish();
            } else if (c == ' ' || c == '\t') {
                AddTo(words.back().spaces, run, character);
            } else if (BreaksAnywhere(c)) {
                // The character becomes a word of its own, so "ab 漢c" splits into "ab ", "漢" and
                // "c".
                if (!words.back().IsEmpty()) finish();
                AddTo(words.back().body, run, character);
                finish();
            } else {
                if (!words.back().spaces.empty()) finish();
                AddTo(words.back().body, run, character);
            }
        }
    }
    return words;
}

float Measure(const std::vector<Fragment>& fragments, const MeasureText& measure) {
    float width = 0;
    for (const auto& fragment : fragments) width += measure(fragment.text);
    return width;
}

class LineBuilder {
public:
    LineBuilder(const MeasureText& measure, std::optional<float> wrapWidth) : measure_(measure), wrap_(wrapWidth) {}

    void Add(const Word& word) {
        const float bodyWidth = Measure(word.body, measure_);
        if (wrap_ && bodyWidth > *wrap_) {
            AddLongBody(word.body);
        } else {
            // Spaces already on the line count here: with a wrap of 100, a line at 80 and a body
            // of 30 make 110, so the body moves down.
            if (wrap_ && !current_.empty() && width_ + bodyWidth > *wrap_) EndLine();
            Append(word.body, bodyWidth);
        }
        // Spaces are added without a wrap check, since EndLine drops them if the line stops here.
        Append(word.spaces, Measure(word.spaces, measure_));
        // The empty word SplitWords leaves after a final line feed must not clear the flag, or
        // "a\n" would give one line instead of two.
        if (!word.IsEmpty() || word.lineFeedAfter) afterLineFeed_ = word.lineFeedAfter;
        if (word.lineFeedAfter) EndLine();
    }

    // A line feed at the very end still opens an (empty) last line.
    std::vector<TextLine> Finish() {
        if (!current_.empty() || lines_.empty() || afterLineFeed_) EndLine();
        return std::move(lines_);
    }

private:
    void Append(const std::vector<Fragment>& fragments, float width) {
        for (const auto& fragment : fragments) AddTo(current_, fragment.run, fragment.text);
        width_ += width;
    }

    // One character at a time, each line holding at least one.
    void AddLongBody(const std::vector<Fragment>& body) {
        for (const auto& fragment : body) {
            for (size_t at = 0; at < fragment.text.size();) {
                const size_t length =
                    std::min(Utf8SequenceLength(static_cast<unsigned char>(fragment.text[at])), fragment.text.size() - at);
                const std::string_view character = std::string_view(fragment.text).substr(at, length);
                const float width = measure_(character);
                // The emptiness test lets a character wider than the wrap through and keeps the
                // loop from producing empty lines.
                if (!current_.empty() && width_ + width > *wrap_) EndLine();
                AddTo(current_, fragment.run, character);
                width_ += width;
                at += length;
            }
        }
    }

    void EndLine() {
        while (!current_.empty()) {
            std::string& text = current_.back().text;
            // For a fragment of spaces alone, find_last_not_of returns npos, and npos + 1 is 0, so
            // all of it is erased and the loop goes on to the one before.
            text.erase(text.find_last_not_of(" \t") + 1);
            if (!text.empty()) break;
            current_.pop_back();
        }
        TextLine line;
        for (auto& fragment : current_) {
            // Measured again as a whole after trimming, and before the text is moved out; width_
            // served only the wrap decision.
            const float width = measure_(fragment.text);
            line.segments.push_back({std::move(fragment.text), fragment.run, line.width, width});
            line.width += width;
        }
        lines_.push_back(std::move(line));
        current_.clear();
        width_ = 0;
    }

    const MeasureText& measure_;
    std::optional<float> wrap_;
    std::vector<Fragment> current_;
    float width_ = 0;
    bool afterLineFeed_ = false;
    std::vector<TextLine> lines_;
};

}  // namespace

std::vector<TextLine> LayOutLines(std::span<const TextRun> runs, const MeasureText& measure,
                                  std::optional<float> wrapWidth) {
    LineBuilder builder(measure, wrapWidth);
    for (const auto& word : SplitWords(runs)) builder.Add(word);
    return builder.Finish();
}

}  // namespace platform
