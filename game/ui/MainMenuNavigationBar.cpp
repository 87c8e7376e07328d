// Tab presses, the selected tab's look and the advertising notification.
#include "game/ui/MainMenuNavigationBar.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/framework/GlobalDefines.h"
#include "game/persistence/PreferenceKeyStrings.h"
#include "game/ui/IconFactory.h"
#include "game/ui/UIAnimationManager.h"

namespace {

// Gives null both for an index past the end and for an empty reference, so the icon and caption
// lists may be shorter than the button list.
template <typename T>
T* At(const std::vector<engine::Ref<T>>& list, size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}

bool FlashWanted() {
    return engine::PlayerPrefs::GetInt(PreferenceKeyStrings::ShowAdvertisingButtonFlash,
                                       PreferenceKeyStrings::ShowAdvertisingButtonFlash_DEFAULT) ==
           1;
}

}  // namespace

void MainMenuNavigationBar::Start() {
    if (FlashWanted())
        ToggleNotification(true);
    LaunchMerchaniseAdvertiseCanvasDirectly();
}

// Closes every listed screen and restyles every tab, even one that already looks right. A j that
// matches no tab leaves them all deselected.
void MainMenuNavigationBar::UpdateButtonSizes(int j) {
    CloseAllScreens();
    for (size_t i = 0; i < MenuButtons.size(); ++i) {
        if (static_cast<int>(i) == j) {
            Select(i);
        } else {
            Deselect(i);
        }
    }
    // The notification is hidden while the advertising tab is chosen, but the preference is not
    // changed, so it returns on the next tab if still wanted.
    ToggleNotification(FlashWanted() && j != ADVERTISING_TAB);
}

// Unlike UpdateButtonSizes, this leaves the screens open and touches only tabs whose look is
// wrong, so repeated calls do not restart the animation of a tab already selected.
void MainMenuNavigationBar::Highlight(int j) {
    for (size_t i = 0; i < MenuButtons.size(); ++i) {
        const engine::Button* button = At(MenuButtons, i);
        const auto* image = button ? button->GetComponent<engine::Image>() : nullptr;
        // The button's sprite serves as the record of its state. That is why Select and Deselect
        // both set it, and why the two sprites have to differ.
        const bool shownSelected = image && image->sprite == selectedSprite;
        if (static_cast<int>(i) == j && !shownSelected)
            Select(i);
        else if (static_cast<int>(i) != j && shownSelected)
            Deselect(i);
    }
    ToggleNotification(FlashWanted() && j != ADVERTISING_TAB);
}

void MainMenuNavigationBar::Select(size_t i) {
    engine::Button* button = At(MenuButtons, i);
    if (!button)
        return;
    if (UIAnimationManager* animator = UIAnimationManager::Instance()) {
        animator->AnimationScalePreProcessor(button->transform(), SELECT_SECONDS,
                                             TextAnimationType::ScaleUp, 1, SELECTED_SCALE, false,
                                             false, 0);
    }
    if (auto* image = button->GetComponent<engine::Image>())
        image->sprite = selectedSprite;
    if (engine::Image* icon = At(MenuIcons, i))
        IconFactory::SetTint(*icon, ICON_SELECTED);
    MoveIcon(i, ICON_RAISED_Y, true);
    if (engine::Text* caption = At(MenuButtonNames, i))
        caption->gameObject()->SetActive(true);
}

void MainMenuNavigationBar::Deselect(size_t i) {
    engine::Button* button = At(MenuButtons, i);
    if (!button)
        return;
    // The running scale animation is stopped before the scale is reset; otherwise it could go on
    // and overwrite the reset.
    if (UIAnimationManager* animator = UIAnimationManager::Instance()) {
        animator->StopScaleAnimation(button->transform());
    }
    button->transform()->SetLocalScale(engine::Vec3::One());
    if (auto* image = button->GetComponent<engine::Image>())
        image->sprite = defaultSprite;
    if (engine::Image* icon = At(MenuIcons, i))
        IconFactory::SetTint(*icon, ICON_DEFAULT);
    MoveIcon(i, 0, false);
    if (engine::Text* caption = At(MenuButtonNames, i))
        caption->gameObject()->SetActive(false);
}

void MainMenuNavigationBar::MoveIcon(size_t i, float y, bool animate) {
    engine::Image* icon = At(MenuIcons, i);
    if (!icon)
        return;
    // Keeps one tween id per icon. Growing the list preserves the ids already there and gives new
    // places 0, and it must happen before the list is indexed.
    iconTweens.resize(MenuIcons.size(), 0);
    engine::TweenManager& tweens = engine::Engine::Tweens();
    // An earlier move may still be running when tabs change quickly, and it would pull the icon
    // towards its old height.
    tweens.Cancel(iconTweens[i]);
    engine::Transform* t = icon->transform();
    if (animate) {
        iconTweens[i] = tweens.MoveLocalY(t, y, SELECT_SECONDS).id();
        return;
    }
    // Only the height changes; x and z keep the values the layout gave them.
    engine::Vec3 p = t->localPosition();
    t->SetLocalPosition({p.x, y, p.z});
}

void MainMenuNavigationBar::CloseAllScreens() {
    for (const auto& screen : AllScreens) {
        if (screen)
            screen->SetActive(false);
    }
}

void MainMenuNavigationBar::ToggleNotification(bool Val) {
    ShowMerchAdNotification = Val;
    if (MerchAdNotification_Circle)
        MerchAdNotification_Circle->SetActive(Val);
    if (MerchAdNotification_Flash)
        MerchAdNotification_Flash->SetActive(Val);
}

// Acts on a one-time request left in the preferences: any value other than 1 means there is none.
void MainMenuNavigationBar::LaunchMerchaniseAdvertiseCanvasDirectly() {
    const char* key = PreferenceKeyStrings::GoBackToMerchandiseAdvertising;
    if (engine::PlayerPrefs::GetInt(
            key, PreferenceKeyStrings::GoBackToMerchandiseAdvertising_DEFAULT) != 1) {
        return;
    }
    // A season's end opens on the next sponsor, with the navigation hidden: the board would
    // close it and have no way back. The key stays, so the board opens once the season has.
    const GlobalDefines* flags = GlobalDefines::Instance();
    if (flags && flags->launchMenuSceneFromSponsorSelect)
        return;
    if (MerchandiseAdsButton_FromMenuNavigationBar) {
        // Goes through the button's own click event, so the board opens with whatever a real press
        // does.
        MerchandiseAdsButton_FromMenuNavigationBar->onClick.Invoke();
    }
    // Cleared after the click, so handlers still see the request while they run. It is cleared
    // even when no button is set.
    engine::PlayerPrefs::SetInt(key, 0);
}
