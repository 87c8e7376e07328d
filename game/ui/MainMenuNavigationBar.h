// The row of tabs at the bottom of the menu. A tab press closes every main screen and highlights
// the pressed tab (the layout binds each tab to opening its screen); a dot flashes on the
// advertising tab while campaigns are waiting.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/framework/Singleton.h"

#include <vector>

class MainMenuNavigationBar : public BrevaneUtils::Boilerplates::Singleton<MainMenuNavigationBar> {
  public:
    static constexpr int ADVERTISING_TAB = 4;
    static constexpr float SELECTED_SCALE = 1.25f;
    static constexpr float SELECT_SECONDS = 0.1f;
    // The selected tab's icon rises; the UI's y grows downward.
    static constexpr float ICON_RAISED_Y = -15;
    static constexpr engine::Color ICON_SELECTED{0, 0, 0, 1};
    static constexpr engine::Color ICON_DEFAULT{1, 1, 1, 1};

    std::vector<engine::Ref<engine::Button>> MenuButtons;
    std::vector<engine::Ref<engine::Image>> MenuIcons;
    std::vector<engine::Ref<engine::Text>> MenuButtonNames;
    std::vector<engine::Ref<engine::GameObject>> AllScreens;
    engine::Sprite selectedSprite;
    engine::Sprite defaultSprite;
    engine::Ref<engine::Button> MerchandiseAdsButton_FromMenuNavigationBar;
    bool ShowMerchAdNotification = false;
    engine::Ref<engine::GameObject> MerchAdNotification_Circle;
    engine::Ref<engine::GameObject> MerchAdNotification_Flash;

    // Turns the notification on if asked for, then opens the campaign board if asked for.
    void Start() override;

    void UpdateButtonSizes(int j);
    // Shows tab j selected, closing nothing, for a screen opened some other way than by its tab
    // (a button, the tutorial); a tab already shown selected keeps its look, and a j of no tab
    // shows none selected.
    void Highlight(int j);
    void CloseAllScreens();
    void ToggleNotification(bool Val);
    void LaunchMerchaniseAdvertiseCanvasDirectly();

  private:
    void Select(size_t i);
    void Deselect(size_t i);
    void MoveIcon(size_t i, float y, bool animate);

    // The running rise of each tab's icon, so a quick second press can stop it.
    std::vector<int> iconTweens;
};
