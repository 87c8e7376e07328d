// The store's shared records: the three kinds of pack, one product of the catalogue and what a
// purchase came to.
#pragma once

#include <string>

enum class PackKind { Money, Followers, MoneyAndFollowers };

// A product of the purchase service's catalogue and the pack it credits (number 1 to 4).
struct StoreProduct {
    std::string id;
    PackKind kind = PackKind::Money;
    int number = 1;
    std::string price;
};

enum class PurchaseOutcome { Completed, Failed };

// What a purchase came to: the dialog that tells of it (none when the message is empty) and which
// of the club's amounts grew, for the screen that asked to show.
struct PurchaseResult {
    PurchaseOutcome outcome = PurchaseOutcome::Failed;
    std::string message;
    std::string header;
    bool moneyGained = false;
    bool fansGained = false;
};
