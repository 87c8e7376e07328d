// Recording a result and ending the season.
#include "game/season/SeasonAdvance.h"

#include "engine/platform/PlayerPrefs.h"
#include "game/framework/GlobalDefines.h"
#include "game/persistence/PreferenceKeyStrings.h"
#include "game/season/MatchProgressionRelay.h"

// With 14 matches, match 14 is still to be played and gives false; 15 gives true.
bool SeasonAdvance::IsSeasonOver(int matchNo, int maxMatches) {
    return matchNo > maxMatches;
}

SeasonAdvance::Outcome SeasonAdvance::RecordResult(MatchProgressionRelay& relay,
                                                   GlobalDefines* flags, int score, bool won) {
    Outcome outcome;
    outcome.recorded = relay.RecordResult(score, won);
    if (!outcome.recorded)
        return outcome;
    // Read after the relay has recorded the result, so MatchNo is already the next match.
    outcome.seasonOver = IsSeasonOver(relay.MatchNo, relay.MaxMatches);
    if (flags) {
        flags->launchMenuSceneFromMainMenu = !outcome.seasonOver;
        flags->launchMenuSceneFromSponsorSelect = outcome.seasonOver;
    }
    // Independent of flags: the preference is set even when no flags were given.
    if (outcome.seasonOver)
        engine::PlayerPrefs::SetInt(PreferenceKeyStrings::ReselectSponsor, 1);
    return outcome;
}
