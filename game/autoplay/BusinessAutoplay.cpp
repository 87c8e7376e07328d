// Launching products and buying campaigns through the menu's screens.
#include "game/autoplay/BusinessAutoplay.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "game/business/BusinessObject.h"
#include "game/business/MerchandiseAdCardHandler.h"
#include "game/business/MerchandiseAdvertisingManager.h"
#include "game/business/MerchandiseController.h"
#include "game/roster/Merchandise.h"
#include "game/roster/MerchandiseManager.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/scenes/AdvertisingScreenBuilder.h"
#include "game/scenes/BusinessHubBuilder.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/MerchandiseScreenBuilder.h"
#include "game/scenes/TutorialOverlayBuilder.h"

#include <string>

namespace {

constexpr int HOME_TAB = 0;
constexpr int MERCH_TAB = 3;
constexpr int ADS_TAB = 4;
// Bounds CloseDialogs, so a popup that keeps coming back cannot hold the play for ever.
constexpr int MOST_POPUPS = 8;
constexpr const char* HUB_SCREEN = "HUBScreen";

// The path names the navigation bar as the parent, so a tab of the same name elsewhere is not
// picked.
std::string Tab(int tab) {
    return std::string(MenuSceneNames::NAVIGATION_BAR) + "/" + MenuSceneNames::TAB_PREFIX +
           std::to_string(tab);
}

// Searches depth first and returns the first match at any depth, active or not. A null root gives
// null, so the result of Find can be passed straight in.
engine::GameObject* Child(engine::GameObject* root, const std::string& name) {
    if (!root)
        return nullptr;
    for (const auto& child : root->children()) {
        if (child->name() == name)
            return child.get();
        if (engine::GameObject* found = Child(child.get(), name))
            return found;
    }
    return nullptr;
}

}  // namespace

BusinessAutoplay::BusinessAutoplay(engine::test::UiDriver& driver, Report report)
    : driver(driver), report(std::move(report)) {}

// Businesses get one pass; products and campaigns get up to two, and a first round that buys
// nothing skips the second. Three launches and two campaigns, then nothing, return the businesses
// plus 5.
int BusinessAutoplay::Play() {
    CloseDialogs();
    int purchases = LaunchBusinesses();
    // The tutorial moves the player on after the first launch and the first campaign, so a
    // second round buys what the first could not reach.
    for (int round = 0; round < 2; ++round) {
        const int launched = LaunchProducts();
        const int campaigns = BuyCampaigns();
        purchases += launched + campaigns;
        if (launched + campaigns == 0)
            break;
    }
    // Back to the hub, where the season starts.
    OpenTab(HOME_TAB, HUB_SCREEN);
    return purchases;
}

// The hub's businesses come first: the tutorial asks for one before the shop opens.
int BusinessAutoplay::LaunchBusinesses() {
    if (!OpenTab(HOME_TAB, HUB_SCREEN))
        return 0;
    const Overseer* user = OverseerManager::UserOverseer();
    // The row may be missing, in which case the loop below runs over an empty list.
    engine::GameObject* row = driver.Find(BusinessHubNames::ROW);
    int launched = 0;
    for (BusinessObject* business :
         row ? row->GetComponentsInChildren<BusinessObject>() : std::vector<BusinessObject*>{}) {
        // As used here, IsValueGreater asks whether its argument is the greater: the cost is the
        // object and the money the argument.
        const bool affordable = user && business->BusinessLaunchCost.IsValueGreater(user->money);
        // The order matters: the two state checks come first because Press and Confirm act on the
        // game, and Confirm may wait up to five seconds for its box.
        if (business->IsLaunched() || !affordable || !Press(*business->gameObject()) || !Confirm())
            continue;
        CloseDialogs();
        // A confirmed press is not proof of a launch, so the business itself is asked before it is
        // counted.
        if (!business->IsLaunched())
            continue;
        ++launched;
        report("launched the business " + business->BusinessName);
    }
    return launched;
}

int BusinessAutoplay::LaunchProducts() {
    if (!OpenTab(MERCH_TAB, MerchandiseScreenNames::PANEL))
        return 0;
    MerchandiseController* screen = MerchandiseController::Instance();
    int launched = 0;
    // Categories are numbered from 1, unlike the channels on the campaign board, which start at 0.
    for (int category = 1; screen && category <= MerchandiseManager::CATEGORY_COUNT; ++category) {
        engine::GameObject* tab =
            driver.Find(MerchandiseScreenNames::CATEGORY_TAB + std::to_string(category));
        if (!tab || !Press(*tab))
            continue;
        // The index only limits the number of attempts to the size of the category. The product
        // itself comes from Shown, read again after each move to one not yet launched.
        for (size_t i = 0; i < screen->currentCategoryMerchandiseList.size(); ++i) {
            screen->RevertToNotLaunchedMerchInCurrentCategory();
            Merchandise* shown = screen->Shown();
            engine::GameObject* launch = driver.Find(MerchandiseScreenNames::LAUNCH);
            // Price is not checked beforehand, so a product that cannot be pressed or confirmed
            // ends the category instead of being tried again.
            if (!shown || shown->isLaunched || !launch || !Press(*launch) || !Confirm())
                break;
            CloseDialogs();
            if (!shown->isLaunched)
                break;
            ++launched;
            report("launched " + shown->merchName);
        }
    }
    return launched;
}

int BusinessAutoplay::BuyCampaigns() {
    if (!OpenTab(ADS_TAB, AdvertisingScreenNames::PANEL))
        return 0;
    int bought = 0;
    for (int channel = 0; channel < AdvertiseHelper::CHANNEL_COUNT; ++channel) {
        engine::GameObject* tab =
            driver.Find(AdvertisingScreenNames::CHANNEL_TAB + std::to_string(channel));
        // The tutorial may hold the tabs; the channel already selected is still on offer.
        MerchandiseAdvertisingManager* board = MerchandiseAdvertisingManager::Instance();
        // AdMode is compared with the channel number, which relies on both using the same
        // numbering from 0.
        const bool selected = board && static_cast<int>(board->AdMode) == channel;
        if (selected || (tab && Press(*tab)))
            bought += BuyOnChannel();
    }
    return bought;
}

int BusinessAutoplay::BuyOnChannel() {
    MerchandiseAdvertisingManager* board = MerchandiseAdvertisingManager::Instance();
    const Overseer* user = OverseerManager::UserOverseer();
    int bought = 0;
    // The size and the card are read again on each pass, because the press and the dialogs run
    // frames in which the board can change.
    for (size_t i = 0; board && user && i < board->MerchandiseAdCardList.size(); ++i) {
        MerchandiseAdCardHandler* card = board->MerchandiseAdCardList[i].Get();
        if (!card || !card->merchandise || !card->functionalButton)
            continue;
        engine::GameObject* buy = card->functionalButton.Get();
        // The same reversed comparison as for businesses. It is made before every card, so money
        // spent on one campaign counts against the next.
        const bool affordable =
            card->merchandise->CalculateAdvertiseCost(card->advertise).IsValueGreater(user->money);
        // There is no confirmation box on this path: a press that lands is counted as the
        // purchase.
        if (!affordable || !buy->activeInHierarchy() || !Press(*buy))
            continue;
        CloseDialogs();
        ++bought;
        report("campaign " + AdvertiseHelper::ToString(card->advertise) + " for " +
               card->merchandise->merchName);
    }
    return bought;
}

// A screen already showing needs no tab: the tutorial may hold the navigation bar.
bool BusinessAutoplay::OpenTab(int tab, const char* screen) {
    // An open message would cover the tab and swallow the press.
    CloseDialogs();
    if (driver.IsVisible(screen))
        return true;
    engine::GameObject* button = driver.Find(Tab(tab));
    // Press has already waited for THINKING_SECONDS, and the screen must be showing by then.
    return button && Press(*button) && driver.IsVisible(screen);
}

bool BusinessAutoplay::Confirm() {
    if (!driver.RunUntil([this] { return driver.IsVisible(MenuSceneNames::CONFIRMATION_BOX); },
                         STEP_TIMEOUT_SECONDS))
        return false;
    // The button is looked up inside the box, because other dialogs may have one with the same
    // name.
    engine::GameObject* yes =
        Child(driver.Find(MenuSceneNames::CONFIRMATION_BOX), "PositiveButton");
    return yes && Press(*yes);
}

// Messages and tutorial lines that stand between the player and the next press.
void BusinessAutoplay::CloseDialogs() {
    for (int i = 0; i < MOST_POPUPS; ++i) {
        // The wait comes first so that a message raised by the last press has time to appear. Even
        // with nothing open, a call therefore costs 0.4 game seconds.
        driver.RunSeconds(THINKING_SECONDS);
        // A message sits above the tutorial's card, so it goes first.
        if (!driver.IsVisible(MenuSceneNames::DIALOG_BOX)) {
            // The tutorial card is pressed only while its tap hint shows. Without the hint it is
            // waiting for something else, and the method returns.
            engine::GameObject* card = driver.IsVisible(TutorialOverlayNames::TAP_HINT)
                                           ? driver.Find(TutorialOverlayNames::CARD)
                                           : nullptr;
            if (!card || !Press(*card))
                return;
            continue;
        }
        engine::GameObject* dialog = driver.Find(MenuSceneNames::DIALOG_BOX);
        std::vector<engine::GameObject*> closes;
        for (const char* name : {"CloseButton", "NoAdCloseButton", "NoThanksButton"}) {
            if (engine::GameObject* close = Child(dialog, name))
                closes.push_back(close);
        }
        bool pressed = false;
        // The dialog can hold several close buttons with some inactive; the first active one that
        // takes the press wins.
        for (engine::GameObject* close : closes) {
            if (!pressed && close->activeInHierarchy())
                pressed = Press(*close);
        }
        if (!pressed)
            return;
    }
}

bool BusinessAutoplay::Press(engine::GameObject& target) {
    // Past this check a press at the target's centre will reach it, so the click below goes to
    // that point without searching again.
    if (!ScrollIntoView(target))
        return false;
    auto* rect = target.GetComponent<engine::RectTransform>();
    const bool clicked = driver.ClickAt(rect->WorldCenter());
    // The wait follows a missed click as well, and gives the game time to react before the caller
    // looks at the result.
    driver.RunSeconds(THINKING_SECONDS);
    return clicked;
}

// Cards further down a list are scrolled to, as a player's thumb would.
bool BusinessAutoplay::ScrollIntoView(engine::GameObject& target) {
    // Outside a scrolling list nothing can be moved, so the answer is simply whether the target
    // can be reached now.
    auto* scroll = target.GetComponentInParent<engine::ScrollRect>();
    if (!scroll || driver.IsReachable(target))
        return driver.IsReachable(target);
    const engine::Vec2 at = scroll->GetComponent<engine::RectTransform>()->WorldCenter();
    // Negative steps go down the list first, then positive ones go back up from where the first
    // sweep ended. Reaching the target stops the first sweep and leaves nothing for the second to
    // do.
    for (float direction : {-1.0f, 1.0f}) {
        for (int i = 0; i < MAX_SCROLL_STEPS && !driver.IsReachable(target); ++i)
            driver.Scroll(at, {0, direction});
    }
    // Leftover speed would carry the target away from the point about to be clicked, so the list
    // is stopped and one frame run before the final test.
    scroll->StopMovement();
    driver.Step();
    return driver.IsReachable(target);
}
