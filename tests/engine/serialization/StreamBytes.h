// Composes MS-NRBF byte streams field by field, for expected writer output and hand-made input.
#pragma once

#include "engine/serialization/NrbfTypes.h"

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace engine::nrbf::test {

// Appends fields to one public byte vector, each call returning the object so that a chain reads
// in stream order. The wider numbers reduce to U32 or U64, which write the low byte first, and the
// record helpers are built from these and Str. Nothing checks ids, counts or record order; the
// caller must supply them correctly.
class StreamBytes {
  public:
    StreamBytes& U8(uint8_t value) {
        bytes.push_back(value);
        return *this;
    }
    StreamBytes& Raw(std::initializer_list<uint8_t> values) {
        bytes.insert(bytes.end(), values);
        return *this;
    }
    StreamBytes& Record(RecordType type) { return U8(static_cast<uint8_t>(type)); }
    StreamBytes& Type(BinaryType type) { return U8(static_cast<uint8_t>(type)); }
    StreamBytes& Type(PrimitiveType type) { return U8(static_cast<uint8_t>(type)); }
    // For example, 1000 is 0x03E8 and comes out as E8 03 00 00.
    StreamBytes& U32(uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
            U8(static_cast<uint8_t>(value >> shift));
        return *this;
    }
    StreamBytes& U64(uint64_t value) {
        for (int shift = 0; shift < 64; shift += 8)
            U8(static_cast<uint8_t>(value >> shift));
        return *this;
    }
    StreamBytes& I32(int32_t value) { return U32(static_cast<uint32_t>(value)); }
    StreamBytes& I64(int64_t value) { return U64(static_cast<uint64_t>(value)); }
    // Copies the bit pattern; a numeric cast would turn 1.5 into 1.
    StreamBytes& F32(float value) { return U32(std::bit_cast<uint32_t>(value)); }
    StreamBytes& F64(double value) { return U64(std::bit_cast<uint64_t>(value)); }
    // Shorter than 128 bytes, so the length is one byte.
    StreamBytes& Str(std::string_view text) {
        U8(static_cast<uint8_t>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    // Seventeen bytes: the record byte, then root id, header id -1 and format version 1.0 as two
    // numbers.
    StreamBytes& Header(int32_t rootId = 1) {
        return Record(RecordType::SerializedStreamHeader).I32(rootId).I32(-1).I32(1).I32(0);
    }
    StreamBytes& Library(int32_t id, std::string_view name) {
        return Record(RecordType::BinaryLibrary).I32(id).Str(name);
    }
    // Defines a string under an id that Ref can repeat later; Str alone adds only length and text.
    StreamBytes& String(int32_t id, std::string_view text) {
        return Record(RecordType::BinaryObjectString).I32(id).Str(text);
    }
    StreamBytes& Ref(int32_t id) { return Record(RecordType::MemberReference).I32(id); }
    StreamBytes& End() { return Record(RecordType::MessageEnd); }

    std::vector<uint8_t> bytes;
};

}  // namespace engine::nrbf::test
