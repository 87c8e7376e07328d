// Reading and writing the season keys.
#include "game/persistence/SeasonPreferences.h"

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/persistence/PreferenceKeyStrings.h"

#include <algorithm>

using engine::PlayerPrefs;
using Keys = PreferenceKeyStrings;

namespace {

// Moves a season between a MatchProgressionSaveStructure and flat preference keys: single keys for
// the match and season numbers, and one indexed key per fixture for each list. The stored fixture
// count decides how many indexed keys Read visits, so it is range-checked before the loop. Restore
// calls Write with the file's season only while the in-use flag is 0, then returns what Read finds
// in the keys either way.
int FixtureCount() {
    const int count =
        PlayerPrefs::GetInt(Keys::MatchNationPoolCount, Keys::MatchNationPoolCount_DEFAULT);
    // Both ends are allowed: 0 and 64 pass, while -1 and 65 give empty lists but leave the match
    // and season numbers as stored.
    if (count < 0 || count > SeasonPreferences::MAX_FIXTURES) {
        engine::Log::Warning("Season keys: a fixture count of " + std::to_string(count) +
                             " cannot be right; reading none");
        return 0;
    }
    return count;
}

// Returns by value because the const index operator of std::vector<bool> yields a plain bool, not
// a reference.
template <typename T>
T At(const std::vector<T>& values, size_t index) {
    return index < values.size() ? values[index] : T{};
}

}  // namespace

MatchProgressionSaveStructure SeasonPreferences::Read() {
    MatchProgressionSaveStructure season;
    season.MatchNo = PlayerPrefs::GetInt(Keys::MatchNo, Keys::MatchNo_DEFAULT);
    season.SeasonNo = PlayerPrefs::GetInt(Keys::SeasonNo, Keys::SeasonNo_DEFAULT);
    const int count = FixtureCount();
    for (int i = 0; i < count; ++i) {
        season.MatchNationPool.push_back(
            PlayerPrefs::GetString(Keys::Indexed(Keys::MatchNationPool_, i)));
        season.MatchTargetList.push_back(PlayerPrefs::GetInt(
            Keys::Indexed(Keys::MatchTargetList_, i), Keys::MatchTargetList_DEFAULT));
        season.PlayerMatchScoreList.push_back(PlayerPrefs::GetInt(
            Keys::Indexed(Keys::PlayerMatchScoreList_, i), Keys::PlayerMatchScoreList_DEFAULT));
        // Only exactly 1 reads as a win, matching the 1 or 0 that Write stores.
        season.WinStatusList.push_back(PlayerPrefs::GetInt(Keys::Indexed(Keys::WinStatusList_, i),
                                                           Keys::WinStatusList_DEFAULT) == 1);
    }
    return season;
}

void SeasonPreferences::Write(const MatchProgressionSaveStructure& season) {
    // The opponents decide the fixtures; a shorter list leaves the missing entries at 0.
    const size_t count = std::min<size_t>(season.MatchNationPool.size(), MAX_FIXTURES);
    // Entries of an earlier, longer season keep their keys; the smaller count stops Read from
    // reaching them.
    PlayerPrefs::SetInt(Keys::MatchNationPoolCount, static_cast<int>(count));
    for (size_t i = 0; i < count; ++i) {
        const int index = static_cast<int>(i);
        PlayerPrefs::SetString(Keys::Indexed(Keys::MatchNationPool_, index),
                               season.MatchNationPool[i]);
        PlayerPrefs::SetInt(Keys::Indexed(Keys::MatchTargetList_, index),
                            At(season.MatchTargetList, i));
        PlayerPrefs::SetInt(Keys::Indexed(Keys::PlayerMatchScoreList_, index),
                            At(season.PlayerMatchScoreList, i));
        PlayerPrefs::SetInt(Keys::Indexed(Keys::WinStatusList_, index),
                            At(season.WinStatusList, i) ? 1 : 0);
    }
    PlayerPrefs::SetInt(Keys::SeasonNo, season.SeasonNo);
    PlayerPrefs::SetInt(Keys::MatchNo, season.MatchNo);
    // Once this is set, Restore ignores the file's season, so later progress in the keys is not
    // overwritten by an older record.
    PlayerPrefs::SetInt(Keys::NewSaveMethodUsed, 1);
    PlayerPrefs::Save();
}

MatchProgressionSaveStructure SeasonPreferences::Restore(const Save& saveFile) {
    const bool keysInUse =
        PlayerPrefs::GetInt(Keys::NewSaveMethodUsed, Keys::NewSaveMethodUsed_DEFAULT) != 0;
    if (saveFile.matchProgression && !keysInUse)
        Write(*saveFile.matchProgression);
    return Read();
}
