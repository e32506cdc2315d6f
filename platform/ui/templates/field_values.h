#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/enum_reflection.h"
#include "platform/render/color.h"
#include "platform/render/material_look.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/vector2.h"
#include "platform/text/font.h"
#include "platform/ui/templates/binding_context.h"
#include "platform/ui/templates/template_error.h"

namespace platform {

// How a tuned value is written in a template. Each supported type has a Read that throws
// TemplateError (naming what was expected) for JSON of the wrong shape:
//   bool: true or false; integers and floating point numbers: numbers (integers must be whole);
//   strings; reflected enumerations (QARVO_ENUM): the member's name; Color: "#RRGGBB" or "#RRGGBBAA";
//   Vector2: [x, y]; lists: arrays of any of these;
//   sprites: "atlas/sprite" (SpriteLibrary); fonts: a font resource path ("Font/NotoSansJP-Black");
//   material looks: the material's name. Sprites, fonts and looks may be null; one that cannot be
//   found is logged and left empty, so the rest of the node still shows.
template <class V>
struct FieldValue;

template <>
struct FieldValue<bool> {
    static bool Read(const nlohmann::json& value, const BindingContext&) {
        if (!value.is_boolean()) throw TemplateError("expected true or false");
        return value.get<bool>();
    }
};

template <std::integral V>
    requires(!std::same_as<V, bool>)
struct FieldValue<V> {
    static V Read(const nlohmann::json& value, const BindingContext&) {
        if (!value.is_number_integer()) throw TemplateError("expected a whole number");
        if constexpr (std::is_unsigned_v<V>) {
            if (value.is_number_integer() && !value.is_number_unsigned()) throw TemplateError("expected a number of 0 or more");
        }
        return value.get<V>();
    }
};

template <std::floating_point V>
struct FieldValue<V> {
    static V Read(const nlohmann::json& value, const BindingContext&) {
        if (!value.is_number()) throw TemplateError("expected a number");
        return value.get<V>();
    }
};

template <>
struct FieldValue<std::string> {
    static std::string Read(const nlohmann::json& value, const BindingContext&) {
        if (!value.is_string()) throw TemplateError("expected a string");
        return value.get<std::string>();
    }
};

template <ReflectedEnum V>
struct FieldValue<V> {
    static V Read(const nlohmann::json& value, const BindingContext&) {
        if (!value.is_string()) throw TemplateError("expected the name of a member");
        const auto member = EnumParse<V>(value.get<std::string>());
        if (!member) throw TemplateError("\"" + value.get<std::string>() + "\" is not one of its members");
        return *member;
    }
};

template <>
struct FieldValue<Color> {
    static Color Read(const nlohmann::json& value, const BindingContext& context);
};

template <>
struct FieldValue<Vector2> {
    static Vector2 Read(const nlohmann::json& value, const BindingContext& context);
};

template <class V>
struct FieldValue<std::vector<V>> {
    static std::vector<V> Read(const nlohmann::json& value, const BindingContext& context) {
        if (!value.is_array()) throw TemplateError("expected an array");
        std::vector<V> values;
        for (const auto& entry : value) values.push_back(FieldValue<V>::Read(entry, context));
        return values;
    }
};

template <>
struct FieldValue<std::shared_ptr<const SpriteFrame>> {
    static std::shared_ptr<const SpriteFrame> Read(const nlohmann::json& value, const BindingContext& context);
};

template <>
struct FieldValue<std::shared_ptr<Font>> {
    static std::shared_ptr<Font> Read(const nlohmann::json& value, const BindingContext& context);
};

template <>
struct FieldValue<const MaterialLook*> {
    static const MaterialLook* Read(const nlohmann::json& value, const BindingContext& context);
};

}  // namespace platform
