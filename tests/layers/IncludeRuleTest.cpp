// Every include of the engine and the game keeps to the layer table, and the table refuses what
// it should.
#include "tests/layers/IncludeRules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace layers_test {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> SourcesUnder(const fs::path& root, const char* folder) {
    std::vector<std::string> files;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(root / folder, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        const fs::path& path = it->path();
        if (it->is_regular_file(error) && (path.extension() == ".h" || path.extension() == ".cpp"))
            files.push_back(fs::relative(path, root).generic_string());
    }
    EXPECT_FALSE(error) << "cannot walk " << (root / folder) << ": " << error.message();
    return files;
}

TEST(IncludeRuleTest, EveryIncludeOfTheEngineAndTheGameKeepsToTheLayers) {
    const fs::path root = CREASE_SOURCE_DIR;
    size_t checked = 0;
    for (const char* folder : {"engine", "game"}) {
        for (const std::string& file : SourcesUnder(root, folder)) {
            for (const IncludeSite& site : IncludeRules::Parse(ReadFile(root / file))) {
                const std::string target = IncludeRules::Resolve(file, site, root);
                const std::string broken = IncludeRules::Check(file, target, site.quoted);
                if (!broken.empty()) {
                    ADD_FAILURE_AT((root / file).c_str(), site.line)
                        << file << ":" << site.line << ": #include " << site.target
                        << " breaks the rule: " << broken;
                }
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0u) << "no include found under " << root;
}

struct RuleCase {
    const char* name;
    const char* file;
    const char* target;
    bool quoted;
    // A part of the rule's wording; empty when the include is allowed.
    const char* refusal;
};

class IncludeRuleTable : public testing::TestWithParam<RuleCase> {};

TEST_P(IncludeRuleTable, AllowsOrNamesTheRule) {
    const RuleCase& c = GetParam();
    const std::string broken = IncludeRules::Check(c.file, c.target, c.quoted);
    if (std::string(c.refusal).empty()) {
        EXPECT_EQ(broken, "") << c.file << " -> " << c.target;
    } else {
        EXPECT_NE(broken.find(c.refusal), std::string::npos)
            << c.file << " -> " << c.target << " gave: \"" << broken << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IncludeRuleTable,
    testing::Values(
        RuleCase{"EngineToGame", "engine/core/Object.cpp", "game/roster/Player.h", true,
                 "never the game"},
        RuleCase{"EngineToApp", "engine/app/Application.cpp", "app/crease/Options.h", true,
                 "never the game"},
        RuleCase{"EngineToEngine", "engine/ui/Text.cpp", "engine/text/Font.h", true, ""},
        RuleCase{"EngineToSdl", "engine/platform/sdl/SdlPlatform.h", "SDL.h", false, ""},
        RuleCase{"GameToSdl", "game/ui/HUD.cpp", "SDL.h", false, "SDL or GL"},
        RuleCase{"GameToGl", "game/match/Pitch.cpp", "GLES3/gl3.h", false, "SDL or GL"},
        RuleCase{"GameToGlesBackend", "game/scenes/Menu.cpp", "engine/render/gles3/Gles3Renderer.h",
                 true, "SDL or GL"},
        RuleCase{"GameToStandard", "game/roster/Team.cpp", "vector", false, ""},
        RuleCase{"GameToEngine", "game/roster/Team.cpp", "engine/core/Log.h", true, ""},
        RuleCase{"ModelToShell", "game/roster/Team.cpp", "game/ui/TopBarController.h", true,
                 "game/roster (floor 3, the club model) may not include game/ui (floor 4"},
        RuleCase{"ShellToModel", "game/ui/TopBarController.cpp", "game/roster/Overseer.h", true,
                 ""},
        RuleCase{"PersistenceToModel", "game/persistence/SaveSystem.cpp", "game/roster/Overseer.h",
                 true, "may not include game/roster"},
        RuleCase{"FrameworkToBootFlow", "game/framework/DataFile.cpp",
                 "game/framework/boot/ManualScriptExecutionOrder.h", true,
                 "may not include game/framework/boot"},
        RuleCase{"BootFlowToModel", "game/framework/boot/ManualScriptExecutionOrder.cpp",
                 "game/roster/TeamsManager.h", true, ""},
        RuleCase{"AnyScreenLoadsAScene", "game/ui/MainMenuController.cpp",
                 "game/framework/ScenesManager.h", true, ""},
        RuleCase{"ClubAndItsSponsor", "game/roster/Overseer.cpp", "game/roster/Sponsor.h", true,
                 ""},
        RuleCase{"ShellToScreens", "game/ui/PopupController.cpp",
                 "game/screens/team/PlayerAuctionController.h", true,
                 "may not include game/screens"},
        RuleCase{"SeasonToShell", "game/season/SeasonScreen.cpp", "game/ui/PopupController.h", true,
                 ""},
        RuleCase{"MatchToSeason", "game/match/BDM.cpp", "game/season/EventManager.h", true, ""},
        RuleCase{"TeamScreensToBusiness", "game/screens/team/TeamAdvertising.cpp",
                 "game/roster/AdvertiseHelper.h", true, ""},
        RuleCase{"ServicesToModel", "game/services/StorePacks.cpp", "game/roster/Overseer.h", true,
                 ""},
        RuleCase{"ScreensToSceneData", "game/screens/team/Lineup.cpp", "game/scenes/MenuScene.h",
                 true, "may not include game/scenes"},
        RuleCase{"SceneDataToAutoplay", "game/scenes/MenuScene.cpp", "game/autoplay/Autoplay.h",
                 true, "may not include game/autoplay"},
        RuleCase{"GameToTests", "game/autoplay/Autoplay.cpp", "tests/e2e/GameSession.h", true,
                 "only the engine, the game's own folders"},
        RuleCase{"UnknownFolder", "game/extras/Thing.cpp", "game/framework/Singleton.h", true,
                 "has no floor"}),
    [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

struct ParseCase {
    const char* name;
    const char* text;
    std::vector<IncludeSite> sites;
};

class IncludeParseTable : public testing::TestWithParam<ParseCase> {};

TEST_P(IncludeParseTable, FindsEachIncludeWithItsLine) {
    const ParseCase& c = GetParam();
    const std::vector<IncludeSite> sites = IncludeRules::Parse(c.text);
    ASSERT_EQ(sites.size(), c.sites.size());
    for (size_t i = 0; i < sites.size(); ++i) {
        EXPECT_EQ(sites[i].line, c.sites[i].line);
        EXPECT_EQ(sites[i].target, c.sites[i].target);
        EXPECT_EQ(sites[i].quoted, c.sites[i].quoted);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IncludeParseTable,
    testing::Values(ParseCase{"QuotedAndAngled",
                              "// a file\n#include \"game/ui/HUD.h\"\n\n#include <vector>\n",
                              {{2, "game/ui/HUD.h", true}, {4, "vector", false}}},
                    ParseCase{"SpacedOut",
                              "  #  include   \"engine/core/Ref.h\"  // why\n",
                              {{1, "engine/core/Ref.h", true}}},
                    ParseCase{
                        "NotAnInclude", "// #include is a word here\nint included = 0;\n", {}}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST(IncludeResolveTest, AnIncludeWithoutAFolderIsTheFileBesideIt) {
    const fs::path root = CREASE_SOURCE_DIR;
    EXPECT_EQ(IncludeRules::Resolve("game/ui/SoundBank.cpp", {2, "SoundBank.h", true}, root),
              "game/ui/SoundBank.h");
    EXPECT_EQ(IncludeRules::Resolve("game/ui/SoundBank.cpp", {3, "nowhere.h", true}, root),
              "nowhere.h");
}

}  // namespace
}  // namespace layers_test
