// Length-prefixed strings and little-endian numbers, read within bounds.
#include "tests/support/RowName.h"

#include "engine/serialization/ByteCursor.h"

#include <gtest/gtest.h>

namespace engine::nrbf {
namespace {

struct LengthCase {
    std::vector<uint8_t> prefix;
    size_t length;
};

class ByteCursorLengths : public testing::TestWithParam<LengthCase> {};

TEST_P(ByteCursorLengths, ReadsTheVarintByteCount) {
    std::vector<uint8_t> bytes = GetParam().prefix;
    // The prefix is followed by exactly as many bytes as it announces, so Remaining() is 0 only if
    // the prefix was decoded and consumed correctly.
    bytes.resize(bytes.size() + GetParam().length, 'a');
    ByteCursor cursor(bytes);
    std::string text;
    ASSERT_TRUE(cursor.String(text)) << cursor.Error();
    EXPECT_EQ(text.size(), GetParam().length);
    EXPECT_EQ(cursor.Remaining(), 0u);
}

// Each prefix byte gives seven bits, lowest first, and its high bit says that another follows:
// 0x85 0x01 is 5 + 128 = 133. The last row spells 1 in five bytes, and such a longer form is
// accepted.
INSTANTIATE_TEST_SUITE_P(
    Lengths, ByteCursorLengths,
    testing::Values(LengthCase{{0x00}, 0}, LengthCase{{0x7F}, 127}, LengthCase{{0x80, 0x01}, 128},
                    LengthCase{{0x85, 0x01}, 133}, LengthCase{{0x80, 0x80, 0x01}, 16384},
                    LengthCase{{0x81, 0x80, 0x80, 0x80, 0x00}, 1}),
    [](const auto& info) { return test_support::RowName("Length", info.param.length); });

TEST(ByteCursor, ReadsLittleEndianNumbers) {
    const std::vector<uint8_t> bytes{0x01, 0x02, 0x03, 0x84, 0x00, 0x00, 0xC0, 0x3F,
                                     0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    ByteCursor cursor(bytes);
    int32_t int32 = 0;
    float single = 0;
    int64_t int64 = 0;
    ASSERT_TRUE(cursor.I32(int32) && cursor.F32(single) && cursor.I64(int64));
    // The first byte is the lowest. The top bit of 0x84 is set, so the number is negative.
    EXPECT_EQ(int32, static_cast<int32_t>(0x84030201));
    EXPECT_EQ(single, 1.5f);
    EXPECT_EQ(int64, -2);
}

TEST(ByteCursor, SaysWhereTheDataEnded) {
    const std::vector<uint8_t> bytes{0x05, 'a', 'b'};
    ByteCursor cursor(bytes);
    std::string text;
    EXPECT_FALSE(cursor.String(text));
    // The length byte is consumed but the string is not: the offset stays at 1, where the five
    // announced bytes should start, though two of them exist.
    EXPECT_EQ(cursor.Error(), "unexpected end of data at offset 1 reading a string");
    EXPECT_EQ(cursor.Offset(), 1u);
}

}  // namespace
}  // namespace engine::nrbf
