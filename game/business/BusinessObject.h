// A business button of the home hub: offers a business at its level for a level-based price,
// charges it on confirmation and remembers the launch.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/economy/Money.h"
#include "game/economy/PsuedoMoney.h"

#include <string>

class BusinessObject : public engine::Component {
  public:
    // The first-run lesson that asks for a business launch.
    static constexpr int TUTORIAL_STEP = 5;
    int BusinessLevel = 1;
    std::string BusinessName;
    // The picture of the purchase confirmation.
    engine::Sprite BusinessImage;
    engine::Ref<engine::Text> BusinessNameText;
    engine::Ref<engine::Button> ButtonRef;
    BrevaneUtils::Boilerplates::PsuedoMoney DefaultBusinessLaunchCost;
    BrevaneUtils::Boilerplates::PsuedoMoney LevelBasedBusinessLaunchCost;
    BrevaneUtils::Boilerplates::Money BusinessLaunchCost;
    // Shows the price on the card, and the mark of a launched business.
    engine::Ref<engine::Text> BusinessPriceText;
    engine::Ref<engine::GameObject> LaunchedMark;

    // Takes the button of the same object.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The button: asks for confirmation of the purchase.
    void OpenPanel();
    // Mantissa x level and one place value per level, from the authored base price.
    void LevelToCostConversion();
    void SetUpOnEnabled();
    void PositiveResponse();

    // Launched businesses are remembered in the preference store, by level.
    bool IsLaunched() const;

  private:
    void ShowLaunchedState();
    void Launch();
    void LetTutorialWait();
};
