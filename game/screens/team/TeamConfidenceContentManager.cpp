// Building the confidence cards and the boost-all ad.
#include "game/screens/team/TeamConfidenceContentManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/persistence/SaveSystem.h"
#include "game/roster/Player.h"
#include "game/screens/team/TeamConfidenceCard.h"
#include "game/screens/team/TeamManagementController.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsHelper.h"
#include "game/ui/PopupController.h"

#include <algorithm>

// The list is kept across openings; a list made for another XI (a short one at the first
// opening, say) is made again rather than added to.
void TeamConfidenceContentManager::DisplayTeamConfidenceData() {
    // Nothing is done when the cards already match this XI, so reopening the list keeps them as
    // they are.
    const std::vector<Player*>& xi = TeamManagementController::PlayingXI();
    if (!cardPrefab || !contentParentObject || ShowsXI(xi))
        return;
    for (const auto& card : CardsList) {
        // A card may have been destroyed elsewhere, so each reference is tested before its object
        // is used.
        if (card)
            engine::Destroy(card->gameObject());
    }
    CardsList.clear();
    for (Player* player : xi) {
        TeamConfidenceCard* card = cardPrefab(contentParentObject.Get());
        // The player has to be set before the two display calls, which return at once without one.
        card->playerSORef = player;
        card->DisplayStringData();
        card->DisplaySliderData();
        CardsList.push_back(card);
    }
}

// Order counts as well as membership: cards for A, C, B do not show an XI of A, B, C. An empty
// list never matches.
bool TeamConfidenceContentManager::ShowsXI(const std::vector<Player*>& xi) const {
    if (CardsList.empty() || CardsList.size() != xi.size())
        return false;
    // This form of std::equal reads as many cards as there are players, so it relies on the size
    // check above. A destroyed card counts as a mismatch and leads to a rebuild.
    return std::equal(xi.begin(), xi.end(), CardsList.begin(),
                      [](const Player* player, const engine::Ref<TeamConfidenceCard>& card) {
                          return card && card->playerSORef == player;
                      });
}

void TeamConfidenceContentManager::BoostAllVideoAdCall() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads || !ads->IsRewardedAdAvailable()) {
        if (PopupController* popup = PopupController::Instance())
            popup->DisplayDialogMessage("No Ads Available", false, "TRY AGAIN", 0);
        return;
    }
    // Nothing is boosted here. The reward arrives through the event subscribed to in OnEnable,
    // which runs BoostAll.
    ads->ShowRewardedAd(AdRewards::BoostAllConfidenceBy10);
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance())
        analytics->RegisterRewardedAd_BoostAll_Info(AnalyticsHelper::INITIATED);
}

void TeamConfidenceContentManager::BoostAll() {
    engine::Log::Debug("BOOSTED");
    // Works through the cards rather than the XI, so that each player's card is redrawn along with
    // his boost. The team's figure and the save follow once, after the loop.
    for (const auto& card : CardsList) {
        if (!card || !card->playerSORef)
            continue;
        card->playerSORef->BoostConfidenceCompletely();
        card->UpdateRealtimeConfidenceData();
    }
    if (TeamManagementController* screen = TeamManagementController::Instance())
        screen->UpdateTeamConfidence();
    if (auto* saves = BrevaneUtils::System::SaveSystem::SaveSystem::Instance())
        saves->RequestSave();
}

void TeamConfidenceContentManager::OnEnable() {
    // Subscribed under this component as the key, which OnDisable uses to remove it. The callback
    // holds a bare pointer to the component, so it must not outlive it.
    if (AdsManager* ads = AdsManager::Instance())
        ads->BoostAllConfidenceBy10EventResponse.Add(this, [this] { BoostAll(); });
}

void TeamConfidenceContentManager::OnDisable() {
    if (AdsManager* ads = AdsManager::Instance())
        ads->BoostAllConfidenceBy10EventResponse.Remove(this);
}
