// The menu with the run's advertising service in place: a house ad of one second, the user's
// club, and helpers to watch an ad to the end, skip it or let it pay.
#pragma once

#include "tests/game/ui/MenuFixture.h"
#include "tests/support/UserClub.h"

#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/scenes/AdsSceneSetup.h"
#include "game/services/AdsManager.h"
#include "game/services/HouseAdOverlay.h"
#include "game/services/ServiceSettings.h"

namespace shell_test {

class AdsFixture : public MenuFixture, public test_support::UserClub {
  public:
    static constexpr float AD_SECONDS = 1;

  protected:
    void BeforeMenu() override {
        AdSettings settings;
        settings.available = adsAvailable;
        settings.houseAdSeconds = AD_SECONDS;
        settings.houseAds = {{"Tip one", "The first tip."}, {"Tip two", "The second tip."}};
        ads = AdsSceneSetup::AddAdsManager(settings);
    }
    void SetUp() override {
        MenuFixture::SetUp();
        OpenUserClub(nullptr, Nationality::None);
    }

  public:
    HouseAdOverlay* Overlay() const { return engine::FindObjectOfType<HouseAdOverlay>(true); }

  protected:
    // Runs until the countdown has run out, then presses the close button.
    void WatchToTheEnd() {
        Run(AD_SECONDS + 0.1);
        ASSERT_TRUE(Overlay()->HasRunOut());
        Overlay()->closeButton->onClick.Invoke();
        Run(0.05);
    }
    static void SetMoney(BrevaneUtils::Boilerplates::Economy& amount, unsigned long value) {
        amount.SetToZero();
        amount.AddToEconomy(mpz_class(value));
    }

    bool adsAvailable = true;
    AdsManager* ads = nullptr;
};

// A screen that takes its reward through one of the manager's events while it is enabled.
class RewardListener : public engine::Component {
  public:
    engine::Event<> AdsManager::*event = &AdsManager::BoostAllConfidenceBy10EventResponse;
    int paid = 0;

    void OnEnable() override {
        (AdsManager::Instance()->*event).Add(this, [this] { ++paid; });
    }
    void OnDisable() override {
        if (AdsManager* ads = AdsManager::Instance())
            (ads->*event).Remove(this);
    }
};

}  // namespace shell_test
