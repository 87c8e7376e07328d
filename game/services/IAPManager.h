// The store: four money packs, four fan packs and four combined packs whose sizes grow with the
// season, their labels, buying them through the purchase service and crediting the club. Each
// purchase returns what it came to; the screen that asked shows it.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/economy/Followers.h"
#include "game/economy/Money.h"
#include "game/framework/Singleton.h"
#include "game/services/PurchaseService.h"
#include "game/services/StoreTypes.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class IAPManager : public BrevaneUtils::Boilerplates::Singleton<IAPManager> {
  public:
    static constexpr size_t LABEL_COUNT = 12;
    static constexpr const char* SUCCESS_HEADER = "Purchase Successful";
    static constexpr const char* FAILURE_HEADER = "Purchase Failed";
    static constexpr const char* FAILURE_MESSAGE = "Your purchase failed";

    engine::Ref<engine::GameObject> restoreObj;
    engine::Ref<engine::GameObject> IAPCanvasHolder;
    engine::Ref<engine::Button> MoneyPanelButton;
    engine::Ref<engine::Button> FollowersPanelButton;
    engine::Sprite ActiveButtonSprite;
    engine::Sprite InactiveButtonSprite;
    engine::Ref<engine::GameObject> MoneyPanel;
    engine::Ref<engine::GameObject> FollowerPanel;
    engine::Ref<engine::GameObject> SponsorSelectScreen;
    // Leaving the store is the bar's job: where it is hidden the store does not open.
    engine::Ref<engine::GameObject> NavigationBar;
    // Money packs 1-4, fan packs 1-4, combined packs 1-4.
    std::vector<engine::Ref<engine::Text>> DisplayTexts;
    // Set by the scene data.
    std::unique_ptr<PurchaseService> purchaseService;
    std::vector<StoreProduct> catalogue;
    // The run's season number.
    std::function<int()> seasonNumber;
    // Whether the menu tutorial is completed; the store opens only then.
    std::function<bool()> tutorialCompleted;
    // Raised as the store opens, before it shows.
    engine::Event<> storeOpening;

    void Start() override;

    void ShowMoneyPanel();
    void ShowFollowersPanel();
    void UpdateData_OnTextFields();
    void SetMoney(int n);
    void SetFollowers(int n);
    void SetMoneyAndFollowers(int n);
    std::string DisplayMoney(int n);
    std::string DisplayFollowers(int n);
    std::string DisplayMoneyAndFollowers(int n);
    // Credit pack n after a completed purchase; a number below 1 is refused and logged.
    PurchaseResult GiveMoney(int n);
    PurchaseResult GiveFollowers(int n);
    PurchaseResult GiveMoneyAndFollowers(int n);
    PurchaseResult PurchaseHasFailed(const std::string& reason = "");

    using PurchaseFinished = std::function<void(const PurchaseResult&)>;
    // A buy button: asks the purchase service for the product, credited when it completes; the
    // asker hears what it came to, unless the store is gone by then.
    void Buy(const std::string& productId, PurchaseFinished onFinished);
    const StoreProduct* FindProduct(const std::string& productId) const;

    const BrevaneUtils::Boilerplates::Money& MoneyToGive() const { return moneyToGive; }
    const BrevaneUtils::Boilerplates::Followers& FollowersToGive() const { return followersToGive; }
    // The pack sizes' season factor and magnitudes, for a season number.
    static int SeasonFactor(int season);
    static int MoneyMagnitude(int season, int n);
    static int FollowerMagnitude(int season, int n);
    static int CombinedMagnitude(int season, int n);
    // The season the packs are sized for now.
    int CurrentSeason() const;

  private:
    static constexpr std::array<int, 4> Money_ShortNumber_Constants = {1, 10, 50, 100};
    static constexpr std::array<int, 4> Follower_ShortNumber_Constants = {5, 10, 50, 500};
    static constexpr std::array<float, 4> Money_Magnitude_Multipliers = {1.0f, 1.3f, 1.6f, 1.9f};
    static constexpr std::array<float, 4> Follower_Magnitude_Multipliers = {1.0f, 1.15f, 1.3f,
                                                                            1.45f};

    BrevaneUtils::Boilerplates::Money moneyToGive;
    BrevaneUtils::Boilerplates::Followers followersToGive;

    static size_t Slot(int n);
    void OpenOn(bool moneyTab);
    bool TutorialDone() const;
    PurchaseResult Refused(const char* kind, int n);
    PurchaseResult Credit(const StoreProduct& product);
    static PurchaseResult Confirmed(const std::string& message, bool money, bool fans);
};
