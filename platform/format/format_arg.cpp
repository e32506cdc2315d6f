/*
 * Turns one stored argument into text according to its kind: numbers go to FormatNumber, objects
 * to the function their constructor recorded, and the rest have a fixed form that ignores the
 * format.
 */
#include "platform/format/format_arg.h"

#include <stdexcept>

#include "platform/format/format_error.h"

namespace platform {

FormatArg::FormatArg(std::string&& text) : kind_(Kind::Text) {
    // The string goes to the heap before the view is taken, so copies of the argument share one
    // buffer and text_ stays valid in all of them.
    auto copy = std::make_shared<const std::string>(std::move(text));
    text_ = *copy;
    owned_ = std::move(copy);
}

std::string FormatArg::ToString(std::string_view format) const {
    switch (kind_) {
        case Kind::Absent: return {};
        case Kind::Integer: return FormatNumber(integer_, format);
        case Kind::Boolean: return boolean_ ? "True" : "False";
        case Kind::Character: return std::string(1, character_);
        case Kind::Single: return FormatNumber(static_cast<float>(floating_), format);
        case Kind::Double: return FormatNumber(floating_, format);
        case Kind::Text: return std::string(text_);
        case Kind::Object: return FormatObjectChecked(format);
    }
    return {};
}

// An object's own formatting may reject the format with its own error type; callers only need to
// catch FormatError to fall back to unformatted text.
std::string FormatArg::FormatObjectChecked(std::string_view format) const {
    try {
        return formatObject_(object_, format);
    } catch (const FormatError&) {
        // FormatError is itself a runtime_error, so it must be caught first or it would be wrapped
        // in a second message.
        throw;
    } catch (const std::runtime_error& error) {
        throw FormatError("value rejected format \"" + std::string(format) + "\": " + error.what());
    } catch (const std::logic_error& error) {
        throw FormatError("value rejected format \"" + std::string(format) + "\": " + error.what());
    }
}

}  // namespace platform
