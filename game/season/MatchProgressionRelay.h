// The season state for the whole run: the season and match numbers, the fixtures in order and
// their results. Saved in the file and in the season preference keys, which win once used.
#pragma once

#include "game/framework/Singleton.h"
#include "game/persistence/ISaveable.h"
#include "game/roster/RosterTypes.h"
#include "game/season/Match.h"

#include <vector>

struct MatchProgressionSaveStructure;

class MatchProgressionRelay : public BrevaneUtils::Boilerplates::Singleton<MatchProgressionRelay>,
                              public BrevaneUtils::System::SaveSystem::ISaveable {
  public:
    static constexpr int MAX_TARGET = 300;
    // Far beyond any season played; a damaged store is held to it, so the targets, prizes and
    // the next season's number stay within their arithmetic.
    static constexpr int MAX_STORED_SEASON = 1000000;

    int MaxMatches = 7;
    int SeasonNo = 0;
    int MatchNo = 1;
    std::vector<Nationality> MatchNationPool;
    std::vector<Match> MatchList;
    int BaseMatchScore = 15;
    int SeasonMatchScoreMultiplier = 5;

    // The target of the current match.
    int FetchMatchTarget() const;
    // The target of fixture matchNo of the current season.
    int TargetOf(int matchNo) const;
    bool IsSeasonInProgress() const;
    // The fixture being played, or none when the season is over or has no fixtures.
    Match* CurrentMatch();
    Nationality CurrentOpponent() const;

    // Records the current fixture's result and moves to the next; false when there is none.
    bool RecordResult(int playerMatchScore, bool winStatus);
    // Writes the whole season to the preference keys and flushes them.
    void WriteToPreferences() const;

    void OnEnable() override;
    void OnDestroy() override;
    void AddToSaveRegistry(
        BrevaneUtils::Boilerplates::HashSet<BrevaneUtils::System::SaveSystem::ISaveable*>& registry)
        override;
    void Serialize(Save& saveFile) override;
    void Deserialize(const Save& saveFile) override;

    MatchProgressionSaveStructure ToSaveStructure() const;
    // Rebuilds the season from a stored state, mending what a damaged or interrupted one left.
    void FromSaveStructure(const MatchProgressionSaveStructure& season);

  private:
    void MendStoredSeason();
    void LeaveSaveRegistry();
};
