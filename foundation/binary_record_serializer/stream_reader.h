#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "foundation/binary_record_serializer/member_info.h"

namespace nrbf {

// Reads the records of one stream from untrusted bytes. Every read checks that its bytes are there,
// every length and count is checked against what is left before anything is allocated, and each
// record must be exactly the one expected: the reader never follows a type name to create anything.
// Any deviation throws BinaryFormatError. Bytes after the message end are never looked at.
class StreamReader {
public:
    explicit StreamReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    // The root id.
    int32_t Header();
    // The library id; the name must be `name`.
    int32_t Library(std::string_view name);
    // The object id of a class record of exactly this name and these members; for the game's classes
    // the record must name `libraryId`.
    int32_t SystemClass(std::string_view className, const MemberList& members);
    int32_t Class(std::string_view className, const MemberList& members, int32_t libraryId);
    // A string record's text; its object id goes to `objectId`.
    std::string ObjectString(int32_t& objectId);
    int32_t Reference();
    // The length of an array record whose id must be `objectId`.
    int32_t StringArray(int32_t objectId);
    int32_t PrimitiveArray(int32_t objectId, PrimitiveType primitive, size_t elementSize);
    void MessageEnd();

    bool Boolean();
    int32_t Int32();
    int64_t Int64();
    uint64_t UInt64();
    float Single();
    double Double();

    size_t Remaining() const { return bytes_.size() - position_; }

private:
    uint8_t Byte();
    void Expect(RecordType type);
    std::string LengthPrefixedString();
    void ClassInfo(int32_t& objectId, std::string_view className, const MemberList& members);
    std::span<const uint8_t> Take(size_t count);
    template <class T>
    T Raw();

    std::span<const uint8_t> bytes_;
    size_t position_ = 0;
};

}  // namespace nrbf
