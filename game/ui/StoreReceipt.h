// Shows what a store purchase came to: the top bar's new amounts, then its dialog.
#pragma once

#include "game/services/StoreTypes.h"

class StoreReceipt {
  public:
    static void Show(const PurchaseResult& result);
};
