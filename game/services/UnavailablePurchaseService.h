// The desktop's default purchase service: there is no store here, so every purchase fails.
#pragma once

#include "game/services/PurchaseService.h"

class UnavailablePurchaseService : public PurchaseService {
  public:
    static constexpr const char* REASON = "Purchases are not available on this platform.";

    void Purchase(const std::string& productId, Callbacks callbacks) override;
};
