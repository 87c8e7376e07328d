// The platform's in-app purchase service, as the store relies on it: buy one product of the
// catalogue and hear back once, completed or failed.
#pragma once

#include <functional>
#include <string>

class PurchaseService {
  public:
    struct Callbacks {
        std::function<void(const std::string& productId)> completed;
        std::function<void(const std::string& productId, const std::string& reason)> failed;
    };

    virtual ~PurchaseService() = default;
    virtual void Purchase(const std::string& productId, Callbacks callbacks) = 0;
};
