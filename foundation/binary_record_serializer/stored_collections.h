/*
 * Stores a list of texts or an enumeration-keyed map as the root object: the class record holds
 * references, and the arrays they name follow it in the same order. Write takes the array ids
 * before emitting the class record, because a reference names an array that is written later. Read
 * repeats that sequence, checks each array against the id its reference gave, then checks that the
 * counts agree. The string array helpers also serve the text lists inside records in
 * stored_record.h.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/binary_record_serializer/stored_scalars.h"

namespace nrbf {

// The elements of a string array record: one string record each, ids handed out in order.
inline void WriteStringElements(StreamWriter& writer, int32_t arrayId, const std::vector<std::string>& values) {
    writer.StringArray(arrayId, static_cast<int32_t>(values.size()));
    for (const auto& value : values) writer.ObjectString(writer.NextId(), value);
}

inline std::vector<std::string> ReadStringElements(StreamReader& reader, int32_t arrayId) {
    const int32_t length = reader.StringArray(arrayId);
    std::vector<std::string> values;
    // StringArray has already refused a negative length or one above the bytes left, so the cast
    // keeps the value and the reservation stays bounded by the input.
    values.reserve(static_cast<size_t>(length));
    for (int32_t i = 0; i < length; ++i) {
        // The element's id is read to get past it and then dropped; ObjectString only requires it
        // to be positive.
        int32_t objectId = 0;
        values.push_back(reader.ObjectString(objectId));
    }
    return values;
}

// A list of texts is the class library's generic list: a system class record whose "_items" refers to a
// string array that follows it, "_size" gives the count and "_version" is 0.
template <>
struct StoredValue<std::vector<std::string>> {
    static constexpr const char* kClassName =
        "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
        "PublicKeyToken=b77a5c561934e089]]";

    static MemberList Members() {
        return {StringArrayMember("_items"), PrimitiveMember("_size", PrimitiveType::Int32),
                PrimitiveMember("_version", PrimitiveType::Int32)};
    }
    static void Write(StreamWriter& writer, const std::vector<std::string>& values) {
        // The root takes its id before anything else does, because WriteObjectStream puts 1 in the
        // header and Read refuses a root record with a different id.
        const int32_t rootId = writer.NextId();
        const int32_t itemsId = writer.NextId();
        writer.SystemClass(rootId, kClassName, Members());
        writer.Reference(itemsId);
        writer.Int32(static_cast<int32_t>(values.size()));
        writer.Int32(0);
        WriteStringElements(writer, itemsId, values);
    }
    static std::vector<std::string> Read(StreamReader& reader, int32_t rootId) {
        if (reader.SystemClass(kClassName, Members()) != rootId) throw BinaryFormatError("the root object is not the first record");
        const int32_t itemsId = reader.Reference();
        const int32_t size = reader.Int32();
        // The version has to be consumed to reach the array, but any value is accepted.
        reader.Int32();
        std::vector<std::string> values = ReadStringElements(reader, itemsId);
        // A "_size" of 3 over an array of 2 texts is refused, and so is an array longer than
        // "_size".
        if (size != static_cast<int32_t>(values.size())) throw BinaryFormatError("a list whose size disagrees with its items");
        return values;
    }
};

// A map from an enumeration to texts is a class record of the game's library with two arrays that
// follow it: the keys' integers and the texts, in the map's order.
template <platform::ReflectedEnum E>
    requires std::is_same_v<std::underlying_type_t<E>, int32_t>
struct StoredValue<std::map<E, std::string>> {
    // The key type is part of the name: QARVO.StaticData.MapGroupType gives
    // "QARVO.StoredMap`2[[QARVO.StaticData.MapGroupType],[System.String]]". A map over another
    // enumeration therefore fails the class check.
    static std::string ClassName() { return "QARVO.StoredMap`2[[" + StoredTypeName<E>() + "],[System.String]]"; }
    static MemberList Members() {
        return {PrimitiveArrayMember("Keys", PrimitiveType::Int32), StringArrayMember("Values")};
    }
    static void Write(StreamWriter& writer, const std::map<E, std::string>& map) {
        const int32_t rootId = writer.NextId();
        const int32_t libraryId = writer.NextId();
        const int32_t keysId = writer.NextId();
        const int32_t valuesId = writer.NextId();
        writer.Library(libraryId, kGameLibrary);
        writer.Class(rootId, ClassName(), Members(), libraryId);
        writer.Reference(keysId);
        writer.Reference(valuesId);
        writer.PrimitiveArray(keysId, static_cast<int32_t>(map.size()), PrimitiveType::Int32);
        std::vector<std::string> values;
        // Keys go out during the loop while the texts are collected, since the string array can
        // start only after the last key. The map iterates in ascending key order.
        for (const auto& [key, value] : map) {
            writer.Int32(static_cast<int32_t>(key));
            values.push_back(value);
        }
        WriteStringElements(writer, valuesId, values);
    }
    static std::map<E, std::string> Read(StreamReader& reader, int32_t rootId) {
        const int32_t libraryId = reader.Library(kGameLibrary);
        if (reader.Class(ClassName(), Members(), libraryId) != rootId) throw BinaryFormatError("the root object is not the first record");
        const int32_t keysId = reader.Reference();
        const int32_t valuesId = reader.Reference();
        const int32_t count = reader.PrimitiveArray(keysId, PrimitiveType::Int32, sizeof(int32_t));
        std::vector<E> keys;
        for (int32_t i = 0; i < count; ++i) keys.push_back(static_cast<E>(reader.Int32()));
        const std::vector<std::string> values = ReadStringElements(reader, valuesId);
        if (values.size() != keys.size()) throw BinaryFormatError("a map with more keys than texts or fewer");
        std::map<E, std::string> map;
        // Position i of one array belongs to position i of the other. Keys may arrive in any
        // order, but emplace reports a second equal key, so keys 4, 4 throw instead of losing a
        // text.
        for (size_t i = 0; i < keys.size(); ++i) {
            if (!map.emplace(keys[i], values[i]).second) throw BinaryFormatError("a map with a repeated key");
        }
        return map;
    }
};

}  // namespace nrbf
