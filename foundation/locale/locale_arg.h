#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "foundation/locale/player_text.h"
#include "platform/format/format_arg.h"

class Locale;

// One format argument of a localised text. A Locale argument, and a text, are keys: a loaded key gives its
// text, any other text stays itself (an empty one stays empty). A PlayerText is shown as written and never
// looked up; every other value is shown as it is. The argument owns a copy of its value, so argument lists
// can be kept for later.
class LocaleArg {
public:
    // An absent argument: formats as nothing.
    LocaleArg() = default;
    LocaleArg(const Locale& locale);
    LocaleArg(const PlayerText& text) : value_(text.Text) {}
    LocaleArg(PlayerText&& text) : value_(std::move(text.Text)) {}

    template <class T>
        requires(!std::derived_from<std::remove_cvref_t<T>, Locale> && !std::same_as<std::remove_cvref_t<T>, LocaleArg> &&
                 !std::same_as<std::remove_cvref_t<T>, PlayerText> &&
                 std::constructible_from<platform::FormatArg, std::remove_cvref_t<T>>)
    LocaleArg(T&& value) {
        if constexpr (std::is_convertible_v<const std::remove_cvref_t<T>&, std::string_view>) {
            key_ = std::string(std::string_view(value));
        } else {
            value_ = Own(std::forward<T>(value));
        }
    }

    // The key of a Locale or text argument; none for any other.
    const std::optional<std::string>& Key() const { return key_; }
    const platform::FormatArg& Value() const { return value_; }

private:
    template <class T>
    static platform::FormatArg Own(T&& value) {
        using Value = std::remove_cvref_t<T>;
        if constexpr (std::is_arithmetic_v<Value>) {
            return platform::FormatArg(value);
        } else {
            return platform::FormatArg(Value(std::forward<T>(value)));
        }
    }

    std::optional<std::string> key_;
    platform::FormatArg value_;
};
