// The asset folder follows CREASE_ASSETS only when it names something.
#include "game/framework/GameAssets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets or clears CREASE_ASSETS for one test and puts back what the run had.
class AssetsVariable {
  public:
    // getenv gives null for an unset variable, which leaves saved empty; a variable set to an
    // empty string is saved as such. The text is copied because changing the variable may
    // invalidate the pointer.
    explicit AssetsVariable(const std::optional<std::string>& value) {
        if (const char* previous = std::getenv(NAME))
            saved = previous;
        Apply(value);
    }
    // Runs at the end of the scope even after a failed expectation, so the next test sees the
    // original environment.
    ~AssetsVariable() { Apply(saved); }

  private:
    static constexpr const char* NAME = "CREASE_ASSETS";

    // No value removes the variable, while an empty string sets it to nothing. The tests need both
    // states.
    static void Apply(const std::optional<std::string>& value) {
        if (value)
            setenv(NAME, value->c_str(), 1);
        else
            unsetenv(NAME);
    }

    std::optional<std::string> saved;
};

struct FolderCase {
    const char* name;
    std::optional<std::string> variable;
    std::string expected;
};

class GameAssetsFolder : public testing::TestWithParam<FolderCase> {};

TEST_P(GameAssetsFolder, ComesFromTheVariableOnlyWhenItIsNotEmpty) {
    // Must be a named object: a temporary would restore the variable before Folder is called.
    AssetsVariable variable(GetParam().variable);
    EXPECT_EQ(GameAssets::Folder(), GetParam().expected);
}

// Unset and empty both give the folder fixed at build time; a set value comes back unchanged,
// relative path included.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameAssetsFolder,
    testing::Values(FolderCase{"Unset", std::nullopt, CREASE_ASSET_DIR},
                    FolderCase{"Empty", std::string(), CREASE_ASSET_DIR},
                    FolderCase{"Set", std::string("other/assets"), "other/assets"}),
    [](const testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

}  // namespace
