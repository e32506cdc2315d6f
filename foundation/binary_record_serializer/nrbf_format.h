#pragma once

#include <cstdint>
#include <string_view>

// The record and type codes of the class library's binary object format (MS-NRBF) that this program
// writes and reads. Only the subset below is used; a reader meeting any other code refuses the stream.
namespace nrbf {

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    MemberReference = 9,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ArraySinglePrimitive = 15,
    ArraySingleString = 17,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
    Boolean = 1,
    Double = 6,
    Int32 = 8,
    Int64 = 9,
    Single = 11,
    UInt64 = 16,
};

// The library that the class records of the game's own types name.
inline constexpr std::string_view kGameLibrary = "QARVO, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

}  // namespace nrbf
