// Bounds-checked little-endian reading from a byte span; a read past the end fails and says
// where, it never reads outside the span.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace engine::nrbf {

class ByteCursor {
  public:
    explicit ByteCursor(std::span<const uint8_t> bytes) : bytes(bytes) {}

    size_t Offset() const { return offset; }
    size_t Remaining() const { return bytes.size() - offset; }

    bool U8(uint8_t& out);
    bool I32(int32_t& out);
    bool I64(int64_t& out);
    bool F32(float& out);
    bool F64(double& out);
    // A byte count as a 7-bit varint of at most 5 bytes, then that many UTF-8 bytes.
    bool String(std::string& out);

    const std::string& Error() const { return error; }

  private:
    bool Need(size_t count, const char* what);
    uint64_t Little(size_t count);
    bool Varint(uint32_t& out);

    std::span<const uint8_t> bytes;
    size_t offset = 0;
    std::string error;
};

}  // namespace engine::nrbf
