#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/format/number_format.h"

namespace platform {

class FormatArg;

// A value that formats itself with a format string, as dates and time spans do.
template <class T>
concept FormatsWithPattern = requires(const T& value, std::string_view format) {
    { value.ToString(format) } -> std::convertible_to<std::string>;
};

// A value with one fixed text form.
template <class T>
concept FormatsPlainly = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

template <class T>
concept FormattableObject = (FormatsWithPattern<T> || FormatsPlainly<T>) && !std::same_as<T, FormatArg>;

// One argument of a composite format, whatever its type: integers, float, double, bool ("True"/"False"),
// char (a character), text, and objects with ToString(format) or ToString(). A default-made one stands for
// an absent value and formats as empty text, as does a null const char*.
//
// Lifetime: an argument made from an lvalue string or object refers to it and must not outlive it; one made
// from a temporary std::string or object keeps its own copy. Arguments passed straight to Format are used
// during the call only, so anything may be passed there.
class FormatArg {
public:
    FormatArg() = default;

    template <FormattableInteger T>
    FormatArg(T value) : kind_(Kind::Integer), integer_(IntegerValue::Of(value)) {}

    // Templates so that pointers and other scalars do not silently convert to bool or double.
    template <std::same_as<bool> T>
    FormatArg(T value) : kind_(Kind::Boolean), boolean_(value) {}
    template <std::same_as<char> T>
    FormatArg(T value) : kind_(Kind::Character), character_(value) {}
    template <std::same_as<float> T>
    FormatArg(T value) : kind_(Kind::Single), floating_(value) {}
    template <std::same_as<double> T>
    FormatArg(T value) : kind_(Kind::Double), floating_(value) {}

    FormatArg(const char* text) : kind_(Kind::Text), text_(text != nullptr ? text : "") {}
    FormatArg(std::string_view text) : kind_(Kind::Text), text_(text) {}
    FormatArg(const std::string& text) : kind_(Kind::Text), text_(text) {}
    FormatArg(std::string&& text);

    template <class T>
        requires FormattableObject<std::remove_cvref_t<T>>
    FormatArg(T&& value);

    // The argument's text for the format of its item ("" when the item has none).
    // Throws FormatError when the value cannot take that format.
    std::string ToString(std::string_view format) const;

private:
    enum class Kind { Absent, Integer, Boolean, Character, Single, Double, Text, Object };
    using ObjectFormatter = std::string (*)(const void* object, std::string_view format);

    template <class T>
    static std::string FormatObject(const void* object, std::string_view format);
    std::string FormatObjectChecked(std::string_view format) const;

    Kind kind_ = Kind::Absent;
    IntegerValue integer_{};
    bool boolean_ = false;
    char character_ = '\0';
    double floating_ = 0.0;
    std::string_view text_;
    const void* object_ = nullptr;
    ObjectFormatter formatObject_ = nullptr;
    std::shared_ptr<const void> owned_;  // the copy of a temporary string or object, shared by copies of this
};

template <class T>
    requires FormattableObject<std::remove_cvref_t<T>>
FormatArg::FormatArg(T&& value) : kind_(Kind::Object) {
    using Object = std::remove_cvref_t<T>;
    if constexpr (std::is_lvalue_reference_v<T>) {
        object_ = std::addressof(value);
    } else {
        auto copy = std::make_shared<const Object>(std::forward<T>(value));
        object_ = copy.get();
        owned_ = std::move(copy);
    }
    formatObject_ = &FormatObject<Object>;
}

template <class T>
std::string FormatArg::FormatObject(const void* object, std::string_view format) {
    const T& value = *static_cast<const T*>(object);
    // An item without a format asks for the value's default text, which is what its ToString() gives.
    if constexpr (FormatsWithPattern<T> && FormatsPlainly<T>) {
        return std::string(format.empty() ? value.ToString() : value.ToString(format));
    } else if constexpr (FormatsWithPattern<T>) {
        return std::string(value.ToString(format));
    } else {
        return std::string(value.ToString());
    }
}

}  // namespace platform
