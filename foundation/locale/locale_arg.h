#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/format/format_arg.h"

class Locale;

// One format argument of a localised text. A Locale argument is a key whose text is put in; every other
// value is shown as it is, texts included, so a player-written text (a nickname) is never looked up as a
// key. The argument owns a copy of its value, so argument lists can be kept for later.
class LocaleArg {
public:
    // An absent argument: formats as nothing.
    LocaleArg() = default;
    LocaleArg(const Locale& locale);

    template <class T>
        requires(!std::derived_from<std::remove_cvref_t<T>, Locale> && !std::same_as<std::remove_cvref_t<T>, LocaleArg> &&
                 std::constructible_from<platform::FormatArg, std::remove_cvref_t<T>>)
    LocaleArg(T&& value) : value_(Own(std::forward<T>(value))) {}

    // The key of a Locale argument; none for any other.
    const std::optional<std::string>& Key() const { return key_; }
    const platform::FormatArg& Value() const { return value_; }

private:
    template <class T>
    static platform::FormatArg Own(T&& value) {
        using Value = std::remove_cvref_t<T>;
        if constexpr (std::is_convertible_v<const Value&, std::string_view>) {
            return platform::FormatArg(std::string(std::string_view(value)));
        } else if constexpr (std::is_arithmetic_v<Value>) {
            return platform::FormatArg(value);
        } else {
            return platform::FormatArg(Value(std::forward<T>(value)));
        }
    }

    std::optional<std::string> key_;
    platform::FormatArg value_;
};
