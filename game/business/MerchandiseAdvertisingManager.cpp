// The board's tabs and its product cards.
#include "game/business/MerchandiseAdvertisingManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "game/business/MerchandiseAdCardHandler.h"
#include "game/roster/Merchandise.h"
#include "game/roster/MerchandiseManager.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/ui/MainMenuNavigationBar.h"
#include "game/ui/UIAnimationManager.h"

namespace {

// Fills a board with one card per launched product and switches them between advertising channels.
// Enabling the board refreshes the launched list, rebuilds the cards if their number differs, and
// selects the first tab; with nothing launched it shows the launch menu instead. SetAdMode stores
// the channel in AdMode, and the tab styling and card updates that follow read it from there. Tabs
// are matched to channels by position, so ButtonList, AdButtonNames and AdButtonIcons must share
// the order of the Advertise values.
const MerchandiseManager* UserMerchandise() {
    const Overseer* user = OverseerManager::UserOverseer();
    return user ? user->merchandiseManager : nullptr;
}

}  // namespace

void MerchandiseAdvertisingManager::OnEnable() {
    Singleton::OnEnable();
    // Filled only when empty; a list already supplied is kept.
    if (ButtonList.empty())
        ButtonList = {RadioAdsButton, PrintAdsButton, TVAdsButton, MobileAdsButton,
                      InfluencersAdsButton};
    if (CheckIfNewMerchUnlocked()) {
        DeleteAllAdCards();
        ConstructAdCards();
    }
    // Runs after the cards exist, because it also brings each card to the first channel; fresh
    // cards were built with whatever AdMode was set before.
    SetAdMode(0);
    // Relies on the list that CheckIfNewMerchUnlocked has just refreshed.
    if (!CheckIfAnyMerchUnlocked()) {
        if (MerchandiseAdCampaignManager)
            MerchandiseAdCampaignManager->SetActive(false);
        if (MerchandiseLaunchMenu)
            MerchandiseLaunchMenu->SetActive(true);
        // The catalogue stands in for the board, so the advertising tab stays lit.
        if (MainMenuNavigationBar* bar = MainMenuNavigationBar::Instance())
            bar->Highlight(MainMenuNavigationBar::ADVERTISING_TAB);
    }
}

// The number is cast without a range check, so it must be the value of a channel.
void MerchandiseAdvertisingManager::SetAdMode(int i) {
    AdMode = static_cast<Advertise>(i);
    UpdateAdButtonSizes();
    UpdateAdButtonsColors();
    UpdateAdCards();
}

void MerchandiseAdvertisingManager::UpdateAdButtonSizes() {
    UIAnimationManager* animator = UIAnimationManager::Instance();
    for (size_t tab = 0; tab < ButtonList.size(); ++tab) {
        engine::Button* button = ButtonList[tab].Get();
        if (!button)
            continue;
        // The selected tab is scaled up to 1.25 in 0.1 second. The others, or all of them without
        // an animator, return to plain size at once.
        if (static_cast<int>(tab) == static_cast<int>(AdMode) && animator) {
            animator->AnimationScalePreProcessor(button->transform(), TAB_SCALE_SECONDS,
                                                 TextAnimationType::ScaleUp, 1, TAB_SCALE_TO, false,
                                                 false, 0);
        } else {
            button->transform()->SetLocalScale({1, 1, 1});
        }
    }
}

void MerchandiseAdvertisingManager::UpdateAdButtonsColors() {
    for (size_t tab = 0; tab < ButtonList.size(); ++tab) {
        const bool selected = static_cast<int>(tab) == static_cast<int>(AdMode);
        if (engine::Button* button = ButtonList[tab].Get()) {
            if (engine::Graphic* face = button->targetGraphic.Get())
                face->color = selected ? ActiveButtonColor : InactiveButtonColor;
        }
        // Captions and icons may be fewer than the tabs, so their lists are checked by size first.
        if (tab < AdButtonNames.size() && AdButtonNames[tab])
            AdButtonNames[tab]->color = selected ? ActiveCaptionColor : InactiveCaptionColor;
        RaiseTabIcon(tab, selected);
    }
}

void MerchandiseAdvertisingManager::RaiseTabIcon(size_t tab, bool raised) {
    if (tab >= AdButtonIcons.size() || !AdButtonIcons[tab])
        return;
    auto* rect = AdButtonIcons[tab]->GetComponent<engine::RectTransform>();
    if (!rect)
        return;
    // Back to y 0 first, so a selection starts from rest; the tween then moves y from 0 to -15 and
    // keeps x.
    const engine::Vec2 rest{rect->anchoredPosition().x, 0};
    rect->SetAnchoredPosition(rest);
    if (raised) {
        // The callback holds its own Ref and tests it on each step, as the icon can be destroyed
        // before the tween ends.
        engine::Engine::Tweens().Value(
            rect, 0, -ICON_RAISE, ICON_RAISE_SECONDS,
            [icon = engine::Ref<engine::RectTransform>(rect)](float y) {
                if (icon)
                    icon->SetAnchoredPosition({icon->anchoredPosition().x, y});
            });
    }
}

void MerchandiseAdvertisingManager::UpdateAdCards() {
    engine::Log::Debug("Updating");
    for (const auto& card : MerchandiseAdCardList) {
        if (!card || !card->merchandise)
            continue;
        // Set first: SetData and CheckIfWeHaveCompletedCampaign work from the card's own channel.
        // The latter also stops the clock of the channel shown before.
        card->advertise = AdMode;
        card->SetData(card->merchandise->CalculateAdvertiseCost(AdMode).GetFormattedString());
        card->CheckIfWeHaveCompletedCampaign();
    }
}

void MerchandiseAdvertisingManager::DeleteAllAdCards() {
    for (auto it = MerchandiseAdCardList.rbegin(); it != MerchandiseAdCardList.rend(); ++it) {
        if (!*it)
            continue;
        engine::Log::Debug("Destroying " + (*it)->gameObject()->name());
        engine::Destroy((*it)->gameObject());
    }
    // The references are dropped here, so the size comparison in CheckIfNewMerchUnlocked starts
    // from zero.
    MerchandiseAdCardList.clear();
}

void MerchandiseAdvertisingManager::ConstructAdCards() {
    const MerchandiseManager* products = UserMerchandise();
    if (!products)
        return;
    for (Merchandise* product : products->entireMerchandiseList) {
        if (product->isLaunched)
            CreateMerchandiseElements(product);
    }
}

void MerchandiseAdvertisingManager::CreateMerchandiseElements(Merchandise* merchandise) {
    if (!MerchAdCardHandlerPrefab || !MerchAdCardHolderRef)
        return;
    MerchandiseAdCardHandler* card = MerchAdCardHandlerPrefab(*MerchAdCardHolderRef);
    if (!card)
        return;
    // Product and channel come before SetData, which computes the earnings from them.
    card->merchandise = merchandise;
    card->advertise = AdMode;
    if (card->MerchandiseSprite)
        card->MerchandiseSprite->sprite = merchandise->merchandiseImage;
    if (card->MerchandiseName)
        card->MerchandiseName->text = merchandise->merchName;
    card->SetData(merchandise->CalculateAdvertiseCost(AdMode).GetFormattedString());
    MerchandiseAdCardList.emplace_back(card);
    card->CheckIfWeHaveCompletedCampaign();
}

void MerchandiseAdvertisingManager::GetLaunchedMerchList() {
    LaunchedMerchList.clear();
    if (const MerchandiseManager* products = UserMerchandise()) {
        for (Merchandise* product : products->entireMerchandiseList) {
            if (product->isLaunched)
                LaunchedMerchList.push_back(product);
        }
    }
}

bool MerchandiseAdvertisingManager::CheckIfNewMerchUnlocked() {
    GetLaunchedMerchList();
    // Only counts are compared: 3 cards against 4 launched products means a rebuild, 4 against 4
    // keeps the cards.
    return MerchandiseAdCardList.size() != LaunchedMerchList.size();
}

bool MerchandiseAdvertisingManager::CheckIfAnyMerchUnlocked() {
    return !LaunchedMerchList.empty();
}
