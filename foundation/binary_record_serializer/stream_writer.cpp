/*
 * Turns records into bytes field by field and appends them to the one buffer. A record method
 * emits its type byte first and then its fields in a fixed order, with numbers going through Raw
 * and texts through LengthPrefixedString. The class and array methods write only the head of their
 * record: the member values or elements are added by the caller's further calls, in the order the
 * head announced.
 */
#include "foundation/binary_record_serializer/stream_writer.h"

#include <array>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace nrbf {

static_assert(std::endian::native == std::endian::little, "the stream is little-endian, as is every target");

template <class T>
void StreamWriter::Raw(T value) {
    std::array<uint8_t, sizeof(T)> bytes{};
    // Copies the value's memory as it stands, so a float goes out as its bit pattern and Int32(1)
    // as 01 00 00 00.
    std::memcpy(bytes.data(), &value, sizeof(T));
    buffer_.Write(bytes);
}

void StreamWriter::Byte(uint8_t value) { Raw(value); }
void StreamWriter::Boolean(bool value) { Raw(static_cast<uint8_t>(value ? 1 : 0)); }
void StreamWriter::Int32(int32_t value) { Raw(value); }
void StreamWriter::Int64(int64_t value) { Raw(value); }
void StreamWriter::UInt64(uint64_t value) { Raw(value); }
void StreamWriter::Single(float value) { Raw(value); }
void StreamWriter::Double(double value) { Raw(value); }

void StreamWriter::LengthPrefixedString(std::string_view value) {
    // A length within 31 bits needs at most five groups of seven, which is the size of the prefix
    // array.
    if (value.size() > static_cast<size_t>(INT32_MAX)) throw std::length_error("text too long for the stream");
    std::array<uint8_t, 5> prefix{};
    size_t used = 0;
    uint32_t length = static_cast<uint32_t>(value.size());
    // Seven bits go out per byte, lowest first, with the high bit set while more follow: 300 gives
    // AC 02. The test at the end makes an empty text still write one 0 byte.
    do {
        uint8_t part = length & 0x7F;
        length >>= 7;
        prefix[used++] = static_cast<uint8_t>(part | (length != 0 ? 0x80 : 0));
    } while (length != 0);
    buffer_.Write(std::span<const uint8_t>(prefix.data(), used));
    buffer_.Write(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(value.data()), value.size()));
}

void StreamWriter::Header(int32_t rootId) {
    Record(RecordType::SerializedStreamHeader);
    Int32(rootId);
    Int32(-1);
    Int32(1);
    Int32(0);
}

void StreamWriter::Library(int32_t libraryId, std::string_view name) {
    Record(RecordType::BinaryLibrary);
    Int32(libraryId);
    LengthPrefixedString(name);
}

void StreamWriter::ClassInfo(int32_t objectId, std::string_view className, const MemberList& members) {
    Int32(objectId);
    LengthPrefixedString(className);
    Int32(static_cast<int32_t>(members.size()));
    // Three separate passes: all names, then all types, then the extra byte of just those members
    // whose type has one. Merging the loops would change the stream's layout.
    for (const auto& member : members) LengthPrefixedString(member.name);
    for (const auto& member : members) Byte(static_cast<uint8_t>(member.type));
    for (const auto& member : members) {
        if (HasPrimitiveInfo(member.type)) Byte(static_cast<uint8_t>(member.primitive));
    }
}

void StreamWriter::SystemClass(int32_t objectId, std::string_view className, const MemberList& members) {
    Record(RecordType::SystemClassWithMembersAndTypes);
    ClassInfo(objectId, className, members);
}

void StreamWriter::Class(int32_t objectId, std::string_view className, const MemberList& members, int32_t libraryId) {
    Record(RecordType::ClassWithMembersAndTypes);
    ClassInfo(objectId, className, members);
    Int32(libraryId);
}

void StreamWriter::ObjectString(int32_t objectId, std::string_view value) {
    Record(RecordType::BinaryObjectString);
    Int32(objectId);
    LengthPrefixedString(value);
}

void StreamWriter::Reference(int32_t idRef) {
    Record(RecordType::MemberReference);
    Int32(idRef);
}

void StreamWriter::StringArray(int32_t objectId, int32_t length) {
    Record(RecordType::ArraySingleString);
    Int32(objectId);
    Int32(length);
}

void StreamWriter::PrimitiveArray(int32_t objectId, int32_t length, PrimitiveType primitive) {
    Record(RecordType::ArraySinglePrimitive);
    Int32(objectId);
    Int32(length);
    Byte(static_cast<uint8_t>(primitive));
}

void StreamWriter::MessageEnd() { Record(RecordType::MessageEnd); }

}  // namespace nrbf
