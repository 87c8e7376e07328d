// The figures' authored poses: the shipped file covers the clips the match plays, and a broken
// file is refused with the place of the fault named.
#include "tests/support/TempFolder.h"

#include "engine/core/AssetDatabase.h"
#include "game/match/Batsman.h"
#include "game/match/BattingStyleData.h"
#include "game/match/Fielder.h"
#include "game/match/FigurePoseLibrary.h"
#include "game/match/Keeper.h"
#include "game/match/MatchDataLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using test_support::TempFolder;

// An entry without tracks counts as no pose. The search stops at the first entry of that clip,
// whatever its reading, so it suits the question whether a clip is covered but not which readings
// it has.
bool HasPose(const FigurePoseLibrary::Figure& figure, const std::string& clip) {
    for (const engine::PoseClip& pose : *figure.poses) {
        if (pose.clip == clip)
            return !pose.tracks.empty();
    }
    return false;
}

// The asset database is shared by the whole process. It is cleared before each test so that no
// earlier strokes are found, and after it so that none are left to other tests.
class FigurePoseLibraryTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::AssetDatabase::Clear(); }
    void TearDown() override { engine::AssetDatabase::Clear(); }
};

TEST_F(FigurePoseLibraryTest, TheShippedPosesCoverEveryStrokeAndSignal) {
    std::string error;
    // Two sources are needed: the match data brings in the strokes, whose clip names are looked up
    // below, and the pose file brings the poses.
    ASSERT_TRUE(MatchDataLoader::Load(CREASE_ASSET_DIR, error)) << error;
    ASSERT_TRUE(FigurePoseLibrary::Load(CREASE_ASSET_DIR, error)) << error;
    const FigurePoseLibrary* library = FigurePoseLibrary::Loaded();
    ASSERT_NE(library, nullptr);
    const FigurePoseLibrary::Figure* batsman = library->Find("Batsman");
    ASSERT_NE(batsman, nullptr);
    auto strokes = engine::AssetDatabase::All<BattingStyleData>();
    // With no strokes the loop below would pass without checking anything.
    ASSERT_FALSE(strokes.empty());
    for (BattingStyleData* stroke : strokes)
        EXPECT_TRUE(HasPose(*batsman, stroke->AnimationClip.name)) << stroke->AnimationClip.name;
    struct Case {
        const char* figure;
        std::vector<std::string> clips;
    };
    // Names that have a constant in the game's classes are taken from there, so a renamed clip is
    // looked up under its new name. The others are spelled out and must be changed here by hand.
    for (const Case& c :
         {Case{"Umpire", {"Idle", "Out", "Four", "Six"}},
          Case{"Bowler", {"Idle", "run", "inSwing", "outSwing", "followThrough"}},
          Case{"Batsman", {Batsman::STANCE_CLIP, Batsman::MISS_CLIP, "Disappointed", "HeadDown"}},
          Case{"NonStriker", {"Idle"}},
          Case{"Fielder",
               {Fielder::IDLE_CLIP, Fielder::RUNNING_CLIP, Fielder::CATCH_CLIP,
                Fielder::THROW_CLIP}},
          Case{"Keeper", {"Idle", Keeper::TAKE_CLIP}}}) {
        const FigurePoseLibrary::Figure* figure = library->Find(c.figure);
        ASSERT_NE(figure, nullptr) << c.figure;
        for (const std::string& clip : c.clips)
            EXPECT_TRUE(HasPose(*figure, clip)) << c.figure << " " << clip;
    }
}

// The fielder's take has a reading for each flag he sets: a catch and a dive to either side.
TEST_F(FigurePoseLibraryTest, TheTakeAndTheThrowHaveAPoseForEachReading) {
    std::string error;
    ASSERT_TRUE(FigurePoseLibrary::Load(CREASE_ASSET_DIR, error)) << error;
    const FigurePoseLibrary::Figure* fielder = FigurePoseLibrary::Loaded()->Find("Fielder");
    ASSERT_NE(fielder, nullptr);
    // Unlike HasPose this goes on past entries of the same clip, because several of them may share
    // the clip and differ only in the reading.
    auto has = [fielder](const std::string& clip, const std::string& when) {
        for (const engine::PoseClip& pose : *fielder->poses) {
            if (pose.clip == clip && pose.when == when && !pose.tracks.empty())
                return true;
        }
        return false;
    };
    // The take is played with different flags set, and each reading must have tracks of its own.
    // The throw is checked just for the reading after a catch.
    for (const char* when :
         {Fielder::CAUGHT_FLAG, Fielder::DIVE_LEFT_FLAG, Fielder::DIVE_RIGHT_FLAG, ""})
        EXPECT_TRUE(has(Fielder::CATCH_CLIP, when)) << when;
    EXPECT_TRUE(has(Fielder::THROW_CLIP, Fielder::CAUGHT_FLAG));
}

TEST_F(FigurePoseLibraryTest, ABrokenFileIsRefusedNamingTheFault) {
    struct Case {
        const char* text;
        const char* named;
    };
    // A file that is sound except for the keys: each case puts its own in place of the marker, so
    // the fault can only come from there.
    const char* keys = R"({"figures": [{"figure": "Umpire", "poses": [{"clip": "Out", "tracks": [
        {"joint": "RightArm", "keys": [%s]}]}]}]})";
    // The faults are a time that runs backwards from 0.5 to 0.2, a time of 1.5, a field w, a key
    // without a time, and a text where a number belongs. The second value is what the error has to
    // mention.
    for (Case c : {Case{R"({"t": 0.5}, {"t": 0.2})", "t"}, Case{R"({"t": 1.5})", "t"},
                   Case{R"({"t": 0, "w": 3})", "w"}, Case{R"({"x": 3})", "t"},
                   Case{R"({"t": 0, "py": "low"})", "py"}}) {
        // A new folder for each case, so no file of an earlier case can be read.
        TempFolder folder;
        std::filesystem::create_directories(folder.File("data"));
        std::string text = keys;
        text.replace(text.find("%s"), 2, c.text);
        folder.WriteFile("data/figure_poses.json", text);
        std::string error;
        EXPECT_FALSE(FigurePoseLibrary::Load(folder.Path(), error)) << c.text;
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
        EXPECT_NE(error.find("figure_poses.json"), std::string::npos) << error;
        // A refused file must leave no library at all, not one filled up to the fault.
        EXPECT_EQ(FigurePoseLibrary::Loaded(), nullptr);
    }
    // A missing file is an error as well, and the message still has to say which file was looked
    // for.
    TempFolder empty;
    std::string error;
    EXPECT_FALSE(FigurePoseLibrary::Load(empty.Path(), error));
    EXPECT_NE(error.find("figure_poses.json"), std::string::npos) << error;
}

}  // namespace
