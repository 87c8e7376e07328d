// Which part of the tree may include which. The engine stands alone; the game keeps off SDL, GL
// and the engine's backends; the game's folders stand on floors, and a file includes only its
// own floor and the floors below, save the few pairs that belong together.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layers_test {

struct IncludeSite {
    int line = 0;
    // As written between the quotes or the angle brackets.
    std::string target;
    bool quoted = true;
};

class IncludeRules {
  public:
    // The includes of a source text, in order.
    static std::vector<IncludeSite> Parse(const std::string& text);
    // A quoted include as the tree knows it: from the root ("engine/core/Ref.h"), or beside
    // the including file when it names no folder of the tree.
    static std::string Resolve(const std::string& file, const IncludeSite& site,
                               const std::filesystem::path& root);
    // Empty when `file` (from the tree's root) may include `target`; else the rule it breaks.
    static std::string Check(const std::string& file, const std::string& target, bool quoted);
};

}  // namespace layers_test
