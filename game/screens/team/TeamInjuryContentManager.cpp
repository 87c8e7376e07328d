// Building the injury cards and the fix-all ad.
#include "game/screens/team/TeamInjuryContentManager.h"

#include "engine/core/Engine.h"
#include "game/persistence/SaveSystem.h"
#include "game/roster/Player.h"
#include "game/screens/team/TeamInjuryCard.h"
#include "game/screens/team/TeamManagementController.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsHelper.h"
#include "game/ui/PopupController.h"

#include <algorithm>

// Reads the playing XI afresh rather than the cards, so it answers correctly with the list closed.
// An empty XI gives false, and entries must not be null.
bool TeamInjuryContentManager::DoWehaveAnyInjuredPlayer() {
    const std::vector<Player*>& xi = TeamManagementController::PlayingXI();
    return std::any_of(xi.begin(), xi.end(), [](const Player* player) {
        return player->injuryLevel != PlayerInjuryLevel::NoInjury;
    });
}

// Appends without clearing, so CardsList must be empty at the call, as FullHeal and OnDisable
// leave it; otherwise an injured player would get a second card.
void TeamInjuryContentManager::DisplayTeamInjuryData() {
    if (!cardPrefab || !contentParentObject)
        return;
    for (Player* player : TeamManagementController::PlayingXI()) {
        if (player->injuryLevel == PlayerInjuryLevel::NoInjury)
            continue;
        TeamInjuryCard* card = cardPrefab(contentParentObject.Get());
        card->TeamInjuryContentManagerRef = this;
        // The two display calls take no arguments, so the player has to be on the card first.
        card->playerSORef = player;
        card->DisplayStringData();
        card->DisplayInjuryBasedOnLevel();
        CardsList.push_back(card);
    }
}

// Only starts the ad: the healing comes later, when FullHealEventResponse runs FullHeal. With an
// ad ready but nobody injured, the tap does nothing and shows no message.
void TeamInjuryContentManager::FullHealVideoAdCall() {
    AdsManager* ads = AdsManager::Instance();
    const bool available = ads && ads->IsRewardedAdAvailable();
    if (available && DoWehaveAnyInjuredPlayer()) {
        ads->ShowRewardedAd(AdRewards::FullHeal);
        if (AnalyticsHelper* analytics = AnalyticsHelper::Instance())
            analytics->RegisterRewardedAd_FixtAll_Info(AnalyticsHelper::INITIATED);
        return;
    }
    if (!available) {
        if (PopupController* popup = PopupController::Instance())
            popup->DisplayDialogMessage("No Ads Available", false, "TRY AGAIN", 0);
    }
}

void TeamInjuryContentManager::FullHeal() {
    for (const auto& card : CardsList) {
        if (card && card->playerSORef)
            card->playerSORef->FixInjuries();
    }
    // A card being destroyed is disabled, and that takes it out of CardsList. Walking a local copy
    // keeps that removal from breaking the loop.
    std::vector<engine::Ref<TeamInjuryCard>> cards = std::move(CardsList);
    CardsList.clear();
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
        if (*it)
            engine::Destroy((*it)->gameObject());
    }
    if (auto* saves = BrevaneUtils::System::SaveSystem::SaveSystem::Instance())
        saves->RequestSave();
}

// Erases before destroying, so if the card's own disabling calls back here, the search finds
// nothing and the call ends.
void TeamInjuryContentManager::DestroyElement(TeamInjuryCard* card) {
    auto it = std::find(CardsList.begin(), CardsList.end(), card);
    if (it == CardsList.end())
        return;
    CardsList.erase(it);
    CardsList.shrink_to_fit();
    engine::Destroy(card->gameObject());
}

void TeamInjuryContentManager::OnEnable() {
    // The subscription is keyed by this object, and OnDisable removes it by the same key.
    if (AdsManager* ads = AdsManager::Instance())
        ads->FullHealEventResponse.Add(this, [this] { FullHeal(); });
}

void TeamInjuryContentManager::OnDisable() {
    if (AdsManager* ads = AdsManager::Instance())
        ads->FullHealEventResponse.Remove(this);
    // Whichever goes first, the list or its cards, no card outlives the closing.
    std::vector<engine::Ref<TeamInjuryCard>> cards = std::move(CardsList);
    CardsList.clear();
    for (const auto& card : cards) {
        if (card)
            engine::Destroy(card->gameObject());
    }
}
