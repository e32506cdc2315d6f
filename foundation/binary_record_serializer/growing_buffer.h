#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace nrbf {

// An in-memory byte stream that grows as the class library's memory stream does: when a write would
// pass the end, the buffer becomes the largest of 256 bytes, twice its size and the size the write
// needs. The bytes past what was written are zero. The stored preferences encode the whole buffer,
// so its size is part of the stored form.
class GrowingBuffer {
public:
    void Write(std::span<const uint8_t> bytes);

    // The whole working buffer, zero bytes after the written ones included.
    const std::vector<uint8_t>& Buffer() const { return buffer_; }
    // Only the bytes written.
    std::vector<uint8_t> Written() const;
    size_t Length() const { return length_; }

private:
    std::vector<uint8_t> buffer_;
    size_t length_ = 0;
};

}  // namespace nrbf
