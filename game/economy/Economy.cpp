// Arithmetic, human-scale conversions and texts of economy values.
#include "game/economy/Economy.h"

#include "engine/core/Log.h"
#include "game/economy/BigIntegerMath.h"
#include "game/economy/DecimalFormat.h"
#include "game/economy/PlaceValue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace BrevaneUtils::Boilerplates {

namespace {

// Room for the usual texts, so each is built with one allocation.
constexpr std::size_t TEXT_CAPACITY = 48;
// A mantissa below this is shown from its double: a thousand with two decimals is well within
// a double's precision.
constexpr double LARGEST_PLAIN_MANTISSA = 1000;
// Fraction bits kept when a mantissa is divided out exactly.
constexpr int MANTISSA_FRACTION_BITS = 64;

mpz_class PowerOfThousand(int magnitude) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, 3 * static_cast<unsigned long>(magnitude));
    return power;
}

// 1000^magnitude for every magnitude a double holds, worked out once.
double PowerOfThousandAsDouble(int magnitude) {
    static const std::array<double, 103> powers = [] {
        std::array<double, 103> table{};
        for (size_t i = 0; i < table.size(); ++i)
            table[i] = std::pow(10.0, 3 * static_cast<double>(i));
        return table;
    }();
    const auto index = static_cast<size_t>(magnitude);
    return index < powers.size() ? powers[index] : std::pow(10.0, 3 * magnitude);
}

// shortNumber x 1000^magnitude, truncated, for a product beyond the double range.
mpz_class ExactProduct(double shortNumber, int magnitude) {
    const mpq_class product = mpq_class(shortNumber) * PowerOfThousand(magnitude);
    return mpz_class(product);
}

// The value over 1000^magnitude as a double, for a value beyond the double range.
double ExactMantissa(const mpz_class& value, int magnitude) {
    const mpz_class scaled = (value << MANTISSA_FRACTION_BITS) / PowerOfThousand(magnitude);
    return std::ldexp(BigIntegerMath::ToDouble(scaled), -MANTISSA_FRACTION_BITS);
}

void AppendShortest(std::string& out, float value) {
    std::array<char, 32> buffer{};
    // A whole number (the usual size step) reads the same from its integer, far more cheaply.
    constexpr float LARGEST_WHOLE = 1 << 20;
    const bool whole = std::fabs(value) < LARGEST_WHOLE && value == std::trunc(value) &&
                       !(value == 0 && std::signbit(value));
    char* end =
        whole ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<int>(value))
                    .ptr
              : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    out.append(buffer.data(), end);
}

// value / 1000^magnitude of a non-negative value in the "0.##" pattern, from the integers
// themselves: past a double's precision a double would invent the digits.
void AppendExactMantissa(std::string& out, const mpz_class& value, int magnitude, char separator) {
    const mpz_class power = PowerOfThousand(magnitude);
    // Hundredths, rounded half away from zero.
    const mpz_class hundredths = (value * 200 + power) / (power * 2);
    out += mpz_class(hundredths / 100).get_str();
    const unsigned long fraction = mpz_class(hundredths % 100).get_ui();
    if (fraction == 0)
        return;
    out += separator;
    out += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0)
        out += static_cast<char>('0' + fraction % 10);
}

void ThrowOnZero(bool isZero) {
    if (isZero) {
        throw std::domain_error("DivideEconomy: division by zero");
    }
}

}  // namespace

Economy::~Economy() = default;

void Economy::AddToEconomy(const Economy& amount) {
    AddToEconomy(amount.internalNumber);
}
void Economy::AddToEconomy(const mpz_class& amount) {
    internalNumber += amount;
}
void Economy::AddToEconomy(std::uint32_t amount) {
    internalNumber += amount;
}
void Economy::AddToEconomy(std::uint64_t amount) {
    internalNumber += amount;
}

void Economy::SubtractFromEconomy(const Economy& amount) {
    SubtractFromEconomy(amount.internalNumber);
}

void Economy::SubtractFromEconomy(const mpz_class& amount) {
    // |amount| > internalNumber, without building |amount|.
    if (sgn(internalNumber) < 0 || mpz_cmpabs(amount.get_mpz_t(), internalNumber.get_mpz_t()) > 0) {
        internalNumber = 0;
    } else if (sgn(amount) < 0) {
        internalNumber += amount;
    } else {
        internalNumber -= amount;
    }
}

void Economy::SubtractFromEconomy(std::uint32_t amount) {
    internalNumber -= amount;
}
void Economy::SubtractFromEconomy(std::uint64_t amount) {
    internalNumber -= amount;
}

void Economy::MultiplyEconomy(const Economy& factor) {
    MultiplyEconomy(factor.internalNumber);
}
void Economy::MultiplyEconomy(const mpz_class& factor) {
    internalNumber *= factor;
}
void Economy::MultiplyEconomy(std::uint32_t factor) {
    internalNumber *= factor;
}
void Economy::MultiplyEconomy(std::uint64_t factor) {
    internalNumber *= factor;
}

void Economy::DivideEconomy(const Economy& divisor) {
    DivideEconomy(divisor.internalNumber);
}
void Economy::DivideEconomy(std::uint32_t divisor) {
    DivideEconomy(static_cast<std::uint64_t>(divisor));
}

void Economy::DivideEconomy(const mpz_class& divisor) {
    ThrowOnZero(divisor == 0);
    internalNumber /= divisor;
}

void Economy::DivideEconomy(std::uint64_t divisor) {
    ThrowOnZero(divisor == 0);
    internalNumber /= divisor;
}

bool Economy::IsValueGreater(const Economy& other) const {
    return IsValueGreater(other.internalNumber);
}
bool Economy::IsValueGreater(const mpz_class& other) const {
    return other > internalNumber;
}
bool Economy::IsValueGreater(std::uint32_t other) const {
    return other > internalNumber;
}
bool Economy::IsValueGreater(std::uint64_t other) const {
    return other > internalNumber;
}

bool Economy::IsValueGreaterThanEqualTo(const mpz_class& other) const {
    return other >= internalNumber;
}

void Economy::SetToZero() {
    shortNumber = 0;
    magnitude = 0;
    ConvertFromHumanScale();
}

void Economy::ConvertFromHumanScale() {
    magnitude = std::min(magnitude, highestLimit);
    if (!std::isfinite(shortNumber)) {
        engine::Log::Warning("Economy: a mantissa that is not a finite number counts as 0");
        internalNumber = 0;
        return;
    }
    const double product = shortNumber * PowerOfThousandAsDouble(magnitude);
    // Only a mantissa of 1000 or more at the top magnitude leaves the double range.
    internalNumber = std::isfinite(product) ? BigIntegerMath::FromDouble(product)
                                            : ExactProduct(shortNumber, magnitude);
}

void Economy::ConvertToHumanScale() {
    const int sign = sgn(internalNumber);
    if (sign <= 0) {
        // Negative values come only from the unfloored subtractions; they are shown as they are.
        magnitude = 0;
        shortNumber = BigIntegerMath::ToDouble(internalNumber);
        return;
    }
    magnitude = std::min(highestLimit, BigIntegerMath::FloorLog10(internalNumber) / 3);
    const double nearest = BigIntegerMath::ToDouble(internalNumber);
    shortNumber = std::isfinite(nearest) ? nearest / PowerOfThousandAsDouble(magnitude)
                                         : ExactMantissa(internalNumber, magnitude);
}

void Economy::AppendNumber(std::string& out) {
    ConvertToHumanScale();
    // A negative value keeps magnitude 0, so every one of its digits is shown.
    if (sgn(internalNumber) < 0) {
        out += internalNumber.get_str();
        return;
    }
    const char separator = DecimalFormat::CultureDecimalSeparator();
    // Only at the top magnitude can the mantissa outgrow what a double holds exactly.
    if (magnitude == highestLimit && !(shortNumber < LARGEST_PLAIN_MANTISSA)) {
        AppendExactMantissa(out, internalNumber, magnitude, separator);
        return;
    }
    DecimalFormat::AppendUpToTwoDecimals(out, shortNumber, separator);
}

std::string Economy::GetFormattedString() {
    std::string text;
    text.reserve(TEXT_CAPACITY);
    AppendNumber(text);
    text += PlaceValueName(static_cast<PlaceValue>(magnitude));
    return text;
}

std::string Economy::GetFormattedStringLongForm(float ReducePlaceValueFontSizeBy) {
    return LongForm(ReducePlaceValueFontSizeBy, "");
}

std::string Economy::GetFormattedStringLongFormForTopBar(float ReducePlaceValueFontSizeBy) {
    return LongForm(ReducePlaceValueFontSizeBy, "\n");
}

std::string Economy::LongForm(float reducePlaceValueFontSizeBy, std::string_view afterNumber) {
    std::string text;
    text.reserve(TEXT_CAPACITY);
    AppendNumber(text);
    text += afterNumber;
    text += " <size=-";
    AppendShortest(text, reducePlaceValueFontSizeBy);
    text += '>';
    text += PlaceValueLongFormName(static_cast<PlaceValueLongForm>(magnitude));
    return text;
}

void Economy::DeepCopyTo(Economy& target) const {
    target.internalNumber = internalNumber;
    target.shortNumber = shortNumber;
    target.magnitude = magnitude;
}

}  // namespace BrevaneUtils::Boilerplates
