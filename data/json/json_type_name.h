#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/json/json_member.h"
#include "foundation/type_name.h"
#include "foundation/type_traits.h"
#include "platform/datetime/date_time.h"

// The type names of typed record text: a type's full name, a comma, a blank and the name of the
// module that defines it ("QARVO.Play.Action.Property.AreaTemplate, Qarvo.Game"). Lists name their
// element type in double brackets ("Qarvo.Collections.List`1[[ActionInfo, Qarvo.Game]], Qarvo.Core").
// Writers and readers of the battle data sets share these strings, so they never change.

namespace JsonModules {
inline constexpr std::string_view Game = "Qarvo.Game";
inline constexpr std::string_view Core = "Qarvo.Core";
inline constexpr std::string_view Engine = "Qarvo.Engine";
}  // namespace JsonModules

namespace json_detail {

using QARVO::IsOptional;
using QARVO::IsSmartPointer;
using QARVO::IsVector;

template <class>
inline constexpr bool kUnsupported = false;

// "QARVO::Play::AreaTemplate" -> "QARVO.Play.AreaTemplate"
std::string DottedName(std::string cppName);

template <class T>
constexpr std::string_view CoreScalarName() {
    if constexpr (std::is_same_v<T, bool>) return "Qarvo.Boolean";
    else if constexpr (std::is_same_v<T, int8_t>) return "Qarvo.SByte";
    else if constexpr (std::is_same_v<T, uint8_t>) return "Qarvo.Byte";
    else if constexpr (std::is_same_v<T, int16_t>) return "Qarvo.Int16";
    else if constexpr (std::is_same_v<T, uint16_t>) return "Qarvo.UInt16";
    else if constexpr (std::is_same_v<T, int32_t>) return "Qarvo.Int32";
    else if constexpr (std::is_same_v<T, uint32_t>) return "Qarvo.UInt32";
    else if constexpr (std::is_same_v<T, int64_t>) return "Qarvo.Int64";
    else if constexpr (std::is_same_v<T, uint64_t>) return "Qarvo.UInt64";
    else if constexpr (std::is_same_v<T, float>) return "Qarvo.Single";
    else if constexpr (std::is_same_v<T, double>) return "Qarvo.Double";
    else if constexpr (std::is_same_v<T, std::string>) return "Qarvo.String";
    else if constexpr (std::is_same_v<T, platform::DateTime>) return "Qarvo.DateTime";
    else static_assert(kUnsupported<T>, "no core type name for this type");
}

}  // namespace json_detail

template <class T>
const std::string& JsonTypeReference();

// The full name, without the module. A record may fix its own with `static constexpr std::string_view
// kJsonTypeName` (a nested class, "Outer+Inner"); otherwise its C++ name with dots for "::".
template <class T>
const std::string& JsonFullTypeName() {
    static const std::string name = [] {
        using namespace json_detail;
        if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            return std::string(CoreScalarName<std::string>());
        } else if constexpr (IsOptional<T>::value) {
            return "Qarvo.Nullable`1[[" + JsonTypeReference<typename T::value_type>() + "]]";
        } else if constexpr (IsVector<T>::value) {
            return "Qarvo.Collections.List`1[[" + JsonTypeReference<typename T::value_type>() + "]]";
        } else if constexpr (IsSmartPointer<T>::value) {
            return JsonFullTypeName<typename T::element_type>();
        } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> ||
                             std::is_same_v<T, platform::DateTime>) {
            return std::string(CoreScalarName<T>());
        } else if constexpr (requires { T::kJsonTypeName; }) {
            return std::string(T::kJsonTypeName);
        } else if constexpr (requires { JsonMembersOf<T>::kTypeName; }) {
            return std::string(JsonMembersOf<T>::kTypeName);
        } else {
            return DottedName(QARVO::TypeName<T>());
        }
    }();
    return name;
}

template <class T>
constexpr std::string_view JsonModuleOf() {
    using namespace json_detail;
    if constexpr (IsSmartPointer<T>::value) {
        return JsonModuleOf<typename T::element_type>();
    } else if constexpr (IsOptional<T>::value || IsVector<T>::value || std::is_arithmetic_v<T> ||
                         std::is_same_v<T, std::string> || std::is_same_v<T, platform::DateTime>) {
        return JsonModules::Core;
    } else if constexpr (requires { JsonMembersOf<T>::kModule; }) {
        return JsonMembersOf<T>::kModule;
    } else {
        return JsonModules::Game;
    }
}

// The value of "$type" for T: full name, ", ", module.
template <class T>
const std::string& JsonTypeReference() {
    static const std::string reference = JsonFullTypeName<T>() + ", " + std::string(JsonModuleOf<T>());
    return reference;
}
