// The store's result as the club sees it.
#include "game/ui/StoreReceipt.h"

#include "game/roster/Overseer.h"
#include "game/roster/OverseerManager.h"
#include "game/ui/PopupController.h"
#include "game/ui/TopBarController.h"

namespace {

// Writes the user's totals to the top bar before the dialog opens, and skips whichever of the two
// has no instance.
void ShowAmounts(const PurchaseResult& result) {
    TopBarController* topBar = TopBarController::Instance();
    Overseer* user = OverseerManager::UserOverseer();
    if (!topBar || !user)
        return;
    constexpr float reduction = TopBarController::PLACE_VALUE_REDUCTION;
    // The text is the whole balance, not the gain. Testing the gain keeps the money animation from
    // playing when none was added.
    if (result.moneyGained)
        topBar->SetMoneyString(user->money.GetFormattedStringLongFormForTopBar(reduction));
    if (result.fansGained)
        topBar->SetFansString(user->fanFollowers.GetFormattedStringLongFormForTopBar(reduction));
}

}  // namespace

void StoreReceipt::Show(const PurchaseResult& result) {
    ShowAmounts(result);
    PopupController* popup = PopupController::Instance();
    // An empty message means no dialog, even if a header is set.
    if (popup && !result.message.empty())
        popup->DisplayDialogMessage(result.message, false, result.header, 0);
}
