// UTF-8 decoding and encoding, with broken input read as replacement characters.
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf8, RoundTripsAndReplacesBrokenBytes) {
    std::string text = "a\xC3\xA9\xE2\x80\xA6\xF0\x9F\x8F\x8F";
    std::u32string decoded = Utf8::Decode(text);
    EXPECT_EQ(decoded, (std::u32string{U'a', 0xE9, 0x2026, 0x1F3CF}));
    EXPECT_EQ(Utf8::Encode(decoded), text);
    EXPECT_EQ(Utf8::Decode("\xC3"), std::u32string(1, Utf8::REPLACEMENT));
    EXPECT_EQ(Utf8::Decode("\xC0\xAF!"),
              (std::u32string{Utf8::REPLACEMENT, Utf8::REPLACEMENT, '!'}));
    EXPECT_EQ(Utf8::Decode("\xED\xA0\x80"), std::u32string(1, Utf8::REPLACEMENT));
}

}  // namespace
}  // namespace engine
