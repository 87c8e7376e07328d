/*
 * Answers a purchase with the fixed reason before the call returns.
 */
#include "game/services/UnavailablePurchaseService.h"

void UnavailablePurchaseService::Purchase(const std::string& productId, Callbacks callbacks) {
    if (callbacks.failed)
        callbacks.failed(productId, REASON);
}
