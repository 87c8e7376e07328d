// Which rules a match was played under: a version raised with every change of play, and a hash
// of the match's data files. A kept match plays again only under the rules it was played under.
#pragma once

#include "game/season/Scorecard.h"

#include <cstdint>
#include <optional>
#include <string>

class ReplayRules {
  public:
    // Raise it with any change that makes the same presses play differently.
    static constexpr int VERSION = 1;
    static constexpr const char* NO_REPLAY = "Can't replay: this match was kept without its replay";
    static constexpr const char* RULES_CHANGED = "Can't replay: the rules have changed since";

    // The rules of this build, over the match data it reads.
    static ReplayRules Current();
    // FNV-1a of the bytes; the same hash whatever the machine.
    static uint32_t Hash(const std::string& bytes, uint32_t hash = OFFSET);

    int Version() const { return version; }
    uint32_t DataHash() const { return dataHash; }
    // Why the match cannot be played again under these rules; none when it can.
    std::optional<std::string> Refusal(const MatchReplay& replay) const;

  private:
    static constexpr uint32_t OFFSET = 2166136261u;

    int version = VERSION;
    uint32_t dataHash = OFFSET;
};
