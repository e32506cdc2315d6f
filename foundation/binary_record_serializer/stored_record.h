/*
 * Maps a struct onto one class record through the tuple its BinaryMembers() returns. That tuple
 * drives the member type information, the writing and the reading, so its order is the order in
 * the stream. Scalars and texts go inline; a list leaves a reference in the record and a deferred
 * function that handles its array after the last member. Renaming, reordering, adding or removing
 * a stored member changes the class record, and streams written with the former list are then
 * refused.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "foundation/binary_record_serializer/stored_collections.h"

namespace nrbf {

// One stored member of a record: its name in the stream and the field it comes from.
template <class Record, class Member>
struct BinaryMember {
    // This is a view, so the characters must outlive the entry, as those of a string literal do.
    std::string_view name;
    Member Record::*field;
};

// Both types are deduced from the pointer to member, so an entry needs no template arguments.
template <class Record, class Member>
constexpr BinaryMember<Record, Member> Stored(std::string_view name, Member Record::*field) {
    return {name, field};
}

// A record the binary writer can store: default-constructible, listing its stored members once in
// `static auto BinaryMembers()`, a tuple of Stored(...) entries. Members may be booleans, 32- and 64-bit
// integers, floats, doubles, enumerations over 32-bit integers, texts, lists of texts and lists of
// 32-bit integers; a member of any other type does not compile.
template <class T>
concept StoredRecord = std::is_class_v<T> && std::is_default_constructible_v<T> && requires { T::BinaryMembers(); };

namespace detail {

// Chooses the stream type of a member from its C++ type. WriteMember and ReadMember make the same
// choice separately, and their last branch takes whatever is left to be a list, so a new member
// type needs a matching branch in all three.
template <class M>
MemberInfo InfoOf(std::string_view name) {
    std::string text(name);
    if constexpr (std::is_same_v<M, bool>) return PrimitiveMember(text, PrimitiveType::Boolean);
    else if constexpr (std::is_same_v<M, int32_t>) return PrimitiveMember(text, PrimitiveType::Int32);
    else if constexpr (std::is_same_v<M, int64_t>) return PrimitiveMember(text, PrimitiveType::Int64);
    else if constexpr (std::is_same_v<M, float>) return PrimitiveMember(text, PrimitiveType::Single);
    else if constexpr (std::is_same_v<M, double>) return PrimitiveMember(text, PrimitiveType::Double);
    else if constexpr (std::is_enum_v<M>) {
        // Both directions cast through int32_t, which could cut off the value of a wider
        // enumeration.
        static_assert(std::is_same_v<std::underlying_type_t<M>, int32_t>, "stored enumerations are 32-bit");
        return PrimitiveMember(text, PrimitiveType::Int32);
    } else if constexpr (std::is_same_v<M, std::string>) return StringMember(text);
    else if constexpr (std::is_same_v<M, std::vector<std::string>>) return StringArrayMember(text);
    else if constexpr (std::is_same_v<M, std::vector<int32_t>>) return PrimitiveArrayMember(text, PrimitiveType::Int32);
    else static_assert(sizeof(M) == 0, "this member type cannot be stored");
}

// Arrays follow the record in member order; these remember which member each referenced array fills.
using DeferredWrite = std::function<void(StreamWriter&)>;
using DeferredRead = std::function<void(StreamReader&)>;

// Texts and lists both take their id here, but the elements of a text list take theirs when the
// deferred function runs. With root 1 and library 2, the members text, list of two texts, text get
// ids 3, 4 and 5, and the list's elements then get 6 and 7.
template <class M>
void WriteMember(StreamWriter& writer, const M& value, std::vector<DeferredWrite>& arrays) {
    if constexpr (std::is_same_v<M, bool>) writer.Boolean(value);
    else if constexpr (std::is_same_v<M, int32_t>) writer.Int32(value);
    else if constexpr (std::is_same_v<M, int64_t>) writer.Int64(value);
    else if constexpr (std::is_same_v<M, float>) writer.Single(value);
    else if constexpr (std::is_same_v<M, double>) writer.Double(value);
    else if constexpr (std::is_enum_v<M>) writer.Int32(static_cast<int32_t>(value));
    else if constexpr (std::is_same_v<M, std::string>) writer.ObjectString(writer.NextId(), value);
    else {
        const int32_t arrayId = writer.NextId();
        writer.Reference(arrayId);
        // The function holds a reference to the caller's field, so it must run while the record is
        // alive; StoredValue::Write runs them all before it returns.
        arrays.push_back([arrayId, &value](StreamWriter& out) {
            if constexpr (std::is_same_v<M, std::vector<std::string>>) {
                WriteStringElements(out, arrayId, value);
            } else {
                out.PrimitiveArray(arrayId, static_cast<int32_t>(value.size()), PrimitiveType::Int32);
                for (int32_t element : value) out.Int32(element);
            }
        });
    }
}

// The branches must consume just what WriteMember emits for the same type, or the next member
// would be read from the wrong place.
template <class M>
void ReadMember(StreamReader& reader, M& value, std::vector<DeferredRead>& arrays) {
    if constexpr (std::is_same_v<M, bool>) value = reader.Boolean();
    else if constexpr (std::is_same_v<M, int32_t>) value = reader.Int32();
    else if constexpr (std::is_same_v<M, int64_t>) value = reader.Int64();
    else if constexpr (std::is_same_v<M, float>) value = reader.Single();
    else if constexpr (std::is_same_v<M, double>) value = reader.Double();
    else if constexpr (std::is_enum_v<M>) value = static_cast<M>(reader.Int32());
    else if constexpr (std::is_same_v<M, std::string>) {
        int32_t objectId = 0;
        value = reader.ObjectString(objectId);
    } else {
        const int32_t arrayId = reader.Reference();
        // The reference points into the record being built, which must not move or go away until
        // the function has run.
        arrays.push_back([arrayId, &value](StreamReader& in) {
            if constexpr (std::is_same_v<M, std::vector<std::string>>) {
                value = ReadStringElements(in, arrayId);
            } else {
                // The element size lets the reader bound the length: with 40 bytes left, at most
                // 10 integers are accepted.
                const int32_t length = in.PrimitiveArray(arrayId, PrimitiveType::Int32, sizeof(int32_t));
                // A record's default constructor may have filled the list, and the stored elements
                // must replace those values, not follow them.
                value.clear();
                for (int32_t i = 0; i < length; ++i) value.push_back(in.Int32());
            }
        });
    }
}

}  // namespace detail

// A record is a class record of the game's library named after the record type, with its members
// inline and the arrays it refers to after it.
template <StoredRecord T>
struct StoredValue<T> {
    static MemberList Members() {
        MemberList members;
        // The comma fold runs left to right, which keeps the tuple's order; the reference and
        // const are stripped from the field's type so that InfoOf can match it exactly.
        std::apply([&](const auto&... member) {
            (members.push_back(detail::InfoOf<std::remove_cvref_t<decltype(std::declval<T>().*member.field)>>(member.name)), ...);
        }, T::BinaryMembers());
        return members;
    }
    static void Write(StreamWriter& writer, const T& record) {
        const int32_t rootId = writer.NextId();
        const int32_t libraryId = writer.NextId();
        // The library record comes before the class record that cites its id, and Read expects
        // them in that order.
        writer.Library(libraryId, kGameLibrary);
        writer.Class(rootId, StoredTypeName<T>(), Members(), libraryId);
        std::vector<detail::DeferredWrite> arrays;
        std::apply([&](const auto&... member) { (detail::WriteMember(writer, record.*member.field, arrays), ...); },
                   T::BinaryMembers());
        for (const auto& array : arrays) array(writer);
    }
    static T Read(StreamReader& reader, int32_t rootId) {
        const int32_t libraryId = reader.Library(kGameLibrary);
        if (reader.Class(StoredTypeName<T>(), Members(), libraryId) != rootId) throw BinaryFormatError("the root object is not the first record");
        // Listed members are overwritten below; a field missing from BinaryMembers() keeps its
        // default value.
        T record{};
        std::vector<detail::DeferredRead> arrays;
        std::apply([&](const auto&... member) { (detail::ReadMember(reader, record.*member.field, arrays), ...); },
                   T::BinaryMembers());
        // Arrays are read in the order of their references, and each one's id is checked against
        // the reference that announced it.
        for (const auto& array : arrays) array(reader);
        return record;
    }
};

}  // namespace nrbf
