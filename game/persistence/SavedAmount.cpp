// Human-scale pairs to and from economy values.
#include "game/persistence/SavedAmount.h"

#include "engine/core/Log.h"
#include "game/economy/BigIntegerMath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

using BrevaneUtils::Boilerplates::BigIntegerMath;
using BrevaneUtils::Boilerplates::Economy;

void SavedAmount::Store(Economy& amount, float& shortNumber, int32_t& magnitude) {
    amount.ConvertToHumanScale();
    // A mantissa past the largest float would be stored as infinity and read back as 0: the
    // most the pair can hold is kept instead.
    constexpr double LARGEST = std::numeric_limits<float>::max();
    shortNumber = static_cast<float>(std::min(amount.shortNumber, LARGEST));
    magnitude = amount.magnitude;
}

void SavedAmount::Restore(Economy& amount, float shortNumber, int32_t magnitude,
                          std::string_view what) {
    const bool valid = std::isfinite(shortNumber) && shortNumber >= 0 && magnitude >= 0 &&
                       magnitude <= HIGHEST_MAGNITUDE;
    if (!valid) {
        engine::Log::Warning("Save: " + std::string(what) + " holds no amount (" +
                             std::to_string(shortNumber) + ", " + std::to_string(magnitude) +
                             "); restored as 0");
    }
    amount.shortNumber = valid ? shortNumber : 0;
    amount.magnitude = valid ? magnitude : 0;
    amount.ConvertFromHumanScale();
    // To the nearest unit, not down: truncating would let an amount lose a unit on every save.
    const double product = amount.shortNumber * std::pow(10.0, 3 * amount.magnitude);
    if (std::isfinite(product)) {
        const mpz_class nearest = BigIntegerMath::FromDouble(std::round(product));
        amount.AddToEconomy(mpz_class(nearest - amount.InternalNumber()));
    }
}
