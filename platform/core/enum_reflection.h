#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// QARVO_ENUM declares a scoped enumeration together with its reflection table, so that member
// names, parsing and stepping work without a second list to keep in step:
//
//     QARVO_ENUM(TopInfoType, int32_t, Undefined = 0, Stamina = 2, Gold = 4)
//
// defines `enum class TopInfoType : int32_t { Undefined = 0, Stamina = 2, Gold = 4 };` and makes
// platform::EnumMembers<TopInfoType>(), EnumName, EnumToString, EnumParse and EnumNext work on it.
// Use it at namespace scope. Member initialisers must be constant expressions that do not name
// other members. QARVO_ENUM_FLAGS(Name) adds the bitwise operators for enumerations whose members
// combine.

namespace platform {

template <class E>
struct EnumMember {
    E value;
    std::string_view name;
};

namespace enum_detail {

// `(ValueCapture<E>)Member = 4` reads the member's value and ignores the initialiser, which is
// what turns one member declaration into a table entry.
template <class E>
struct ValueCapture {
    E value;
    constexpr ValueCapture(E member) : value(member) {}
    template <class Ignored>
    constexpr ValueCapture operator=(const Ignored&) const {
        return *this;
    }
};

constexpr bool IsIdentifierChar(char c) {
    return c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// "Gold = 4" -> "Gold"
constexpr std::string_view MemberName(std::string_view declaration) {
    size_t begin = 0;
    while (begin < declaration.size() && !IsIdentifierChar(declaration[begin])) ++begin;
    size_t end = begin;
    while (end < declaration.size() && IsIdentifierChar(declaration[end])) ++end;
    return declaration.substr(begin, end - begin);
}

}  // namespace enum_detail

template <class E>
concept ReflectedEnum = std::is_enum_v<E> && requires { QarvoEnumTable(E{}); };

template <ReflectedEnum E>
inline constexpr auto enum_table_v = QarvoEnumTable(E{});

// Every member in declaration order, members that share a value included.
template <ReflectedEnum E>
constexpr std::span<const EnumMember<E>> EnumMembers() {
    return enum_table_v<E>;
}

// The name of the first member declared with `value`; empty when no member has it.
template <ReflectedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& member : EnumMembers<E>()) {
        if (member.value == value) return member.name;
    }
    return {};
}

// The member name, or the number itself for a value that no member has.
template <ReflectedEnum E>
std::string EnumToString(E value) {
    std::string_view name = EnumName(value);
    if (!name.empty()) return std::string(name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// The member whose name equals `name` exactly (case-sensitive).
template <ReflectedEnum E>
constexpr std::optional<E> EnumParse(std::string_view name) {
    for (const auto& member : EnumMembers<E>()) {
        if (member.name == name) return member.value;
    }
    return std::nullopt;
}

// The member after `value` in ascending order of the values read as unsigned (members that share
// a value keep their declaration order, so each of them is one step); after the last comes the
// first. A value that no member has gives the first.
template <ReflectedEnum E>
E EnumNext(E value) {
    using Unsigned = std::make_unsigned_t<std::underlying_type_t<E>>;
    std::vector<E> ordered;
    for (const auto& member : EnumMembers<E>()) ordered.push_back(member.value);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](E left, E right) { return static_cast<Unsigned>(left) < static_cast<Unsigned>(right); });
    auto found = std::find(ordered.begin(), ordered.end(), value);
    if (found == ordered.end() || found + 1 == ordered.end()) return ordered.front();
    return *(found + 1);
}

}  // namespace platform

// Applies a macro to each argument. Each rescan of QARVO_ENUM_DETAIL_EXPAND steps one argument,
// and the nesting gives 256 rescans: enough for the longest enumeration of the game.
#define QARVO_ENUM_DETAIL_PARENS ()
#define QARVO_ENUM_DETAIL_EXPAND(...) \
    QARVO_ENUM_DETAIL_EXPAND4(QARVO_ENUM_DETAIL_EXPAND4(QARVO_ENUM_DETAIL_EXPAND4(QARVO_ENUM_DETAIL_EXPAND4(__VA_ARGS__))))
#define QARVO_ENUM_DETAIL_EXPAND4(...) \
    QARVO_ENUM_DETAIL_EXPAND3(QARVO_ENUM_DETAIL_EXPAND3(QARVO_ENUM_DETAIL_EXPAND3(QARVO_ENUM_DETAIL_EXPAND3(__VA_ARGS__))))
#define QARVO_ENUM_DETAIL_EXPAND3(...) \
    QARVO_ENUM_DETAIL_EXPAND2(QARVO_ENUM_DETAIL_EXPAND2(QARVO_ENUM_DETAIL_EXPAND2(QARVO_ENUM_DETAIL_EXPAND2(__VA_ARGS__))))
#define QARVO_ENUM_DETAIL_EXPAND2(...) \
    QARVO_ENUM_DETAIL_EXPAND1(QARVO_ENUM_DETAIL_EXPAND1(QARVO_ENUM_DETAIL_EXPAND1(QARVO_ENUM_DETAIL_EXPAND1(__VA_ARGS__))))
#define QARVO_ENUM_DETAIL_EXPAND1(...) __VA_ARGS__

#define QARVO_ENUM_DETAIL_FOR_EACH(macro, ...) \
    __VA_OPT__(QARVO_ENUM_DETAIL_EXPAND(QARVO_ENUM_DETAIL_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define QARVO_ENUM_DETAIL_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(QARVO_ENUM_DETAIL_FOR_EACH_AGAIN QARVO_ENUM_DETAIL_PARENS(macro, __VA_ARGS__))
#define QARVO_ENUM_DETAIL_FOR_EACH_AGAIN() QARVO_ENUM_DETAIL_FOR_EACH_STEP

#define QARVO_ENUM_DETAIL_MEMBER(declaration)                                                         \
    ::platform::EnumMember<QarvoEnumType>{                                                           \
        ((::platform::enum_detail::ValueCapture<QarvoEnumType>)declaration).value,                   \
        ::platform::enum_detail::MemberName(#declaration)},

#define QARVO_ENUM(Name, Underlying, ...)                                                             \
    enum class Name : Underlying { __VA_ARGS__ };                                                     \
    constexpr auto QarvoEnumTable(Name) {                                                             \
        using QarvoEnumType = Name;                                                                   \
        using enum Name;                                                                              \
        return std::array{QARVO_ENUM_DETAIL_FOR_EACH(QARVO_ENUM_DETAIL_MEMBER, __VA_ARGS__)};         \
    }

#define QARVO_ENUM_FLAGS(Name)                                                                        \
    constexpr Name operator|(Name left, Name right) {                                                 \
        return static_cast<Name>(static_cast<std::underlying_type_t<Name>>(left) |                     \
                                 static_cast<std::underlying_type_t<Name>>(right));                    \
    }                                                                                                 \
    constexpr Name operator&(Name left, Name right) {                                                 \
        return static_cast<Name>(static_cast<std::underlying_type_t<Name>>(left) &                     \
                                 static_cast<std::underlying_type_t<Name>>(right));                    \
    }                                                                                                 \
    constexpr Name operator^(Name left, Name right) {                                                 \
        return static_cast<Name>(static_cast<std::underlying_type_t<Name>>(left) ^                     \
                                 static_cast<std::underlying_type_t<Name>>(right));                    \
    }                                                                                                 \
    constexpr Name operator~(Name value) {                                                            \
        return static_cast<Name>(~static_cast<std::underlying_type_t<Name>>(value));                   \
    }                                                                                                 \
    constexpr Name& operator|=(Name& left, Name right) { return left = left | right; }               \
    constexpr Name& operator&=(Name& left, Name right) { return left = left & right; }               \
    constexpr bool HasFlag(Name value, Name flag) { return (value & flag) == flag; }
