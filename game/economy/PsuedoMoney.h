// An authored price in human scale only (mantissa and magnitude), the seed of a business price.
#pragma once

namespace BrevaneUtils::Boilerplates {

struct PsuedoMoney {
    double shortNumber = 23.8;
    int magnitude = 1;
};

}  // namespace BrevaneUtils::Boilerplates
