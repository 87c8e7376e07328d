#include "game/screens/team/BattingOrderMemory.h"

#include "engine/core/GameObject.h"

#include <algorithm>

BattingOrderMemory* BattingOrderMemory::On(engine::GameObject& home) {
    if (auto* memory = home.GetComponent<BattingOrderMemory>())
        return memory;
    return home.AddComponent<BattingOrderMemory>();
}

void BattingOrderMemory::Remember(const std::vector<InGamePlayer*>& lineup) {
    order.clear();
    for (const InGamePlayer* player : lineup) {
        order.push_back(player->Name);
        RememberStrategy(*player);
    }
}

void BattingOrderMemory::RememberStrategy(const InGamePlayer& player) {
    strategies[player.Name] = player.playerBattingStratergy;
}

void BattingOrderMemory::Apply(std::vector<InGamePlayer*>& lineup) const {
    auto rank = [this](const InGamePlayer* player) {
        auto at = std::find(order.begin(), order.end(), player->Name);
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
