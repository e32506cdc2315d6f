#pragma once

#include <cstdint>
#include <locale>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/core/enum_reflection.h"

// How one part of a design-table key prints and orders. A key part is a number, an enumeration or
// a text; a text part may be absent (std::nullopt), which is not the same as the empty text.

// Numbers in decimal (bytes as numbers, not characters), enumerations by member name (a value
// without one as its number), text unchanged, an absent text as nothing.
template <class T>
std::string KeyPartText(const T& part) {
    if constexpr (std::is_same_v<T, std::string>) {
        return part;
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        return part.value_or(std::string());
    } else if constexpr (platform::ReflectedEnum<T>) {
        return platform::EnumToString(part);
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<std::underlying_type_t<T>>(part));
    } else {
        static_assert(std::is_integral_v<T>, "key parts are numbers, enumerations or texts");
        return std::to_string(+part);
    }
}

// Texts follow the collation of the current locale.
inline int32_t CompareKeyText(const std::string& left, const std::string& right) {
    const auto& collate = std::use_facet<std::collate<char>>(std::locale());
    return collate.compare(left.data(), left.data() + left.size(), right.data(), right.data() + right.size());
}

// Natural order: numbers and enumeration values numerically, texts by the current locale, an absent
// text before every present one. Negative, zero or positive.
template <class T>
int32_t CompareKeyParts(const T& left, const T& right) {
    if constexpr (std::is_same_v<T, std::string>) {
        return CompareKeyText(left, right);
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        if (!left || !right) return static_cast<int32_t>(left.has_value()) - static_cast<int32_t>(right.has_value());
        return CompareKeyText(*left, *right);
    } else {
        if (left < right) return -1;
        return right < left ? 1 : 0;
    }
}
