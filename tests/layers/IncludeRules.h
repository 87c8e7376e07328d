// Which part of the tree may include which. The engine stands alone; the game keeps off SDL, GL
// and the engine's backends; each folder of the game is one floor and includes only the floors
// below it, save the pairs the table names, none of which closes a loop.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace layers_test {

struct IncludeSite {
    int line = 0;
    // As written between the quotes or the angle brackets.
    std::string target;
    bool quoted = true;
};

struct GameFloor {
    const char* folder;
    int level;
    const char* role;
};

// An include sideways or up the floors that the table allows: the files under `from` (a folder,
// or a file's path up to its extension, so both the header and the source) may include the one
// file `to`.
struct NamedPair {
    const char* from;
    const char* to;
    const char* reason;
};

struct LayerTable {
    std::span<const GameFloor> floors;
    std::span<const NamedPair> pairs;
};

// Each file of the tree with the files of the tree it includes.
using IncludeGraph = std::map<std::string, std::set<std::string>>;

class IncludeRules {
  public:
    // The tree's table: the floors and the named pairs, each with its reason.
    static LayerTable Game();

    // The includes of a source text, in order.
    static std::vector<IncludeSite> Parse(const std::string& text);
    // A quoted include as the tree knows it: from the root ("engine/core/Ref.h"), or beside
    // the including file when it names no folder of the tree.
    static std::string Resolve(const std::string& file, const IncludeSite& site,
                               const std::filesystem::path& root);
    // Empty when `file` (from the tree's root) may include `target`; else the rule it breaks.
    static std::string Check(const std::string& file, const std::string& target, bool quoted);
    static std::string Check(const LayerTable& table, const std::string& file,
                             const std::string& target, bool quoted);

    // What is wrong with the table's own pairs, one line each: a pair whose source spans more
    // than one floor, whose target is a folder or has no floor, or that allows what the floors
    // already allow.
    static std::vector<std::string> CheckPairs(const LayerTable& table);
    // The pairs that close a loop, one line each with the way back: the pair's target reaches,
    // through the includes of `graph`, a file of the pair's source.
    static std::vector<std::string> FindLoops(const LayerTable& table, const IncludeGraph& graph);
};

}  // namespace layers_test
