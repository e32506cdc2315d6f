#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "foundation/binary_record_serializer/growing_buffer.h"
#include "foundation/binary_record_serializer/member_info.h"

namespace nrbf {

// Writes the records of one stream into a GrowingBuffer, little-endian, each field as one write (as
// the class library's writer does, which is what fixes the buffer's growth steps). Object ids are
// handed out in order from 1, the root's id.
class StreamWriter {
public:
    int32_t NextId() { return nextId_++; }

    void Header(int32_t rootId);
    void Library(int32_t libraryId, std::string_view name);
    void SystemClass(int32_t objectId, std::string_view className, const MemberList& members);
    void Class(int32_t objectId, std::string_view className, const MemberList& members, int32_t libraryId);
    void ObjectString(int32_t objectId, std::string_view value);
    void Reference(int32_t idRef);
    void StringArray(int32_t objectId, int32_t length);
    void PrimitiveArray(int32_t objectId, int32_t length, PrimitiveType primitive);
    void MessageEnd();

    void Boolean(bool value);
    void Int32(int32_t value);
    void Int64(int64_t value);
    void UInt64(uint64_t value);
    void Single(float value);
    void Double(double value);

    const GrowingBuffer& Buffer() const { return buffer_; }

private:
    void Byte(uint8_t value);
    void Record(RecordType type) { Byte(static_cast<uint8_t>(type)); }
    void LengthPrefixedString(std::string_view value);
    void ClassInfo(int32_t objectId, std::string_view className, const MemberList& members);
    template <class T>
    void Raw(T value);

    GrowingBuffer buffer_;
    int32_t nextId_ = 1;
};

}  // namespace nrbf
