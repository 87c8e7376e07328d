/*
 * Builds the head of a match's scorecard and hands the finished sheet to the records. Header
 * gathers the current fixture, the user's club and the opponent's squad, relying on OpponentEleven
 * for exactly eleven names to divide between fielders and bowlers. HeadOf copies the same fields
 * from a kept sheet, so a replay does not depend on today's rosters.
 */
#include "game/match/MatchScorecard.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/roster/NationalityHelper.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Player.h"
#include "game/roster/Team.h"
#include "game/roster/TeamsManager.h"
#include "game/season/MatchProgressionRelay.h"
#include "game/season/RecordsFile.h"

#include <algorithm>

namespace {

constexpr int ELEVEN = 11;

std::vector<std::string> ClubEleven() {
    std::vector<std::string> names;
    const Overseer* user = OverseerManager::UserOverseer();
    if (!user || !user->assignedTeam)
        return names;
    // Empty places in the eleven are passed over, so the list can be shorter than eleven; without
    // a club it is empty.
    for (const Player* player : user->assignedTeam->playingXI) {
        if (player)
            names.push_back(player->playerName);
    }
    return names;
}

std::string ClubName() {
    const Overseer* user = OverseerManager::UserOverseer();
    return user && user->assignedTeam
               ? NationalityHelper::NationalityToString(user->assignedTeam->teamNationality)
               : std::string();
}

}  // namespace

std::vector<std::string> MatchScorecard::OpponentEleven(Nationality nation) {
    std::vector<std::string> names;
    TeamsManager* teams = TeamsManager::Instance();
    if (const Team* team = teams ? teams->GetTeamFromNationality(nation) : nullptr) {
        for (const Player* player : team->playingXI)
            names.push_back(player->playerName);
        for (const Player* player : team->availableRoster)
            names.push_back(player->playerName);
    }
    // The squad's lists keep no order of their own: by name, the same eleven every time.
    std::sort(names.begin(), names.end());
    // unique drops only neighbouring duplicates, so it depends on the sort above. Two players who
    // share a name become one entry, and the loop below fills the gap.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    if (names.size() > static_cast<size_t>(ELEVEN))
        names.resize(ELEVEN);
    const std::string side = NationalityHelper::NationalityToString(nation);
    // The number follows the growing list: nine names are completed with the side's name plus 10,
    // then 11.
    while (names.size() < static_cast<size_t>(ELEVEN))
        names.push_back(side + " " + std::to_string(names.size() + 1));
    return names;
}

MatchSheet MatchScorecard::Header(const Innings& innings, Nationality opponent) {
    MatchSheet sheet;
    const MatchProgressionRelay* relay = MatchProgressionRelay::Instance();
    // Without a relay both numbers are 0, and the seed then varies with the target alone.
    sheet.season = relay ? relay->SeasonNo : 0;
    sheet.match = relay ? relay->MatchNo : 0;
    // Must be set before the seed, which mixes it in. Season 2, match 3 hashes 2 * 64 + 3 = 131, a
    // number no other fixture shares while match numbers stay from 0 to 63.
    sheet.target = innings.Target();
    sheet.maxOvers = innings.MaxOvers();
    // The fixture picks the bowling, never the match's own stream of chances.
    sheet.bowlingSeed = engine::Random::Hash(static_cast<unsigned>(sheet.season) * 64u +
                                             static_cast<unsigned>(sheet.match)) ^
                        engine::Random::Hash(static_cast<unsigned>(sheet.target));
    sheet.club = ClubName();
    sheet.opponent = NationalityHelper::NationalityToString(opponent);
    sheet.squad = ClubEleven();
    const std::vector<std::string> eleven = OpponentEleven(opponent);
    // The first of the eleven keeps wicket; the last five bowl.
    sheet.fielders.assign(eleven.begin() + 1, eleven.end());
    // Of indexes 0 to 10, the fielders take 1 to 10 and the bowlers 6 to 10, so each bowler is a
    // fielder too. Both ranges need the full eleven names.
    sheet.bowlers.assign(eleven.end() - BOWLERS, eleven.end());
    return sheet;
}

MatchSheet MatchScorecard::HeadOf(const MatchSheet& kept) {
    // Starts from a fresh sheet, so whatever is not copied below keeps its default instead of the
    // kept match's value.
    MatchSheet head;
    head.season = kept.season;
    head.match = kept.match;
    head.target = kept.target;
    head.maxOvers = kept.maxOvers;
    head.bowlingSeed = kept.bowlingSeed;
    head.club = kept.club;
    head.opponent = kept.opponent;
    head.squad = kept.squad;
    head.bowlers = kept.bowlers;
    head.fielders = kept.fielders;
    return head;
}

void MatchScorecard::Keep(const MatchSheet& sheet) {
    std::string error;
    if (!RecordsFile::InDataFolder().Keep(sheet, error))
        engine::Log::Error("Records: the match was not kept: " + error);
}
