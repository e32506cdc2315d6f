#pragma once

#include <array>
#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/format/format_arg.h"
#include "platform/format/format_error.h"

namespace platform {

// Composite formatting as the class library does it, invariant culture: literal text with items
// "{index[,alignment][:format]}". The alignment pads with spaces to that many characters (code points),
// on the left, or on the right when negative; the format goes to the argument (see FormatNumber for
// numbers). "{{" and "}}" stand for braces.
//
// Throws FormatError for a lone brace, a malformed item, an index with no argument, or a format the
// argument rejects. Arguments are used during the call only.
std::string Format(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
    requires(std::constructible_from<FormatArg, const Args&> && ...)
std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return Format(format, std::span<const FormatArg>(list));
}

// As Format, but a format that cannot be used gives none, so that the caller can show it unformatted.
std::optional<std::string> TryFormat(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
    requires(std::constructible_from<FormatArg, const Args&> && ...)
std::optional<std::string> TryFormat(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return TryFormat(format, std::span<const FormatArg>(list));
}

}  // namespace platform
