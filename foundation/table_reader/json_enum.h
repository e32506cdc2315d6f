#pragma once

#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/core/enum_reflection.h"

// Reflected enumerations in design JSON: read from a member name or from a number (as the shipped
// texts write either), written as the number.
namespace nlohmann {

template <platform::ReflectedEnum E>
struct adl_serializer<E, void> {
    static void from_json(const json& text, E& value) {
        if (text.is_number_integer()) {
            value = static_cast<E>(text.get<std::underlying_type_t<E>>());
            return;
        }
        const auto parsed = platform::EnumParse<E>(text.get<std::string>());
        if (!parsed) throw json::other_error::create(501, "no member named \"" + text.get<std::string>() + "\"", &text);
        value = *parsed;
    }
    static void to_json(json& text, E value) { text = static_cast<std::underlying_type_t<E>>(value); }
};

}  // namespace nlohmann
