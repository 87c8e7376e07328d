// The store's shared records: the three kinds of pack and one product of the catalogue.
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
