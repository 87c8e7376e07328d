// The layer table and its checks.
#include "tests/layers/IncludeRules.h"

#include <array>
#include <deque>
#include <optional>
#include <sstream>

namespace layers_test {
namespace {

// One floor per folder, each including only the floors below it. Longest folder first wins, so
// the boot flow stands high above the framework it lives in. Folders the layout plans but that do
// not exist yet have their floor already, so new code lands on the right one.
constexpr std::array<GameFloor, 15> GAME_FLOORS = {{
    {"game/framework/", 0, "the framework"},
    {"game/economy/", 1, "the economy"},
    {"game/persistence/records/", 2, "the save records"},
    {"game/persistence/", 3, "persistence"},
    {"game/roster/", 4, "the club model"},
    {"game/services/", 5, "the platform services"},
    {"game/ui/", 6, "the UI shell"},
    {"game/tutorials/", 7, "the tutorial"},
    {"game/business/", 8, "the business"},
    {"game/season/", 9, "the season"},
    {"game/match/", 10, "the match"},
    {"game/screens/", 11, "the screens"},
    {"game/framework/boot/", 12, "the boot flow"},
    {"game/scenes/", 13, "the scene data"},
    {"game/autoplay/", 14, "the autoplay"},
}};

// Includes sideways or up the floors that stay, each with its reason. None today: every model
// that held something of a higher floor had the plain record moved down instead.
constexpr std::array<NamedPair, 0> BOUND_PAIRS = {};

// "SDL" has no slash, so it also catches names such as SDL_mixer.h and SDL2/SDL.h. "GL/" does not
// match GLES3/gl3.h, which is why "GLES" has its own entry.
constexpr std::array<const char*, 5> SDL_AND_GL = {"SDL", "GL/", "GLES", "EGL/", "KHR/"};
constexpr std::array<const char*, 3> ENGINE_BACKENDS = {
    "engine/platform/sdl/", "engine/render/gles3/", "engine/audio/SdlMixerAudio.h"};

bool StartsWith(const std::string& text, const char* prefix) {
    // Searching backwards from position 0 can match only at the very start, so the rest of the
    // text is not scanned.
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

const GameFloor* FloorOf(const LayerTable& table, const std::string& path) {
    const GameFloor* best = nullptr;
    for (const GameFloor& floor : table.floors) {
        if (StartsWith(path, floor.folder) &&
            (!best || std::string(floor.folder).size() > std::string(best->folder).size()))
            best = &floor;
    }
    return best;
}

std::string Describe(const GameFloor& floor) {
    std::string folder = floor.folder;
    folder.pop_back();
    return folder + " (floor " + std::to_string(floor.level) + ", " + floor.role + ")";
}

std::string Describe(const NamedPair& pair) {
    return std::string(pair.from) + " -> " + pair.to + " (" + pair.reason + ")";
}

// The target must be the pair's file exactly: a pair never opens a folder.
bool IsNamedPair(const LayerTable& table, const std::string& file, const std::string& target) {
    for (const NamedPair& pair : table.pairs) {
        if (StartsWith(file, pair.from) && target == pair.to)
            return true;
    }
    return false;
}

std::string CheckEngine(const std::string& target, bool quoted) {
    // An angled include passes whatever it names, so the engine's own backends can include
    // <SDL.h>.
    if (quoted && !StartsWith(target, "engine/"))
        return "the engine includes only itself and outside libraries, never the game, the apps "
               "or the tests";
    return {};
}

std::string CheckGameFloors(const LayerTable& table, const std::string& file,
                            const std::string& target) {
    const GameFloor* from = FloorOf(table, file);
    if (!from)
        return "the folder of " + file + " has no floor in the layer table";
    const GameFloor* to = FloorOf(table, target);
    if (!to)
        return "the game includes only the engine, the game's own folders and outside libraries";
    if (to == from || to->level < from->level || IsNamedPair(table, file, target))
        return {};
    return Describe(*from) + " may not include " + Describe(*to) +
           ": a floor includes only its own folder and the floors below, save a named pair";
}

std::string CheckGame(const LayerTable& table, const std::string& file, const std::string& target,
                      bool quoted) {
    if (StartsWithAny(target, SDL_AND_GL) || StartsWithAny(target, ENGINE_BACKENDS))
        return "the game knows nothing of SDL or GL: it never includes them, nor the engine's "
               "SDL and GLES backends";
    if (!quoted || StartsWith(target, "engine/"))
        return {};
    return CheckGameFloors(table, file, target);
}

// A source that is a folder holds every floor folder beneath it too; the pair must not reach
// into any of those.
bool SpansFloors(const LayerTable& table, const NamedPair& pair, const GameFloor& own) {
    for (const GameFloor& floor : table.floors) {
        if (&floor != &own && StartsWith(floor.folder, pair.from))
            return true;
    }
    return false;
}

std::string PairProblem(const LayerTable& table, const NamedPair& pair) {
    const GameFloor* from = FloorOf(table, pair.from);
    const GameFloor* to = FloorOf(table, pair.to);
    const std::string target = pair.to;
    if (!from || SpansFloors(table, pair, *from))
        return "its source lies on no single floor";
    if (!to || target.empty() || target.back() == '/')
        return "its target is no file of a floor";
    if (to == from || to->level < from->level)
        return "the floors allow it already";
    return {};
}

// The path from `start` to the first file under `source`, or empty when there is none.
std::vector<std::string> WayBack(const IncludeGraph& graph, const std::string& start,
                                 const char* source) {
    std::map<std::string, std::string> cameFrom = {{start, ""}};
    std::deque<std::string> queue = {start};
    while (!queue.empty()) {
        const std::string file = queue.front();
        queue.pop_front();
        if (StartsWith(file, source)) {
            std::vector<std::string> way;
            for (std::string at = file; !at.empty(); at = cameFrom[at])
                way.insert(way.begin(), at);
            return way;
        }
        const auto found = graph.find(file);
        if (found == graph.end())
            continue;
        for (const std::string& next : found->second) {
            if (cameFrom.emplace(next, file).second)
                queue.push_back(next);
        }
    }
    return {};
}

// `#include <x>` or `#include "x"`, with any spaces a preprocessor allows around the parts.
// Hand-written: GCC 12 raises a false uninitialised warning inside std::regex under sanitizers.
std::optional<IncludeSite> ParseLine(const std::string& line) {
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#')
        return std::nullopt;
    at = line.find_first_not_of(" \t", at + 1);
    // Too short a rest of the line compares as different, so a lone "#" or "#inc" is turned down
    // here.
    if (at == std::string::npos || line.compare(at, 7, "include") != 0)
        return std::nullopt;
    at = line.find_first_not_of(" \t", at + 7);
    // Also turns down a bare "#include", and longer words such as "#include_next", where an
    // underscore stands in place of the opening mark.
    if (at == std::string::npos || (line[at] != '<' && line[at] != '"'))
        return std::nullopt;
    const bool quoted = line[at] == '"';
    // The closing mark must match the opening one. What follows it is ignored, so a comment after
    // the include does no harm; an empty name is refused.
    const size_t end = line.find(quoted ? '"' : '>', at + 1);
    if (end == std::string::npos || end == at + 1)
        return std::nullopt;
    // The line is 0 for now, because this function sees one line alone; Parse fills in the number.
    return IncludeSite{0, line.substr(at + 1, end - at - 1), quoted};
}

}  // namespace

LayerTable IncludeRules::Game() {
    static const std::vector<NamedPair> pairs(BOUND_PAIRS.begin(), BOUND_PAIRS.end());
    return {GAME_FLOORS, pairs};
}

std::vector<IncludeSite> IncludeRules::Parse(const std::string& text) {
    std::vector<IncludeSite> sites;
    std::istringstream lines(text);
    std::string line;
    // Counts every line, with an include or not, so the numbers match those of an editor.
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
    // Angled names and paths that already start at the root need no look at the disk.
    if (!site.quoted || StartsWith(site.target, "engine/") || StartsWith(site.target, "game/"))
        return site.target;
    // Relative to the root, like `file`; the root is added only for the test on disk. Normalising
    // then removes any "..", so "../economy/X.h" from game/ui becomes "game/economy/X.h" and finds
    // its floor.
    const std::filesystem::path beside = std::filesystem::path(file).parent_path() / site.target;
    // With an error_code, a missing file simply counts as not found instead of throwing.
    std::error_code error;
    if (std::filesystem::is_regular_file(root / beside, error))
        return beside.lexically_normal().generic_string();
    return site.target;
}

std::string IncludeRules::Check(const std::string& file, const std::string& target, bool quoted) {
    return Check(Game(), file, target, quoted);
}

std::string IncludeRules::Check(const LayerTable& table, const std::string& file,
                                const std::string& target, bool quoted) {
    if (StartsWith(file, "engine/"))
        return CheckEngine(target, quoted);
    if (StartsWith(file, "game/"))
        return CheckGame(table, file, target, quoted);
    return {};
}

std::vector<std::string> IncludeRules::CheckPairs(const LayerTable& table) {
    std::vector<std::string> problems;
    for (const NamedPair& pair : table.pairs) {
        const std::string problem = PairProblem(table, pair);
        if (!problem.empty())
            problems.push_back(Describe(pair) + ": " + problem);
    }
    return problems;
}

std::vector<std::string> IncludeRules::FindLoops(const LayerTable& table,
                                                 const IncludeGraph& graph) {
    std::vector<std::string> loops;
    for (const NamedPair& pair : table.pairs) {
        const std::vector<std::string> way = WayBack(graph, pair.to, pair.from);
        if (way.empty())
            continue;
        std::string line = Describe(pair) + " closes a loop: ";
        for (const std::string& file : way)
            line += file + " -> ";
        loops.push_back(line + "back to the pair's source");
    }
    return loops;
}

}  // namespace layers_test
