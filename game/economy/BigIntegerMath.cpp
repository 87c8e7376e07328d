// Big integer to double rounding and the base-10 logarithm of big integers.
#include "game/economy/BigIntegerMath.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace BrevaneUtils::Boilerplates {

namespace {

static_assert(GMP_NUMB_BITS == 64, "limbs are read as 64-bit words");

constexpr int DOUBLE_MANTISSA_BITS = 53;
constexpr int DROPPED_BITS = 64 - DOUBLE_MANTISSA_BITS;

// Whether any of the lowest `count` limbs is not zero.
bool AnyLowLimbSet(const mpz_class& value, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (mpz_getlimbn(value.get_mpz_t(), static_cast<mp_size_t>(i)) != 0) {
            return true;
        }
    }
    return false;
}

// The magnitude rounded to 53 bits, read from the top two limbs plus a sticky bit for the rest.
double MagnitudeToDouble(const mpz_class& value) {
    const std::size_t limbs = mpz_size(value.get_mpz_t());
    const auto limb = [&](std::size_t i) {
        return static_cast<std::uint64_t>(mpz_getlimbn(value.get_mpz_t(), static_cast<mp_size_t>(i)));
    };
    if (limbs <= 1) {
        return static_cast<double>(limb(0));
    }
    const std::uint64_t high = limb(limbs - 1);
    const std::uint64_t low = limb(limbs - 2);
    const int shift = std::countl_zero(high);
    const std::uint64_t top = shift == 0 ? high : (high << shift) | (low >> (64 - shift));
    const bool sticky = (shift != 0 && (low << shift) != 0) || AnyLowLimbSet(value, limbs - 2);
    std::uint64_t mantissa = top >> DROPPED_BITS;
    const std::uint64_t rest = top & ((std::uint64_t{1} << DROPPED_BITS) - 1);
    const std::uint64_t half = std::uint64_t{1} << (DROPPED_BITS - 1);
    if (rest > half || (rest == half && (sticky || (mantissa & 1) != 0))) {
        ++mantissa;
    }
    const auto exponent = static_cast<long>(limbs * 64) - shift - DOUBLE_MANTISSA_BITS;
    return std::ldexp(static_cast<double>(mantissa), static_cast<int>(exponent));
}

}  // namespace

double BigIntegerMath::ToDouble(const mpz_class& value) {
    const double magnitude = MagnitudeToDouble(value);
    return sgn(value) < 0 ? -magnitude : magnitude;
}

mpz_class BigIntegerMath::FromDouble(double value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    mpz_class result;
    mpz_set_d(result.get_mpz_t(), value);
    return result;
}

int BigIntegerMath::FloorLog10(const mpz_class& positive) {
    const double nearest = ToDouble(positive);
    if (std::isfinite(nearest)) {
        return static_cast<int>(std::floor(std::log10(nearest)));
    }
    // The decimal digit count is exact or one too many.
    const auto digits = static_cast<unsigned long>(mpz_sizeinbase(positive.get_mpz_t(), 10));
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, digits - 1);
    return static_cast<int>(positive < power ? digits - 2 : digits - 1);
}

}  // namespace BrevaneUtils::Boilerplates
