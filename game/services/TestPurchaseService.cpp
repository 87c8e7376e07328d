/*
 * Completes each purchase on the spot, recording the product id before the completed callback runs
 * inside Purchase.
 */
#include "game/services/TestPurchaseService.h"

#include "engine/core/Log.h"

void TestPurchaseService::Purchase(const std::string& productId, Callbacks callbacks) {
    engine::Log::Debug("Test store: " + productId + " completed without payment");
    purchased.push_back(productId);
    if (callbacks.completed)
        callbacks.completed(productId);
}
