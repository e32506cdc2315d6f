#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/short_type_name.h"
#include "foundation/string_comparison.h"
#include "platform/core/enum_reflection.h"

// The members of a reflected enumeration, ordered by their values read as signed 32-bit integers, with
// their names and values, and look-ups by name, integer and position. Built once per enumeration on
// first use and only read afterwards.
template <platform::ReflectedEnum T>
class EnumInfo {
public:
    static int32_t Count() { return static_cast<int32_t>(Cache().names.size()); }
    // Throws std::out_of_range outside the list.
    static const std::string& Get(int32_t index) { return Cache().names.at(static_cast<size_t>(index)); }
    static const std::vector<std::string>& GetNames() { return Cache().names; }
    static const std::vector<T>& GetValues() { return Cache().values; }

    // Throws std::invalid_argument when no member has this name (ordinal comparison).
    static T Parse(std::string_view str) {
        T value{};
        if (!TryParse(str, value, StringComparison::Ordinal)) {
            throw std::invalid_argument("[EnumInfo<" + ShortName() + ">] name [" + std::string(str) + "] not found!");
        }
        return value;
    }
    // On no match `value` is the member with value 0.
    static bool TryParse(std::string_view str, T& value, StringComparison comparison) {
        const auto& cache = Cache();
        for (size_t i = 0; i < cache.names.size(); ++i) {
            if (TextEquals(cache.names[i], str, comparison)) {
                value = cache.values[i];
                return true;
            }
        }
        value = T{};
        return false;
    }

    // Throws std::invalid_argument when no member has this value.
    static T ConvertInt(int32_t value) {
        T found{};
        if (!TryConvertInt(value, found)) {
            throw std::invalid_argument("[EnumInfo<" + ShortName() + ">] int Value " + std::to_string(value) + " not found!");
        }
        return found;
    }
    static bool TryConvertInt(int32_t num, T& value) {
        const auto& cache = Cache();
        auto found = std::find(cache.intValues.begin(), cache.intValues.end(), num);
        value = found == cache.intValues.end() ? T{} : cache.values[static_cast<size_t>(found - cache.intValues.begin())];
        return found != cache.intValues.end();
    }
    static T ConvertByte(uint8_t value) { return ConvertInt(value); }
    static T ConvertSByte(int8_t value) { return ConvertInt(value); }
    static T ConvertShort(int16_t value) { return ConvertInt(value); }
    static T ConvertUshort(uint16_t value) { return ConvertInt(value); }

    static int32_t IndexOf(std::string_view name) {
        const auto& names = Cache().names;
        auto found = std::find(names.begin(), names.end(), name);
        return found == names.end() ? -1 : static_cast<int32_t>(found - names.begin());
    }
    static int32_t IndexOf(T value) {
        const auto& values = Cache().values;
        auto found = std::find(values.begin(), values.end(), value);
        return found == values.end() ? -1 : static_cast<int32_t>(found - values.begin());
    }

    // The member after `src` in the class library's member order; after the last comes the first.
    // A value that is not a member gives the first.
    static T Next(T src) {
        const auto listed = ListedOrder();
        auto found = std::find(listed.begin(), listed.end(), src);
        if (found == listed.end() || found + 1 == listed.end()) return listed.front();
        return *(found + 1);
    }
    // The member before `src`; the first stays the first (no wrapping). A value that is not a member
    // gives the first.
    static T Prev(T src) {
        const auto listed = ListedOrder();
        auto found = std::find(listed.begin(), listed.end(), src);
        if (found == listed.end() || found == listed.begin()) return listed.front();
        return *(found - 1);
    }

private:
    struct Members {
        std::vector<T> values;
        std::vector<std::string> names;
        std::vector<int32_t> intValues;
    };

    // The class library lists the members ascending by their bit pattern read as unsigned.
    static std::vector<T> ListedOrder() {
        using Unsigned = std::make_unsigned_t<std::underlying_type_t<T>>;
        std::vector<T> listed;
        for (const auto& member : platform::EnumMembers<T>()) listed.push_back(member.value);
        std::stable_sort(listed.begin(), listed.end(),
                         [](T left, T right) { return static_cast<Unsigned>(left) < static_cast<Unsigned>(right); });
        return listed;
    }

    static const Members& Cache() {
        static const Members cache = [] {
            std::vector<T> ordered = ListedOrder();
            std::stable_sort(ordered.begin(), ordered.end(),
                             [](T left, T right) { return static_cast<int32_t>(left) < static_cast<int32_t>(right); });
            Members members;
            for (T value : ordered) {
                members.values.push_back(value);
                members.names.emplace_back(platform::EnumName(value));
                members.intValues.push_back(static_cast<int32_t>(value));
            }
            return members;
        }();
        return cache;
    }

    static std::string ShortName() { return ShortTypeName<T>(); }
};
