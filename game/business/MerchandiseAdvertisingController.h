// A launched product's advertising panel: one card per channel, bought here with confirmation,
// which also raises the product's reach and records the investment.
#pragma once

#include "engine/core/Ref.h"
#include "game/framework/Singleton.h"
#include "game/roster/AdvertiseHelper.h"

#include <functional>
#include <vector>

class Merchandise;
class MerchAdCardController;

class MerchandiseAdvertisingController
    : public BrevaneUtils::Boilerplates::Singleton<MerchandiseAdvertisingController> {
  public:
    // The scene data's card template: builds one card under the given container.
    using CardTemplate = std::function<MerchAdCardController*(engine::GameObject& parent)>;

    Merchandise* merchandise = nullptr;
    engine::Ref<engine::GameObject> merchAdCardContentField;
    CardTemplate merchAdCardPrefab;
    std::vector<engine::Ref<MerchAdCardController>> adCardsHashSet;

    void OnDisable() override;

    void ConstructAdInterface();
    void UpdateAdCards();
    bool UnlockAdvertise(Advertise c);

  private:
    void ShowRewardPerSecond(MerchAdCardController& card) const;
};
