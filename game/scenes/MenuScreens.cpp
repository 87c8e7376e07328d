// The menu's main screens: one panel per screen, each filled by its builder.
#include "game/scenes/MenuScreens.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "game/scenes/AdvertisingScreenBuilder.h"
#include "game/scenes/AuctionScreenBuilder.h"
#include "game/scenes/HubScreenBuilder.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/MerchandiseScreenBuilder.h"
#include "game/scenes/SeasonScreenBuilder.h"
#include "game/scenes/SponsorScreenBuilder.h"
#include "game/scenes/StoreScreenBuilder.h"
#include "game/scenes/TeamAdvertisingScreenBuilder.h"
#include "game/scenes/TeamManagementScreenBuilder.h"
#include "game/scenes/TeamSelectionScreenBuilder.h"
#include "game/ui/ShellWidgets.h"
#include "game/ui/Theme.h"

#include <array>

using engine::GameObject;
using engine::RectDef;
using engine::UiFactory;
using Names = MenuSceneNames;

namespace {

// Turns a fixed table into the menu's screen panels: a loop makes a panel for each row under one
// shared area, passes it to the row's build function and collects it in table order. The same
// order is what Index computes from a screen name, so the table, the enum and the returned vector
// have to stay in step. This small wrapper gives the auction builder's static method the function
// shape that the table stores.
void BuildAuctionScreen(GameObject& panel) {
    AuctionScreenBuilder::Build(panel);
}

// `build` is called without a null test, so a row needs a real function. `objectName` is also used
// for lookups: the merchandise screen finds its sibling "IAPScreen" by that name.
struct ScreenEntry {
    ScreenNames name;
    const char* objectName;
    void (*build)(GameObject& panel);
};

// In ScreenNames order: entry k - 1 is screen k.
constexpr std::array<ScreenEntry, 10> SCREENS = {{
    {ScreenNames::TeamSelection, "TeamSelection", &BuildTeamSelectionScreen},
    {ScreenNames::SponsorSelection, "SponsorSelection", &BuildSponsorSelectionScreen},
    {ScreenNames::AuctionScreen, "AuctionScreen", &BuildAuctionScreen},
    {ScreenNames::HUBScreen, "HUBScreen", &BuildHubScreen},
    {ScreenNames::LaunchMerchandiseScreen, "LaunchMerchandiseScreen", &BuildMerchandiseScreen},
    {ScreenNames::MerchandiseAdScreen, "MerchandiseAdScreen", &BuildAdvertisingScreen},
    {ScreenNames::TeamManagementScreen, "TeamManagementScreen", &BuildTeamManagementScreen},
    {ScreenNames::TeamAdScreen, "TeamAdScreen", &BuildTeamAdvertisingScreen},
    {ScreenNames::IAPScreen, "IAPScreen", &BuildStoreScreen},
    {ScreenNames::MatchProgression, "MatchProgression", &BuildSeasonScreen},
}};

// Made before the screen area, so the backdrop comes earlier among the canvas's children and the
// panels lie over it.
void BuildBackground(GameObject* canvas) {
    ShellWidgets::Decoration(
        canvas, "Background", RectDef::Stretch(),
        {.fill = Theme::BACKGROUND_TOP, .bottomFill = Theme::BACKGROUND_BOTTOM});
    ShellWidgets::Decoration(canvas, "Outfield", RectDef::BottomCentre({0, -300}, {900, 620}),
                             Theme::Circle(Theme::PITCH.WithAlpha(0.14f)));
}

}  // namespace

// The enum counts from 1 and the list from 0: HUBScreen is the fourth row, so its value 4 gives
// index 3. A value of 0 would wrap to the largest size_t.
size_t MenuScreens::Index(ScreenNames name) {
    return static_cast<size_t>(name) - 1;
}

std::vector<GameObject*> MenuScreens::Build(GameObject* canvas) {
    BuildBackground(canvas);
    // The last two insets keep the panels clear of the top bar above and the navigation bar below.
    GameObject* area = UiFactory::CreateUiObject(
        canvas, Names::SCREENS,
        RectDef::Stretch({0, 0, Theme::TOP_BAR_HEIGHT, Theme::NAV_BAR_HEIGHT}));
    std::vector<GameObject*> screens;
    for (const ScreenEntry& entry : SCREENS) {
        GameObject* panel = UiFactory::CreateUiObject(area, entry.objectName, RectDef::Stretch());
        // A builder may switch its panel off while filling it, as the merchandise one does. The
        // SetActive that follows settles the final state either way.
        entry.build(*panel);
        // A first run opens on the nation choice; later arrivals switch to their screen.
        panel->SetActive(entry.name == ScreenNames::TeamSelection);
        screens.push_back(panel);
    }
    return screens;
}
