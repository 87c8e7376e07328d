// Decimal rounding and text of the "0.##" pattern.
#include "game/economy/DecimalFormat.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <locale>

namespace BrevaneUtils::Boilerplates {

namespace {

constexpr int SIGNIFICANT_DIGITS = 15;
constexpr int DECIMALS = 2;

// Significant digits of a number and the count of them before the decimal point (may be zero
// or negative for a value below 0.1).
struct Digits {
    std::array<char, SIGNIFICANT_DIGITS + 1> text{};
    int count = 0;
    int integerCount = 0;
};

// The 15 significant digits the double rounds to, ties to even on its exact binary value.
Digits SignificantDigits(double positive) {
    std::array<char, 32> buffer{};
    const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), positive,
                                    std::chars_format::scientific, SIGNIFICANT_DIGITS - 1)
                          .ptr;
    Digits digits;
    const char* cursor = buffer.data();
    for (; *cursor != 'e'; ++cursor) {
        if (*cursor != '.') {
            digits.text[digits.count++] = *cursor;
        }
    }
    int exponent = 0;
    // from_chars takes no '+' sign.
    cursor += cursor[1] == '+' ? 2 : 1;
    std::from_chars(cursor, end, exponent);
    digits.integerCount = exponent + 1;
    return digits;
}

// Keeps the digits up to the second decimal, rounding the first dropped digit half up.
void RoundToDecimals(Digits& digits) {
    const int keep = digits.integerCount + DECIMALS;
    if (keep >= digits.count) {
        return;
    }
    if (keep < 0) {
        digits.count = 0;
        return;
    }
    const bool up = digits.text[keep] >= '5';
    digits.count = keep;
    for (int i = keep - 1; up && i >= 0; --i) {
        if (digits.text[i] != '9') {
            ++digits.text[i];
            return;
        }
        digits.text[i] = '0';
    }
    if (up) {
        // Every kept digit was a 9 (or none was kept): the carry adds a leading 1.
        digits.text[0] = '1';
        digits.count = keep == 0 ? 1 : keep;
        ++digits.integerCount;
    }
}

char DigitAt(const Digits& digits, int index) {
    return index >= 0 && index < digits.count ? digits.text[index] : '0';
}

void AppendDigits(std::string& out, const Digits& digits, char decimalSeparator) {
    if (digits.integerCount <= 0) {
        out += '0';
    }
    for (int i = 0; i < digits.integerCount; ++i) {
        out += DigitAt(digits, i);
    }
    int decimals = DECIMALS;
    while (decimals > 0 && DigitAt(digits, digits.integerCount + decimals - 1) == '0') {
        --decimals;
    }
    if (decimals > 0) {
        out += decimalSeparator;
        for (int i = 0; i < decimals; ++i) {
            out += DigitAt(digits, digits.integerCount + i);
        }
    }
}

bool AllZero(const Digits& digits) {
    for (int i = 0; i < digits.count; ++i) {
        if (digits.text[i] != '0') {
            return false;
        }
    }
    return true;
}

// Below a thousand the double's exact value times 10^(15 - its integer digits) fits in 128 bits,
// so both roundings are done on integers, without a text of the digits.
constexpr double LARGEST_QUICK = 1000;

// The same text as the digits' path, for 1 <= value < LARGEST_QUICK.
void AppendQuick(std::string& out, double value, char decimalSeparator) {
    using Wide = unsigned __int128;
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = 53 - exponent;
    const int integerDigits = value < 10 ? 1 : value < 100 ? 2 : 3;
    const int decimals = SIGNIFICANT_DIGITS - integerDigits;
    Wide scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const Wide exact = static_cast<Wide>(mantissa) * scale;
    Wide digits = exact >> shift;
    const Wide rest = exact - (digits << shift);
    const Wide half = Wide{1} << (shift - 1);
    if (rest > half || (rest == half && (digits & 1) != 0))
        ++digits;
    Wide dropped = 1;
    for (int i = DECIMALS; i < decimals; ++i)
        dropped *= 10;
    Wide hundredths = digits / dropped;
    if ((digits % dropped) * 2 >= dropped)
        ++hundredths;
    std::array<char, 24> buffer{};
    const auto whole = static_cast<std::uint64_t>(hundredths / 100);
    out.append(buffer.data(),
               std::to_chars(buffer.data(), buffer.data() + buffer.size(), whole).ptr);
    const auto fraction100 = static_cast<unsigned>(hundredths % 100);
    if (fraction100 == 0)
        return;
    out += decimalSeparator;
    out += static_cast<char>('0' + fraction100 / 10);
    if (fraction100 % 10 != 0)
        out += static_cast<char>('0' + fraction100 % 10);
}

}  // namespace

void DecimalFormat::AppendUpToTwoDecimals(std::string& out, double value, char decimalSeparator) {
    if (!std::isfinite(value)) {
        out += std::isnan(value) ? "NaN" : (value < 0 ? "-\u221e" : "\u221e");
        return;
    }
    if (value >= 1 && value < LARGEST_QUICK) {
        AppendQuick(out, value, decimalSeparator);
        return;
    }
    Digits digits = SignificantDigits(std::fabs(value));
    RoundToDecimals(digits);
    if (AllZero(digits)) {
        out += '0';
        return;
    }
    if (value < 0) {
        out += '-';
    }
    AppendDigits(out, digits, decimalSeparator);
}

char DecimalFormat::CultureDecimalSeparator() {
    return std::use_facet<std::numpunct<char>>(std::locale()).decimal_point();
}

}  // namespace BrevaneUtils::Boilerplates
