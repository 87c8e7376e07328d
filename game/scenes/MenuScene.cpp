// The "Menu" scene data: the managers, then each part of the shell from its builder, in the
// order that their references need.
#include "game/scenes/MenuScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "game/business/SponsorSelectionController.h"
#include "game/business/UIOverseerEngine.h"
#include "game/scenes/CurtainBuilder.h"
#include "game/scenes/MenuEscape.h"
#include "game/scenes/MenuNavigationBuilder.h"
#include "game/scenes/MenuPopupBuilder.h"
#include "game/scenes/MenuScreens.h"
#include "game/scenes/MenuSettingsBuilder.h"
#include "game/scenes/MenuTopBarBuilder.h"
#include "game/scenes/StoreScreenBuilder.h"
#include "game/scenes/TutorialOverlayBuilder.h"
#include "game/screens/team/PlayerAuctionController.h"
#include "game/screens/team/TeamManagementController.h"
#include "game/season/MatchProgression.h"
#include "game/services/IAPManager.h"
#include "game/services/ServiceSettings.h"
#include "game/tutorials/TutorialManager.h"
#include "game/ui/MainMenuController.h"
#include "game/ui/SoundLibrary.h"
#include "game/ui/SoundManager.h"
#include "game/ui/Theme.h"
#include "game/ui/UIAnimationManager.h"

#include <vector>

using engine::GameObject;
using engine::Ref;
using Names = MenuSceneNames;

namespace {

// Runs before any screen exists, so the UIOverseerEngine comes back without its screen references;
// BuildMenuScene fills them in at its end.
UIOverseerEngine* BuildManagers() {
    GameObject* managers = GameObject::Create("MenuManagers");
    managers->AddComponent<UIAnimationManager>();
    auto* club = managers->AddComponent<UIOverseerEngine>();
    auto* sound = managers->AddComponent<SoundManager>();
    // A device without a library keeps its SoundManager, only with nothing wired to it.
    if (const SoundLibrary* library = SoundLibrary::ForCurrentDevice())
        library->Wire(*sound);
    return club;
}

// Null when the store screen has no IAPManager, which callers test for. The screen itself must
// exist.
IAPManager* Store(const std::vector<GameObject*>& screens) {
    return screens[MenuScreens::Index(ScreenNames::IAPScreen)]->GetComponent<IAPManager>();
}

// Fills the caller's `screens`, in ScreenNames order, which every later builder indexes. Must run
// before any of them.
Ref<MainMenuController> BuildMenuCanvas(std::vector<GameObject*>& screens) {
    GameObject* canvas =
        engine::UiFactory::CreateCanvas(Names::MENU_CANVAS, Theme::LAYER_SCREENS)->gameObject();
    screens = MenuScreens::Build(canvas);
    auto* menu = canvas->AddComponent<MainMenuController>();
    GameObject* hub = screens[MenuScreens::Index(ScreenNames::HUBScreen)];
    // Unchecked: the hub has to be there already and contain a play button under this name.
    menu->playButton = hub->Find(Names::PLAY_BUTTON)->GetComponent<engine::Button>();
    // Without settings the address keeps the controller's own default.
    if (const ServiceSettings* settings = ServiceSettings::Find()) {
        menu->portalAddress = settings->portalAddress;
    }
    // The store is given the sponsor screen here, as both come from the same list and exist by
    // now.
    if (auto* store = Store(screens))
        store->SponsorSelectScreen = screens[MenuScreens::Index(ScreenNames::SponsorSelection)];
    return menu;
}

// A signed sponsor opens the auction.
void HandSponsorsToAuction(const std::vector<GameObject*>& screens) {
    auto* sponsors = screens[MenuScreens::Index(ScreenNames::SponsorSelection)]
                         ->GetComponent<SponsorSelectionController>();
    auto* auction = screens[MenuScreens::Index(ScreenNames::AuctionScreen)]
                        ->GetComponent<PlayerAuctionController>();
    // If either controller is missing, the link is left out and the rest of the menu is still
    // built.
    if (!sponsors || !auction)
        return;
    // The auction is both the listener's key and a captured Ref, which is tested in case the
    // auction is gone when the event comes.
    sponsors->auctionOpens.Add(auction, [auction = Ref<PlayerAuctionController>(auction)] {
        if (auction)
            auction->TogglePlayerAuctionCanvas(true);
    });
}

// A season that refuses a match for a short XI, and the team screen, offer the auction.
void HandShortXIToAuction(const std::vector<GameObject*>& screens) {
    auto* season = screens[MenuScreens::Index(ScreenNames::MatchProgression)]
                       ->GetComponent<MatchProgression>();
    auto* team = screens[MenuScreens::Index(ScreenNames::TeamManagementScreen)]
                     ->GetComponent<TeamManagementController>();
    auto* auction = screens[MenuScreens::Index(ScreenNames::AuctionScreen)]
                        ->GetComponent<PlayerAuctionController>();
    // All three are needed: if one is missing, neither the team screen nor the season is linked.
    if (!season || !team || !auction)
        return;
    // The team screen gets the auction itself and can call it directly, while the season only
    // raises an event, answered here with OpenToFill instead of the plain opening used after a
    // sponsor signs.
    team->auction = auction;
    season->auctionWanted.Add(auction, [auction = Ref<PlayerAuctionController>(auction)] {
        if (auction)
            auction->OpenToFill();
    });
}

}  // namespace

// The order follows what each step needs: the screens come before the links and the navigation
// bar, the settings need the menu controller, and the top bar needs the settings' box and panel.
// Pointers are passed along as they appear, so a step moved up would receive null or an empty
// list.
void BuildMenuScene(engine::Scene&) {
    UIOverseerEngine* club = BuildManagers();
    std::vector<GameObject*> screens;
    Ref<MainMenuController> menu = BuildMenuCanvas(screens);
    HandSponsorsToAuction(screens);
    HandShortXIToAuction(screens);
    GameObject* navigationBar = MenuNavigationBuilder::Build(screens);
    MenuSettingsParts settings = MenuSettingsBuilder::Build(menu);
    MenuTopBarBuilder::Build(screens[MenuScreens::Index(ScreenNames::IAPScreen)], settings.box,
                             settings.panel);
    PopupController* popup = MenuPopupBuilder::BuildPopups();
    // Has to follow both the screens and the popups, since it joins the dialog's Store button to
    // the store.
    if (IAPManager* store = Store(screens)) {
        StoreScreenBuilder::BindStoreButton(*popup, *store);
        store->NavigationBar = navigationBar;
    }
    MenuPopupBuilder::BuildParticles();
    CurtainBuilder::Build(true);
    // Last, so the tutorial starts after the screens it points at.
    TutorialOverlayRefs tutorial =
        BuildTutorialOverlay({.screens = screens, .navigationBar = navigationBar});
    // Completes the object made by BuildManagers, now that the screens, the bar and the tutorial
    // manager all exist.
    club->mainMenu = screens[MenuScreens::Index(ScreenNames::HUBScreen)];
    club->teamSelectionScreen = screens[MenuScreens::Index(ScreenNames::TeamSelection)];
    club->sponsorSelectionScreen = screens[MenuScreens::Index(ScreenNames::SponsorSelection)];
    club->navigationBarContainer = navigationBar;
    club->tutorialController = tutorial.tutorialManager;
    // Hidden until a nation is chosen or a saved club arrives.
    navigationBar->SetActive(false);
    // Sits on the bar's parent, the navigation canvas, which stays active while the bar itself is
    // hidden. On the bar it would not be listening during the first-run screens. Its two
    // references may be set after it is added, because they are read only when Escape is pressed.
    auto* escape = navigationBar->parent()->AddComponent<MenuEscape>();
    escape->hub = club->mainMenu;
    escape->navigationBar = navigationBar;
    // Set on the shared UiSystem, not on an object of this scene, so it is not undone by
    // destroying the menu's objects.
    engine::UiSystem::Instance().Focus().SetArrowsMoveFocus(true);
}
