// UTF-8 to code points and back; broken sequences read as U+FFFD rather than failing.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class Utf8 {
  public:
    static constexpr char32_t REPLACEMENT = 0xFFFD;

    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view text);
};

}  // namespace engine
