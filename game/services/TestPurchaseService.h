// A sandbox purchase service for testing the store: every purchase completes at once, and
// nothing is paid. Chosen only by the settings file or by a test.
#pragma once

#include "game/services/PurchaseService.h"

#include <string>
#include <vector>

class TestPurchaseService : public PurchaseService {
  public:
    void Purchase(const std::string& productId, Callbacks callbacks) override;
    const std::vector<std::string>& Purchased() const { return purchased; }

  private:
    std::vector<std::string> purchased;
};
