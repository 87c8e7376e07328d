// Every include of the engine and the game keeps to the layer table, the table's pairs are sound
// and close no loop, and the table refuses what it should.
#include "tests/layers/IncludeRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace layers_test {
namespace {

namespace fs = std::filesystem;

// Holds the real source tree to the include rules, then tests the rules themselves on made-up
// cases. The tree test lists the sources, parses each one's includes, resolves every target to a
// path from the root and only then checks it, since the rules compare paths from the root. The
// tables call Check and Parse directly with fixed input, so a rule that stopped refusing anything
// would fail here even while the tree keeps to it.
std::string ReadFile(const fs::path& path) {
    // Binary mode leaves line ends as they are. A carriage return before the newline does no harm,
    // as the parser stops at the closing quote or bracket.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Lists the .h and .cpp files below a folder as paths from the root with forward slashes, the form
// in which the layer table writes its folders. Their order is whatever the file system gives.
std::vector<std::string> SourcesUnder(const fs::path& root, const char* folder) {
    std::vector<std::string> files;
    std::error_code error;
    // The error_code forms report a failure instead of throwing. If the folder cannot be opened,
    // the loop ends at once and the check below reports it.
    for (auto it = fs::recursive_directory_iterator(root / folder, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        const fs::path& path = it->path();
        if (it->is_regular_file(error) && (path.extension() == ".h" || path.extension() == ".cpp"))
            files.push_back(fs::relative(path, root).generic_string());
    }
    // EXPECT rather than ASSERT, because ASSERT returns without a value and so works only in void
    // functions.
    EXPECT_FALSE(error) << "cannot walk " << (root / folder) << ": " << error.message();
    return files;
}

// Every include of the engine and the game, resolved, with where it stands.
struct TreeInclude {
    std::string file;
    IncludeSite site;
    std::string target;
};

std::vector<TreeInclude> IncludesOfTheTree(const fs::path& root) {
    std::vector<TreeInclude> includes;
    for (const char* folder : {"engine", "game"}) {
        for (const std::string& file : SourcesUnder(root, folder)) {
            for (const IncludeSite& site : IncludeRules::Parse(ReadFile(root / file)))
                includes.push_back({file, site, IncludeRules::Resolve(file, site, root)});
        }
    }
    return includes;
}

class IncludeRuleTest : public testing::Test {
  protected:
    const fs::path root = CREASE_SOURCE_DIR;
    const std::vector<TreeInclude> includes = IncludesOfTheTree(root);
};

TEST_F(IncludeRuleTest, EveryIncludeOfTheEngineAndTheGameKeepsToTheLayers) {
    for (const TreeInclude& include : includes) {
        const std::string broken =
            IncludeRules::Check(include.file, include.target, include.site.quoted);
        if (!broken.empty()) {
            ADD_FAILURE_AT((root / include.file).c_str(), include.site.line)
                << include.file << ":" << include.site.line << ": #include " << include.site.target
                << " breaks the rule: " << broken;
        }
    }
    EXPECT_GT(includes.size(), 0u) << "no include found under " << root;
}

TEST_F(IncludeRuleTest, TheTablesPairsEachNameOneFileFromOneFloorUpward) {
    for (const std::string& problem : IncludeRules::CheckPairs(IncludeRules::Game()))
        ADD_FAILURE() << problem;
}

TEST_F(IncludeRuleTest, NoPairOfTheTableClosesALoopThroughTheTreesIncludes) {
    IncludeGraph graph;
    for (const TreeInclude& include : includes)
        graph[include.file].insert(include.target);
    for (const std::string& loop : IncludeRules::FindLoops(IncludeRules::Game(), graph))
        ADD_FAILURE() << loop;
}

// A pair that nothing uses any more would let the next include through unseen.
TEST_F(IncludeRuleTest, EveryPairIsStillUsedByAnInclude) {
    for (const NamedPair& pair : IncludeRules::Game().pairs) {
        const bool used = std::any_of(includes.begin(), includes.end(), [&](const TreeInclude& i) {
            return i.file.rfind(pair.from, 0) == 0 && i.target == pair.to;
        });
        EXPECT_TRUE(used) << pair.from << " -> " << pair.to << " is in the table but no include "
                          << "uses it: remove the pair";
    }
}

// One question to Check and its expected answer. Both paths are given as already resolved, so the
// files need not exist.
struct RuleCase {
    const char* name;
    const char* file;
    const char* target;
    bool quoted;
    // A part of the rule's wording; empty when the include is allowed.
    const char* refusal;
};

void ExpectRefusal(const std::string& broken, const char* refusal, const std::string& what) {
    if (std::string(refusal).empty()) {
        EXPECT_EQ(broken, "") << what;
    } else {
        EXPECT_NE(broken.find(refusal), std::string::npos) << what << " gave: \"" << broken << "\"";
    }
}

class IncludeRuleTable : public testing::TestWithParam<RuleCase> {};

TEST_P(IncludeRuleTable, AllowsOrNamesTheRule) {
    const RuleCase& c = GetParam();
    ExpectRefusal(IncludeRules::Check(c.file, c.target, c.quoted), c.refusal,
                  std::string(c.file) + " -> " + c.target);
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
        RuleCase{"OwnFolder", "game/roster/Overseer.cpp", "game/roster/Sponsor.h", true, ""},
        RuleCase{"FrameworkToEconomy", "game/framework/DataFile.cpp", "game/economy/Money.h", true,
                 "game/framework (floor 0, the framework) may not include game/economy (floor 1"},
        RuleCase{"RecordsToPersistence", "game/persistence/records/Save.cpp",
                 "game/persistence/SaveSystem.h", true,
                 "game/persistence/records (floor 2, the save records) may not include "
                 "game/persistence (floor 3"},
        RuleCase{"PersistenceToRecords", "game/persistence/SaveSystem.cpp",
                 "game/persistence/records/Save.h", true, ""},
        RuleCase{"PersistenceToModel", "game/persistence/SaveSystem.cpp", "game/roster/Overseer.h",
                 true, "may not include game/roster"},
        RuleCase{"ModelToServices", "game/roster/Overseer.cpp", "game/services/AdsManager.h", true,
                 "game/roster (floor 4, the club model) may not include game/services"},
        RuleCase{"ModelToBusiness", "game/roster/Overseer.cpp",
                 "game/business/AdCampaignRewardHandler.h", true,
                 "may not include game/business (floor 8, the business)"},
        RuleCase{"ServicesToShell", "game/services/StorePacks.cpp", "game/ui/PopupController.h",
                 true, "game/services (floor 5, the platform services) may not include game/ui"},
        RuleCase{"ShellToServices", "game/ui/TopBarController.cpp", "game/services/AdsManager.h",
                 true, ""},
        RuleCase{"ShellToTutorial", "game/ui/MainMenuController.cpp",
                 "game/tutorials/TutorialMaster.h", true, "may not include game/tutorials"},
        RuleCase{"TutorialToShell", "game/tutorials/TutorialMaster.cpp",
                 "game/ui/PopupController.h", true, ""},
        RuleCase{"BusinessToTutorial", "game/business/MerchandiseController.cpp",
                 "game/tutorials/TutorialMaster.h", true, ""},
        RuleCase{"BusinessToScreens", "game/business/SponsorSelectionController.cpp",
                 "game/screens/team/PlayerAuctionController.h", true,
                 "game/business (floor 8, the business) may not include game/screens"},
        RuleCase{"SeasonToBusiness", "game/season/EventBus.cpp", "game/business/BusinessMatchEnd.h",
                 true, ""},
        RuleCase{"SeasonToMatch", "game/season/SeasonScreen.cpp", "game/match/BDM.h", true,
                 "game/season (floor 9, the season) may not include game/match (floor 10"},
        RuleCase{"MatchToSeason", "game/match/BDM.cpp", "game/season/EventManager.h", true, ""},
        RuleCase{"MatchToScreens", "game/match/Pitch.cpp", "game/screens/team/TeamLineupManager.h",
                 true, "game/match (floor 10, the match) may not include game/screens"},
        RuleCase{"ScreensToBusiness", "game/screens/team/TeamAdvertisingController.cpp",
                 "game/business/MerchandiseController.h", true, ""},
        RuleCase{"AnyScreenLoadsAScene", "game/ui/MainMenuController.cpp",
                 "game/framework/ScenesManager.h", true, ""},
        RuleCase{"FrameworkToBootFlow", "game/framework/DataFile.cpp",
                 "game/framework/boot/ManualScriptExecutionOrder.h", true,
                 "may not include game/framework/boot (floor 12"},
        RuleCase{"ScreensToBootFlow", "game/screens/team/TeamSelectionController.cpp",
                 "game/framework/boot/MenuArrival.h", true, "may not include game/framework/boot"},
        RuleCase{"BootFlowToModel", "game/framework/boot/ManualScriptExecutionOrder.cpp",
                 "game/roster/TeamsManager.h", true, ""},
        RuleCase{"BootFlowToScreens", "game/framework/boot/MenuArrival.cpp",
                 "game/screens/team/TeamSelectionController.h", true, ""},
        RuleCase{"BootFlowToSceneData", "game/framework/boot/MenuArrival.cpp",
                 "game/scenes/MenuScene.h", true, "may not include game/scenes (floor 13"},
        RuleCase{"SceneDataToBootFlow", "game/scenes/BootScene.cpp",
                 "game/framework/boot/ManualScriptExecutionOrder.h", true, ""},
        RuleCase{"ScreensToSceneData", "game/screens/team/Lineup.cpp", "game/scenes/MenuScene.h",
                 true, "may not include game/scenes"},
        RuleCase{"SceneDataToAutoplay", "game/scenes/MenuScene.cpp", "game/autoplay/Autoplay.h",
                 true, "may not include game/autoplay"},
        RuleCase{"AutoplayToSceneData", "game/autoplay/Autoplay.cpp", "game/scenes/MenuScene.h",
                 true, ""},
        RuleCase{"GameToTests", "game/autoplay/Autoplay.cpp", "tests/e2e/GameSession.h", true,
                 "only the engine, the game's own folders"},
        RuleCase{"TestsToAnything", "tests/e2e/GameSession.h", "game/autoplay/Autoplay.h", true,
                 ""},
        RuleCase{"UnknownFolder", "game/extras/Thing.cpp", "game/framework/Singleton.h", true,
                 "has no floor"}),
    [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

// Pairs judged against the tree's floors with a table of their own.
LayerTable WithPairs(const std::vector<NamedPair>& pairs) {
    return {IncludeRules::Game().floors, pairs};
}

const NamedPair OVERSEER_TO_SPONSOR = {"game/roster/Overseer.", "game/business/Sponsor.h",
                                       "a case"};

struct PairCase {
    const char* name;
    const char* file;
    const char* target;
    const char* refusal;
};

class NamedPairTable : public testing::TestWithParam<PairCase> {};

TEST_P(NamedPairTable, ANamedPairAllowsItsOneFileFromItsSourceOnly) {
    const PairCase& c = GetParam();
    const std::vector<NamedPair> pairs = {OVERSEER_TO_SPONSOR};
    ExpectRefusal(IncludeRules::Check(WithPairs(pairs), c.file, c.target, true), c.refusal,
                  std::string(c.file) + " -> " + c.target);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NamedPairTable,
    testing::Values(
        PairCase{"TheSource", "game/roster/Overseer.cpp", "game/business/Sponsor.h", ""},
        PairCase{"TheSourcesHeader", "game/roster/Overseer.h", "game/business/Sponsor.h", ""},
        PairCase{"AnotherFileOfTheTarget", "game/roster/Overseer.cpp",
                 "game/business/SponsorManager.h", "may not include game/business"},
        PairCase{"AnotherSourceOfTheFolder", "game/roster/Team.cpp", "game/business/Sponsor.h",
                 "may not include game/business"},
        PairCase{"ASourceNamedAlike", "game/roster/OverseerManager.cpp", "game/business/Sponsor.h",
                 "may not include game/business"}),
    [](const testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

struct PairProblemCase {
    const char* name;
    NamedPair pair;
    // A part of the problem's wording; empty when the pair is sound.
    const char* problem;
};

class PairProblemTable : public testing::TestWithParam<PairProblemCase> {};

TEST_P(PairProblemTable, NamesWhatIsWrongWithAPair) {
    const PairProblemCase& c = GetParam();
    const std::vector<NamedPair> pairs = {c.pair};
    const std::vector<std::string> problems = IncludeRules::CheckPairs(WithPairs(pairs));
    if (std::string(c.problem).empty()) {
        EXPECT_TRUE(problems.empty()) << problems.front();
    } else {
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems.front().find(c.problem), std::string::npos) << problems.front();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PairProblemTable,
    testing::Values(PairProblemCase{"Sound", OVERSEER_TO_SPONSOR, ""},
                    PairProblemCase{"AFolderAsTarget",
                                    {"game/roster/", "game/business/", "a case"},
                                    "its target is no file of a floor"},
                    PairProblemCase{"ATargetOffTheFloors",
                                    {"game/roster/Team.", "tests/e2e/GameSession.h", "a case"},
                                    "its target is no file of a floor"},
                    PairProblemCase{"TheWholeGameAsSource",
                                    {"game/", "game/framework/ScenesManager.h", "a case"},
                                    "its source lies on no single floor"},
                    PairProblemCase{"AFolderHoldingAnotherFloor",
                                    {"game/framework/",
                                     "game/screens/team/PlayerAuctionController.h", "a case"},
                                    "its source lies on no single floor"},
                    PairProblemCase{"DownwardAlready",
                                    {"game/screens/", "game/roster/Team.h", "a case"},
                                    "the floors allow it already"}),
    [](const testing::TestParamInfo<PairProblemCase>& info) {
        return std::string(info.param.name);
    });

struct LoopCase {
    const char* name;
    NamedPair pair;
    IncludeGraph graph;
    // The way back the loop report names; empty when the pair closes no loop.
    const char* way;
};

class PairLoopTable : public testing::TestWithParam<LoopCase> {};

TEST_P(PairLoopTable, RefusesAPairWhoseTargetReachesBackToItsSource) {
    const LoopCase& c = GetParam();
    const std::vector<NamedPair> pairs = {c.pair};
    const std::vector<std::string> loops = IncludeRules::FindLoops(WithPairs(pairs), c.graph);
    if (std::string(c.way).empty()) {
        EXPECT_TRUE(loops.empty()) << loops.front();
    } else {
        ASSERT_EQ(loops.size(), 1u);
        EXPECT_NE(loops.front().find("closes a loop"), std::string::npos) << loops.front();
        EXPECT_NE(loops.front().find(c.way), std::string::npos) << loops.front();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PairLoopTable,
    testing::Values(
        LoopCase{"TargetIncludesTheSource",
                 {"game/roster/", "game/business/Sponsor.h", "a case"},
                 {{"game/business/Sponsor.h", {"game/roster/Overseer.h"}}},
                 "game/business/Sponsor.h -> game/roster/Overseer.h -> back"},
        LoopCase{"BackThroughAnotherFloor",
                 {"game/ui/PopupController.", "game/business/AdCampaignRewardHandler.h", "a case"},
                 {{"game/business/AdCampaignRewardHandler.h", {"game/tutorials/TutorialMaster.h"}},
                  {"game/tutorials/TutorialMaster.h", {"game/ui/PopupController.h"}}},
                 "game/business/AdCampaignRewardHandler.h -> game/tutorials/TutorialMaster.h -> "
                 "game/ui/PopupController.h -> back"},
        LoopCase{"NoWayBack",
                 {"game/ui/PopupController.", "game/business/AdCampaignRewardHandler.h", "a case"},
                 {{"game/business/AdCampaignRewardHandler.h", {"game/roster/CampaignLedger.h"}},
                  {"game/ui/PopupController.cpp", {"game/business/AdCampaignRewardHandler.h"}}},
                 ""},
        LoopCase{"OtherFilesOfTheFolderAreNoWayBack",
                 {"game/ui/PopupController.", "game/business/AdCampaignRewardHandler.h", "a case"},
                 {{"game/business/AdCampaignRewardHandler.h", {"game/ui/Theme.h"}}},
                 ""}),
    [](const testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.name); });

// A source text and the includes expected from it, in order, with lines counted from 1.
struct ParseCase {
    const char* name;
    const char* text;
    std::vector<IncludeSite> sites;
};

class IncludeParseTable : public testing::TestWithParam<ParseCase> {};

TEST_P(IncludeParseTable, FindsEachIncludeWithItsLine) {
    const ParseCase& c = GetParam();
    const std::vector<IncludeSite> sites = IncludeRules::Parse(c.text);
    // Stops the test on a different count, since the loop below uses one index for both lists.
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

// Works on the real tree: SoundBank.h has to exist in game/ui, and nowhere.h must not. Moving or
// renaming the first breaks this test.
TEST(IncludeResolveTest, AnIncludeWithoutAFolderIsTheFileBesideIt) {
    const fs::path root = CREASE_SOURCE_DIR;
    EXPECT_EQ(IncludeRules::Resolve("game/ui/SoundBank.cpp", {2, "SoundBank.h", true}, root),
              "game/ui/SoundBank.h");
    // With no such file beside the includer, the name comes back as written. Check would then
    // refuse it for the game, as it lies on no floor.
    EXPECT_EQ(IncludeRules::Resolve("game/ui/SoundBank.cpp", {3, "nowhere.h", true}, root),
              "nowhere.h");
}

}  // namespace
}  // namespace layers_test
