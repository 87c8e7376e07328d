// An amount of money or followers: an arbitrary-precision integer plus its human scale,
// shortNumber x 1000^magnitude, with the short and long texts shown to the user.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace BrevaneUtils::Boilerplates {

// Shared by reference; a copy is made only with DeepCopyTo. The two forms are not kept in step:
// arithmetic changes only the integer, ConvertToHumanScale refreshes the human scale from it
// and ConvertFromHumanScale rebuilds the integer from the human scale.
class Economy {
  public:
    double shortNumber = 0;
    int magnitude = 0;

    Economy() = default;
    virtual ~Economy() = 0;
    Economy(const Economy&) = delete;
    Economy& operator=(const Economy&) = delete;
    Economy(Economy&&) = default;
    Economy& operator=(Economy&&) = default;

    const mpz_class& InternalNumber() const { return internalNumber; }

    void AddToEconomy(const Economy& amount);
    void AddToEconomy(const mpz_class& amount);
    void AddToEconomy(std::uint32_t amount);
    void AddToEconomy(std::uint64_t amount);

    // Takes the amount's absolute value and floors the result at 0.
    void SubtractFromEconomy(const Economy& amount);
    void SubtractFromEconomy(const mpz_class& amount);
    // No floor: the value may go negative.
    void SubtractFromEconomy(std::uint32_t amount);
    void SubtractFromEconomy(std::uint64_t amount);

    void MultiplyEconomy(const Economy& factor);
    void MultiplyEconomy(const mpz_class& factor);
    void MultiplyEconomy(std::uint32_t factor);
    void MultiplyEconomy(std::uint64_t factor);

    // Truncates toward zero; a zero divisor throws std::domain_error and changes nothing.
    void DivideEconomy(const Economy& divisor);
    void DivideEconomy(const mpz_class& divisor);
    void DivideEconomy(std::uint32_t divisor);
    void DivideEconomy(std::uint64_t divisor);

    // True when the ARGUMENT is strictly greater than this value:
    // price.IsValueGreater(money) asks whether the money buys the price with some to spare.
    bool IsValueGreater(const Economy& other) const;
    bool IsValueGreater(const mpz_class& other) const;
    bool IsValueGreater(std::uint32_t other) const;
    bool IsValueGreater(std::uint64_t other) const;
    // True when the argument is greater than or equal to this value.
    bool IsValueGreaterThanEqualTo(const mpz_class& other) const;

    void SetToZero();
    void ConvertFromHumanScale();
    void ConvertToHumanScale();
    void Start() { ConvertFromHumanScale(); }

    // Each refreshes the human scale first. "1.5k"; "1.5 <size=-10>Million"; the top-bar form
    // has a line break after the number: "1.5\n <size=-10>Million". The size tag is left open.
    std::string GetFormattedString();
    std::string GetFormattedStringLongForm(float ReducePlaceValueFontSizeBy);
    std::string GetFormattedStringLongFormForTopBar(float ReducePlaceValueFontSizeBy);

    // The target gets the integer and both human-scale fields.
    void DeepCopyTo(Economy& target) const;

  private:
    int highestLimit = 100;
    mpz_class internalNumber;

    void AppendNumber(std::string& out);
    std::string LongForm(float reducePlaceValueFontSizeBy, std::string_view afterNumber);
};

}  // namespace BrevaneUtils::Boilerplates
