#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/json/json_context.h"
#include "data/json/json_date_time.h"
#include "data/json/json_member.h"
#include "data/json/json_read_error.h"
#include "data/json/json_type_name.h"
#include "data/json/poly_family.h"
#include "platform/core/enum_reflection.h"

// Reading JSON values into records through their member lists. Json is nlohmann::json or
// nlohmann::ordered_json; typed record text needs the ordered form, as "$type" counts only as an
// object's first member. Every mismatch throws JsonReadError naming where it happened.
//
// Members of the text that the record does not have are skipped; members the record has and the
// text lacks, or gives as null where the member may be absent, keep the values the record was
// constructed with.

namespace json_detail {

template <class Json>
std::string KindOf(const Json& json) {
    if (json.is_null()) return "null";
    if (json.is_boolean()) return "true or false";
    if (json.is_number_integer()) return "an integer";
    if (json.is_number()) return "a number";
    if (json.is_string()) return "a string";
    if (json.is_array()) return "an array";
    return "an object";
}

template <class Json>
[[noreturn]] void ThrowMismatch(std::string_view expected, const Json& json) {
    throw JsonReadError("expected " + std::string(expected) + ", found " + KindOf(json));
}

// The class named by "$type" when it is the object's first member; empty otherwise.
template <class Json>
const std::string* LeadingTypeName(const Json& json, const JsonReadContext& context) {
    if (!context.Typed || !json.is_object() || json.empty()) return nullptr;
    auto first = json.begin();
    if (first.key() != "$type") return nullptr;
    if (!first.value().is_string()) throw JsonReadError("\"$type\" is not a string");
    return &first.value().template get_ref<const std::string&>();
}

template <class T, class Json>
void ReadInteger(const Json& json, T& out) {
    if (!json.is_number_integer()) ThrowMismatch("an integer", json);
    if (json.is_number_unsigned()) {
        const auto value = json.template get<uint64_t>();
        if (value > static_cast<uint64_t>(std::numeric_limits<T>::max())) {
            throw JsonReadError(std::to_string(value) + " is out of range");
        }
        out = static_cast<T>(value);
        return;
    }
    const auto value = json.template get<int64_t>();
    if constexpr (std::is_unsigned_v<T>) {
        if (value < 0 || static_cast<uint64_t>(value) > static_cast<uint64_t>(std::numeric_limits<T>::max())) {
            throw JsonReadError(std::to_string(value) + " is out of range");
        }
    } else if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) {
        throw JsonReadError(std::to_string(value) + " is out of range");
    }
    out = static_cast<T>(value);
}

template <class T, class Json>
void ReadFloatingPoint(const Json& json, T& out) {
    if (json.is_number()) {
        out = static_cast<T>(json.template get<double>());
        return;
    }
    if (json.is_string()) {
        const auto& text = json.template get_ref<const std::string&>();
        if (text == "NaN") return void(out = std::numeric_limits<T>::quiet_NaN());
        if (text == "Infinity") return void(out = std::numeric_limits<T>::infinity());
        if (text == "-Infinity") return void(out = -std::numeric_limits<T>::infinity());
    }
    ThrowMismatch("a number", json);
}

template <class E, class Json>
void ReadEnum(const Json& json, E& out) {
    using Underlying = std::underlying_type_t<E>;
    if (json.is_number_integer()) {
        Underlying value{};
        ReadInteger(json, value);
        out = static_cast<E>(value);
        return;
    }
    if constexpr (platform::ReflectedEnum<E>) {
        if (json.is_string()) {
            const auto& name = json.template get_ref<const std::string&>();
            const auto parsed = platform::EnumParse<E>(name);
            if (!parsed) throw JsonReadError("\"" + name + "\" is no member of " + JsonFullTypeName<E>());
            out = *parsed;
            return;
        }
        ThrowMismatch("a member name or a number", json);
    }
    ThrowMismatch("a number", json);
}

}  // namespace json_detail

template <class Json, class T>
void ReadJsonValue(const Json& json, T& out, JsonReadContext& context);

namespace json_detail {

// A member that a record may lack (a text, a list, a nested object) reads a JSON null as if the text
// left the member out, so it keeps its constructed value. Numbers, flags, enumerations and dates have
// no absent form: a null there stays an error naming the member. Optional and pointer members take
// the null as their own empty value.
template <class T>
inline constexpr bool kNullReadsAsAbsent = std::is_same_v<T, std::string> || IsVector<T>::value || JsonRecord<T>;

template <class Json, class Owner, class Record, class Field>
bool ReadMember(const JsonField<Owner, Field>& member, std::string_view name, const Json& json, Record& record,
                JsonReadContext& context) {
    if (member.Name != name) return false;
    if constexpr (kNullReadsAsAbsent<Field>) {
        if (json.is_null()) return true;
    }
    if (member.Typed && !context.Typed) {
        context.Typed = true;
        try {
            ReadJsonValue(json, record.*member.Pointer, context);
        } catch (...) {
            context.Typed = false;
            throw;
        }
        context.Typed = false;
    } else {
        ReadJsonValue(json, record.*member.Pointer, context);
    }
    return true;
}

template <class Json, class Owner, class Record, class Value>
bool ReadMember(const JsonProperty<Owner, Value>& member, std::string_view name, const Json& json, Record& record,
                JsonReadContext& context) {
    if (member.Name != name) return false;
    if constexpr (kNullReadsAsAbsent<std::decay_t<Value>>) {
        if (json.is_null()) return true;
    }
    std::decay_t<Value> value{};
    ReadJsonValue(json, value, context);
    (record.*member.Set)(std::move(value));
    return true;
}

template <class Json, class Owner, class Record, class Value>
bool ReadMember(const JsonReadOnly<Owner, Value>& member, std::string_view name, const Json&, Record&, JsonReadContext&) {
    return member.Name == name;
}

}  // namespace json_detail

// Fills `record`'s members from a JSON object, in the object's member order.
template <class Json, JsonRecord T>
void ReadJsonMembers(const Json& json, T& record, JsonReadContext& context) {
    if (!json.is_object()) json_detail::ThrowMismatch("an object", json);
    JsonDepthGuard depth(context);
    static const auto members = JsonMembersFor<T>();
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string& name = it.key();
        try {
            std::apply(
                [&](const auto&... member) {
                    static_cast<void>((json_detail::ReadMember(member, name, it.value(), record, context) || ...));
                },
                members);
        } catch (JsonReadError& error) {
            error.AddMemberContext(name);
            throw;
        }
    }
    // The serialisation hook of a stored object, as the engine calls it once the object has loaded.
    if constexpr (requires { record.OnAfterDeserialize(); }) record.OnAfterDeserialize();
}

namespace json_detail {

template <class Json, class T>
void ReadList(const Json& json, std::vector<T>& out, JsonReadContext& context) {
    const Json* values = &json;
    if (!json.is_array()) {
        const std::string* typeName = LeadingTypeName(json, context);
        if (typeName == nullptr || json.size() != 2 || !json.contains("$values")) ThrowMismatch("a list", json);
        if (*typeName != JsonTypeReference<std::vector<T>>()) {
            throw JsonReadError("the list type \"" + *typeName + "\" does not fit " + JsonTypeReference<std::vector<T>>());
        }
        values = &json["$values"];
        if (!values->is_array()) ThrowMismatch("an array of \"$values\"", *values);
    }
    JsonDepthGuard depth(context);
    out.clear();
    out.reserve(values->size());
    size_t index = 0;
    for (const auto& element : *values) {
        try {
            T value{};
            ReadJsonValue(element, value, context);
            out.push_back(std::move(value));
        } catch (JsonReadError& error) {
            error.AddIndexContext(index);
            throw;
        }
        ++index;
    }
}

template <class Base, class Json>
std::unique_ptr<Base> CreateDeclared(const Json& json, JsonReadContext& context) {
    if constexpr (std::is_abstract_v<Base> || !JsonRecord<Base>) {
        throw JsonReadError("cannot create " + JsonFullTypeName<Base>() + " without a type name");
    } else {
        auto record = std::make_unique<Base>();
        ReadJsonMembers(json, *record, context);
        return record;
    }
}

// The object of a polymorphic member: the class its leading "$type" names (looked up only in the
// declared base's family), or the declared class itself when there is no type name.
template <class Base, class Json>
std::unique_ptr<Base> ReadPolymorphic(const Json& json, JsonReadContext& context) {
    if (!json.is_object()) ThrowMismatch("an object", json);
    const std::string* typeName = LeadingTypeName(json, context);
    if (typeName == nullptr) return CreateDeclared<Base>(json, context);
    if constexpr (HasPolyFamily<Base>) {
        if constexpr (std::is_same_v<Json, nlohmann::ordered_json>) {
            const auto* entry = PolyFamily<Base>::Table().FindByName(*typeName);
            if (entry == nullptr) throw JsonReadError("\"" + *typeName + "\" is no type of " + JsonFullTypeName<Base>());
            return entry->Read(json, context);
        } else {
            throw JsonReadError("typed record text needs ordered JSON");
        }
    } else {
        if (*typeName != JsonTypeReference<Base>()) {
            throw JsonReadError("\"" + *typeName + "\" does not fit " + JsonFullTypeName<Base>());
        }
        return CreateDeclared<Base>(json, context);
    }
}

}  // namespace json_detail

template <class Json, class T>
void ReadJsonValue(const Json& json, T& out, JsonReadContext& context) {
    using namespace json_detail;
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) ThrowMismatch("true or false", json);
        out = json.template get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        ReadInteger(json, out);
    } else if constexpr (std::is_floating_point_v<T>) {
        ReadFloatingPoint(json, out);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) ThrowMismatch("a string", json);
        out = json.template get_ref<const std::string&>();
    } else if constexpr (std::is_same_v<T, platform::DateTime>) {
        if (!json.is_string()) ThrowMismatch("a date-time text", json);
        out = ReadJsonDateTime(json.template get_ref<const std::string&>());
    } else if constexpr (std::is_enum_v<T>) {
        ReadEnum(json, out);
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            out.reset();
        } else {
            typename T::value_type value{};
            ReadJsonValue(json, value, context);
            out = std::move(value);
        }
    } else if constexpr (IsVector<T>::value) {
        ReadList(json, out, context);
    } else if constexpr (IsSmartPointer<T>::value) {
        using Element = typename T::element_type;
        if (json.is_null()) {
            out.reset();
        } else if constexpr (IsVector<Element>::value) {
            // A list held by pointer, so that copies of its owner can share it.
            Element list;
            ReadList(json, list, context);
            out = T(new Element(std::move(list)));
        } else {
            out = ReadPolymorphic<Element>(json, context);
        }
    } else if constexpr (JsonRecord<T>) {
        if (const std::string* typeName = LeadingTypeName(json, context); typeName && *typeName != JsonTypeReference<T>()) {
            throw JsonReadError("\"" + *typeName + "\" does not fit " + JsonFullTypeName<T>());
        }
        ReadJsonMembers(json, out, context);
    } else {
        static_assert(kUnsupported<T>, "no JSON form for this member type");
    }
}
