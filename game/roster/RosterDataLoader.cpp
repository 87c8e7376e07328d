// Reading and checking the roster's data files.
#include "game/roster/RosterDataLoader.h"

#include "engine/core/AssetDatabase.h"
#include "game/framework/DataFile.h"
#include "game/roster/NationalityHelper.h"
#include "game/roster/Overseer.h"
#include "game/roster/Player.h"
#include "game/roster/Team.h"

#include <map>
#include <memory>
#include <set>
#include <utility>

using BrevaneUtils::Boilerplates::Economy;

namespace {

// The nations' names as authored: the enumeration's, not the display names.
const std::vector<std::string_view> NATION_NAMES = {"India",      "Pakistan",   "Australia",
                                                    "WestIndies", "England",    "SouthAfrica",
                                                    "NewZealand", "Afghanistan"};

constexpr double HIGHEST_PERFORMANCE = 100;
constexpr double HIGHEST_CONFIDENCE = 100;
constexpr int HIGHEST_MAGNITUDE = 100;

// Owns the assets until all three files have passed; if one fails, they are freed with this
// struct. teamOf only borrows its pointers from teams. They stay valid while that vector grows,
// since moving a unique_ptr does not move the team it owns.
struct Loaded {
    std::vector<std::unique_ptr<Team>> teams;
    std::vector<std::unique_ptr<Player>> players;
    std::vector<std::unique_ptr<Overseer>> overseers;
    std::map<Nationality, Team*> teamOf;
};

// The position in NATION_NAMES becomes the enumeration value, so the list must keep the order of
// Nationality: "Australia" is at position 2 and Nationality::Australia is 2. None is not in the
// list, so it cannot be authored.
Nationality ReadNation(const DataEntry& entry, std::string_view field) {
    return static_cast<Nationality>(entry.OneOf(field, NATION_NAMES));
}

// A nation that has a team, so its players and owners have a squad to join.
Team* ReadTeamNation(const DataEntry& entry, std::string_view field, const Loaded& loaded) {
    auto it = loaded.teamOf.find(ReadNation(entry, field));
    // Relies on Fail throwing: if it returned, the line below would dereference end().
    if (it == loaded.teamOf.end())
        entry.Fail(field, "no team of that nation in the teams file");
    return it->second;
}

// An amount authored in human scale: shortNumber x 1000^magnitude.
void ReadAmount(const DataEntry& owner, std::string_view field, Economy& amount) {
    // A shortNumber of 2.5 with magnitude 2 stands for 2.5 x 1000^2 = 2,500,000. Only the authored
    // pair is stored here; for a team's followers, Team::OnEnableCallback later calls the
    // conversion from human scale.
    const DataEntry pair = owner.Object(field);
    pair.OnlyFields({"shortNumber", "magnitude"});
    const double shortNumber = pair.Number("shortNumber");
    const int magnitude = pair.Int("magnitude");
    if (shortNumber < 0)
        pair.Fail("shortNumber", "must not be negative");
    if (magnitude < 0 || magnitude > HIGHEST_MAGNITUDE) {
        pair.Fail("magnitude", "must be from 0 to " + std::to_string(HIGHEST_MAGNITUDE));
    }
    amount.shortNumber = shortNumber;
    amount.magnitude = magnitude;
}

void LoadTeams(const DataFile& file, Loaded& loaded) {
    for (const DataEntry& entry : file.Entries("teams", "teamNationality")) {
        entry.OnlyFields({"teamNationality", "teamFanFollowers"});
        auto team = std::make_unique<Team>();
        team->teamNationality = ReadNation(entry, "teamNationality");
        // The map takes the raw pointer while this function still owns the team. It stays good
        // after the move into loaded.teams below, which hands over ownership and not the object.
        if (!loaded.teamOf.emplace(team->teamNationality, team.get()).second) {
            entry.Fail("teamNationality", "a second team of that nation");
        }
        ReadAmount(entry, "teamFanFollowers", team->teamFanFollowers);
        team->SetName(NationalityHelper::NationalityToString(team->teamNationality));
        loaded.teams.push_back(std::move(team));
    }
}

void ReadPlayerFields(const DataEntry& entry, Player& player, const Loaded& loaded) {
    entry.OnlyFields({"playerName", "playerPerformance", "playerCurrentConfidence", "injuryLevel",
                      "playerNationality", "isSelected"});
    player.playerName = entry.String("playerName");
    if (player.playerName.empty())
        entry.Fail("playerName", "must not be empty");
    const double performance = entry.Number("playerPerformance");
    // Zero is refused and 100 is accepted.
    if (performance <= 0 || performance > HIGHEST_PERFORMANCE) {
        entry.Fail("playerPerformance", std::to_string(performance) + " is outside (0, 100]");
    }
    player.playerPerformance = static_cast<float>(performance);
    // A missing field keeps the value a new Player starts with. Only the upper limit is checked,
    // so a negative number passes and keeps its meaning of unset.
    const double confidence =
        entry.Number("playerCurrentConfidence", player.playerCurrentConfidence);
    if (confidence > HIGHEST_CONFIDENCE)
        entry.Fail("playerCurrentConfidence", "above 100");
    player.playerCurrentConfidence = static_cast<float>(confidence);
    if (entry.Has("injuryLevel")) {
        // The names must stand in the order of PlayerInjuryLevel, as the position is cast:
        // "LevelTwo" is at 2. Without the field the player keeps its initial level.
        player.injuryLevel = static_cast<PlayerInjuryLevel>(
            entry.OneOf("injuryLevel", {"NoInjury", "LevelOne", "LevelTwo", "LevelThree"}));
    }
    // Needs teamOf filled, so the teams file has to be loaded before any player is read.
    player.playerNationality = ReadTeamNation(entry, "playerNationality", loaded)->teamNationality;
    player.isSelected = entry.Bool("isSelected", false);
}

void LoadPlayers(const DataFile& file, Loaded& loaded) {
    std::set<std::pair<Nationality, std::string>> seen;
    std::map<Nationality, int> selected;
    for (const DataEntry& entry : file.Entries("players", "playerName")) {
        auto player = std::make_unique<Player>();
        ReadPlayerFields(entry, *player, loaded);
        // Name and nation identify a player in the save file.
        if (!seen.emplace(player->playerNationality, player->playerName).second) {
            entry.Fail("playerName", "a second player of that name and nation");
        }
        // The count rises only for selected players, since && skips the increment for the others.
        // The eleventh of a nation passes and the twelfth fails. Team::AddToPlayingXI does not
        // check the limit, so authored squads are held to it here.
        if (player->isSelected && ++selected[player->playerNationality] > Team::PLAYING_XI_LIMIT) {
            entry.Fail("isSelected", "more than 11 selected players of that nation");
        }
        player->SetName(player->playerName);
        loaded.players.push_back(std::move(player));
    }
}

void LoadOverseers(const DataFile& file, Loaded& loaded) {
    std::set<std::string> identifiers;
    bool userFound = false;
    for (const DataEntry& entry : file.Entries("overseers", "overseerIdentifier")) {
        entry.OnlyFields(
            {"overseerIdentifier", "money", "fanFollowers", "controlMode", "assignedTeam"});
        auto overseer = std::make_unique<Overseer>();
        overseer->overseerIdentifier = entry.String("overseerIdentifier");
        // The empty test comes first, so an empty identifier is refused without entering the set;
        // insert then reports a duplicate through its second value.
        if (overseer->overseerIdentifier.empty() ||
            !identifiers.insert(overseer->overseerIdentifier).second) {
            entry.Fail("overseerIdentifier", "must be a unique, non-empty text");
        }
        // Both amounts are optional, and an overseer without them keeps the amounts it was
        // constructed with.
        if (entry.Has("money"))
            ReadAmount(entry, "money", overseer->money);
        if (entry.Has("fanFollowers"))
            ReadAmount(entry, "fanFollowers", overseer->fanFollowers);
        // The two names follow the order of ControlMode, Player at 0 and AI at 1, because the
        // position is cast.
        overseer->controlMode =
            static_cast<ControlMode>(entry.OneOf("controlMode", {"Player", "AI"}));
        userFound = userFound || overseer->controlMode == ControlMode::Player;
        if (entry.Has("assignedTeam")) {
            overseer->assignedTeam = ReadTeamNation(entry, "assignedTeam", loaded);
        }
        overseer->SetName(overseer->overseerIdentifier);
        loaded.overseers.push_back(std::move(overseer));
    }
    // Can be decided only after the last entry, as the user's overseer may stand anywhere in the
    // file. An empty list fails here too.
    if (!userFound)
        file.Fail("no overseer has the controlMode \"Player\" (the user's club)");
}

// Moves each asset into the database and keeps the plain pointer it returns. The vector passed in
// is left holding null pointers, so it must not be read afterwards.
template <typename T>
void Publish(std::vector<std::unique_ptr<T>>& assets, std::vector<T*>& out) {
    for (auto& asset : assets)
        out.push_back(engine::AssetDatabase::Add(std::move(asset)));
}

}  // namespace

bool RosterDataLoader::Load(const std::string& assetFolder, RosterData& out, std::string& error) {
    Loaded loaded;
    try {
        // Teams come first because players and overseers look up their nation in teamOf. Nothing
        // is published inside the try block, so a failure in the last file still leaves the asset
        // database as it was.
        LoadTeams(DataFile::Open(assetFolder + "/" + TEAMS_FILE), loaded);
        LoadPlayers(DataFile::Open(assetFolder + "/" + PLAYERS_FILE), loaded);
        LoadOverseers(DataFile::Open(assetFolder + "/" + OVERSEERS_FILE), loaded);
    } catch (const DataFileError& failure) {
        error = failure.what();
        return false;
    }
    // The result is gathered in a local and moved over out, which replaces what out held instead
    // of adding to it.
    RosterData data;
    Publish(loaded.teams, data.teams);
    Publish(loaded.players, data.players);
    Publish(loaded.overseers, data.overseers);
    out = std::move(data);
    return true;
}
