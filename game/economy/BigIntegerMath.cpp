// Big integer to double rounding and the base-10 logarithm of big integers.
#include "game/economy/BigIntegerMath.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace BrevaneUtils::Boilerplates {

namespace {

static_assert(GMP_NUMB_BITS == 64, "limbs are read as 64-bit words");

constexpr int DOUBLE_MANTISSA_BITS = 53;
constexpr double LOG10_OF_2 = 0.30102999566398119521;
// Far wider than the estimate's rounding error, yet rarely met away from a power of ten.
constexpr double BOUNDARY_MARGIN = 1e-9;

int FloorLog10OfWord(std::uint64_t value) {
    int floor = 0;
    for (std::uint64_t power = 10; floor < 19 && value >= power; power *= 10) {
        ++floor;
    }
    return floor;
}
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
        return static_cast<std::uint64_t>(
            mpz_getlimbn(value.get_mpz_t(), static_cast<mp_size_t>(i)));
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
    if (mpz_size(positive.get_mpz_t()) <= 1) {
        return FloorLog10OfWord(positive.get_ui());
    }
    long exponent = 0;
    const double fraction = mpz_get_d_2exp(&exponent, positive.get_mpz_t());
    const double estimate = std::log10(fraction) + static_cast<double>(exponent) * LOG10_OF_2;
    const double nearestInteger = std::round(estimate);
    if (std::fabs(estimate - nearestInteger) > BOUNDARY_MARGIN) {
        return static_cast<int>(std::floor(estimate));
    }
    // Too close to a power of ten for the estimate to tell which side the value is on.
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(nearestInteger));
    const int floor = static_cast<int>(nearestInteger);
    return positive < power ? floor - 1 : floor;
}

}  // namespace BrevaneUtils::Boilerplates
