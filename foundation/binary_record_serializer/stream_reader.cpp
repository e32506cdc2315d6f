/*
 * Walks a span of bytes with one position that only moves forward; each number, text and record is
 * cut from it through Take. Record methods consume the record code with Expect, then the fields in
 * stream order, comparing them with what the caller passes in. Callers must ask for records in the
 * order they were written, since nothing is skipped or looked up. After a throw the position stays
 * where reading stopped, so the same reader cannot start the record again.
 */
#include "foundation/binary_record_serializer/stream_reader.h"

#include <cstring>

#include "foundation/binary_record_serializer/binary_format_error.h"

namespace nrbf {

std::span<const uint8_t> StreamReader::Take(size_t count) {
    // Comparing with what is left avoids the sum of position and count, which could wrap for a
    // huge count.
    if (count > Remaining()) throw BinaryFormatError("the stream ends too early");
    auto taken = bytes_.subspan(position_, count);
    position_ += count;
    return taken;
}

// The value is copied out because its bytes may lie at any alignment. They are taken in the host's
// byte order, which matches the format's little-endian numbers on a little-endian host.
template <class T>
T StreamReader::Raw() {
    T value;
    std::memcpy(&value, Take(sizeof(T)).data(), sizeof(T));
    return value;
}

uint8_t StreamReader::Byte() { return Raw<uint8_t>(); }
int32_t StreamReader::Int32() { return Raw<int32_t>(); }
int64_t StreamReader::Int64() { return Raw<int64_t>(); }
uint64_t StreamReader::UInt64() { return Raw<uint64_t>(); }
float StreamReader::Single() { return Raw<float>(); }
double StreamReader::Double() { return Raw<double>(); }

bool StreamReader::Boolean() {
    const uint8_t value = Byte();
    if (value > 1) throw BinaryFormatError("a boolean that is neither 0 nor 1");
    return value == 1;
}

void StreamReader::Expect(RecordType type) {
    const uint8_t found = Byte();
    if (found != static_cast<uint8_t>(type)) {
        throw BinaryFormatError("record " + std::to_string(found) + " where record " +
                                std::to_string(static_cast<int>(type)) + " was expected");
    }
}

// The length comes in groups of 7 bits, lowest first, and the top bit of a byte says that another
// follows. Bytes 0xAC 0x02 give 0x2C + (2 << 7) = 44 + 256 = 300. The length counts bytes, not
// characters.
std::string StreamReader::LengthPrefixedString() {
    uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        // Shift 28 belongs to the fifth byte, so a sixth is refused; going on would shift a 32-bit
        // value by more than its width.
        if (shift > 28) throw BinaryFormatError("a text length that does not end");
        const uint8_t part = Byte();
        length |= static_cast<uint32_t>(part & 0x7F) << shift;
        if ((part & 0x80) == 0) break;
    }
    if (length > static_cast<uint32_t>(INT32_MAX)) throw BinaryFormatError("a text length out of range");
    auto bytes = Take(length);
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

int32_t StreamReader::Header() {
    Expect(RecordType::SerializedStreamHeader);
    const int32_t rootId = Int32();
    const int32_t headerId = Int32();
    const int32_t major = Int32();
    const int32_t minor = Int32();
    // The root id is the sole header field that may vary; the others must be -1 and version 1.0.
    if (rootId <= 0 || headerId != -1 || major != 1 || minor != 0) throw BinaryFormatError("an unknown stream header");
    return rootId;
}

int32_t StreamReader::Library(std::string_view name) {
    Expect(RecordType::BinaryLibrary);
    const int32_t libraryId = Int32();
    if (libraryId <= 0 || LengthPrefixedString() != name) throw BinaryFormatError("an unknown library");
    return libraryId;
}

// The fields come in columns: id, class name, member count, all names, all types, then the
// primitive codes. For the list of texts that is three names, the types 6, 0, 0, and two codes 8,
// 8, as "_items" has none.
void StreamReader::ClassInfo(int32_t& objectId, std::string_view className, const MemberList& members) {
    objectId = Int32();
    if (objectId <= 0) throw BinaryFormatError("an object id that is not positive");
    const std::string name = LengthPrefixedString();
    if (name != className) throw BinaryFormatError("class \"" + name + "\" where \"" + std::string(className) + "\" was expected");
    // The loops below step through the expected members, so a different count has to be refused
    // first.
    if (Int32() != static_cast<int32_t>(members.size())) throw BinaryFormatError("a member count that does not match " + name);
    for (const auto& member : members) {
        if (LengthPrefixedString() != member.name) throw BinaryFormatError("a member name that does not match " + name);
    }
    for (const auto& member : members) {
        if (Byte() != static_cast<uint8_t>(member.type)) throw BinaryFormatError("a member type that does not match " + name);
    }
    for (const auto& member : members) {
        // The type test must come first: Byte() consumes a byte, and a string or string array
        // member has none here.
        if (HasPrimitiveInfo(member.type) && Byte() != static_cast<uint8_t>(member.primitive)) {
            throw BinaryFormatError("a primitive type that does not match " + name);
        }
    }
}

int32_t StreamReader::SystemClass(std::string_view className, const MemberList& members) {
    Expect(RecordType::SystemClassWithMembersAndTypes);
    int32_t objectId = 0;
    ClassInfo(objectId, className, members);
    return objectId;
}

int32_t StreamReader::Class(std::string_view className, const MemberList& members, int32_t libraryId) {
    Expect(RecordType::ClassWithMembersAndTypes);
    int32_t objectId = 0;
    ClassInfo(objectId, className, members);
    // The library id follows the member information, which is why ClassInfo leaves it to this
    // method.
    if (Int32() != libraryId) throw BinaryFormatError("a class record naming an unknown library");
    return objectId;
}

std::string StreamReader::ObjectString(int32_t& objectId) {
    Expect(RecordType::BinaryObjectString);
    objectId = Int32();
    if (objectId <= 0) throw BinaryFormatError("an object id that is not positive");
    return LengthPrefixedString();
}

// The id is returned unchecked; StringArray or PrimitiveArray later compares it with the id of the
// array it reads.
int32_t StreamReader::Reference() {
    Expect(RecordType::MemberReference);
    return Int32();
}

int32_t StreamReader::StringArray(int32_t objectId) {
    Expect(RecordType::ArraySingleString);
    if (Int32() != objectId) throw BinaryFormatError("an array that is not the one referenced");
    const int32_t length = Int32();
    // Each element is at least one byte: a longer count cannot be real.
    if (length < 0 || static_cast<size_t>(length) > Remaining()) throw BinaryFormatError("an array length out of range");
    return length;
}

int32_t StreamReader::PrimitiveArray(int32_t objectId, PrimitiveType primitive, size_t elementSize) {
    Expect(RecordType::ArraySinglePrimitive);
    if (Int32() != objectId) throw BinaryFormatError("an array that is not the one referenced");
    const int32_t length = Int32();
    if (Byte() != static_cast<uint8_t>(primitive)) throw BinaryFormatError("an array of another primitive type");
    // Dividing what is left avoids overflow in length times size, and elementSize must not be
    // zero. With 10 bytes left and 4-byte elements, a length of 2 passes and 3 is refused.
    if (length < 0 || static_cast<size_t>(length) > Remaining() / elementSize) {
        throw BinaryFormatError("an array length out of range");
    }
    return length;
}

void StreamReader::MessageEnd() { Expect(RecordType::MessageEnd); }

}  // namespace nrbf
