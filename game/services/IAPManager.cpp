// Pack sizes, labels, purchases and crediting.
#include "game/services/IAPManager.h"

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/persistence/PreferenceKeyStrings.h"
#include "game/persistence/SaveSystem.h"
#include "game/persistence/SeasonPreferences.h"
#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/services/AdsManager.h"

#include <algorithm>

using BrevaneUtils::Boilerplates::Economy;
using BrevaneUtils::Boilerplates::Followers;
using BrevaneUtils::Boilerplates::Money;

namespace {

// Sizes the store's packs by season, writes their labels and credits them to the user's overseer.
// A pack number and the season give a mantissa and a power of 1000, which SetPack turns into an
// amount in moneyToGive or followersToGive. Labels and crediting share those two fields and the
// same Set methods, so each Give method sets its amount afresh before adding it. A purchase runs
// from Buy through the service's answer, FindProduct and Credit to a Give method, which adds the
// amount, requests a save and returns the result for the dialog.
constexpr int HIGHEST_MAGNITUDE = 100;
constexpr float DIALOG_REDUCTION = 5;

// mantissa x 1000^magnitude, exactly.
void SetPack(Economy& target, int mantissa, int magnitude) {
    // Whole-number arithmetic keeps large packs exact: mantissa 25 and magnitude 2 give
    // 25,000,000. Only the top of the magnitude is capped, so callers must pass zero or more.
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 1000,
                  static_cast<unsigned long>(std::min(magnitude, HIGHEST_MAGNITUDE)));
    // The target is reused from pack to pack and AddToEconomy adds to what is there, so without
    // this the amounts would pile up.
    target.SetToZero();
    target.AddToEconomy(power * mantissa);
    target.ConvertToHumanScale();
}

void RequestSave() {
    // Without a save system the credit stays in memory and no save is requested.
    if (auto* saves = BrevaneUtils::System::SaveSystem::SaveSystem::Instance())
        saves->RequestSave();
}

}  // namespace

void IAPManager::Start() {
    engine::Log::Debug("Store ready");
    if (AdsManager* ads = AdsManager::Instance())
        ads->HideBanner();
    if (restoreObj)
        restoreObj->SetActive(false);
}

// Seasons below 3 are sized as season 3 and those above 10 as season 10, so pack sizes stop
// growing there.
int IAPManager::SeasonFactor(int season) {
    return std::clamp(season, 3, 10);
}

// Turns a pack number from 1 to 4 into an index from 0 to 3. Numbers outside are pulled to the
// nearest pack, so 0 reads the first and 9 the fourth, and the tables are not read past these four
// entries.
size_t IAPManager::Slot(int n) {
    return static_cast<size_t>(std::clamp(n, 1, 4) - 1);
}

// The cast drops the fraction: a multiplier of 0.5 in season 5 gives 2.5, so magnitude 2.
int IAPManager::MoneyMagnitude(int season, int n) {
    return static_cast<int>(Money_Magnitude_Multipliers[Slot(n)] *
                            static_cast<float>(SeasonFactor(season)));
}

int IAPManager::FollowerMagnitude(int season, int n) {
    return static_cast<int>(Follower_Magnitude_Multipliers[Slot(n)] *
                            static_cast<float>(SeasonFactor(season)));
}

// Uses the season itself, not SeasonFactor, in three bands. With a multiplier of 0.5, seasons up
// to 3 give 0.8 x 3 = 2.4, so 2; season 4 gives 2 and season 10 gives 5; from season 11 on it is
// 1.0 x 10 = 10. The added 0.3 and 0.5 make the outer bands larger than the plain product would
// be.
int IAPManager::CombinedMagnitude(int season, int n) {
    const float multiplier = Money_Magnitude_Multipliers[Slot(n)];
    if (season < 4)
        return static_cast<int>((multiplier + 0.3f) * 3.0f);
    if (season <= 10)
        return static_cast<int>(multiplier * static_cast<float>(season));
    return static_cast<int>((multiplier + 0.5f) * 10.0f);
}

// The run's season when the scene gives one, else the season as the preference keys hold it.
int IAPManager::CurrentSeason() const {
    return seasonNumber ? seasonNumber() : SeasonPreferences::Read().SeasonNo;
}

void IAPManager::SetMoney(int n) {
    SetPack(moneyToGive, Money_ShortNumber_Constants[Slot(n)], MoneyMagnitude(CurrentSeason(), n));
}

void IAPManager::SetFollowers(int n) {
    SetPack(followersToGive, Follower_ShortNumber_Constants[Slot(n)],
            FollowerMagnitude(CurrentSeason(), n));
}

void IAPManager::SetMoneyAndFollowers(int n) {
    const int magnitude = CombinedMagnitude(CurrentSeason(), n);
    SetPack(moneyToGive, Money_ShortNumber_Constants[Slot(n)], magnitude);
    // Fans start from the money table and the money magnitude, not the follower tables, and are
    // then divided by 5: a pack of 25 million money brings 5 million fans.
    SetPack(followersToGive, Money_ShortNumber_Constants[Slot(n)], magnitude);
    followersToGive.DivideEconomy(static_cast<uint32_t>(5));
    followersToGive.ConvertToHumanScale();
}

// Overwrites moneyToGive as a side effect. As GiveMoney sizes its pack through the same SetMoney,
// label and credit agree as long as the season has not changed in between.
std::string IAPManager::DisplayMoney(int n) {
    SetMoney(n);
    return "GET $" + moneyToGive.GetFormattedString();
}

std::string IAPManager::DisplayFollowers(int n) {
    SetFollowers(n);
    return "GET " + followersToGive.GetFormattedString() + " FANS";
}

std::string IAPManager::DisplayMoneyAndFollowers(int n) {
    SetMoneyAndFollowers(n);
    return "GET $" + moneyToGive.GetFormattedString() + " & " +
           followersToGive.GetFormattedString() + " FANS";
}

// The texts come in groups of four: money, fans, then both. Index 6 is therefore fan pack 3, as 6
// % 4 + 1 = 3. Unset entries are skipped without shifting the others, and a list shorter than
// LABEL_COUNT is fine.
void IAPManager::UpdateData_OnTextFields() {
    for (size_t i = 0; i < DisplayTexts.size() && i < LABEL_COUNT; ++i) {
        if (!DisplayTexts[i])
            continue;
        const int n = static_cast<int>(i % 4) + 1;
        DisplayTexts[i]->text = i < 4   ? DisplayMoney(n)
                                : i < 8 ? DisplayFollowers(n)
                                        : DisplayMoneyAndFollowers(n);
    }
}

void IAPManager::ShowMoneyPanel() {
    OpenOn(true);
}

void IAPManager::ShowFollowersPanel() {
    OpenOn(false);
}

// The scene hands in the tutorial's own flag; without it the flag's preference key answers.
bool IAPManager::TutorialDone() const {
    if (tutorialCompleted)
        return tutorialCompleted();
    return engine::PlayerPrefs::GetInt(PreferenceKeyStrings::TutorialCompletedKey) == 1;
}

// The store stays shut until the tutorial is done, while the sponsor screen is up, or while the
// navigation bar is hidden. A screen or bar that is not set does not block it. storeOpening fires
// only after these checks and before the canvas is shown.
void IAPManager::OpenOn(bool moneyTab) {
    if (!TutorialDone() || (SponsorSelectScreen && SponsorSelectScreen->activeInHierarchy()) ||
        (NavigationBar && !NavigationBar->activeInHierarchy()))
        return;
    storeOpening.Invoke();
    if (IAPCanvasHolder)
        IAPCanvasHolder->SetActive(true);
    // A tab that is unset or has no image is left alone.
    auto face = [this](const engine::Ref<engine::Button>& tab, bool active) {
        if (auto* image = tab ? tab->GetComponent<engine::Image>() : nullptr)
            image->sprite = active ? ActiveButtonSprite : InactiveButtonSprite;
    };
    face(MoneyPanelButton, moneyTab);
    face(FollowersPanelButton, !moneyTab);
    if (MoneyPanel)
        MoneyPanel->SetActive(moneyTab);
    if (FollowerPanel)
        FollowerPanel->SetActive(!moneyTab);
    // Both tabs, so a store first opened on its fans tab shows its packs too.
    UpdateData_OnTextFields();
}

// Credits nothing; the caller gets the ordinary failure result, and the pack number goes only to
// the log.
PurchaseResult IAPManager::Refused(const char* kind, int n) {
    engine::Log::Error(std::string("Store: refused to credit ") + kind + " pack " +
                       std::to_string(n) + "; packs are numbered from 1");
    return PurchaseHasFailed();
}

// The number is checked before Slot could pull it up to 1, so pack 0 is refused instead of paid as
// the first pack. Numbers above 4 are credited as the fourth. With no user overseer nothing is
// added and a default result comes back.
PurchaseResult IAPManager::GiveMoney(int n) {
    Overseer* user = OverseerManager::UserOverseer();
    if (n < 1)
        return Refused("money", n);
    if (!user)
        return {};
    SetMoney(n);
    engine::Log::Debug("MoneyToGive: " + moneyToGive.GetFormattedString());
    user->money.AddToEconomy(moneyToGive);
    // Requested after the amount is added, so that the save can include it.
    RequestSave();
    return Confirmed("You gained $" + moneyToGive.GetFormattedStringLongForm(DIALOG_REDUCTION),
                     true, false);
}

PurchaseResult IAPManager::GiveFollowers(int n) {
    Overseer* user = OverseerManager::UserOverseer();
    if (n < 1)
        return Refused("fan", n);
    if (!user)
        return {};
    SetFollowers(n);
    engine::Log::Debug("FollowersToGive: " + followersToGive.GetFormattedString());
    user->fanFollowers.AddToEconomy(followersToGive);
    RequestSave();
    return Confirmed(
        "You gained " + followersToGive.GetFormattedStringLongForm(DIALOG_REDUCTION) + " followers",
        false, true);
}

// Both amounts are added before the single save request, so one save covers the whole pack.
PurchaseResult IAPManager::GiveMoneyAndFollowers(int n) {
    Overseer* user = OverseerManager::UserOverseer();
    if (n < 1)
        return Refused("combined", n);
    if (!user)
        return {};
    SetMoneyAndFollowers(n);
    user->money.AddToEconomy(moneyToGive);
    user->fanFollowers.AddToEconomy(followersToGive);
    RequestSave();
    return Confirmed("You gained $" + moneyToGive.GetFormattedStringLongForm(DIALOG_REDUCTION) +
                         "\nYou gained " +
                         followersToGive.GetFormattedStringLongForm(DIALOG_REDUCTION) +
                         " followers",
                     true, true);
}

// The two flags tell the caller which balances grew, so it need not read the message.
PurchaseResult IAPManager::Confirmed(const std::string& message, bool money, bool fans) {
    return {.outcome = PurchaseOutcome::Completed,
            .message = message,
            .header = SUCCESS_HEADER,
            .moneyGained = money,
            .fansGained = fans};
}

// The reason, when the service gives one, goes on a second line.
PurchaseResult IAPManager::PurchaseHasFailed(const std::string& reason) {
    return {.outcome = PurchaseOutcome::Failed,
            .message = reason.empty() ? FAILURE_MESSAGE
                                      : std::string(FAILURE_MESSAGE) + "\n<size=-4>" + reason,
            .header = FAILURE_HEADER};
}

// Returns a pointer into the catalogue, to be used only while the catalogue is unchanged, or null
// for an unknown id. The first of two equal ids wins.
const StoreProduct* IAPManager::FindProduct(const std::string& productId) const {
    auto it = std::find_if(catalogue.begin(), catalogue.end(),
                           [&](const StoreProduct& p) { return p.id == productId; });
    return it == catalogue.end() ? nullptr : &*it;
}

void IAPManager::Buy(const std::string& productId, PurchaseFinished onFinished) {
    // Holds its own copy of onFinished, so the service may answer after Buy has returned; an empty
    // callback is allowed.
    auto tell = [onFinished](const PurchaseResult& result) {
        if (onFinished)
            onFinished(result);
    };
    if (!purchaseService) {
        tell(PurchaseHasFailed());
        return;
    }
    // Tested again when the answer comes: if the manager is gone by then, nothing is credited and
    // onFinished is not called.
    engine::Ref<IAPManager> self(this);
    purchaseService->Purchase(
        productId,
        {.completed =
             [self, tell](const std::string& id) {
                 if (!self)
                     return;
                 // The pack credited is the one the service reports, looked up in the catalogue,
                 // not the id that was asked for.
                 if (const StoreProduct* product = self->FindProduct(id)) {
                     tell(self->Credit(*product));
                     return;
                 }
                 engine::Log::Error("Store: refused a completed purchase of '" + id +
                                    "', which is not in the catalogue");
                 tell(self->PurchaseHasFailed());
             },
         .failed =
             [self, tell](const std::string& id, const std::string& reason) {
                 engine::Log::Info("Store: the purchase of " + id + " failed: " + reason);
                 if (self)
                     tell(self->PurchaseHasFailed(reason));
             }});
}

PurchaseResult IAPManager::Credit(const StoreProduct& product) {
    switch (product.kind) {
        case PackKind::Money:
            return GiveMoney(product.number);
        case PackKind::Followers:
            return GiveFollowers(product.number);
        case PackKind::MoneyAndFollowers:
            return GiveMoneyAndFollowers(product.number);
    }
    // Reached only when the kind holds a value outside the three cases; nothing is credited then.
    return {};
}
