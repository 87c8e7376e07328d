// The campaign board: five channel tabs, and for the selected channel one card per launched
// product, bought at once without confirmation.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Singleton.h"
#include "game/roster/AdvertiseHelper.h"

#include <functional>
#include <vector>

// Holds the selected channel, the tab widgets and the cards that follow it. Tabs are matched to
// channels by position, so the button, name and icon lists must share the order of the Advertise
// values. Changes of channel go through SetAdMode, which keeps tabs and cards in step.
class Merchandise;
class MerchandiseAdCardHandler;

class MerchandiseAdvertisingManager
    : public BrevaneUtils::Boilerplates::Singleton<MerchandiseAdvertisingManager> {
  public:
    static constexpr float TAB_SCALE_SECONDS = 0.1f;
    static constexpr float TAB_SCALE_TO = 1.25f;
    // Applied as a negative y, so the selected icon ends at -15.
    static constexpr float ICON_RAISE = 15;
    static constexpr float ICON_RAISE_SECONDS = 0.1f;

    // The scene data's card template: builds one card under the given container.
    using CardTemplate = std::function<MerchandiseAdCardHandler*(engine::GameObject& parent)>;

    Advertise AdMode = Advertise::RadioAds;
    CardTemplate MerchAdCardHandlerPrefab;
    engine::Ref<engine::GameObject> MerchAdCardHolderRef;
    engine::Ref<engine::Button> RadioAdsButton;
    engine::Ref<engine::Button> PrintAdsButton;
    engine::Ref<engine::Button> TVAdsButton;
    engine::Ref<engine::Button> MobileAdsButton;
    engine::Ref<engine::Button> InfluencersAdsButton;
    engine::Color InactiveButtonColor;
    engine::Color ActiveButtonColor;
    std::vector<engine::Ref<engine::Button>> ButtonList;
    std::vector<engine::Ref<MerchandiseAdCardHandler>> MerchandiseAdCardList;
    std::vector<Merchandise*> LaunchedMerchList;
    // Every tab is named, so a new player can read each channel; the selected caption takes the
    // active colour.
    std::vector<engine::Ref<engine::Text>> AdButtonNames;
    engine::Color InactiveCaptionColor{1, 1, 1, 1};
    engine::Color ActiveCaptionColor{0, 0, 0, 1};
    std::vector<engine::Ref<engine::Image>> AdButtonIcons;
    engine::Ref<engine::GameObject> MerchandiseAdCampaignManager;
    engine::Ref<engine::GameObject> MerchandiseLaunchMenu;

    void OnEnable() override;

    void SetAdMode(int i);
    void UpdateAdButtonSizes();
    void UpdateAdButtonsColors();
    void UpdateAdCards();
    void DeleteAllAdCards();
    void ConstructAdCards();
    void CreateMerchandiseElements(Merchandise* merchandise);
    void GetLaunchedMerchList();
    bool CheckIfNewMerchUnlocked();
    // Does not refresh the list, so CheckIfNewMerchUnlocked or GetLaunchedMerchList has to run
    // before it.
    bool CheckIfAnyMerchUnlocked();

  private:
    void RaiseTabIcon(size_t tab, bool raised);
};
