// Bounds-checked reads of the primitive encodings.
#include "engine/serialization/ByteCursor.h"

#include <bit>
#include <limits>

namespace engine::nrbf {

namespace {

// Decodes little-endian numbers and length-prefixed strings, moving one shared offset forward.
// Readers ask Need whether enough bytes remain before they touch the span, and the first error is
// the one kept. A failed fixed-width read leaves the offset and the output as they were, but a
// failed string may already have consumed its length bytes.
constexpr int MAX_VARINT_BYTES = 5;

}  // namespace

bool ByteCursor::Need(size_t count, const char* what) {
    // Comparing with what remains, rather than adding to the offset, cannot wrap around for a huge
    // count.
    if (count <= Remaining())
        return true;
    if (error.empty()) {
        error = std::string("unexpected end of data at offset ") + std::to_string(offset) +
                " reading " + what;
    }
    return false;
}

// The caller must have passed Need for the same count, which may be at most 8. Bytes 2C 01 give
// 0x2C + (0x01 << 8) = 300.
uint64_t ByteCursor::Little(size_t count) {
    uint64_t value = 0;
    for (size_t i = 0; i < count; ++i)
        value |= static_cast<uint64_t>(bytes[offset + i]) << (8 * i);
    offset += count;
    return value;
}

bool ByteCursor::U8(uint8_t& out) {
    if (!Need(1, "a byte"))
        return false;
    out = static_cast<uint8_t>(Little(1));
    return true;
}

bool ByteCursor::I32(int32_t& out) {
    if (!Need(4, "an Int32"))
        return false;
    out = static_cast<int32_t>(static_cast<uint32_t>(Little(4)));
    return true;
}

bool ByteCursor::I64(int64_t& out) {
    if (!Need(8, "an Int64"))
        return false;
    out = static_cast<int64_t>(Little(8));
    return true;
}

bool ByteCursor::F32(float& out) {
    if (!Need(4, "a Single"))
        return false;
    out = std::bit_cast<float>(static_cast<uint32_t>(Little(4)));
    return true;
}

bool ByteCursor::F64(double& out) {
    if (!Need(8, "a Double"))
        return false;
    out = std::bit_cast<double>(Little(8));
    return true;
}

bool ByteCursor::Varint(uint32_t& out) {
    out = 0;
    for (int i = 0; i < MAX_VARINT_BYTES; ++i) {
        if (!Need(1, "a string length"))
            return false;
        uint8_t byte = bytes[offset++];
        // Low groups come first: AC 02 gives 44 + (2 << 7) = 300.
        out |= static_cast<uint32_t>(byte & 0x7F) << (7 * i);
        if ((byte & 0x80) == 0) {
            // The fifth byte holds only the top four bits.
            bool fits = i < MAX_VARINT_BYTES - 1 || byte <= 0x0F;
            if (fits)
                return true;
            break;
        }
    }
    // Reached when the fifth byte still asks for another or carries bits beyond the 32nd.
    if (error.empty())
        error = "bad string length at offset " + std::to_string(offset);
    return false;
}

bool ByteCursor::String(std::string& out) {
    uint32_t length = 0;
    if (!Varint(length))
        return false;
    if (length > static_cast<uint32_t>(std::numeric_limits<int32_t>::max())) {
        if (error.empty())
            error = "negative string length at offset " + std::to_string(offset);
        return false;
    }
    if (!Need(length, "a string"))
        return false;
    out.assign(reinterpret_cast<const char*>(bytes.data() + offset), length);
    offset += length;
    return true;
}

}  // namespace engine::nrbf
