// The merchandise catalogue: six category tabs, one product at a time between two arrows, its
// figures, and the launch and advertise buttons.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Singleton.h"

#include <array>
#include <vector>

// Declares the state and entry points of a product browser. A category number picks a list of
// products and an index picks one product in it, which Shown() hands back as a pointer that may be
// null. The Ref fields tie the class to the screen's objects, while the private methods take the
// product itself by reference.
class Merchandise;

class MerchandiseController : public BrevaneUtils::Boilerplates::Singleton<MerchandiseController> {
  public:
    static constexpr float TAB_SCALE_SECONDS = 0.1f;
    static constexpr float TAB_SCALE_TO = 1.25f;
    // The tutorial's step that asks for a product launch.
    static constexpr int TUTORIAL_STEP = 6;

    engine::Ref<engine::Image> merchandiseImageField;
    engine::Ref<engine::Text> dataDisplayField;
    engine::Ref<engine::Text> dataDisplayFieldVerbose;
    engine::Ref<engine::Text> NameFieldText;
    engine::Ref<engine::Text> LaunchCostText;
    engine::Ref<engine::Text> GainPerUnit;
    engine::Ref<engine::GameObject> launchButton;
    engine::Ref<engine::GameObject> advertiseButton;
    engine::Ref<engine::GameObject> buyCCButton;
    engine::Ref<engine::GameObject> nextButton;
    int category = 1;
    int index = 0;
    std::vector<Merchandise*> currentCategoryMerchandiseList;
    std::array<engine::Ref<engine::Image>, 6> categoryButtons;
    // The tabs' painted category icons, in category order.
    std::vector<engine::Ref<engine::Image>> categoryButtonIcons;
    engine::Color buttonUnSelectedColor;
    engine::Color buttonSelectedColor;

    void OnEnable() override;

    void Enabled();
    void CategorySelection(int categoryNumber);
    void ToggleMerchandiseData();
    void OnLeftToggleButtonPressed();
    void OnRightToggleButtonPressed();
    int ClampIndex();
    void RevertToNotLaunchedMerchInCurrentCategory();
    void LaunchMerchandise();
    void AdvertiseMerchandise();
    void SetDataDisplay(const std::string& text);
    void SetMerchandiseImage(const engine::Sprite& sprite);
    void ToggleLaunchButton(bool toggle);
    void ToggleAdvertiseButton(bool toggle);
    void ToggleBuyCCButton(bool toggle);
    void ToggleNextButton(bool toggle);
    void RevertToUnselected();
    void PositiveResponse();

    // The product shown, or none when the category is empty.
    Merchandise* Shown();

  private:
    // Needs an existing product, so a null from Shown() has to be ruled out before the call.
    void ShowTexts(Merchandise& product);
    void ShowButtons(const Merchandise& product);
    void ReportLaunch(const Merchandise& product);
};
