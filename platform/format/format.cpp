/*
 * Expands "{index,alignment:format}" items, copying the text between them and padding each
 * argument's text. Format looks for braces and takes a doubled one as a literal; at a single
 * opening brace it starts an ItemParser, which returns the item and the position where scanning
 * resumes. Malformed text and missing arguments raise FormatError, which TryFormat turns into an
 * empty optional.
 */
#include "platform/format/format.h"

#include <cstddef>

namespace platform {
namespace {

// The class library's limits; they also bound the padding an item can ask for.
constexpr size_t kIndexLimit = 1'000'000;
constexpr size_t kAlignmentLimit = 1'000'000;

struct FormatItem {
    size_t index = 0;
    long alignment = 0;  // negative: left-justified
    // A view into the format string, empty when the item has no ':' part.
    std::string_view format;
};

// Reads one "{...}" item; `at` starts just after the opening brace and ends just after the closing one.
class ItemParser {
public:
    ItemParser(std::string_view text, size_t at) : text_(text), at_(at) {}

    // Spaces may follow the index, the comma and the width, but not precede the index: "{ 0}"
    // fails in ReadNumber.
    FormatItem Parse() {
        FormatItem item;
        item.index = ReadNumber(kIndexLimit, "an argument index");
        SkipSpaces();
        if (Peek() == ',') {
            ++at_;
            SkipSpaces();
            const bool left = Peek() == '-';
            if (left) ++at_;
            const auto width = static_cast<long>(ReadNumber(kAlignmentLimit, "an alignment"));
            item.alignment = left ? -width : width;
            SkipSpaces();
        }
        if (Peek() == ':') {
            ++at_;
            item.format = ReadItemFormat();
        }
        if (Peek() != '}') Fail("expected '}'");
        ++at_;
        return item;
    }

    // Meaningful only after Parse has returned.
    size_t End() const { return at_; }

private:
    // The parser looks at characters only through here, so an unclosed item throws instead of
    // reading past the end, and the loops need no bound of their own.
    char Peek() const {
        if (at_ >= text_.size()) Fail("the item is not closed");
        return text_[at_];
    }

    void SkipSpaces() {
        while (Peek() == ' ') ++at_;
    }

    size_t ReadNumber(size_t limit, std::string_view what) {
        if (!IsDigit(Peek())) Fail("expected " + std::string(what));
        size_t value = 0;
        while (IsDigit(Peek())) {
            value = value * 10 + static_cast<size_t>(Peek() - '0');
            // The limit is exclusive: 999999 is the largest value accepted. Checking after each
            // digit also keeps the next multiplication far from overflow.
            if (value >= limit) Fail(std::string(what) + " is too large");
            ++at_;
        }
        return value;
    }

    // Everything up to the closing brace; a brace cannot appear inside an item's format.
    std::string_view ReadItemFormat() {
        const size_t start = at_;
        while (Peek() != '}') {
            if (Peek() == '{') Fail("'{' inside an item's format");
            ++at_;
        }
        return text_.substr(start, at_ - start);
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    [[noreturn]] void Fail(const std::string& problem) const {
        throw FormatError("format \"" + std::string(text_) + "\": " + problem + " at position " +
                          std::to_string(at_));
    }

    std::string_view text_;
    size_t at_;
};

// Skips UTF-8 continuation bytes (10xxxxxx), so "€" counts as one although it takes three bytes.
size_t CountCodePoints(std::string_view text) {
    size_t count = 0;
    for (char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

void AppendAligned(std::string& out, const std::string& text, long alignment) {
    const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
    const size_t length = CountCodePoints(text);
    // The comparison guards an unsigned subtraction: a width of 3 for five characters gives no
    // padding, and the text is not cut.
    const size_t padding = width > length ? width - length : 0;
    if (alignment > 0) out.append(padding, ' ');
    out += text;
    if (alignment < 0) out.append(padding, ' ');
}

[[noreturn]] void ThrowLoneBrace(std::string_view format, size_t at) {
    throw FormatError("format \"" + std::string(format) + "\": lone '}' at position " + std::to_string(at) +
                      " (write \"}}\" for a brace)");
}

[[noreturn]] void ThrowMissingArgument(std::string_view format, size_t index, size_t count) {
    throw FormatError("format \"" + std::string(format) + "\" uses argument " + std::to_string(index) + " but " +
                      std::to_string(count) + " were given");
}

}  // namespace

std::string Format(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 8 * args.size());
    size_t at = 0;
    while (at < format.size()) {
        const size_t brace = format.find_first_of("{}", at);
        // With no brace left, `brace` is npos and substr clamps the count, so the tail is copied
        // before the loop ends.
        out += format.substr(at, brace - at);
        if (brace == std::string_view::npos) break;
        at = brace + 1;
        // Pairs are taken from the left: "{{0}}" prints {0}, while "}}}" gives one brace and then
        // fails on the lone third.
        const bool doubled = at < format.size() && format[at] == format[brace];
        if (doubled) {
            out += format[brace];
            ++at;
            continue;
        }
        if (format[brace] == '}') ThrowLoneBrace(format, brace);
        ItemParser parser(format, at);
        const FormatItem item = parser.Parse();
        at = parser.End();
        if (item.index >= args.size()) ThrowMissingArgument(format, item.index, args.size());
        AppendAligned(out, args[item.index].ToString(item.format), item.alignment);
    }
    return out;
}

// Only FormatError becomes none; other exceptions, such as std::bad_alloc, still reach the caller.
std::optional<std::string> TryFormat(std::string_view format, std::span<const FormatArg> args) {
    try {
        return Format(format, args);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

}  // namespace platform
