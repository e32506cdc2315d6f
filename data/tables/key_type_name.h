#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "data/keys/key_type.h"
#include "foundation/short_type_name.h"

// The name of a table key type as messages show it: "string", "int", "byte", an enumeration's short
// name, "KeyType<string,int>".
template <class T>
struct KeyTypeName {
    static std::string Get() {
        if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>) {
            return "string";
        } else if constexpr (std::is_same_v<T, int32_t>) {
            return "int";
        } else if constexpr (std::is_same_v<T, uint8_t>) {
            return "byte";
        } else {
            return ShortTypeName<T>();
        }
    }
};

template <class MainKey, class SubKey>
struct KeyTypeName<KeyType<MainKey, SubKey>> {
    static std::string Get() { return "KeyType<" + KeyTypeName<MainKey>::Get() + "," + KeyTypeName<SubKey>::Get() + ">"; }
};
