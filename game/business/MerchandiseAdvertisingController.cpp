// Building a product's channel cards and buying a channel.
#include "game/business/MerchandiseAdvertisingController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/business/MerchAdCardController.h"
#include "game/business/MerchandiseController.h"
#include "game/roster/Merchandise.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"

// Builds the channel cards of one product's panel, keeps their earnings current and passes a
// purchase on to the product. ConstructAdInterface needs merchandise, the template and the
// container to be set, and replaces whatever cards exist. UpdateAdCards then rewrites only the
// cards still for sale. When the panel is disabled the card list is emptied without destroying
// anything here, and the catalogue is told to toggle its product data.
void MerchandiseAdvertisingController::OnDisable() {
    adCardsHashSet.clear();
    if (MerchandiseController* catalogue = MerchandiseController::Instance())
        catalogue->ToggleMerchandiseData();
}

void MerchandiseAdvertisingController::ConstructAdInterface() {
    for (const auto& card : adCardsHashSet) {
        if (card)
            engine::Destroy(card->gameObject());
    }
    adCardsHashSet.clear();
    if (!merchandise || !merchAdCardPrefab || !merchAdCardContentField)
        return;
    for (const auto& [channel, bought] : merchandise->merchAdvertisingCheckList) {
        MerchAdCardController* card = merchAdCardPrefab(*merchAdCardContentField);
        if (!card)
            continue;
        card->gameObject()->SetName("AdCard_" + AdvertiseHelper::EnumName(channel));
        card->transform()->SetLocalScale({1, 1, 1});
        adCardsHashSet.emplace_back(card);
        // Must be set before ShowRewardPerSecond, which reads the channel from the card.
        card->advertise = channel;
        ShowRewardPerSecond(*card);
        if (bought) {
            card->SetFunctionalButtonsStatus(false);
            // Bought covers both a running and a finished campaign, so the card itself decides
            // which to show.
            card->CheckIfWeHaveCompletedCampaign();
        } else {
            card->SetFunctionalButtonsStatus(true);
            card->SetData(merchandise->CalculateAdvertiseCost(channel).GetFormattedString(),
                          "Reach upto");
        }
    }
}

void MerchandiseAdvertisingController::UpdateAdCards() {
    if (!merchandise)
        return;
    for (const auto& card : adCardsHashSet) {
        if (card && !merchandise->merchAdvertisingCheckList[card->advertise])
            ShowRewardPerSecond(*card);
    }
}

// False means nothing was bought: no product, no user, or AdvertiseMerchandise refused.
bool MerchandiseAdvertisingController::UnlockAdvertise(Advertise c) {
    Overseer* user = OverseerManager::UserOverseer();
    return merchandise && user && merchandise->AdvertiseMerchandise(*user, c);
}

// Uses merchandise unchecked, so callers test it first.
void MerchandiseAdvertisingController::ShowRewardPerSecond(MerchAdCardController& card) const {
    if (card.projectedSalesField) {
        card.projectedSalesField->text =
            "+" + merchandise->CalculateRewardPerSecond(card.advertise).GetFormattedString() +
            " /sec";
    }
}
