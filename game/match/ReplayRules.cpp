/*
 * Fingerprints the match data and compares it with a kept match. Current chains the files into one
 * hash, so their order counts, and Refusal returns the first reason against a replay, or nothing.
 */
#include "game/match/ReplayRules.h"

#include "game/framework/GameAssets.h"
#include "game/match/FigurePoseLibrary.h"
#include "game/match/MatchDataLoader.h"

#include <fstream>
#include <sstream>

namespace {

constexpr uint32_t PRIME = 16777619u;

// Binary mode keeps line endings as stored. A file that cannot be opened gives an empty string,
// which leaves the running hash unchanged.
std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

uint32_t ReplayRules::Hash(const std::string& bytes, uint32_t hash) {
    // Read as unsigned, so a byte such as 0xFF touches only the low eight bits in the xor instead
    // of being sign-extended over all 32.
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= PRIME;
    }
    return hash;
}

ReplayRules ReplayRules::Current() {
    ReplayRules rules;
    const std::string folder = GameAssets::Folder() + "/data/";
    // The ground, the bowling and the figures' poses (which set when a stroke meets the ball).
    for (const char* file :
         {MatchDataLoader::FIELD_FILE, MatchDataLoader::BOWLING_FILE, FigurePoseLibrary::FILE})
        rules.dataHash = Hash(Contents(folder + file), rules.dataHash);
    return rules;
}

std::optional<std::string> ReplayRules::Refusal(const MatchReplay& replay) const {
    if (!replay.Kept())
        return std::string(NO_REPLAY);
    if (replay.rules != version || replay.dataHash != dataHash)
        return std::string(RULES_CHANGED);
    return std::nullopt;
}
