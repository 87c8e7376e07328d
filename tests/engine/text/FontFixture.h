// A test fixture holding the game's two fonts, as the build copies them.
#pragma once

#include "engine/text/Font.h"
#include "engine/text/TextTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace engine::test {

inline std::string FontPath(const std::string& file) {
    return std::string(CREASE_FONT_DIR) + "/" + file;
}

class FontFixture : public testing::Test {
  protected:
    FontFixture()
        : regular(Font::Load(FontPath("DejaVuSans.ttf"))),
          bold(Font::Load(FontPath("DejaVuSans-Bold.ttf"))) {}

    void SetUp() override {
        ASSERT_NE(regular, nullptr);
        ASSERT_NE(bold, nullptr);
    }

    FontSet Fonts() const { return {regular.get(), bold.get()}; }

    std::unique_ptr<Font> regular;
    std::unique_ptr<Font> bold;
};

}  // namespace engine::test
