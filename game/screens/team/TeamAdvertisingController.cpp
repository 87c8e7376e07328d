// Building the team's channel cards and buying a channel.
#include "game/screens/team/TeamAdvertisingController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/roster/Team.h"
#include "game/screens/team/TeamAdCardController.h"

void TeamAdvertisingController::Start() {
    UserTeam();
}

// Built on every showing: the cards removed themselves when the screen last closed.
void TeamAdvertisingController::OnEnable() {
    Singleton::OnEnable();
    ConstructAdInterface();
}

// Refreshes the team field from the current user. Without a user the field keeps its last value
// and that is returned; a user without a team sets it to null.
Team* TeamAdvertisingController::UserTeam() {
    if (const Overseer* user = OverseerManager::UserOverseer())
        team = user->assignedTeam;
    return team;
}

// Adds cards without clearing the container, so it relies on the former cards having destroyed
// themselves when they were disabled.
void TeamAdvertisingController::ConstructAdInterface() {
    Team* owned = UserTeam();
    if (!owned)
        return;
    if (projectedFollowersGained) {
        projectedFollowersGained->text =
            "Fans Increase By:\n +" +
            owned->CalculateProjectedFollowersGained().GetFormattedString();
    }
    // Without a template or a container the projected gain above is still refreshed; only the
    // cards are left out.
    if (!teamAdCardPrefab || !teamAdCardContentField)
        return;
    for (const auto& [channel, bought] : owned->teamAdvertisingChecklist) {
        TeamAdCardController* card = teamAdCardPrefab(*teamAdCardContentField);
        if (!card)
            continue;
        card->gameObject()->SetName("AdCard_" + AdvertiseHelper::EnumName(channel));
        card->transform()->SetLocalScale({1, 1, 1});
        // Must come before SetData, which reads the channel; otherwise the card would describe and
        // picture its default, RadioAds.
        card->advertise = channel;
        card->SetData(owned->CalculateAdvertiseCost(channel).GetFormattedString());
        card->SetFunctionalButtonsStatus(!bought);
    }
}

// The checks stop at the first failure, so AdvertiseTeam runs only with both a user and a team.
// The card saves the game only on true.
bool TeamAdvertisingController::UnlockAdvertise(Advertise advertise) {
    Overseer* user = OverseerManager::UserOverseer();
    Team* owned = UserTeam();
    return user && owned && owned->AdvertiseTeam(*user, advertise);
}

void TeamAdvertisingController::ShowProjectedFollowers() {
    Team* owned = UserTeam();
    if (owned && projectedFollowersGained) {
        projectedFollowersGained->text =
            "Projected followers: " +
            owned->CalculateProjectedFollowersGained().GetFormattedString();
    }
}
