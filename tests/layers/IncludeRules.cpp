// The layer table and its checks.
#include "tests/layers/IncludeRules.h"

#include <array>
#include <optional>
#include <sstream>

namespace layers_test {
namespace {

struct Floor {
    const char* folder;
    int level;
    const char* role;
};

// Longest folder first wins. Folders the layout plans but that do not exist yet have their
// floor already, so new code lands on the right one.
constexpr std::array<Floor, 15> GAME_FLOORS = {{
    {"game/framework/boot/", 5, "the boot flow and scene loading"},
    {"game/framework/", 0, "the framework"},
    {"game/economy/", 1, "the economy"},
    {"game/persistence/records/", 1, "the save records"},
    {"game/persistence/", 2, "persistence"},
    {"game/roster/", 3, "the club model"},
    {"game/ui/", 4, "the UI shell"},
    {"game/tutorials/", 4, "the tutorial"},
    {"game/services/", 4, "the platform services"},
    {"game/screens/", 5, "the screens"},
    {"game/business/", 5, "the business"},
    {"game/season/", 5, "the season"},
    {"game/match/", 5, "the match"},
    {"game/scenes/", 6, "the scene data"},
    {"game/autoplay/", 7, "the autoplay"},
}};

struct BoundPair {
    const char* from;
    const char* to;
};

// Includes across floors of pieces that belong together: the club and its sponsor, products and
// campaigns; the club's facade signing the sponsor; the welcome-back dialog paying the offline
// earnings once; and scene loading, which any screen may ask for.
constexpr std::array<BoundPair, 4> BOUND_PAIRS = {{
    {"game/roster/", "game/business/"},
    {"game/ui/UIOverseerEngine.", "game/roster/SponsorManager.h"},
    {"game/ui/PopupController.", "game/business/AdCampaignRewardHandler.h"},
    {"game/", "game/framework/ScenesManager.h"},
}};

constexpr std::array<const char*, 5> SDL_AND_GL = {"SDL", "GL/", "GLES", "EGL/", "KHR/"};
constexpr std::array<const char*, 3> ENGINE_BACKENDS = {
    "engine/platform/sdl/", "engine/render/gles3/", "engine/audio/SdlMixerAudio.h"};

bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

template <size_t N>
bool StartsWithAny(const std::string& text, const std::array<const char*, N>& prefixes) {
    for (const char* prefix : prefixes) {
        if (StartsWith(text, prefix))
            return true;
    }
    return false;
}

const Floor* FloorOf(const std::string& path) {
    const Floor* best = nullptr;
    for (const Floor& floor : GAME_FLOORS) {
        if (StartsWith(path, floor.folder) &&
            (!best || std::string(floor.folder).size() > std::string(best->folder).size()))
            best = &floor;
    }
    return best;
}

std::string Describe(const Floor& floor) {
    std::string folder = floor.folder;
    folder.pop_back();
    return folder + " (floor " + std::to_string(floor.level) + ", " + floor.role + ")";
}

bool IsBoundPair(const std::string& file, const std::string& target) {
    for (const BoundPair& pair : BOUND_PAIRS) {
        if (StartsWith(file, pair.from) && StartsWith(target, pair.to))
            return true;
    }
    return false;
}

std::string CheckEngine(const std::string& target, bool quoted) {
    if (quoted && !StartsWith(target, "engine/"))
        return "the engine includes only itself and outside libraries, never the game, the apps "
               "or the tests";
    return {};
}

std::string CheckGameFloors(const std::string& file, const std::string& target) {
    const Floor* from = FloorOf(file);
    if (!from)
        return "the folder of " + file + " has no floor in the layer table";
    const Floor* to = FloorOf(target);
    if (!to)
        return "the game includes only the engine, the game's own folders and outside libraries";
    if (to->level <= from->level || IsBoundPair(file, target))
        return {};
    return Describe(*from) + " may not include " + Describe(*to) +
           ": a floor includes only its own floor and those below";
}

std::string CheckGame(const std::string& file, const std::string& target, bool quoted) {
    if (StartsWithAny(target, SDL_AND_GL) || StartsWithAny(target, ENGINE_BACKENDS))
        return "the game knows nothing of SDL or GL: it never includes them, nor the engine's "
               "SDL and GLES backends";
    if (!quoted || StartsWith(target, "engine/"))
        return {};
    return CheckGameFloors(file, target);
}

// `#include <x>` or `#include "x"`, with any spaces a preprocessor allows around the parts.
// Hand-written: GCC 12 raises a false uninitialised warning inside std::regex under sanitizers.
std::optional<IncludeSite> ParseLine(const std::string& line) {
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#')
        return std::nullopt;
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0)
        return std::nullopt;
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || (line[at] != '<' && line[at] != '"'))
        return std::nullopt;
    const bool quoted = line[at] == '"';
    const size_t end = line.find(quoted ? '"' : '>', at + 1);
    if (end == std::string::npos || end == at + 1)
        return std::nullopt;
    return IncludeSite{0, line.substr(at + 1, end - at - 1), quoted};
}

}  // namespace

std::vector<IncludeSite> IncludeRules::Parse(const std::string& text) {
    std::vector<IncludeSite> sites;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (std::optional<IncludeSite> site = ParseLine(line)) {
            site->line = number;
            sites.push_back(*site);
        }
    }
    return sites;
}

std::string IncludeRules::Resolve(const std::string& file, const IncludeSite& site,
                                  const std::filesystem::path& root) {
    if (!site.quoted || StartsWith(site.target, "engine/") || StartsWith(site.target, "game/"))
        return site.target;
    const std::filesystem::path beside = std::filesystem::path(file).parent_path() / site.target;
    std::error_code error;
    if (std::filesystem::is_regular_file(root / beside, error))
        return beside.lexically_normal().generic_string();
    return site.target;
}

std::string IncludeRules::Check(const std::string& file, const std::string& target, bool quoted) {
    if (StartsWith(file, "engine/"))
        return CheckEngine(target, quoted);
    if (StartsWith(file, "game/"))
        return CheckGame(file, target, quoted);
    return {};
}

}  // namespace layers_test
