// Screenshots written as PNG files, and rows turned over.
#include "engine/core/Log.h"
#include "engine/render/Screenshot.h"
#include "engine/render/null/NullRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace engine {
namespace {

// Writes small pictures into a temporary folder and checks the files by their first eight bytes,
// along with the refusals and the row flip. A file that is missing or too short leaves zeros in
// the returned string, so the comparison fails plainly.
std::string Signature(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string head(8, '\0');
    in.read(head.data(), 8);
    return head;
}

const std::string PNG_SIGNATURE = "\x89PNG\r\n\x1A\n";

class ScreenshotTest : public testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name keep tests that run at the same time out of each other's
        // folder.
        folder = std::filesystem::temp_directory_path() /
                 ("crease-screenshot-" + std::to_string(::getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

TEST_F(ScreenshotTest, CapturesTheRendererAsPng) {
    NullRenderer renderer;
    renderer.BeginFrame(32, 16, {0, 0, 32, 16}, {0, 0.5f, 0});
    renderer.EndFrame();
    std::filesystem::path file = folder / "shot.png";
    ASSERT_TRUE(Screenshot::Capture(renderer, file.string()));
    EXPECT_EQ(Signature(file), PNG_SIGNATURE);
}

TEST_F(ScreenshotTest, RefusesPixelsThatDoNotMakeTheImage) {
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    // Four pixels need 16 bytes, so 10 are refused before a file appears. The next call has the
    // right number but no folder to write to.
    EXPECT_FALSE(Screenshot::WritePng((folder / "a.png").string(), std::vector<uint8_t>(10), 2, 2));
    EXPECT_FALSE(Screenshot::WritePng((folder / "missing" / "b.png").string(),
                                      std::vector<uint8_t>(16), 2, 2));
    // Taken out here because the sink refers to the local lines.
    Log::SetSink(nullptr);
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(folder / "a.png"));
}

TEST(ScreenshotRows, FlipTurnsRowsOver) {
    // One pixel wide and three rows high: the outer rows swap and the middle one stays.
    std::vector<uint8_t> rows = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3};
    Screenshot::FlipRows(rows, 1, 3);
    EXPECT_EQ(rows, (std::vector<uint8_t>{3, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1}));
}

}  // namespace
}  // namespace engine
