#pragma once

#include <cstdint>
#include <span>

#include "foundation/binary_record_serializer/growing_buffer.h"
#include "foundation/binary_record_serializer/stored_record.h"

namespace nrbf {

// One whole stream holding one value: the header, the value's records and the message end.
template <class T>
GrowingBuffer WriteObjectStream(const T& value) {
    StreamWriter writer;
    writer.Header(1);
    StoredValue<T>::Write(writer, value);
    writer.MessageEnd();
    return writer.Buffer();
}

// The value of a stream that must hold a T; whatever follows the message end is ignored.
// Throws BinaryFormatError for anything else.
template <class T>
T ReadObjectStream(std::span<const uint8_t> bytes) {
    StreamReader reader(bytes);
    const int32_t rootId = reader.Header();
    T value = StoredValue<T>::Read(reader, rootId);
    reader.MessageEnd();
    return value;
}

}  // namespace nrbf
