/*
 * Keeps the user's batting order and per-player strategies by name, in memory and as two
 * newline-separated strings in the preferences. The first call to On for an object loads both
 * strings, and each Remember method changes the in-memory copy and writes it back through Store.
 * Apply goes the other way: it prunes names that are not in the given list, then sorts that list
 * and hands out the strategies.
 */
#include "game/screens/team/BattingOrderMemory.h"

#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/persistence/PreferenceKeyStrings.h"

#include <algorithm>
#include <set>
#include <sstream>

using engine::PlayerPrefs;
using Keys = PreferenceKeyStrings;

namespace {

constexpr char SEPARATOR = '\n';

// Empty pieces are skipped, so "A\nB\n" gives A and B, and an empty text gives an empty list.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line, SEPARATOR);)
        if (!line.empty())
            lines.push_back(line);
    return lines;
}

// Every name is followed by the separator, the last one too; Lines reads that back without an
// extra entry.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + SEPARATOR;
    return text;
}

// A player yet to bat: waiting, or in at the top of the order without having faced a ball.
bool YetToBat(const InGamePlayer& player) {
    return player.playerBattingStatus == PlayerBattingStatus::OffField ||
           (player.playerBattingStatus == PlayerBattingStatus::OnStrike && player.BallsPlayed == 0);
}

}  // namespace

BattingOrderMemory* BattingOrderMemory::On(engine::GameObject& home) {
    if (auto* memory = home.GetComponent<BattingOrderMemory>())
        return memory;
    auto* memory = home.AddComponent<BattingOrderMemory>();
    // Loading happens only when the component is created, so later calls to On never overwrite
    // what is in memory with the stored text.
    memory->Load();
    return memory;
}

// A name the list cannot hold (it would split into two lines) is never kept.
void BattingOrderMemory::Load() {
    order = Lines(PlayerPrefs::GetString(Keys::BattingOrder));
    std::set<std::string> seen;
    // A repeated name keeps its first place. RememberWaiting uses up one waiting name per matching
    // slot, so a duplicate here would consume more names than it has.
    std::erase_if(order, [&seen](const std::string& name) { return !seen.insert(name).second; });
    for (const std::string& name : Lines(PlayerPrefs::GetString(Keys::AggressiveBatters)))
        strategies[name] = PlayerBattingStratergy::Aggressive;
}

void BattingOrderMemory::Store() const {
    // Only aggressive names are written. A Safe choice therefore has no entry after the next load,
    // and Apply then leaves the player with the strategy he came with.
    std::vector<std::string> aggressive;
    for (const auto& [name, strategy] : strategies)
        if (strategy == PlayerBattingStratergy::Aggressive)
            aggressive.push_back(name);
    PlayerPrefs::SetString(Keys::BattingOrder, Joined(order));
    PlayerPrefs::SetString(Keys::AggressiveBatters, Joined(aggressive));
    PlayerPrefs::Save();
}

void BattingOrderMemory::Remember(const std::vector<InGamePlayer*>& lineup) {
    order.clear();
    for (const InGamePlayer* player : lineup) {
        if (player->Name.find(SEPARATOR) != std::string::npos)
            continue;
        order.push_back(player->Name);
        strategies[player->Name] = player->playerBattingStratergy;
    }
    Store();
}

void BattingOrderMemory::RememberWaiting(const std::vector<InGamePlayer*>& lineup) {
    std::vector<std::string> waiting;
    for (const InGamePlayer* player : lineup)
        if (YetToBat(*player) && player->Name.find(SEPARATOR) == std::string::npos)
            waiting.push_back(player->Name);
    const std::set<std::string> moved(waiting.begin(), waiting.end());
    // Each slot held by a waiting player takes the next waiting name, and other slots stay put.
    // With order A B C D and waiting D, B, E the slots become A D C B, and E, which had no slot,
    // is appended at the end.
    auto next = waiting.begin();
    for (std::string& slot : order)
        if (moved.contains(slot))
            slot = *next++;
    order.insert(order.end(), next, waiting.end());
    Store();
}

void BattingOrderMemory::RememberStrategy(const InGamePlayer& player) {
    if (player.Name.find(SEPARATOR) != std::string::npos)
        return;
    strategies[player.Name] = player.playerBattingStratergy;
    Store();
}

void BattingOrderMemory::Forget(const std::vector<InGamePlayer*>& lineup) {
    std::set<std::string> names;
    for (const InGamePlayer* player : lineup)
        names.insert(player->Name);
    // Both erasures can only shrink their containers, so a changed total means something was
    // removed; otherwise the preferences are not written.
    const size_t kept = order.size() + strategies.size();
    std::erase_if(order, [&names](const std::string& name) { return !names.contains(name); });
    std::erase_if(strategies, [&names](const auto& entry) { return !names.contains(entry.first); });
    if (order.size() + strategies.size() != kept)
        Store();
}

void BattingOrderMemory::Apply(std::vector<InGamePlayer*>& lineup) {
    Forget(lineup);
    auto rank = [this](const InGamePlayer* player) {
        auto at = std::find(order.begin(), order.end(), player->Name);
        // A name not in the order ranks as order.size(), behind all remembered ones, and the
        // stable sort keeps such players in their own sequence. With order B, A the list C, A, B
        // has ranks 2, 1, 0 and becomes B, A, C.
        return static_cast<size_t>(at - order.begin());
    };
    std::stable_sort(
        lineup.begin(), lineup.end(),
        [&rank](const InGamePlayer* a, const InGamePlayer* b) { return rank(a) < rank(b); });
    for (InGamePlayer* player : lineup) {
        auto kept = strategies.find(player->Name);
        if (kept != strategies.end())
            player->playerBattingStratergy = kept->second;
    }
}
