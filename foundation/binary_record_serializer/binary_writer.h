#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "foundation/binary_record_serializer/object_stream.h"

// Turns a stored record (nrbf::StoredRecord) into the bytes of one binary object stream and back,
// without any wrapping. Failures are not caught: bytes that are not a stream of a T throw
// nrbf::BinaryFormatError.
template <class T>
class BinaryWriter {
public:
    // None for no record; otherwise the bytes written (not the stream's spare capacity).
    static std::optional<std::vector<uint8_t>> Serialize(const T* o) {
        if (o == nullptr) return std::nullopt;
        return nrbf::WriteObjectStream(*o).Written();
    }

    // None for no bytes or an empty array, as for a record that was never set.
    static std::optional<T> Deserialize(const std::optional<std::vector<uint8_t>>& buffers) {
        if (!buffers || buffers->empty()) return std::nullopt;
        return nrbf::ReadObjectStream<T>(std::span<const uint8_t>(*buffers));
    }
};

// The same two operations under their second name.
template <class T>
using GenericBinarySerializer = BinaryWriter<T>;
