// Readable names for the rows of a parameterised test: each part of the row in letters, digits
// and underscores, joined by underscores, so a failing row can be found by its name.
#pragma once

#include <concepts>
#include <cstdio>
#include <string>
#include <type_traits>

namespace test_support {

// Runs of anything but letters and digits become one underscore; none at either end.
inline std::string NamePart(const std::string& text) {
    std::string name;
    for (char c : text) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (plain)
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name.empty() ? "Empty" : name;
}

inline std::string NamePart(const char* text) {
    return NamePart(std::string(text ? text : ""));
}

inline std::string NamePart(bool value) {
    return value ? "Yes" : "No";
}

// "Minus" keeps the sign that the underscores would lose; "1.5" reads "1_5".
template <typename Number>
requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>) std::string
    NamePart(Number value) {
    std::string text;
    if constexpr (std::is_floating_point_v<Number>) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.15g", static_cast<double>(value));
        text = buffer;
    } else {
        text = std::to_string(value);
    }
    if (!text.empty() && text.front() == '-')
        return "Minus" + NamePart(text.substr(1));
    return NamePart(text);
}

// Big integers: a long one by its first and last digits and its length.
template <typename BigNumber>
requires requires(const BigNumber& n) {
    { n.get_str() } -> std::convertible_to<std::string>;
}
std::string NamePart(const BigNumber& value) {
    constexpr size_t LONGEST = 24;
    std::string digits = value.get_str();
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative)
        digits.erase(0, 1);
    if (digits.size() > LONGEST) {
        digits = digits.substr(0, 8) + "_" + digits.substr(digits.size() - 4) + "_" +
                 std::to_string(digits.size()) + "Digits";
    }
    return negative ? "Minus" + digits : digits;
}

template <typename First, typename... Rest>
std::string RowName(const First& first, const Rest&... rest) {
    std::string name = NamePart(first);
    ((name += "_" + NamePart(rest)), ...);
    return name;
}

}  // namespace test_support
