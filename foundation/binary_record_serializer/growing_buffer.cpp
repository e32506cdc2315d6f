/*
 * Appends bytes at the written length and copies that prefix out without the spare zeros.
 */
#include "foundation/binary_record_serializer/growing_buffer.h"

#include <algorithm>

namespace nrbf {

void GrowingBuffer::Write(std::span<const uint8_t> bytes) {
    const size_t needed = length_ + bytes.size();
    // A write needing 300 bytes grows a 256-byte buffer to 512; one needing 600 grows it to 600.
    if (needed > buffer_.size()) buffer_.resize(std::max({needed, size_t{256}, buffer_.size() * 2}), 0);
    std::copy(bytes.begin(), bytes.end(), buffer_.begin() + static_cast<std::ptrdiff_t>(length_));
    length_ = needed;
}

std::vector<uint8_t> GrowingBuffer::Written() const {
    return std::vector<uint8_t>(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(length_));
}

}  // namespace nrbf
