/*
 * Stores a lone boolean, number, date-time, enumeration or text as the root object of a stream.
 * Each specialisation pairs a Write with a Read that asks for the same records in the same order
 * and refuses a root record whose id differs from the header's. Class library types use system
 * class records, which cite no library; an enumeration writes a library record first and its class
 * record cites that id. WriteObjectStream and ReadObjectStream add the header and the message end
 * around these records.
 */
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "foundation/binary_record_serializer/binary_format_error.h"
#include "foundation/binary_record_serializer/stored_type_name.h"
#include "foundation/binary_record_serializer/stream_reader.h"
#include "foundation/binary_record_serializer/stream_writer.h"
#include "platform/core/enum_reflection.h"
#include "platform/datetime/date_time.h"

namespace nrbf {

// How one C++ type is stored as the root object of a stream: Write adds its records, Read takes them
// back from a stream whose header gave `rootId`. Only the specialisations below (and those of
// stored_collections.h and stored_record.h) exist; there is no fallback for other types.
template <class T>
struct StoredValue;

// A boxed primitive is a system class record with the one member "m_value".
template <class T, PrimitiveType Primitive>
struct StoredPrimitive {
    static inline const char* const kMember = "m_value";

    static void Write(StreamWriter& writer, const T& value, const char* className) {
        writer.SystemClass(writer.NextId(), className, {PrimitiveMember(kMember, Primitive)});
        WriteField(writer, value);
    }
    // The class name and the member's type are checked before the value is read, so the bytes that
    // follow are known to be declared as this primitive.
    static T Read(StreamReader& reader, int32_t rootId, const char* className) {
        if (reader.SystemClass(className, {PrimitiveMember(kMember, Primitive)}) != rootId) {
            throw BinaryFormatError("the root object is not the first record");
        }
        return ReadField(reader);
    }
    // The value follows the class record directly, with no record code of its own. A further
    // primitive type needs a branch both here and in ReadField, or its value would be missing from
    // the stream.
    static void WriteField(StreamWriter& writer, const T& value) {
        if constexpr (Primitive == PrimitiveType::Boolean) writer.Boolean(value);
        if constexpr (Primitive == PrimitiveType::Int32) writer.Int32(value);
        if constexpr (Primitive == PrimitiveType::Int64) writer.Int64(value);
        if constexpr (Primitive == PrimitiveType::Single) writer.Single(value);
        if constexpr (Primitive == PrimitiveType::Double) writer.Double(value);
    }
    static T ReadField(StreamReader& reader) {
        if constexpr (Primitive == PrimitiveType::Boolean) return reader.Boolean();
        if constexpr (Primitive == PrimitiveType::Int32) return reader.Int32();
        if constexpr (Primitive == PrimitiveType::Int64) return reader.Int64();
        if constexpr (Primitive == PrimitiveType::Single) return reader.Single();
        if constexpr (Primitive == PrimitiveType::Double) return reader.Double();
    }
};

// Ties a C++ type to its primitive code and class name; both directions use the same name, so they
// cannot drift apart.
#define QARVO_STORED_PRIMITIVE(Type, Primitive, ClassName)                                                       \
    template <>                                                                                                \
    struct StoredValue<Type> {                                                                                 \
        using Codec = StoredPrimitive<Type, PrimitiveType::Primitive>;                                         \
        static void Write(StreamWriter& writer, const Type& value) { Codec::Write(writer, value, ClassName); }  \
        static Type Read(StreamReader& reader, int32_t rootId) { return Codec::Read(reader, rootId, ClassName); } \
    };

// Read compares the class name exactly, so there is no widening: a stream holding "System.Int32"
// is refused where an int64_t is expected.
QARVO_STORED_PRIMITIVE(bool, Boolean, "System.Boolean")
QARVO_STORED_PRIMITIVE(int32_t, Int32, "System.Int32")
QARVO_STORED_PRIMITIVE(int64_t, Int64, "System.Int64")
QARVO_STORED_PRIMITIVE(float, Single, "System.Single")
QARVO_STORED_PRIMITIVE(double, Double, "System.Double")

#undef QARVO_STORED_PRIMITIVE

// A date-time keeps its ticks and, in the top two bits of "dateData", its kind.
template <>
struct StoredValue<platform::DateTime> {
    // The low 62 bits hold the ticks, which leaves bits 62 and 63 for the kind.
    static constexpr uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;

    static MemberList Members() {
        return {PrimitiveMember("ticks", PrimitiveType::Int64), PrimitiveMember("dateData", PrimitiveType::UInt64)};
    }
    static void Write(StreamWriter& writer, const platform::DateTime& value) {
        writer.SystemClass(writer.NextId(), "System.DateTime", Members());
        writer.Int64(value.Ticks());
        // Ticks 10 with kind 1 give 0x4000'0000'0000'000A. The kind is made unsigned before the
        // shift because kind 2 lands in the top bit.
        writer.UInt64(static_cast<uint64_t>(value.Ticks()) | (static_cast<uint64_t>(value.Kind()) << 62));
    }
    static platform::DateTime Read(StreamReader& reader, int32_t rootId) {
        if (reader.SystemClass("System.DateTime", Members()) != rootId) throw BinaryFormatError("the root object is not the first record");
        const int64_t ticks = reader.Int64();
        const uint64_t dateData = reader.UInt64();
        const uint64_t kind = dateData >> 62;
        // The ticks are stored twice and must agree. A negative count already fails here, since
        // its top bit is set while the mask clears that bit. Two bits could hold kind 3, but only
        // 0 to 2 are accepted.
        if (static_cast<uint64_t>(ticks) != (dateData & kTicksMask) || kind > 2) throw BinaryFormatError("a date-time whose fields disagree");
        // The mask lets through counts up to 2^62 - 1, so the upper limit needs a check of its own
        // before the date-time is built.
        if (ticks < 0 || ticks > platform::DateTime::MaxTicks) throw BinaryFormatError("a date-time out of range");
        return platform::DateTime(ticks, static_cast<platform::DateTimeKind>(kind));
    }
};

// An enumeration is a class record of the game's library, named after the enumeration, holding the
// underlying integer in "value__".
template <platform::ReflectedEnum E>
    requires std::is_same_v<std::underlying_type_t<E>, int32_t>
struct StoredValue<E> {
    static MemberList Members() { return {PrimitiveMember("value__", PrimitiveType::Int32)}; }
    static void Write(StreamWriter& writer, const E& value) {
        // The root id is taken before the library id, although the library record is written
        // first, because the header already names the root as 1.
        const int32_t rootId = writer.NextId();
        const int32_t libraryId = writer.NextId();
        writer.Library(libraryId, kGameLibrary);
        writer.Class(rootId, StoredTypeName<E>(), Members(), libraryId);
        writer.Int32(static_cast<int32_t>(value));
    }
    static E Read(StreamReader& reader, int32_t rootId) {
        const int32_t libraryId = reader.Library(kGameLibrary);
        if (reader.Class(StoredTypeName<E>(), Members(), libraryId) != rootId) throw BinaryFormatError("the root object is not the first record");
        // The integer is cast as it is, so a number that no enumerator names comes back unchanged.
        return static_cast<E>(reader.Int32());
    }
};

// A text is a string record.
template <>
struct StoredValue<std::string> {
    // A string record carries its own object id, so a text needs no class record around it to be
    // the root.
    static void Write(StreamWriter& writer, const std::string& value) { writer.ObjectString(writer.NextId(), value); }
    static std::string Read(StreamReader& reader, int32_t rootId) {
        int32_t objectId = 0;
        std::string value = reader.ObjectString(objectId);
        // The id is known only once the record has been read, so the comparison comes after the
        // text.
        if (objectId != rootId) throw BinaryFormatError("the root object is not the first record");
        return value;
    }
};

}  // namespace nrbf
