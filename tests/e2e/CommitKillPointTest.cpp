// A kill at every write and rename of the save's commit, at the moments that matter most (the
// sponsor signed, a match's result, the season's end): a restart finds the club exactly as it was
// before that commit or exactly as it became, both files alike, and plays a whole season on.
#include "tests/e2e/GameSession.h"

#include "engine/platform/FileTransaction.h"
#include "game/autoplay/Autoplay.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/season/MatchProgressionRelay.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using e2e::GameSession;

enum class Moment { SponsorSigned, FirstMatchResult, SeasonOver };

struct Step {
    const char* label;
    const char* step;
    // The end of the path the step is about.
    const char* file;
};

struct KillPoint {
    std::string label;
    Moment moment;
    Step step;
};

constexpr const char* SAVE = "save.dat";
constexpr const char* PREFS = "PlayerPrefs.json";
constexpr int NO_SUCH_MOMENT = 3;
constexpr int NO_SUCH_STEP = 4;

bool Reached(Moment moment) {
    const Overseer* user = OverseerManager::UserOverseer();
    const MatchProgressionRelay* relay = MatchProgressionRelay::Instance();
    switch (moment) {
        case Moment::SponsorSigned:
            return user && user->sponsor;
        case Moment::FirstMatchResult:
            return relay && relay->MatchNo >= 2;
        case Moment::SeasonOver:
            return relay && !relay->MatchNationPool.empty() &&
                   relay->MatchNo > static_cast<int>(relay->MatchNationPool.size());
    }
    return false;
}

std::optional<std::string> ReadIfThere(const std::string& file) {
    if (!fs::exists(file))
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void CopyIfThere(const std::string& from, const std::string& to) {
    if (fs::exists(from))
        fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

// Plays from a new club and dies by SIGKILL at the point's step of the first commit made at
// its moment, with the files before that commit (and the staged ones, once complete) copied
// aside for the parent.
void PlayAndGetKilled(const std::string& folder, const KillPoint& point) {
    bool armed = false;
    bool done = false;
    engine::FileTransaction::SetSeam([&](std::string_view step, const std::string& path) {
        const bool commitStarts = step == "write" && path.ends_with(std::string(SAVE) + ".next");
        if (commitStarts && armed)
            std::_Exit(NO_SUCH_STEP);
        if (commitStarts && !done && Reached(point.moment)) {
            armed = done = true;
            CopyIfThere(folder + "/" + SAVE, folder + "/before." + SAVE);
            CopyIfThere(folder + "/" + PREFS, folder + "/before." + PREFS);
        }
        if (armed && step == "journal") {
            CopyIfThere(folder + "/" + SAVE + ".next", folder + "/after." + SAVE);
            CopyIfThere(folder + "/" + PREFS + ".next", folder + "/after." + PREFS);
        }
        if (armed && step == point.step.step && path.ends_with(point.step.file))
            std::raise(SIGKILL);
        return true;
    });
    GameSession game(folder, 3);
    Autoplay::Run(*game.app, 1);
    game.quit = true;
    std::_Exit(NO_SUCH_MOMENT);
}

class CommitKillPointTest : public testing::TestWithParam<KillPoint> {
  protected:
    void TearDown() override { engine::FileTransaction::SetSeam({}); }

    testing::AssertionResult IsSide(const std::string& side) const {
        for (const char* file : {SAVE, PREFS}) {
            if (ReadIfThere(folder + "/" + file) != ReadIfThere(folder + "/" + side + "." + file))
                return testing::AssertionFailure() << file << " is not the one " << side;
        }
        return testing::AssertionSuccess();
    }

    std::string folder =
        GameSession::FreshFolder("kill-point-" + std::to_string(getpid()) + "-" + GetParam().label);
};

TEST_P(CommitKillPointTest, RestartsIntoTheClubBeforeOrAfterAndPlaysASeason) {
    GTEST_FLAG_SET(death_test_style, "fast");
    fs::create_directories(folder);
    EXPECT_EXIT(PlayAndGetKilled(folder, GetParam()), testing::KilledBySignal(SIGKILL), "");
    ASSERT_TRUE(fs::exists(folder + "/before." + PREFS)) << "the moment was never reached";

    engine::FileTransaction::Recover(folder);
    const bool before = IsSide("before");
    EXPECT_TRUE(before || IsSide("after"))
        << "the save and the preferences are from different commits";

    GameSession game(folder, 3);
    ASSERT_TRUE(game.started);
    EXPECT_EQ(Autoplay::Run(*game.app, 1), 0);
    game.quit = true;
    fs::remove_all(folder);
}

// Every write and rename of a commit of both files, in the order they happen, at each moment.
std::vector<KillPoint> KillPoints() {
    const Step steps[] = {
        {"WriteSave", "write", ".dat.next"},   {"RecycleSave", "recycle", ".dat.bak"},
        {"WritePrefs", "write", ".json.next"}, {"RecyclePrefs", "recycle", ".json.bak"},
        {"Journal", "journal", ".journal"},    {"BackUpSave", "backup", ".dat.bak"},
        {"ReplaceSave", "replace", SAVE},      {"BackUpPrefs", "backup", ".json.bak"},
        {"ReplacePrefs", "replace", PREFS},    {"Finish", "finish", ".journal"}};
    const std::pair<const char*, Moment> moments[] = {{"Sponsor", Moment::SponsorSigned},
                                                      {"Match", Moment::FirstMatchResult},
                                                      {"SeasonOver", Moment::SeasonOver}};
    std::vector<KillPoint> points;
    for (const auto& [name, moment] : moments) {
        for (const Step& step : steps) {
            // The sponsor comes with the club's first save, which has no backup to reuse.
            if (moment == Moment::SponsorSigned && std::string_view(step.label) == "RecycleSave")
                continue;
            points.push_back({std::string(name) + step.label, moment, step});
        }
    }
    return points;
}

INSTANTIATE_TEST_SUITE_P(Points, CommitKillPointTest, testing::ValuesIn(KillPoints()),
                         [](const auto& info) { return info.param.label; });

}  // namespace
