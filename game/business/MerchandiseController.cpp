// Browsing the catalogue and launching a product.
#include "game/business/MerchandiseController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/business/MerchandiseAdvertisingController.h"
#include "game/persistence/SaveSystem.h"
#include "game/roster/Merchandise.h"
#include "game/roster/MerchandiseManager.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/services/AnalyticsHelper.h"
#include "game/tutorials/TutorialMaster.h"
#include "game/ui/PopupController.h"
#include "game/ui/UIAnimationManager.h"

using BrevaneUtils::Boilerplates::Money;

namespace {

// Runs the catalogue screen from three pieces of shared state: the chosen category, its product
// list and an index into that list. CategorySelection refills the list and resets the index, the
// arrow handlers step the index, and both then call ToggleMerchandiseData, which redraws picture,
// texts and buttons for the product Shown returns. A launch takes two steps: LaunchMerchandise
// only asks, and PositiveResponse does the work once the player agrees. The small helpers skip UI
// references that are unset, so a missing field just goes undrawn.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label)
        label->text = text;
}

std::string Long(Money& amount) {
    return amount.GetFormattedStringLongForm(2);
}

// Drops the decimals when the value is whole: 25.0 gives "25", while 12.5 goes through the float
// form of std::to_string and gives "12.500000".
std::string Reach(float reach) {
    const float whole = static_cast<float>(static_cast<long>(reach));
    return whole == reach ? std::to_string(static_cast<long>(reach)) : std::to_string(reach);
}

}  // namespace

void MerchandiseController::OnEnable() {
    Singleton::OnEnable();
    Enabled();
}

void MerchandiseController::Enabled() {
    CategorySelection(MerchandiseManager::BATS);
    ToggleMerchandiseData();
}

// Categories count from 1, so category 3 lights categoryButtons[2]. A number outside 1 to
// CATEGORY_COUNT still replaces the list but lights no tab.
void MerchandiseController::CategorySelection(int categoryNumber) {
    currentCategoryMerchandiseList.clear();
    category = categoryNumber;
    index = 0;
    const Overseer* user = OverseerManager::UserOverseer();
    if (user && user->merchandiseManager)
        currentCategoryMerchandiseList = user->merchandiseManager->CategoryList(category);
    // Has to run before the chosen tab is coloured, since it puts every tab back to the unselected
    // colour and to scale 1, which is also where the scale-up begins.
    RevertToUnselected();
    if (category >= 1 && category <= MerchandiseManager::CATEGORY_COUNT) {
        if (engine::Image* tab = categoryButtons[static_cast<size_t>(category - 1)].Get()) {
            tab->color = buttonSelectedColor;
            if (UIAnimationManager* animator = UIAnimationManager::Instance()) {
                animator->AnimationScalePreProcessor(tab->transform(), TAB_SCALE_SECONDS,
                                                     TextAnimationType::ScaleUp, 1, TAB_SCALE_TO,
                                                     false, false, 0);
            }
        }
    }
    ToggleMerchandiseData();
}

// The empty check comes first because ClampIndex has no valid position to give for an empty list.
// Otherwise the index is wrapped here, so callers may leave it one step out of range.
Merchandise* MerchandiseController::Shown() {
    if (currentCategoryMerchandiseList.empty())
        return nullptr;
    return currentCategoryMerchandiseList[static_cast<size_t>(ClampIndex())];
}

void MerchandiseController::ToggleMerchandiseData() {
    Merchandise* product = Shown();
    if (!product)
        return;
    // A product whose sprite equals a default one has no picture of its own, and the image field
    // then keeps what it showed before.
    if (product->merchandiseImage != engine::Sprite())
        SetMerchandiseImage(product->merchandiseImage);
    ShowTexts(*product);
    ShowButtons(*product);
}

// Writes the same figures three ways: five bare lines in the compact display, separate name,
// launch cost and unit cost fields, and a captioned verbose text that adds the advertising spend
// per channel and lifetime sales.
void MerchandiseController::ShowTexts(Merchandise& p) {
    const std::string reach = Reach(p.AdvertisingPercentage());
    // Kept in a named local because Long takes a non-const reference, which a temporary cannot
    // bind to.
    Money projected = p.CalculateProjectedSales();
    SetDataDisplay(p.merchName + "\n$" + Long(p.merchLaunchCost) + "\n$" + Long(p.merchUnitCost) +
                   "\n" + reach + "%\n$" + Long(projected));
    SetLabel(NameFieldText, p.merchName);
    SetLabel(LaunchCostText, "$" + Long(p.merchLaunchCost));
    SetLabel(GainPerUnit, "$" + Long(p.merchUnitCost));
    auto& spent = p.merchandiseLifetimeAdvertisingInvestments;
    SetLabel(
        dataDisplayFieldVerbose,
        "Name:- " + p.merchName + "\nLaunch Cost:- $" + p.merchLaunchCost.GetFormattedString() +
            "\nUnit Cost:- $" + Long(p.merchUnitCost) + "\nAdvertising Reach:- " + reach +
            "%\n\nPer Advertise Investment\nRadio Ads:- $" + Long(spent[Advertise::RadioAds]) +
            "\nPrint Media:- $" + Long(spent[Advertise::PrintMedia]) + "\nTelevision Ads:- $" +
            Long(spent[Advertise::TVAds]) + "\nMobile Ads:- $" + Long(spent[Advertise::MobileAds]) +
            "\nInfluencers:- $" + Long(spent[Advertise::Celebs]) + "\n\nTotal Lifetime Sales:- $" +
            p.merchandiseLifetimeSales.GetFormattedString() + "\n");
}

// Exactly one of the three buttons ends up shown: advertise for a launched product, otherwise
// launch or buyCC depending on the money test. With no user overseer the test counts as failed, so
// an unlaunched product shows buyCC.
void MerchandiseController::ShowButtons(const Merchandise& p) {
    const Overseer* user = OverseerManager::UserOverseer();
    const bool affordable = user && p.merchLaunchCost.IsValueGreater(user->money);
    ToggleLaunchButton(!p.isLaunched && affordable);
    ToggleBuyCCButton(!p.isLaunched && !affordable);
    ToggleAdvertiseButton(p.isLaunched);
}

void MerchandiseController::OnLeftToggleButtonPressed() {
    --index;
    ToggleMerchandiseData();
}

void MerchandiseController::OnRightToggleButtonPressed() {
    ++index;
    ToggleMerchandiseData();
}

// Wraps rather than stops at the ends, and stores the result back in index. With five products,
// stepping left from 0 gives -1, which becomes 4, and stepping right from 4 gives 5, which becomes
// 0.
int MerchandiseController::ClampIndex() {
    const int count = static_cast<int>(currentCategoryMerchandiseList.size());
    if (index < 0)
        index = count - 1;
    else if (index >= count)
        index = 0;
    return index;
}

// Moves to the first unlaunched product that passes the same money test as ShowButtons. If the
// first two are launched and the third passes, index becomes 2; if none passes, or there is no
// user, index stays where it was.
void MerchandiseController::RevertToNotLaunchedMerchInCurrentCategory() {
    const Overseer* user = OverseerManager::UserOverseer();
    for (size_t i = 0; user && i < currentCategoryMerchandiseList.size(); ++i) {
        const Merchandise* product = currentCategoryMerchandiseList[i];
        if (!product->isLaunched && product->merchLaunchCost.IsValueGreater(user->money)) {
            index = static_cast<int>(i);
            break;
        }
    }
    ToggleMerchandiseData();
}

void MerchandiseController::LaunchMerchandise() {
    PopupController* popup = PopupController::Instance();
    Merchandise* product = Shown();
    if (!popup || !product)
        return;
    // Taken from the image on screen rather than from the product, and left without a value when
    // there is no image field.
    std::optional<engine::Sprite> picture;
    if (merchandiseImageField)
        picture = merchandiseImageField->sprite;
    // Nothing is spent or launched yet. The callback holds only this object, not the product, so
    // PositiveResponse looks up the shown product again when the player answers.
    popup->Ask(
        *this,
        {.content = "Launch for $" + product->merchLaunchCost.GetFormattedStringLongForm(0) + "?",
         .header = "Launch?",
         .picture = picture,
         .yes = "Launch!",
         .no = "Cancel"},
        [this] { PositiveResponse(); });
}

void MerchandiseController::AdvertiseMerchandise() {
    MerchandiseAdvertisingController* panel = MerchandiseAdvertisingController::Instance();
    if (!panel)
        return;
    // The product is handed over before the interface is built, so the panel already has it while
    // building.
    panel->merchandise = Shown();
    panel->ConstructAdInterface();
}

void MerchandiseController::SetDataDisplay(const std::string& text) {
    SetLabel(dataDisplayField, text);
}

void MerchandiseController::SetMerchandiseImage(const engine::Sprite& sprite) {
    if (merchandiseImageField)
        merchandiseImageField->sprite = sprite;
}

void MerchandiseController::ToggleLaunchButton(bool toggle) {
    SetShown(launchButton, toggle);
}

void MerchandiseController::ToggleAdvertiseButton(bool toggle) {
    SetShown(advertiseButton, toggle);
}

void MerchandiseController::ToggleBuyCCButton(bool toggle) {
    SetShown(buyCCButton, toggle);
}

void MerchandiseController::ToggleNextButton(bool toggle) {
    SetShown(nextButton, toggle);
}

void MerchandiseController::RevertToUnselected() {
    for (const engine::Ref<engine::Image>& tab : categoryButtons) {
        if (!tab)
            continue;
        tab->transform()->SetLocalScale({1, 1, 1});
        tab->color = buttonUnSelectedColor;
    }
}

// The popup is optional here, unlike in LaunchMerchandise: without one the launch, the save
// request and the report still happen, only silently.
void MerchandiseController::PositiveResponse() {
    PopupController* popup = PopupController::Instance();
    Merchandise* product = Shown();
    Overseer* user = OverseerManager::UserOverseer();
    if (!product || !user || !user->merchandiseManager)
        return;
    // The manager is told a category and a position, not a pointer, so the list on screen must
    // keep the order in which CategoryList returned it.
    user->merchandiseManager->LaunchParticularMerchandise(category, ClampIndex());
    // Redrawn before the outcome is checked, so the buttons match isLaunched whether or not the
    // launch went through.
    ToggleMerchandiseData();
    // Only a launch that happened is congratulated.
    if (!product->isLaunched) {
        if (popup)
            popup->DisplayDialogMessage("Not enough money.", true, "Sorry!");
        return;
    }
    if (auto* saves = BrevaneUtils::System::SaveSystem::SaveSystem::Instance())
        saves->RequestSave();
    if (popup) {
        popup->DisplayDialogMessage(
            "Merchandise Launched!!!\nYou can now advertise your launched merchandise.", false,
            "CONGRATULATIONS!", 0, false, false, false);
    }
    ReportLaunch(*product);
}

// Reached only after PositiveResponse has seen isLaunched set, so a refused launch is neither
// counted nor able to move the tutorial on.
void MerchandiseController::ReportLaunch(const Merchandise& product) {
    if (AnalyticsHelper* analytics = AnalyticsHelper::Instance())
        analytics->RegisterMerchandiseLaunched_Info(product.merchName);
    // Only the launch the tutorial's merchandise step asks for moves it on; more launches would
    // carry it past its last step.
    TutorialMaster* tutorial = TutorialMaster::Instance();
    if (tutorial && tutorial->TutorialNum == TUTORIAL_STEP) {
        tutorial->OnRightResponse();
        tutorial->IncrementTutorialNum();
    }
}
