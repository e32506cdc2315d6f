/*
 * Renders a decimal digit string through a pattern in two passes over one chosen section:
 * SectionReader collects placeholder counts and scaling into a SectionLayout, then SectionWriter
 * walks the same text and emits digits. Between the passes RoundForLayout fits the number to the
 * layout, which can turn it into zero and switch the section. Both passes must step over quotes,
 * escapes and exponents alike, because the writer relies on the reader's counts.
 */
#include "platform/format/custom_number_format.h"

#include <algorithm>
#include <vector>

#include "platform/format/standard_number_format.h"

namespace platform {
namespace {

constexpr std::string_view kPerMille = "\xE2\x80\xB0";
constexpr int kMaxExponentDigits = 10;

// Starts just after the opening quote and returns the position just after the closing one; an
// unclosed quote runs to the end of the text.
size_t SkipQuoted(std::string_view text, size_t at, char quote) {
    while (at < text.size() && text[at++] != quote) {
    }
    return at;
}

// An exponent is written where 'E' or 'e' is followed by "0", "+0" or "-0"; otherwise the letter is a literal.
bool StartsExponent(std::string_view text, size_t at) {
    if (at >= text.size()) return false;
    if (text[at] == '0') return true;
    return at + 1 < text.size() && (text[at] == '+' || text[at] == '-') && text[at + 1] == '0';
}

// Quoted and escaped semicolons do not split. The result has at least one entry, possibly empty,
// so sections[0] exists even for an empty pattern. The views point into `pattern`, which must
// outlive them.
std::vector<std::string_view> SplitSections(std::string_view pattern) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    for (size_t at = 0; at < pattern.size();) {
        const char c = pattern[at++];
        if (c == '\'' || c == '"') {
            at = SkipQuoted(pattern, at, c);
        } else if (c == '\\') {
            if (at < pattern.size()) ++at;
        } else if (c == ';') {
            sections.push_back(pattern.substr(start, at - 1 - start));
            start = at;
        }
    }
    sections.push_back(pattern.substr(start));
    return sections;
}

// The section used for the wanted role (0 positive, 1 negative, 2 zero): the first when it is missing or empty.
size_t PickSection(const std::vector<std::string_view>& sections, size_t role) {
    return role < sections.size() && !sections[role].empty() ? role : 0;
}

// What a section asks for, read before any digit is written.
struct SectionLayout {
    int placeholders = 0;
    int integerPlaceholders = 0;
    int firstZero = -1;     // index among the placeholders
    int afterLastZero = 0;  // placeholders up to and including the last '0'
    bool grouped = false;
    int scaleShift = 0;  // powers of ten applied to the value
    bool scientific = false;

    int FractionPlaceholders() const { return placeholders - integerPlaceholders; }
};

class SectionReader {
public:
    explicit SectionReader(std::string_view section) : section_(section) {}

    SectionLayout Read() {
        for (size_t at = 0; at < section_.size();) at = ReadOne(at);
        layout_.integerPlaceholders = decimalPoint_ < 0 ? layout_.placeholders : decimalPoint_;
        // What a comma means is known only once the integer placeholders are counted. In "0,," the
        // run ends the integer part, so scaleShift drops by 6; in "#,##0" the comma stands after
        // placeholder 1 of 4, so it groups.
        if (commaAt_ >= 0) {
            if (commaAt_ == layout_.integerPlaceholders) layout_.scaleShift -= 3 * commaRun_;
            else layout_.grouped = true;
        }
        return layout_;
    }

private:
    size_t ReadOne(size_t at) {
        const char c = section_[at++];
        switch (c) {
            case '0':
                // firstZero is an index, taken before the count goes up, while afterLastZero is a
                // count, taken after: "#0.0#" gives 1 and 3.
                if (layout_.firstZero < 0) layout_.firstZero = layout_.placeholders;
                layout_.afterLastZero = ++layout_.placeholders;
                break;
            case '#': ++layout_.placeholders; break;
            case '.':
                if (decimalPoint_ < 0) decimalPoint_ = layout_.placeholders;
                break;
            case ',': ReadComma(); break;
            case '%': layout_.scaleShift += 2; break;
            case '\'':
            case '"': return SkipQuoted(section_, at, c);
            case '\\': return std::min(at + 1, section_.size());
            case 'E':
            case 'e': return ReadExponent(at);
            default:
                // The sign is several bytes long, so the match starts at the byte already consumed
                // and the whole sequence is skipped.
                if (section_.substr(at - 1).starts_with(kPerMille)) {
                    layout_.scaleShift += 3;
                    return at - 1 + kPerMille.size();
                }
                break;
        }
        return at;
    }

    // Commas count only after an integer placeholder; a run of them right before the point scales.
    void ReadComma() {
        if (layout_.placeholders == 0 || decimalPoint_ >= 0) return;
        if (commaAt_ == layout_.placeholders) {
            ++commaRun_;
            return;
        }
        // The earlier run now has a placeholder to its right, so it groups, and only the new run
        // can still scale: "#,##0," does both.
        if (commaAt_ >= 0) layout_.grouped = true;
        commaAt_ = layout_.placeholders;
        commaRun_ = 1;
    }

    size_t ReadExponent(size_t at) {
        if (!StartsExponent(section_, at)) return at;
        layout_.scientific = true;
        if (section_[at] != '0') ++at;
        while (at < section_.size() && section_[at] == '0') ++at;
        return at;
    }

    std::string_view section_;
    SectionLayout layout_;
    int decimalPoint_ = -1;
    int commaAt_ = -1;
    int commaRun_ = 0;
};

// Writes the digits into the section's placeholders, left to right.
class SectionWriter {
public:
    SectionWriter(std::string_view section, const SectionLayout& layout, const DecimalDigits& number)
        : section_(section), layout_(layout), number_(number), exponentPending_(layout.scientific) {
        const int integerPlaces = layout.scientific ? layout.integerPlaceholders
                                                    : std::max(number.scale, layout.integerPlaceholders);
        exponent_ = integerPlaces - 1;
        // 1234 in "#0" has scale 4 and two integer placeholders, so 2 digits are unplaced; 5 in
        // "000" gives -2, so two placeholders pass before the first digit.
        unplaced_ = layout.scientific ? 0 : number.scale - layout.integerPlaceholders;
        // Both limits are powers of ten. For "#00.0#" leadingZerosBelow_ is 2, so exponents 1 and
        // 0 are padded with zeros, and trailingZerosFrom_ is -1, so a missing digit becomes a zero
        // at exponent -1 but nothing at -2.
        leadingZerosBelow_ =
            layout.firstZero >= 0 && layout.firstZero < layout.integerPlaceholders ? layout.integerPlaceholders - layout.firstZero : 0;
        trailingZerosFrom_ = layout.afterLastZero > layout.integerPlaceholders ? layout.integerPlaceholders - layout.afterLastZero : 0;
    }

    std::string Write() {
        for (size_t at = 0; at < section_.size();) at = WriteOne(at);
        return std::move(out_);
    }

private:
    size_t WriteOne(size_t at) {
        const char c = section_[at++];
        // The point triggers this too, for sections with no integer placeholder: 12.5 in ".0"
        // writes "12" here before the point.
        if (unplaced_ > 0 && (c == '#' || c == '0' || c == '.')) WriteUnplacedDigits();
        switch (c) {
            case '#':
            case '0': WritePlaceholder(); break;
            case '.': WritePoint(); break;
            case ',': break;
            case '\'':
            case '"': return CopyQuoted(at, c);
            case '\\':
                if (at < section_.size()) out_ += section_[at++];
                break;
            case 'E':
            case 'e': return WriteExponent(at, c);
            default: out_ += c; break;
        }
        return at;
    }

    // Integer digits the placeholders have no room for all go where the first placeholder stands.
    void WriteUnplacedDigits() {
        for (; unplaced_ > 0; --unplaced_, --exponent_) WriteDigit(NextDigit());
    }

    void WritePlaceholder() {
        // Also covers zeros after the point: 0.05 in "0.00" starts with unplaced_ at -2, so the
        // integer place and the first decimal print '0' before the 5 is placed.
        if (unplaced_ < 0) {
            ++unplaced_;
            if (exponent_ < leadingZerosBelow_) WriteDigit('0');
        } else if (next_ < number_.digits.size()) {
            WriteDigit(number_.digits[next_++]);
        } else if (exponent_ >= trailingZerosFrom_) {
            // trailingZerosFrom_ is never above 0, so integer places past the stored digits get a
            // zero even at '#': 100 in "#" prints 100.
            WriteDigit('0');
        }
        --exponent_;
    }

    void WritePoint() {
        if (exponent_ != -1 || pointWritten_) return;
        // A point with nothing after it is dropped: 5 in "0.#" has no digit left and no '0' behind
        // the point, so the result is "5".
        const bool digitsFollow = layout_.FractionPlaceholders() > 0 && next_ < number_.digits.size();
        if (trailingZerosFrom_ < 0 || digitsFollow) {
            out_ += '.';
            pointWritten_ = true;
        }
    }

    void WriteDigit(char digit) {
        out_ += digit;
        // The separator follows the digits worth 10^3, 10^6 and so on, so unplaced digits are
        // grouped as well: 1234567 in "#,##0" gives 1,234,567.
        if (layout_.grouped && exponent_ > 0 && exponent_ % 3 == 0) out_ += ',';
    }

    char NextDigit() { return next_ < number_.digits.size() ? number_.digits[next_++] : '0'; }

    size_t CopyQuoted(size_t at, char quote) {
        while (at < section_.size() && section_[at] != quote) out_ += section_[at++];
        return at < section_.size() ? at + 1 : at;
    }

    // Only the first exponent pattern is an exponent; later ones are copied as they stand.
    size_t WriteExponent(size_t at, char symbol) {
        if (exponentPending_ && StartsExponent(section_, at)) {
            const bool alwaysSign = section_[at] == '+';
            if (section_[at] != '0') ++at;
            int zeros = 0;
            for (; at < section_.size() && section_[at] == '0'; ++at) ++zeros;
            // 1234 in "0.0E+0" keeps one digit before the point, so the exponent is 4 - 1 = 3.
            const int exponent = number_.IsZero() ? 0 : number_.scale - layout_.integerPlaceholders;
            AppendExponent(out_, exponent, symbol, std::min(zeros, kMaxExponentDigits), alwaysSign);
            exponentPending_ = false;
            return at;
        }
        out_ += symbol;
        if (exponentPending_) return at;
        // Once the exponent is written, the sign and zeros after a later letter are copied here;
        // left to WriteOne, those zeros would be filled as placeholders.
        if (at < section_.size() && (section_[at] == '+' || section_[at] == '-')) out_ += section_[at++];
        while (at < section_.size() && section_[at] == '0') out_ += section_[at++];
        return at;
    }

    std::string_view section_;
    // Held by reference, so the layout and the number must outlive the writer.
    const SectionLayout& layout_;
    const DecimalDigits& number_;
    std::string out_;
    int exponent_ = 0;   // power of ten of the next placeholder
    int unplaced_ = 0;   // > 0: integer digits beyond the placeholders; < 0: placeholders before the first digit
    int leadingZerosBelow_ = 0;
    int trailingZerosFrom_ = 0;
    size_t next_ = 0;
    bool pointWritten_ = false;
    bool exponentPending_ = false;
};

void RoundForLayout(DecimalDigits& number, const SectionLayout& layout) {
    // Scaling has to come before rounding: 0.12345 in "0.0%" becomes 12.345 and then rounds to
    // 12.3.
    number.scale += layout.scaleShift;
    // Scientific sections round to the total number of placeholders. Rounding can raise the scale,
    // and so the exponent: 9.96 in "0.0E+0" becomes 10, with exponent 1.
    if (layout.scientific) number.RoundToDigits(layout.placeholders);
    else number.RoundToDecimals(layout.FractionPlaceholders());
}

}  // namespace

std::string FormatCustomNumber(DecimalDigits number, std::string_view pattern) {
    const std::vector<std::string_view> sections = SplitSections(pattern);
    size_t chosen = PickSection(sections, number.IsZero() ? 2 : number.negative ? 1 : 0);
    SectionLayout layout = SectionReader(sections[chosen]).Read();
    if (!number.IsZero()) {
        RoundForLayout(number, layout);
        // -0.001 in "0.00;(0.00);nil" starts in the negative section, rounds to zero and moves to
        // "nil". The new layout needs no second rounding, since a zero has no digits left.
        if (number.IsZero() && PickSection(sections, 2) != chosen) {
            chosen = PickSection(sections, 2);
            layout = SectionReader(sections[chosen]).Read();
        }
    }
    std::string text = SectionWriter(sections[chosen], layout, number).Write();
    // A section of its own for negatives writes its own sign.
    if (number.negative && chosen == 0 && (number.scale != 0 || !text.empty())) text.insert(0, "-");
    return text;
}

}  // namespace platform
